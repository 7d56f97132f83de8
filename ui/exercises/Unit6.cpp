#include "ui/exercises/Unit6.h"

namespace kalvedo {

TPresecisce_premic* Presecisce_premic = nullptr;

TPresecisce_premic::TPresecisce_premic(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("Presecisce_premic"));
    setWindowTitle(QStringLiteral("Presečišče dveh premic"));
    SetClientSize(370, 351);
}

} // namespace kalvedo
