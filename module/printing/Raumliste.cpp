/*
 * Builds the tree of the room list and shows the makers' remarks on the systems in it. Below the
 * head come the rooms, below each room its surfaces and below each surface its zones; a second top
 * node takes the totals. A Raumliste object goes through the rooms, adding up counts, areas,
 * outputs and lengths and noting the build-ups it meets. Hence addSummen and bemerkungen give full
 * results only after the last addRaum. Probe and print share the test wirdGelistet, so a probe
 * says yes just when a room would appear.
 */
#include "printing/Generatoren.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/editing/ZonenVerketten.h"
#include "circuits/zones/KreisZone.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/RaumBauteil.h"
#include "koravel/views/HinweisDlg.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/buildup/KatalogSpalten.h"
#include "pendrix/UnitFactors.h"
#include "pendrix/Units.h"
#include "printing/Druckliste.h"

namespace {

bool wirdGelistet(const CProElement& raum, bool kuehlfall)
{
    return raum.druckMarke && hatZonenImFall(raum, kuehlfall);
}

// Serves the row of the surface and those of its zones, so both show the same values. Without a
// build-up DTyp is left out.
void addWiderstaende(CDataTree& knoten, const CElexFKHRaumbauteil& daten)
{
    knoten.AddValue("OR", daten.getBelagWiderstand(), "%0.2f");
    if (const CBauteilElementFHK* bauteil = daten.getBauteilElement())
        knoten.AddValue("DTyp", bauteil->daemmung.getOptionWert(daten.daemmFall, daten.daemmOption), "%0.2f");
}

CString systemBezeichnung(const CBauteilElementFHK* bauteil)
{
    return bauteil ? bauteil->getBezeichnung() : CString();
}

/// A zone that is to give all it can is asked for what it gives.
int sollLeistung(const CKreisZone& zone, bool kuehlfall)
{
    const sKreisFallDaten& fall = zone.getFallDaten(kuehlfall);
    // With 0 set and both flags on, a zone that gives 840 W is asked for 840; with one flag
    // missing, the 0 stands.
    const bool maximal = fall.sollLeistung == 0 && fall.leistungFest && fall.maxLeistung;
    return maximal ? zone.getGerundeteLeistung(kuehlfall) : fall.sollLeistung;
}

CString systemBeschreibung(CBauteilElementFHK& bauteil)
{
    const CMatArtikelListe& schraenke = bauteil.getVerteilerSchrankSets();
    // m_quellSatz is read only if the list has entries; otherwise the name of the cabinet set
    // stays empty.
    const CString schrank = schraenke.empty() ? CString() : matOwnerRow(schraenke.m_quellSatz).text(0).value_or("");
    const CString text =
        Format("%s\n%s=%i %s, %s=%i %s\n%s: %s", bauteil.getTypName(), "maximale Kreislänge"_tr, bauteil.maxKreislaenge,
               "@Meter@m"_tr, "maximaler Druckverlust"_tr, bauteil.maxDruckverlust, "@Millibar@mbar"_tr,
               "Verteilerschrank-Set"_tr, einzeilig(schrank));

    const MatZeile satz = matRow(bauteil.getTabelle("SystemSets"), matFindRecord(bauteil.systemSetName));
    // Without a description the result ends with the line of the cabinet set and has no blank
    // lines behind it.
    const CString beschreibung = satz.text(SystemSetSpalte::Beschreibung).value_or("");
    return beschreibung.isEmpty() ? text : text + "\n\n" + beschreibung;
}

class Raumliste
{
public:
    explicit Raumliste(bool kuehlfall) : m_kuehlfall(kuehlfall) {}

    void addRaum(CDataTree& knoten, const Raum& raum)
    {
        ++m_raeume;
        const double temperatur = raum.getWert(WertId::raumtemperatur(m_kuehlfall));
        // The room's data object is used without a null check. wirdGelistet has made sure of it,
        // as istFallAktiv is false without one; another caller must do the same.
        const CString thermostat = einzeilig(matGetRecordText(CElexFKHRaum::von(&raum)->getRaumthermostat(false)));
        knoten.AddValue("RInfo", Format("%s, %.0f%s, %s", raumText(raum), temperatur,
                                        tavUnits::getUnitLabel(enUnit::Celsius), thermostat));
        // A room "12 Bad" at 24 degrees reads "12 Bad, θ24".
        knoten.AddValue("RInfo1", Format("%s, θ%.0f", raumText(raum), temperatur));
        knoten.AddValue("RInfo2", thermostat);

        for (RaumBauteil* raumbauteil : raum.children<RaumBauteil>(ElementTyp::Raumbauteil)) {
            const CElexFKHRaumbauteil* daten = CElexFKHRaumbauteil::von(raumbauteil);
            // Surfaces without zones get no node, so their build-up does not enter the list of
            // systems through them either.
            if (daten && hatZonen(*raumbauteil))
                addRaumbauteil(knoten.AddChild(), *raumbauteil, *daten);
        }
    }

