// The windows as a screen reader meets them: every control the pupil can
// reach has a Slovenian name, a result that changes is announced with its
// new text and said wherever the focus is, and the graph tells in words what
// it shows.
#include <QAccessibleActionInterface>
#include <QtTest>

#include "screen_reader.h"

using namespace kalvedo;
using namespace kalvedo::testing;

namespace {

// A control the pupil can reach: one that takes the focus or that can be
// pressed, toggled or opened.
bool Reachable(QAccessibleInterface* object)
{
    const QAccessible::State state = object->state();
    if (state.invisible || state.disabled)
        return false;
    if (state.focusable)
        return true;
    const QAccessibleActionInterface* actions = object->actionInterface();
    return actions && !actions->actionNames().isEmpty();
}

QString Describe(QAccessibleInterface* object)
{
    const QObject* o = object->object();
    return QStringLiteral("%1 (role %2)").arg(o ? o->objectName() : QString()).arg(int(object->role()));
}

} // namespace

class ScreenReaderTest : public WindowTest {
    Q_OBJECT

private slots:
    void init()
    {
        reader_ = std::make_unique<ScreenReader>();
        WindowTest::init();
        reader_->Forget();
    }
    void cleanup()
    {
        WindowTest::cleanup();
        reader_.reset();
    }

    void everyReachableControlHasItsOwnName_data();
    void everyReachableControlHasItsOwnName();
    void controlsHaveTheirNames_data();
    void controlsHaveTheirNames();
    void windowIsReadAsItOpens_data();
    void windowIsReadAsItOpens();
    void newResultIsAnnounced_data();
    void newResultIsAnnounced();
    void graphIsDescribed_data();
    void graphIsDescribed();
    void focusIsHeardByName();

private:
    std::unique_ptr<ScreenReader> reader_;
};

void ScreenReaderTest::everyReachableControlHasItsOwnName_data()
{
    QTest::addColumn<QString>("command"); // opens the window; none for the main window
    QTest::addColumn<QString>("menu");    // keys that open a menu of the window
    QTest::newRow("main window") << "" << "";
    QTest::newRow("menu Kalvedo") << "" << "Alt+K";
    QTest::newRow("menu Naloge") << "" << "Alt+K Up Right";
    QTest::newRow("Številske spremenljivke") << "tevilskespremenljivke1" << "";
    QTest::newRow("Koordinatni sistem") << "Koordinatnisestem1" << "";
    QTest::newRow("O funkcijah") << "Ofunkcijah1" << "";
    QTest::newRow("Presečišče dveh premic") << "Preseiedvehpremic1" << "";
    QTest::newRow("Enačba premice skozi dve točki") << "Enabapremiceskozidvetoki1" << "";
    QTest::newRow("Izračuni") << "Izracuni" << "";
    QTest::newRow("Avtor") << "Avtor1" << "";
}

void ScreenReaderTest::everyReachableControlHasItsOwnName()
{
    QFETCH(QString, command);
    QFETCH(QString, menu);
    QStringList unnamed;
    QStringList names;
    int reachable = 0;
    const bool seen = InWindow(command, [&](QWidget* window) {
        Press(menu);
        QWidget* top = menu.isEmpty() ? window : QApplication::activePopupWidget();
        QVERIFY(top);
        Walk(QAccessible::queryAccessibleInterface(top), [&](QAccessibleInterface* object) {
            if (!Reachable(object))
                return;
            ++reachable;
            const QString name = object->text(QAccessible::Name);
            if (name.trimmed().isEmpty())
                unnamed << Describe(object);
            else
                names << name;
        });
        if (!menu.isEmpty())
            Press(QStringLiteral("Escape Escape"));
    });
    QVERIFY(seen);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    names.sort();
    QVERIFY2(std::adjacent_find(names.cbegin(), names.cend()) == names.cend(),
             qPrintable(QStringLiteral("two controls share a name: ") + names.join(QStringLiteral(" | "))));
    // The author page is a picture alone; every other window has controls.
    QCOMPARE(reachable == 0, command == QLatin1String("Avtor1"));
}

