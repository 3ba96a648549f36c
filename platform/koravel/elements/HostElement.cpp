/*
 * Saves an element's fields as one record beside what the base class writes, and reads them back
 * through the same felder list, so both directions agree.
 */
#include "koravel/elements/HostElement.h"

namespace {

const CString kWerteRecord = "Werte";

} // namespace

ProNodePtr CHostElement::saveToNode()
{
    ProNodePtr node = CProElement::saveToNode();
    CProAttBase io = node->write(kWerteRecord);
    felder(io);
    return node;
}

bool CHostElement::readAttributes(const CProAttribut& record, LadeArt art)
{
    if (record.name != kWerteRecord)
        return CProElement::readAttributes(record, art);
    CProAttBase io = record.read();
    felder(io);
    return true;
}
