/*
 * Writes one circuit zone as one row of a print data tree, and afterwards writes the legend for
 * the rows. addBaustellenZeile fills the row, adds the zone to the caller's sum and books its area
 * under the legend's group keys; addLegende turns those groups into titled blocks of text lines.
 * Both work on the same Legende, so the legend has to be written after the last row. The
 * thermostat number in a row is a position in Legende::regelungen, so during a run that list may
 * only grow at its end.
 */
#include "printing/BaustellenZeilen.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/buildup/KatalogSpalten.h"
#include "pendrix/Translation.h"
#include "printing/Druckliste.h"

namespace {

// Thermostats are numbered in the order they are first met and told apart by their text, so two
// records with the same text share a number. With "A" and "B" listed, a room with "B" gets 2 and
// the next new text gets 3. Without room data or a thermostat the row gets no ERegel value.
void addRegelung(CDataTree& knoten, const CProElement* raum, QStringList& regelungen)
{
    const CElexFKHRaum* daten = CElexFKHRaum::von(raum);
    const MatRecord thermostat = daten ? daten->getRaumthermostat(false) : 0;
    if (thermostat == 0)
        return;
    const CString text = einzeilig(matGetRecordText(thermostat));
    if (!regelungen.contains(text))
        regelungen << text;
    knoten.AddValue("ERegel", static_cast<int>(regelungen.indexOf(text)) + 1);
}

CString kreistypText(const CKreisZone& zone, const CBauteilElementFHK* bauteil)
{
    if (bauteil && bauteil->getVerlegeArt() == VerlegeArt::Module) {
        // A module zone without a linked article falls through to the circuit type text below.
        if (const MatRecord modul = matRow(zone.modulTabelle, zone.modulDatensatz).verweis(ModulSpalte::Artikel))
            return matGetRecordText(modul);
    }
    const CString typ = zone.getKreisTypKuerzel(true);
    return zone.istVorgeschaltet() ? typ : Format("%s / %s", typ, zone.getVerlegemusterText(false));
}

/// The connection that takes the manifold's outlet, or null.
CKreisEingang* ventilAnschluss(const CKreisZone& zone)
{
    const CRefKreisZone* referenz = zone.getReferenz();
    // A Tichelmann connection above the zone's reference takes precedence over the zone's own
    // circuit.
    auto* tichelmann = referenz ? referenz->getParentOfType<CKreisEingang>(ElementTyp::Tichelmann) : nullptr;
    return tichelmann ? tichelmann : aeussererKreis(zone.getKreisEingang());
}

void addAnschluss(CDataTree& knoten, const BaustellenZeile& zeile)
{
    // Rows other than the main zone's keep a null valve: they get no VA value, and the setting,
    // pressure and roll fields below are written empty. VA_ALLROWS is filled either way.
    CKreisEingang* ventil = zeile.hauptzone ? ventilAnschluss(zeile.zone) : nullptr;
    const auto einstellung = [&](bool mitEinheit, bool mitDurchfluss) {
        return ventil ? ventil->getVentileinstellungText(zeile.kuehlfall, mitEinheit, mitDurchfluss) : CString();
    };
    if (ventil)
        knoten.AddValue("VA", ventil->getNummerText());
    knoten.AddValue("VA_ALLROWS", zeile.zone.getAnschlussNummerText(false, false, true, true));
    knoten.AddValue("VEINSTELL", einstellung(false, false));
    knoten.AddValue("ABGLEICH", einstellung(true, false));
    knoten.AddValue("ABGLEICH_KOMBI", einstellung(true, true));
    knoten.AddValue("DP_ROHR",
                    ventil ? Format("%.1f", ventil->getFallDaten(zeile.kuehlfall).druckverlustKreis) : CString());
    // A negative index means that no roll is assigned. Index 0 is printed as 1, the same counting
    // from 1 that rollenZeilen uses.
    knoten.AddValue("ROLL_NR", ventil && ventil->rollenIndex >= 0 ? Format("%i", ventil->rollenIndex + 1) : CString());
}

QStringList flaechenZeilen(const FlaechenGruppe& gruppe)
{
    QStringList zeilen;
    for (const auto& [schluessel, flaeche] : gruppe)
        zeilen << Format("%s (%.1f %s)", schluessel, flaeche, "m²"_tr);
    return zeilen;
}

QStringList regelungsZeilen(const QStringList& regelungen)
{
    QStringList zeilen;
    // The size before the append, plus one, is the text's position from 1, which is the number
    // addRegelung gave the rows. Sorting or filtering here would break that match.
    for (const CString& text : regelungen)
        zeilen << gruppenSchluessel(CString::number(zeilen.size() + 1), text);
    return zeilen;
}

QStringList rollenZeilen()
{
    QStringList zeilen;
    if (const CElexFKHProjekt* projekt = CElexFKHProjekt::aktuell()) {
        for (const CRolle& rolle : projekt->rollen)
            zeilen << FormatText("Nr.1!%i: 2!%s, 3!%i Kreis(e), Restlänge: 4!%.0fm"_tr, zeilen.size() + 1,
                                 einzeilig(matGetRecordText(rolle.artikel)), rolle.abschnitte.size(),
                                 rolle.getRestlaenge());
    }
    return zeilen;
}

// A group without lines leaves no trace, not even its title, so callers may pass empty lists.
void addGruppe(CDataTree& legende, const CString& titel, const QStringList& zeilen)
{
    if (zeilen.isEmpty())
        return;
    CDataTree& gruppe = legende.AddChild();
    gruppe.AddValue("LegTitel", titel);
    for (const CString& zeile : zeilen)
        gruppe.AddChild().AddValue("LEGTEXT", zeile);
}

} // namespace

