/*
 * Answers questions about a heating or cooling build-up for a floor, ceiling or wall: its symbol
 * and heat flow direction, its pipes, its grids of pipe spacing and its insulation. Grids are
 * addressed by their index in `raster`, and the find methods step through the indices that
 * getRasterIndizes lets through. Thicknesses come from the layers for a given insulation case and
 * option, while the values per option come from `daemmung`. That member and `umgekehrt` are
 * derived data, so relink has to run after the data they rest on has changed.
 */
#include "model/buildup/BauteilElementFHK.h"

#include "circuits/zones/Verlegemuster.h"
#include "frame/SolvantoApp.h"
#include "koravel/SchichtGrafik.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilDialoge.h"
#include "pendrix/DataTree.h"
#include "pendrix/Translation.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace {

/// In the order of `DaemmFall::Alle`.
constexpr QStringView kFallBuchstaben = u"gnuae";

/// Takes the index that `gefunden` points at, if it points at one.
template <typename Iterator>
bool uebernimm(int& index, Iterator gefunden, Iterator ende)
{
    // Without a hit the index keeps its value, and the end iterator is never read.
    if (gefunden != ende)
        index = *gefunden;
    return gefunden != ende;
}

bool istDaemmschicht(const CHtSchicht& schicht)
{
    // The test relies on the order of the enumeration: a kind placed between these two counts as
    // insulation at once.
    return schicht.art >= SchichtArt::Noppenplatte && schicht.art <= SchichtArt::Daemmung;
}

} // namespace

CBauteilElementFHK::CBauteilElementFHK(int elementTyp, int bauteilArt)
    : CBauteilElementForSchichtView(elementTyp), art(bauteilArt)
{
    flags |= ElementFlag::Verwaltet | ElementFlag::Zusammengesetzt;
    // The symbol depends on `art`, which the initialiser list has set by now. The call names its
    // class because a constructor does not reach an override in a derived class.
    setKurzbezeichnung(CBauteilElementFHK::getKurzzeichen() + "$NR2");
}

int CBauteilElementFHK::getBildIndex() const
{
    return theApp.GetElementImageIndex(getTyp());
}

void CBauteilElementFHK::relink()
{
    leseDaemmung();
    umgekehrt = art == BauteilArt::Decke && systemTyp != SystemTyp::E;
}

void CBauteilElementFHK::refreshState()
{
    // The derived values are renewed first, so that the refresh does not start from old ones.
    relink();
    refreshBauteil();
}

CString CBauteilElementFHK::getKurzzeichen() const
{
    switch (art) {
    case BauteilArt::Boden:
        return "FBH";
    case BauteilArt::Decke:
        return "DH";
    case BauteilArt::Wand:
        return "WH";
    default:
        // An unknown kind has an empty symbol, while getWaermestromRichtung treats it like a wall.
        return {};
    }
}

CString CBauteilElementFHK::getTypAnzeigename() const
{
    return "H/K Bauteil"_tr;
}

int CBauteilElementFHK::getWaermestromRichtung() const
{
    switch (art) {
    case BauteilArt::Boden:
        return Waermestrom::Aufwaerts;
    case BauteilArt::Decke:
        return Waermestrom::Abwaerts;
    default:
        return Waermestrom::Waagerecht;
    }
}

bool CBauteilElementFHK::fillPrintDaten(CDataTree& tree, bool mitBild) const
{
    // Case and option are read once, so the printed values, the rows and the picture describe the
    // same insulation.
    const int fall = getAktDaemmFall();
    const int option = getAktDaemmOption();
    const En1264::Ueberdeckung ueberdeckung = getUeberdeckung(fall, option);

    CDataTree& node = tree.AddChild();
    node.AddValue("BAUTEILBEZ", Format("%s %s", getBezeichnung(), getTypName()));
    node.AddValue("DICKE_UEBERDECK", ueberdeckung.dicke, "%.03f");
    node.AddValue("RWERT_UEBERDECK", ueberdeckung.widerstand, "%.03f");
    node.AddValue("RWERT_UNTEN", getDaemmOptionWert(fall, option, false), "%0.03f");
    addPrintZeilen(node, fall, option);
    if (mitBild)
        node.AddChild().AddChild().AddValue("GRAFIK", bitmapToText(getPrintBild(fall, option)));
    return true;
}

double CBauteilElementFHK::getRohrInnendurchmesser(bool zuleitung) const
{
    // A supply pipe without a diameter of its own, stored as 0, is taken to be the same pipe as in
    // the surface.
    return zuleitung && zuleitungInnendurchmesser > 0 ? zuleitungInnendurchmesser : rohrInnendurchmesser;
}

double CBauteilElementFHK::getRohrWert3(bool zuleitung) const
{
    // The fallback is separate from that of the diameter: a supply pipe with its own diameter but
    // no roughness takes the roughness of the surface pipe.
    return zuleitung && zuleitungRauigkeit > 0 ? zuleitungRauigkeit : rohrRauigkeit;
}

