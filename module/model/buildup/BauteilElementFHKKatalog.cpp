/*
 * Fills a CBauteilElementFHK from the tables below its `datensatz` and looks up the articles that
 * belong to it. A change of the circuit pipe runs from loadRohrdaten through loadRohrGrenzen to
 * loadSystemDaten, which rebuilds the raster entries and calculates the curves that the catalogue
 * lacks. That order matters, because the calculation uses the pipe dimensions in `aufbau.rohr`.
 * Where the catalogue has no table or record, the stored data mostly stays in place. The article
 * lists get their default set on first request.
 */
#include "model/buildup/BauteilElementFHK.h"

#include "frame/Numeric.h"
#include "model/buildup/KatalogSpalten.h"
#include "pendrix/Format.h"
#include "pendrix/UnitFactors.h"

namespace {

/// A missing cell keeps the value.
void lies(double& wert, const MatZeile& zeile, int spalte)
{
    wert = zeile.zahl(spalte).value_or(wert);
}

// A missing factor and one near zero both count as 1.
double leseFaktor(const MatZeile& zeile, int spalte)
{
    const double faktor = zeile.zahl(spalte).value_or(1.0);
    return isNearlyZero(faktor) ? 1.0 : faktor;
}

/// False when the row has no characteristic curve for the case.
bool leseKurven(CFBHRasterdaten& eintrag, const MatZeile& zeile, bool kuehlfall)
{
    int spalte = kuehlfall ? RasterSpalte::KurvenKuehlen : RasterSpalte::KurvenHeizen;
    // The first value decides. When it is missing or zero, the entry is left untouched and the
    // caller calculates a curve instead.
    if (zeile.zahl(spalte).value_or(0.0) == 0)
        return false;
    // The three curves lie one after another in the row, and the column advances past an empty
    // cell too. If a curve had four values, the second would start four columns after the first.
    for (auto* kurven : {&eintrag.kennlinie, &eintrag.grenzkurve9K, &eintrag.grenzkurve15K}) {
        for (double& wert : (*kurven)[kuehlfall])
            lies(wert, zeile, spalte++);
    }
    return true;
}

// Takes the default set only while the list has no source set, so a set chosen earlier is not
// overwritten.
CMatArtikelListe& mitStandardSatz(CMatArtikelListe& liste, const CMatTable* saetze)
{
    if (!liste.m_quellSatz) {
        liste.m_quellSatz = matDefaultTable(saetze);
        if (liste.m_quellSatz)
            matListExpand(liste);
    }
    return liste;
}

void addSystemMaterialZeilen(CMatArtikelListe& liste, const CString& key, double flaeche, double rohrlaenge)
{
    enum Spalte { Menge, Artikel, Flags, JeRohrlaenge };
    constexpr int kListenFlags = 0x1;

    liste.m_erstelltFuer = matFindRecord(key);
    for (const MatZeile& zeile : matRows(liste.m_tabelle, liste.m_erstelltFuer)) {
        // The amount is per metre of pipe or per square metre: 0.5 gives 10 for an area of 20 m²,
        // but 60 for 120 m of pipe when JeRohrlaenge is not 0.
        const double bezug = zeile.ganzzahl(JeRohrlaenge).value_or(0) ? rohrlaenge : flaeche;
        if (const MatRecord artikel = zeile.verweis(Artikel)) {
            liste.add(artikel, static_cast<float>(zeile.zahl(Menge).value_or(0.0) * bezug),
                      zeile.ganzzahl(Flags).value_or(0) & kListenFlags);
        }
    }
}

} // namespace

CMatTable* CBauteilElementFHK::getTabelle(const CString& name) const
{
    // getEstrichZusatzTabelle returns an empty name when the layers hold no screed; that ends here
    // as null.
    return name.isEmpty() ? nullptr : matTable(datensatz, name);
}

MatRecord CBauteilElementFHK::getSystemRecord() const
{
    return systemSetName.isEmpty() ? systemplatte.record : matFindRecord(systemSetName);
}

CFBHRasterdaten CBauteilElementFHK::leseRaster(const MatZeile& zeile)
{
    // The margin keeps a spacing such as 8.3 cm from being cut to 82 mm by its binary form.
    constexpr double kRand = 1e-9;

    CFBHRasterdaten eintrag;
    eintrag.verlegeabstand = truncateToInt(zeile.zahl(RasterSpalte::AbstandCm).value_or(0.0) * kMmProCm + kRand);
    eintrag.key = zeile.ganzzahl(RasterSpalte::Key).value_or(0);
    eintrag.name = zeile.text(RasterSpalte::Name).value_or(CString());
    lies(eintrag.rohrProQm, zeile, RasterSpalte::RohrProQm);
    return eintrag;
}

