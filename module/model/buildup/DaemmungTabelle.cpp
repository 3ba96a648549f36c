/*
 * Collects the ways to insulate an element, grouped by insulation case, and answers queries about
 * them. einlesen starts from an empty table and fills the groups from the element's layers or from
 * the catalogue; if it finds no options there, group Keiner gets one blank option as a fallback.
 * Catalogue options get their resistances while being read, whereas those from layers stay at 0
 * until berechneOptionen or berechneOption has run. The queries for text and resistances all go
 * through getOption, which decides between the option asked for, the fallback and none.
 */
#include "model/buildup/DaemmungTabelle.h"

#include "model/buildup/BauteilElementFHK.h"
#include "model/buildup/KatalogSpalten.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"

#include <algorithm>

namespace {

/// What a plate system assumes beyond its insulation, in m²K/W.
struct FallAnnahme
{
    double mindestDaemmung; ///< Taken when the catalogue gives no resistance.
    double zuschlagHeizen;
    double zuschlagKuehlen;
};

constexpr double kRohdecke = 0.071;
constexpr double kPutz = 0.017;
constexpr double kErdreich = 0.286;
constexpr double kUebergangAussen = 0.04;
constexpr double kInnendeckeHeizen = kRohdecke + kPutz + 0.17;
// The sums are 0.258 for heating and 0.188 for cooling; only the last summand differs.
constexpr double kInnendeckeKuehlen = kRohdecke + kPutz + 0.1;

/// In the order of `DaemmFall::Alle`.
constexpr FallAnnahme kAnnahmen[] = {
    {0.75, kInnendeckeHeizen, kInnendeckeKuehlen},
    {1.25, kInnendeckeHeizen, kInnendeckeKuehlen},
    {1.25, kInnendeckeHeizen, kInnendeckeKuehlen},
    {2.0, kRohdecke + kUebergangAussen, kRohdecke + kUebergangAussen},
    {1.25, kRohdecke + kErdreich + kUebergangAussen, kRohdecke + kErdreich + kUebergangAussen},
};

bool istGruppe(int daemmFall)
{
    // These are the valid indexes of m_gruppen, 0 to 5, with the fallback group included.
    return daemmFall >= DaemmFall::Keiner && daemmFall <= DaemmFall::Erdreich;
}

/// "G01" of "BILD_G01;text".
CString bildKuerzel(const CString& bild)
{
    constexpr int kVorsatz = 5;
    constexpr int kLaenge = 3;
    return bild.mid(kVorsatz, kLaenge);
}

CString bildText(const CString& bild)
{
    return tavStrUtil::GetSubStr(bild, 2, ';');
}

/// A layer key such as "DAEMMUNG_G01" binds the layer and its parts to an insulation case and option.
void ordneDaemmFallZu(CHtSchicht& schicht)
{
    // "DAEMMUNG_G01" splits into the case letter G and the digits 01, which make option 1. A bare
    // "G" means option 0, and an unknown letter gives Keiner.
    const CString key = matGetRecordKey(schicht.katalogZeile.record);
    const qsizetype trenner = key.indexOf('_');
    // A key without an underscore leaves the layer's present case and option alone.
    if (trenner < 0)
        return;

    const CString kuerzel = key.mid(trenner + 1);
    if (kuerzel.isEmpty() || !CBauteilElementFHK::parseDaemmFallKuerzel(kuerzel[0], schicht.daemmFall))
        schicht.daemmFall = DaemmFall::Keiner;
    schicht.daemmOption = kuerzel.size() > 1 && kuerzel[1].isDigit() ? toInt(kuerzel.mid(1)) : 0;

    // The direct parts take over the layer's values, whatever their own keys say.
    for (const auto& teil : schicht.getSchichten()) {
        teil->daemmFall = schicht.daemmFall;
        teil->daemmOption = schicht.daemmOption;
    }
}

} // namespace

