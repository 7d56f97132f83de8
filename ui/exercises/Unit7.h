#pragma once

#include "platform/form.h"

namespace kalvedo {

class TEnacba_premice : public Form {
    Q_OBJECT
public:
    explicit TEnacba_premice(QWidget* parent = nullptr);
};

extern TEnacba_premice* Enacba_premice;

} // namespace kalvedo
