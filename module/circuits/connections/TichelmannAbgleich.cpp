/*
 * Designs the circuits of a Tichelmann connection, sizes the line sections between them and
 * compares the pressure losses of the ways through the circuits. In the summing phase, check runs
 * the case that chooses the pipes first, because the other case reuses the pipes stored in the
 * circuits. Within a run the circuits are designed before the line, since the flow of a section is
 * a sum of circuit flows, and the comparison comes last because it needs the losses of both. The
 * valve loss of the manifold follows from the summed flow.
 */
#include "circuits/connections/Tichelmann.h"

#include "circuits/hydraulics/Druckverlust.h"
#include "circuits/hydraulics/Pumpe.h"
#include "circuits/hydraulics/Wasser.h"
#include "frame/Numeric.h"
#include "frame/SolvantoApp.h"
#include "koravel/Pruefliste.h"
#include "model/ElexVerteiler.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

#include <algorithm>
#include <cmath>

namespace {

/// Resistance coefficients
namespace Zeta {
constexpr double Bogen = 0.5;
constexpr double DurchgangVorlauf = 0.5;
constexpr double DurchgangRuecklauf = 1.0;
constexpr double ErsterAbzweig = 1.5;
constexpr double MittlererAbzweig = 2.5;
constexpr double LetzterAbzweig = 1.0;
} // namespace Zeta

/// Where a circuit lies on the line. An only circuit is the first.
enum class Lage { Erster, Mittlerer, Letzter };

/// The flow or the return section of one circuit: a view of the fields that its connection keeps for it.
struct Teilstrecke
{
    double laenge;
    double massenstrom;
    double zeta;
    // These references reach into the circuit and its case data, so assigning through a const
    // Teilstrecke still changes the circuit. The view must not outlive either of them.
    const CFkhRohr*& rohr;
    bool& rohrGewaehlt;
    double& druckverlust;
    double& geschwindigkeit;
    double& rWert;
    const char* keineGroessereDimension;

    // The caller must have set rohr, which is dereferenced here. Loss, velocity and R value go out
    // through the references, and the Reynolds number is dropped.
    void berechne(double temperatur) const
    {
        double reynoldszahl = 0;
        druckverlust = berechneRohrDruckverlust(massenstrom, rohr->innendurchmesser, rohr->rauheit, temperatur, laenge,
                                                geschwindigkeit, rWert, reynoldszahl, zeta);
    }
};

Teilstrecke vorlaufVon(CKreisEingang& kreis, sAnschlussFallDaten& fall, Lage lage)
{
    return {kreis.teilstreckeVL,
            fall.massenstromVL,
            Zeta::Bogen * kreis.boegenVL + (lage == Lage::Erster ? 0 : Zeta::DurchgangVorlauf),
            kreis.rohrVL,
            kreis.rohrVLGewaehlt,
            fall.druckverlustVL,
            fall.geschwindigkeitVL,
            fall.rWertVL,
            "Keine größere Rohrdimension im Vorlauf verfügbar."};
}

// The return line begins at the first circuit, which therefore has no passage. A middle circuit
// with 2 bends gets 0.5 * 2 + 1.0 = 2.0.
Teilstrecke ruecklaufVon(CKreisEingang& kreis, sAnschlussFallDaten& fall, Lage lage)
{
    return {kreis.teilstreckeRL,
            fall.massenstromRL,
            Zeta::Bogen * kreis.boegenRL + (lage == Lage::Erster ? 0 : Zeta::DurchgangRuecklauf),
            kreis.rohrRL,
            kreis.rohrRLGewaehlt,
            fall.druckverlustRL,
            fall.geschwindigkeitRL,
            fall.rWertRL,
            "Keine größere Rohrdimension im Rücklauf verfügbar."};
}

// This resistance belongs to the branch into the circuit, so berechneLeitungen applies it to the
// circuit's own flow and not to that of the line.
double getAbzweigZeta(Lage lage)
{
    if (lage == Lage::Erster)
        return Zeta::ErsterAbzweig;
    return lage == Lage::Mittlerer ? Zeta::MittlererAbzweig : Zeta::LetzterAbzweig;
}

/// The loss along the whole way through one circuit, in mbar.
double getWegVerlust(const sAnschlussFallDaten& fall)
{
    return fall.druckverlustSummeVL + fall.druckverlustKreis + fall.druckverlustRestRL;
}

/// The case that the pipes are chosen for: the one designed last, unless it has been switched off since, for the
/// project or in all rooms on the line. It would then choose no pipes at all, or the smallest.
bool getMassgebendenFall(const CTichelmann& tichelmann)
{
    const auto wirdAusgelegt = [&](bool kuehlfall) {
        const auto istAktiv = [kuehlfall](const CKreisEingang* kreis) { return kreis->istFallAktiv(kuehlfall); };
        return theApp.isFallAktiv(kuehlfall) && std::ranges::any_of(tichelmann.getAnbindungen(), istAktiv);
    };
    const bool letzter = tichelmann.istLetzterFallKuehlung();
    // The other case takes over only if the last one is out and the other is in. When neither can
    // be designed, the last one stays.
    return !wirdAusgelegt(letzter) && wirdAusgelegt(!letzter) ? !letzter : letzter;
}

/// Sizes and balances a Tichelmann connection for one case.
class Abgleich
{
public:
    // The totals are a reference into the connection, while the list of circuits is held for the
    // whole run. Its order is taken as the order along the line and decides flows and Lage.
    Abgleich(CTichelmann& tichelmann, bool kuehlfall)
        : m_tichelmann(tichelmann), m_gesamt(tichelmann.getFallDaten(kuehlfall)), m_kreise(tichelmann.getAnbindungen()),
          m_kuehlfall(kuehlfall)
    {}

