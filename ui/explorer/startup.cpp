#include "ui/explorer/startup.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "core/fp.h"
#include "platform/desktop/application.h"
#include "platform/desktop/display.h"
#include "platform/desktop/focus_ring.h"
#include "platform/controls/look.h"
#include "platform/desktop/translation.h"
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
#include "kalvedo.xpm"
}

// The icon is compiled into the library; a static library needs its
// resources registered by hand.
static void InitResources()
{
    Q_INIT_RESOURCE(kalvedo);
}

namespace kalvedo {

namespace {

// The main window is created without an owner; each of the others is owned
// by it, so the window manager keeps them above it and minimises them with it.
template <class Window>
void CreateForm(Window*& variable, QWidget* owner = nullptr)
{
    variable = new Window(owner);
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
    WithoutAnimations();
    ShowKeyboardFocus();
    QApplication::setWindowIcon(QIcon(QPixmap(icon::kalvedo)));
    CreateForm(Kalvedo);
    // The windows the main window opens: on a desktop now, in a web page
    // once the main window is on the screen; before any input either way.
    AfterFirstFrame([] {
        CreateForm(Avtor, Kalvedo);
        CreateForm(Spremenljivke, Kalvedo);
        CreateForm(KSistem, Kalvedo);
        CreateForm(OFunkcijah, Kalvedo);
        CreateForm(Presecisce_premic, Kalvedo);
        CreateForm(Enacba_premice, Kalvedo);
        CreateForm(FIzracuni, Kalvedo);
    });
    // At its designed size and place: show() would let a platform's default
    // state for main windows (full screen in a web browser) override them.
    Kalvedo->setVisible(true);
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
