// A circuit zone reads what the CAD side answers about its pipe area.

#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "circuits/zones/ZonenModul.h"
#include "exchange/metadata/Verlegedaten.h"
#include "exchange/sync/CadUpdateFlags.h"
#include "exchange/sync/ZonenWerte.h"
#include "frame/ElementTyp.h"
#include "frame/Numeric.h"
#include "koravel/CadKeys.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/buildup/KatalogSpalten.h"
#include "ombrell/Katalog.h"
#include "pendrix/Node.h"
#include "pendrix/UnitFactors.h"

namespace {

/// The leaf holds the key of what the pipe is connected to, and the outlet number at a manifold.
void leseAnbindung(CKreisZone& zone, const CLeaf& anbindung)
{
    // "FREE" and a key that finds nothing are treated alike: the zone keeps the connection it has.
    // A blind area is not connected at all.
    const CString key = anbindung.GetStrValue(1);
    CProElement* ziel = key == u"FREE" ? nullptr : findElementByCADKey(key);
    if (!ziel || zone.kreisTyp == KreisTyp::Blindflaeche)
        return;
    if (ziel->getTyp() == ElementTyp::Verteiler) {
        // Connected anew only if the zone's reference does not lie below this manifold yet. The
        // outlet number is set in either case.
        if (!zone.getReferenz() || !zone.getReferenz()->isBelow(ziel))
            zone.anbinden(ziel);
        setzeAnschlussNummer(zone.getKreisEingang(), anbindung.GetIntValue(2));
    } else if (ziel->getVerknuepftesElement(ElementTyp::RefKreisZone) && !haengtDirektHinter(zone, *ziel)) {
        // The target must have a linked circuit reference of its own, and a zone that already
        // hangs directly behind it is left as it is.
        zone.anbinden(ziel);
    }
}

/// A module that fills its outline keeps its factor, whatever area was drawn for it.
void passeModulAnFlaecheAn(CKreisZone& zone)
{
    const MatZeile modul = getModulZeile(zone);
    const std::optional<double> flaeche = modul.zahl(ModulSpalte::WirksameFlaeche);
    // The outline is in mm², so the effective area in m² is converted for the comparison. An
    // outline of 1200 by 800 gives 960000: an effective area of 0.96 m² matches it and nothing
    // changes, while 0.9 m² gives 900000 and the factor is set. Without an effective area in the
    // catalogue nothing happens.
    const double umriss = modul.zahl(ModulSpalte::Laenge).value_or(0) * modul.zahl(ModulSpalte::Breite).value_or(0);
    if (flaeche && dblDiffer(umriss, *flaeche * kMmProM * kMmProM, kZeroTolerance)) {
        setzeModulFlaechenFaktor(zone);
        zone.berechneRohrlaenge();
    }
}

void leseZuleitungsLaengen(CKreisZone& zone, const CBauteilElementFHK& bauteil, const CNode& pipeArea)
{
    const double vorlauf = pipeArea.GetDblLeafValue("PipeLen1");
    const double ruecklauf = pipeArea.GetDblLeafValue("PipeLen2");
    // One length alone is not used, and the check also keeps the division below away from 0.
    if (vorlauf <= 0 || ruecklauf <= 0)
        return;
    // The zone holds the total and each half its share: 12 m of feed and 10 m of return give 22,
    // 12 and 10.
    zone.rohrlaenge = vorlauf + ruecklauf;
    if (zone.partner) {
        zone.rohrlaengeAnteil = vorlauf;
        zone.partner->rohrlaengeAnteil = ruecklauf;
        zone.rohrlaengeFest = zone.partner->rohrlaengeFest = true;
    }
    // The spacing follows from area and pipe: 5 m² with 40 m are 0.125 m, so the raster entry for
    // 125 mm is looked up.
    zone.systemIndex = bauteil.findRasterZuAbstand(zone.flaeche / zone.rohrlaenge * kMmProM);
    zone.abstandFest = true;
}

void leseMasse(CKreisZone& zone, const CNode& pipeArea)
{
    // Kept so that a module is adapted only when the answer really changes the area.
    const double bisherigeFlaeche = zone.flaeche;
    // Without the leaf the area and its fixed mark stay as they are; a negative area becomes 0.
    if (const CLeaf* flaeche = pipeArea.FindLeaf("Area")) {
        zone.flaeche = std::max(flaeche->GetDblValue(), 0.0);
        zone.flaecheFest = true;
    }
    if (CBauteilElementFHK* bauteil = zone.getBauteilElement()) {
        if (istModulSystem(zone) && zone.flaeche != bisherigeFlaeche)
            passeModulAnFlaecheAn(zone);
        // Comes before berechnen, so that the zone is calculated with the spacing just found.
        if (zone.istVorgeschaltet())
            leseZuleitungsLaengen(zone, *bauteil, pipeArea);
        zone.berechnen(bauteil, zone.getRaumbauteilDaten()->letzterFallKuehlung);
    }
    zone.berechneRohrlaenge();
}

} // namespace

// The key is taken over whatever the flags say. The other parts are read only if their flag asks
// for them, so an update that merely sends leaves connection and area alone.
void CKreisZone::cadAntwortLesen(const CNode& pipeArea, unsigned flags)
{
    if (const CLeaf* key = pipeArea.FindLeaf("elementId"))
        saveElementCADKey(this, key->GetStrValue());
    const CLeaf* durchfuehrungen = pipeArea.FindLeaf("AnzahlDurchfuehrungen");
    if (durchfuehrungen && (flags & CadUpdateFlags::Materialermittlung))
        dehnfugenDurchfuehrungenCad = durchfuehrungen->GetIntValue();
    const CLeaf* anbindung = pipeArea.FindLeaf("Anbindung");
    if (anbindung && (flags & CadUpdateFlags::Anbindung))
        leseAnbindung(*this, *anbindung);
    if (flags & CadUpdateFlags::Flaechenermittlung)
        leseMasse(*this, pipeArea);
}