    void addSummen(CDataTree& knoten) const
    {
        knoten.AddValue("ZusHZR", Format("Summe (%i Heizkreiszonen in %i Räumen):"_tr, m_zonen, m_raeume));
        knoten.AddValue("SLFl", m_flaeche, "%.2f");
        knoten.AddValue("SPhi*", Format("%i", m_sollLeistung));
        knoten.AddValue("SPhiI", Format("%i", m_leistungInnen));
        knoten.AddValue("SPhiA", Format("%i", m_leistungAussen));
        knoten.AddValue("SKrL", m_kreislaenge, "%.1f");
        knoten.AddValue("SKrzL", m_zonenlaenge, "%.1f");
        // Equals the sum of the AnbL rows, because both totals grow only in addRohrlaengen.
        knoten.AddValue("SAnbL", m_kreislaenge - m_zonenlaenge, "%.1f");

        for (CBauteilElementFHK* bauteil : m_systeme) {
            CDataTree& system = knoten.AddChild();
            // The group name goes to the first system alone, so the heading is given once.
            system.AddValue("GRPNAME", bauteil == m_systeme.front() ? "Flächensysteme"_tr : CString());
            system.AddValue("FBH", bauteil->getBezeichnung());
            system.AddValue("FlSys", systemBeschreibung(*bauteil));
        }
    }

    /// What the makers remark on the listed systems.
    CString bemerkungen() const
    {
        QStringList texte;
        for (const CBauteilElementFHK* bauteil : m_systeme) {
            if (!bauteil->systemText.isEmpty())
                texte << bauteil->getTypName() + u'\n' + CTranslationManager::GetDataText(bauteil->systemText);
        }
        return texte.join("\n\n");
    }

private:
    void addRaumbauteil(CDataTree& knoten, RaumBauteil& raumbauteil, const CElexFKHRaumbauteil& daten)
    {
        CBauteilElementFHK* bauteil = daten.getBauteilElement();
        // Compared by address and kept in the order of first appearance, which is also the order
        // of the system rows and the remarks.
        if (bauteil && std::ranges::count(m_systeme, bauteil) == 0)
            m_systeme.push_back(bauteil);

        knoten.AddValue("RBau", raumbauteil.getTypText());
        knoten.AddValue("HR", raumbauteil.getHimmelsrichtung());
        knoten.AddValue("SysBau", systemBezeichnung(bauteil));
        addWiderstaende(knoten, daten);
        knoten.AddValue("aTemp", daten.getTemperaturGegenseiteText(m_kuehlfall));
        // Here LB is the length and LL the width; on a zone it is the other way round.
        knoten.AddValue("LB", positivOderLeer(daten.getLaenge()));
        knoten.AddValue("LL", positivOderLeer(daten.getBreite()));
        knoten.AddValue("LFI", daten.getBreite(), "%.2f");
        knoten.AddValue("H/K", daten.letzterFallKuehlung ? "@Kühlen@Kühl."_tr : "@Heizen@Heiz."_tr);
        knoten.AddValue("Phi*", daten.getFallDaten(m_kuehlfall).leistung, "%.0f");

        for (const CKreisZone* zone : getSortierteZonen(&raumbauteil, true)) {
            CDataTree& zeile = knoten.AddChild();
            // Null for a zone that hangs on no connection. Its row is still added, with an empty
            // spread and without lengths, and it counts in the total area but not in the length
            // totals.
            const CKreisEingang* anschluss = anschlussVon(*zone);
            addWiderstaende(zeile, daten);
            addVerlegung(zeile, *zone);
            zeile.AddValue("Spr", anschluss ? Format("%.1f", anschluss->getSpreizung(m_kuehlfall)) : CString());
            addLeistung(zeile, *zone);
            zeile.AddValue("SysBau", systemBezeichnung(bauteil));
            if (anschluss)
                addRohrlaengen(zeile, *zone, *anschluss);
        }
    }

