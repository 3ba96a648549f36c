// A feed line that is drawn from a circuit to its manifold becomes a chain of feed-line zones.

#include "exchange/commands/FhkAcadUtil.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/editing/Optimierung.h"
#include "circuits/editing/VerteilerWahl.h"
#include "circuits/editing/ZonenLoeschen.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "drumvik/Cad.h"
#include "exchange/commands/CadAntwort.h"
#include "exchange/metadata/Verlegedaten.h"
#include "exchange/sync/ZonenWerte.h"
#include "frame/Numeric.h"
#include "frame/StrLeaf.h"
#include "koravel/CadKeys.h"
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/ElexVerteiler.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/UnitFactors.h"
#include "pendrix/User.h"

#include <algorithm>
#include <set>

namespace {

/// The children of the drawing's answer, by position.
enum AntwortTeil : std::size_t { Kreis, Verlegeflaechen, Ende };

int frage(const CString& text, const CString& knoepfe)
{
    return advMessageBox(text, knoepfe, "Frage"_tr);
}

/// The piece is a strip that holds the flow and the return pipe side by side.
CKreisZone& erzeugeZuleitung(CElexFKHRaumbauteil& flaeche, const CNode& stueck, double laenge)
{
    CKreisZone& zone = *flaeche.owner->createChild<CKreisZone>();
    zone.kreisTyp = KreisTyp::Zuleitung;
    // A negative area is stored as 0, which makes the width below 0 as well.
    zone.flaeche = std::max(stueck.GetDblLeafValue("Area"), 0.0);
    zone.flaecheFest = true;
    zone.laenge = laenge * kMmProM;
    // `laenge` is in m and the zone stores mm. The width follows from area over length: 1.2 m²
    // along 6 m give 0.2 m, stored as 200. The division needs a length above zero, which
    // verlaengere checks before the call.
    zone.breite = zone.flaeche / laenge * kMmProM;
    const CBauteilElementFHK* bauteil = flaeche.getBauteilElement();
    // The strip holds two pipes side by side, so half its width is the spacing to look up: a strip
    // of 200 mm asks for 100 mm. Without a build-up element the index is 0.
    zone.systemIndex = bauteil ? bauteil->findRasterZuAbstand(zone.breite / 2) : 0;
    zone.abstandFest = true;
    saveElementCADKey(&zone, getStrLeaf(stueck, "elementId"));
    flaeche.aktiv = true;
    return zone;
}

/// Whether the selected element is one under which the tree shows zones, and not their references.
bool istGebaeudeGewaehlt()
{
    constexpr int kTypen[] = {ElementTyp::Projekt, ElementTyp::Gebaeude, ElementTyp::Gebaeudeteil, ElementTyp::Geschoss,
                              ElementTyp::Raum};
    return getAktElement() && std::ranges::count(kTypen, getAktElement()->getTyp()) > 0;
}

/// One run of the command.
class Zuleitung
{
public:
    // Lets the user draw first and works on the project afterwards: the circuit is looked up, the
    // target chosen, the pieces turned into zones, and then the end of the chain gets its
    // connection number. The result is true only when at least one zone was made, so a run that
    // merely connects the picked zone directly returns false too.
    bool zeichne()
    {
        const std::unique_ptr<CNode> antwort = lasseZeichnen();
        // The circuit and the laying areas are required, the end is optional: an answer of two
        // children passes and gets the empty node as its end.
        if (!antwort || antwort->GetChildren().size() <= Verlegeflaechen)
            return false;
        const auto& teile = antwort->GetChildren();
        const CNode ohneEnde;
        const CNode& ende = teile.size() > Ende ? *teile[Ende] : ohneEnde;
        // The order matters: bestimmeZiel reads m_kreis through davor(), and findeKreis is what
        // sets it.
        if (!findeKreis(*teile[Kreis]) || !bestimmeZiel(elementZu(ende)))
            return false;

        // Marked before the zones are made, because erzeugeZonen can stop half-way and leave the
        // pieces made so far in the project.
        getAktProjekt()->setModified();
        updateAllViews();
        if (!erzeugeZonen(*teile[Verlegeflaechen]))
            return false;
        // The message does not end the run. If just some of the surfaces are foreign, the zones
        // made on the others are still numbered and laid out below.
        if (m_mitFremderFlaeche || m_zonen.empty()) {
            showMessage(
                "Die gezeichnete Zuleitung konnte keinem Raum zugeordnet werden.\nSomit kann sie nicht in das Projekt eingefügt werden.Wahrscheinliche Ursache: Die Zuleitung  führt im CAD über keine Verlegeflächen."_tr);
        }
        // The last piece in the list is the one that hangs on the target, so its inlet gets the
        // connection number. Without pieces the picked zone takes that part.
        const CKreisZone* erste = m_zonen.empty() ? bindeDirektAn() : m_zonen.back();
        if (erste)
            setzeAnschlussNummer(erste->getKreisEingang(), ende.GetIntLeafValue("AnsNr", 1, -1));

        if (m_zonen.empty())
            aktualisiereVerteiler();
        else
            legeAusUndZeige();
        return !m_zonen.empty();
    }

private:
    std::unique_ptr<CNode> lasseZeichnen()
    {
        const CCadScope cad;
        const auto wahl = cadAufrufen("QadraSelectAnzubindendenKreis");
        if (!wahl)
            return nullptr;
        m_gewaehlt = elementCast<CKreisZone>(elementZu(*wahl));

        CNode anfrage;
        anfrage.AddLeaf("elementId", getStrLeaf(*wahl, "elementId"));
        const CLeaf* punkt = wahl->FindLeaf("ppWCS");
        anfrage.AddLeaf("ppWCS", punkt ? punkt->GetText() : CString());
        const CProElement* verteiler = m_gewaehlt ? m_gewaehlt->getVerteiler() : nullptr;
        anfrage.AddLeaf("verteilerElementId", getElementCADKey(verteiler));
        // Must come before the redraw, which goes through the remembered manifolds and would
        // otherwise find none.
        merkeVerteiler(verteiler);
        aktualisiereVerteiler();
        return cadAufrufen("QadraDrawZuleitung", anfrage);
    }

