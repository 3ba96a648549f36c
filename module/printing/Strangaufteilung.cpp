#include "printing/Generatoren.h"

#include "circuits/connections/Tichelmann.h"
#include "circuits/hydraulics/Wasser.h"
#include "circuits/zones/KreisZone.h"
#include "koravel/elements/VerteilerElement.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexVerteiler.h"
#include "pendrix/Translation.h"
#include "pendrix/Units.h"
#include "printing/Druckliste.h"
#include "printing/TichelmannTabelle.h"

namespace {

struct Spaltenkopf
{
    const char* key;
    const char* detailliert;
    const char* kompakt;
};

constexpr Spaltenkopf kSpaltenkoepfe[] = {
    {"TABK_Z1_VAR1", "Verteileranschluss", "Verteileranschluss"},
    {"TABK_Z1_VAR4", "Anbindelänge /\nTeilfläche", "Kreisfläche\nin Regelraum"},
    {"TABK_Z2_VAR4", "l<sub>anb</sub>/A", "A"},
    {"TABK_Z3_VAR4", "m/m²", "m²"},
    {"TABK_Z1_VAR5", "Kreislänge /\nLänge Teilfläche", "Kreislänge"},
    {"TABK_Z1_VAR6", "Massenstrom /\nVorlauftemperatur", "Massenstrom"},
    {"TABK_Z2_VAR6", "m/θ<sub>VL</sub>", "m"},
    {"TABK_Z3_VAR6", "kg/h/°C", "kg/h"},
    {"TABK_Z1_VAR7", "Volumenstrom /\nSpreizung", "Volumenstrom"},
    {"TABK_Z2_VAR7", "v/Δθ", "v"},
    {"TABK_Z3_VAR7", "l/h/K", "l/h"},
};

/// The zones and their partners, as far as their rooms have the case switched on.
ZonenListe gelisteteZonen(const CKreisEingang& anschluss, bool kuehlfall)
{
    ZonenListe liste = anschluss.getZonenMitRuecklauf();
    std::erase_if(liste, [=](const CKreisZone* zone) { return !istFallAktiv(zone->getRaum(), kuehlfall); });
    return liste;
}

class Strangaufteilung
{
public:
    Strangaufteilung(const CElexFKHProjekt& projekt, bool kuehlfall, bool detailliert)
        : m_projekt(projekt), m_kuehlfall(kuehlfall), m_detailliert(detailliert)
    {}

    bool wirdGelistet(const CVerteilerElement& verteiler) const
    {
        return std::ranges::any_of(verteiler.children<CKreisEingang>(),
                                   [this](const CKreisEingang* anschluss) { return wirdGelistet(*anschluss); });
    }

    void addVerteiler(CDataTree& knoten, const CVerteilerElement& verteiler, CElexVerteiler& daten) const
    {
        addKenndaten(knoten, verteiler, daten);
        CDataTree& tabelle = knoten.AddChild();
        addTabellenkopf(tabelle, daten);

        double massenstrom = 0;
        double gewichteterRuecklauf = 0;
        for (CKreisEingang* anschluss : verteiler.children<CKreisEingang>()) {
            addAnschluss(tabelle.AddChild(), *anschluss);
            const sAnschlussFallDaten& fall = anschluss->getFallDaten(m_kuehlfall);
            massenstrom += fall.massenstrom;
            gewichteterRuecklauf +=
                fall.massenstrom * ruecklaufTemperatur(fall.vorlaufTemperatur, fall.spreizung, m_kuehlfall);
        }

        const double vorlauf = verteiler.getVorlaufTemperatur(m_kuehlfall);
        const double ruecklauf = gewichtetesMittel(gewichteterRuecklauf, massenstrom);
        const double spreizung = vorlauf - ruecklauf;
        knoten.AddValue("RTemp", ruecklauf, "%.1f");
        knoten.AddValue("SprKmit", spreizung, "%.1f");
        knoten.AddValue("VVer", volumenstromOderNull(daten.getFallDaten(m_kuehlfall).massenstrom, vorlauf, spreizung),
                        "%.1f");
    }

private:
    bool wirdGelistet(const CKreisEingang& anschluss) const { return !gelisteteZonen(anschluss, m_kuehlfall).empty(); }

