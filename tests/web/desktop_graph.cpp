// The desktop program's side of the page test (tests/web/page_test.py):
// starts Kalvedo offscreen and writes to DIR
//   empty.png     the graph's rectangle of the main window as it first shows,
//   drawn.png     the same after K, N, and T's x and y are typed into their
//                 fields, key by key as the test types them in the browser,
//                 the colour with index COLOUR is chosen and "Nariši" pressed,
//   equation.png  the equation's label then, and
//   verdict.png   the verdict's label ("Tocka T leži na grafu!" or not),
//   places.txt    where the test clicks and looks, in pixels from the graph's
//                 top-left corner: the fields, the buttons, the colours, the
//                 two labels and the menu bar's items; and, as ClientSize,
//                 the width and height of the window's client area.
// The graph's rectangle is the paint box with the frame, axes, marker and
// lines over it.
//
//   kalvedo_desktop_graph DIR K N TX TY COLOUR
//
// The browser's Qt draws text with FreeType unhinted; the test runs this
// program with a fontconfig file that asks for the same (unhinted-fonts.conf).
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextStream>

#include <cstdio>

#include "platform/controls/label.h"
#include "platform/controls/paint_box.h"
#include "platform/controls/radio_group.h"
#include "ui/common/number_field.h"
#include "ui/explorer/Unit1.h"
#include "ui/explorer/startup.h"

using namespace kalvedo;

namespace {

// Selects the field's text and types `text` over it, key by key.
void TypeInto(NumberField* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

QRect Graph()
{
    return {Kalvedo->PBox1->mapTo(Kalvedo, QPoint()), Kalvedo->PBox1->size()};
}

// The centre of `rect` (in the main window's pixels) from the graph's corner.
QPoint FromGraph(QRect rect)
{
    return rect.center() - Graph().topLeft();
}

QRect InWindow(QWidget* widget)
{
    return {widget->mapTo(Kalvedo, QPoint()), widget->size()};
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s DIR K N TX TY COLOUR\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    CreateForms();
    QApplication::processEvents();
    bool saved = Kalvedo->grab(Graph()).save(dir.filePath(QStringLiteral("empty.png")));

    QFile places(dir.filePath(QStringLiteral("places.txt")));
    saved = saved && places.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream out(&places);
    const auto place = [&out](const char* name, QPoint at) { out << name << ' ' << at.x() << ' ' << at.y() << '\n'; };
    place("Client", FromGraph(InWindow(Kalvedo->centralWidget())));
    place("ClientSize", QPoint(Kalvedo->centralWidget()->width(), Kalvedo->centralWidget()->height()));
    place("EditK", FromGraph(InWindow(Kalvedo->EditK)));
    place("EditN", FromGraph(InWindow(Kalvedo->EditN)));
    place("EditTX", FromGraph(InWindow(Kalvedo->EditTX)));
    place("EditTY", FromGraph(InWindow(Kalvedo->EditTY)));
    place("BNarisi", FromGraph(InWindow(Kalvedo->BNarisi)));
    const int colour = QString::fromUtf8(argv[6]).toInt();
    place("Colour", FromGraph(InWindow(Kalvedo->RGroup1->Item(colour))));
    // The labels by their top-left corners, where their pictures start.
    const auto corner = [](QWidget* label) { return InWindow(label).topLeft() - Graph().topLeft(); };
    place("LabelEnacba", corner(Kalvedo->LabelEnacba));
    place("LTocka", corner(Kalvedo->LTocka));
    place("Izracuni", FromGraph(InWindow(Kalvedo->Izracuni)));
    const QPoint bar = Kalvedo->MainMenu1->mapTo(Kalvedo, QPoint());
    for (QAction* action : Kalvedo->MainMenu1->actions()) {
        const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
        place(qPrintable(name), FromGraph(Kalvedo->MainMenu1->actionGeometry(action).translated(bar)));
    }
    places.close();

    TypeInto(Kalvedo->EditK, QString::fromUtf8(argv[2]));
    TypeInto(Kalvedo->EditN, QString::fromUtf8(argv[3]));
    TypeInto(Kalvedo->EditTX, QString::fromUtf8(argv[4]));
    TypeInto(Kalvedo->EditTY, QString::fromUtf8(argv[5]));
    QTest::mouseClick(Kalvedo->RGroup1->Item(colour), Qt::LeftButton);
    Kalvedo->BNarisi->click();
    QApplication::processEvents();
    saved = Kalvedo->grab(Graph()).save(dir.filePath(QStringLiteral("drawn.png"))) && saved;
    saved = Kalvedo->grab(InWindow(Kalvedo->LabelEnacba)).save(dir.filePath(QStringLiteral("equation.png"))) && saved;
    saved = Kalvedo->grab(InWindow(Kalvedo->LTocka)).save(dir.filePath(QStringLiteral("verdict.png"))) && saved;
    DestroyForms();
    return saved ? 0 : 1;
}
