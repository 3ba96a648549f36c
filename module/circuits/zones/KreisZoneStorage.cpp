/*
 * Writes a zone to its project node and reads it back. Each record has one field list that serves
 * both directions, so the order of the arguments is the storage format. A partner is stored as a
 * node of its own kind inside that of its owner, and after loading it receives from the owner the
 * values that both share.
 */
#include "circuits/zones/KreisZone.h"

#include "pendrix/Format.h"

namespace {

constexpr auto kGrunddaten = "GD";
constexpr auto kHeizFall = "rpHeiz";
constexpr auto kKuehlFall = "rpKuehl";
constexpr auto kArtikel = "psMat";
constexpr auto kModul = "systemModul";
constexpr auto kPartner = "KreisZoneRL";

void fallFelder(CProAttBase io, sKreisFallDaten& fall)
{
    // Platzhalter holds a position that has no field here. Without it the values behind it would
    // be read into the wrong fields.
    io(fall.sollLeistung, fall.maxLeistung, fall.leistungFest, fall.raumTemperatur, fall.gegenTemperatur,
       fall.reserveFlag, fall.oberflaechenTemperatur, Platzhalter{}, fall.spreizung);
}

void modulFelder(CProAttBase io, CKreisZone& zone)
{
    io(zone.modulTabelle, AlsArtikel{zone.modulDatensatz}, zone.modulZeile);
}

void mitVierStellen(CProAttBase& io, double& faktor)
{
    // Only writing rounds: 0.98765 is stored as 0.9877.
    if (io.isReading())
        io(faktor);
    else
        io(Format("%.4f", faktor));
}

} // namespace

void CKreisZone::grunddaten(CProAttBase io)
{
    io(kreisTyp, Platzhalter{2}, flaeche, wirksameFlaeche, Platzhalter{}, abstandFest, Platzhalter{5}, flaecheFest);
    // The whole length is stored once, with the owner.
    if (owner)
        io(0.0);
    else
        io(rohrlaenge);
    io(rohrlaengeFest, rohrlaengeAnteil, Platzhalter{}, feedAlongWidth, laenge, feedAlongLength, breite);
    mitVierStellen(io, laengenFaktor);
    io(systemIndex, verlegemuster, moduleInt, moduleValues, dehnfugenDurchfuehrungenCad, flaechenFaktor);
    mitVierStellen(io, rasterVerhaeltnis);
    io(cadText);
}

ProNodePtr CKreisZone::saveToNode()
{
    ProNodePtr node = CProElement::saveToNode();
    grunddaten(node->write(kGrunddaten));
    fallFelder(node->write(kHeizFall), heizFall);
    fallFelder(node->write(kKuehlFall), kuehlFall);
    // Articles and module are written only if there are any; without the record the fields keep
    // their values on reading.
    if (!artikel.empty())
        node->write(kArtikel)(artikel);
    if (modulTabelle)
        modulFelder(node->write(kModul), *this);
    if (partner)
        node->addKind(kPartner, erzeugePartner().saveToNode());
    return node;
}

void CKreisZone::loadFromNode(CProNodeBase& node, LadeArt art)
{
    // Taken out first, or the host would make a child of it.
    std::optional<CProNodeBase> partnerNode = owner ? std::nullopt : node.takeKind(kPartner);
    CProElement::loadFromNode(node, art);
    if (partnerNode) {
        CKreisZone& ruecklauf = erzeugePartner();
        ruecklauf.loadFromNode(*partnerNode, art);
        // Must follow both loads: the owner's values are known only then, and the partner's own
        // record holds 0 for the whole length.
        ruecklauf.verknuepfungsId = verknuepfungsId;
        ruecklauf.rohrlaenge = rohrlaenge;
    }
}

bool CKreisZone::readAttributes(const CProAttribut& record, LadeArt art)
{
    if (record.name == kGrunddaten)
        grunddaten(record.read());
    else if (record.isNamedNoCase(kHeizFall))
        fallFelder(record.read(), heizFall);
    else if (record.isNamedNoCase(kKuehlFall))
        fallFelder(record.read(), kuehlFall);
    else if (record.isNamedNoCase(kArtikel))
        record.read()(artikel);
    else if (record.isNamedNoCase(kModul))
        modulFelder(record.read(), *this);
    else
        return CProElement::readAttributes(record, art);
    return true;
}
