#pragma once

#include "platform/form.h"

namespace kalvedo {

class TFIzracuni : public Form {
    Q_OBJECT
public:
    explicit TFIzracuni(QWidget* parent = nullptr);
};

extern TFIzracuni* FIzracuni;

} // namespace kalvedo
