#pragma once

#include "koravel/ProElex.h"

#include <array>

class CKreisZone;

/// The module's data on a mixer: the totals of what hangs below it. Nothing is stored.
class CElexMischer : public CProElex
{
public:
    static constexpr char kStorageKey[] = "FKHMISCH";

    CElexMischer();

    /// The data object of a mixer; null for any other element, and for null.
    static CElexMischer* von(const CProElement* mischer);

    int anzahlKreise = 0; ///< zone references, connections and radiators
    int anzahlHeizkoerper = 0;
    double flaeche = 0;      ///< m²
    double rohrlaenge = 0;   ///< m
    double wasserinhalt = 0; ///< l

    // Heating, then cooling
    std::array<double, 2> leistungGesamt{}; ///< W, with the part that goes to the other side
    std::array<double, 2> leistungInnen{};  ///< W, towards the rooms

    bool readAttribute(const CProAttribut& record) override;
    ProNodePtr saveToNode() override { return makeNode(); }
    bool calculate(int phase) override;
    void setModified() override;
    bool addToMaterialList(CProElement*) override { return true; }

private:
    void zaehleKinder();
    void addiereZone(const CKreisZone& zone);
    void summiereAnschluesse();
};
