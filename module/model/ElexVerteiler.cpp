/*
 * Stores a manifold's articles and valve table and sums up what its connections and radiators
 * need. calculate steers this by phase: totals are cleared, then summed by summiere, then the
 * number of connections is checked. The sums are kept apart for heating and cooling, and queryWert
 * hands them out by id. kvFelder serves both reading and saving, so both directions share one
 * field order.
 */
#include "model/ElexVerteiler.h"

#include "circuits/connections/KreisEingang.h"
#include "frame/ElementTyp.h"
#include "frame/Numeric.h"
#include "frame/SolvantoApp.h"
#include "koravel/elements/StrangElement.h"
#include "koravel/elements/VerteilerElement.h"

#include <array>

namespace {

constexpr char kMaterial[] = "MatFHK";
constexpr char kKvTabelle[] = "KvTab";
constexpr char kVentilModus[] = "dpVentilMode";
constexpr char kAlteSummen[] = "GD";
constexpr char kAltesMaterial[] = "Mat";
/// The stored number of settings of a table that has never been read.
constexpr int kNichtGeladen = -1;

} // namespace

CElexVerteiler::CElexVerteiler() : CProElex(kStorageKey, Modul::Heizen) {}

CElexVerteiler* CElexVerteiler::von(const CProElement* verteiler)
{
    return verteiler ? verteiler->getElex<CElexVerteiler>(kStorageKey) : nullptr;
}

// Null if the owner is of another class. summiere and uebernehmeAltenArtikel use the result
// directly and so need a manifold as owner.
CVerteilerElement* CElexVerteiler::getVerteiler() const
{
    return dynamic_cast<CVerteilerElement*>(owner);
}

void CElexVerteiler::kvFelder(CProAttBase io)
{
    std::vector<sKvTabelle::Einstellung>& einstellungen = kvTabelle.einstellungen;
    // Tells a table that was read and has no settings (0) from one that was never read (-1).
    // Without this, both would look the same after loading.
    int anzahl = kvTabelle.geladen || !einstellungen.empty() ? static_cast<int>(einstellungen.size()) : kNichtGeladen;
    // The count has to come before the settings, since reading takes from it how many follow.
    io(kvTabelle.kvs, kvTabelle.untereGrenze, kvTabelle.obereGrenze, anzahl);
    if (!io.isReading()) {
        for (sKvTabelle::Einstellung& einstellung : einstellungen)
            io(einstellung.wert, einstellung.name);
        return;
    }
    kvTabelle.geladen = anzahl >= 0;
    // Old settings are dropped first. The end of the record also stops the loop, so a count that
    // is too high adds no empty settings.
    for (einstellungen.clear(); anzahl > 0 && !io.atEnd(); --anzahl) {
        sKvTabelle::Einstellung& einstellung = einstellungen.emplace_back();
        io(einstellung.wert, einstellung.name);
    }
}

bool CElexVerteiler::readAttribute(const CProAttribut& record)
{
    if (record.name == kMaterial)
        record.read()(material);
    else if (record.name == kKvTabelle)
        kvFelder(record.read());
    else if (record.name == kVentilModus)
        record.read()(ventilModus);
    else
        return record.name == kAlteSummen;
    return true;
}

ProNodePtr CElexVerteiler::saveToNode()
{
    ProNodePtr node = makeNode();
    if (!material.empty())
        node->write(kMaterial)(material);
    kvFelder(node->write(kKvTabelle));
    node->write(kVentilModus)(ventilModus);
    return node;
}

void CElexVerteiler::uebernehmeAltenArtikel()
{
    const auto istAltesMaterial = [](const CProAttribut& record) { return record.name == kAltesMaterial; };
    for (const CProAttribut& record : owner->unclaimed.attribute)
        if (istAltesMaterial(record))
            record.read()(material);
    // Removed only after reading, so that the old record is not kept beside the material taken
    // from it.
    owner->unclaimed.attribute.remove_if(istAltesMaterial);

    const auto* strang = dynamic_cast<const CStrangElement*>(owner->getParent());
    // An empty text means that the strand brought no old temperature, and the manifold keeps its
    // own.
    if (strang && !strang->alteVorlaufTemperatur.isEmpty())
        getVerteiler()->setVorlaufTemperatur(strang->alteVorlaufTemperatur.toDouble(), false);
}

