#pragma once

// The rows and the legend of both site lists.

#include "printing/FlaechenGruppen.h"

class CDataTree;
class CProElement;

/// What the rows of one print run have met, and the legend explains.
struct Legende
{
    QStringList regelungen; ///< The rows name a thermostat by its position here, from 1.
    FlaechenGruppe systeme;
    FlaechenGruppe daemmungen;
    FlaechenGruppe kreistypen;
    FlaechenGruppe verlegemuster;
};

struct ZonenSumme
{
    int anzahl = 0;
    double flaeche = 0;    ///< m²
    double rohrlaenge = 0; ///< m

    void add(const CKreisZone& zone);
};

struct BaustellenZeile
{
    const CKreisZone& zone;
    bool kuehlfall = false;
    bool mitRaumname = false;
    bool hauptzone = false; ///< The row carries what belongs to the whole circuit: thermostat, valve, roll.
};

void addBaustellenZeile(CDataTree& liste, const BaustellenZeile& zeile, Legende& legende, ZonenSumme& summe);
/// Also lists every roll of the project's plan.
void addLegende(CDataTree& wurzel, const Legende& legende);
