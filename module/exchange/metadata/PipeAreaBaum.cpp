// What the DWG CAD needs to draw, update, label or delete the pipe area of a circuit zone.

#include "circuits/connections/KreisEingang.h"
#include "circuits/hydraulics/Wasser.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "exchange/metadata/Metadaten.h"
#include "exchange/metadata/Verlegedaten.h"
#include "exchange/sync/CadUpdateFlags.h"
#include "frame/ElementTyp.h"
#include "koravel/CadKeys.h"
#include "model/buildup/BauteilElementFHK.h"
#include "ombrell/Katalog.h"

#include <algorithm>

namespace {

// What the CAD side gets for a zone that is not connected
constexpr double kKeineTemperatur = 999;
// Sent as the circuit length in "Rohrnetz" when the zone has no circuit; the water content beside
// it is then 0.
constexpr double kErsatzKreislaenge = 100;

/// The zone's kind, and for an integrated edge zone the element it is laid with.
struct Einbindung
{
    CString kuerzel;
    // Its meaning depends on the kind: with IRP the verknuepfungsId of the parent's first child,
    // with IRR the id of the zone laid before, otherwise 0.
    int linkNummer = 0;
};

// An integrated edge zone is resolved through the parent of its reference. If that parent has more
// than one child, its first child is the link; otherwise the zone linked to the parent counts, but
// only if it is a heating zone. Every other outcome, a missing reference included, falls through
// to the zone's ordinary short name with link 0.
Einbindung einbindung(const CKreisZone& zone)
{
    const CRefKreisZone* referenz = zone.getReferenz();
    if (zone.getAnzeigeTyp() == KreisTyp::IntegrierteRandzone && referenz && referenz->getParent()) {
        CProElement* davor = referenz->getParent();
        if (davor->getChildCount() > 1)
            return {"IRP", davor->getChild(0)->verknuepfungsId};
        const auto* vorigeZone = davor->getVerknuepftesElement<CKreisZone>();
        if (vorigeZone && vorigeZone->istHeizzone())
            return {"IRR", vorigeZone->getId()};
    }
    return {zone.getKreisTypKuerzel(false)};
}

// Room and build-up follow the id only with ZuCad. A zone without a room still sends 0 and an
// empty text, so the build-up's name, if there is one, stays the fourth value of "ProEl".
void addIdentitaet(CNode& baum, const CKreisZone& zone, unsigned flags)
{
    // getPipeAreaKey cuts at the first bar, so the first bar in "elementId" is the one that
    // separates the pipe area from the parent's key.
    if (const CString key = getPipeAreaKey(zone); !key.isEmpty())
        baum.AddLeaf("elementId", CString(key + u'|' + getElementCADKey(zone.getParent())));

    CLeaf& element = baum.AddLeaf("ProEl", zone.getId());
    if (!(flags & CadUpdateFlags::ZuCad))
        return;
    const CProElement* raum = zone.getParentOfType(ElementTyp::Raum);
    element.AddValue(raum ? raum->nummer : 0).AddValue(raum ? raum->getName() : CString());
    if (const CBauteilElementFHK* bauteil = zone.getBauteilElement())
        element.AddValue(bauteil->getName());
}

void addVorUndRuecklauf(CLeaf& leaf, const CKreisZone& zone, bool kuehlfall)
{
    const sKreisFallDaten& fall = zone.getFallDaten(kuehlfall);
    leaf.AddValue(fall.vorlaufTemperatur)
        .AddValue(ruecklaufTemperatur(fall.vorlaufTemperatur, fall.spreizung, kuehlfall));
}

// Six heating temperatures in fixed order: supply and return for the manifold, for this zone and
// for its partner. Without a partner the zone's own pair is repeated, which keeps the leaf at its
// length.
void addTemperaturen(CNode& baum, const CKreisZone& zone)
{
    double vorlauf = kKeineTemperatur;
    double groessteSpreizung = 0;
    if (const CProElement* verteiler = zone.getVerteiler()) {
        // Each circuit overwrites the supply, so the last one counts, while the spread is the
        // largest of all: a supply of 35 with spreads of 5 and 8 gives 35 and 27. Without a
        // manifold or circuits both values are 999.
        for (const CKreisEingang* eingang : verteiler->children<CKreisEingang>()) {
            vorlauf = eingang->heizFall.vorlaufTemperatur;
            groessteSpreizung = std::max(groessteSpreizung, eingang->heizFall.spreizung);
        }
    }
    CLeaf& leaf = baum.AddLeaf("Temperaturen", vorlauf, vorlauf - groessteSpreizung);
    addVorUndRuecklauf(leaf, zone, false);
    addVorUndRuecklauf(leaf, zone.partner ? *zone.partner : zone, false);
}

void addRohrDaten(CNode& baum, const CKreisZone& zone, bool mitVerlegung)
{
    const auto [kuerzel, linkNummer] = einbindung(zone);
    CLeaf& leaf = baum.AddLeaf("RohrDat", kuerzel);
    if (!mitVerlegung)
        return;

    const bool modul = istModulSystem(zone);
    const bool verlegt = !modul && zone.verlegemuster != Verlegemuster::Blind;
    // A module counts as supply whatever its area, and never has a return, because verlegt is
    // false for it. Pipes need an effective area above 0 on each side: 12 here and 0 at the
    // partner give 1 and 0.
    const bool mitVorlauf = modul || (verlegt && zone.wirksameFlaeche > 0);
    const bool mitRuecklauf = verlegt && zone.partner && zone.partner->wirksameFlaeche > 0;
    leaf.AddValue(linkNummer).AddValue(mitVorlauf ? 1 : 0).AddValue(mitRuecklauf ? 1 : 0);
    leaf.AddValue(zone.getSystemDaten().verlegeabstand);
    // The heights stand last, so that leaving them out shifts no other value.
    if (zone.getBauteilElement()) {
        const AufbauHoehen hoehen = getAufbauHoehen(zone);
        leaf.AddValue(hoehen.daemmung).AddValue(hoehen.rohrUeberBasis).AddValue(hoehen.rohrschicht);
    }
}

void addSystem(CNode& baum, const CKreisZone& zone)
{
    const CBauteilElementFHK* bauteil = zone.getBauteilElement();
    if (istModulSystem(zone))
        addModulWerte(baum.AddLeaf("Modul"), zone);
    baum.AddLeaf("SysKey", zone.getSystemKey());
    baum.AddLeaf("SysInfo", bauteil ? bauteil->getName() : CString(), CString(),
                 bauteil ? matGetRecordText(bauteil->getSystemRecord()) : CString());
    baum.AddLeaf("Vm", zone.getVerlegemusterText(true));
    if (!bauteil)
        return;
    CLeaf& abstaende = baum.AddLeaf("RA_MM");
    for (const CFBHRasterdaten& raster : bauteil->raster)
        abstaende.AddValue(raster.verlegeabstand);
}

// Five values by position. Without a circuit the first three are 0, so that supply and return stay
// fourth and fifth.
void addFall(CLeaf& leaf, const CKreisZone& zone, const CKreisEingang* eingang, bool kuehlfall)
{
    if (eingang) {
        const sKreisFallDaten& fall = zone.getFallDaten(kuehlfall);
        const sAnschlussFallDaten& kreis = eingang->getFallDaten(kuehlfall);
        leaf.AddValue(fall.leistungInnen + fall.leistungAussen).AddValue(kreis.massenstrom);
        // The circuit's loss is held in mbar: 25 becomes 2500 Pa.
        leaf.AddValue(tavUnits::unitTrans(kreis.druckverlustKreis, enUnit::Millibar, enUnit::Pascal));
    } else {
        leaf.AddValue(0.0).AddValue(0.0).AddValue(0.0);
    }
    addVorUndRuecklauf(leaf, zone, kuehlfall);
}

void addRohrnetz(CNode& baum, const CKreisZone& zone)
{
    const CKreisEingang* eingang = zone.getKreisEingang();
    CLeaf& netz = baum.AddLeaf("Rohrnetz", eingang ? eingang->gesamtKreislaenge : kErsatzKreislaenge,
                               eingang ? eingang->wasserinhalt : 0.0, zone.laenge, zone.breite);
    if (const CBauteilElementFHK* bauteil = zone.getBauteilElement())
        netz.AddValue(bauteil->getRohrInnendurchmesser(false)).AddValue(bauteil->getRohrWert3(false));
    addFall(baum.AddLeaf("Rohrnetz_H"), zone, eingang, false);
    addFall(baum.AddLeaf("Rohrnetz_K"), zone, eingang, true);
}

} // namespace

