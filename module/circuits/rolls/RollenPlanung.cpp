#include "circuits/rolls/RollenPlanung.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/rolls/RollenVerteilung.h"
#include "circuits/zones/KreisZone.h"
#include "frame/ElementTyp.h"
#include "frame/Numeric.h"
#include "koravel/HtProjekt.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/catalogue/FkhBauteilElementGruppe.h"
#include "ombrell/Katalog.h"
#include "pendrix/Format.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

namespace RollenSpalte {
constexpr int Laenge = 0;
constexpr int Menge = 1;
constexpr int Artikel = 2;
} // namespace RollenSpalte

/// A circuit that needs more of the longest rolls is no real one. It gets none, and its pipe is listed by the metre.
constexpr double kMaxRollenJeKreis = 100;

/// The circuits whose pipe comes from the same roll types.
struct SystemGruppe
{
    CString schluessel;
    const CBauteilElementFHK* bauteil = nullptr; ///< The first one; its switched-off rolls count for all.
    std::vector<CKreisEingang*> anschluesse;
};

CString getGruppenPfad(const CBauteilElementFHK& bauteil)
{
    return Format("%s\\FBHSystemGruppen.%s", matGetDataSetKuerzel(bauteil.datensatz), matGetLinkKey(bauteil.datensatz));
}

std::vector<SystemGruppe> sammleSystemGruppen()
{
    const CProElement* bauteile = CFkhBauteilElementGruppe::oberste();
    const CProElement* anlage = getAktProjekt()->getAnlagenWurzel();
    if (!bauteile || !anlage)
        return {};

    std::vector<SystemGruppe> gruppen;
    const auto finde = [&gruppen](const CString& schluessel) {
        return std::ranges::find(gruppen, schluessel, &SystemGruppe::schluessel);
    };
    for (const CBauteilElementFHK* bauteil : bauteile->descendants<CBauteilElementFHK>())
        if (const CString schluessel = getSystemGruppenSchluessel(bauteil); finde(schluessel) == gruppen.end())
            gruppen.push_back({schluessel, bauteil, {}});
    for (CKreisEingang* anschluss : anlage->descendants<CKreisEingang>(ElementTyp::KreisEingang))
        if (const auto gruppe = finde(getSystemGruppenSchluesselVonAnschluss(anschluss)); gruppe != gruppen.end())
            gruppe->anschluesse.push_back(anschluss);
    return gruppen;
}

/// The flat, storey or project within which the circuit may share rolls; null for a circuit that supplies no room.
const CProElement* getPlanungsEinheit(const CKreisEingang& anschluss, int modus)
{
    const CProElement* raum = anschluss.getVersorgterRaum();
    const CProElement* wohnung = raum ? raum->getParent() : nullptr;
    const CProElement* geschoss = wohnung ? wohnung->getParent() : nullptr;
    if (!geschoss)
        return nullptr;
    if (modus >= RollenModus::Wohnung)
        return wohnung;
    return modus >= RollenModus::Geschoss ? geschoss : getAktProjekt();
}

/// A ring of a wider pipe cannot be cut from the circuit's rolls, so the pipes of such a circuit are listed by the
/// metre.
bool hatRingAusAnderemRohr(const CKreisEingang& anschluss)
{
    return std::ranges::any_of(anschluss.getZonen(), [](const CKreisZone* zone) {
        const CBauteilElementFHK* bauteil =
            zone->kreisTyp == KreisTyp::RingZuleitung ? zone->getBauteilElement() : nullptr;
        return bauteil && bauteil->zuleitungsRohr && bauteil->zuleitungsRohr != bauteil->rohr.record;
    });
}

/// The pipe that the circuit orders by the metre, m. A module brings its own, so only the pipe to it comes from a roll.
double getBestellteRohrlaenge(const CKreisEingang& anschluss)
{
    double laenge = anschluss.getGesamtRohrlaenge(true);
    for (const CKreisZone* zone : anschluss.getZonen()) {
        const CBauteilElementFHK* bauteil = zone->getBauteilElement();
        if (bauteil && bauteil->verlegeArt == VerlegeArt::Module && !zone->istZuleitung())
            laenge -= zone->rohrlaenge;
    }
    return laenge;
}