void CBauteilElementFHK::loadSystemDaten()
{
    const CMatTable* satz = systemSetName.isEmpty() ? nullptr : matTable(getTabelle("Systemsets"), systemSetName);
    const CMatTable* tabelle = matTable(satz, "RohrRasterDaten");
    // A plate system has no set and leaves here too. Returning before the entries are cleared
    // keeps the stored ones, which could not be rebuilt without the table.
    if (!tabelle) {
        erneuereBerechneteKennlinien();
        return;
    }

    raster.clear();
    for (const MatZeile& zeile : matRows(tabelle, rohr.record)) {
        // The entry must be in `raster` before its curves are calculated, because
        // berechneKennlinie addresses it by index.
        CFBHRasterdaten& eintrag = raster.emplace_back(leseRaster(zeile));
        eintrag.faktor1 = leseFaktor(zeile, RasterSpalte::Faktor1);
        eintrag.faktor2 = leseFaktor(zeile, RasterSpalte::Faktor2);
        // Heating goes first, since a calculated cooling curve is converted from the heating
        // values of the same entry.
        for (const bool kuehlfall : {false, true}) {
            kurveAusKatalog[kuehlfall] = leseKurven(eintrag, zeile, kuehlfall);
            if (!kurveAusKatalog[kuehlfall])
                berechneKennlinie(static_cast<int>(raster.size()) - 1, kuehlfall);
        }
    }
}

// Without the catalogue the stored entries are all there is, but edited layers must still show in them.
void CBauteilElementFHK::erneuereBerechneteKennlinien()
{
    for (int index = 0; index < std::ssize(raster); ++index) {
        for (const bool kuehlfall : {false, true}) {
            // The marks describe the last entry; a limit curve shows that another one came from the catalogue.
            if (!kurveAusKatalog[kuehlfall] && raster[index].grenzkurve9K[kuehlfall] == BelagKurve{})
                berechneKennlinie(index, kuehlfall);
        }
    }
}

void CBauteilElementFHK::loadRohrGrenzen()
{
    const MatZeile zeile = matRow(getTabelle("Rohrdaten"), rohr.record);
    // A pipe that the table lacks leaves the previous dimensions and limits standing.
    if (!matHasRecord(zeile.table, zeile.record))
        return;
    lies(rohrInnendurchmesser, zeile, RohrSpalte::Innendurchmesser);
    lies(rohrRauigkeit, zeile, RohrSpalte::Rauigkeit);
    maxKreislaenge = zeile.ganzzahl(RohrSpalte::MaxKreislaenge).value_or(maxKreislaenge);
    maxDruckverlust = zeile.ganzzahl(RohrSpalte::MaxDruckverlust).value_or(maxDruckverlust);
    // Without a value of its own the absolute limit equals the normal one, so the normal limits
    // are read first. A row with 100 m and no absolute length gives 100 m for both.
    absMaxKreislaenge = zeile.ganzzahl(RohrSpalte::AbsMaxKreislaenge).value_or(maxKreislaenge);
    absMaxDruckverlust = zeile.ganzzahl(RohrSpalte::AbsMaxDruckverlust).value_or(maxDruckverlust);
}

void CBauteilElementFHK::loadRohrdaten(MatRecord record, bool zuleitung)
{
    const MatZeile zeile = matRow(getTabelle("Rohrdaten"), record);
    // A new feed-line pipe leaves the circuit pipe and the raster entries as they are.
    if (zuleitung) {
        zuleitungsRohr = record;
        lies(zuleitungInnendurchmesser, zeile, RohrSpalte::Innendurchmesser);
        lies(zuleitungRauigkeit, zeile, RohrSpalte::Rauigkeit);
        return;
    }

    // loadRohrGrenzen finds its row through this record, and the inner diameter it reads goes into
    // the outer diameter below.
    rohr.record = record;
    loadRohrGrenzen();
    if (matHasRecord(zeile.table, record)) {
        En1264::Rohr& masse = aufbau.rohr;
        // The table holds millimetres and `aufbau` metres. A missing wall thickness is taken from
        // the present pipe, converted to millimetres here and back below.
        const double wand = zeile.zahl(RohrSpalte::Wandstaerke).value_or(masse.wandstaerke * kMmProM);
        const double mantel = zeile.zahl(RohrSpalte::MantelDurchmesser).value_or(0.0);
        masse.wandstaerke = wand / kMmProM;
        // An inner diameter of 12 mm and a wall of 2 mm give 12 + 2 * 2 = 16 mm, stored as 0.016
        // m.
        masse.aussendurchmesser = (rohrInnendurchmesser + 2 * wand) / kMmProM;
        // Without a sheath its diameter is the pipe's own, which leaves a sheath of no thickness.
        masse.mantelDurchmesser = mantel == 0 ? masse.aussendurchmesser : mantel / kMmProM;
        lies(masse.lambda, zeile, RohrSpalte::Lambda);
        lies(masse.mantelLambda, zeile, RohrSpalte::MantelLambda);
        rohrReferenz = zeile.verweis(RohrSpalte::Referenz);
    }
    // Comes last: the raster rows are selected by the new record, and missing curves are
    // calculated from the new dimensions.
    loadSystemDaten();
}

