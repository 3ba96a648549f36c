/*
 * Builds the site list manifold by manifold. For each manifold, VerteilerListe writes a node with
 * a line of operating data and material, a row for each listed zone of its connections, and the
 * manifold's own totals. Its members carry the totals and the legend across all manifolds, so
 * addSummen and addLegende come after the last addVerteiler.
 */
#include "printing/Generatoren.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/hydraulics/Wasser.h"
#include "circuits/zones/KreisZone.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/VerteilerElement.h"
#include "model/ElexVerteiler.h"
#include "ombrell/Katalog.h"
#include "pendrix/Translation.h"
#include "pendrix/UnitFactors.h"
#include "printing/BaustellenZeilen.h"
#include "printing/Druckliste.h"

namespace {

constexpr int kNichtGelistet = 0x1; ///< a bit of MatEintrag::flags

// Applied twice in artikelZeilen, to the entries of the material and again to the parts they break
// down into.
bool wirdGelistet(const MatEintrag& eintrag)
{
    return eintrag.menge > 0 && (eintrag.flags & kNichtGelistet) == 0;
}

/// A line for each article, with the line break in front of it; a kit is listed as its parts.
CString artikelZeilen(const CMatArtikelListe& material)
{
    const CMatScope datensatz;
    matSetCurrentDataSet(material.m_quellSatz);
    const CMatTable* gruppen = matRootTable("ArtikelSetGruppen");

    CString zeilen;
    for (const MatEintrag& eintrag : material) {
        if (!wirdGelistet(eintrag))
            continue;
        // Each entry is handled in a list of its own. An article that is not found in the set
        // table stays in it as the single part, so both cases share the loop below. %g drops
        // trailing zeros: an amount of 2 prints as "2x", 2.5 as "2.5x".
        CMatArtikelListe teile;
        teile.addMenge(eintrag.menge, eintrag.record);
        if (matListCompare(eintrag.record, gruppen))
            matListBuildFrom(teile, gruppen);
        for (const MatEintrag& teil : teile) {
            if (wirdGelistet(teil))
                zeilen += Format("\r\n%gx %s", teil.menge, einzeilig(teil.getText()));
        }
    }
    return zeilen;
}

CString verteilerInfo(const CVerteilerElement& verteiler, bool kuehlfall)
{
    double massenstrom = 0;
    double gewichteteSpreizung = 0;
    double druckverlust = 0;
    for (const CKreisEingang* anschluss : verteiler.children<CKreisEingang>()) {
        const sAnschlussFallDaten& fall = anschluss->getFallDaten(kuehlfall);
        massenstrom += fall.massenstrom;
        // The spread is weighted by mass flow: 100 kg/h at 5 K and 300 kg/h at 9 K sum to 3200,
        // which over 400 kg/h gives 8 K.
        gewichteteSpreizung += fall.massenstrom * fall.spreizung;
        // The circuits lie in parallel, so the largest loss counts and not the sum: 80 + 20 and 60
        // + 50 mbar give 110.
        druckverlust = std::max(druckverlust, fall.druckverlustKreis + fall.druckverlustArmatur);
    }

    const double vorlauf = verteiler.getVorlaufTemperatur(kuehlfall);
    const double spreizung = gewichtetesMittel(gewichteteSpreizung, massenstrom);
    CElexVerteiler* daten = CElexVerteiler::von(&verteiler);
    return Format("%.0f %s (%.1f %s), %.0f %s, %.0f/%s%s", massenstrom, "kg/h"_tr,
                  volumenstromOderNull(massenstrom, vorlauf, spreizung) / kMinutenProStunde, "l/min"_tr, druckverlust,
                  "@Millibar@mbar"_tr, vorlauf,
                  FormatText("@Temperatur@%.1f °C"_tr, ruecklaufTemperatur(vorlauf, spreizung, kuehlfall)),
                  daten ? artikelZeilen(daten->getMaterial(false)) : CString());
}

/// The zone at the end of the circuit comes first.
ZonenListe gelisteteZonen(const CKreisEingang& anschluss)
{
    // A copy, so dropping and reversing leave the connection's own list alone. With blind areas
    // removed first, the front is a zone that gets a row, which addKreis relies on for its main
    // row.
    ZonenListe zonen = anschluss.getZonen();
    std::erase_if(zonen, [](const CKreisZone* zone) { return zone->kreisTyp == KreisTyp::Blindflaeche; });
    std::ranges::reverse(zonen);
    return zonen;
}

class VerteilerListe
{
public:
    explicit VerteilerListe(bool kuehlfall) : m_kuehlfall(kuehlfall) {}

