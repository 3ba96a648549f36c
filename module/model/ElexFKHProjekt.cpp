/*
 * Holds the project-wide data of the surface heating on the building element: it stores and loads
 * the design defaults, repairs circuit zones after loading and closes a calculation run. Reading
 * and writing share one field list, so the stored order is defined in a single place. The
 * accessories of the project take part in storage here but live in the application object. In a
 * run, the reset phase empties the roll plan and the check phase builds it again.
 */
#include "model/ElexFKHProjekt.h"

#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "frame/ElementTyp.h"
#include "frame/SolvantoApp.h"
#include "koravel/HtProjekt.h"
#include "model/Plausibilitaet.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/catalogue/FkhBauteilElementGruppe.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"

namespace {

constexpr char kVorwahl[] = "Vwahl1";
constexpr char kGrunddaten[] = "GD";
constexpr char kZubehoer[] = "ProjZub";

/// A feed line that serves further zones, but lacks the partner that carries their water back.
bool fehltRuecklauf(const CRefKreisZone& referenz, const CKreisZone& zone)
{
    return zone.kreisTyp == KreisTyp::Zuleitung && !zone.partner && referenz.hasChildren();
}

bool frageNachReparatur()
{
    return askYesNo(
        "In der vorliegenden Projektdatei wurde ein Fehler festgestellt.\n"
        "Es liegen Zuleitungszonen vor, die ihre Rohrlänge nur im Vorlauf verteilen (die halbe Länge sollte im Rücklauf liegen).\n"
        "Dieser Umstand führt wahrscheinlich zu kleineren Abweichungen in den Berechnungsergebnissen.\n"
        "Sollen die entsprechenden Zuleitungszonen jetzt korrigiert werden?"_tr);
}

} // namespace

CElexFKHProjekt::CElexFKHProjekt() : CProElex(kStorageKey, Modul::Heizen) {}

CElexFKHProjekt* CElexFKHProjekt::von(const CProElement* gebaeude)
{
    return gebaeude ? gebaeude->getElex<CElexFKHProjekt>(kStorageKey) : nullptr;
}

CElexFKHProjekt* CElexFKHProjekt::aktuell()
{
    const CHtProjekt* projekt = getAktProjekt();
    return projekt ? von(projekt->getGebaeude()) : nullptr;
}

// With the default values, heating returns 5 K as the smallest spread and 2 K as the second value,
// cooling 3 K and 2 K. The second value is spreizungWert3, not spreizungWert2.
double CElexFKHProjekt::getSpreizung(bool kuehlung, bool zweiterWert) const
{
    const AuslegungsDaten& daten = getAuslegungsDaten(kuehlung);
    return zweiterWert ? daten.spreizungWert3 : daten.minSpreizung;
}

// The temperature is kept by the building, not by this object. If the owner is no CGebaeude, a
// temporary one supplies the default, while the setter then does nothing.
double CElexFKHProjekt::getVorlaufTemperatur(bool kuehlung) const
{
    if (const auto* gebaeude = dynamic_cast<const CGebaeude*>(owner))
        return gebaeude->getDefaultVerteilerVorlaufTemperatur(kuehlung);
    return CGebaeude().getDefaultVerteilerVorlaufTemperatur(kuehlung);
}

void CElexFKHProjekt::setVorlaufTemperatur(double temperatur, bool kuehlung)
{
    if (auto* gebaeude = dynamic_cast<CGebaeude*>(owner))
        gebaeude->setDefaultVerteilerVorlaufTemperatur(temperatur, kuehlung);
}

// Without a topmost component group the result is empty. The pointers refer to elements of the
// catalogue, which keeps them.
std::vector<CBauteilElementFHK*> CElexFKHProjekt::sammleBauteile()
{
    using namespace ElementTyp;
    std::vector<CBauteilElementFHK*> bauteile;
    if (const CProElement* gruppe = CFkhBauteilElementGruppe::oberste())
        for (const int typ : {BodenN, BodenO, DeckeN, DeckeO, WandN, WandO})
            for (CBauteilElementFHK* bauteil : gruppe->descendants<CBauteilElementFHK>(typ))
                bauteile.push_back(bauteil);
    return bauteile;
}

// Each flag is set as soon as one build-up fits. A project with a single floor that is allowed for
// heating alone yields `heizen` and `boden`, and the other three stay false.
BauteilArten CElexFKHProjekt::getBauteilArten()
{
    BauteilArten arten;
    for (const CBauteilElementFHK* bauteil : sammleBauteile()) {
        arten.heizen |= bauteil->heizenErlaubt;
        arten.kuehlen |= bauteil->kuehlenErlaubt;
        arten.boden |= bauteil->art == BauteilArt::Boden;
        arten.wand |= bauteil->art == BauteilArt::Wand;
        arten.decke |= bauteil->art == BauteilArt::Decke;
    }
    return arten;
}

