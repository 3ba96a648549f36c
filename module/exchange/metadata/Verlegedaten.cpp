/*
 * Answers, for one zone, the questions that the trees share: the heights of its build-up, whether
 * it is laid in modules, and which drawing block and pipe area belong to it. The answers are
 * worked out anew from the zone and its build-up on each call; nothing is stored here.
 */
#include "exchange/metadata/Verlegedaten.h"

#include "circuits/zones/KreisZone.h"
#include "circuits/zones/ZonenModul.h"
#include "koravel/CadKeys.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/buildup/KatalogSpalten.h"
#include "ombrell/Katalog.h"
#include "pendrix/Format.h"
#include "pendrix/Node.h"

namespace {

// A block named in the catalogue wins. Otherwise the path follows from table and record: table T
// and record 7 give T\T_7.dwg.
CString blockDatei(const MatZeile& modul)
{
    const CString name = modul.text(ModulSpalte::Block).value_or(CString());
    if (!name.isEmpty())
        return name + ".dwg";
    const CString tabelle = matGetLinkKey(modul.table);
    return Format("%s\\%s_%s.dwg", tabelle, tabelle, matGetRecordKey(modul.record));
}

} // namespace

AufbauHoehen getAufbauHoehen(const CKreisZone& zone)
{
    const CBauteilElementFHK* bauteil = zone.getBauteilElement();
    if (!bauteil)
        return {};
    const CElexFKHRaumbauteil& flaeche = *zone.getRaumbauteilDaten();
    const double daemmung = bauteil->getSchichtaufbauWertA(flaeche.daemmFall, flaeche.daemmOption);
    const double rohrschicht = bauteil->getSchichtaufbauWertB(flaeche.daemmFall, flaeche.daemmOption);
    const double ueberdeckung = bauteil->getUeberdeckung(flaeche.daemmFall, flaeche.daemmOption).dicke;
    // The pipe height is measured from below the insulation: 0.03 + 0.05 - 0.045 = 0.035 m.
    return {daemmung, rohrschicht, daemmung + rohrschicht - ueberdeckung};
}

// False without a build-up.
bool istModulSystem(const CKreisZone& zone)
{
    const CBauteilElementFHK* bauteil = zone.getBauteilElement();
    return bauteil && bauteil->getVerlegeArt() == VerlegeArt::Module;
}

void addModulWerte(CLeaf& leaf, const CKreisZone& zone)
{
    const MatZeile modul = getModulZeile(zone);
    leaf.AddValue(zone.laenge).AddValue(zone.breite);
    // A missing number becomes 0, so the path stays the fifth value.
    leaf.AddValue(modul.ganzzahl(ModulSpalte::ZeichnungsWert1).value_or(0));
    leaf.AddValue(modul.ganzzahl(ModulSpalte::ZeichnungsWert2).value_or(0));
    leaf.AddValue(Format("%sSupport\\FlhkPlatten\\%s", matDataFolder(), blockDatei(modul)));
}

// "A|1" and "A|2" both give "A".
CString getPipeAreaKey(const CKreisZone& zone)
{
    return tavStrUtil::SubStrLeftFromFirstOccurence(getElementCADKey(&zone), u'|');
}