void ScreenReaderTest::controlsHaveTheirNames_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("control"); // object name; none for the window itself
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role"); // or -1 for any

    const int any = -1;
    const int picture = QAccessible::Graphic;
    // The main window right after the start, with four zeros.
    QTest::newRow("k") << "" << "EditK" << "Smerni koeficient k" << int(QAccessible::EditableText);
    QTest::newRow("n") << "" << "EditN" << "Začetna vrednost n" << any;
    QTest::newRow("x of T") << "" << "EditTX" << "Koordinata x točke T" << any;
    QTest::newRow("y of T") << "" << "EditTY" << "Koordinata y točke T" << any;
    QTest::newRow("spinner of k") << "" << "UpDownK" << "Smerni koeficient k: puščici" << any;
    QTest::newRow("k up") << "" << "UpDownKUp" << "Smerni koeficient k: naslednje večje celo število"
                          << int(QAccessible::Button);
    QTest::newRow("k down") << "" << "UpDownKDown" << "Smerni koeficient k: naslednje manjše celo število" << any;
    QTest::newRow("y of T up") << "" << "UpDownTYUp" << "Koordinata y točke T: naslednje večje celo število" << any;
    QTest::newRow("graph") << "" << "PBox1" << "Graf linearne funkcije" << picture;
    QTest::newRow("colours") << "" << "RGroup1" << "Barva premice" << any;
    QTest::newRow("equation") << "" << "LabelEnacba" << "Enačba linearne funkcije: y je enako 0" << any;
    QTest::newRow("point T") << "" << "LTocka" << "Tocka T leži na grafu!" << any;
    QTest::newRow("draw") << "" << "BNarisi" << "Nariši" << any;
    QTest::newRow("menu bar") << "" << "MainMenu1" << "Glavni meni" << any;
    QTest::newRow("page text") << "Koordinatnisestem1" << "Memo1" << "Besedilo strani" << any;
    QTest::newRow("page close") << "Koordinatnisestem1" << "Button1" << "Zapri" << any;
    QTest::newRow("first k") << "Preseiedvehpremic1" << "EditK1" << "Smerni koeficient k prve premice" << any;
    QTest::newRow("second n") << "Preseiedvehpremic1" << "EditN2" << "Začetna vrednost n druge premice" << any;
    QTest::newRow("spinner of second k")
        << "Preseiedvehpremic1" << "UpDown1" << "Smerni koeficient k druge premice: puščici" << any;
    QTest::newRow("first equation")
        << "Preseiedvehpremic1" << "Enacba1" << "Enačba prve premice: y je enako 0 x plus 0" << any;
    QTest::newRow("intersection") << "Preseiedvehpremic1" << "Resitev" << "Presečišče premic: Ena premica!" << any;
    QTest::newRow("explanation") << "Preseiedvehpremic1" << "Memo1" << "Razlaga naloge" << any;
    QTest::newRow("two-point window, not its caption")
        << "Enabapremiceskozidvetoki1" << "" << "Enačba premice skozi dve točki" << any;
    QTest::newRow("second y") << "Enabapremiceskozidvetoki1" << "Edity2" << "Koordinata y druge točke" << any;
    QTest::newRow("line through the points")
        << "Enabapremiceskozidvetoki1" << "Resitev" << "Enačba premice skozi točki: y je enako k x plus n" << any;
    QTest::newRow("calculations, with its č") << "Izracuni" << "" << "Izračuni" << any;
    QTest::newRow("x crossing") << "Izracuni" << "LabelX0" << "Premica leži na x osi ali pa ji je vzporedna." << any;
    QTest::newRow("area in one sentence")
        << "Izracuni" << "LabelP" << "Ploščina trikotnika med številskima osema in premico ni določena."
        << any;
    QTest::newRow("picture") << "Avtor1" << "Image1" << "Slika avtorja" << picture;
}

void ScreenReaderTest::controlsHaveTheirNames()
{
    QFETCH(QString, command);
    QFETCH(QString, control);
    QString name;
    int seenRole = -1;
    QVERIFY(InWindow(command, [&](QWidget* window) {
        QObject* object = control.isEmpty() ? window : window->findChild<QObject*>(control);
        QAccessibleInterface* i = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
        if (!i)
            return;
        name = i->text(QAccessible::Name);
        seenRole = i->role();
    }));
    QTEST(name, "name");
    QFETCH(int, role);
    if (role != -1)
        QCOMPARE(seenRole, role);
}

void ScreenReaderTest::windowIsReadAsItOpens_data()
{
    QTest::addColumn<QString>("keys"); // in the main window first, from the start with the focus in k
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("read");

    const QString calculations = QStringLiteral("Nekaj zanimivih izračunov glede na funkcijo:");
    // The heading of the area and the area's label make one sentence, said once.
    QTest::newRow("calculations for a level line")
        << "" << "Izracuni"
        << QStringList{calculations, "Premica leži na x osi ali pa ji je vzporedna.",
                       "Premica seka y os v tocki 0 in 0,0.", "Dolžina odseka na premici med osema ni določena.",
                       "Ploščina trikotnika med številskima osema in premico ni določena."};
    QTest::newRow("calculations for y=2·x-3")
        << "2 Tab - 3" << "Izracuni"
        << QStringList{calculations, "Premica seka x os v tcki 1,5 in 0.", "Premica seka y os v tocki 0 in minus 3,0.",
                       "Dolžina odseka na premici med osema meri 3,35 enot.",
                       "Ploščina trikotnika med številskima osema in premico meri 2,3 kvadratnih enot."};
    // The answer the window opens with, "Ena premica!", is heard with it.
    QTest::newRow("intersection at its first opening")
        << "" << "Preseiedvehpremic1"
        << QStringList{"Enačba prve premice: y je enako 0 x plus 0", "Enačba druge premice: y je enako 0 x plus 0",
                       "Presečišče premic: Ena premica!"};
    QTest::newRow("line through two points")
        << "" << "Enabapremiceskozidvetoki1"
        << QStringList{"Koordinati prve točke:", "Koordinati druge točke:",
                       "Enačba premice skozi točki: y je enako k x plus n"};
}

