#include "ui/exercises/Unit6.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "core/line.h"
#include "platform/controls/label.h"
#include "platform/controls/look.h"
#include "platform/controls/tab_order.h"
#include "ui/common/equation_text.h"
#include "ui/common/number_field.h"
#include "ui/common/number_text.h"
#include "ui/common/spoken_text.h"

namespace kalvedo {

TPresecisce_premic* Presecisce_premic = nullptr;

namespace {

const QStringList kExplanation = {
    QStringLiteral("PRESEČIŠČE DVEH PREMIC"),
    QString(),
    QStringLiteral("Presečišče dveh premic je smiselno iskati le, kadar "),
    QStringLiteral("imata premici različna smerna koeficienta k. "),
    QStringLiteral("Če sta koeficienta enaka, sta premici vzporedni."),
    QString(),
    QStringLiteral("Presečišče lahko izračunamo ali poiščemo grafično. "),
};

} // namespace

TPresecisce_premic::TPresecisce_premic(QWidget* parent)
    : ExerciseWindow(QStringLiteral("Presecisce_premic"), QStringLiteral("Presečišče dveh premic"), parent)
{
    Label1 = MakeCaption(this, QStringLiteral("Label1"), {56, 152}, QStringLiteral("Prva premica:"));
    Label2 = MakeCaption(this, QStringLiteral("Label2"), {216, 152}, QStringLiteral("Druga premica:"));
    LabelK = MakeCaption(this, QStringLiteral("LabelK"), {63, 179}, QStringLiteral("k ="));
    LabelN = MakeCaption(this, QStringLiteral("LabelN"), {63, 211}, QStringLiteral("n ="));
    Label3 = MakeCaption(this, QStringLiteral("Label3"), {223, 179}, QStringLiteral("k ="));
    Label4 = MakeCaption(this, QStringLiteral("Label4"), {223, 211}, QStringLiteral("n ="));
    Enacba1 = AddCentredLabel(QStringLiteral("Enacba1"), QRect(64, 256, 81, 13), 11, clYellow);
    Enacba2 = AddCentredLabel(QStringLiteral("Enacba2"), QRect(224, 256, 81, 13), 11, clYellow);
    Resitev = AddCentredLabel(QStringLiteral("Resitev"), QRect(56, 288, 257, 25), 13, clWhite);

    AddExplanation(kExplanation);
    Button1 = AddCloseButton(QStringLiteral("Button1"));
    EditK1 = AddField(QStringLiteral("EditK1"), QStringLiteral("UpDownK"), {89, 176},
                      QStringLiteral("Smerni koeficient k prve premice"), UpDownK);
    EditN1 = AddField(QStringLiteral("EditN1"), QStringLiteral("UpDownN"), {89, 208},
                      QStringLiteral("Začetna vrednost n prve premice"), UpDownN);
    EditK2 = AddField(QStringLiteral("EditK2"), QStringLiteral("UpDown1"), {249, 176},
                      QStringLiteral("Smerni koeficient k druge premice"), UpDown1);
    EditN2 = AddField(QStringLiteral("EditN2"), QStringLiteral("UpDown2"), {249, 208},
                      QStringLiteral("Začetna vrednost n druge premice"), UpDown2);
    Enacba1->SetAccessiblePrefix(QStringLiteral("Enačba prve premice:"));
    Enacba2->SetAccessiblePrefix(QStringLiteral("Enačba druge premice:"));
    // The answer the window opens with is read with the window, and Orca
    // reads no label of fewer than three words: "Ena premica!" alone would
    // never be heard.
    Resitev->SetAccessiblePrefix(QStringLiteral("Presečišče premic:"));
    for (Label* result : {Enacba1, Enacba2, Resitev}) {
        result->SetSpokenForm(SpokenText);
        result->AnnounceChanges();
    }

    SetTabOrder({Memo1, Button1, EditK1, EditN1, EditK2, EditN2});

    // The k of the first line takes any character; the other three fields
    // only the characters of a number.
    OnEveryChange({EditK1, EditN1, EditK2, EditN2}, &TPresecisce_premic::EditK1Change);
    for (NumberField* field : {EditN1, EditK2, EditN2})
        field->SetKeyPress([this](char32_t& key) { EditK1KeyPress(key); });
}

// Reads all four fields, writes both equations and how the lines meet.
void TPresecisce_premic::EditK1Change()
{
    const double k1 = FieldValue(EditK1);
    const double n1 = FieldValue(EditN1);
    const double k2 = FieldValue(EditK2);
    const double n2 = FieldValue(EditN2);

    const Line first{k1, n1};
    const Line second{k2, n2};
    // The equations as the pupil typed the numbers.
    Enacba1->SetCaption(EquationText(kIntersectionEquation, EditK1->text(), EditN1->text(), first));
    Enacba2->SetCaption(EquationText(kIntersectionEquation, EditK2->text(), EditN2->text(), second));

    switch (HowLinesMeet(first, second)) {
    case Meeting::Crossing: {
        const Point meet = Intersection(first, second);
        Resitev->SetCaption(QStringLiteral("Premici se sekata v točki (") + RealToQString(meet.x, 2, 1) +
                            QStringLiteral(",") + RealToQString(meet.y, 2, 1) + QStringLiteral(")!"));
        break;
    }
    case Meeting::Same:
        Resitev->SetCaption(QStringLiteral("Ena premica!"));
        break;
    case Meeting::Parallel:
        Resitev->SetCaption(QStringLiteral("Vzporedni premici!"));
        break;
    }
}

void TPresecisce_premic::EditK1KeyPress(char32_t& Key)
{
    RefuseNonNumberKey(Key);
}

} // namespace kalvedo
