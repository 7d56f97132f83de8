#pragma once

#include "platform/form.h"

namespace kalvedo {

class TPresecisce_premic : public Form {
    Q_OBJECT
public:
    explicit TPresecisce_premic(QWidget* parent = nullptr);
};

extern TPresecisce_premic* Presecisce_premic;

} // namespace kalvedo
