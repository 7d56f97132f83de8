// The main window's controls, menu and wiring, as designed: places, sizes,
// fonts, colours, painting order and tab order.
#include "ui/explorer/Unit1.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

#include <cstdlib>

#include "core/line.h"
#include "platform/controls/form.h"
#include "platform/controls/handler.h"
#include "platform/controls/label.h"
#include "platform/controls/look.h"
#include "platform/controls/paint_box.h"
#include "platform/desktop/placement.h"
#include "platform/controls/radio_group.h"
#include "platform/controls/shape.h"
#include "platform/controls/tab_order.h"
#include "platform/desktop/display.h"
#include "ui/common/number_field.h"

namespace kalvedo {

TKalvedo* Kalvedo = nullptr;

namespace {

constexpr int kClientWidth = 742;
constexpr int kClientHeight = 504;

Label* MakeLabel(QWidget* parent, const QString& name, QPoint at, const QString& caption, const QFont& font,
                 const QColor& text, const QColor& background)
{
    auto* label = new Label(name, caption, parent);
    label->move(at);
    label->setFont(font);
    SetColors(label, background, text);
    label->adjustSize();
    return label;
}

QRect ToQRect(PixelRect r)
{
    return QRect(r.left, r.top, r.width, r.height);
}

QPoint ToQPoint(PixelPoint p)
{
    return QPoint(p.left, p.top);
}

// A tick's name after the unit it marks: "ShapeX2" at 2, "ShapeX_2" at -2.
QString TickSuffix(int unit)
{
    return unit > 0 ? QString::number(unit) : QStringLiteral("_%1").arg(-unit);
}

Shape* MakeTick(QWidget* parent, const QString& name, QRect bounds)
{
    auto* tick = new Shape(name, Shape::Kind::Rectangle, bounds, parent);
    tick->SetBrush(clBlack);
    return tick;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, QRect bounds)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(bounds);
    button->setFont(Verdana(11, true));
    SetTextColor(button, clBlue);
    button->setAutoDefault(true);
    return button;
}

} // namespace

TKalvedo::TKalvedo(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Kalvedo"));
    setWindowTitle(QStringLiteral("Kalvedo"));
    CreateMenu();
    CreateControls();
    ConnectHandlers();
    // Nothing reads the words for screen readers before the window is on the screen.
    AfterFirstFrame([window = QPointer<TKalvedo>(this)] {
        if (window)
            window->NameForScreenReaders();
    });
    FormCreate();
}

void TKalvedo::CreateMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setNativeMenuBar(false);
    setMenuBar(MainMenu1);

    auto action = [this](const QString& name, const QString& caption) {
        auto* item = new QAction(caption, this);
        item->setObjectName(name);
        return item;
    };
    Ofunkciji1 = MainMenu1->addMenu(QStringLiteral("&Kalvedo"));
    Ofunkciji1->setObjectName(QStringLiteral("Ofunkciji1"));
    tevilskespremenljivke1 = action(QStringLiteral("tevilskespremenljivke1"), QStringLiteral("Številske spremenljivke"));
    // "Koordinatni sestem" (not "sistem"): the program has always spelt it so; keep it as it stands.
    Koordinatnisestem1 = action(QStringLiteral("Koordinatnisestem1"), QStringLiteral("Koordinatni sestem"));
    Ofunkcijah1 = action(QStringLiteral("Ofunkcijah1"), QStringLiteral("O funkcijah"));
    Ofunkciji1->addAction(tevilskespremenljivke1);
    Ofunkciji1->addAction(Koordinatnisestem1);
    Ofunkciji1->addAction(Ofunkcijah1);
    Naloge1 = Ofunkciji1->addMenu(QStringLiteral("Naloge"));
    Naloge1->setObjectName(QStringLiteral("Naloge1"));
    Preseiedvehpremic1 = action(QStringLiteral("Preseiedvehpremic1"), QStringLiteral("Presečišče dveh premic"));
    Enabapremiceskozidvetoki1 =
        action(QStringLiteral("Enabapremiceskozidvetoki1"), QStringLiteral("Enačba premice skozi dve točki"));
    Naloge1->addAction(Preseiedvehpremic1);
    Naloge1->addAction(Enabapremiceskozidvetoki1);
    Avtor1 = action(QStringLiteral("Avtor1"), QStringLiteral("&Avtor"));
    Zapri1 = action(QStringLiteral("Zapri1"), QStringLiteral("&Zapri"));
    MainMenu1->addAction(Avtor1);
    MainMenu1->addAction(Zapri1);
}

