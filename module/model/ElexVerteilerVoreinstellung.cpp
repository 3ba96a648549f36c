/*
 * Works out how the valve of each circuit on a manifold is to be set, for heating and cooling
 * apart. berechneVoreinstellung first fixes the pressure loss that all circuits shall reach, then
 * a Ventil per connection and case writes the setting texts and the valve's loss into the data of
 * that case. From these losses follows the pressure difference that the manifold asks for, so that
 * step has to come last. The valve table and the mode must have been loaded before.
 */
#include "model/ElexVerteiler.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/hydraulics/Druckverlust.h"
#include "circuits/hydraulics/Wasser.h"
#include "circuits/zones/KreisZone.h"
#include "koravel/Pruefliste.h"
#include "model/ElexFKHStrang.h"
#include "model/en1264/Spline.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/UnitFactors.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kReglerSchritt = 10; // l/h

/// How far one case asks a valve to be opened.
struct Oeffnung
{
    double durchfluss = 0; ///< in the unit of the regulator
    int stufe = -1;        ///< the index of the presetting; -1 for none
};

/// The kv in m³/h that throttles a mass flow in kg/h by a pressure difference in mbar.
double berechneKv(double massenstrom, double druckdifferenz)
{
    // 100 kg/h at 100 mbar need 0.1 / sqrt(0.1) = 0.316 m³/h. The pressure difference must be
    // above 0, which waehleStufe checks before it calls.
    return (massenstrom / kLiterProM3) / std::sqrt(druckdifferenz / kMbarProBar);
}

/// Sets the valve of one connection for one case.
class Ventil
{
public:
    // The case data is held by reference, so whatever einstellen writes lands in the connection
    // itself. The object must not outlive the table or the connection.
    Ventil(const sKvTabelle& tabelle, CKreisEingang& anschluss, bool kuehlung)
        : m_tabelle(tabelle), m_anschluss(anschluss), m_fall(anschluss.getFallDaten(kuehlung))
    {}

    /// `grundverlust` is what every circuit shall lose together with its valve, in mbar.
    Oeffnung einstellen(int ventilModus, double grundverlust)
    {
        // The old results go first, because the early returns below would otherwise leave them
        // standing for a circuit without flow or with a pump.
        m_fall.voreinstellungText.clear();
        m_fall.durchflussText.clear();
        m_fall.druckverlustVentil = 0;
        // The default result has flow 0 and no step, so the other case wins the comparison in
        // berechneVoreinstellung if it has a flow.
        if (m_fall.massenstrom == 0)
            return {};

        // A ring has two outlets, which share its flow.
        const double massenstrom = m_anschluss.istRingleitung() ? m_fall.massenstrom / 2 : m_fall.massenstrom;
        const double volumenstrom = berechneVolumenstromMittel(massenstrom, m_fall.vorlaufTemperatur, m_fall.spreizung);
        if (ventilModus == VentilModus::Durchflussregler) {
            // A regulator reports no step, only its flow, and that decides between heating and
            // cooling.
            stelleReglerEin(volumenstrom);
            return {volumenstrom};
        }
        if (ventilModus != VentilModus::Voreinstellung)
            return {};

        // The flow comes in l/h and is shown in l/min: 90 l/h become 1.5.
        Oeffnung oeffnung{volumenstrom / kMinutenProStunde};
        m_fall.durchflussText = Format("%.1f", oeffnung.durchfluss);
        // What the valve has to throttle: if all circuits shall lose 250 mbar and this one loses
        // 180 by itself, 70 are left. The circuit with the highest loss may come out at 0 or
        // below.
        const double ueberschuss = grundverlust - m_fall.druckverlustKreis;
        if (m_tabelle.einstellungen.empty())
            stelleDurchflussmesserEin(oeffnung.durchfluss, ueberschuss);
        else
            oeffnung.stufe = waehleStufe(massenstrom, ueberschuss);
        return oeffnung;
    }

private:
    int waehleStufe(double massenstrom, double ueberschuss)
    {
        const auto& stufen = m_tabelle.einstellungen;
        // With nothing to throttle the valve is opened fully, which is the last setting, as the
        // table runs from closed to open. The table must not be empty here; einstellen sees to
        // that.
        const double kv = ueberschuss > 0 ? berechneKv(massenstrom, ueberschuss) : stufen.back().wert;
        // The search stops before the last setting, so that one is the result when no other is
        // wide enough. With 0.1, 0.3 and 0.6 a kv of 0.25 gives 0.3, and one of 0.9 gives 0.6.
        const auto stufe = std::find_if(stufen.begin(), stufen.end() - 1,
                                        [kv](const sKvTabelle::Einstellung& kandidat) { return kandidat.wert >= kv; });
        m_fall.voreinstellungText = stufe->name;
        m_fall.druckverlustVentil = berechneKvDruckverlust(massenstrom, kv);
        return static_cast<int>(stufe - stufen.begin());
    }

    void stelleDurchflussmesserEin(double literProMinute, double ueberschuss)
    {
        // A flow outside the measuring range is reported, but the text with the calculated flow
        // stays.
        if (literProMinute < m_tabelle.untereGrenze)
            warne(Format("Einstellwert für Ventil liegt unterhalb des Messbereichs (min.: %.1f l/min)."_tr,
                         m_tabelle.untereGrenze));
        else if (liegtUeberBereich(literProMinute))
            warne(Format("Einstellwert für Ventil liegt oberhalb des Messbereichs (max.: %.1f l/min)."_tr,
                         m_tabelle.obereGrenze));
        // For a circuit whose own loss is not known, the whole common loss would be put down to
        // the valve, so it gets none.
        if (m_fall.druckverlustKreis > 0)
            m_fall.druckverlustVentil = ueberschuss;
    }

