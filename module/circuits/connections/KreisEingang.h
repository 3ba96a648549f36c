#pragma once

#include "circuits/connections/AnschlussFallDaten.h"
#include "frame/ElementTyp.h"
#include "koravel/ProElement.h"

#include <vector>

class CBauteilElementFHK;
class CElexRegelung;
class CKreisZone;
struct CFkhRohr;

using ZonenListe = std::vector<CKreisZone*>;

/// What sets the flow of a circuit.
namespace RegelungsArt {
inline constexpr int Keine = 0; ///< The circuit has no outlet of its own.
inline constexpr int Voreinstellung = 1;
inline constexpr int Durchflussregler = 2; ///< in l/min
inline constexpr int Pumpe = 3;
inline constexpr int VentilOffen = 4; ///< The single-room control balances the circuits itself.
inline constexpr int DurchflussLiterProStunde = 5;
} // namespace RegelungsArt

/// One outlet of a manifold, or one branch of a Tichelmann connection, with the design of the circuit behind it.
/// Its children are the references of the circuit's zones; it removes itself with the last of them.
class CKreisEingang : public CProElement
{
public:
    CKreisEingang();

    int einzelraumRegelungId = 0; ///< 0 until one is assigned or found; see getEinzelraumRegelungId.
    int versorgterRaumId = 0;     ///< The room chosen by the user; 0 for the room of the main zone.
    double anbindelaenge = 0;     ///< m, of the connection's own feed line, flow and return

    // The flow (VL) and return (RL) section of a branch of a Tichelmann connection, which owns the pipes
    double teilstreckeVL = 0; ///< m
    double teilstreckeRL = 0; ///< m
    const CFkhRohr* rohrVL = nullptr;
    const CFkhRohr* rohrRL = nullptr;
    bool rohrVLGewaehlt = false; ///< The pipe is the user's, and the sizing keeps it.
    bool rohrRLGewaehlt = false;
    int boegenVL = 0;
    int boegenRL = 0;

    // Results
    sAnschlussFallDaten heizFall;
    sAnschlussFallDaten kuehlFall;
    double gesamtKreislaenge = 0; ///< m
    double zuleitungsLaenge = 0;  ///< m, of the own feed line and of all feed-line zones
    double kreisFlaeche = 0;      ///< m², effective
    double wasserinhalt = 0;      ///< l
    int rollenIndex = -1;         ///< The roll of the project's plan that the pipe is cut from; -1 for none.
    CString durchflussText;       ///< The regulator setting that serves both cases.
    CString voreinstellungText;   ///< The presetting that serves both cases.

    sAnschlussFallDaten& getFallDaten(bool kuehlfall) { return kuehlfall ? kuehlFall : heizFall; }
    const sAnschlussFallDaten& getFallDaten(bool kuehlfall) const { return kuehlfall ? kuehlFall : heizFall; }
    /// The spread designed with.
    double getSpreizung(bool kuehlfall) const { return getFallDaten(kuehlfall).spreizung; }
    bool istFallGesperrt(bool kuehlfall) const { return getFallDaten(kuehlfall).spreizungFest; }
    /// What the spread's input field shows: the user's spread while it is fixed, else the one designed with.
    double getSpreizungFuerEingabe(bool kuehlfall) const
    {
        const sAnschlussFallDaten& fall = getFallDaten(kuehlfall);
        return fall.spreizungFest ? fall.vorgegebeneSpreizung : fall.spreizung;
    }

    /// The zones of all references below, in tree order; without their partners.
    ZonenListe getZonen() const;
    /// The first occupied or edge zone (of the chosen room, if there is one), else the last zone; null without zones.
    CKreisZone* getHauptZone() const;
    CProElement* getVersorgterRaum() const;
    /// The build-up of the last zone, or null.
    CBauteilElementFHK* getZonenSystemDaten() const;
    /// Whether the supplied room has the case switched on.
    bool istFallAktiv(bool kuehlfall) const;
    bool istRingleitung() const;
    /// The case for which the main zone's room component was last shared out.
    bool istLetzterFallKuehlung() const;
    /// Pipe length of all zones, m.
    double getGesamtRohrlaenge(bool mitAnbindeleitung) const;
    /// The zones in flow order, then their partners in return order.
    ZonenListe getZonenMitRuecklauf() const;
    /// The same list for a design. It brings the surroundings in the case blocks up to date, and in doing so replaces
    /// the inlet temperatures that the last design left.
    ZonenListe bereiteZonenVor(bool kuehlfall);

    /// The assigned control; without one, or when it has been deleted, the first of the heat generator is assigned.
    int getEinzelraumRegelungId();
    CProElement* getEinzelraumRegelung();
    CElexRegelung* getEinzelraumRegelungDaten();
    /// Assigns the control to every connection of the heat generator that supplies the same room.
    void setEinzelraumRegelung(const CProElement* regelung);

    /// A RegelungsArt.
    int getRegelungsArt(bool kuehlfall);
    /// One of the four texts that the manifold's presetting leaves.
    CString getVentilText(bool kuehlfall, bool beideFaelle, bool durchfluss) const;
    /// What is to be set at the outlet, for the case that the project takes its valve settings from.
    CString getVentileinstellungText(bool kuehlfall, bool mitEinheit, bool mitDurchfluss);

    /// The outlet, from 1; a ring takes two.
    int getLaufendeNummer() const;
    /// "03", or "3+4" for a ring.
    CString getNummerText() const;

    /// Designs the circuit: spread, mass flows, outputs, temperatures, pressure losses and pump speed.
    void auslegen(bool kuehlfall);
    /// The same over a list from bereiteZonenVor.
    void auslegenFall(const ZonenListe& zonen, bool kuehlfall);
    /// The connection's share of one phase of the calculation run.
    void pruefeKreis(int phase);

    CString getStorageKey() const override { return "Kreing"; }
    /// Writes one record "GD".
    ProNodePtr saveToNode() override;
    bool readAttributes(const CProAttribut& record, LadeArt art) override;
    /// The rooms it serves, unless the user has named it.
    CString getTypName() const override;
    CString getBezeichnung() const override;
    int getBildIndex() const override;
    double getWert(int wertId, double fallback = 0) const override;
    void relink() override;
    bool isValidParent(const CProElement* candidate) const override;
    bool removeChild(CProElement* child, bool destroy) override;
    bool check(int phase) override;

private:
    void grunddaten(CProAttBase io);
    void setzeFallZurueck(bool kuehlfall);
};