bool CBauteilElementFHK::isVerlegemusterErlaubt(int verlegemuster) const
{
    // A system that names no pattern allows all of them. One that names only Schnecke refuses
    // Maeander and Doppelmaeander, but a pattern outside these three is still allowed.
    if (!(systemFlags & (SystemFlag::Schnecke | SystemFlag::Maeander | SystemFlag::Doppelmaeander)))
        return true;
    switch (verlegemuster) {
    case Verlegemuster::Schnecke:
        return systemFlags & SystemFlag::Schnecke;
    case Verlegemuster::Maeander:
        return systemFlags & SystemFlag::Maeander;
    case Verlegemuster::Doppelmaeander:
        return systemFlags & SystemFlag::Doppelmaeander;
    default:
        return true;
    }
}

const CFBHRasterdaten& CBauteilElementFHK::getRasterDaten(int index) const
{
    // The empty grid is static because a reference to it is returned. It answers a negative index
    // or a system without grids; an index past the end gets the last grid, so 7 of 5 grids gives
    // index 4.
    static const CFBHRasterdaten keines;
    if (index < 0 || raster.empty())
        return keines;
    return index < std::ssize(raster) ? raster[index] : raster.back();
}

std::vector<int> CBauteilElementFHK::getRasterIndizes(bool nurErlaubte, int key) const
{
    std::vector<int> indizes;
    // Both ends of the permitted range belong to it, and a key of 0 matches each grid. The indices
    // come out in rising order, which the binary searches below depend on.
    for (int i = 0; i < std::ssize(raster); ++i) {
        const bool erlaubt = i >= erstesErlaubtesRaster && i <= letztesErlaubtesRaster;
        if ((erlaubt || !nurErlaubte) && (key == 0 || raster[i].key == key))
            indizes.push_back(i);
    }
    return indizes;
}

bool CBauteilElementFHK::findErstesRaster(int& index, bool nurErlaubte, int key) const
{
    const std::vector<int> indizes = getRasterIndizes(nurErlaubte, key);
    // Here the index becomes 0 if nothing is found, whereas the searches for the next and the
    // previous grid leave it as it was.
    index = 0;
    return uebernimm(index, indizes.begin(), indizes.end());
}

bool CBauteilElementFHK::findLetztesRaster(int& index, bool nurErlaubte, int key) const
{
    const std::vector<int> indizes = getRasterIndizes(nurErlaubte, key);
    index = 0;
    return uebernimm(index, indizes.rbegin(), indizes.rend());
}

bool CBauteilElementFHK::findNaechstesRaster(int& index, bool nurErlaubte, int key) const
{
    const std::vector<int> indizes = getRasterIndizes(nurErlaubte, key);
    // The index need not be in the list itself. With 1, 3 and 4, both 1 and 2 lead to 3, and 4
    // gives false.
    return uebernimm(index, std::ranges::upper_bound(indizes, index), indizes.end());
}

bool CBauteilElementFHK::findVorherigesRaster(int& index, bool nurErlaubte, int key) const
{
    const std::vector<int> indizes = getRasterIndizes(nurErlaubte, key);
    // A reversed iterator points at the element before its base, so this yields the last index
    // below the given one. With 1, 3 and 4, an index of 3 leads to 1, and 1 gives false.
    return uebernimm(index, std::make_reverse_iterator(std::ranges::lower_bound(indizes, index)), indizes.rend());
}

int CBauteilElementFHK::findRasterZuAbstand(double abstand) const
{
    // On a tie the first grid wins: a distance of 125 between spacings of 100 and 150 gives the
    // 100. Without grids the result is 0, which getRasterDaten answers with its empty grid.
    const long long gesucht = truncateToInt(abstand);
    const auto naechstes = std::ranges::min_element(
        raster, {}, [gesucht](const CFBHRasterdaten& eintrag) { return std::abs(eintrag.verlegeabstand - gesucht); });
    return static_cast<int>(naechstes - raster.begin());
}

bool CBauteilElementFHK::hatSchichtaufbau() const
{
    if (!schichtaufbau || schichtaufbau->getSchichten().empty())
        return false;
    // The first layer decides: it has to be a covering or be marked as the surface, and a
    // thickness of 0 does not count as a build-up.
    const CHtSchicht& erste = *schichtaufbau->getSchichten().front();
    return (erste.art == SchichtArt::Belag || (erste.flags & SchichtFlag::Oberflaeche)) && erste.dicke > 0;
}

