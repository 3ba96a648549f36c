#pragma once

#include "koravel/ProElex.h"
#include "ombrell/MatTypen.h"

#include <array>
#include <memory>
#include <vector>

class CElexRegelung;
class Raum;
class RaumBauteil;

/// How far a distribution of output goes with the zones whose share it changes.
namespace Verteilung {
inline constexpr int NurMarkieren = 0;
inline constexpr int GeaenderteBerechnen = 1;
inline constexpr int AlleBerechnen = 2;
} // namespace Verteilung

/// The module's data on a room: its chain from design load to surface output, and its thermostat. Outputs are in W.
class CElexFKHRaum : public CProElex
{
public:
    static constexpr char kStorageKey[] = "FKH";

    class COldHeizzone;

    CElexFKHRaum();
    ~CElexFKHRaum() override;

    /// The data object of a room; null for any other element, and for null.
    static CElexFKHRaum* von(const CProElement* raum);

    /// The required surface output as fixed by the user, for heating and for cooling; 0 for none.
    std::array<double, 2> vorgabeSollLeistung{};
    /// The room's own thermostat; 0 for the default of its single-room control.
    MatRecord raumthermostat = 0;
    /// Filled only while a project of the older format is converted.
    std::vector<std::unique_ptr<COldHeizzone>> alteHeizzonen;

    Raum* getRaum() const;

    bool isHeizungAktiv() const { return isFallAktiv(false); }
    bool isKuehlungAktiv() const { return isFallAktiv(true); }
    bool isFallAktiv(bool kuehlung) const { return isActive(::modulCode(kuehlung)); }

    /// The design load: the host's calculated one, else the manual one, else that of the area.
    double getBereinigteLast(bool kuehlung) const;
    /// Whether the host has calculated none.
    bool isLastUnbekannt(bool kuehlung) const;
    bool isLastManuell(bool kuehlung) const;
    void setLastManuell(double last, bool kuehlung);
    double getLeistungHeizkoerper(bool kuehlung) const;

    bool isSollLeistungVorgegeben(bool kuehlung) const;
    /// 0 gives the required output back to the load.
    void setSollLeistung(double leistung, bool kuehlung) { vorgabeSollLeistung[kuehlung] = leistung; }
    double getSollLeistungFlaechenheizung(bool kuehlung) const;
    double getIstLeistungFlaechenheizung(bool kuehlung) const;
    /// What is missing to cover the load, to one decimal; negative when there is too much.
    double getUeberdeckung(bool kuehlung) const;

    /// Sums over the room components that have zones. Areas in m².
    void getFlaechenSummen(double& verlegeflaeche, double& zonenflaeche, double& leistung, bool kuehlung) const;
    int getAnzahlKreiszonen() const;

    /// Shares the required output out to the active components by area, and through them to their zones. `modus` is a
    /// Verteilung. Answers the number of zones that were recalculated or marked.
    int verteileLeistung(bool kuehlung, int modus);

    /// The single-room control of the first circuit that supplies the room, or null.
    CProElement* getRegelungElement() const;
    CElexRegelung* getRegelung() const;
    /// The room's own thermostat; without one, and unless `nurEigener`, the default of its control.
    MatRecord getRaumthermostat(bool nurEigener) const;
    void setRaumthermostat(MatRecord artikel) { raumthermostat = artikel; }

    /// Appends an active floor, ceiling or roof. The first of its kind covers the room.
    RaumBauteil* neuesRaumbauteil(int art);
    /// Appends an active wall as wide and as high as the room.
    RaumBauteil* neueWand(bool innen);

    /// Takes the records of the older format out of the room, and reads its heating zones into `alteHeizzonen`.
    void konvertiereAlteAttribute();
    /// Builds the zones of those that are fed through another one, or of all the others. The others come first, in
    /// every room of the project.
    void konvertiereAlteHeizzonen(bool ueberAndereZonen);

    bool readAttribute(const CProAttribut& record) override;
    ProNodePtr saveToNode() override;
    void onHostChange() override;
    void afterLoad() override;
    bool queryWert(int wertId, double& wert) const override;
    bool addToMaterialList(CProElement* raum) override;

private:
    void felder(CProAttBase io);
    double getBerechneteLast(bool kuehlung) const;
    RaumBauteil* haengeRaumbauteilAn(int art);
};
