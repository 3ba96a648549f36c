/*
 * Ties one circuit to its outlet: it finds the circuit's zones through the references below it,
 * derives main zone, room, name and number from them, and stores the basic data. Zones and what
 * follows from them are not cached, so each query walks the tree again and sees a change of
 * children or siblings at once. The section pipes work differently: they are pointers into the
 * list of a Tichelmann connection, kept in the file as catalogue keys and looked up again on
 * reading and after a move.
 */
#include "circuits/connections/KreisEingang.h"

#include "circuits/connections/Tichelmann.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "frame/SolvantoApp.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

namespace {

constexpr auto kGrunddaten = "GD";

CString kurzzeichen()
{
    return "@Kurzbezeichnung für Verteileranschluss - nur zwei Buchstaben!@VA"_tr;
}

// An empty name counts as standard too. The comparison is with the translated texts, the form in
// which the constructor sets its own.
bool istStandardName(const CString& name)
{
    return name.isEmpty() || name == "Tichelmann"_tr || name == "Tichelmannanbindung"_tr ||
           name == "Verteileranschluss"_tr;
}

/// Section pipes exist only in the list of a Tichelmann connection, which serves itself and its children.
const CFkhRohr* findeRohrFuer(const CKreisEingang& anschluss, MatRecord satz)
{
    const auto* tichelmann = dynamic_cast<const CTichelmann*>(&anschluss);
    if (!tichelmann)
        tichelmann = elementCast<CTichelmann>(anschluss.getParent());
    return tichelmann ? tichelmann->findeRohr(satz) : nullptr;
}

/// A section pipe is stored by its catalogue key.
void rohrFeld(CProAttBase& io, const CFkhRohr*& rohr, const CKreisEingang& anschluss)
{
    // 0 stands for no pipe. Writing leaves the pointer alone; reading replaces it by a lookup with
    // the key just read, so the parent and its pipe list must be there by then. Where no
    // Tichelmann connection is found the pointer becomes null, and relink cannot restore it, since
    // the key is gone with the pipe.
    MatRecord satz = rohr ? rohr->satz : 0;
    io(AlsArtikel{satz});
    if (io.isReading())
        rohr = findeRohrFuer(anschluss, satz);
}

} // namespace

CKreisEingang::CKreisEingang() : CProElement(ElementTyp::KreisEingang)
{
    flags |= ElementFlag::Verwaltet | ElementFlag::Hydraulisch | ElementFlag::Nummeriert;
    CProElement::setBezeichnung("Verteileranschluss"_tr);
    setKurzbezeichnung(kurzzeichen() + "$NR2");
}

ZonenListe CKreisEingang::getZonen() const
{
    ZonenListe zonen;
    for (const CProElement* referenz = findNextElement(ElementTyp::RefKreisZone); referenz;
         referenz = findNextElement(ElementTyp::RefKreisZone, referenz)) {
        // A reference without a linked zone is passed over, so callers get no null in the list.
        if (auto* zone = referenz->getVerknuepftesElement<CKreisZone>())
            zonen.push_back(zone);
    }
    return zonen;
}

ZonenListe CKreisEingang::getZonenMitRuecklauf() const
{
    ZonenListe zonen = getZonen();
    for (CRefKreisZone* referenz : children<CRefKreisZone>())
        referenz->aktualisiereRuecklaufZonen(zonen);
    return zonen;
}

CKreisZone* CKreisEingang::getHauptZone() const
{
    const ZonenListe zonen = getZonen();
    for (CKreisZone* zone : zonen) {
        const CProElement* raum = zone->getRaum();
        // Without a chosen room the first Heizzone wins, even one that lies in no room; with a
        // chosen room, the zone's room must match.
        if (zone->istHeizzone() && (versorgterRaumId == 0 || (raum && raum->getId() == versorgterRaumId)))
            return zone;
    }
    // Also reached when the chosen room has no Heizzone in this circuit: the last zone then stands
    // in, whatever its room.
    return zonen.empty() ? nullptr : zonen.back();
}

CProElement* CKreisEingang::getVersorgterRaum() const
{
    // The choice counts only while a zone of this circuit lies in that room. The id is not
    // cleared, so the choice holds again once such a zone is back. Any kind of zone will do here,
    // whereas getHauptZone asks for a Heizzone.
    if (CProElement* gewaehlter = versorgterRaumId != 0 ? findElementById(versorgterRaumId) : nullptr) {
        for (const CKreisZone* zone : getZonen()) {
            if (zone->getRaum() == gewaehlter)
                return gewaehlter;
        }
    }
    const CKreisZone* hauptzone = getHauptZone();
    return hauptzone ? hauptzone->getRaum() : nullptr;
}

CBauteilElementFHK* CKreisEingang::getZonenSystemDaten() const
{
    const ZonenListe zonen = getZonen();
    return zonen.empty() ? nullptr : zonen.back()->getBauteilElement();
}

bool CKreisEingang::istFallAktiv(bool kuehlfall) const
{
    const CElexFKHRaum* raum = CElexFKHRaum::von(getVersorgterRaum());
    return raum && raum->isFallAktiv(kuehlfall);
}

bool CKreisEingang::istRingleitung() const
{
    const auto* erste = findNextChild<CRefKreisZone>(ElementTyp::RefKreisZone);
    return erste && erste->istRingZuleitung();
}

bool CKreisEingang::istLetzterFallKuehlung() const
{
    const CKreisZone* hauptzone = getHauptZone();
    const CElexFKHRaumbauteil* daten = hauptzone ? hauptzone->getRaumbauteilDaten() : nullptr;
    return daten && daten->letzterFallKuehlung;
}