    void addKenndaten(CDataTree& knoten, const CVerteilerElement& verteiler, CElexVerteiler& daten) const
    {
        const int abgaenge = daten.getMaterial(false).getAnzahl();
        const sVerteilerFallDaten& fall = daten.getFallDaten(m_kuehlfall);
        const double druckverlust = daten.getMaxKreisDruckverlust(m_kuehlfall, true);

        knoten.AddValue("StrNr", verteiler.getParent()->getNummer());
        knoten.AddValue("StrBez", verteiler.getParent()->getTypName());
        knoten.AddValue("VerNr", verteiler.getNummer());
        knoten.AddValue("VerBez", verteiler.getTypName());
        knoten.AddValue("VorTemp", verteiler.getVorlaufTemperatur(m_kuehlfall), "%.1f");
        knoten.AddValue("SprKmin", m_projekt.getAuslegungsDaten(m_kuehlfall).minSpreizung, "%.1f");
        knoten.AddValue("AnzAn", verteiler.getAnzahlKreise());
        knoten.AddValue("AnzHK", verteiler.getAnzahlHeizkoerper());
        knoten.AddValue("AnsAmax", abgaenge);
        knoten.AddValue("Ages", daten.versorgteFlaeche, "%.1f");
        knoten.AddValue("RoL", daten.rohrlaenge, "%.1f");
        knoten.AddValue("Phii", fall.leistungInnen, "%.0f");
        knoten.AddValue("Phia", fall.leistungGesamt - fall.leistungInnen, "%.0f");
        knoten.AddValue("VRohr", daten.wasserinhalt, "%.1f");
        knoten.AddValue("MVer", fall.massenstrom, "%.1f");
        knoten.AddValue("PVer", druckverlust, "%.1f");
        knoten.AddValue("PVerPa", tavUnits::unitTrans(druckverlust, enUnit::Millibar, enUnit::Pascal), "%.0f");
    }

    void addTabellenkopf(CDataTree& knoten, const CElexVerteiler& daten) const
    {
        for (const Spaltenkopf& kopf : kSpaltenkoepfe)
            knoten.AddValue(kopf.key, TranslateText(m_detailliert ? kopf.detailliert : kopf.kompakt));
        if (daten.ventilModus == VentilModus::Pumpe) {
            knoten.AddValue("TABK_Z1_ABGLEICH", "Auslegungsdrehzahl\nPumpe"_tr);
            knoten.AddValue("TABK_Z3_ABGLEICH", "@Umdrehungen pro Minute@U/min"_tr);
        } else {
            knoten.AddValue("TABK_Z1_ABGLEICH", "Einstellung Ventil /\nDurchflussregler"_tr);
        }
    }

    void addAnschluss(CDataTree& knoten, CKreisEingang& anschluss) const
    {
        const bool gelistet = wirdGelistet(anschluss);
        const bool tichelmann = anschluss.getTyp() == ElementTyp::Tichelmann;
        if (!gelistet || tichelmann || m_detailliert) {
            knoten.AddValue("VAR1", anschluss.getNummerText());
            knoten.AddValue("VAR2", gelistet ? anschluss.getTypName() : CString("-"));
        }
        if (!gelistet)
            return;
        if (tichelmann) {
            addTichelmann(knoten, anschluss);
        } else {
            addKreis(knoten.AddChild(), anschluss);
            addZonen(knoten, anschluss, &CProElement::getName);
        }
    }

    void addKreis(CDataTree& zeile, CKreisEingang& anschluss) const
    {
        if (const CProElement* raum = anschluss.getVersorgterRaum()) {
            if (!m_detailliert)
                zeile.AddValue("VAR1", anschluss.getNummerText());
            zeile.AddValue("VAR2", raumText(*raum));
        }
        addRegelung(zeile, anschluss);
        if (m_detailliert)
            zeile.AddValue("VAR4", anschluss.anbindelaenge, "%.1f");
        else if (const CKreisZone* hauptzone = anschluss.getHauptZone())
            zeile.AddValue("VAR4", hauptzone->flaeche, "%.2f");
        addStroemung(zeile, anschluss, anschluss);
        addVentil(zeile, anschluss);
    }

    void addTichelmann(CDataTree& knoten, CKreisEingang& tichelmann) const
    {
        addRegelung(knoten, tichelmann);
        knoten.AddValue("VAR4", CString());
        addStroemung(knoten, tichelmann, tichelmann);
        addVentil(knoten, tichelmann);

        for (const CKreisEingang* kreis : tichelmann.children<CKreisEingang>()) {
            CDataTree& zeile = knoten.AddChild();
            zeile.AddValue("VAR1", kreis->getBezeichnung());
            zeile.AddValue("VAR2", kreis->getTypName());
            zeile.AddValue("VAR4", CString());
            addStroemung(zeile, *kreis, tichelmann);
            addZonen(knoten, *kreis, &CProElement::getTypName);
        }
    }

    static void addRegelung(CDataTree& zeile, CKreisEingang& anschluss)
    {
        if (const CProElement* regelung = anschluss.getEinzelraumRegelung())
            zeile.AddValue("VAR3", regelung->getBezeichnung());
    }

