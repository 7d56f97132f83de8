#include "ui/pages/Unit5.h"

#include "ui/common/close_button.h"
#include "ui/pages/reading_page.h"

namespace kalvedo {

TOFunkcijah* OFunkcijah = nullptr;

namespace {

// The formulas are written without a multiplication sign.
const QStringList kText = {
    QStringLiteral("O FUNKCIJAH"),
    QString(),
    QStringLiteral("Funkcija je predpis, ki vsaki vrednosti"),
    QStringLiteral("spremenljivke x priredi neko vrednost y. Opišemo jo"),
    QStringLiteral("lahko z besedami ali s formulo. Poseben primer je"),
    QStringLiteral("linearna funkcija s formulo y=kx+n. V njej je y"),
    QStringLiteral("vrednost funkcije pri danem x, spremenljivka x pa"),
    QStringLiteral("preteče vso realno os. Števili k in n sta konstanti."),
    QStringLiteral("Število k imenujemo SMERNI"),
    QStringLiteral("KOEFICIENT, število n pa ZAČETNA VREDNOST."),
    QStringLiteral("Vrednost funkcije pri x zapišemo tudi kot f(x)=y."),
    QString(),
    QStringLiteral("Vsako funkcijo lahko prikažemo tudi grafično v"),
    QStringLiteral("koordinatnem sistemu. Vsakemu urejenemu paru"),
    QStringLiteral("(x, f(x)) priredimo točko z absciso x in ordinato"),
    QStringLiteral("y=f(x). Ko se x premika po abscisni osi, opiše ta"),
    QStringLiteral("točka ravninsko krivuljo, ki jo imenujemo"),
    QStringLiteral("GRAF FUNKCIJE."),
    QString(),
    QStringLiteral("Graf linearne funkcije je PREMICA."),
};

} // namespace

TOFunkcijah::TOFunkcijah(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("OFunkcijah"));
    setWindowTitle(QStringLiteral("O funkcijah"));
    SetClientSize(370, 383);
    SetPageLook(this);
    Memo1 = MakePageMemo(this, QRect(5, 5, 360, 340), kText);
    Button1 = MakeCloseButton(this, QStringLiteral("Button1"), {148, 355}, QStringLiteral("Zapre stran."), mrAbort);
}

} // namespace kalvedo