// For an unknown id wert stays untouched and the result is false.
bool CElexVerteiler::queryWert(int wertId, double& wert) const
{
    const std::pair<int, double> werte[] = {
        {WertId::LeistungHeizen, heizFall.leistungGesamt},
        {WertId::LeistungKuehlen, kuehlFall.leistungGesamt},
        {WertId::DruckdifferenzHeizen, heizFall.druckdifferenz},
        {WertId::DruckdifferenzKuehlen, kuehlFall.druckdifferenz},
        {WertId::MassenstromHeizen, heizFall.massenstrom},
        {WertId::MassenstromKuehlen, kuehlFall.massenstrom},
        {WertId::Wasserinhalt, wasserinhalt},
    };
    for (const auto& [id, antwort] : werte) {
        if (id == wertId) {
            wert = antwort;
            return true;
        }
    }
    return false;
}

bool CElexVerteiler::calculate(int phase)
{
    // The argument selects the case: false is heating, true is cooling.
    if (!theApp.isFallAktiv(false) && !theApp.isFallAktiv(true)) {
        // Nothing is summed or checked then, and no total of an earlier run is left to be shown.
        if (phase == Phase::Zuruecksetzen)
            setzeSummenZurueck();
        return true;
    }

    switch (phase) {
    case Phase::Zuruecksetzen:
        // Only the outputs are cleared here. The other totals keep the values of the last run
        // until summiere resets them.
        heizFall.leistungGesamt = 0;
        kuehlFall.leistungGesamt = 0;
        break;
    case Phase::Auslegen:
        theApp.heizEntry.status |= CHtModuleEntry::kBerechnet;
        break;
    case Phase::Summieren:
        summiere();
        break;
    case Phase::Pruefen:
        pruefeAnschlussZahl();
        break;
    default:
        break;
    }
    return true;
}

void CElexVerteiler::setzeSummenZurueck()
{
    versorgteFlaeche = 0;
    rohrlaenge = 0;
    wasserinhalt = 0;
    heizFall = {};
    kuehlFall = {};
}

void CElexVerteiler::summiere()
{
    // Starting from zero keeps repeated runs from adding up. This also clears druckdifferenz,
    // which is not summed here, so a value set earlier is lost.
    setzeSummenZurueck();
    std::array<double, 2> gewichteteSpreizung{};

    for (const CKreisEingang* anschluss : owner->children<CKreisEingang>()) {
        versorgteFlaeche += anschluss->kreisFlaeche;
        rohrlaenge += anschluss->gesamtKreislaenge;
        wasserinhalt += anschluss->wasserinhalt;
        for (const bool kuehlung : {false, true}) {
            const sAnschlussFallDaten& kreis = anschluss->getFallDaten(kuehlung);
            sVerteilerFallDaten& summe = getFallDaten(kuehlung);
            summe.leistungInnen += kreis.leistung;
            summe.leistungGesamt += kreis.leistung + kreis.leistungNachUnten;
            summe.massenstrom += kreis.massenstrom;
            // The spread is weighted by mass flow: 100 kg/h at 5 K and 300 kg/h at 9 K give 3200 /
            // 400 = 8 K, not the plain mean of 7 K.
            gewichteteSpreizung[kuehlung] += kreis.massenstrom * kreis.spreizung;
        }
    }

    const double vorlauf = getVerteiler()->getVorlaufTemperaturHeizen();
    for (const CProElement* heizkoerper : owner->children(ElementTyp::Heizkoerper)) {
        // One radiator element can stand for several equal ones, so its values are multiplied by
        // its number.
        const auto gesamt = [&](int wertId) {
            return heizkoerper->getWert(WertId::Anzahl) * heizkoerper->getWert(wertId);
        };
        rohrlaenge += gesamt(WertId::Anbindelaenge);
        wasserinhalt += gesamt(WertId::Wasserinhalt);
        heizFall.leistungInnen += gesamt(WertId::LeistungHeizen);
        // Radiators count for heating only and have no part towards the other side, so both
        // outputs grow by the same amount.
        heizFall.leistungGesamt += gesamt(WertId::LeistungHeizen);
        heizFall.massenstrom += gesamt(WertId::MassenstromHeizen);
        // Three radiators with 20 kg/h each, 55 °C flow and 45 °C return add 60 * 10 = 600 to the
        // weighted sum.
        gewichteteSpreizung[false] +=
            gesamt(WertId::MassenstromHeizen) * (vorlauf - heizkoerper->getWert(WertId::Ruecklauftemperatur));
    }

    // Without mass flow the spread stays at the 0 set by the reset.
    for (const bool kuehlung : {false, true})
        if (sVerteilerFallDaten& summe = getFallDaten(kuehlung); summe.massenstrom > 0)
            summe.spreizung = divideOrZero(gewichteteSpreizung[kuehlung], summe.massenstrom);
}

void CElexVerteiler::setModified()
{
    CProElex::setModified();
    // A change at the manifold also marks the zone references directly below it as modified.
    for (CProElement* referenz : owner->children(ElementTyp::RefKreisZone))
        referenz->setModified(modulCode, false);
}
