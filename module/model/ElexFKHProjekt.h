#pragma once

#include "circuits/rolls/RollenPlanung.h"
#include "koravel/ProElex.h"
#include "model/AuslegungsDaten.h"

#include <vector>

class CBauteilElementFHK;

/// "Ventileinstellungen": the case that the valves are set for.
namespace VentilEinstellung {
inline constexpr int JeFall = 0; ///< Each case has settings of its own.
inline constexpr int Mischbetrieb = 1;
inline constexpr int VorrangHeizen = 2;  ///< Cooling runs with the mass flows of heating.
inline constexpr int VorrangKuehlen = 3; ///< Heating runs with the mass flows of cooling.
} // namespace VentilEinstellung

/// What the build-ups of a project can be used for.
struct BauteilArten
{
    bool heizen = false;
    bool kuehlen = false;
    bool boden = false;
    bool wand = false;
    bool decke = false;
};

/// The module's data on the building: design defaults of both cases, options and the roll plan. It closes each
/// calculation run with the project summary.
class CElexFKHProjekt : public CProElex
{
public:
    static constexpr char kStorageKey[] = "FKHGD";

    CElexFKHProjekt();

    /// The data object of a building; null for any other element, and for null.
    static CElexFKHProjekt* von(const CProElement* gebaeude);
    /// That of the open project; null without one.
    static CElexFKHProjekt* aktuell();

    int ventilEinstellung = VentilEinstellung::JeFall;
    AuslegungsDaten heizen = kVorgabeHeizen;
    AuslegungsDaten kuehlen = kVorgabeKuehlen;
    bool zuleitungenBeruecksichtigen = true; ///< Feed lines count when the surface temperature is limited.
    bool materialDetailliert = true;
    bool verteilerProEinheit = true; ///< At least one manifold per flat or storey.
    bool randzonenEigeneKreise = true;
    double mittlereAnbindelaenge = 10; ///< m, flow and return
    double foerderhoehenReserve = 0.1; ///< m, of pump systems

    bool rollenPlanung = true;
    int rollenModus = RollenModus::Wohnung;
    bool rollenReihenfolgeBeachten = false;
    bool rollenStueckelungZulassen = false;
    std::vector<CRolle> rollen; ///< The plan of the last calculation run; not stored.

    bool cadGezeichneteRohrlaengen = false; ///< Zones take the drawn pipe lengths instead of computed ones.
    bool cadNeueBauteileSuchen = false;
    bool m_nurVerwendeteRaumbauteile = false; ///< The room page hides the others; not stored.

    AuslegungsDaten& getAuslegungsDaten(bool kuehlung) { return kuehlung ? kuehlen : heizen; }
    const AuslegungsDaten& getAuslegungsDaten(bool kuehlung) const { return kuehlung ? kuehlen : heizen; }
    /// The smallest spread, or the second stored spread value.
    double getSpreizung(bool kuehlung, bool zweiterWert) const;

    /// The flow temperature that a new manifold gets, in °C.
    double getVorlaufTemperatur(bool kuehlung) const;
    void setVorlaufTemperatur(double temperatur, bool kuehlung);

    /// The open project's build-ups: floors, ceilings, walls; of each kind the layered ones first.
    static std::vector<CBauteilElementFHK*> sammleBauteile();
    static BauteilArten getBauteilArten();

    bool readAttribute(const CProAttribut& record) override;
    ProNodePtr saveToNode() override;
    void afterLoad() override;
    bool calculate(int phase) override;
    bool addToMaterialList(CProElement*) override { return true; }
    CString getActivationQuestion() const override;

private:
    void felder(CProAttBase io);
    void schreibeZusammenfassung() const;

    int m_reserve1 = 0;
    int m_reserve2 = 0;
};