std::vector<CRolle> planeSystemGruppe(const SystemGruppe& gruppe, int modus, bool reihenfolgeBeachten,
                                      bool stueckelungZulassen)
{
    std::vector<CRolle> rollen;
    std::vector<CRolle> typen;
    if (!ladeRohrRollen(typen, gruppe.bauteil, true))
        return rollen;

    std::vector<CKreisEingang*> stapel;
    const auto planeStapel = [&] {
        planeRollenFuerKreise(rollen, typen, stapel, reihenfolgeBeachten, stueckelungZulassen);
        stapel.clear();
    };
    const CProElement* letzteEinheit = nullptr;
    for (CKreisEingang* anschluss : gruppe.anschluesse) {
        anschluss->rollenIndex = -1;
        const CProElement* einheit = getPlanungsEinheit(*anschluss, modus);
        if (!einheit || hatRingAusAnderemRohr(*anschluss))
            continue;
        if (std::exchange(letzteEinheit, einheit) != einheit)
            planeStapel();
        stapel.push_back(anschluss);
    }
    planeStapel();
    sortiereNachLaenge(rollen);
    return rollen;
}

} // namespace

CString getSystemGruppenSchluessel(const CBauteilElementFHK* bauteil)
{
    return bauteil ? getGruppenPfad(*bauteil) + "." + matGetRecordKey(bauteil->rohr.record) : CString();
}

CString getSystemGruppenSchluesselVonAnschluss(const CKreisEingang* anschluss)
{
    return getSystemGruppenSchluessel(anschluss ? anschluss->getZonenSystemDaten() : nullptr);
}

bool ladeRohrRollen(std::vector<CRolle>& typen, const CBauteilElementFHK* bauteil, bool gesperrteAuslassen)
{
    typen.clear();
    if (!bauteil || !bauteil->datensatz)
        return false;
    const CMatTable* tabelle = matRootTable(getGruppenPfad(*bauteil) + ".RohrRollen");
    for (const MatZeile& zeile : matRows(tabelle, bauteil->rohr.record, RollenSpalte::Laenge)) {
        const double laenge = zeile.zahl(RollenSpalte::Laenge).value_or(0);
        if (gesperrteAuslassen && (laenge <= 0 || std::ranges::count(bauteil->gesperrteRollen, zeile.row) > 0))
            continue;
        typen.emplace_back(laenge, zeile.zahl(RollenSpalte::Menge).value_or(0), zeile.verweis(RollenSpalte::Artikel));
    }
    return !typen.empty();
}

bool planeRohrRollen(std::vector<CRolle>& plan, int modus, bool reihenfolgeBeachten, bool stueckelungZulassen)
{
    plan.clear();
    for (const SystemGruppe& gruppe : sammleSystemGruppen())
        std::ranges::move(planeSystemGruppe(gruppe, modus, reihenfolgeBeachten, stueckelungZulassen),
                          std::back_inserter(plan));

    // The plan outlives the command, and so must not keep pointers into the connections.
    for (std::size_t index = 0; index < plan.size(); ++index)
        for (RollenAbschnitt& abschnitt : plan[index].abschnitte)
            *std::exchange(abschnitt.ziel, nullptr) = static_cast<int>(index);
    return !plan.empty();
}

void planeRollenFuerKreise(std::vector<CRolle>& ergebnis, const std::vector<CRolle>& typen,
                           const std::vector<CKreisEingang*>& anschluesse, bool reihenfolgeBeachten,
                           bool stueckelungZulassen)
{
    if (typen.empty())
        return;
    const double laengsteRolle = typen.front().laenge;
    std::vector<RollenAbschnitt> abschnitte;
    for (CKreisEingang* anschluss : anschluesse) {
        // A sum of lengths in centimetres that is a roll long must not need a sliver of a second roll.
        double laenge = roundToDecimals(getBestellteRohrlaenge(*anschluss), CRolle::kStellenKreis);
        if (!(laenge > 0 && laenge <= kMaxRollenJeKreis * laengsteRolle))
            continue;
        for (; laenge > laengsteRolle; laenge -= laengsteRolle)
            abschnitte.push_back({laengsteRolle, &anschluss->rollenIndex});
        abschnitte.push_back({laenge, &anschluss->rollenIndex});
    }
    if (!reihenfolgeBeachten && !stueckelungZulassen)
        sortiereNachLaenge(abschnitte);
    verteileAufRollen(ergebnis, typen, 0, std::move(abschnitte), reihenfolgeBeachten, stueckelungZulassen);
}