    void addVerlegung(CDataTree& zeile, const CKreisZone& zone)
    {
        const bool blind = zone.kreisTyp == KreisTyp::Blindflaeche;
        zeile.AddValue("KTyp", zone.getKreisTypKuerzel(true));
        zeile.AddValue("VM", blind || zone.istVorgeschaltet() ? CString("-") : zone.getVerlegemusterText(false));
        zeile.AddValue("StrNr", zone.getAnschlussNummerText(true, true, true, true));
        // 4200 mm print as 4.20; a size of 0 stays blank.
        zeile.AddValue("LB", positivOderLeer(zone.breite / kMmProM));
        zeile.AddValue("LL", positivOderLeer(zone.laenge / kMmProM));
        zeile.AddValue("LFl", positivOderLeer(zone.flaeche));
        zeile.AddValue("VAb", verlegeabstandCm(zone), "%.1f");
        // Blind areas are not counted as zones but belong to the total area: a zone of 20 m² and a
        // blind one of 5 m² make 1 zone and 25 m².
        m_zonen += blind ? 0 : 1;
        m_flaeche += zone.flaeche;
    }

    void addLeistung(CDataTree& zeile, const CKreisZone& zone)
    {
        // Writes and adds the same whole number, so a total matches the rows above it: 433 W and
        // 287 W give 720 W.
        const auto addWatt = [&zeile](const char* key, int leistung, long long& summe) {
            zeile.AddValue(key, leistung);
            summe += leistung;
        };
        zeile.AddValue("spezL", zone.getMittlereWaermestromdichte(m_kuehlfall), "%.1f");
        zeile.AddValue("OTemp", zone.getMittlereOberflaechentemperatur(m_kuehlfall), "%.1f");
        addWatt("Phi*", sollLeistung(zone, m_kuehlfall), m_sollLeistung);
        addWatt("PhiI", zone.getGerundeteLeistung(m_kuehlfall), m_leistungInnen);
        addWatt("PhiA", zone.getGerundeteLeistung2(m_kuehlfall), m_leistungAussen);
    }

    void addRohrlaengen(CDataTree& zeile, const CKreisZone& zone, const CKreisEingang& anschluss)
    {
        // This is the length of the whole circuit, on the row of each of its zones. A circuit of
        // 100 m with zones of 60 m and 30 m adds 200 m to the circuit total and 90 m to the zone
        // total; its AnbL rows show 40 and 70, together 110.
        const double kreislaenge = anschluss.getGesamtRohrlaenge(true);
        zeile.AddValue("KrL", kreislaenge, "%.1f");
        zeile.AddValue("KrzL", zone.rohrlaenge, "%.1f");
        zeile.AddValue("AnbL", kreislaenge - zone.rohrlaenge, "%.1f");
        m_kreislaenge += kreislaenge;
        m_zonenlaenge += zone.rohrlaenge;
    }

    const bool m_kuehlfall;
    int m_raeume = 0;
    int m_zonen = 0;
    double m_flaeche = 0;           ///< m²
    long long m_sollLeistung = 0;   ///< W
    long long m_leistungInnen = 0;  ///< W
    long long m_leistungAussen = 0; ///< W
    double m_kreislaenge = 0;       ///< m; a circuit counts once for each of its zones
    double m_zonenlaenge = 0;       ///< m
    std::vector<CBauteilElementFHK*> m_systeme;
};

} // namespace

bool buildRaumliste(CPrintEngine* engine, CDC* dc, void* printContext, bool kuehlfall, bool zusammenstellung)
{
    if (istProbe(dc, printContext))
        return gibtEsRaum([=](const CProElement& raum) { return wirdGelistet(raum, kuehlfall); });

    static CDataTree baum;
    // Both layouts and both cases fill the one tree, so a print replaces what the last one left.
    beginneListe(*engine, dc, zusammenstellung ? Druckvorlage::Zusammenstellung : Druckvorlage::Raumliste, baum);
    CDataTree& kopf = baum.AddChild();
    // Added before the rooms are filled in, so kopf must stay valid although its parent gets
    // another child.
    CDataTree& schluss = baum.AddChild();
    const CString titel = fallTitel(kuehlfall ? "Raumliste im Kühlfall"_tr : "Raumliste im Heizfall"_tr, kuehlfall);
    kopf.AddValue("GESAMTTITEL", titel);
    schluss.AddValue("GESAMTTITEL", titel);

    Raumliste liste(kuehlfall);
    CDataTree& raeume = kopf.AddChild();
    for (const Raum* raum : alleRaeume()) {
        if (wirdGelistet(*raum, kuehlfall))
            liste.addRaum(raeume.AddChild(), *raum);
    }
    liste.addSummen(schluss.AddChild());

    // Reached on a print call only, and after the last room, so the note can cover all listed
    // systems.
    if (const CString bemerkungen = liste.bemerkungen(); !bemerkungen.isEmpty())
        CHtHinweisDlg::zeigeHinweis(bemerkungen);
    return false;
}