bool CDaemmungTabelle::einlesen(CBauteilElementFHK& bauteil)
{
    *this = {};

    int gefunden = 0;
    if (bauteil.schichtaufbau) {
        gefunden = leseAusSchichten(bauteil);
    } else {
        const CMatTable* tabelle = bauteil.getTabelle("DaemmungTabelle");
        // The table has just been reset, so here even the fallback group is empty and getOption
        // answers null.
        if (!tabelle)
            return false;
        const CString platte = matGetRecordKey(bauteil.systemplatte.record);
        for (const int fall : DaemmFall::Alle)
            gefunden +=
                leseDaemmFall(fall, platte + CBauteilElementFHK::formatDaemmFallKuerzel(fall, -1, true), tabelle);
    }

    m_hatOptionen = gefunden > 0;
    // A blank option with zero resistances, so that a query with a valid case and an index from 0
    // up still finds something.
    if (!m_hatOptionen)
        m_gruppen[DaemmFall::Keiner].emplace_back();
    return m_hatOptionen;
}

int CDaemmungTabelle::leseAusSchichten(CBauteilElementFHK& bauteil)
{
    // A picture alone makes the first option of its case: the system without further insulation.
    for (const CString& bild : bauteil.daemmFallBilder) {
        const CString kuerzel = bildKuerzel(bild);
        int fall = 0;
        // Only the first picture of a case creates an option; later ones can merely supply texts
        // further down.
        if (!kuerzel.isEmpty() && CBauteilElementFHK::parseDaemmFallKuerzel(kuerzel[0], fall) &&
            m_gruppen[fall].empty())
            m_gruppen[fall].emplace_back().text = bildText(bild);
    }

    const CHtSchicht::Liste& schichten = bauteil.schichtaufbau->getSchichten();
    for (const auto& schicht : schichten)
        ordneDaemmFallZu(*schicht);

    // Counts layers, not options: two layers of the same option make 2. Options created from
    // pictures alone do not count, so without insulation layers einlesen still answers false.
    int gefunden = 0;
    for (const auto& schicht : schichten) {
        if (schicht->daemmFall == DaemmFall::Keiner || !istGruppe(schicht->daemmFall))
            continue;
        CDaemmungGruppe& gruppe = m_gruppen[schicht->daemmFall];
        const int nummer = schicht->daemmOption;
        // A number may name an existing option or the next new one. If a picture has made option
        // 0, a layer G01 adds option 1, but G02 at that point ends the reading; what was read
        // before stays.
        if (nummer < 0 || nummer > std::ssize(gruppe)) {
            showMessage("Fehler in der Datensatzerfassung. Dämmoptionen nicht aufsteigend angegeben."_tr,
                        MessageKind::Warning);
            break;
        }
        if (nummer == std::ssize(gruppe))
            gruppe.emplace_back();
        ++gefunden;

        CDaemmungOption& option = gruppe[nummer];
        // Layers with the same case and number gather in one option, in the order of the build-up.
        option.records.push_back(schicht->baustoff);
        const CString kuerzel = CBauteilElementFHK::formatDaemmFallKuerzel(schicht->daemmFall, nummer, true);
        // Searches for the picture with the code of this very case and option; without one the
        // option keeps its present text.
        const auto bild = std::ranges::find(std::as_const(bauteil.daemmFallBilder), kuerzel, bildKuerzel);
        if (bild != bauteil.daemmFallBilder.cend())
            option.text = bildText(*bild);
    }
    return gefunden;
}

int CDaemmungTabelle::leseDaemmFall(int daemmFall, const CString& key, const CMatTable* tabelle)
{
    // The fallback group is refused because kAnnahmen has no entry for it; the list starts with
    // Gleichartig, hence the subtraction below.
    if (daemmFall == DaemmFall::Keiner || !istGruppe(daemmFall))
        return 0;
    const FallAnnahme& annahme = kAnnahmen[daemmFall - DaemmFall::Gleichartig];

    CDaemmungGruppe& gruppe = m_gruppen[daemmFall];
    // Reading a case again replaces its options instead of adding to them.
    gruppe.clear();
    for (const MatZeile& zeile : matRows(tabelle, matFindRecord(key), DaemmSpalte::Text)) {
        CDaemmungOption& option = gruppe.emplace_back();
        option.text = zeile.text(DaemmSpalte::Text).value_or(CString());
        // An option has up to two layers in neighbouring columns; empty references are skipped.
        for (const int spalte : {DaemmSpalte::ErsteLage, DaemmSpalte::ErsteLage + 1}) {
            if (const MatRecord artikel = zeile.verweis(spalte))
                option.records.push_back(artikel);
        }
        option.widerstand = zeile.zahl(DaemmSpalte::widerstand(tabelle)).value_or(0.0);
        // The assumed insulation enters only nachUnten, while widerstand stays 0. For Unbeheizt
        // without a catalogue value this gives 1.25 + 0.258 = 1.508 for heating and 1.25 + 0.188 =
        // 1.438 for cooling.
        const double daemmung = option.widerstand != 0 ? option.widerstand : annahme.mindestDaemmung;
        option.nachUnten = {daemmung + annahme.zuschlagHeizen, daemmung + annahme.zuschlagKuehlen};
    }
    return getAnzahl(daemmFall);
}