    bool findeKreis(const CNode& node)
    {
        CProElement* element = elementZu(node);
        if (!element) {
            showMessage(
                "Der angebundene Kreis befindet sich nicht in diesem Projekt.\nSomit kann auch die gerade gezeichnete Zuleitung nicht in das Projekt eingefügt werden."_tr,
                MessageKind::Warning);
        }
        m_kreis = elementCast<CKreisZone>(element);
        return m_kreis != nullptr;
    }

    /// What the circuit hangs under; null when it is not connected.
    CProElement* davor() const { return m_kreis->getReferenz() ? m_kreis->getReferenz()->getParent() : nullptr; }

    /// Null for an end that takes no circuits.
    CProElement* zielAm(CProElement* ende)
    {
        // A line that ends at another zone hangs behind it in series, so the target is that zone's
        // reference. It is null for a zone that is not connected, and bestimmeZiel then treats the
        // line as one without an end.
        if (const auto* zone = elementCast<CKreisZone>(ende)) {
            merkeVerteiler(zone->getVerteiler());
            return zone->getReferenz();
        }
        merkeVerteiler(ende);
        return CElexVerteiler::von(ende) ? ende : nullptr;
    }

    /// False when the user cancelled.
    bool bestimmeZiel(CProElement* ende)
    {
        m_ziel = zielAm(ende);
        const bool mitEnde = m_ziel != nullptr;
        // Without a usable end the target is the place the circuit hangs at now; a circuit that
        // hangs nowhere gets a manifold.
        if (!mitEnde)
            m_ziel = davor() ? davor() : findeOderErzeugeVerteiler(m_kreis);

        const auto* referenzDavor = elementCast<CRefKreisZone>(davor());
        const CKreisZone* zoneDavor = referenzDavor ? referenzDavor->getZone() : nullptr;
        // Nothing needs asking when the circuit hung behind no other zone, or when the line was
        // drawn to the very zone it already hangs behind.
        if (!zoneDavor || (mitEnde && m_ziel == referenzDavor))
            return m_ziel != nullptr;
        if (zoneDavor->kreisTyp == KreisTyp::Zuleitung)
            return klaereAlteZuleitungen(mitEnde);
        return mitEnde || klaereReihenschaltung();
    }

    bool klaereAlteZuleitungen(bool mitEnde)
    {
        const int antwort = frage(
            mitEnde
                ? "Die zeichnerisch angebundene Kreiszone wid bereits mit Zuleitungszonen an den Verteiler angebunden.\nSollen diese Zuleitungen zunächst gelöscht werden?"_tr
                : "Die zeichnerisch angebundene Kreiszone wird bereits mit Zuleitungszonen an den Verteiler angebunden.\nSollen diese Zuleitungen zunächst gelöscht werden?"_tr,
            "Ja;Nein;Abbrechen"_tr);
        if (antwort == Antwort::Ja) {
            loescheZuleitungskette(m_kreis);
            // Without an end m_ziel is the reference of the old feed zone, and with one it may
            // belong to the deleted chain. In both cases the parent is read again, now that the
            // chain is gone.
            if (!mitEnde || m_ziel->isRemoved())
                m_ziel = davor();
        }
        return antwort != Antwort::Abbrechen;
    }