// What the pupil hears as a window opens, filled in: its labels, each once.
void ScreenReaderTest::windowIsReadAsItOpens()
{
    QFETCH(QString, keys);
    QFETCH(QString, command);
    Press(keys);
    QStringList read;
    QVERIFY(InWindow(command, [&](QWidget* window) { read = LabelsRead(window); }));
    QTEST(read, "read");
}

void ScreenReaderTest::newResultIsAnnounced_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("announced");
    QTest::addColumn<QStringList>("said"); // by the window, wherever the focus was, in order

    const QString first = QStringLiteral("Enačba prve premice: ");
    const QString meet = QStringLiteral("Presečišče premic: ");
    const QString equation = QStringLiteral("Enačba linearne funkcije: ");
    QTest::newRow("equation") << "" << "EditK" << "Up Up" << "LabelEnacba"
                              << QStringList{equation + "y je enako 1 x plus 0", equation + "y je enako 2 x plus 0"}
                              << QStringList{equation + "y je enako 1 x plus 0", equation + "y je enako 2 x plus 0"};
    QTest::newRow("point leaves the line") << "" << "EditTY" << "Up Up" << "LTocka"
                                           << QStringList{"Tocka T ne leži na grafu!"}
                                           << QStringList{"Tocka T ne leži na grafu!"};
    QTest::newRow("point stays on the line") << "" << "EditK" << "Up" << "LTocka" << QStringList{}
                                             << QStringList{equation + "y je enako 1 x plus 0"};
    QTest::newRow("typed n") << "" << "EditN" << "3" << "LabelEnacba" << QStringList{equation + "y je enako 3"}
                             << QStringList{equation + "y je enako 3", "Tocka T ne leži na grafu!"};
    QTest::newRow("first equation") << "Preseiedvehpremic1" << "EditK1" << "Down" << "Enacba1"
                                    << QStringList{first + "y je enako minus 1 x plus 0"}
                                    << QStringList{first + "y je enako minus 1 x plus 0",
                                                   meet + "Premici se sekata v točki minus 0,0 in 0,0!"};
    QTest::newRow("lines meet") << "Preseiedvehpremic1" << "EditN2" << "Up" << "Resitev"
                                << QStringList{meet + "Vzporedni premici!"}
                                << QStringList{"Enačba druge premice: y je enako 0 x plus 1",
                                               meet + "Vzporedni premici!"};
    QTest::newRow("one line again") << "Preseiedvehpremic1" << "EditK1" << "Up Down" << "Resitev"
                                    << QStringList{meet + "Premici se sekata v točki 0,0 in 0,0!",
                                                   meet + "Ena premica!"}
                                    << QStringList{first + "y je enako 1 x plus 0",
                                                   meet + "Premici se sekata v točki 0,0 in 0,0!",
                                                   first + "y je enako 0 x plus 0", meet + "Ena premica!"};
    QTest::newRow("line through points") << "Enabapremiceskozidvetoki1" << "Edity2" << "Up" << "Resitev"
                                         << QStringList{"Enačba premice skozi točki: x je enako 0"}
                                         << QStringList{"Enačba premice skozi točki: x je enako 0"};
}

void ScreenReaderTest::newResultIsAnnounced()
{
    QFETCH(QString, command);
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, label);
    QStringList announced;
    QStringList said;
    QString shown;
    QVERIFY(InWindow(command, [&](QWidget* window) {
        auto* edit = window->findChild<QWidget*>(field);
        QVERIFY(edit);
        edit->setFocus(Qt::TabFocusReason); // as by Tab: the text is selected
        QObject* result = window->findChild<QObject*>(label);
        QVERIFY(result);
        reader_->Forget();
        Press(keys);
        announced = reader_->Announced(result);
        said = reader_->Said();
        shown = AccessibleName(result);
    }));
    QTEST(announced, "announced");
    // The labels never have the focus; a screen reader says their new texts
    // because they have them said.
    QTEST(said, "said");
    // What was announced last is what the screen reader reads there now.
    if (!announced.isEmpty())
        QCOMPARE(shown, announced.last());
}

