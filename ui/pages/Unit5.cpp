#include "ui/pages/Unit5.h"

namespace kalvedo {

TOFunkcijah* OFunkcijah = nullptr;

TOFunkcijah::TOFunkcijah(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("OFunkcijah"));
    setWindowTitle(QStringLiteral("O funkcijah"));
    SetClientSize(370, 383);
}

} // namespace kalvedo
