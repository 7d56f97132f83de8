#include "ui/calculations/Unit8.h"

namespace kalvedo {

TFIzracuni* FIzracuni = nullptr;

TFIzracuni::TFIzracuni(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("FIzracuni"));
    setWindowTitle(QStringLiteral("Izracuni"));
    SetClientSize(378, 177);
}

} // namespace kalvedo
