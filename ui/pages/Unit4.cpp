#include "ui/pages/Unit4.h"

namespace kalvedo {

TKSistem* KSistem = nullptr;

TKSistem::TKSistem(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("KSistem"));
    setWindowTitle(QStringLiteral("Koordinatni sistem"));
    SetClientSize(370, 351);
}

} // namespace kalvedo
