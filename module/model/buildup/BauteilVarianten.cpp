/*
 * Fills, checks and stores the variants of the build-up element. Plate systems take their flags,
 * limits, laying distances, curves and module values from the catalogue records of the chosen
 * plate and pipe, with loadSystemDaten selecting the data set before the private loaders read from
 * it. Layered systems own a tree of layers instead, which travels as a child node beside the base
 * class's records. Both share the pruefungOffen flag but treat it differently: it gates the check
 * of a layered system, while a plate system merely clears it on reset.
 */
#include "model/buildup/BauteilVarianten.h"

#include "circuits/hydraulics/Druckverlust.h"
#include "frame/ElementTyp.h"
#include "frame/Numeric.h"
#include "model/buildup/KatalogSpalten.h"
#include "model/catalogue/FkhQds.h"
#include "pendrix/DataTree.h"
#include "pendrix/Translation.h"

#include <algorithm>
#include <utility>

namespace {

constexpr auto kAuslegungsWerte = "GDDHO";

/// The tables with the curves of the plate systems; those for cooling have "Kuehlen" appended.
constexpr std::pair<const char*, CFBHRasterdaten::FallKurven CFBHRasterdaten::*> kKurvenTabellen[] = {
    {"Kennlinie", &CFBHRasterdaten::kennlinie},
    {"Grenzkurve9k", &CFBHRasterdaten::grenzkurve9K},
    {"Grenzkurve15k", &CFBHRasterdaten::grenzkurve15K},
};

// Point i of the curve is the first column of the record's row i. A missing number becomes 0.0,
// and a 0 at the first point makes CFBHRasterdaten::hatKennlinie answer false.
BelagKurve leseKurve(const CMatTable* tabelle, MatRecord record)
{
    BelagKurve kurve{};
    for (int i = 0; i < std::ssize(kurve); ++i)
        kurve[i] = matRow(tabelle, record, i).zahl(0).value_or(0.0);
    return kurve;
}

bool istGeladenerDatensatz(const CMatTable* wurzel)
{
    return wurzel && std::ranges::any_of(getSystemDatensaetze(), [wurzel](const CFkhQds& geladen) {
               return matDataSetRoot(geladen.tabelle) == wurzel;
           });
}

} // namespace

void CBauteilElementFHO::loadSystemDaten()
{
    // The element's data set becomes the current one before any table is read. If the result is
    // not the root of a loaded data set, the element keeps all its present values.
    if (!istGeladenerDatensatz(matSetCurrentDataSet(datensatz)))
        return;

    // Reset up front, because loadFertigModul leaves it alone when the pair of plate and pipe has
    // no module record.
    modulWert = 0;
    loadRohrGrenzen();
    const MatZeile platte = matRow(getTabelle("Systemplatten"), systemplatte.record);
    // The catalogue's flags win; an empty cell keeps the present ones.
    plattenFlags = platte.ganzzahl(PlattenSpalte::Flags).value_or(plattenFlags);

    if (!(plattenFlags & PlattenFlag::Fertigmodul)) {
        // The bits common to plate and pipe select the laying distances. A plate with 6 (binary
        // 110) and a pipe with 3 (011) give 2, and loadRaster then takes the rows whose mask is
        // exactly 2, not those with 6 or 3.
        const int maske = platte.ganzzahl(PlattenSpalte::Maske).value_or(0) &
                          matRow(getTabelle("Rohrdaten"), rohr.record).ganzzahl(RohrSpalte::Maske).value_or(0);
        // Plate and pipe have no bit in common: the present laying distances stay, and no module
        // is looked up either.
        if (maske == 0)
            return;
        loadRaster(maske);
        if (const int maxVorlauf = platte.ganzzahl(PlattenSpalte::MaxVorlauf).value_or(0); maxVorlauf > 0)
            maxVorlaufHeizen = maxVorlauf;
    }
    loadFertigModul();
}

