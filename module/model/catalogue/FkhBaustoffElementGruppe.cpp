/*
 * A group is written only when it has a source, and the table itself is never stored, just its
 * name. Reading "Src" looks the table up again by that name and sets the flag that lets the next
 * save write the group.
 */
#include "model/catalogue/FkhBaustoffElementGruppe.h"

#include "frame/ElementTyp.h"
#include "frame/SolvantoApp.h"
#include "ombrell/Katalog.h"

CFkhBaustoffElementGruppe::CFkhBaustoffElementGruppe()
{
    setTyp(ElementTyp::FkhBaustoffGruppe);
}

int CFkhBaustoffElementGruppe::getBildIndex() const
{
    return theApp.GetElementImageIndex(getTyp()) + (hatQuelle ? 1 : 0);
}

ProNodePtr CFkhBaustoffElementGruppe::saveToNode()
{
    if (!hatQuelle)
        return nullptr;
    ProNodePtr node = CBaustoffElementGruppe::saveToNode();
    node->write("Src")(quellName);
    return node;
}

bool CFkhBaustoffElementGruppe::readAttributes(const CProAttribut& record, LadeArt art)
{
    if (record.name == "Src") {
        record.read()(quellName);
        datensatz = matRootTable(quellName);
        hatQuelle = true;
        return true;
    }
    // "GD" is accepted but its value is dropped; the rest is left to the base class.
    return record.name == "GD" || CBaustoffElementGruppe::readAttributes(record, art);
}
