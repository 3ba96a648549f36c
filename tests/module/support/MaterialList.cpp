/*
 * Sums the positions of the host's material list into a map, so that tests can compare quantities
 * whatever the order of the list. listedMaterial reads the list as it stands, while
 * makeMaterialList creates it first.
 */
#include "module/support/MaterialList.h"

#include "frame/Numeric.h"
#include "koravel/HtProjekt.h"
#include "koravel/StListeManager.h"
#include "model/buildup/BauteilElementFHK.h"
#include "ombrell/Katalog.h"

Quantities listedMaterial(const CString& subTitle, int locationId)
{
    Quantities quantities;
    for (const CStListeGruppe& group : CStListeManager::getGruppen()) {
        if (!subTitle.isEmpty() && group.untertitel != subTitle)
            continue;
        for (const CStListePosition& position : group.positionen)
            if (locationId == 0 || position.ortId == locationId)
                quantities[position.artikel ? matGetRecordKey(position.artikel) : position.text] += position.menge;
    }
    // Rounded only after all positions are summed, so 0.1 and 0.2 of one article compare equal to
    // 0.3.
    for (auto& [name, quantity] : quantities)
        quantity = roundToDecimals(quantity, 3);
    return quantities;
}

Quantities makeMaterialList(const CString& subTitle)
{
    CStListeManager::erstellen();
    return listedMaterial(subTitle);
}

void takeDefaultArticles()
{
    for (CBauteilElementFHK* system : getAktProjekt()->descendants<CBauteilElementFHK>()) {
        system->getVerteilerSchrankSets();
        system->getEinzelraumregelung();
    }
    makeMaterialList();
}