// Serves both directions, depending on the `io` passed in. Fields are told apart by position
// alone, so the order is the file format: swapping, removing or inserting one shifts the meaning
// of all that follow in existing projects. Placeholders hold positions without a member, and the
// two reserve values are carried along so that a loaded value is written back.
void CElexFKHProjekt::felder(CProAttBase io)
{
    // The order here differs from that of the struct: the minimum precedes the maximum, and
    // spreizungWert3 precedes spreizungWert2.
    const auto spreizungen = [&](AuslegungsDaten& daten) {
        io(Platzhalter{}, daten.minSpreizung, daten.maxSpreizung, Platzhalter{2}, daten.spreizungWert3,
           daten.spreizungWert2);
    };
    spreizungen(heizen);
    io(materialDetailliert, Platzhalter{}, m_reserve1, m_reserve2);
    spreizungen(kuehlen);
    io(verteilerProEinheit, randzonenEigeneKreise);
    for (AuslegungsDaten* daten : {&heizen, &kuehlen})
        io(daten->grenzBoden, daten->grenzDecke, daten->grenzWand, daten->grenzBad, daten->grenzRandzone);
    io(ventilEinstellung, Platzhalter{}, mittlereAnbindelaenge, foerderhoehenReserve);
    io(rollenModus, rollenReihenfolgeBeachten, rollenPlanung, zuleitungenBeruecksichtigen, rollenStueckelungZulassen);
    io(cadGezeichneteRohrlaengen, cadNeueBauteileSuchen);
}

bool CElexFKHProjekt::readAttribute(const CProAttribut& record)
{
    if (record.name == kGrunddaten) {
        felder(record.read());
        return true;
    }
    if (record.name == kZubehoer) {
        // The list is created on demand; saveToNode writes this record only if a list exists.
        if (!theApp.projektZubehoer)
            theApp.projektZubehoer = std::make_unique<CMatArtikelListe>();
        record.read()(*theApp.projektZubehoer);
        return true;
    }
    // The pre-selection is a list of element ids that nothing uses any more.
    return record.name == kVorwahl;
}

ProNodePtr CElexFKHProjekt::saveToNode()
{
    ProNodePtr node = makeNode(storageKey);
    // Written as 0, since readAttribute accepts this record without reading its content.
    node->write(kVorwahl)(0);
    felder(node->write(kGrunddaten));
    if (theApp.projektZubehoer)
        node->write(kZubehoer)(*theApp.projektZubehoer);
    return node;
}

// Needs an open project. References without a zone are destroyed; feed lines without a return
// partner are repaired if the user agrees.
void CElexFKHProjekt::afterLoad()
{
    const CProElement* anlage = getAktProjekt()->getAnlagenWurzel();
    if (!anlage)
        return;

    bool zugestimmt = false;
    for (CRefKreisZone* referenz : anlage->descendants<CRefKreisZone>(ElementTyp::RefKreisZone)) {
        if (referenz->isRemoved())
            continue;
        CKreisZone* zone = referenz->getZone();
        if (!zone) {
            destroyElement(referenz);
        } else if (fehltRuecklauf(*referenz, *zone)) {
            // The user is asked once at most after agreeing: the first yes covers all further
            // zones. A no ends the loop at once, and the remaining references stay as they are.
            zugestimmt = zugestimmt || frageNachReparatur();
            if (!zugestimmt)
                return;
            // The partner has to exist first, so that the pipe length is computed with the return
            // in place.
            zone->erzeugePartner();
            zone->berechneRohrlaenge();
        }
    }
}

bool CElexFKHProjekt::calculate(int phase)
{
    // The connections give up their rolls in this phase too; a plan that stayed would order their pipe twice.
    if (phase == Phase::Zuruecksetzen)
        rollen.clear();
    // Goes on only in the check phase and if at least one of the two design cases is active.
    if (phase != Phase::Pruefen || !(theApp.isFallAktiv(false) || theApp.isFallAktiv(true)))
        return true;

    pruefePlausibilitaet();
    // With planning switched off, `rollen` stays as empty as the reset phase left it.
    if (rollenPlanung)
        planeRohrRollen(rollen, rollenModus, rollenReihenfolgeBeachten, rollenStueckelungZulassen);
    schreibeZusammenfassung();
    return true;
}

CString CElexFKHProjekt::getActivationQuestion() const
{
    return "Möchten Sie die Flächenheizungsauslegung dieses Projektes aktivieren oder deaktivieren?"_tr;
}