void TKalvedo::CreateControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    client->setFixedSize(kClientWidth, kClientHeight);
    SetColors(client, clBlue, clYellow);
    client->setFont(SansSerif(11, true));
    setCentralWidget(client);
    // The window is as small as its design and can grow only by maximising or
    // by its edges, since window managers maximise only a window that can
    // grow; the controls then stay in the top-left corner on the blue ground.
    layout()->setSizeConstraint(QLayout::SetMinimumSize);

    const QFont windowFont = SansSerif(11, true);
    const QFont axisFont = SansSerif(11, true);
    const QFont heading = Verdana(12, true);

    // Graphic controls, in painting order: each later one over the earlier.
    PBox1 = new PaintBox(QStringLiteral("PBox1"), QRect(kBoxLeft, kBoxTop, kBoxSize, kBoxSize), client);
    auto* okvir = new Shape(QStringLiteral("Okvir"), Shape::Kind::Rectangle, ToQRect(kGraphFrame), client);
    okvir->SetBrush(palette().color(QPalette::Base));
    okvir->SetPen(clBlack, 2);
    MakeLabel(client, QStringLiteral("Label1"), {8, 8}, QStringLiteral("Graf linearne funkcije:"), windowFont, clYellow,
              clBlue);
    MakeTick(client, QStringLiteral("ShapeXos"), ToQRect(kXAxis));
    MakeTick(client, QStringLiteral("ShapeYos"), ToQRect(kYAxis));
    MakeLabel(client, QStringLiteral("LabelXos"), ToQPoint(kXAxisLabel), QStringLiteral("x"), axisFont, clBlack,
              clWhite);
    MakeLabel(client, QStringLiteral("LabelYos"), ToQPoint(kYAxisLabel), QStringLiteral("y"), axisFont, clBlack,
              clWhite);
    // The ticks right of the origin, then those left of it; on the y axis
    // those below it, then those above.
    for (int side : {1, -1})
        for (int unit = side; std::abs(unit) <= kTickUnits; unit += side)
            MakeTick(client, QStringLiteral("ShapeX") + TickSuffix(unit), ToQRect(XAxisTick(unit)));
    for (int side : {-1, 1})
        for (int unit = side; std::abs(unit) <= kTickUnits; unit += side)
            MakeTick(client, QStringLiteral("ShapeY") + TickSuffix(unit), ToQRect(YAxisTick(unit)));
    MakeLabel(client, QStringLiteral("LabelX1"), ToQPoint(kXUnitLabel), QStringLiteral("1"), axisFont, clBlack,
              clWhite);
    MakeLabel(client, QStringLiteral("LabelY1"), ToQPoint(kYUnitLabel), QStringLiteral("1"), axisFont, clBlack,
              clWhite);
    MakeLabel(client, QStringLiteral("LabelK"), {528, 91}, QStringLiteral("k ="), windowFont, clYellow, clBlue);
    MakeLabel(client, QStringLiteral("LabelN"), {528, 123}, QStringLiteral("n ="), windowFont, clYellow, clBlue);
    MakeLabel(client, QStringLiteral("LabelTX"), {528, 275}, QStringLiteral("x ="), windowFont, clYellow, clBlue);
    MakeLabel(client, QStringLiteral("LabelTY"), {528, 307}, QStringLiteral("y ="), windowFont, clYellow, clBlue);
    MakeLabel(client, QStringLiteral("Label2"), {492, 64}, QStringLiteral("Izberi koeficienta linearne funkcije:"),
              heading, clYellow, clBlue);
    MakeLabel(client, QStringLiteral("Label3"), {508, 248}, QStringLiteral("Izberi koordinati točke T:"), heading,
              clYellow, clBlue);
    MakeLabel(client, QStringLiteral("Label4"), {508, 160}, QStringLiteral("Enačba linearne funkcije:"), heading,
              clYellow, clBlue);
    LabelEnacba = new Label(QStringLiteral("LabelEnacba"), QStringLiteral("LabelEnacba"), client, Label::Size::Fixed);
    LabelEnacba->setGeometry(554, 184, 105, 20);
    LabelEnacba->setFont(Verdana(13, true));
    SetColors(LabelEnacba, clYellow, clBlue);
    LTocka = new Label(QStringLiteral("LTocka"), QStringLiteral("LTocka"), client, Label::Size::Fixed);
    LTocka->setGeometry(496, 344, 225, 20);
    LTocka->setFont(Verdana(13, true));
    SetColors(LTocka, clBlue, clYellow);
    const QRect marker(kOriginLeft - kMarkerOffset, kOriginTop - kMarkerOffset, kMarkerSize, kMarkerSize);
    Tocka = new Shape(QStringLiteral("Tocka"), Shape::Kind::Circle, marker, client);
    Tocka->SetBrush(QColor());
    Tocka->SetPen(clBlack, 1);

    // Lines are drawn straight onto the screen, over every graphic control
    // that lies in the paint box's rectangle.
    PBox1->raise();

    // Windowed controls.
    EditK = new NumberField(QStringLiteral("EditK"), QStringLiteral("UpDownK"), {552, 88}, client);
    EditN = new NumberField(QStringLiteral("EditN"), QStringLiteral("UpDownN"), {552, 120}, client);
    EditTX = new NumberField(QStringLiteral("EditTX"), QStringLiteral("UpDownTX"), {552, 272}, client);
    EditTY = new NumberField(QStringLiteral("EditTY"), QStringLiteral("UpDownTY"), {552, 304}, client);
    // "Vijoli?asta" and "Rde?a", with "?" for "č": the program has always spelt it so; keep it as it stands.
    RGroup1 = new RadioGroup(QStringLiteral("RGroup1"), QStringLiteral("Izberi barvo:"),
                             {QStringLiteral("Vijoli?asta"), QStringLiteral("Modra"), QStringLiteral("Rde?a"),
                              QStringLiteral("Zelena")},
                             2, QRect(508, 392, 221, 97), client);
    RGroup1->setFont(heading);
    SetColors(RGroup1, clBlue, clYellow);
    RGroup1->SetItemIndex(0);
    BNarisi = MakeButton(client, QStringLiteral("BNarisi"), QStringLiteral("Nariši"), QRect(632, 88, 75, 20));
    BPocisti = MakeButton(client, QStringLiteral("BPocisti"), QStringLiteral("Počisti"), QRect(632, 120, 75, 20));
    Izracuni = MakeButton(client, QStringLiteral("Izracuni"), QStringLiteral("Izračuni"), QRect(569, 216, 75, 20));

    SetTabOrder({EditK, EditN, EditTX, EditTY, RGroup1, BNarisi, BPocisti, Izracuni});
}