    bool klaereReihenschaltung()
    {
        enum { AnVerteiler, Untereinander, Abbrechen };

        const int antwort = frage(
            "Die zeichnerisch angebundene Kreiszone war zuvor an eine andere Kreiszone angebunden.\nWollen Sie eine neue direkte Anbindung zum Verteiler erstellen,\noder nur die beiden Kreise untereinander anbinden?"_tr,
            "An Verteiler;Untereinander;Abbrechen"_tr);
        CProElement* verteiler = m_kreis->getReferenz()->getParentOfType(ElementTyp::Verteiler);
        // `Untereinander` leaves m_ziel at the reference of the zone in front. The same holds for
        // `An Verteiler` when no manifold is found above it.
        if (antwort == AnVerteiler && verteiler)
            m_ziel = verteiler;
        return antwort != Abbrechen;
    }

    /// False at a piece without a flow pipe; the zones made so far stay.
    bool erzeugeZonen(const CNode& flaechen)
    {
        for (const auto& node : flaechen.GetChildren()) {
            if (node->GetName() != u"rbFKH")
                continue;
            CElexFKHRaumbauteil* flaeche = CElexFKHRaumbauteil::von(elementZu(*node));
            if (!flaeche) {
                m_mitFremderFlaeche = true;
                continue;
            }
            // The ids form a set, so a room is optimised once even if the line crosses several of
            // its surfaces.
            if (const CProElement* raum = flaeche->owner->getParentOfType(ElementTyp::Raum))
                m_raumIds.insert(raum->getId());
            for (const auto& stueck : node->GetChildren()) {
                if (stueck->GetName() == u"PipeArea" && !verlaengere(*flaeche, *stueck))
                    return false;
            }
        }
        return true;
    }

    bool verlaengere(CElexFKHRaumbauteil& flaeche, const CNode& stueck)
    {
        const double laenge = stueck.GetDblLeafValue("PipeLen1");
        if (laenge < kZeroTolerance) {
            showMessage(
                "Zuleitungen, die nur den Rücklauf enthalten,\nkönnen nicht automatisch aus der Zeichnung übernommen werden.\nBitte legen sie diese Zuleitungen manuell an."_tr);
            return false;
        }
        CKreisZone& zone = erzeugeZuleitung(flaeche, stueck, laenge);
        // The new zone goes under the target first, then the previous end of the chain is moved
        // under the new zone. With pieces A, B and C this gives circuit, A, B, C, target. Since
        // the chain is complete after every piece, a stop at a later one leaves the earlier ones
        // connected.
        zone.anbinden(m_ziel);
        (m_zonen.empty() ? m_kreis : m_zonen.back())->anbinden(&zone);
        zone.berechnen(flaeche.getBauteilElement(), flaeche.letzterFallKuehlung);
        m_zonen.push_back(&zone);
        return true;
    }

    /// The picked zone, now connected to the target; null when it is no zone of the project.
    CKreisZone* bindeDirektAn() const
    {
        // Deleting the old feed line can have removed the picked zone, if it was a piece of it.
        if (!m_gewaehlt || m_gewaehlt->isRemoved())
            return nullptr;
        if (!m_ziel->hatKind(m_gewaehlt->getReferenz()) && !hatEigenenAnschluss(*m_gewaehlt, *m_ziel))
            m_gewaehlt->anbinden(m_ziel);
        return m_gewaehlt;
    }

    void legeAusUndZeige() const
    {
        for (const int id : m_raumIds) {
            OptimierungsModus modus = OptimierungsModus::Spreizung;
            optimiereRaum(findElementById(id), modus, false);
        }
        // Where the tree shows zones, the selection goes to the piece nearest the target, which
        // needs a non-empty m_zonen; elsewhere it goes to the circuit's reference.
        if (istGebaeudeGewaehlt())
            gotoElement({Modul::Heizen, m_zonen.back()->getId()});
        else if (const CRefKreisZone* referenz = m_kreis->getReferenz())
            gotoElement({Modul::Heizen, referenz->getId()});
        showMessage(Format("Es wurde(n) %d Zuleitungskreis(e) eingefügt"_tr, m_zonen.size()));
    }

    void merkeVerteiler(const CProElement* element)
    {
        if (CElexVerteiler::von(element))
            m_verteilerIds.insert(element->getId());
    }

    void aktualisiereVerteiler() const
    {
        const CCadScope cad;
        for (const int id : m_verteilerIds) {
            if (const CProElement* verteiler = findElementById(id); hatCADElement(verteiler))
                CElexVerteiler::von(verteiler)->inCadZeichnen(false);
        }
    }

    CKreisZone* m_gewaehlt = nullptr; ///< what the user picked
    CKreisZone* m_kreis = nullptr;    ///< what the drawn line begins at
    CProElement* m_ziel = nullptr;    ///< what its last piece is connected to
    ZonenListe m_zonen;               ///< its pieces, from the circuit on
    bool m_mitFremderFlaeche = false;
    std::set<int> m_raumIds;
    std::set<int> m_verteilerIds;
};

} // namespace

bool CFhkAcadUtil::zuleitungZeichnen()
{
    return Zuleitung().zeichne();
}
