/*
 * Builds the site list room by room. Each room's zones go to addBaustellenZeile in the order
 * gelisteteZonen gives them, and one sum and one legend collect over all rooms. The totals and the
 * legend are written after the loop, when both are complete.
 */
#include "printing/Generatoren.h"

#include "circuits/zones/KreisZone.h"
#include "koravel/elements/Raum.h"
#include "pendrix/Translation.h"
#include "printing/BaustellenZeilen.h"
#include "printing/Druckliste.h"

#include <algorithm>

namespace {

/// Surface by surface, each with its feed lines last.
ZonenListe gelisteteZonen(const Raum& raum)
{
    ZonenListe liste;
    for (const CProElement* raumbauteil : raum.children(ElementTyp::Raumbauteil)) {
        ZonenListe zonen = raumbauteil->children<CKreisZone>(ElementTyp::KreisZone);
        // Blind areas get no row here, and so are missing from the sums and the legend too.
        std::erase_if(zonen, [](const CKreisZone* zone) { return zone->kreisTyp == KreisTyp::Blindflaeche; });
        std::stable_partition(zonen.begin(), zonen.end(),
                              [](const CKreisZone* zone) { return !zone->istVorgeschaltet(); });
        liste.insert(liste.end(), zonen.begin(), zonen.end());
    }
    return liste;
}

} // namespace

bool buildBaustellenliste(CPrintEngine* engine, CDC* dc, void* printContext, bool kuehlfall)
{
    // A probe only answers whether there is a room to print, and leaves before the tree is
    // touched.
    if (istProbe(dc, printContext))
        return gibtEsRaum(hatZonen);

    static CDataTree baum;
    beginneListe(*engine, dc, Druckvorlage::Baustellenliste, baum);
    CDataTree& liste = baum.AddChild().AddChild();

    Legende legende;
    ZonenSumme summe;
    int kreise = 0;
    for (const Raum* raum : alleRaeume()) {
        const ZonenListe zonen = gelisteteZonen(*raum);
        for (const CKreisZone* zone : zonen) {
            const bool hauptzone = zone->istHauptZone();
            // Adds 1 for a main zone that is not a feed line, so a circuit with one main zone and
            // two further zones counts once.
            kreise += hauptzone && !zone->istVorgeschaltet();
            // The room name stands only in the first row of its room.
            addBaustellenZeile(liste, {*zone, kuehlfall, zone == zonen.front(), hauptzone}, legende, summe);
        }
    }

    liste.AddChild();
    liste.AddValue("CNTKREISE", Format("%d Kreise"_tr, kreise));
    liste.AddValue("SUMAA", positivOderLeer(summe.flaeche));
    liste.AddValue("SUMAR", CString());
    liste.AddValue("SUMROHRLAENGE", summe.rohrlaenge, "%.1f"_tr);
    addLegende(baum, legende);
    return false;
}
