#pragma once

#include "platform/form.h"

namespace kalvedo {

class TSpremenljivke : public Form {
    Q_OBJECT
public:
    explicit TSpremenljivke(QWidget* parent = nullptr);
};

extern TSpremenljivke* Spremenljivke;

} // namespace kalvedo
