/*
 * Shows the balance of one room: areas on the left, load, outputs and remainder on the right, and
 * last the coverage, judged against the tolerances of the project. If the case is switched off in
 * the room, a notice takes the place of both lists.
 */
#include "circuits/results/RaumErgebnis.h"

#include "circuits/results/Fallname.h"
#include "frame/Numeric.h"
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "model/ElexFKHRaum.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

#include <algorithm>

namespace {

// Takes the coverage as a ratio, with 1 for a load that is met exactly, and needs an active
// project. The project's tolerances are in percent.
CString deckungsZeile(double deckung)
{
    constexpr double kMinToleranz = 0.01;
    const CHtProjekt& projekt = *getAktProjekt();
    // At least 1 % is tolerated in either direction. A permitted excess of 10 % puts the upper
    // limit at 1.10, while 0 % still puts it at 1.01.
    const double oben = 1 + std::max(kMinToleranz, projekt.zulaessigeUeberdeckung / 100);
    const double unten = 1 - std::max(kMinToleranz, projekt.zulaessigeUnterdeckung / 100);
    if (dblGreater(deckung, oben, kZeroTolerance))
        return Format(" =>Deckung überschritten! \t %.1f $ %%"_tr, deckung * 100);
    if (dblLess(deckung, unten, kZeroTolerance))
        return Format(" =>Deckung unterschritten! \t %.1f $ %%"_tr, deckung * 100);
    return Format(" =>Deckung: \t %.1f $ %%"_tr, deckung * 100);
}

} // namespace

void getErgebnisseRaum(CProElement* raum, bool kuehlfall)
{
    const CElexFKHRaum* daten = CElexFKHRaum::von(raum);
    if (!daten)
        return;
    if (!daten->isFallAktiv(kuehlfall)) {
        showMeldungsText(getDeaktiviertText(kuehlfall));
        return;
    }

    double verlegeflaeche = 0;
    double zonenflaeche = 0;
    double leistung = 0;
    daten->getFlaechenSummen(verlegeflaeche, zonenflaeche, leistung, kuehlfall);
    const double last = daten->getBereinigteLast(kuehlfall);
    const double heizkoerper = daten->getLeistungHeizkoerper(kuehlfall);
    // Negative if radiators and surfaces give more than the load.
    const double restleistung = roundToDecimals(last - leistung - heizkoerper, 1);

    const QStringList flaechen = {
        Format("Ergebnisse für den Raum %s %s"_tr, raum->getNummer(), raum->getName()),
        Format("%s Raumfläche\t %.1f $ m²"_tr, kuehlfall ? "Zu kühlende"_tr : "Zu heizende"_tr, verlegeflaeche),
        Format(" -> davon mit System verlegt\t %.1f $ m²"_tr, zonenflaeche),
        Format("Noch freie Fläche\t %.1f $ m²"_tr, roundToDecimals(verlegeflaeche - zonenflaeche, 2)),
        CString(),
    };
    QStringList leistungen = {
        Format("%s, bereinigt\t %.0f $ W"_tr, kuehlfall ? "Raum-Kühllast"_tr : "Raum-Heizlast"_tr, last),
        Format("Abgedeckt durch %s\t %.0f $ W"_tr, kuehlfall ? "Kühlkonvektoren"_tr : "Heizkörper"_tr, heizkoerper),
        Format("Abgedeckt durch %s\t %.0f $ W"_tr, kuehlfall ? "Flächenkühlung"_tr : "Flächenheizung"_tr, leistung),
        Format("Restleistung:\t %.0f $ W"_tr, roundToDecimals(restleistung, 0)),
    };
    // A coverage of 0 gets no line. That is the case without any output and also without a load,
    // where the view of a whole building shows 100 % instead.
    if (const double deckung = divideOrZero(heizkoerper + leistung, last); deckung != 0)
        leistungen.append(deckungsZeile(deckung));
    showMeldungsListe(flaechen, leistungen);
}