void CDaemmungTabelle::berechneOptionen(CBauteilElementFHK& bauteil)
{
    // The curves of type E are computed from the fallback option.
    if (bauteil.systemTyp == SystemTyp::E && m_gruppen[DaemmFall::Keiner].empty())
        m_gruppen[DaemmFall::Keiner].emplace_back();

    // Runs from the fallback group to Erdreich, and each option overwrites the results held in the
    // element, which therefore ends up with those of the last option.
    for (int fall = 0; fall < std::ssize(m_gruppen); ++fall) {
        for (int index = 0; index < std::ssize(m_gruppen[fall]); ++index)
            berechneOption(bauteil, fall, index);
    }
}

bool CDaemmungTabelle::berechneOption(CBauteilElementFHK& bauteil, int daemmFall, int index)
{
    if (!istGruppe(daemmFall) || index < 0 || index >= std::ssize(m_gruppen[daemmFall]))
        return false;

    // Leaves its results in the element's own fields; they are copied out at once because the next
    // option overwrites them.
    bauteil.calcAusSchichtaufbau(daemmFall, index);
    CDaemmungOption& option = m_gruppen[daemmFall][index];
    option.widerstand = bauteil.widerstandUnten;
    option.nachUnten = bauteil.widerstandRueck;
    option.nachOben = bauteil.widerstandOben;
    return true;
}

int CDaemmungTabelle::getAnzahl(int daemmFall) const
{
    if (daemmFall != DaemmFall::Keiner)
        return istGruppe(daemmFall) ? static_cast<int>(m_gruppen[daemmFall].size()) : 0;

    int summe = 0;
    // Alle does not contain Keiner, so the recursion ends after one step and the fallback option
    // is not counted. Groups of 2, 0, 3, 0 and 1 options give 6.
    for (const int fall : DaemmFall::Alle)
        summe += getAnzahl(fall);
    return summe;
}

int CDaemmungTabelle::getLetzteOption(int daemmFall) const
{
    return std::max(getAnzahl(daemmFall) - 1, 0);
}

// With two options in a case, index 1 gives the second, index 5 the fallback and index -1 null.
// The pointer leads into a vector, so it must not be kept across calls that read options again or
// add any.
const CDaemmungOption* CDaemmungTabelle::getOption(int daemmFall, int index) const
{
    if (!istGruppe(daemmFall) || index < 0)
        return nullptr;
    if (index < std::ssize(m_gruppen[daemmFall]))
        return &m_gruppen[daemmFall][index];
    const CDaemmungGruppe& ersatz = m_gruppen[DaemmFall::Keiner];
    return ersatz.empty() ? nullptr : &ersatz.front();
}

CString CDaemmungTabelle::getOptionText(int daemmFall, int index) const
{
    const CDaemmungOption* option = getOption(daemmFall, index);
    return option ? option->text : CString();
}

double CDaemmungTabelle::getOptionWert(int daemmFall, int index) const
{
    const CDaemmungOption* option = getOption(daemmFall, index);
    // 0.0 can mean that there is no option, or that the option has no resistance of its own.
    return option ? option->widerstand : 0.0;
}

double CDaemmungTabelle::getOptionWertA(int daemmFall, int index, bool kuehlfall) const
{
    const CDaemmungOption* option = getOption(daemmFall, index);
    return option ? option->nachUnten[kuehlfall] : 0.0;
}

double CDaemmungTabelle::getOptionWertB(int daemmFall, int index, bool kuehlfall) const
{
    const CDaemmungOption* option = getOption(daemmFall, index);
    // Options read by leseDaemmFall answer 0.0 here until berechneOption fills nachOben.
    return option ? option->nachOben[kuehlfall] : 0.0;
}
