/*
 * Finds or makes the rooms, storeys, flats and manifolds that the nodes of the answer describe.
 * Rooms and manifolds are looked up by CAD key first; if that fails, the node's names lead down
 * from the building part over the storey to the flat, and a missing level is created on the way.
 * The key is then saved on the room or manifold, so that later nodes and the next synchronisation
 * find it directly. New manifolds go below a strand of the plant and are assigned to a storey or
 * flat.
 */
#include "exchange/sync/GebaeudeUebernahme.h"

#include "frame/ElementTyp.h"
#include "frame/StrLeaf.h"
#include "koravel/CadKeys.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/VerteilerElement.h"
#include "pendrix/Format.h"
#include "pendrix/Node.h"
#include "pendrix/Translation.h"

#include <algorithm>

namespace {

/// The number is set after the insertion, which would replace a 0.
CProElement& legeAn(CProElement& parent, int typ, int nummer, const CString& name)
{
    CProElement& element = *parent.createChild(typ);
    element.nummer = nummer;
    element.setBezeichnung(name);
    return element;
}

// Without a name the first child of the kind will do, so nodes that name no storey or flat gather
// in one place instead of making a new element each time.
CProElement* sucheKind(const CProElement& parent, int typ, const CString& name)
{
    return name.isEmpty() ? parent.findNextChild(typ) : parent.findElementByName(typ, name);
}

CProElement& gebaeudeteil()
{
    CHtProjekt& projekt = *getAktProjekt();
    if (CProElement* teil = projekt.getGebaeude()->findNextChild(ElementTyp::Gebaeudeteil))
        return *teil;
    CProElement& teil = *projekt.getGebaeude()->createChild(ElementTyp::Gebaeudeteil);
    // Storeys hang below the building part, so it is made even where the project works without
    // this level, and is hidden there.
    if (projekt.mitGebaeudeteil == 0)
        teil.flags |= ElementFlag::Verborgen;
    return teil;
}

CProElement& geschossAus(const CNode& node)
{
    return cadKindElementSuchenOderAnlegen(getStrLeaf(node, "floorName"), node.GetIntLeafValue("floorNr"));
}

CProElement& wohnungAus(const CNode& node)
{
    return cadWohnungSuchenOderAnlegen(getStrLeaf(node, "apartmentName"), node.GetIntLeafValue("apartmentNr"),
                                       geschossAus(node));
}

// Without a number the text is "-1", which keeps the room out of the match by number in
// cadRaumAnlegen.
CString raumNummerText(const CNode& node)
{
    return getStrLeaf(node, "roomNumber", "-1");
}

/// An equal value is not written, so that a project variable stays in its place.
void setzeTemperatur(CHtWert& temperatur, double wert)
{
    if (temperatur.weichtAbVon(wert))
        temperatur.setValue(wert);
}

void cadRaumDatenSetzen(Raum& raum, const CNode& node)
{
    // An empty name in the answer leaves the room's own name alone.
    if (const CString name = getStrLeaf(node, "roomName"); !name.isEmpty())
        raum.setBezeichnung(name);
    const CString nummerText = raumNummerText(node);
    raum.setKurzbezeichnung(nummerText);
    // Only a text that is the plain form of a whole number sets the numeric field. "12" does;
    // "1.01" and "012" do not come back unchanged from the conversion and are kept as the short
    // name alone.
    if (const int nummer = toInt(nummerText); CString::number(nummer) == nummerText)
        raum.setNummer(nummer);
    setzeTemperatur(raum.getTemperatur(false), node.GetDblLeafValue("roomHeatingTemperature"));
    setzeTemperatur(raum.getTemperatur(true), node.GetDblLeafValue("roomCoolingTemperature"));
    raum.saveCADKey(raum.getCurrentCADKey());
}

CProElement& cadRaumAnlegen(const CNode& node, const QSet<CString>& gezeichneteRaeume)
{
    CProElement& wohnung = wohnungAus(node);
    const int nummer = toInt(raumNummerText(node));
    const CString name = getStrLeaf(node, "roomName", "<Unbenannt>"_tr);

    const std::vector<CProElement*> raeume = wohnung.children(ElementTyp::Raum);
    // A room whose key is among the drawn ones belongs to another node of this answer. As the key
    // is saved below, this also stops a second node with the same number and name from taking the
    // room again. Rooms without a positive number are not matched by name alone.
    const auto gleicher = std::ranges::find_if(raeume, [&](const CProElement* raum) {
        // "1.01 Büro" and "1.02 Büro" have the same number and name, and are two rooms all the same.
        return nummer > 0 && raum->nummer == nummer && raum->getName() == name &&
               !gezeichneteRaeume.contains(getElementCADKey(raum, CadSlot::Raum));
    });
    CProElement& raum = gleicher != raeume.end() ? **gleicher : legeAn(wohnung, ElementTyp::Raum, nummer, name);
    // A node without a key leaves the key of a matched room as it was.
    if (const CString key = getStrLeaf(node, "elementId"); !key.isEmpty())
        saveElementCADKey(&raum, key, CadSlot::Raum);
    return raum;
}

/// Drops the empty manifold that the host gave a new strand. A drawn one is never such a leftover.
void entferneUnbenutztenVerteiler(const CProElement& strang, bool auchZugeordneten)
{
    auto* verteiler = strang.findNextElement<CVerteilerElement>(ElementTyp::Verteiler);
    // An empty, undrawn manifold that is assigned to a storey or flat goes only if
    // auchZugeordneten is true.
    if (verteiler && !verteiler->hasChildren() && !hatCADElement(verteiler) &&
        (auchZugeordneten || verteiler->zugeordneteEbeneId == 0))
        destroyElement(verteiler);
}

// Clears up while it searches: a strand with radiators loses its unused manifold even if that is
// assigned, the strand that is returned only an unassigned one. Strands after the returned one are
// not touched.
CProElement* ersterStrangOhneHeizkoerper(const CProElement& anlage)
{
    for (CProElement* strang : anlage.descendants(ElementTyp::Strang)) {
        const bool mitHeizkoerpern = strang->findNextElement(ElementTyp::Heizkoerper) != nullptr;
        entferneUnbenutztenVerteiler(*strang, mitHeizkoerpern);
        if (!mitHeizkoerpern)
            return strang;
    }
    return nullptr;
}

CProElement& strangFuerNeuenVerteiler()
{
    CProElement& anlage = *getAktProjekt()->getAnlagenWurzel();
    CProElement* strang = nullptr;
    // Where circuits are already referenced, the new manifold joins the strand of the first
    // reference, and no leftover manifold is cleared away.
    if (const CProElement* referenz = anlage.findNextElement(ElementTyp::RefKreisZone)) {
        strang = referenz->getParentOfType(ElementTyp::Strang);
        if (!strang)
            strang = anlage.findNextElement(ElementTyp::Strang);
    } else {
        strang = ersterStrangOhneHeizkoerper(anlage);
    }
    // Without a reference this is the case when the plant has no strand, or when every strand has
    // radiators.
    if (!strang) {
        strang = anlage.createChild(ElementTyp::Strang);
        strang->setBezeichnung("Flächentemperierung"_tr);
    }
    return *strang;
}

void cadVerteilerAnlegen(const CNode& node)
{
    CProElement& strang = strangFuerNeuenVerteiler();
    // Without a flat name wohnungAus is not called, so a manifold that serves a whole storey does
    // not cause a flat to be made.
    const CProElement& ebene = getStrLeaf(node, "apartmentName").isEmpty() ? geschossAus(node) : wohnungAus(node);
    // The children are counted before the manifold is created: a strand with two children gives it
    // the number 3.
    auto& verteiler = static_cast<CVerteilerElement&>(legeAn(strang, ElementTyp::Verteiler, strang.getChildCount() + 1,
                                                             Format("Verteiler (%s)"_tr, ebene.getName())));
    verteiler.zugeordneteEbeneId = ebene.getId();
    saveElementCADKey(&verteiler, getStrLeaf(node, "elementId"));
}

} // namespace