void TKalvedo::ConnectHandlers()
{
    for (NumberField* field : {EditK, EditN, EditTX, EditTY}) {
        connect(field, &NumberField::Changed, this, Guarded(this, &TKalvedo::EditKChange));
        field->SetKeyPress([this](char32_t& key) { EditKKeyPress(key); });
    }
    connect(Tocka, &Shape::Repainted, PBox1, &PaintBox::RepaintArea);
    connect(BNarisi, &QPushButton::clicked, this, Guarded(this, &TKalvedo::BNarisiClick));
    connect(BPocisti, &QPushButton::clicked, this, Guarded(this, &TKalvedo::BPocistiClick));
    connect(Izracuni, &QPushButton::clicked, this, Guarded(this, &TKalvedo::IzracuniClick));
    connect(RGroup1, &RadioGroup::Click, this, Guarded(this, &TKalvedo::RGroup1Click));
    connect(tevilskespremenljivke1, &QAction::triggered, this, Guarded(this, &TKalvedo::tevilskespremenljivke1Click));
    connect(Koordinatnisestem1, &QAction::triggered, this, Guarded(this, &TKalvedo::Koordinatnisestem1Click));
    connect(Ofunkcijah1, &QAction::triggered, this, Guarded(this, &TKalvedo::Ofunkcijah1Click));
    connect(Preseiedvehpremic1, &QAction::triggered, this, Guarded(this, &TKalvedo::Preseiedvehpremic1Click));
    connect(Enabapremiceskozidvetoki1, &QAction::triggered, this,
            Guarded(this, &TKalvedo::Enabapremiceskozidvetoki1Click));
    connect(Avtor1, &QAction::triggered, this, Guarded(this, &TKalvedo::Avtor1Click));
    connect(Zapri1, &QAction::triggered, this, Guarded(this, &TKalvedo::Zapri1Click));
}

// The blue ground around the controls of a window larger than its design
// (the menu bar keeps the system's colours, so the window's own palette stays).
void TKalvedo::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), clBlue);
}

// Centred on the desktop when first shown, with the k field focused.
void TKalvedo::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    PlaceFramed(this, DesktopCenter);
    EditK->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace kalvedo
