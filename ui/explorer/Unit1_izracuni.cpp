#include "ui/explorer/Unit1.h"

#include "ui/calculations/Unit8.h"

namespace kalvedo {

void TKalvedo::IzracuniClick()
{
    FIzracuni->ShowModal();
}

} // namespace kalvedo
