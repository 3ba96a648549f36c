/*
 * Builds a component's layer structure from a layer table of the catalogue. createSchichtaufbau
 * goes through the records in table order, and the beginning of each key decides the kind of
 * layer. The first row of a record becomes the layer and its further rows the alternatives, while
 * a pipe is attached to the layer read before it. Along the way the component itself takes over
 * its name, system type, correction factors, way of laying and flow temperature limits.
 */
#include "model/buildup/BauteilElementFHK.h"

#include "frame/Numeric.h"
#include "frame/SolvantoApp.h"
#include "model/buildup/KatalogSpalten.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/UnitFactors.h"

#include <algorithm>

namespace {

/// A row of a system's layer table.
namespace SchichtSpalte {
constexpr int Baustoff = 0;
constexpr int Name = 1;
constexpr int Dicke = 2;
constexpr int Lambda = 3;
constexpr int Wert1 = 4; ///< Its meaning, and that of `Wert2`, depends on the kind of layer.
constexpr int Wert2 = 5;
constexpr int MinDicke = 6;
constexpr int MaxDicke = 7;
// Shares column 7 with MaxDicke. leseGemeinsameSpalten first reads it as a maximum thickness,
// which leseEinbauteil clears again before a lamella takes it as its width.
constexpr int LamellenBreite = 7;
constexpr int Flags = 8;
constexpr int Bild = 9;
constexpr int DickeFest = 10;
constexpr int BaustoffFest = 11;
} // namespace SchichtSpalte

/// What the beginning of a record's key makes of its layers.
struct SchichtTyp
{
    const char* anfang;
    int art;
    // Shown, translated, only when the catalogue row leaves the layer without a name.
    const char* name;
    int unterart = SchichtUnterart::Normal;
    // Frei means that this kind of layer says nothing about the laying and leaves the component's
    // value alone.
    int verlegeArt = VerlegeArt::Frei;
};

/// The first that fits counts.
constexpr SchichtTyp kSchichtTypen[] = {
    {"ROHR", SchichtArt::Rohr, "", SchichtUnterart::Rohr},
    {"LEITLAMELLE", SchichtArt::Lamelle, "Wärmeleitlamelle"},
    {"BODENBELAG", SchichtArt::Belag, "Oberbodenbelag"},
    {"BETON", SchichtArt::Beton, "Beton"},
    {"ESTRICH", SchichtArt::Estrich, "Estrich"},
    {"SYSTEMPLATTE", SchichtArt::Systemplatte, "Systemplatte", SchichtUnterart::Normal, VerlegeArt::PlattenJeKreis},
    {"TROCKENPLATTE-KREIS", SchichtArt::Systemplatte, "Systemplatte", SchichtUnterart::Normal,
     VerlegeArt::PlattenJeKreis},
    {"TROCKENPLATTE-RAUM", SchichtArt::Systemplatte, "Systemplatte", SchichtUnterart::Normal,
     VerlegeArt::PlattenJeRaum},
    {"MODULPLATTE", SchichtArt::Systemplatte, "Systemplatte", SchichtUnterart::Normal, VerlegeArt::Module},
    {"NOPPENPLATTE", SchichtArt::Noppenplatte, "Noppenplatte"},
    {"TACKERPLATTE", SchichtArt::Daemmung, "Verlegeplatte"},
    {"VERLEGEPLATTE", SchichtArt::Daemmung, "Verlegeplatte"},
    {"DAEMMUNG", SchichtArt::Daemmung, "Dämmung"},
    {"LUFTSCHICHT2", SchichtArt::Luft, "Luftschicht", SchichtUnterart::LuftSchwachBelueftet},
    {"LUFTSCHICHT3", SchichtArt::Luft, "Luftschicht", SchichtUnterart::LuftStarkBelueftet},
    {"LUFTSCHICHT", SchichtArt::Luft, "Luftschicht", SchichtUnterart::LuftRuhend},
    {"SONSTIGE", SchichtArt::Sonstige, "Baustoff"},
    {"", SchichtArt::Baustoff, "Baustoff"},
};

// The last entry has an empty beginning and so fits any key, which is why the result can be
// dereferenced unchecked. It has to stay last, and longer beginnings must come before shorter
// ones: with "LUFTSCHICHT" ahead of "LUFTSCHICHT2", a weakly ventilated layer would be read as
// still air.
const SchichtTyp& typVon(const CString& key)
{
    return *std::ranges::find_if(kSchichtTypen, [&](const SchichtTyp& typ) { return key.startsWith(typ.anfang); });
}

// An empty cell reads as 0, so callers cannot tell it from an entered 0.
double zahl(const MatZeile& zeile, int spalte)
{
    return zeile.zahl(spalte).value_or(0.0);
}

SchichtWerte leseGemeinsameSpalten(const MatZeile& zeile, const SchichtTyp& typ)
{
    SchichtWerte werte;
    werte.art = typ.art;
    werte.unterart = typ.unterart;
    werte.ausKatalog = true;
    werte.katalogZeile = zeile;
    werte.baustoff = zeile.verweis(SchichtSpalte::Baustoff);
    // True when the row names a material. leseSchicht and leseEinbauteil overrule it for some
    // kinds.
    werte.katalogBaustoff = werte.baustoff != 0;
    werte.baustoffElementId = werte.baustoff ? CSolvantoApp::findBaustoffElementId(werte.baustoff) : 0;
    werte.name = zeile.text(SchichtSpalte::Name).value_or(CString());
    werte.dicke = zahl(zeile, SchichtSpalte::Dicke);
    werte.lambda = zahl(zeile, SchichtSpalte::Lambda);
    werte.minDicke = zahl(zeile, SchichtSpalte::MinDicke);
    werte.maxDicke = zahl(zeile, SchichtSpalte::MaxDicke);
    werte.flags = zeile.ganzzahl(SchichtSpalte::Flags).value_or(0);
    werte.bildName = zeile.text(SchichtSpalte::Bild).value_or(CString());
    werte.dickeFest = zahl(zeile, SchichtSpalte::DickeFest) != 0;
    werte.baustoffFest = zahl(zeile, SchichtSpalte::BaustoffFest) != 0;
    // A layer with a material but no name keeps its empty name. Air gets the general name even if
    // it has a material.
    if (werte.name.isEmpty() && (!werte.baustoff || typ.art == SchichtArt::Luft))
        werte.name = TranslateText(typ.name);
    return werte;
}

// For parts that sit within a layer. Thickness and material become fixed, and the two values that
// depend on the kind are read as height and position code.
void leseEinbauteil(SchichtWerte& werte, const CString& bild)
{
    werte.bildName = bild;
    werte.dickeFest = werte.baustoffFest = werte.katalogBaustoff = true;
    werte.hoehenlage = zahl(werte.katalogZeile, SchichtSpalte::Wert1);
    werte.lageKennung = truncateToInt(zahl(werte.katalogZeile, SchichtSpalte::Wert2));
    werte.maxDicke = 0;
}

void leseRohr(SchichtWerte& werte, const CMatTable* rohrdaten, const CHtSchicht& halter)
{
    constexpr double kGezeichneteTeilung = 0.1;
    const MatZeile rohr = matRow(rohrdaten, werte.baustoff);
    // An inner diameter of 12 mm and a wall of 2 mm give 16 mm. With a 20 mm jacket the larger
    // value counts below and the pipe becomes 0.020 m thick; a missing jacket reads as 0 and
    // changes nothing.
    const double aussen = zahl(rohr, RohrSpalte::Innendurchmesser) + 2 * zahl(rohr, RohrSpalte::Wandstaerke);

    // Has to run first, since it sets the height from the table, which the lamella case at the end
    // replaces by a value from the pipe's thickness.
    leseEinbauteil(werte, "FBHRohr.bmp");
    werte.name = rohr.text(RohrSpalte::Name).value_or(werte.name);
    werte.dicke = werte.breite = std::max(aussen, zahl(rohr, RohrSpalte::MantelDurchmesser)) / kMmProM;
    werte.minDicke = 0;
    // A conductivity in the layer table takes precedence over that in the pipe data.
    if (werte.lambda == 0)
        werte.lambda = zahl(rohr, RohrSpalte::Lambda);
    // Spacing and offset are fixed at 0.1 and 0.05 here, whatever spacing the zone is laid with.
    werte.teilung = kGezeichneteTeilung;
    werte.versatz = kGezeichneteTeilung / 2;
    // A pipe hangs below its lamella.
    if (halter.art == SchichtArt::Lamelle)
        werte.hoehenlage = -werte.dicke;
}

SchichtWerte leseSchicht(const MatZeile& zeile, const SchichtTyp& typ)
{
    SchichtWerte werte = leseGemeinsameSpalten(zeile, typ);
    switch (typ.art) {
    case SchichtArt::Lamelle:
        leseEinbauteil(werte, "FBHLamelle.bmp");
        werte.breite = zahl(zeile, SchichtSpalte::LamellenBreite);
        break;
    case SchichtArt::Beton:
    case SchichtArt::Estrich:
    case SchichtArt::Systemplatte:
        // Among these three only a system plate is tied to its catalogue material, even if a
        // concrete or screed row names one.
        werte.katalogBaustoff = typ.art == SchichtArt::Systemplatte;
        werte.maxVorlaufHeizen = zahl(zeile, SchichtSpalte::Wert1);
        werte.minVorlaufKuehlen = zahl(zeile, SchichtSpalte::Wert2);
        break;
    case SchichtArt::Noppenplatte:
        // The text of the material record replaces the name from the layer table.
        if (werte.baustoff)
            werte.name = matGetRecordText(werte.baustoff).simplified();
        werte.noppenHoehe = zahl(zeile, SchichtSpalte::Wert1);
        werte.noppenLambda = zahl(zeile, SchichtSpalte::Wert2);
        break;
    case SchichtArt::Luft:
        werte.katalogBaustoff = false;
        break;
    default:
        break;
    }
    return werte;
}

/// Row 0 is the layer, the further rows are its alternatives.
CHtSchicht& addSchicht(CHtSchicht& aufbau, const std::vector<MatZeile>& zeilen, const SchichtTyp& typ)
{
    // The caller must not pass an empty list, because the first row is read unchecked.
    CHtSchicht& schicht = aufbau.addSchicht(leseSchicht(zeilen.front(), typ));
    for (std::size_t i = 1; i < zeilen.size(); ++i)
        schicht.alternativen.push_back(leseSchicht(zeilen[i], typ));
    return schicht;
}

void addRohr(CHtSchicht& halter, const std::vector<MatZeile>& zeilen, const SchichtTyp& typ, const CMatTable* rohrdaten,
             MatRecord gewaehlt)
{
    CHtSchicht& rohr = addSchicht(halter, zeilen, typ);
    // The general reading supplies the material record by which the pipe data is then found. The
    // alternatives need the same second pass, or they would lack diameter and name.
    leseRohr(rohr, rohrdaten, halter);
    for (SchichtWerte& alternative : rohr.alternativen)
        leseRohr(alternative, rohrdaten, halter);
    // A record of 0 means that no pipe was chosen and the first row stays in force.
    if (gewaehlt && rohr.baustoff != gewaehlt)
        rohr.waehleAlternative({}, gewaehlt, rohr.dicke);
}

} // namespace

