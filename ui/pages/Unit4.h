#pragma once

#include "platform/form.h"

namespace kalvedo {

class TKSistem : public Form {
    Q_OBJECT
public:
    explicit TKSistem(QWidget* parent = nullptr);
};

extern TKSistem* KSistem;

} // namespace kalvedo