double CKreisEingang::getGesamtRohrlaenge(bool mitAnbindeleitung) const
{
    // The feed line counts only for the connection that was asked: nested connections are called
    // with false, so theirs stay out of the sum.
    double laenge = mitAnbindeleitung ? anbindelaenge : 0;
    for (CProElement* kind : children()) {
        if (const auto* referenz = elementCast<CRefKreisZone>(kind))
            laenge += referenz->getRohrlaenge();
        else if (const auto* anschluss = elementCast<CKreisEingang>(kind))
            laenge += anschluss->getGesamtRohrlaenge(false);
    }
    return laenge;
}

int CKreisEingang::getLaufendeNummer() const
{
    const int stelle = getParent() ? getParent()->getChildIndex(this) : -1;
    if (stelle < 0)
        return nummer;

    // Each ring in front takes one outlet more than its place in the list. For the third child
    // with one ring before it, stelle is 2, which gives 3, and the ring adds 1: outlet 4. Whether
    // this connection is itself a ring makes no difference here.
    int abgang = stelle + 1;
    for (int davor = 0; davor < stelle; ++davor) {
        if (const auto* anschluss = elementCast<CKreisEingang>(getParent()->getChild(davor)))
            abgang += anschluss->istRingleitung();
    }
    return abgang;
}

CString CKreisEingang::getNummerText() const
{
    const int abgang = getLaufendeNummer();
    return istRingleitung() ? FormatText("1!%i+2!%i", abgang, abgang + 1) : FormatText("1!%02i", abgang);
}

CString CKreisEingang::getBezeichnung() const
{
    return getTyp() == ElementTyp::Tichelmann ? CProElement::getBezeichnung() : kurzzeichen() + getNummerText();
}

CString CKreisEingang::getTypName() const
{
    // Each room once, and a room whose name lies within another's still counts.
    QStringList raeume;
    // Rooms are told apart by name, so two of the same name appear once. If no room is found, the
    // name from the base class is used after all.
    if (istStandardName(getName())) {
        for (const CKreisZone* zone : getZonen()) {
            const CProElement* raum = zone->istHeizzone() ? zone->getRaum() : nullptr;
            if (raum && !raeume.contains(raum->getTypName()))
                raeume << raum->getTypName();
        }
    }
    return raeume.isEmpty() ? CProElement::getTypName() : raeume.join('\\');
}

int CKreisEingang::getBildIndex() const
{
    return theApp.GetElementImageIndex(getTyp());
}

double CKreisEingang::getWert(int wertId, double fallback) const
{
    switch (wertId) {
    case WertId::VorlaufHeizen:
    case WertId::VorlaufKuehlen:
        // Without a parent the answer is 0, not the fallback. auslegen takes its inlet temperature
        // from here.
        return getParent() ? getParent()->getWert(wertId) : 0;
    case WertId::MassenstromHeizen:
        return heizFall.massenstrom;
    case WertId::MassenstromKuehlen:
        return kuehlFall.massenstrom;
    case WertId::Anzahl:
        return istRingleitung() ? 2 : 1;
    default:
        return CProElement::getWert(wertId, fallback);
    }
}

// Looks each pipe up by its key in the list that applies now. Under a parent that is no Tichelmann
// connection the pointer becomes null, while the flags for the user's choice stay as they are.
void CKreisEingang::relink()
{
    // The pipes of a moved connection still belong to the Tichelmann connection it has left.
    for (const CFkhRohr** rohr : {&rohrVL, &rohrRL})
        if (*rohr)
            *rohr = findeRohrFuer(*this, (*rohr)->satz);
}

bool CKreisEingang::isValidParent(const CProElement* candidate) const
{
    return candidate &&
           (candidate->getTyp() == ElementTyp::Verteiler || candidate->getTyp() == ElementTyp::Kuehlverteiler ||
            candidate->getTyp() == ElementTyp::Tichelmann);
}

bool CKreisEingang::removeChild(CProElement* child, bool destroy)
{
    if (!CProElement::removeChild(child, destroy))
        return false;
    if (CProElement* parent = getParent()) {
        // The parent is told while this element is still in place. Once the last child has gone,
        // the parent removes this element with destroy set, so nothing after that call may touch a
        // member.
        parent->notifyChanged();
        if (!hasChildren())
            parent->removeChild(this, true);
    }
    return true;
}

// Serves both directions, so the order of the io calls is the order in the file. A field moved or
// inserted in between would shift those behind it in stored projects.
void CKreisEingang::grunddaten(CProAttBase io)
{
    io(einzelraumRegelungId, versorgterRaumId, teilstreckeVL, teilstreckeRL, rohrVLGewaehlt);
    rohrFeld(io, rohrVL, *this);
    io(rohrRLGewaehlt);
    rohrFeld(io, rohrRL, *this);
    io(anbindelaenge, boegenVL, boegenRL);
    io(heizFall.spreizungFest, heizFall.spreizung, kuehlFall.spreizungFest, kuehlFall.spreizung);
    // Older files keep only the spread designed with, and that is all there is of what the user typed.
    if (io.isReading())
        for (sAnschlussFallDaten* fall : {&heizFall, &kuehlFall})
            fall->vorgegebeneSpreizung = fall->spreizung;
    // Has to come last: where a record ends before these two values, the copies made above remain.
    io(heizFall.vorgegebeneSpreizung, kuehlFall.vorgegebeneSpreizung);
}

ProNodePtr CKreisEingang::saveToNode()
{
    ProNodePtr node = CProElement::saveToNode();
    grunddaten(node->write(kGrunddaten));
    return node;
}

bool CKreisEingang::readAttributes(const CProAttribut& record, LadeArt art)
{
    if (record.name != kGrunddaten)
        return CProElement::readAttributes(record, art);
    grunddaten(record.read());
    return true;
}