void CBauteilElementFHO::loadRaster(int maske)
{
    raster.clear();
    const CMatTable* tabelle = getTabelle("Rasterdaten");
    for (const MatRecord record : matRecords(tabelle)) {
        const MatZeile zeile = matRow(tabelle, record);
        // An empty cell compares unequal to any mask, so such a row is skipped too.
        if (zeile.ganzzahl(RasterSpalte::Maske) != maske)
            continue;

        CFBHRasterdaten& eintrag = raster.emplace_back(leseRaster(zeile));
        // The curve tables are addressed with the record of the Rasterdaten row; the first curve
        // of each pair is for heating, the second for cooling.
        for (const auto& [name, kurven] : kKurvenTabellen)
            eintrag.*kurven = {leseKurve(getTabelle(name), record),
                               leseKurve(getTabelle(name + CString("Kuehlen")), record)};
        // Must follow the loop above, which assigns both characteristic curves and would overwrite
        // the computed one. The index is that of the entry just appended, so this also has to
        // happen before the sorting.
        if (!getTabelle("KennlinieKuehlen"))
            berechneKennlinie(static_cast<int>(raster.size()) - 1, true);
    }
    // Stored projects refer to the entries by their place in this order, which puts equal spacings as this exchange
    // leaves them: keep it.
    for (std::size_t i = 0; i + 1 < raster.size(); ++i) {
        for (std::size_t j = i + 1; j < raster.size(); ++j) {
            // Not a stable sort: 200a, 200b, 100 becomes 100, 200b, 200a, because the first 200
            // changes places with the 100. A library sort could order the equal ones differently.
            if (raster[i].verlegeabstand > raster[j].verlegeabstand)
                std::swap(raster[i], raster[j]);
        }
    }
}

void CBauteilElementFHO::loadFertigModul()
{
    constexpr int kStellen = 7;
    const CString key = Format("%s.%s", matGetRecordKey(systemplatte.record), matGetRecordKey(rohr.record));
    const std::vector<MatZeile> zeilen = matRows(getTabelle("FertigModule"), matFindRecord(key));
    if (zeilen.empty())
        return;

    const auto wert = [&](std::size_t i) { return i < zeilen.size() ? zeilen[i].zahl(0).value_or(0.0) : 0.0; };
    modulWert = roundToDecimals(wert(0), kStellen);
    modulLaengen.clear();
    // Row 0 holds modulWert, and the rows after it form pairs. With four rows the pairs are rows 1
    // and 2, then row 3 with 0.0, since wert answers 0.0 past the end.
    for (std::size_t i = 1; i < zeilen.size(); i += 2)
        modulLaengen.emplace_back(wert(i), wert(i + 1));
}

double CBauteilElementFHO::getMinDaemmwiderstand(int daemmFall, int daemmOption) const
{
    // By insulation case, from `DaemmFall::Keiner`.
    constexpr std::array kMindestens = {0.0, 0.75, 1.25, 2.62, 2.86, 2.86};

    const CMatTable* tabelle = getTabelle("DaemmungTabelle");
    // The option is not part of the key, hence the -1; it selects the row within the record below.
    const CString key = matGetRecordKey(systemplatte.record) + formatDaemmFallKuerzel(daemmFall, -1, false);
    const double widerstand =
        matRow(tabelle, matFindRecord(key), daemmOption).zahl(DaemmSpalte::widerstand(tabelle)).value_or(0.0);
    if (widerstand > 0)
        return widerstand;
    // Reached when the catalogue has no positive value. Case 3 then gives 2.62, while a case
    // outside the list, such as -1 or 6, gives 0.0.
    return daemmFall >= 0 && daemmFall < std::ssize(kMindestens) ? kMindestens[daemmFall] : 0.0;
}

bool CBauteilElementFHO::check(int phase)
{
    const bool ergebnis = CBauteilElementFHK::check(phase);
    // Cleared after the base class has run, so nothing done there can leave the flag set after a
    // reset.
    if (phase == Phase::Zuruecksetzen)
        pruefungOffen = false;
    return ergebnis;
}

void CBauteilElementFHO::loadFromNode(CProNodeBase& node, LadeArt ladeArt)
{
    // Emptied before the base class loads, so that it never sees the stored children.
    node.kinder.clear();
    CBauteilElementFHK::loadFromNode(node, ladeArt);
}

bool CBauteilElementFHO::fillPrintDaten(CDataTree& tree, bool) const
{
    tree.AddChild();
    return true;
}