// Does not look at the kind of zone. A caller that wants feed lines apart has to keep a second
// sum.
void ZonenSumme::add(const CKreisZone& zone)
{
    ++anzahl;
    flaeche += zone.flaeche;
    rohrlaenge += zone.rohrlaenge;
}

void addBaustellenZeile(CDataTree& liste, const BaustellenZeile& zeile, Legende& legende, ZonenSumme& summe)
{
    const CKreisZone& zone = zeile.zone;
    const CProElement* raum = zone.getRaum();
    const CElexFKHRaumbauteil* daten = zone.getRaumbauteilDaten();
    const CBauteilElementFHK* bauteil = zone.getBauteilElement();
    // May be null, in which case ROHRLAENGE is left out below.
    const CKreisEingang* kreis = aeussererKreis(anschlussVon(zone));
    const CString daemmung = daten ? daten->getDaemmungText(true) : CString();

    CDataTree& knoten = liste.AddChild();
    if (zeile.mitRaumname && raum)
        knoten.AddValue("ORTRAUMNAME", raumText(*raum));
    if (zeile.hauptzone)
        addRegelung(knoten, raum, legende.regelungen);
    if (bauteil)
        knoten.AddValue("SYSELEMENT", bauteil->getBezeichnung());
    knoten.AddValue("AZ_VA", verlegeabstandCm(zone), "%.1f");
    knoten.AddValue("AZ_A", zone.flaeche, "%.2f");
    knoten.AddValue("ZTYP", kreistypText(zone, bauteil));
    // The length of the whole circuit stands in the main zone's row, and in each row of a ring
    // line. Other rows show just their own zone's length, in ROHRLAENGEZ.
    if (kreis && (zeile.hauptzone || kreis->istRingleitung()))
        knoten.AddValue("ROHRLAENGE", kreis->gesamtKreislaenge, "%.1f");
    knoten.AddValue("ROHRLAENGEZ", zone.rohrlaenge, "%.1f");
    addAnschluss(knoten, zeile);
    knoten.AddValue("DKAENN", daemmung);
    if (daten)
        knoten.AddValue("NAME-BELAG", daten->getBelagWiderstandVariable());

    summe.add(zone);
    addNachSystem(legende.systeme, zone);
    // Zones with the same key share one legend line: 12 m² and 8 m² under one key print as 20.0
    // m². The key joins the insulation text with the neighbour text, so the same insulation
    // against another neighbour gets its own line.
    legende.daemmungen[gruppenSchluessel(daemmung, nachbarTextVon(zone))] += zone.flaeche;
    legende.kreistypen[gruppenSchluessel(zone.getKreisTypKuerzel(true), zone.getKreisTypName())] += zone.flaeche;
    addNachVerlegemuster(legende.verlegemuster, zone);
}

void addLegende(CDataTree& wurzel, const Legende& legende)
{
    CDataTree& knoten = wurzel.AddChild();
    // Written directly, because addGruppe would drop a title that has no lines.
    knoten.AddChild().AddValue("LegTitel", "Legende"_tr);
    addGruppe(knoten, "Systeme"_tr, flaechenZeilen(legende.systeme));
    addGruppe(knoten, "Wärmedämmkennzeichen"_tr, flaechenZeilen(legende.daemmungen));
    addGruppe(knoten, "Einzelraumregelungen"_tr, regelungsZeilen(legende.regelungen));
    addGruppe(knoten, "@große Rohr-Rollen (Coils)@Rollen"_tr, rollenZeilen());
    addGruppe(knoten, "Kreistypen"_tr, flaechenZeilen(legende.kreistypen));
    addGruppe(knoten, "Verlegemuster"_tr, flaechenZeilen(legende.verlegemuster));
}
