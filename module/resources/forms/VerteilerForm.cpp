/*
 * Builds the manifold page: its name, flow temperature and cabinet set, the connection counts and
 * the sorting buttons in one row, with the table of connections below.
 */
#include "resources/forms/VerteilerForm.h"

#include "resources/Bitmap.h"
#include "zestor/ZestorGrid.h"

FormTemplate VerteilerForm::create()
{
    using namespace form;
    // clang-format off
    const Item verteiler = column(
        field("Verteiler", edit(Name).readOnly()),
        field("Vorlauf Temp.", number(Vorlauf, "°C")),
        field("Verteiler-\nSchrank-Set", row(textBox(SchrankSet), moreButton(SchrankSetWaehlen, "Verteiler-Schrank-Set wählen"))));

    // Both counts are read-only on this page.
    const Item anschluesse = column(
        field("Maximale Anzahl Anschlüsse", number(MaxAnschluesse).width(4).readOnly()),
        field("Anschlüsse Heizkörper", number(AnzahlHeizkoerper).width(4).readOnly()));

    // The four arrows run from top to bottom of the table, the outer two going all the way. They
    // act on the marked rows, which is why the note asks the user to mark some first.
    const Item sortierung = group("Anschluss-Sortierung",
        row(pictureButton(GanzNachOben, Bitmap::GanzNachOben, "ganz nach oben"),
            pictureButton(NachOben, Bitmap::NachOben, "nach oben"),
            pictureButton(NachUnten, Bitmap::NachUnten, "nach unten"),
            pictureButton(GanzNachUnten, Bitmap::GanzNachUnten, "ganz nach unten"),
            gap(),
            button(LueckenSchliessen, "Lücken schließen")),
        note("Zum Umsortieren bitte zunächst eine oder mehrere Zeilen in der Tabelle markieren."));

    return {9520, "", column(row(verteiler, gap(), anschluesse, gap(), sortierung.wide(0)).tall(0), grid())};
    // clang-format on
}