std::unique_ptr<CNode> CKreisZone::pipeAreaBaumErstellen(unsigned flags) const
{
    const bool mitVerlegung = flags & CadUpdateFlags::VerlegeabstandMuster;
    const bool mitErgebnissen = flags & CadUpdateFlags::Berechnungsergebnisse;
    // A zone with a reference but no circuit gets no tree when results are asked for. One without
    // a reference passes and is sent the substitute values.
    if (mitErgebnissen && getReferenz() && !getKreisEingang())
        return nullptr;

    auto baum = std::make_unique<CNode>("PipeArea");
    addIdentitaet(*baum, *this, flags);
    if (mitErgebnissen)
        addTemperaturen(*baum, *this);
    baum->AddLeaf("Area", flaeche);
    addRohrDaten(*baum, *this, mitVerlegung);
    if (mitVerlegung)
        addSystem(*baum, *this);
    if (mitErgebnissen)
        addRohrnetz(*baum, *this);
    // Only "Attributes" is taken out of a freshly built metadata tree; the rest of that tree is
    // dropped at the end of the statement.
    if (flags & CadUpdateFlags::Beschriftung)
        baum->AddChild(metadatenBaumErstellen(MetadatenTeil::Attribute)->TakeChild("Attributes"))
            .SetName("BESCHRIFTUNG");
    return baum;
}
