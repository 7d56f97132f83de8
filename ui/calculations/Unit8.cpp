#include "ui/calculations/Unit8.h"

#include <QPushButton>

#include "platform/handler.h"
#include "platform/label.h"
#include "platform/look.h"

namespace kalvedo {

TFIzracuni* FIzracuni = nullptr;

namespace {

// A label in the window's font that sizes itself to its text.
Label* MakeLabel(QWidget* parent, const QString& name, QPoint at, const QString& caption)
{
    auto* label = new Label(name, caption, parent);
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace

TFIzracuni::TFIzracuni(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("FIzracuni"));
    setWindowTitle(QStringLiteral("Izracuni"));
    SetClientSize(378, 177);
    SetPosition(Position::Designed, QPoint(560, 461));
    setFont(Verdana(11, true));

    Label1 = MakeLabel(this, QStringLiteral("Label1"), {8, 8},
                       QStringLiteral("Nekaj zanimivih izračunov glede na funkcijo:"));
    SetTextColor(Label1, clWhite);
    LabelX0 = MakeLabel(this, QStringLiteral("LabelX0"), {16, 32}, QStringLiteral("LabelX0"));
    LabelY0 = MakeLabel(this, QStringLiteral("LabelY0"), {16, 56}, QStringLiteral("LabelY0"));
    LabelP = MakeLabel(this, QStringLiteral("LabelP"), {16, 120}, QStringLiteral("LabelP"));
    LabelC0 = MakeLabel(this, QStringLiteral("LabelC0"), {16, 80}, QStringLiteral("LabelC0"));
    Label2 = MakeLabel(this, QStringLiteral("Label2"), {16, 104},
                       QStringLiteral("Ploščina trikotnika med številskima osema in premico"));

    Button1 = new QPushButton(QStringLiteral("Zapri"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(151, 144, 75, 25);
    Button1->setFont(SansSerif(11, false));
    SetTextColor(Button1, clBlack);
    Button1->setAccessibleDescription(QStringLiteral("Zapre okno z izračuni."));
    // The caption lacks its "č"; screen readers get the word. The area's
    // value reads together with the heading above it as one sentence.
    setAccessibleName(QStringLiteral("Izračuni"));
    LabelP->SetAccessiblePrefix(Label2->text());

    connect(Button1, &QPushButton::clicked, this, Guarded(this, &TFIzracuni::Button1Click));
}

// Closing ends the showing with mrCancel, as the close box does.
void TFIzracuni::Button1Click()
{
    close();
}

} // namespace kalvedo
