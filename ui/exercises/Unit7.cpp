#include "ui/exercises/Unit7.h"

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

TEnacba_premice* Enacba_premice = nullptr;

namespace {

const QStringList kExplanation = {
    QStringLiteral("ENAČBA PREMICE SKOZI DVE TOČKI"),
    QString(),
    QStringLiteral("Vsako premico natanko določata dve njeni točki. "),
    QStringLiteral("Zato lahko iz koordinat dveh danih točk zapišemo "),
    QStringLiteral("enačbo premice, ki poteka skozi obe točki."),
};

} // namespace

// The same caption as the intersection window.
TEnacba_premice::TEnacba_premice(QWidget* parent)
    : ExerciseWindow(QStringLiteral("Enacba_premice"), QStringLiteral("Presečišče dveh premic"), parent)
{
    L1 = MakeCaption(this, QStringLiteral("L1"), {56, 168}, QStringLiteral("Koordinati prve točke:"));
    L2 = MakeCaption(this, QStringLiteral("L2"), {216, 168}, QStringLiteral("Koordinati druge točke:"));
    LabelX1 = MakeCaption(this, QStringLiteral("LabelX1"), {63, 195}, QStringLiteral("x1 ="));
    LabelY1 = MakeCaption(this, QStringLiteral("LabelY1"), {63, 227}, QStringLiteral("y1 ="));
    LabelX2 = MakeCaption(this, QStringLiteral("LabelX2"), {223, 195}, QStringLiteral("x2 ="));
    LabelY2 = MakeCaption(this, QStringLiteral("LabelY2"), {223, 227}, QStringLiteral("y2 ="));
    Resitev = AddCentredLabel(QStringLiteral("Resitev"), QRect(56, 280, 257, 25), 13, clWhite);

    AddExplanation(kExplanation);
    Zapri = AddCloseButton(QStringLiteral("Zapri"));
    Editx1 = AddField(QStringLiteral("Editx1"), QStringLiteral("UpDownX1"), {97, 192},
                      QStringLiteral("Koordinata x prve točke"), UpDownX1);
    Edity1 = AddField(QStringLiteral("Edity1"), QStringLiteral("UpDownY1"), {97, 224},
                      QStringLiteral("Koordinata y prve točke"), UpDownY1);
    Editx2 = AddField(QStringLiteral("Editx2"), QStringLiteral("UpDownX2"), {257, 192},
                      QStringLiteral("Koordinata x druge točke"), UpDownX2);
    Edity2 = AddField(QStringLiteral("Edity2"), QStringLiteral("UpDownY2"), {257, 224},
                      QStringLiteral("Koordinata y druge točke"), UpDownY2);
    // Screen readers get the window's own name, not the borrowed caption.
    setAccessibleName(QStringLiteral("Enačba premice skozi dve točki"));
    Resitev->SetAccessiblePrefix(QStringLiteral("Enačba premice skozi točki:"));
    Resitev->SetSpokenForm(SpokenText);
    Resitev->AnnounceChanges();

    SetTabOrder({Memo1, Zapri, Editx1, Edity1, Editx2, Edity2});

    OnEveryChange({Editx1, Edity1, Editx2, Edity2}, &TEnacba_premice::Editx1Change);
    for (NumberField* field : {Editx1, Edity1, Editx2, Edity2})
        field->SetKeyPress([this](char32_t& key) { Editx1KeyPress(key); });
}

// Reads both points and writes the equation of the line through them: the
// slope-intercept form, the general form when the points are one, and x = x1
// when the line stands upright.
void TEnacba_premice::Editx1Change()
{
    const double x1 = FieldValue(Editx1);
    const double x2 = FieldValue(Editx2);
    const double y1 = FieldValue(Edity1);
    const double y2 = FieldValue(Edity2);

    const Point first{x1, y1};
    const Point second{x2, y2};
    switch (HowPointsLie(first, second)) {
    case PointPair::Apart: {
        const Line line = LineThrough(first, second);
        Resitev->SetCaption(EquationText(kLineThroughPointsEquation, RealToQString(line.k, 3, 1),
                                         RealToQString(line.n, 3, 1), line));
        break;
    }
    case PointPair::Same:
        Resitev->SetCaption(GeneralEquationText());
        break;
    case PointPair::Upright:
        Resitev->SetCaption(UprightEquationText(Editx1->text()));
        break;
    }
}

void TEnacba_premice::Editx1KeyPress(char32_t& Key)
{
    RefuseNonNumberKey(Key);
}

} // namespace kalvedo