void CBauteilElementFHK::setSystemplatteUndRohr(MatRecord platte, MatRecord rohrRecord)
{
    // An unchanged pair causes neither a reload nor a change notice.
    if (platte == systemplatte.record && rohrRecord == rohr.record)
        return;

    systemplatte = {platte, matGetRecordText(platte)};
    rohr = {rohrRecord, matGetRecordText(rohrRecord)};
    // If either record is missing, the element keeps its former name.
    if (platte && rohrRecord) {
        setBezeichnung(matRow(getTabelle("Systemplatten"), platte).text(PlattenSpalte::Kurzname).value_or(CString()) +
                       matRow(getTabelle("Rohrdaten"), rohrRecord).text(RohrSpalte::Kurzname).value_or(CString()));
    }
    loadSystemDaten();
    notifyChanged();
}

CMatArtikelListe& CBauteilElementFHK::getVerteilerSchrankSets()
{
    return mitStandardSatz(m_verteilerSchrankSets, getTabelle("VerteilerSchrankSets"));
}

CMatArtikelListe& CBauteilElementFHK::getEinzelraumregelung()
{
    return mitStandardSatz(m_einzelraumregelung, getTabelle("Einzelraumregelung"));
}

CString CBauteilElementFHK::getEstrichZusatzTabelle() const
{
    if (!schichtaufbau)
        return "EstrichZusaetze";
    const CHtSchicht* estrich = schichtaufbau->findSchicht(SchichtArt::Estrich);
    return estrich ? matGetRecordKey(estrich->baustoff) : CString();
}

bool CBauteilElementFHK::hatEstrichZusatzmittel() const
{
    // A set chosen earlier counts even if the table cannot be found.
    return estrichZusatz.m_quellSatz || getTabelle(getEstrichZusatzTabelle());
}

CMatArtikelListe& CBauteilElementFHK::getEstrichZusatzmittel()
{
    // Without layers no default is filled in, and the list is returned as it stands.
    return schichtaufbau ? mitStandardSatz(estrichZusatz, getTabelle(getEstrichZusatzTabelle())) : estrichZusatz;
}

MatRecord CBauteilElementFHK::getBestellArtikel(MatRecord record, double& faktor) const
{
    // Set first, so that each path without a replacement article leaves the caller with 1.
    faktor = 1.0;
    const MatZeile zeile = matRow(getTabelle("FBHSysBestellnummern"), record);
    MatRecord artikel = 0;
    // The kind of table decides the columns. A plain reference table has the article in column 0;
    // the other kind has the amount there and the article in column 1, so a row with 0.5 returns
    // its article and a factor of 0.5.
    switch (matGetTableKind(zeile.table)) {
    case MatTabellenArt::Verweise:
        artikel = zeile.verweis(0);
        break;
    case MatTabellenArt::MengeUndVerweis:
        artikel = zeile.verweis(1);
        if (artikel)
            lies(faktor, zeile, 0);
        break;
    default:
        break;
    }
    return artikel ? artikel : record;
}

MatRecord CBauteilElementFHK::getRasterabhaengig(const CHtSchicht& schicht, double abstand) const
{
    enum Spalte { Artikel, Von, Bis };
    // The first matching row wins, and both ends of a range belong to it: with 50 to 100 and 100
    // to 200, a distance of 100 mm takes the first. A row without an article ends the search, and
    // the layer's own material is returned.
    for (const MatZeile& zeile : matRows(getTabelle("Rasterabhaengig"), schicht.baustoff)) {
        if (!zeile.verweis(Artikel))
            break;
        if (zeile.zahl(Von).value_or(0.0) <= abstand && abstand <= zeile.zahl(Bis).value_or(0.0))
            return zeile.verweis(Artikel);
    }
    return schicht.baustoff;
}

bool CBauteilElementFHK::ladeSystemMaterialQM(CMatArtikelListe& liste, const CString& suffix, double flaeche,
                                              double rohrlaenge, int abstand) const
{
    liste.m_tabelle = getTabelle("MaterialSystemQM");
    if (!liste.m_tabelle)
        return false;

    // The screed additive's set names a row of "EstrichBstnrKuerzel", whose text selects the variant of the system.
    constexpr int kKuerzelZeilenSpalte = 1;
    const CString system = matGetRecordKey(systemplatte.record) + matGetRecordKey(rohr.record);
    const CMatTable* zusatz = estrichZusatz.m_quellSatz;
    // Only a set directly below "EstrichZusaetze" can name a row; otherwise row 0 is read.
    const bool eigenerZusatz = zusatz && matGetParent(zusatz) == getTabelle("EstrichZusaetze");
    const int kuerzelZeile = eigenerZusatz ? matOwnerRow(zusatz).ganzzahl(kKuerzelZeilenSpalte).value_or(0) : 0;
    const CString kuerzel =
        matRow(getTabelle("EstrichBstnrKuerzel"), matFindRecord(system), kuerzelZeile).text(0).value_or(CString());

    // The first key that yields articles wins: the additive's text, then the suffix in capitals,
    // then the distance, where 75 mm becomes "075". Without an additive text the first key is the
    // bare system key. Articles already in the list would end the search after the first key.
    for (const CString& endung : {kuerzel, suffix.toUpper(), Format("%03d", abstand)}) {
        addSystemMaterialZeilen(liste, system + endung, flaeche, rohrlaenge);
        if (!liste.empty())
            return true;
    }
    return false;
}
