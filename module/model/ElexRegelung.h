#pragma once

#include "koravel/ProElex.h"
#include "ombrell/MatArtikelListe.h"

#include <vector>

class CBauteilElementFHK;
class CKreisEingang;

/// The module's data on a single-room control: its control system, and the material for the circuits it serves.
class CElexRegelung : public CProElex
{
public:
    static constexpr char kStorageKey[] = "FHKREG";

    // Tables of the data set that say what an article of the control system is
    static constexpr char kRaumthermostate[] = "Raumthermostate";
    static constexpr char kStellantriebe[] = "Stellantriebe";

    CElexRegelung();

    /// The data object of a control; null for any other element, and for null.
    static CElexRegelung* von(const CProElement* regelung);

    CMatArtikelListe material; ///< Its source is the control system; see getMaterial.
    MatRecord standardRaumthermostat = 0;
    MatRecord standardStellantrieb = 0;

    /// The article list. Without a control system, or when asked, one is taken from the system of a served room.
    CMatArtikelListe& getMaterial(bool neuBestimmen);
    void setArtikel(const CMatArtikelListe& liste);
    /// Takes the list's first thermostat and first actuator as the defaults.
    void ladeArtikelGruppen();
    /// Whether the control balances the circuits itself, so that their valves stay open.
    bool getArtikelFlag() const;

    /// Takes from the served rooms the thermostats that the control system does not offer.
    void pruefeRaumthermostate();
    /// The thermostats that a room may choose from; none without a control system.
    void fuelleRaumthermostate(std::vector<MatRecord>& thermostate);

    /// A table of the control system's data set, or null.
    const CMatTable* getTabelle(const CString& name) const;

    /// Whether the connection is assigned to this control.
    bool versorgt(CKreisEingang& anschluss) const;
    /// The connections below the same heat generator that are assigned to this control, in tree order.
    std::vector<CKreisEingang*> getVersorgteAnschluesse() const;

    bool readAttribute(const CProAttribut& record) override;
    ProNodePtr saveToNode() override;
    void afterLoad() override { ladeArtikelGruppen(); }
    bool addToMaterialList(CProElement* element) override;

private:
    void uebernimmRegelsystem(CBauteilElementFHK& bauteil, CMatTable* bisher);
};
