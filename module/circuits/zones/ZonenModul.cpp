/*
 * Links a zone to its row in the module catalogue and copies that row's sizes and model values
 * into the zone.
 */
#include "circuits/zones/ZonenModul.h"

#include "circuits/zones/KreisZone.h"
#include "model/buildup/KatalogSpalten.h"

MatZeile getModulZeile(const CKreisZone& zone)
{
    return matRow(zone.modulTabelle, zone.modulDatensatz, zone.modulZeile);
}

void setzeModul(CKreisZone& zone, CMatTable* tabelle, MatRecord modul)
{
    zone.modulTabelle = tabelle;
    zone.modulDatensatz = modul;
    // The row is looked up through the zone, so table and record have to be stored before this.
    const MatZeile zeile = getModulZeile(zone);
    zone.laenge = zeile.zahl(ModulSpalte::Laenge).value_or(zone.laenge);
    zone.breite = zeile.zahl(ModulSpalte::Breite).value_or(zone.breite);
    zone.moduleInt = zeile.ganzzahl(ModulSpalte::DruckverlustModell).value_or(zone.moduleInt);
    int spalte = ModulSpalte::ErsterModellWert;
    for (double& wert : zone.moduleValues)
        wert = zeile.zahl(spalte++).value_or(wert);
}
