/*
 * Translates what the host knows about a room component into insulation cases and readable texts,
 * and names the component after its size. The functions are independent of each other and share no
 * state.
 */
#include "circuits/zones/RaumbauteilTexte.h"

#include "koravel/elements/RaumBauteil.h"
#include "model/ElexFKHRaumbauteil.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

#include <algorithm>

int getNachbarKlasse(int nachbarArt)
{
    // The host knows many kinds of unheated rooms and of ground.
    constexpr int kUnbeheizt[] = {NachbarArt::Unbeheizt, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 19};
    constexpr int kErdreich[] = {NachbarArt::Erdreich, 16, 17, 18};

    if (nachbarArt == NachbarArt::Aussenluft)
        return DaemmFall::Aussenluft;
    if (nachbarArt == NachbarArt::AndereNutzung)
        return DaemmFall::NichtGleichartig;
    if (std::ranges::count(kUnbeheizt, nachbarArt) > 0)
        return DaemmFall::Unbeheizt;
    // A kind found in neither list counts as heated alike, so a new kind of the host ends up here
    // until it is entered above.
    return std::ranges::count(kErdreich, nachbarArt) > 0 ? DaemmFall::Erdreich : DaemmFall::Gleichartig;
}

CString getNachbarText(const CString& kennzeichen)
{
    // The 0 for an empty mark leads to the default branch and spares front() an empty string. "e2"
    // gives 'E'.
    switch (kennzeichen.isEmpty() ? 0 : kennzeichen.front().toUpper().unicode()) {
    case 'A':
        return "grenzt an Außenluft"_tr;
    case 'E':
        return "grenzt an Erdreich"_tr;
    case 'G':
        return "gegen beheizten Raum"_tr;
    case 'U':
        return "gegen unbeheizten Raum"_tr;
    case 'N':
        return "nicht gleichartig beheizt"_tr;
    default:
        return {};
    }
}

void setzeGroessenName(CProElement* raumbauteil)
{
    const CElexFKHRaumbauteil* daten = CElexFKHRaumbauteil::von(raumbauteil);
    if (!daten)
        return;
    // 4 by 2.5 gives "(4.00 x 2.50)". If length or area is missing, the area alone is shown, such
    // as "(12.50 m²)".
    const bool mitMassen = daten->getLaenge() > 0 && daten->getFlaeche() > 0;
    raumbauteil->setBezeichnung(mitMassen ? Format("(%.2f x %.2f)", daten->getLaenge(), daten->getBreite())
                                          : Format("(%.2f m²)", daten->getFlaeche()));
}