// The number is used only for a new storey; one that is found keeps its own.
CProElement& cadKindElementSuchenOderAnlegen(const CString& floorName, int floorNr)
{
    CProElement& teil = gebaeudeteil();
    CProElement* geschoss = sucheKind(teil, ElementTyp::Geschoss, floorName);
    return geschoss ? *geschoss : legeAn(teil, ElementTyp::Geschoss, floorNr, floorName);
}

CProElement& cadWohnungSuchenOderAnlegen(const CString& apartmentName, int apartmentNr, CProElement& geschoss)
{
    CProElement* wohnung = sucheKind(geschoss, ElementTyp::Wohnung, apartmentName);
    if (wohnung && apartmentName.isEmpty())
        return *wohnung;
    // A number of 0 or less becomes 1.
    if (!wohnung)
        wohnung = &legeAn(geschoss, ElementTyp::Wohnung, std::max(apartmentNr, 1), apartmentName);
    // Reached with a named flat or one made just now. For an existing flat taken without a name
    // the function has returned above, and the project's setting stays.
    if (!getAktProjekt()->hatWohnungen())
        getAktProjekt()->setMitWohnungen(true);
    return *wohnung;
}

QSet<CString> cadRaumKeys(const CNode& antwort)
{
    QSet<CString> keys;
    for (const auto& objekt : antwort.GetChildren()) {
        if (objekt->GetName() == u"room")
            keys.insert(getStrLeaf(*objekt, "elementId"));
    }
    // With an empty entry in the set, cadRaumAnlegen would take a project room whose key is empty
    // for a drawn one and would not match it.
    keys.remove({});
    return keys;
}

bool cadRaumUebernehmen(const CNode& node, const QSet<CString>& gezeichneteRaeume)
{
    // A known room is updated where it stands, even if the node names another storey or flat.
    CProElement* element = findElementByCADKey(getStrLeaf(node, "elementId"), CadSlot::Raum);
    Raum* raum = elementCast<Raum>(element ? element : &cadRaumAnlegen(node, gezeichneteRaeume));
    if (raum)
        cadRaumDatenSetzen(*raum, node);
    return raum != nullptr;
}

Raum* cadRaumDerVerlegeflaeche(const CNode& node)
{
    const CString key = getStrLeaf(node, "roomId");
    CProElement* raum = findElementByCADKey(key, CadSlot::Raum);
    // An area may come before its room in the answer. The room made here gets the key at once, so
    // cadRaumUebernehmen finds it later and fills in its data instead of making a second one.
    if (!raum) {
        CProElement& wohnung = wohnungAus(node);
        raum = &legeAn(wohnung, ElementTyp::Raum, wohnung.getChildCount() + 1, "<Unbenannt>"_tr);
        saveElementCADKey(raum, key, CadSlot::Raum);
    }
    return elementCast<Raum>(raum);
}

bool cadVerteilerUebernehmen(const CNode& node)
{
    // A key that sits on another kind of element gives false, and no manifold is made.
    if (const CProElement* element = findElementByCADKey(getStrLeaf(node, "elementId")))
        return element->getTyp() == ElementTyp::Verteiler;
    cadVerteilerAnlegen(node);
    return true;
}
