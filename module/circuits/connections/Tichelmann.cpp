/*
 * Keeps the pipe dimensions of a reverse-return line: it chooses the pipe system, reads its
 * dimensions into a list, answers lookups in that list, and saves and loads it all. The list is
 * sorted by inner diameter, and the lookups depend on that order. Pipe sections hold bare pointers
 * into it, so those of the connections and of the element itself are reset before the list is
 * emptied, and on loading the list is filled before the records that name pipes are read.
 */
#include "circuits/connections/Tichelmann.h"

#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "frame/ElementTyp.h"
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "model/buildup/BauteilElementFHK.h"
#include "ombrell/Katalog.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

#include <algorithm>

namespace {

constexpr char kGrunddaten[] = "GD";
constexpr char kRohrSystem[] = "RohrSys";
constexpr char kDimension[] = "RDim";
/// The connection's record has the same name as the Tichelmann's own, and more fields.
constexpr int kEigeneFelder = 4;

/// The table "Rohrdaten" at the root of a data set.
namespace DimensionSpalte {
constexpr int Anschlussart = 0;
constexpr int Nennweite = 1;
constexpr int Aussendurchmesser = 2;
constexpr int Innendurchmesser = 3;
constexpr int Wert4 = 4;
constexpr int Wert5 = 5;
constexpr int Bezeichnung = 6;
constexpr int Rohrliste = 7;
} // namespace DimensionSpalte
/// The column of "Rohrliste".
constexpr int kSpalteRauheit = 2;

// Expects the pipe system to be the current data set, because both root tables are looked up
// there. Missing numbers become 0 and a missing name an empty text. The roughness is not in the
// dimension's own row but in the row of "Rohrliste" that it refers to.
CFkhRohr leseRohr(MatRecord satz)
{
    const MatZeile zeile = matRow(matRootTable("Rohrdaten"), satz);
    CFkhRohr rohr;
    rohr.satz = satz;
    rohr.artikel = zeile.verweis(DimensionSpalte::Anschlussart);
    rohr.dn = zeile.ganzzahl(DimensionSpalte::Nennweite).value_or(0);
    rohr.aussendurchmesser = zeile.zahl(DimensionSpalte::Aussendurchmesser).value_or(0);
    rohr.innendurchmesser = zeile.zahl(DimensionSpalte::Innendurchmesser).value_or(0);
    rohr.wert4 = zeile.ganzzahl(DimensionSpalte::Wert4).value_or(0);
    rohr.wert5 = zeile.ganzzahl(DimensionSpalte::Wert5).value_or(0);
    rohr.bezeichnung = zeile.text(DimensionSpalte::Bezeichnung).value_or(CString());
    rohr.listenSatz = zeile.verweis(DimensionSpalte::Rohrliste);
    rohr.rauheit = matRow(matRootTable("Rohrliste"), rohr.listenSatz).zahl(kSpalteRauheit).value_or(0);
    return rohr;
}

// Serves both writing and reading, so the two cannot drift apart. The order of the fields is the
// stored format; changing it would make saved projects read wrongly.
void rohrFelder(CProAttBase io, CFkhRohr& rohr)
{
    io(AlsArtikel{rohr.satz}, AlsArtikel{rohr.artikel}, rohr.dn, rohr.aussendurchmesser, rohr.innendurchmesser,
       rohr.rauheit, rohr.wert4, rohr.wert5, rohr.bezeichnung, AlsArtikel{rohr.listenSatz});
}

bool istEigenerSatz(const CProAttribut& record)
{
    // Tells the two records of the same name apart by their length. Whoever adds a field to
    // `felder` must raise `kEigeneFelder` as well, or the own record would be passed on to the
    // base class.
    return record.name == kGrunddaten && record.read().getSubStringCount() <= kEigeneFelder;
}

const CBauteilElementFHK* getSystemDerErstenZone(const CProElement& anschluss)
{
    const auto* referenz = anschluss.findNextElement<CRefKreisZone>(ElementTyp::RefKreisZone);
    const CKreisZone* zone = referenz ? referenz->getZone() : nullptr;
    return zone ? zone->getBauteilElement() : nullptr;
}

/// The first pipe that passes, else the last; null without pipes.
template <typename Pruefung>
const CFkhRohr* erstesOderLetztes(const std::list<CFkhRohr>& rohre, Pruefung genuegt)
{
    if (rohre.empty())
        return nullptr;
    // Gives the smallest sufficient pipe only because the list is in rising order. With inner
    // diameters 12, 16 and 20, a demand of 15 yields 16, and a demand of 25 falls back to 20.
    const auto rohr = std::ranges::find_if(rohre, genuegt);
    return rohr == rohre.end() ? &rohre.back() : &*rohr;
}

} // namespace

CTichelmann::CTichelmann()
{
    setTyp(ElementTyp::Tichelmann);
    flags |= ElementFlag::Zusammengesetzt;
    CProElement::setBezeichnung("Tichelmann"_tr);
    setKurzbezeichnung("@Kurzbezeichnung für Tichelmann - nur zwei Buchstaben!@TM"_tr + "$NR2");
}

std::vector<CKreisEingang*> CTichelmann::getAnbindungen() const
{
    return children<CKreisEingang>(ElementTyp::KreisEingang);
}

bool CTichelmann::isValidParent(const CProElement* candidate) const
{
    return candidate && candidate->getTyp() == ElementTyp::Verteiler;
}

CMatTable* CTichelmann::ladeSysteme(bool neu)
{
    // When no default can be found the present system stays, even with `neu`, so the answer is
    // null only if there was none before.
    if (!rohrSystem || neu)
        if (CMatTable* standard = findeStandardSystem())
            ladeRohrdaten(standard);
    return rohrSystem;
}

