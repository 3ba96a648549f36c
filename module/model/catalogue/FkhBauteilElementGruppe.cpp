/*
 * Ties folders of the component table to catalogue tables and lets a new component be created from
 * any of them. The folder's depth below its parents decides what it stands for, so nothing but the
 * parent chain tells a data set folder from a system group folder. Reading a project restores the
 * table from its stored name.
 */
#include "model/catalogue/FkhBauteilElementGruppe.h"

#include "frame/ElementTyp.h"
#include "frame/SolvantoApp.h"
#include "koravel/HtProjekt.h"
#include "model/catalogue/KatalogDialoge.h"
#include "ombrell/Katalog.h"

CFkhBauteilElementGruppe::CFkhBauteilElementGruppe()
{
    setTyp(ElementTyp::FkhBauteilGruppe);
}

CFkhBauteilElementGruppe* CFkhBauteilElementGruppe::oberste()
{
    const CProElement* tabelle = getAktProjekt() ? getAktProjekt()->getBauteilTabelle() : nullptr;
    return tabelle ? tabelle->findNextChild<CFkhBauteilElementGruppe>(ElementTyp::FkhBauteilGruppe) : nullptr;
}

int CFkhBauteilElementGruppe::getBildIndex() const
{
    return theApp.GetElementImageIndex(getTyp());
}

CProElement* CFkhBauteilElementGruppe::insertChild(CProElement* child, int index)
{
    if (child) {
        CProElement* eingefuegt = CBauteilElementGruppe::insertChild(child, index);
        // At once, or the project would be saved differently after it has been read again.
        refreshState();
        return eingefuegt;
    }

    const auto& dialog = katalogDialoge().neuesSystemBauteil;
    if (!dialog)
        return nullptr;
    // No folder of this class above means that this is the top one, which has nothing to
    // preselect.
    const auto* darueber = elementCast<CFkhBauteilElementGruppe>(getParent());
    if (!darueber)
        return dialog(nullptr, nullptr);
    // With two such folders above, this one is a system group and its parent holds the systems
    // table. With one, its own table is the systems table.
    const bool istSystemGruppe = elementCast<CFkhBauteilElementGruppe>(darueber->getParent());
    return istSystemGruppe ? dialog(darueber->katalogObjekt, katalogObjekt) : dialog(katalogObjekt, nullptr);
}

void CFkhBauteilElementGruppe::refreshState()
{
    if (getParent() && getParent()->getTyp() == ElementTyp::BauteilTabelle && hasChildren())
        flags |= ElementFlag::Verwaltet;
    CBauteilElementGruppe::refreshState();
}

ProNodePtr CFkhBauteilElementGruppe::saveToNode()
{
    ProNodePtr node = CBauteilElementGruppe::saveToNode();
    if (!quellName.isEmpty())
        node->write("Src")(quellName, datensatzEbene);
    return node;
}

bool CFkhBauteilElementGruppe::readAttributes(const CProAttribut& record, LadeArt art)
{
    if (record.name != "Src")
        return CBauteilElementGruppe::readAttributes(record, art);
    // Must keep the order in which saveToNode writes the two values.
    record.read()(quellName, datensatzEbene);
    katalogObjekt = matRootTable(quellName);
    return true;
}
