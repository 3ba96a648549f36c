#pragma once

#include "circuits/connections/FkhRohr.h"
#include "circuits/connections/KreisEingang.h"

#include <list>
#include <vector>

/// Several circuits on one manifold outlet in reverse-return layout: a flow line runs past them in order, and a return
/// line collects them in the same order. Its children are their connections, each with the flow section that leads
/// to it and the return section that leaves it.
class CTichelmann : public CKreisEingang
{
public:
    CTichelmann();

    CMatTable* rohrSystem = nullptr; ///< Its records are the dimensions; change it with ladeRohrdaten.
    std::list<CFkhRohr> rohre;       ///< Those dimensions by rising inner diameter. The sections point into the list.

    bool durchgehendeDimension = false;    ///< Every section gets the chosen dimension, and none is sized.
    MatRecord durchgehendeDimensionId = 0; ///< The chosen dimension.
    double maxRWert = 150;                 ///< Pa/m
    double maxGeschwindigkeit = 2;         ///< m/s
    double maxAbweichung = 10;             ///< %, of a circuit's pressure loss from the largest

    /// The connections of its circuits, in the order of the line.
    std::vector<CKreisEingang*> getAnbindungen() const;

    using CKreisEingang::getGesamtRohrlaenge;
    /// Pipe length of all zones, without the sections, m.
    double getGesamtRohrlaenge() const { return getGesamtRohrlaenge(false); }

    /// The pipe system. Without one, or with `neu`, the default of the first zone's data set is loaded.
    CMatTable* ladeSysteme(bool neu);
    /// The pipe system that ladeSysteme(false) would answer, without loading it.
    CMatTable* getRohrSystem() const { return rohrSystem ? rohrSystem : findeStandardSystem(); }
    /// Changes the pipe system, which takes their pipes from all sections.
    void ladeRohrdaten(CMatTable* system);

    // Each answers null when there is no such pipe.
    const CFkhRohr* findeRohr(MatRecord satz) const;
    /// The first pipe of at least that nominal width, else the last.
    const CFkhRohr* findeRohrAbDimension(int dn) const;
    const CFkhRohr* getErstesRohr() const;
    const CFkhRohr* getNaechstesRohr(const CFkhRohr* rohr) const;

    /// Designs the circuits, sizes the sections and reports circuits that are out of balance.
    void dimensioniereUndAbgleichen(bool kuehlfall);

    CString getStorageKey() const override { return "TMANN"; }
    ProNodePtr saveToNode() override;
    void loadFromNode(CProNodeBase& node, LadeArt art) override;
    bool readAttributes(const CProAttribut& record, LadeArt art) override;
    bool isValidParent(const CProElement* candidate) const override;
    bool check(int phase) override;
    bool addToMaterialList() override;

private:
    void felder(CProAttBase io);
    void uebernimmRohrSystem(CMatTable* system);
    CMatTable* findeStandardSystem() const;
    void berechneArmaturVerlust(bool kuehlfall);
};