    void stelleReglerEin(double volumenstrom)
    {
        const auto& stufen = m_tabelle.einstellungen;
        double einstellung = 0;
        double verlust = 0;
        // Outside its range the regulator is set to the nearer limit and takes the loss of the
        // first or last entry of the table, without reading the curve.
        if (volumenstrom < m_tabelle.untereGrenze) {
            einstellung = m_tabelle.untereGrenze;
            verlust = stufen.empty() ? 0 : stufen.front().wert;
            warne(Format(
                "Theoretischer Einstellwert des Reglers (%.0f) liegt unterhalb des Regelbereichs (min.: %.0f l/h)."_tr,
                volumenstrom, einstellung));
        } else if (liegtUeberBereich(volumenstrom)) {
            einstellung = m_tabelle.obereGrenze;
            verlust = stufen.empty() ? 0 : stufen.back().wert;
            warne(Format(
                "Theoretischer Einstellwert des Reglers (%.0f l/h) liegt oberhalb des Regelbereichs (max.: %.0f l/h)."_tr,
                volumenstrom, einstellung));
        } else {
            // The setting goes to the nearest step of 10 l/h: 87 becomes 90 and 84 becomes 80. The
            // loss is read at the exact flow, not at the rounded one.
            einstellung = kReglerSchritt * std::trunc(volumenstrom / kReglerSchritt + 0.5);
            verlust = getReglerVerlust(volumenstrom);
        }
        m_fall.durchflussText = Format("%.0f", einstellung);
        // The loss of the fitting is included here, since getMaxKreisDruckverlust counts either
        // the fitting or the valve and never both.
        m_fall.druckverlustVentil = verlust + m_fall.druckverlustArmatur;
    }

    double getReglerVerlust(double volumenstrom) const
    {
        // The name of a setting holds its flow and the value its loss, which gives the points of
        // the curve. Between 100 l/h at 50 mbar and 200 l/h at 80 mbar, a flow of 150 l/h loses 65
        // mbar.
        CSpline kurve;
        for (const sKvTabelle::Einstellung& stufe : m_tabelle.einstellungen)
            kurve.add(toDouble(tavStrUtil::removeAllNonNumeric(stufe.name)), stufe.wert);
        kurve.setMode(CSpline::Polygon);
        return kurve.getValue(volumenstrom);
    }

    bool liegtUeberBereich(double durchfluss) const
    {
        return m_tabelle.obereGrenze != 0 && durchfluss > m_tabelle.obereGrenze;
    }

    void warne(const CString& text) const { addPruefWarnung(m_anschluss.getHauptZone(), Modul::Heizen, text); }

    const sKvTabelle& m_tabelle;
    const CKreisEingang& m_anschluss;
    sAnschlussFallDaten& m_fall;
};

} // namespace

double CElexVerteiler::getMaxKreisDruckverlust(bool kuehlung, bool voreingestellt) const
{
    // Before the presetting the fitting's loss stands in for the valve's, afterwards the valve's
    // own result counts. A manifold without connections gives 0.
    double groesster = 0;
    for (const CKreisEingang* anschluss : owner->children<CKreisEingang>()) {
        const sAnschlussFallDaten& fall = anschluss->getFallDaten(kuehlung);
        const double ventil = voreingestellt ? fall.druckverlustVentil : fall.druckverlustArmatur;
        groesster = std::max(groesster, fall.druckverlustKreis + ventil);
    }
    return groesster;
}

void CElexVerteiler::berechneVoreinstellung(double strangMaxHeizen, double strangMaxKuehlen)
{
    const CElexFKHStrang* strang = CElexFKHStrang::von(owner->getParentOfType(ElementTyp::Strang));
    // If the riser is balanced as a whole, the caller's maximum for it applies. Without a riser,
    // or with balancing per manifold, the worst circuit of this manifold sets the mark.
    const bool ganzerStrang = strang && !strang->abgleichProVerteiler;
    // These maxima use only losses that the loop below does not change, so a second run starts
    // from the same values as the first.
    const double grundverlustHeizen = ganzerStrang ? strangMaxHeizen : getMaxKreisDruckverlust(false, false);
    const double grundverlustKuehlen = ganzerStrang ? strangMaxKuehlen : getMaxKreisDruckverlust(true, false);

    for (CKreisEingang* anschluss : owner->children<CKreisEingang>()) {
        const Oeffnung heizen = Ventil(kvTabelle, *anschluss, false).einstellen(ventilModus, grundverlustHeizen);
        const Oeffnung kuehlen = Ventil(kvTabelle, *anschluss, true).einstellen(ventilModus, grundverlustKuehlen);
        // One setting serves both cases when it is the wider of the two.
        anschluss->voreinstellungText = anschluss->getFallDaten(kuehlen.stufe >= heizen.stufe).voreinstellungText;
        // The comparison itself serves as the cooling flag: 1.2 l/min for heating and 1.5 for
        // cooling take the cooling text. On a tie cooling is taken too.
        anschluss->durchflussText = anschluss->getFallDaten(kuehlen.durchfluss >= heizen.durchfluss).durchflussText;
    }

    // Circuits with pumps of their own ask no pressure difference of the plant.
    for (const bool kuehlung : {false, true})
        getFallDaten(kuehlung).druckdifferenz =
            ventilModus == VentilModus::Pumpe ? 0 : getMaxKreisDruckverlust(kuehlung, true);
}