double CBauteilElementFHK::getSchichtaufbauWertA(int daemmFall, int daemmOption) const
{
    // What lies beyond a layer as thick as a structural slab is no longer the system's insulation.
    constexpr double kTragendeDicke = 0.05;
    if (!schichtaufbau)
        return 0.0;

    // Adds up the insulation only. Screed 0.065, insulation 0.03 and 0.02, concrete 0.2 and
    // insulation 0.08 give 0.05: the screed does not end the sum because no insulation has come
    // before it, but the concrete does.
    double dicke = 0;
    for (const CHtSchicht* schicht : schichtaufbau->getSchichten(daemmFall, daemmOption)) {
        if (istDaemmschicht(*schicht))
            dicke += schicht->dicke;
        else if (dicke > 0 && schicht->dicke > kTragendeDicke)
            break;
    }
    return dicke;
}

double CBauteilElementFHK::getSchichtaufbauWertB(int daemmFall, int daemmOption) const
{
    if (!schichtaufbau)
        return 0.0;

    double dicke = 0;
    for (const CHtSchicht* schicht : schichtaufbau->getSchichten(daemmFall, daemmOption)) {
        // The layer that ends the sum is itself included, as it is added before the test. Layers
        // of 0.01 and 0.045 above such a layer of 0.02 give 0.075.
        dicke += schicht->dicke;
        if (schicht->istZusammengesetzt() && !schicht->istUnterteilt())
            break;
    }
    return dicke;
}

std::pair<int, int> CBauteilElementFHK::getErsteDaemmung() const
{
    if (schichtaufbau) {
        for (const auto& schicht : schichtaufbau->getSchichten()) {
            // Insulation that is tied to no case says nothing about which one to start with, so it
            // is skipped. If no layer qualifies, the first option of the default case is returned.
            if (istDaemmschicht(*schicht) && schicht->daemmFall > DaemmFall::Keiner)
                return {schicht->daemmFall, schicht->daemmOption};
        }
    }
    return {DaemmFall::Gleichartig, 0};
}

double CBauteilElementFHK::getRohrschichtWert() const
{
    const CHtSchicht* rohrSchicht = schichtaufbau ? schichtaufbau->findEingebettet(SchichtArt::Rohr) : nullptr;
    // Without a pipe layer the value is 0, and the setter below then changes nothing.
    return rohrSchicht ? rohrSchicht->teilung : 0.0;
}

void CBauteilElementFHK::setRohrschichtWert(double teilung)
{
    if (CHtSchicht* rohrSchicht = schichtaufbau ? schichtaufbau->findEingebettet(SchichtArt::Rohr) : nullptr) {
        rohrSchicht->teilung = teilung;
        // The offset follows the spacing as half of it, 0.075 for 0.15, so the two have to be
        // changed together.
        rohrSchicht->versatz = teilung / 2;
    }
}

void CBauteilElementFHK::leseDaemmung()
{
    // The options are read first and then calculated from the layers; without a build-up the
    // values as read remain.
    daemmung.einlesen(*this);
    if (schichtaufbau)
        daemmung.berechneOptionen(*this);
}

double CBauteilElementFHK::getDaemmOptionWert(int daemmFall, int index, bool kuehlfall) const
{
    return daemmung.getOptionWertA(daemmFall, index, kuehlfall);
}

double CBauteilElementFHK::getDaemmOptionWertB(int daemmFall, int index, bool kuehlfall) const
{
    // The standard screed and the floor's heat transfer resistance.
    constexpr double kWiderstandObenPlattensystem = 0.1305;
    return schichtaufbau ? daemmung.getOptionWertB(daemmFall, index, kuehlfall) : kWiderstandObenPlattensystem;
}

bool CBauteilElementFHK::chooseDaemmung(CElexFKHRaumbauteil& raumbauteil) const
{
    // The dialog works on copies, so the surface keeps its insulation when the user cancels.
    int fall = raumbauteil.daemmFall;
    int option = raumbauteil.daemmOption;
    if (!bauteilDialoge().daemmung || !bauteilDialoge().daemmung(*this, fall, option))
        return false;
    raumbauteil.setDaemmung(fall, option);
    return true;
}

CString CBauteilElementFHK::formatDaemmFallKuerzel(int daemmFall, int nummer, bool gross)
{
    // The range check also protects the index into the letters, which must follow the order of the
    // cases.
    if (daemmFall < DaemmFall::Gleichartig || daemmFall > DaemmFall::Erdreich)
        return {};
    CString kuerzel = kFallBuchstaben[daemmFall - DaemmFall::Gleichartig];
    // A negative number leaves just the letter. The second case with number 3 gives "n3", or "N03"
    // in the large form.
    if (nummer >= 0)
        kuerzel += Format(gross ? "%02d" : "%d", nummer);
    return gross ? kuerzel.toUpper() : kuerzel;
}

bool CBauteilElementFHK::parseDaemmFallKuerzel(QChar buchstabe, int& daemmFall)
{
    const auto stelle = static_cast<int>(kFallBuchstaben.indexOf(buchstabe.toLower()));
    // An unknown letter still sets the first case along with the false result, so the output is
    // defined either way. Upper and lower case count the same.
    daemmFall = DaemmFall::Gleichartig + std::max(stelle, 0);
    return stelle >= 0;
}