void CBauteilElementFHK::createSchichtaufbau(CMatTable* schichtTabelle, MatRecord rohrRecord)
{
    // The data set lies two levels above the layer table.
    datensatz = matGetParent(matGetParent(schichtTabelle));
    datensatzKey = matGetDataSetKey(datensatz);
    leseSystemSet(matOwnerRow(schichtTabelle));

    // Replaces an earlier structure, and the pictures are cleared with it, so a second call does
    // not pile up entries.
    schichtaufbau = std::make_unique<CHtSchicht>();
    daemmFallBilder.clear();

    // The last layer that is not a pipe. A pipe record that comes before any layer is not added,
    // as it has nothing to hang on.
    CHtSchicht* halter = nullptr;
    for (const MatRecord record : matRecords(schichtTabelle)) {
        const CString key = matGetRecordKey(record);
        const std::vector<MatZeile> zeilen = matRows(schichtTabelle, record);
        if (zeilen.empty())
            continue;

        const SchichtTyp& typ = typVon(key);
        // Has to be tested before the kind is used: typVon gives picture records the catch-all
        // entry, which would turn them into layers.
        if (key.startsWith("BILD_")) {
            for (const MatZeile& zeile : zeilen)
                daemmFallBilder.append(Format("%s;%s", key, zeile.text(SchichtSpalte::Name).value_or(CString())));
        } else if (typ.art == SchichtArt::Rohr) {
            // Applies even when the pipe itself finds no layer to hang on.
            if (key.contains("_MODUL"))
                verlegeArt = VerlegeArt::Module;
            if (halter)
                addRohr(*halter, zeilen, typ, getTabelle("Rohrdaten"), rohrRecord);
        } else {
            halter = &addSchicht(*schichtaufbau, zeilen, typ);
            uebernimmVorlaufGrenzen(*halter);
            // Only kinds with a way of laying of their own change it, so an insulation layer after
            // a module plate does not undo the setting. If several have one, the last in the table
            // counts.
            if (typ.verlegeArt != VerlegeArt::Frei)
                verlegeArt = typ.verlegeArt;
        }
    }
}