CMatTable* CTichelmann::findeStandardSystem() const
{
    // The default depends on the first zone, so there is none until a circuit with a zone and a
    // data set exists.
    const CBauteilElementFHK* bauteil = getSystemDerErstenZone(*this);
    if (!bauteil || !bauteil->datensatz)
        return nullptr;
    const CMatTable* systeme =
        matRootTable(Format("%s\\Heizung.TichelmannSysteme", matGetDataSetPath(bauteil->datensatz)));
    return matDefaultTable(matTable(matDefaultTable(systeme), "Rohr"));
}

void CTichelmann::ladeRohrdaten(CMatTable* system)
{
    // Loading the same system again must not take the pipes from the sections.
    if (system == rohrSystem)
        return;
    // Has to come first, since the choice below searches the new list.
    uebernimmRohrSystem(system);

    // The line is to be at least as wide as the circuit at its end.
    const std::vector<CKreisEingang*> anbindungen = getAnbindungen();
    const CBauteilElementFHK* bauteil = anbindungen.empty() ? nullptr : getSystemDerErstenZone(*anbindungen.back());
    // Without a connection or a zone at the end of the line the demand is 0, and the narrowest
    // pipe is chosen.
    const double kreisrohr = bauteil ? bauteil->getRohrInnendurchmesser(false) : 0;
    const CFkhRohr* rohr =
        erstesOderLetztes(rohre, [&](const CFkhRohr& kandidat) { return kandidat.innendurchmesser >= kreisrohr; });
    // The record is stored, not the pointer, so the choice does not depend on the list's entries
    // staying alive. It is 0 when the system has no pipes.
    durchgehendeDimensionId = rohr ? rohr->satz : 0;

    updateAllViews();
    setModified(Modul::Heizen, false);
    setModified(Modul::Kuehlen, false);
    getAktProjekt()->setModified();
}

void CTichelmann::uebernimmRohrSystem(CMatTable* system)
{
    std::vector<CKreisEingang*> mitRohren = getAnbindungen();
    // The element is a connection too and has two pipes of its own from the same list.
    mitRohren.push_back(this);
    // Must happen before `rohre.clear()`, which destroys the pipes and would leave these pointers
    // dangling.
    for (CKreisEingang* anschluss : mitRohren) {
        anschluss->rohrVL = nullptr;
        anschluss->rohrRL = nullptr;
    }

    rohrSystem = system;
    rohre.clear();
    const CMatScope scope;
    // `leseRohr` names no data set in its lookups, so the system is made current before the
    // records are read.
    matSetCurrentDataSet(system);
    for (const MatRecord satz : matRecords(system))
        rohre.push_back(leseRohr(satz));
    rohre.sort([](const CFkhRohr& a, const CFkhRohr& b) { return a.innendurchmesser < b.innendurchmesser; });
}

const CFkhRohr* CTichelmann::findeRohr(MatRecord satz) const
{
    const auto rohr = std::ranges::find(rohre, satz, &CFkhRohr::satz);
    // Record 0 stands for no choice and gives null whatever the list holds.
    return satz && rohr != rohre.end() ? &*rohr : nullptr;
}

const CFkhRohr* CTichelmann::findeRohrAbDimension(int dn) const
{
    // The list is ordered by inner diameter, not by nominal width, so the hit is the one with the
    // smallest inner diameter among those wide enough.
    return erstesOderLetztes(rohre, [dn](const CFkhRohr& rohr) { return rohr.dn >= dn; });
}

const CFkhRohr* CTichelmann::getErstesRohr() const
{
    return rohre.empty() ? nullptr : &rohre.front();
}

const CFkhRohr* CTichelmann::getNaechstesRohr(const CFkhRohr* rohr) const
{
    // Compares addresses, so `rohr` must point into this list. A copy of a pipe gives null, just
    // as null itself and the last pipe do.
    auto stelle = std::ranges::find_if(rohre, [rohr](const CFkhRohr& kandidat) { return &kandidat == rohr; });
    return stelle == rohre.end() || ++stelle == rohre.end() ? nullptr : &*stelle;
}

void CTichelmann::felder(CProAttBase io)
{
    io(durchgehendeDimension, maxRWert, maxGeschwindigkeit, maxAbweichung);
}

ProNodePtr CTichelmann::saveToNode()
{
    ProNodePtr node = CKreisEingang::saveToNode();
    felder(node->write(kGrunddaten));
    node->write(kRohrSystem)(rohrSystem, AlsArtikel{durchgehendeDimensionId});
    // One record for each pipe, in list order, with all its values. Loading therefore restores the
    // rising order without sorting and without reading the catalogue.
    for (CFkhRohr& rohr : rohre)
        rohrFelder(node->write(kDimension), rohr);
    return node;
}

void CTichelmann::loadFromNode(CProNodeBase& node, LadeArt art)
{
    // The connection's record names the own two pipes, but is stored ahead of the list that holds them.
    std::stable_partition(node.attribute.begin(), node.attribute.end(),
                          [](const CProAttribut& record) { return record.name != kGrunddaten; });
    CKreisEingang::loadFromNode(node, art);
}

bool CTichelmann::readAttributes(const CProAttribut& record, LadeArt art)
{
    // Has to be tested by length as well as by name, so that the connection's longer record falls
    // through to the base class below.
    if (istEigenerSatz(record))
        felder(record.read());
    else if (record.name == kRohrSystem)
        record.read()(rohrSystem, AlsArtikel{durchgehendeDimensionId});
    else if (record.name == kDimension)
        rohrFelder(record.read(), rohre.emplace_back());
    else
        return CKreisEingang::readAttributes(record, art);
    return true;
}