    /// `abgang` takes the manifold's outlet, and gives the water's temperatures.
    void addStroemung(CDataTree& zeile, const CKreisEingang& anschluss, const CKreisEingang& abgang) const
    {
        const sAnschlussFallDaten& fall = anschluss.getFallDaten(m_kuehlfall);
        const sAnschlussFallDaten& wasser = abgang.getFallDaten(m_kuehlfall);
        const auto nurKreis = [&](double wert) {
            return anschluss.getTyp() == ElementTyp::Tichelmann ? CString() : Format("%.1f", wert);
        };
        zeile.AddValue("VAR5", nurKreis(anschluss.gesamtKreislaenge));
        zeile.AddValue("VAR6", fall.massenstrom, "%.1f");
        zeile.AddValue("VAR7", volumenstromOderNull(fall.massenstrom, wasser.vorlaufTemperatur, wasser.spreizung),
                       "%.1f");
        zeile.AddValue("VAR8", fall.leistung, "%.1f");
        zeile.AddValue("VAR9", fall.leistungNachUnten, "%.1f");
        zeile.AddValue("VAR10", nurKreis(fall.geschwindigkeit));
        zeile.AddValue("VAR11", fall.druckverlustKreis, "%.1f");
    }

    void addVentil(CDataTree& zeile, CKreisEingang& anschluss) const
    {
        const sAnschlussFallDaten& fall = anschluss.getFallDaten(m_kuehlfall);
        const bool beideFaelle = m_projekt.ventilEinstellung > VentilEinstellung::JeFall;
        const CString voreinstellung = anschluss.getVentilText(m_kuehlfall, beideFaelle, false);
        const CString durchfluss = anschluss.getVentilText(m_kuehlfall, beideFaelle, true);
        zeile.AddValue("VAR12", fall.druckverlustVentil, "%.1f");
        zeile.AddValue("VAR13", fall.druckverlustKreis + fall.druckverlustVentil, "%.1f");
        zeile.AddValue("VAR14", voreinstellung);
        zeile.AddValue("VAR15", durchfluss);
        zeile.AddValue("VAR16", voreinstellung);
        zeile.AddValue("VAR17", durchfluss);
        zeile.AddValue("ABGLEICH", anschluss.getVentileinstellungText(m_kuehlfall, true, false));
        zeile.AddValue("ABGLEICH_KOMBI", anschluss.getVentileinstellungText(m_kuehlfall, true, true));
    }

    void addZonen(CDataTree& knoten, const CKreisEingang& anschluss,
                  const std::function<CString(const CProElement&)>& name) const
    {
        if (!m_detailliert)
            return;
        for (const CKreisZone* zone : gelisteteZonen(anschluss, m_kuehlfall)) {
            const sKreisFallDaten& fall = zone->getFallDaten(m_kuehlfall);
            const CString richtung = zone->partner ? "Vorlauf"_tr : zone->owner ? "Rücklauf"_tr : CString();
            CDataTree& zeile = knoten.AddChild();
            zeile.AddValue("VAR2", Format("%s %s %s", zone->getKreisNummer(), name(*zone), richtung));
            zeile.AddValue("VAR4", zone->wirksameFlaeche, "%.2f");
            zeile.AddValue("VAR5", zone->rohrlaengeAnteil, "%.1f");
            zeile.AddValue("VAR6", fall.vorlaufTemperatur, "%.0f");
            zeile.AddValue("VAR7", fall.spreizung, "%.1f");
            zeile.AddValue("VAR8", fall.leistungInnen, "%.1f");
            zeile.AddValue("VAR9", fall.leistungAussen, "%.1f");
        }
    }

    const CElexFKHProjekt& m_projekt;
    const bool m_kuehlfall;
    const bool m_detailliert;
};

} // namespace

bool buildStrangaufteilung(CPrintEngine* engine, CDC* dc, void* printContext, bool kuehlfall, bool detailliert)
{
    if (istProbe(dc, printContext))
        return gibtEsRaum([=](const CProElement& raum) { return hatZonenImFall(raum, kuehlfall); });

    static CDataTree baum;
    beginneListe(*engine, dc, Druckvorlage::Strangaufteilung, baum);
    CDataTree& verteilerListe = baum.AddChild();
    CDataTree& tichelmannListe = baum.AddChild();
    baum.AddChild();
    const CString titel =
        fallTitel(kuehlfall ? "Strangaufteilung im Kühlfall"_tr : "Strangaufteilung im Heizfall"_tr, kuehlfall);
    verteilerListe.AddValue("GESAMTTITEL", titel);
    tichelmannListe.AddValue("GESAMTTITEL", titel);

    const CElexFKHProjekt* projekt = CElexFKHProjekt::aktuell();
    if (!projekt)
        return false;
    const Strangaufteilung liste(*projekt, kuehlfall, detailliert);
    for (const CVerteilerElement* verteiler : alleVerteiler()) {
        CElexVerteiler* daten = CElexVerteiler::von(verteiler);
        if (!daten || !liste.wirdGelistet(*verteiler))
            continue;
        liste.addVerteiler(verteilerListe.AddChild(), *verteiler, *daten);
        if (const auto leitungen = verteiler->children<CTichelmann>(ElementTyp::Tichelmann); !leitungen.empty()) {
            CDataTree& gruppe = tichelmannListe.AddChild();
            for (const CTichelmann* tichelmann : leitungen)
                addTichelmannTabelle(gruppe, *tichelmann, kuehlfall);
        }
    }
    return false;
}
