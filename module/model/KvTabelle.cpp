/*
 * Reads one valve record into settings and flow limits.
 */
#include "model/KvTabelle.h"

#include "ombrell/Katalog.h"

void sKvTabelle::einlesen(const CMatTable* tabelle, MatRecord satz, int ventilModus)
{
    constexpr int kName = 0;
    constexpr int kWert = 1;

    *this = {};
    geladen = true;
    kvs = matRow(tabelle, satz).zahl(kWert).value_or(0);
    // Row 0 holds the kvs; the rows after it are read up to the first one without a name.
    for (MatZeile zeile = matRow(tabelle, satz, 1); const auto name = zeile.text(kName); ++zeile.row) {
        const double wert = zeile.zahl(kWert).value_or(0);
        if (*name == "LMIN")
            untereGrenze = wert;
        else if (*name == "LMAX")
            obereGrenze = wert;
        else
            einstellungen.push_back({*name, wert});
    }

    // With two or more settings a regulator has no lower limit, and a missing upper one comes from
    // the last name: "200" gives 200 l/h.
    if (ventilModus == VentilModus::Durchflussregler && einstellungen.size() >= 2) {
        untereGrenze = 0;
        if (obereGrenze == 0)
            obereGrenze = toDouble(einstellungen.back().name);
    }
}
