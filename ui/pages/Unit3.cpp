#include "ui/pages/Unit3.h"

namespace kalvedo {

TSpremenljivke* Spremenljivke = nullptr;

TSpremenljivke::TSpremenljivke(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("Spremenljivke"));
    setWindowTitle(QStringLiteral("Številske spremenljivke"));
    SetClientSize(370, 351);
}

} // namespace kalvedo
