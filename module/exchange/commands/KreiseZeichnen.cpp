// Drawing the circuits of one laying area.

#include "exchange/commands/FhkAcadUtil.h"

#include "circuits/zones/KreisZone.h"
#include "drumvik/Cad.h"
#include "exchange/sync/CadUpdateFlags.h"
#include "koravel/CadKeys.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/ElexFKHRaumbauteil.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"

#include <algorithm>
#include <optional>

namespace {

/// A laying area, and those of its openings and zones that are drawn with it.
struct Zeichenauftrag
{
    // Null until the first element of the selection has been accepted.
    CProElement* verlegeflaeche = nullptr;
    std::vector<CProElement*> elemente;

    // Two selected zones of one area both bring in its openings; the check keeps each element
    // once, in the order of its first arrival.
    void add(CProElement* element)
    {
        if (std::ranges::count(elemente, element) == 0)
            elemente.push_back(element);
    }

    // Needs verlegeflaeche to be set, so setzeVerlegeflaeche has to have succeeded before.
    void addOeffnungen()
    {
        for (RaumBauteil* bauteil : verlegeflaeche->descendants<RaumBauteil>()) {
            if (RaumbauteilArt::istOeffnung(bauteil->art))
                add(bauteil);
        }
    }

    /// False, with a message, when the area cannot be drawn along with what came before.
    bool setzeVerlegeflaeche(CProElement* kandidat)
    {
        // The same area may come again, which lets the user select several of its zones.
        if (verlegeflaeche && verlegeflaeche != kandidat) {
            showMessage("Bitte wählen Sie zum Zeichnen nur Elemente einer einzigen Verlegefläche."_tr,
                        MessageKind::Warning);
            return false;
        }
        if (!CElexFKHRaumbauteil::bauteilElementVon(kandidat)) {
            showMessage("Bitte wählen Sie zunächst ein System für die Verlegefläche aus."_tr, MessageKind::Warning);
            return false;
        }
        verlegeflaeche = kandidat;
        return true;
    }
};

// Gives nothing both when an element is refused and when the selection holds neither a zone nor a
// room component. Other elements are passed over.
std::optional<Zeichenauftrag> sammle(const std::vector<CProElement*>& auswahl)
{
    Zeichenauftrag auftrag;
    for (CProElement* element : auswahl) {
        const bool istZone = elementCast<CKreisZone>(element) != nullptr;
        if (!istZone && !elementCast<RaumBauteil>(element))
            continue;
        // A zone is represented by its parent, the component it is laid in.
        if (!auftrag.setzeVerlegeflaeche(istZone ? element->getParent() : element))
            return std::nullopt;
        if (istZone) {
            auftrag.add(element);
            auftrag.addOeffnungen();
        } else if (auswahl.size() == 1) {
            // An area brings all its zones only when it is selected alone. Selected together with
            // two of its zones, it adds nothing, and those two are drawn with the openings.
            auftrag.addOeffnungen();
            for (CProElement* zone : element->descendants(ElementTyp::KreisZone))
                auftrag.add(zone);
        }
    }
    return auftrag.verlegeflaeche ? std::optional(auftrag) : std::nullopt;
}

/// A laying area that was drawn when the project was last saved can be made again from the outline it had.
void erzeugeAusErfassterFlaeche(CProElement& verlegeflaeche, std::unique_ptr<CNode>& baum)
{
    // The question stands last in the condition, so the user sees it only when the area is not
    // drawn now but was at the last save.
    if (hatCADElement(&verlegeflaeche) || !hatGespeichertesCADElement(&verlegeflaeche) ||
        !askYesNo("Möchten Sie die gesamte erfasste Fläche verwenden ?"_tr))
        return;

    CNode anfrage(getElementLastSavedCADKey(&verlegeflaeche));
    // The tree is lent to the request for the call and taken back by its name afterwards, with or
    // without an answer, so that the caller has it again for drawing.
    const CString name = anfrage.AddChild(std::move(baum)).GetName();
    const auto antwort = cadAufrufen("QadraAutoGenerateIsoArea", anfrage);
    baum = anfrage.TakeChild(name);
    if (const CLeaf* key = antwort ? antwort->FindLeaf("elementId") : nullptr) {
        // The tree was built before the area had this key, so the key goes into the project and
        // into the tree.
        saveElementCADKey(&verlegeflaeche, key->GetStrValue());
        baum->SetStrLeafValue("elementId", key->GetStrValue());
        getAktProjekt()->setModified();
    }
}

/// False when the user cancelled.
bool loescheAlteKreise(const Zeichenauftrag& auftrag)
{
    // The values are the positions of the buttons in the text below, so both have to keep the same
    // order.
    enum { Nein, MitVerlegeflaeche, OhneVerlegeflaeche, Abbrechen };

    // The list holds zones and openings but not the area itself, so a drawn area alone does not
    // raise the question.
    if (std::ranges::none_of(auftrag.elemente, [](const CProElement* element) { return hatCADElement(element); }))
        return true;
    const int antwort =
        advMessageBox("Es sind bereits Kreise eingezeichnet worden.\nSollen diese zunächst gelöscht werden?"_tr,
                      "Nein;Ja, mit Verlegefläche;Ja, ohne Verlegefläche;Abbrechen"_tr, "Kreise löschen"_tr);
    // Deleting the area takes the zones below it along. Those have no keys left when the list is
    // deleted next and are passed over there.
    if (antwort == MitVerlegeflaeche)
        CFhkAcadUtil::cadElementeLoeschen({auftrag.verlegeflaeche});
    if (antwort == MitVerlegeflaeche || antwort == OhneVerlegeflaeche)
        CFhkAcadUtil::cadElementeLoeschen(auftrag.elemente);
    // Nein also goes on to draw; the old circuits then stay in the drawing.
    return antwort != Abbrechen;
}

} // namespace

bool CFhkAcadUtil::kreiseZeichnen(const std::vector<CProElement*>& elemente)
{
    const std::optional<Zeichenauftrag> auftrag = sammle(elemente);
    if (!auftrag)
        return false;
    const CCadScope cad;
    if (!cad.istVerbunden())
        return false;

    CElexFKHRaumbauteil& flaeche = *CElexFKHRaumbauteil::von(auftrag->verlegeflaeche);
    std::unique_ptr<CNode> baum = flaeche.cadUpdateBaumErstellen(auftrag->elemente, CadUpdateFlags::Alle);
    erzeugeAusErfassterFlaeche(*auftrag->verlegeflaeche, baum);
    if (!loescheAlteKreise(*auftrag))
        return false;

    const auto antwort = cadAufrufen("QadraDrawFhkElement", *baum);
    if (!antwort)
        return false;
    // The answer is read with the same flags that the tree was built with.
    flaeche.cadAntwortLesen(*antwort, CadUpdateFlags::Alle);
    getAktProjekt()->setModified();
    return true;
}
