#pragma once

#include "koravel/ProElement.h"
#include "ombrell/MatTypen.h"

#include <vector>

/// A building material in the project's material table.
class CHtBaustoff : public CProElement
{
public:
    MatRecord katalogRecord = 0; ///< 0 for a material that the site supplies.
    double lambda = 0;           ///< W/(mK)
    double dichte = 0;           ///< kg/m³
    double waermekapazitaet = 0; ///< kJ/(kgK)

    CHtBaustoff();

    /// The places of its groups and its own in the material table, joined by points: "1.2.5".
    CString getBaustoffNummer() const;
    CString getBezeichnung() const override { return getBaustoffNummer(); }

    ProNodePtr saveToNode() override;
    bool readAttributes(const CProAttribut& record, LadeArt art) override;

private:
    void felder(CProAttBase io);
};

/// All materials of the open project, in tree order.
std::vector<CHtBaustoff*> getBaustoffe();
/// The first material that stands for a catalogue record; null for record 0.
CHtBaustoff* findBaustoff(MatRecord katalogRecord);
CHtBaustoff* findBaustoffByNummer(const CString& baustoffNummer);
/// A new material in the group of those that the site supplies, which is made when it is missing.
CHtBaustoff* erzeugeEigenenBaustoff(const CString& name);
