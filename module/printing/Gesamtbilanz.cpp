/*
 * Fills the one sheet of the total balance. On a print call buildGesamtbilanz creates a Bilanz for
 * the chosen case and passes it unchanged to four functions, each of which adds a section to the
 * sheet. The order of these calls is the order of the sections. An Abschnitt writes label and
 * number as a row below its own node, and blocks of rows are set apart by an empty row. A probe
 * call ends before the tree is touched.
 */
#include "printing/Generatoren.h"

#include "koravel/ProElement.h"
#include "pendrix/Translation.h"
#include "printing/Bilanz.h"
#include "printing/Druckliste.h"

#include <algorithm>

namespace {

using Zeilen = std::vector<std::pair<CString, double>>;

/// A section of the sheet, whose numbers share one format.
class Abschnitt
{
public:
    // The node belongs to the sheet's tree and stays there when the Abschnitt goes out of scope;
    // the object is only a handle for adding rows while the section is written.
    Abschnitt(CDataTree& blatt, const CString& titel, CString format)
        : m_knoten(blatt.AddChild()), m_format(std::move(format))
    {
        m_knoten.AddValue("SUMMENTITEL", titel);
    }

    void addZeile(const CString& beschriftung, const CString& wert)
    {
        CDataTree& zeile = m_knoten.AddChild();
        zeile.AddValue("SUMMENZEILE", beschriftung);
        zeile.AddValue("SUMMENZEILENERGEBNIS", wert);
    }

    void addZeilen(const Zeilen& zeilen)
    {
        for (const auto& [beschriftung, wert] : zeilen)
            addZeile(beschriftung, Format(m_format, wert));
    }