void ScreenReaderTest::graphIsDescribed_data()
{
    QTest::addColumn<QString>("keys"); // from the start, with the focus in k
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("said"); // what the graph had said as it changed, wherever the focus was

    const QString axes = QStringLiteral("Koordinatni sistem z osema x in y od minus 4 do 4. ");
    const QString empty = QStringLiteral("Na grafu ni narisane nobene premice.");
    const QString origin = QStringLiteral("Točka T ima koordinati 0 in 0. ");
    // k = 2, T = (1, 2), and the focus on Nariši.
    const QString onTheLine = QStringLiteral("2 Tab Tab 1 Tab 2 Tab Tab");
    const QString rising = QStringLiteral("Vijolična premica y je enako 2 x plus 0, narašča, poteka skozi izhodišče");
    const QString drawn = axes + "Točka T ima koordinati 1 in 2. " + rising + ", točka T leži na njej.";
    const QString first = axes + origin + rising + ", točka T leži na njej.";
    QTest::newRow("at the start") << "" << axes + origin + empty << QStringList{};
    QTest::newRow("T moves, silently") << "Tab Tab 1 Tab 3" << axes + "Točka T ima koordinati 1 in 3. " + empty
                                       << QStringList{};
    QTest::newRow("a line drawn") << onTheLine + " space" << drawn << QStringList{drawn};
    QTest::newRow("T leaves the drawn line")
        << onTheLine + " space Shift+Tab Shift+Tab 3"
        << axes + "Točka T ima koordinati 1 in 3. " + rising + ", točka T ne leži na njej." << QStringList{drawn};
    // Back to n for the second line, and the group's next item, modra.
    const QString both =
        first + " Modra premica y je enako 2 x plus 1, narašča, seka os x pri minus 0,5 in os y pri 1, točka T ne "
                "leži na njej.";
    QTest::newRow("two lines in their colours, in the order drawn")
        << "2 Tab Tab Tab Tab Tab space Shift+Tab Shift+Tab Shift+Tab Shift+Tab 1 Tab Tab Tab Down Tab space"
        << both << QStringList{first, both};
    const QString cleared = axes + "Točka T ima koordinati 1 in 2. " + empty;
    QTest::newRow("empty after Počisti") << onTheLine + " space Tab space" << cleared << QStringList{drawn, cleared};

    // How a line runs and where it crosses the axes; from n, Nariši is four
    // Tabs on.
    const QString falling = axes + origin +
                            "Vijolična premica y je enako minus 0,5 x plus 1, pada, seka os x pri 2 in os y pri 1, "
                            "točka T ne leži na njej.";
    QTest::newRow("a falling line") << "- 0 . 5 Tab 1 Tab Tab Tab Tab space" << falling << QStringList{falling};
    const QString level = axes + origin +
                          "Vijolična premica y je enako 2, je vzporedna osi x, seka os y pri 2, točka T ne leži na "
                          "njej. Vijolična premica y je enako 0, leži na osi x, točka T leži na njej.";
    QTest::newRow("level lines, beside the x axis and on it")
        << "0 Tab 2 Tab Tab Tab Tab space Shift+Tab Shift+Tab Shift+Tab Shift+Tab 0 Tab Tab Tab Tab space" << level
        << QStringList{level.left(level.indexOf(QStringLiteral(" Vijolična premica y je enako 0"))), level};
    // k = 10 to the -300 and n = 10 to the 10: the x axis lies beyond the
    // double range, and the rest is said without an error report.
    QString tiny = QStringLiteral("0 .");
    for (int i = 0; i < 299; ++i)
        tiny += QStringLiteral(" 0");
    const QString far = axes + origin + "Vijolična premica y je enako 0," + QString(299, QLatin1Char('0')) +
                        "1 x plus 10000000000, narašča, seka os y pri 1 krat 10 na 10, točka T ne leži na njej.";
    QTest::newRow("a crossing too far to say")
        << tiny + " 1 Tab 1 0 0 0 0 0 0 0 0 0 0 Tab Tab Tab Tab space" << far << QStringList{far};
}

void ScreenReaderTest::graphIsDescribed()
{
    QFETCH(QString, keys);
    QObject* graph = Kalvedo->findChild<QObject*>(QStringLiteral("PBox1"));
    QVERIFY(graph);
    MessageBoxes boxes;
    Press(keys);
    QTEST(QAccessible::queryAccessibleInterface(graph)->text(QAccessible::Description), "description");
    // Among all that was said (equations, verdicts), what the graph said.
    QTEST(reader_->Said().filter(QStringLiteral("Koordinatni sistem")), "said");
    QCOMPARE(boxes.seen.size(), 0u);
}

void ScreenReaderTest::focusIsHeardByName()
{
    Press(QStringLiteral("Tab Tab Tab Tab Tab"));
    QCOMPARE(reader_->Focused(), (QStringList{"Začetna vrednost n", "Koordinata x točke T", "Koordinata y točke T",
                                              "Vijolična", "Nariši"}));
}

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
