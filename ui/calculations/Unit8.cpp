#include "ui/calculations/Unit8.h"

#include <QPushButton>

#include "platform/controls/handler.h"
#include "platform/controls/label.h"
#include "platform/controls/look.h"
#include "platform/desktop/accessible.h"
#include "ui/common/close_button.h"
#include "ui/common/spoken_text.h"

namespace kalvedo {

TFIzracuni* FIzracuni = nullptr;

TFIzracuni::TFIzracuni(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("FIzracuni"));
    setWindowTitle(QStringLiteral("Izracuni"));
    SetClientSize(378, 177);
    SetPosition(Position::Designed, QPoint(560, 461));
    setFont(Verdana(11, true));

    Label1 = MakeCaption(this, QStringLiteral("Label1"), {8, 8},
                         QStringLiteral("Nekaj zanimivih izračunov glede na funkcijo:"));
    SetTextColor(Label1, clWhite);
    LabelX0 = MakeCaption(this, QStringLiteral("LabelX0"), {16, 32}, QStringLiteral("LabelX0"));
    LabelY0 = MakeCaption(this, QStringLiteral("LabelY0"), {16, 56}, QStringLiteral("LabelY0"));
    LabelP = MakeCaption(this, QStringLiteral("LabelP"), {16, 120}, QStringLiteral("LabelP"));
    LabelC0 = MakeCaption(this, QStringLiteral("LabelC0"), {16, 80}, QStringLiteral("LabelC0"));
    Label2 = MakeCaption(this, QStringLiteral("Label2"), {16, 104},
                         QStringLiteral("Ploščina trikotnika med številskima osema in premico"));

    Button1 = MakeCloseButton(this, QStringLiteral("Button1"), {151, 144}, QStringLiteral("Zapre okno z izračuni."));
    SetTextColor(Button1, clBlack);
    // The caption lacks its "č"; screen readers get the word. The area's
    // value reads together with the heading above it as one sentence, so
    // the heading itself is not read again.
    setAccessibleName(QStringLiteral("Izračuni"));
    LabelP->SetAccessiblePrefix(Label2->text());
    HideFromScreenReaders(Label2);
    for (Label* result : {LabelX0, LabelY0, LabelC0, LabelP})
        result->SetSpokenForm(SpokenText);

    connect(Button1, &QPushButton::clicked, this, Guarded(this, &TFIzracuni::Button1Click));
}

// Closing ends the showing with mrCancel, as the close box does.
void TFIzracuni::Button1Click()
{
    close();
}

} // namespace kalvedo
