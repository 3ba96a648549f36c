/*
 * Builds the metadata tree of a circuit zone from the parts that the caller asks for, and turns
 * its attributes into label texts. The attributes come from the zone, its surface, its inlet, its
 * manifold and its room; the extended data and the drawing data carry plain numbers and keys for
 * the CAD side. A zone need not be connected: without an inlet the circuit values are left out or
 * written as 0, and the zone's own values are still written. Heating and cooling pass through the
 * same code, driven by a table.
 */
#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "circuits/zones/ZonenModul.h"
#include "exchange/metadata/Metadaten.h"
#include "exchange/metadata/Verlegedaten.h"
#include "frame/ElementTyp.h"
#include "frame/Numeric.h"
#include "halvesta/OutputUtil.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/buildup/FBHRasterdaten.h"
#include "model/buildup/KatalogSpalten.h"
#include "ombrell/Katalog.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/UnitFactors.h"

namespace {

using enum enUnit;
using enum enUnitPrec;

/// A shorter pipe, in m, counts as not laid.
constexpr double kKleinsteRohrlaenge = 0.01;
/// What the extended data say of a zone whose pipe is laid out.
constexpr int kVerlegt = 2;

// The parameter names of one load case. addKreisWerte walks the two rows below, so a further value
// needs a field here and a name in both rows.
struct FallParameter
{
    bool kuehlfall;
    const char* ventil;
    const char* druckRohr;
    const char* druckMitVentil;
    const char* massenstrom;
};

constexpr FallParameter kFallParameter[] = {
    {false, "TAV_HT_VALVE_SETTING:VENTIL_H:VENTIL_H_KOMBI:VE_KOMBI:VE", "TAV_HT_PRESSURE_DIFFERENCE_PIPE:DP_ROHR_H",
     "TAV_HT_PRESSURE_DIFFERENCE_PIPE+VALVE:DP_ROHR_VENTIL_H", "TAV_HT_MASSFLOWRATE:MSTROM_H"},
    {true, "TAV_CO_VALVE_SETTING:VENTIL_K:VENTIL_K_KOMBI", "TAV_CO_PRESSURE_DIFFERENCE_PIPE:DP_ROHR_K",
     "TAV_CO_PRESSURE_DIFFERENCE_PIPE+VALVE:DP_ROHR_VENTIL_K", "TAV_CO_MASSFLOWRATE:MSTROM_K"},
};

// Used for both the parameter of the connection and the manifold's name, so that the two show the
// same number.
CString nummerAmAnschluss(const CKreisZone& zone)
{
    return zone.getAnschlussNummerText(false, false, true, true);
}

void addGrunddaten(CNode& attributes, const CKreisZone& zone, const CKreisEingang* eingang)
{
    addParameter(attributes, {{"TAV_BA_NUMBER:KR_NR", zone.getKreisNummerAmVerteiler(false)}});
    // The connection is left out for a zone without an inlet, whereas the circuit and feed lengths
    // further down are then written as 0.
    if (eingang)
        addParameter(attributes, {{"TAV_BA_CONNECTED_AT:KE_NR", nummerAmAnschluss(zone)}});

    const CElexFKHRaumbauteil* flaeche = zone.getRaumbauteilDaten();
    // A zone without surface data still gets both covering parameters, with a resistance of 0 and
    // an empty name.
    const Messwert belag{flaeche ? flaeche->getBelagWiderstand() : 0, SquareMeterKelvinPerWatt, Hundredths};
    addParameter(attributes, {
                                 {"TAV_BA_FLOOR_COVERING_R_VALUE:RWERT-BELAG", belag},
                                 {"TAV_BA_FLOOR_COVERING_NAME:NAME-BELAG",
                                  flaeche ? flaeche->getBelagWiderstandVariable() : CString()},
                             });

    const CBauteilElementFHK* bauteil = zone.getBauteilElement();
    tavFhkOutputUtil::addAttributeNodesBaseInfo(attributes,
                                                {
                                                    .rohrlaenge = zone.rohrlaenge,
                                                    .flaeche = zone.flaeche,
                                                    .verlegeabstand = zone.getSystemDaten().getText("%.1f"),
                                                    .kreislaenge = eingang ? eingang->gesamtKreislaenge : 0,
                                                    .anbindelaenge = eingang ? eingang->zuleitungsLaenge : 0,
                                                    .systemName = bauteil ? bauteil->getName() : CString(),
                                                });
}

/// One parameter for each kind of module that the zone's circuit has on this surface.
void addSystemElemente(CNode& attributes, const CKreisZone& zone, const CKreisEingang* eingang)
{
    QStringList module;
    // The search covers what lies below the zone's parent and keeps the zones on the same inlet.
    // For a zone without an inlet both sides of the comparison are null, so the unconnected zones
    // of this type are counted together.
    for (const CKreisZone* nachbar : zone.getParent()->descendants<CKreisZone>()) {
        if (nachbar->kreisTyp != KreisTyp::Aufenthaltszone || nachbar->getKreisEingang() != eingang)
            continue;
        const MatZeile modul = getModulZeile(*nachbar);
        module << matGetRecordText(modul.verweis(ModulSpalte::Artikel)).replace(u'\n', u' ');
    }
    // `module` keeps its duplicates for counting, while `arten` holds each text once, in the order
    // of first appearance. Articles A, B, A give entry 00 with 2 of A and entry 01 with 1 of B.
    QStringList arten = module;
    arten.removeDuplicates();
    for (int i = 0; i < arten.size(); ++i) {
        addParameter(attributes, {{Format("TAV_BA_SYSTEM_ELEMENT_%02d:PLNAME%02d", i, i),
                                   FormatText("1!%ix 2!%s", module.count(arten[i]), arten[i])}});
    }
}

void addKreisWerte(CNode& attributes, const CKreisZone& zone, CKreisEingang& eingang)
{
    for (const FallParameter& namen : kFallParameter) {
        // A case without inner output adds no parameters. The negated comparison also skips a NaN.
        if (!(zone.getFallDaten(namen.kuehlfall).leistungInnen > kZeroTolerance))
            continue;
        const sAnschlussFallDaten& fall = eingang.getFallDaten(namen.kuehlfall);
        addParameter(attributes, {
                                     {namen.ventil, eingang.getVentileinstellungText(namen.kuehlfall, true, false)},
                                     {namen.druckRohr, Messwert{fall.druckverlustKreis, Millibar, Whole}},
                                     {namen.druckMitVentil,
                                      Messwert{fall.druckverlustVentil + fall.druckverlustKreis, Millibar, Whole}},
                                     {namen.massenstrom, Messwert{fall.massenstrom, KilogramPerHour, Tenths}},
                                 });
    }
    // The index counts from 0 and the text from 1: index 0 gives 1. For a negative index the
    // parameter is still written, with an empty text.
    const CString rolle = eingang.rollenIndex < 0 ? CString() : CString::number(eingang.rollenIndex + 1);
    addParameter(attributes, {{"TAV_BA_FROM_COIL_NUMBER:ROLL_NR", rolle}});
}

void addVerteiler(CNode& attributes, const CKreisZone& zone, const CProElement& verteiler)
{
    const CString name = zone.getKreisEingang() ? FormatText("1!%s/2!%s", verteiler.getName(), nummerAmAnschluss(zone))
                                                : verteiler.getName();
    addParameter(attributes, {
                                 {"TAV_BA_MANIFOLD_NAME:VE_NAME", name},
                                 {"TAV_BA_MANIFOLD_NUMBER:VE_NR", CString::number(verteiler.nummer)},
                             });
    if (const CProElement* strang = verteiler.getParentOfType(ElementTyp::Strang)) {
        addParameter(attributes, {
                                     {"TAV_BA_PIPE_RUN_NAME:STRA_NAME", strang->getName()},
                                     {"TAV_BA_PIPE_RUN_NUMBER:STRA_NR", CString::number(strang->nummer)},
                                 });
    }
}

void addZonenAttribute(CNode& attributes, const CKreisZone& zone)
{
    CKreisEingang* eingang = zone.getKreisEingang();
    addGrunddaten(attributes, zone, eingang);
    if (istModulSystem(zone))
        addSystemElemente(attributes, zone, eingang);
    if (eingang)
        addKreisWerte(attributes, zone, *eingang);
    const CRefKreisZone* referenz = zone.getReferenz();
    if (const CProElement* verteiler = referenz ? referenz->getParentOfType(ElementTyp::Verteiler) : nullptr)
        addVerteiler(attributes, zone, *verteiler);
    if (const CProElement* raum = zone.getParentOfType(ElementTyp::Raum)) {
        addParameter(attributes, {
                                     {"TAV_ROOM_NUMBER:RAUM_NR", CString::number(raum->nummer)},
                                     {"TAV_ROOM_NAME:RAUM_NAME", raum->getName()},
                                 });
    }
}

bool istVerlegt(const CKreisZone& zone)
{
    // A pipe share of 0.005 m does not count, 0.02 m does. The partner's share counts as well, so
    // a zone without pipe of its own is laid out if its partner has some. Module systems need no
    // pipe length, and their pattern is not looked at.
    const bool hatRohr = zone.rohrlaengeAnteil > kKleinsteRohrlaenge ||
                         (zone.partner && zone.partner->rohrlaengeAnteil > kKleinsteRohrlaenge);
    return istModulSystem(zone) || (zone.verlegemuster != Verlegemuster::Blind && hatRohr);
}

ErweiterteDaten erweiterteDaten(const CKreisZone& zone)
{
    // The output of a case is the sum of its inner and outer part: 300 inside and 50 outside are
    // passed on as 350.
    const auto fall = [](const sKreisFallDaten& daten) {
        return ErweiterteDaten::Fall{daten.leistungInnen + daten.leistungAussen, daten.massenstrom, daten.druckverlust};
    };
    const CKreisEingang* eingang = zone.getKreisEingang();
    // This mark goes to the first and the third of the counts below; the one between them stays 0.
    const int verlegt = istVerlegt(zone) ? kVerlegt : 0;
    return {
        .name = "Kreisfläche"_tr,
        .nummer = zone.getKreisNummer(),
        .heizen = fall(zone.heizFall),
        .kuehlen = fall(zone.kuehlFall),
        .wasserinhalt = eingang ? eingang->wasserinhalt : 0,
        .breite = zone.breite,
        .laenge = zone.laenge,
        .anzahlen = {verlegt, 0, verlegt},
    };
}

void addZeichnungsdaten(CNode& daten, const CKreisZone& zone)
{
    // Pattern and spacing are part of the key. While it is unchanged, what was changed in the drawing holds.
    if (const CString key = zone.getSystemKey(); !key.isEmpty() && key != zone.cadText) {
        daten.SetStrLeafValue("systemKey", key);
        // A feed line is sent with no pattern, whatever its own field says, but still with its
        // spacing.
        daten.SetIntLeafValue("pipeLayout", zone.istZuleitung() ? Verlegemuster::Keines : zone.verlegemuster);
        daten.SetDblLeafValue("pipeSpacing", zone.getSystemDaten().verlegeabstand);
    }
    const AufbauHoehen hoehen = getAufbauHoehen(zone);
    daten.SetStrLeafValue("zoneType", zone.getKreisTypKuerzel(false));
    // The heights are held in m and sent in mm: 0.045 becomes 45.
    daten.SetDblLeafValue("thicknessInsulation", hoehen.daemmung * kMmProM);
    daten.SetDblLeafValue("thicknessPipeArea", hoehen.rohrschicht * kMmProM);
    daten.SetDblLeafValue("pipeHeightFromBase", hoehen.rohrUeberBasis * kMmProM);
    if (istModulSystem(zone))
        addModulWerte(daten.AddLeaf("module"), zone);
}

} // namespace

// `teile` is a set of flags, so one call can build several parts. The root with the element's id
// is there even for 0, and the caller owns the tree.
std::unique_ptr<CNode> CKreisZone::metadatenBaumErstellen(unsigned teile) const
{
    std::unique_ptr<CNode> metadaten = erzeugeMetadaten(*this);
    if (teile & MetadatenTeil::Attribute)
        addZonenAttribute(addAttributes(*metadaten, *this), *this);
    if (teile & MetadatenTeil::ErweiterteDaten)
        addErweiterteDaten(*metadaten, erweiterteDaten(*this));
    if (teile & MetadatenTeil::Zeichnungsdaten)
        addZeichnungsdaten(metadaten->AddChild("CadData"), *this);
    return metadaten;
}

void CKreisZone::etikettTexteLesen(QStringList& zeilen, const CNode& attributes) const
{
    etikettPaareLesen(zeilen, attributes);
    // Follows the pairs of the attributes, again as key and then text. A zone outside a room gets
    // no such pair.
    if (const CProElement* raum = getParentOfType(ElementTyp::Raum))
        zeilen << "RAUM_KREIS_NR" << FormatText("1!%s/2!%s", raum->getName(), getKreisNummerAmVerteiler(false));
}