    /// The rows, if there are any, and an empty one behind them.
    void addBlock(const Zeilen& zeilen)
    {
        addZeilen(zeilen);
        // A block without rows leaves no gap either, so an empty group vanishes from the sheet.
        if (!zeilen.empty())
            m_knoten.AddChild();
    }

private:
    CDataTree& m_knoten;
    CString m_format;
};

void addAnzahlen(CDataTree& blatt, const Bilanz& bilanz, bool kuehlfall)
{
    Abschnitt abschnitt(blatt, "Räume / Verteiler / Kreise"_tr, "%i");
    // This row holds two numbers, such as 7 of 12 rooms, so it is formatted here and goes past the
    // section's format.
    abschnitt.addZeile(kuehlfall ? "Anzahl gekühlter Räume:"_tr : "Anzahl beheizter Räume:"_tr,
                       Format("%i von %i"_tr, bilanz.aktiveRaeume, bilanz.raeume));
    abschnitt.addZeilen({{"Anzahl Verteiler:"_tr, bilanz.verteiler},
                         {"Anzahl Kreise in Fußböden:"_tr, bilanz.boden.kreise},
                         {"Anzahl Kreise in Wänden:"_tr, bilanz.wand.kreise},
                         {"Anzahl Kreise in Decken:"_tr, bilanz.decke.kreise},
                         {"Kreise in Summe:"_tr, bilanz.decke.kreise + bilanz.wand.kreise + bilanz.boden.kreise}});
}

/// Walls and ceilings show occupied and edge zones as one.
Zeilen ohneRandzonen(const NachZonenart& werte, const CString& flaechen, const CString& zuleitungen)
{
    // 20 m² of occupied and 5 m² of edge zones appear as 25 m². The same rows serve areas and pipe
    // lengths.
    return {{flaechen, werte.aufenthalt + werte.rand}, {zuleitungen, werte.zuleitung}, {"in Summe:"_tr, werte.summe()}};
}

void addFlaechen(CDataTree& blatt, const Bilanz& bilanz, bool kuehlfall)
{
    // Area without pipe counts as well: a floor with 0 m² laid and 6 m² blind still gets its
    // block.
    const auto istBelegt = [](const FlaechenBilanz& art) { return art.verlegt.summe() + art.blindflaeche > 0; };
    Abschnitt abschnitt(blatt, "Flächenverteilung"_tr, "%.1f " + "m²"_tr);
    if (istBelegt(bilanz.boden)) {
        const NachZonenart& boden = bilanz.boden.verlegt;
        abschnitt.addBlock({{"Fußboden-Aufenthaltszonen:"_tr, boden.aufenthalt},
                            {"Fußboden-Randzonen:"_tr, boden.rand},
                            {"Fußboden-Zuleitungszonen:"_tr, boden.zuleitung},
                            {"in Summe:"_tr, boden.summe()},
                            {"Fläche ohne Rohr:"_tr, bilanz.boden.blindflaeche}});
    }
    if (istBelegt(bilanz.wand)) {
        const CString flaechen = kuehlfall ? "gekühlte Wandflächen:"_tr : "beheizte Wandflächen:"_tr;
        abschnitt.addBlock(ohneRandzonen(bilanz.wand.verlegt, flaechen, "Zuleitungszonen:"_tr));
    }
    if (istBelegt(bilanz.decke)) {
        const CString flaechen = kuehlfall ? "gekühlte Deckenflächen:"_tr : "beheizte Deckenflaechen:"_tr;
        abschnitt.addBlock(ohneRandzonen(bilanz.decke.verlegt, flaechen, "Zuleitungszonen:"_tr));
    }
    // The maps hand over their rows sorted by text. The laying distances go through a sort of
    // their own below, since as text "10.0 cm" would come before "5.0 cm".
    for (const FlaechenGruppe* gruppe : {&bilanz.systeme, &bilanz.nachbarn, &bilanz.verlegemuster})
        abschnitt.addBlock(Zeilen(gruppe->begin(), gruppe->end()));
    abschnitt.addBlock(nachAbstandSortiert(bilanz.verlegeabstaende));
}

void addRohrlaengen(CDataTree& blatt, const Bilanz& bilanz)
{
    Abschnitt abschnitt(blatt, "Rohrleitungslängen:"_tr, "%.1f m");
    // The sum decides on the whole block. Once there is pipe in the floor, a kind of zone without
    // any still prints its row with 0.0 m.
    if (const NachZonenart& boden = bilanz.boden.rohrlaenge; boden.summe() > 0) {
        abschnitt.addBlock({{"in Fußboden-Aufenthaltszonen:"_tr, boden.aufenthalt},
                            {"in Fußboden-Randzonen:"_tr, boden.rand},
                            {"in Fußboden-Zuleitungszonen:"_tr, boden.zuleitung},
                            {"in Summe:"_tr, boden.summe()}});
    }
    if (bilanz.wand.rohrlaenge.summe() > 0)
        abschnitt.addBlock(ohneRandzonen(bilanz.wand.rohrlaenge, "in Wandflächen:"_tr, "in Zuleitungen"_tr));
    if (bilanz.decke.rohrlaenge.summe() > 0)
        abschnitt.addBlock(ohneRandzonen(bilanz.decke.rohrlaenge, "in Deckenflächen:"_tr, "in Zuleitungen:"_tr));
}

/// The labels are those of heating, then of cooling.
struct AbgabeBlock
{
    FlaechenBilanz Bilanz::*flaeche;
    const char* innen[2];
    const char* gesamt[2];
};

// The labels stay untranslated here, as the table is fixed at compile time and the language is
// known only when the sheet is built.
constexpr AbgabeBlock kAbgabeBloecke[] = {
    {&Bilanz::boden,
     {"Wärmeabgabe FBH nach oben:", "Leistungsabgabe FBH nach oben:"},
     {"Wärmeabgabe FBH gesamt:", "Leistungsabgabe FBH gesamt:"}},
    {&Bilanz::wand,
     {"Wärmeabgabe Wandheizung nach innen:", "Leistungsabgabe Wandflächen nach innen:"},
     {"Wärmeabgabe Wandheizung gesamt:", "Leistungsabgabe Wandflächen gesamt:"}},
    {&Bilanz::decke,
     {"Wärmeabgabe Deckenheizung nach unten:", "Leistungsabgabe Deckenflächen nach unten:"},
     {"Wärmeabgabe Deckenheizung gesamt:", "Leistungsabgabe Deckenflächen gesamt:"}},
};

void addErgebnisse(CDataTree& blatt, const Bilanz& bilanz, bool kuehlfall)
{
    Abschnitt abschnitt(blatt, "Ergebnisse"_tr, "%.0f " + "@Watt@W"_tr);
    for (const AbgabeBlock& block : kAbgabeBloecke) {
        const FlaechenBilanz& flaeche = bilanz.*block.flaeche;
        // 1200 W inwards and 150 W outwards print as 1200 and 1350; a surface whose sum is not
        // above 0 gets no block. kuehlfall serves as index: false picks the heating label, true
        // the cooling one.
        if (const double gesamt = flaeche.leistungInnen + flaeche.leistungAussen; gesamt > 0) {
            abschnitt.addBlock({{TranslateText(block.innen[kuehlfall]), flaeche.leistungInnen},
                                {TranslateText(block.gesamt[kuehlfall]), gesamt}});
        }
    }
    // These rows are printed even at 0 and bring their own units, as the section's format is in
    // watts.
    abschnitt.addZeile("Maximaler Druckverlust:"_tr, Format("%.1f %s", bilanz.maxDruckverlust, "@Millibar@mbar"_tr));
    abschnitt.addZeile("Wasservolumen:"_tr, Format("%.0f %s", bilanz.wasserinhalt, "@Liter@l"_tr));
    abschnitt.addZeile("Massenstrom:"_tr, Format("%.0f %s", bilanz.massenstrom, "kg/h"_tr));
    abschnitt.addZeile(
        "Theoretische Systemrücklauftemperatur:"_tr,
        Format("@Temperatur@%.1f °C"_tr, gewichtetesMittel(bilanz.gewichteterRuecklauf, bilanz.massenstrom)));
}

} // namespace

bool buildGesamtbilanz(CPrintEngine* engine, CDC* dc, void* printContext, bool kuehlfall)
{
    // The engine is first used below this test, so a probe needs none.
    if (istProbe(dc, printContext))
        return gibtEsRaum([=](const CProElement& raum) { return hatZonenImFall(raum, kuehlfall); });

    // The host prints after the return, so the tree must outlive the call.
    static CDataTree baum;
    beginneListe(*engine, dc, Druckvorlage::Gesamtbilanz, baum);
    CDataTree& blatt = baum.AddChild();
    blatt.AddValue(
        "GESAMTTITEL",
        fallTitel(kuehlfall ? "Gesamtbilanz Flächenkühlung"_tr : "Gesamtbilanz Flächenheizung"_tr, kuehlfall));

    const Bilanz bilanz(kuehlfall);
    addAnzahlen(blatt, bilanz, kuehlfall);
    addFlaechen(blatt, bilanz, kuehlfall);
    addRohrlaengen(blatt, bilanz);
    addErgebnisse(blatt, bilanz, kuehlfall);
    return false;
}
