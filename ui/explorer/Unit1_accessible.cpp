// The main window as screen readers present it: a Slovenian name for every
// control the pupil can reach, the context of the equation strip, the
// verdict on T said as it changes, and the graph in words.
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "platform/desktop/accessible.h"
#include "platform/controls/label.h"
#include "platform/controls/paint_box.h"
#include "platform/controls/radio_group.h"
#include "ui/common/number_field.h"
#include "ui/common/spoken_text.h"
#include "ui/explorer/Unit1.h"

namespace kalvedo {

void TKalvedo::NameForScreenReaders()
{
    MainMenu1->setAccessibleName(QStringLiteral("Glavni meni"));

    SetPictureRole(PBox1);
    PBox1->setAccessibleName(QStringLiteral("Graf linearne funkcije"));
    DescribeGraph();

    EditK->SetAccessibleNames(QStringLiteral("Smerni koeficient k"));
    EditN->SetAccessibleNames(QStringLiteral("Začetna vrednost n"));
    EditTX->SetAccessibleNames(QStringLiteral("Koordinata x točke T"));
    EditTY->SetAccessibleNames(QStringLiteral("Koordinata y točke T"));
    LabelEnacba->SetAccessiblePrefix(QStringLiteral("Enačba linearne funkcije:"));
    LabelEnacba->SetSpokenForm(SpokenText);
    LabelEnacba->AnnounceChanges();
    LTocka->AnnounceChanges();

    // The items' captions carry question marks where the letter is missing;
    // a screen reader would read them out, so it gets the words.
    RGroup1->setAccessibleName(QStringLiteral("Barva premice"));
    RGroup1->setAccessibleDescription(QStringLiteral("Barva, s katero gumb Nariši nariše naslednjo premico."));
    for (int i = 0; !ColourWord(i).isEmpty(); ++i)
        RGroup1->Item(i)->setAccessibleName(ColourWord(i));

    BNarisi->setAccessibleDescription(QStringLiteral("Nariše premico v izbrani barvi."));
    BPocisti->setAccessibleDescription(QStringLiteral("Pobriše vse narisane premice."));
    Izracuni->setAccessibleDescription(QStringLiteral("Odpre okno z izračuni za to premico."));
}

void TKalvedo::DescribeGraph()
{
    if (PBox1->accessibleName().isEmpty())
        return; // not yet named for screen readers, which then describes it
    PBox1->setAccessibleDescription(GraphDescription(Premice, TX, TY));
}

void TKalvedo::AnnounceGraph()
{
    DescribeGraph();
    Announce(PBox1, PBox1->accessibleDescription());
}

} // namespace kalvedo
