// The main window as screen readers present it: a Slovenian name for every
// control the pupil can reach, and the context of the equation strip.
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "platform/accessible.h"
#include "platform/label.h"
#include "platform/paint_box.h"
#include "platform/radio_group.h"
#include "ui/common/number_field.h"
#include "ui/explorer/Unit1.h"

namespace kalvedo {

void TKalvedo::NameForScreenReaders()
{
    MainMenu1->setAccessibleName(QStringLiteral("Glavni meni"));

    SetPictureRole(PBox1);
    PBox1->setAccessibleName(QStringLiteral("Graf linearne funkcije"));
    PBox1->setAccessibleDescription(QStringLiteral("Koordinatni sistem z osema x in y od -4 do 4."));

    EditK->SetAccessibleNames(QStringLiteral("Smerni koeficient k"));
    EditN->SetAccessibleNames(QStringLiteral("Začetna vrednost n"));
    EditTX->SetAccessibleNames(QStringLiteral("Koordinata x točke T"));
    EditTY->SetAccessibleNames(QStringLiteral("Koordinata y točke T"));
    LabelEnacba->SetAccessiblePrefix(QStringLiteral("Enačba linearne funkcije:"));

    // The items' captions carry question marks where the letter is missing;
    // a screen reader would read them out, so it gets the words.
    RGroup1->setAccessibleName(QStringLiteral("Barva premice"));
    RGroup1->setAccessibleDescription(QStringLiteral("Barva, s katero gumb Nariši nariše naslednjo premico."));
    const QString colours[] = {QStringLiteral("Vijolična"), QStringLiteral("Modra"), QStringLiteral("Rdeča"),
                               QStringLiteral("Zelena")};
    for (int i = 0; i < static_cast<int>(std::size(colours)); ++i)
        RGroup1->Item(i)->setAccessibleName(colours[i]);

    BNarisi->setAccessibleDescription(QStringLiteral("Nariše premico v izbrani barvi."));
    BPocisti->setAccessibleDescription(QStringLiteral("Pobriše vse narisane premice."));
    Izracuni->setAccessibleDescription(QStringLiteral("Odpre okno z izračuni za to premico."));
}

} // namespace kalvedo
