#include "ui/pages/Unit2.h"

namespace kalvedo {

TAvtor* Avtor = nullptr;

TAvtor::TAvtor(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("Avtor"));
    setWindowTitle(QStringLiteral("Avtor"));
    SetClientSize(298, 300);
}

} // namespace kalvedo
