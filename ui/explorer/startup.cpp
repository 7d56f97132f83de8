#include "ui/explorer/startup.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "core/fp.h"
#include "platform/application.h"
#include "platform/focus_ring.h"
#include "platform/translation.h"
#include "ui/calculations/Unit8.h"
#include "ui/exercises/Unit6.h"
#include "ui/exercises/Unit7.h"
#include "ui/explorer/Unit1.h"
#include "ui/pages/Unit2.h"
#include "ui/pages/Unit3.h"
#include "ui/pages/Unit4.h"
#include "ui/pages/Unit5.h"

// The window icon is compiled in as the picture's own lines: read from a
// file, Qt would first ask every image plugin whether the file is theirs.
namespace icon {
#include "resources/kalvedo.xpm"
}

// The icon is compiled into the library; a static library needs its
// resources registered by hand.
static void InitResources()
{
    Q_INIT_RESOURCE(kalvedo);
}

namespace kalvedo {

namespace {

template <class Window>
void CreateForm(Window*& variable)
{
    variable = new Window;
}

template <class Window>
void DestroyForm(Window*& variable)
{
    delete variable;
    variable = nullptr;
}

} // namespace

void CreateForms()
{
    SetUpFloatingPoint();
    InitResources();
    SetApplicationTitle(QStringLiteral("Kalvedo"));
    UseSlovenianPlatformTexts();
    ShowKeyboardFocus();
    QApplication::setWindowIcon(QIcon(QPixmap(icon::kalvedo)));
    CreateForm(Kalvedo);
    CreateForm(Avtor);
    CreateForm(Spremenljivke);
    CreateForm(KSistem);
    CreateForm(OFunkcijah);
    CreateForm(Presecisce_premic);
    CreateForm(Enacba_premice);
    CreateForm(FIzracuni);
    Kalvedo->show();
}

void DestroyForms()
{
    DestroyForm(FIzracuni);
    DestroyForm(Enacba_premice);
    DestroyForm(Presecisce_premic);
    DestroyForm(OFunkcijah);
    DestroyForm(KSistem);
    DestroyForm(Spremenljivke);
    DestroyForm(Avtor);
    DestroyForm(Kalvedo);
}

} // namespace kalvedo