    void ausfuehren()
    {
        legeKreiseAus();
        berechneLeitungen();
        pruefeAbweichungen();
    }

private:
    void legeKreiseAus()
    {
        // These four totals belong to the connection and not to a case, so without the reset the
        // second case would add to the first. berechneTeilstrecke later adds the line's share to
        // three of them, which is why this step must run first.
        m_tichelmann.gesamtKreislaenge = 0;
        m_tichelmann.zuleitungsLaenge = 0;
        m_tichelmann.wasserinhalt = 0;
        m_tichelmann.kreisFlaeche = 0;
        m_gesamt.leistung = 0;
        m_gesamt.leistungNachUnten = 0;
        m_gesamt.massenstrom = 0;
        m_gesamt.vorlaufTemperatur = m_tichelmann.getWert(WertId::vorlauf(m_kuehlfall));

        double gewichteteSpreizung = 0;
        for (CKreisEingang* kreis : m_kreise) {
            kreis->auslegen(m_kuehlfall);
            const sAnschlussFallDaten& fall = kreis->getFallDaten(m_kuehlfall);
            m_gesamt.massenstrom += fall.massenstrom;
            m_gesamt.leistung += fall.leistung;
            m_gesamt.leistungNachUnten += fall.leistungNachUnten;
            // The spread is weighted by flow: 100 at 5 K and 300 at 9 K give (500 + 2700) / 400 =
            // 8 K, not the plain mean of 7 K.
            gewichteteSpreizung += fall.spreizung * fall.massenstrom;
            m_tichelmann.kreisFlaeche += kreis->kreisFlaeche;
            m_tichelmann.gesamtKreislaenge += kreis->gesamtKreislaenge;
            m_tichelmann.zuleitungsLaenge += kreis->zuleitungsLaenge;
            m_tichelmann.wasserinhalt += kreis->wasserinhalt;
        }
        m_gesamt.spreizung = divideOrZero(gewichteteSpreizung, m_gesamt.massenstrom);
    }

