#pragma once

#include "platform/form.h"

namespace kalvedo {

class TAvtor : public Form {
    Q_OBJECT
public:
    explicit TAvtor(QWidget* parent = nullptr);
};

extern TAvtor* Avtor;

} // namespace kalvedo
