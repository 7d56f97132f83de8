#include "ui/exercises/Unit7.h"

namespace kalvedo {

TEnacba_premice* Enacba_premice = nullptr;

TEnacba_premice::TEnacba_premice(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("Enacba_premice"));
    setWindowTitle(QStringLiteral("Presečišče dveh premic"));
    SetClientSize(370, 351);
}

} // namespace kalvedo