bool CBauteilElementFHO::addPrintZusatz(CDataTree& tree) const
{
    tree.AddChild();
    return true;
}

CBauteilElementFHBodenO::CBauteilElementFHBodenO() : CBauteilElementFHO(ElementTyp::BodenO, BauteilArt::Boden) {}

CString CBauteilElementFHBodenO::getTypAnzeigename() const
{
    return "H/K Boden Bauteil"_tr;
}

CBauteilElementFHWandO::CBauteilElementFHWandO() : CBauteilElementFHO(ElementTyp::WandO, BauteilArt::Wand) {}

CString CBauteilElementFHWandO::getTypAnzeigename() const
{
    return "H/K Wand Bauteil"_tr;
}

CBauteilElementFHDeckeO::CBauteilElementFHDeckeO() : CBauteilElementFHO(ElementTyp::DeckeO, BauteilArt::Decke) {}

CString CBauteilElementFHDeckeO::getTypAnzeigename() const
{
    return "H/K Decke Bauteil"_tr;
}

ProNodePtr CBauteilElementFHDeckeO::saveToNode()
{
    ProNodePtr node = CBauteilElementFHO::saveToNode();
    // Added to the records of the base class; readAttributes below takes it back under the same
    // name.
    node->write(kAuslegungsWerte)(auslegungsWerte);
    return node;
}

bool CBauteilElementFHDeckeO::readAttributes(const CProAttribut& record, LadeArt ladeArt)
{
    if (record.name != kAuslegungsWerte)
        return CBauteilElementFHO::readAttributes(record, ladeArt);
    record.read()(auslegungsWerte);
    return true;
}

CString CBauteilElementFHN::getTypAnzeigename() const
{
    return "H/K Schichtbauteil"_tr;
}

bool CBauteilElementFHN::check(int phase)
{
    // With no check pending, every phase counts as passed and the base class is not called.
    if (!pruefungOffen)
        return true;
    const bool ergebnis = CBauteilElementFHK::check(phase);
    // Only a checking phase without messages settles the matter; while there are messages the flag
    // stays set and the next call checks again.
    if (phase == Phase::Pruefen && anzahlMeldungen == 0)
        pruefungOffen = false;
    return ergebnis;
}

ProNodePtr CBauteilElementFHN::saveToNode()
{
    ProNodePtr node = CBauteilElementFHK::saveToNode();
    if (schichtaufbau)
        node->addKind(CHtSchicht::kNodeName, schichtaufbau->saveToNode());
    return node;
}

void CBauteilElementFHN::loadFromNode(CProNodeBase& node, LadeArt ladeArt)
{
    // The layers have to be taken out before the remaining children are cleared below. If there
    // are several such nodes, each replaces the one before and the last one stays.
    while (const std::optional<CProNodeBase> schichten = node.takeKind(CHtSchicht::kNodeName)) {
        schichtaufbau = std::make_unique<CHtSchicht>();
        schichtaufbau->loadFromNode(*schichten);
    }
    node.kinder.clear();
    CBauteilElementFHK::loadFromNode(node, ladeArt);
}

CBauteilElementFHBodenN::CBauteilElementFHBodenN() : CBauteilElementFHN(ElementTyp::BodenN, BauteilArt::Boden) {}

int CBauteilElementFHBodenN::getBildIndex() const
{
    // An unavailable element uses the picture right after its normal one: index 4 becomes 5.
    return CBauteilElementFHN::getBildIndex() + (verfuegbar ? 0 : 1);
}

double CBauteilElementFHBodenN::calcRohrDruckverlust(double laenge, double massenstrom, double temperatur) const
{
    return berechneRohrDruckverlustGenau(laenge, massenstrom, temperatur, rohrInnendurchmesser, rohrRauigkeit);
}

CBauteilElementFHWandN::CBauteilElementFHWandN() : CBauteilElementFHN(ElementTyp::WandN, BauteilArt::Wand)
{
    senkrecht = true;
}

CBauteilElementFHDeckeN::CBauteilElementFHDeckeN() : CBauteilElementFHN(ElementTyp::DeckeN, BauteilArt::Decke)
{
    umgekehrt = true;
}