    void addVerteiler(CDataTree& knoten, const CVerteilerElement& verteiler)
    {
        // The article comes first, because it decides what the valves are set with.
        const CString info = verteilerInfo(verteiler, m_kuehlfall);
        // m_zuleitungen runs on across manifolds, so its earlier count is kept to find this
        // manifold's share. With 4 before, 6 after and 10 zones in the sum, 10 - (6 - 4) = 8
        // circuit zones are reported.
        const int zuleitungenDavor = m_zuleitungen.anzahl;
        // Counts outlets, not circuits: a radiator takes one and a ring line two. One radiator,
        // three plain circuits and one ring line occupy 1 + 3 + 2 = 6.
        auto belegt = std::ssize(verteiler.children(ElementTyp::Heizkoerper));
        ZonenSumme summe;
        for (const CKreisEingang* anschluss : verteiler.children<CKreisEingang>()) {
            addKreis(knoten, *anschluss, summe);
            belegt += anschluss->istRingleitung() ? 2 : 1;
        }

        const CProElement* strang = verteiler.getParentOfType(ElementTyp::Strang);
        const int kreiszonen = summe.anzahl - (m_zuleitungen.anzahl - zuleitungenDavor);
        knoten.AddValue("STRANGVERTEILERNAME",
                        Format("%s / %s", strang ? strang->getBezeichnung() : CString(), verteiler.getTypName()));
        knoten.AddValue("VERTEILER_INFO", info);
        knoten.AddValue("CNTKREISE", Format("%d Kreiszonen an %d Verteileranschlüssen"_tr, kreiszonen, belegt));
        knoten.AddValue("SUMAA", positivOderLeer(summe.flaeche));
        knoten.AddValue("SUMROHRLAENGE", summe.rohrlaenge, "%.1f"_tr);
    }

    void addSummen(CDataTree& knoten) const
    {
        knoten.AddValue("CNTKREISE", Format("%d Kreise mit %d Kreiszonen"_tr, m_kreise, m_zonen.anzahl));
        knoten.AddValue("CNTZULEITUNGEN", Format("Davon %d Zuleitungszonen"_tr, m_zuleitungen.anzahl));
        knoten.AddValue("SUMAA", positivOderLeer(m_zonen.flaeche));
        // Depends on the total area, not on that of the feed lines: a list without feed lines
        // still shows a zero here, and the field is blank only when there is no area at all.
        knoten.AddValue("SUMAZ", m_zonen.flaeche > 0 ? Format("%.2f"_tr, m_zuleitungen.flaeche) : CString());
        knoten.AddValue("SUMROHRLAENGE", m_zonen.rohrlaenge, "%.1f"_tr);
        knoten.AddValue("SUMROHRLAENGEZ", m_zuleitungen.rohrlaenge, "%.1f"_tr);
    }

    const Legende& legende() const { return m_legende; }

private:
    void addKreis(CDataTree& knoten, const CKreisEingang& anschluss, ZonenSumme& summe)
    {
        // Counted before the zones are looked at, so a connection without listed zones still
        // counts as a circuit.
        ++m_kreise;
        const ZonenListe zonen = gelisteteZonen(anschluss);
        for (const CKreisZone* zone : zonen) {
            // The main row goes by position here, not by istHauptZone: it is the first of the
            // reversed list. The room name is in each row, since neighbouring rows may belong to
            // different rooms.
            addBaustellenZeile(knoten, {*zone, m_kuehlfall, true, zone == zonen.front()}, m_legende, summe);
            m_zonen.add(*zone);
            // Feed lines are in m_zonen as well, so m_zuleitungen is a part of that total and must
            // not be added to it.
            if (zone->istZuleitung() || zone->istVorgeschaltet())
                m_zuleitungen.add(*zone);
        }
    }

    const bool m_kuehlfall;
    int m_kreise = 0;
    ZonenSumme m_zonen;
    ZonenSumme m_zuleitungen;
    Legende m_legende;
};

} // namespace

bool buildBaustellenlisteNachVerteilern(CPrintEngine* engine, CDC* dc, void* printContext, bool kuehlfall)
{
    if (istProbe(dc, printContext))
        return gibtEsRaum(hatZonen);

    static CDataTree baum;
    beginneListe(*engine, dc, Druckvorlage::BaustellenlisteNachVerteilern, baum);
    CDataTree& knoten = baum.AddChild().AddChild();
    // The list has already been begun at this point; without a project or plant root it stays
    // without manifolds, sums and legend.
    if (!getAktProjekt() || !getAktProjekt()->getAnlagenWurzel())
        return false;

    VerteilerListe liste(kuehlfall);
    // Each manifold writes into its own child, because addSummen uses some of the same value names
    // on the parent node.
    for (const CVerteilerElement* verteiler : alleVerteiler())
        liste.addVerteiler(knoten.AddChild(), *verteiler);
    liste.addSummen(knoten);
    addLegende(baum, liste.legende());
    return false;
}