    void berechneLeitungen()
    {
        m_massgebend = getMassgebendenFall(m_tichelmann) == m_kuehlfall;
        double abgezweigt = 0;
        double verlustVorlauf = 0;
        for (CKreisEingang* kreis : m_kreise) {
            sAnschlussFallDaten& fall = kreis->getFallDaten(m_kuehlfall);
            // The supply section carries what has not branched off yet, the return section what
            // has been collected so far. Circuit flows of 100, 60 and 40 give 200, 100, 40 in the
            // supply and 100, 160, 200 in the return.
            fall.massenstromVL = m_gesamt.massenstrom - abgezweigt;
            abgezweigt += fall.massenstrom;
            fall.massenstromRL = abgezweigt;

            const Lage lage = getLage(kreis);
            const double temperatur = mittlereWasserTemperatur(m_gesamt.vorlaufTemperatur, fall.spreizung, m_kuehlfall);
            berechneTeilstrecke(vorlaufVon(*kreis, fall, lage), temperatur);
            berechneTeilstrecke(ruecklaufVon(*kreis, fall, lage), temperatur);

            verlustVorlauf += fall.druckverlustVL;
            fall.druckverlustSummeVL = verlustVorlauf;
            // The branch loss goes into this circuit's sum but not into verlustVorlauf, because
            // the water for later circuits does not enter this branch.
            if (kreis->rohrVL)
                fall.druckverlustSummeVL += berechneEinzelwiderstand(
                    getAbzweigZeta(lage), kreis->rohrVL->innendurchmesser, fall.massenstrom, temperatur);
        }

        double verlustRuecklauf = 0;
        // This runs backwards because the water of a circuit returns through its own section and
        // all later ones. Section losses of 1, 2 and 3 leave rests of 6, 5 and 3.
        for (auto kreis = m_kreise.rbegin(); kreis != m_kreise.rend(); ++kreis) {
            sAnschlussFallDaten& fall = (*kreis)->getFallDaten(m_kuehlfall);
            verlustRuecklauf += fall.druckverlustRL;
            fall.druckverlustRestRL = verlustRuecklauf;
        }
        // The first supply section carries the whole flow, so its velocity stands for the
        // connection.
        m_gesamt.geschwindigkeit = m_kreise.empty() ? 0 : m_kreise.front()->getFallDaten(m_kuehlfall).geschwindigkeitVL;
    }

    Lage getLage(const CKreisEingang* kreis) const
    {
        // The front is tested before the back, since a single circuit is both and has no passage
        // in front of it.
        if (kreis == m_kreise.front())
            return Lage::Erster;
        return kreis == m_kreise.back() ? Lage::Letzter : Lage::Mittlerer;
    }

    void berechneTeilstrecke(const Teilstrecke& strecke, double temperatur)
    {
        // One dimension for the whole line overrides the user's pipe as well as the sizing.
        // Otherwise only the governing case chooses pipes, and the other recalculates with the
        // pipe it finds.
        if (m_tichelmann.durchgehendeDimension) {
            strecke.rohr = m_tichelmann.findeRohr(m_tichelmann.durchgehendeDimensionId);
            strecke.rohrGewaehlt = false;
        } else if (m_massgebend && !(strecke.rohrGewaehlt && strecke.rohr)) {
            // The user's pipe may have gone with its pipe system; the one chosen here must not count as theirs.
            strecke.rohrGewaehlt = false;
            waehleRohr(strecke, temperatur);
        }

        // The length counts even without a pipe, while loss and water content need its diameter.
        m_tichelmann.gesamtKreislaenge += strecke.laenge;
        m_tichelmann.zuleitungsLaenge += strecke.laenge;
        if (strecke.rohr) {
            strecke.berechne(temperatur);
            m_tichelmann.wasserinhalt += rohrInhalt(strecke.rohr->innendurchmesser, strecke.laenge);
        }
    }

    /// The smallest pipe that keeps both limits, else the largest.
    void waehleRohr(const Teilstrecke& strecke, double temperatur) const
    {
        // The pipes are expected in ascending size. Each attempt stores the pipe and its results
        // in the circuit, so when none keeps the limits, the last one tried remains and the
        // warning follows. A pipe exactly at a limit is accepted.
        for (const CFkhRohr* rohr = m_tichelmann.getErstesRohr(); rohr; rohr = m_tichelmann.getNaechstesRohr(rohr)) {
            strecke.rohr = rohr;
            strecke.berechne(temperatur);
            if (strecke.rWert <= m_tichelmann.maxRWert && strecke.geschwindigkeit <= m_tichelmann.maxGeschwindigkeit)
                return;
        }
        if (strecke.rohr)
            addPruefWarnung(&m_tichelmann, modulCode(m_kuehlfall), TranslateText(strecke.keineGroessereDimension));
    }