void CBauteilElementFHK::leseSystemSet(const MatZeile& system)
{
    systemSetName = matGetRecordKey(system.record);
    // Only an empty or default name is replaced, so a name given to the component survives
    // reloading the system.
    if (getName().isEmpty() || getName() == "Unbenannt"_tr)
        setBezeichnung(system.text(SystemSetSpalte::Name).value_or(getName()));
    if (const std::optional<int> buchstabe = system.ganzzahl(SystemSetSpalte::Typ))
        systemTyp = SystemTyp::ausBuchstabe(*buchstabe);

    // A reference, so the assignments act on the component's structure directly. Columns without a
    // value keep the factors that are already there.
    En1264::Korrektur& korrektur = aufbau.korrektur;
    korrektur.exponent = system.zahl(SystemSetSpalte::Exponent).value_or(korrektur.exponent);
    korrektur.a = system.zahl(SystemSetSpalte::FaktorA).value_or(korrektur.a);
    korrektur.b = system.zahl(SystemSetSpalte::FaktorB).value_or(korrektur.b);
}

// The heating limit decides for both values: a layer without one changes nothing, even if it has a
// cooling limit. If several layers have one, the last in the table counts; alternatives are not
// considered.
void CBauteilElementFHK::uebernimmVorlaufGrenzen(const CHtSchicht& schicht)
{
    if (!isNearlyZero(schicht.maxVorlaufHeizen)) {
        maxVorlaufHeizen = schicht.maxVorlaufHeizen;
        minVorlaufKuehlen = schicht.minVorlaufKuehlen;
    }
}
