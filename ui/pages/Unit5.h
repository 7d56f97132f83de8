#pragma once

#include "platform/form.h"

namespace kalvedo {

class TOFunkcijah : public Form {
    Q_OBJECT
public:
    explicit TOFunkcijah(QWidget* parent = nullptr);
};

extern TOFunkcijah* OFunkcijah;

} // namespace kalvedo