    void pruefeAbweichungen()
    {
        double groesster = 0;
        for (const CKreisEingang* kreis : m_kreise)
            groesster = std::max(groesster, getWegVerlust(kreis->getFallDaten(m_kuehlfall)));
        m_gesamt.druckverlustKreis = groesster;
        // Without this exit the comparison would divide by zero, for instance when there are no
        // circuits.
        if (groesster == 0)
            return;

        for (const CKreisEingang* kreis : m_kreise) {
            // This is the share by which a way falls short of the greatest loss: 85 of 100 mbar
            // gives 0.15. maxAbweichung is a percentage, so a limit of 10 becomes 0.10 and the
            // circuit is reported with 15.0%.
            const double abweichung = std::abs(1 - getWegVerlust(kreis->getFallDaten(m_kuehlfall)) / groesster);
            if (abweichung > m_tichelmann.maxAbweichung / 100)
                addPruefWarnung(
                    kreis, modulCode(m_kuehlfall),
                    Format(
                        "Der Tichelmannkreis ist nicht ausgeglichen. Die Druckverlustabweichung liegt bei %.1f%%."_tr,
                        abweichung * 100));
        }
    }

    CTichelmann& m_tichelmann;
    sAnschlussFallDaten& m_gesamt;
    std::vector<CKreisEingang*> m_kreise;
    bool m_kuehlfall;
    bool m_massgebend = false; ///< This is the case that the pipes are chosen for.
};

} // namespace

void CTichelmann::dimensioniereUndAbgleichen(bool kuehlfall)
{
    if (!durchgehendeDimensionId)
        ladeSysteme(false);
    // The second test sees whether loading the systems has supplied a dimension. The error does
    // not end the run, so the circuits are still designed.
    if (!durchgehendeDimensionId)
        addPruefFehler(this, modulCode(kuehlfall), "Kein Rohr oder Dimension ausgewählt"_tr);
    if (!rohrVL)
        rohrVL = findeRohr(durchgehendeDimensionId);
    if (!rohrRL)
        rohrRL = findeRohr(durchgehendeDimensionId);

    // This must precede the valve loss, which reads the flow, supply temperature and spread that
    // are set here.
    Abgleich(*this, kuehlfall).ausfuehren();
    berechneArmaturVerlust(kuehlfall);
}

void CTichelmann::berechneArmaturVerlust(bool kuehlfall)
{
    sAnschlussFallDaten& fall = getFallDaten(kuehlfall);
    // Zeroing first means that a connection without a manifold, or with another valve mode, does
    // not keep the loss of an earlier run.
    fall.druckverlustArmatur = 0;
    CElexVerteiler* verteiler = CElexVerteiler::von(getParent());
    if (!verteiler)
        return;

    verteiler->bestimmeVentile();
    const double volumenstrom = berechneVolumenstrom(
        fall.massenstrom, mittlereWasserTemperatur(fall.vorlaufTemperatur, fall.spreizung, kuehlfall));
    if (verteiler->ventilModus == VentilModus::Voreinstellung)
        fall.druckverlustArmatur = roundToDecimals(berechneKvDruckverlust(volumenstrom, verteiler->kvTabelle.kvs), 1);
    else if (verteiler->ventilModus == VentilModus::Pumpe)
        fall.druckverlustArmatur = berechneRueckflussverhindererVerlust(volumenstrom);
}

bool CTichelmann::check(int phase)
{
    if (phase == Phase::Zuruecksetzen) {
        pruefeKreis(phase);
    } else if (phase == Phase::Summieren) {
        // The case that chooses the pipes comes first, or the other would be computed with those of the last run.
        const bool massgebend = getMassgebendenFall(*this);
        for (const bool kuehlfall : {massgebend, !massgebend}) {
            // A case that is switched off gets empty data, so that no results of an earlier run
            // remain.
            if (theApp.isFallAktiv(kuehlfall))
                dimensioniereUndAbgleichen(kuehlfall);
            else
                getFallDaten(kuehlfall) = {};
        }
    }
    // Its circuits are designed and checked by their own connections.
    return CProElement::check(phase); // NOLINT(bugprone-parent-virtual-call)
}
