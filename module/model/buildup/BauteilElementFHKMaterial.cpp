/*
 * Lists the articles that one zone of a heating circuit needs, with their quantities, in
 * CStListeManager. addSystemMaterial picks one of two calculators: one walks a layer structure,
 * the other looks articles up by keys joined from plate, pipe and spacing. Either is a temporary
 * object that takes area, pipe length and feed line from the zone through their shared base, so it
 * lives for a single add. A material group is opened before the entries meant for it, so moving an
 * add call past an oeffneGruppe call would put its articles under another heading.
 */
#include "model/buildup/BauteilElementFHK.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "circuits/zones/ZonenModul.h"
#include "frame/Numeric.h"
#include "koravel/Baustoff.h"
#include "koravel/StListeManager.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/MaterialGruppe.h"
#include "model/buildup/KatalogSpalten.h"
#include "model/catalogue/Flaechenanteile.h"
#include "model/catalogue/KatalogAbfragen.h"
#include "pendrix/Format.h"
#include "pendrix/UnitFactors.h"

namespace {

/// What the material of both kinds of system is reckoned from.
class ZonenMaterial
{
protected:
    // The members are initialised in the order they are declared, and m_anbindelaenge reads
    // m_anschluss, so that pointer has to stay declared before it. A later zone of the circuit
    // gets a null pointer and a feed length of 0.
    ZonenMaterial(CBauteilElementFHK& bauteil, CKreisZone& zone, int daemmFall, int daemmOption)
        : m_bauteil(bauteil), m_zone(zone), m_daemmFall(daemmFall), m_daemmOption(daemmOption), m_flaeche(zone.flaeche),
          m_rohrlaenge(zone.rohrlaenge), m_anschluss(anschlussMitErsterZone(zone)),
          m_anbindelaenge(m_anschluss ? m_anschluss->anbindelaenge : 0.0)
    {}

    void oeffneGruppe(const MaterialGruppe& gruppe) const
    {
        oeffneMaterialGruppe(matGetDataSetTitle(m_bauteil.datensatz), gruppe);
    }

    /// What joins a circuit's pipe to the manifold; only its first zone lists that.
    void addAnschlussteile(MatRecord rohr, double anzahl) const
    {
        // A connection on a Tichelmann line passes anschlussMitErsterZone and so still counts its
        // feed length, but it gets no manifold fittings.
        if (!m_anschluss || m_anschluss->getParent()->getTyp() != ElementTyp::Verteiler)
            return;
        const MatZeile zeile = matRow(m_bauteil.getTabelle("Rohrdaten"), rohr);
        CStListeManager::Add(anzahl, zeile.verweis(RohrSpalte::Verschraubung));
        CStListeManager::Add(anzahl, zeile.verweis(RohrSpalte::Fuehrungsbogen));
    }

    // One pipe run has two ends to connect. A ring zone passes twice this number, so it lists 4
    // fittings and 4 guide bends instead of 2 of each.
    static constexpr double kRohrenden = 2;

    CBauteilElementFHK& m_bauteil;
    CKreisZone& m_zone;
    const int m_daemmFall;
    const int m_daemmOption;
    const double m_flaeche;           ///< m²
    const double m_rohrlaenge;        ///< m
    const CKreisEingang* m_anschluss; ///< Only for the first zone of a circuit, which lists its feed line.
    const double m_anbindelaenge;     ///< m, of that connection

private:
    // Climbs from the zone's reference in the circuit to the connection and on to what that hangs
    // from. The result is null when a link is missing or has another type.
    static const CKreisEingang* anschlussMitErsterZone(const CKreisZone& zone)
    {
        const CProElement* referenz = zone.getReferenz();
        const auto* anschluss = referenz ? elementCast<CKreisEingang>(referenz->getParent()) : nullptr;
        const CProElement* davor = anschluss ? anschluss->getParent() : nullptr;
        const bool kreis = davor && anschluss->getTyp() == ElementTyp::KreisEingang &&
                           (davor->getTyp() == ElementTyp::Verteiler || davor->getTyp() == ElementTyp::Tichelmann);
        // Comparing with the first zone reference below the connection lets just one zone per
        // circuit match. Without this test a circuit of three zones would list its feed line and
        // fittings three times.
        return kreis && anschluss->findNextChild(ElementTyp::RefKreisZone) == referenz ? anschluss : nullptr;
    }
};

/// The material of a zone in a layered system.
class ArtikelSetMaterial : ZonenMaterial
{
public:
    // A ring zone takes the separate feed pipe if the component has one, and otherwise the normal
    // pipe. Feed zones never count as modules, even when the component is laid in modules.
    ArtikelSetMaterial(CBauteilElementFHK& bauteil, CKreisZone& zone, int daemmFall, int daemmOption)
        : ZonenMaterial(bauteil, zone, daemmFall, daemmOption), m_ring(zone.kreisTyp == KreisTyp::RingZuleitung),
          m_rohr(m_ring && bauteil.zuleitungsRohr ? bauteil.zuleitungsRohr : bauteil.rohr.record),
          m_modul(bauteil.verlegeArt == VerlegeArt::Module && !zone.istZuleitung())
    {}

    void add(bool detailliert) const
    {
        oeffneGruppe(MaterialGruppen::System);
        addRohr();
        // An insulated feed zone needs just its pipe: plates, layers, accessories and fittings are
        // all left out.
        if (m_zone.istGedaemmteZuleitung())
            return;
        addVerlegeplatten();
        addModul();
        addSchichten();
        addEstrichZusatz();

        // This group carries the title of the data set that the pipe comes from, which need not be
        // that of the component.
        oeffneMaterialGruppe(matGetRecordDataSetTitle(m_rohr), MaterialGruppen::Uebergaenge);
        addZubehoer(detailliert);
        addAnschlussteile(m_rohr, m_ring ? 2 * kRohrenden : kRohrenden);
    }

private:
    /// The record may stand for a group of articles.
    void addArtikel(double menge, MatRecord record, int flags = 0) const
    {
        // The single entry goes through a list so that matListBuildFrom can work on it with the
        // group table before anything is listed. The quantity is narrowed to float here.
        CMatArtikelListe liste;
        liste.add(record, static_cast<float>(menge), flags);
        matListBuildFrom(liste, m_bauteil.getTabelle("ArtikelSetGruppen"));
        CStListeManager::Add(liste);
    }

    void addRohr() const
    {
        // Pipe that is cut from a planned roll is ordered with the roll; a module brings its own.
        const CKreisEingang* eingang = m_zone.getKreisEingang();
        const CElexFKHProjekt* projekt = CElexFKHProjekt::aktuell();
        // A roll index alone is not enough: the pipe is left out only while the current project
        // has roll planning switched on.
        if (eingang && eingang->rollenIndex >= 0 && projekt && projekt->rollenPlanung)
            return;
        double faktor = 1;
        const MatRecord artikel = m_bauteil.getBestellArtikel(m_rohr, faktor);
        // With 80 m in the zone, a 12 m feed line and a factor of 1, the first zone orders 92 m.
        // If it is a module zone it orders just the 12 m, and a later zone without a feed line
        // orders its own length.
        addArtikel((m_anbindelaenge + (m_modul ? 0.0 : m_rohrlaenge)) * faktor, artikel);
    }

    void addVerlegeplatten() const
    {
        // Plates that are laid per room are not handled here, and wirdBestellt keeps them out of
        // the layers as well.
        if (m_bauteil.verlegeArt != VerlegeArt::PlattenJeKreis)
            return;
        // Plates that were counted in the drawing are listed by the room component.
        CElexFKHRaumbauteil* raumbauteil = m_zone.getRaumbauteilDaten();
        if (!raumbauteil || !sindPlattenAusCad(raumbauteil->getArtikelSet()))
            CStListeManager::Add(m_zone.getFlaechenanteilMaterial());
    }

    void addModul() const
    {
        using namespace ModulSpalte;
        // Bit 0 of the column NachFlaeche. When it is set, the module is ordered by its area in
        // m², otherwise as one piece.
        constexpr int kNachFlaeche = 0x1;
        if (!m_modul || !m_zone.modulTabelle)
            return;

        const MatZeile modul = getModulZeile(m_zone);
        // The catalogue gives the sides in mm, so 1000 by 600 becomes 0.6 m². A missing side makes
        // the nominal area 0, and a zone with a real area then counts as cut to size.
        const double nennflaeche = modul.zahl(Laenge).value_or(0.0) * modul.zahl(Breite).value_or(0.0) / kMm2ProM2;
        const bool zugeschnitten = !isNearlyEqual(m_flaeche, nennflaeche);
        const double menge = modul.ganzzahl(NachFlaeche).value_or(0) & kNachFlaeche ? m_flaeche : 1.0;

        // A zone whose area differs from the nominal one takes the substitute article, or the
        // normal one if the row names no substitute. The additional article below is listed on top
        // of it, in the same quantity.
        const MatRecord ersatz = zugeschnitten ? modul.verweis(ErsatzArtikel) : 0;
        CStListeManager::Add(menge, ersatz ? ersatz : modul.verweis(Artikel));
        if (zugeschnitten)
            CStListeManager::Add(menge, modul.verweis(ZusatzArtikel));
    }

    // Decides which layers are ordered by area. Pipe, lamella, screed, concrete, covering and air
    // fall to the default and are not listed as layers; pipe and screed additive have methods of
    // their own.
    bool wirdBestellt(const CHtSchicht& schicht) const
    {
        switch (schicht.art) {
        case SchichtArt::Systemplatte:
            // For plates per circuit, addVerlegeplatten does the listing, so counting the layer
            // too would order them twice.
            return m_bauteil.verlegeArt != VerlegeArt::PlattenJeKreis &&
                   m_bauteil.verlegeArt != VerlegeArt::PlattenJeRaum;
        case SchichtArt::Noppenplatte:
        case SchichtArt::Traegerplatte:
        case SchichtArt::Daemmung:
        case SchichtArt::Baustoff:
            return true;
        case SchichtArt::Allgemein:
            return schicht.unterart == SchichtUnterart::Normal;
        default:
            return false;
        }
    }

    void addSchichten() const
    {
        for (const CHtSchicht* schicht : m_bauteil.schichtaufbau->getSchichten(m_daemmFall, m_daemmOption)) {
            if (!wirdBestellt(*schicht))
                continue;
            const CHtBaustoff* element = schicht->getBaustoffElement();
            // The record of the building material element takes precedence over the one in the
            // layer. If the element has no catalogue record, material is 0 and the branch for
            // material supplied on site can apply.
            const MatRecord material = element ? element->katalogRecord : schicht->baustoff;
            // A key of one character, or one that begins with "_", names no article.
            if (const CString key = matGetRecordKey(material); key.size() > 1 && !key.startsWith('_')) {
                // The group is opened again for each layer because an earlier one may have
                // switched to the group for material supplied on site.
                oeffneGruppe(MaterialGruppen::System);
                addArtikel(m_flaeche, material);
            } else if (element && !material) {
                oeffneGruppe(MaterialGruppen::Bauseits);
                CStListeManager::Add(m_flaeche, "m²", {}, element->getName());
            }
        }
    }

    void addEstrichZusatz() const
    {
        // The set's quantities are those for one m² of screed of one cm.
        double dicke = 0;
        for (const CHtSchicht* schicht : m_bauteil.schichtaufbau->getSchichten(m_daemmFall, m_daemmOption)) {
            // The thickness is overwritten, not summed, so the last screed layer in the list
            // decides.
            if (schicht->art == SchichtArt::Estrich)
                dicke = schicht->dicke;
        }
        const CMatArtikelListe& zusatz = m_bauteil.getEstrichZusatzmittel();
        if (zusatz.m_quellSatz && dicke * m_flaeche > 0) {
            oeffneGruppe(MaterialGruppen::EstrichZusatz);
            // The thickness is in m: 0.065 m of screed on 20 m² gives 0.065 * 20 * 100 = 130 times
            // the quantities of the set.
            CStListeManager::Add(zusatz, dicke * m_flaeche * kCmProM);
        }
    }

    void addZubehoer(bool detailliert) const
    {
        // Each table is paired with the amount its quantities are multiplied by, and an amount of
        // 0 switches the table off. A detailed list thus drops the first two tables, and the table
        // per circuit counts for the main zone alone.
        const std::pair<const char*, double> tabellen[] = {
            {"Material_psqm", detailliert ? 0.0 : m_flaeche},
            {"Material_pslfdm", detailliert ? 0.0 : m_rohrlaenge},
            {"Material_pKreis", m_zone.istHauptZone() ? 1.0 : 0.0},
            {"Material_pKreiszone", 1.0},
            {"Material_pqm", m_flaeche},
            {"Material_plfdm", m_rohrlaenge + m_anbindelaenge},
        };
        const std::vector<MatRecord> records = getSystemAnzeigeName(&m_zone, nullptr, &m_bauteil);
        for (const auto& [name, faktor] : tabellen) {
            const CMatTable* tabelle = faktor != 0 ? m_bauteil.getTabelle(name) : nullptr;
            for (const MatRecord record : records) {
                // An entry of 3 pieces in Material_plfdm becomes 276 pieces for 80 m of pipe and a
                // 12 m feed line. The entry's flags are passed on unchanged.
                for (const MatEintrag& eintrag : matArtikelZeilen(tabelle, record))
                    addArtikel(faktor * eintrag.menge, eintrag.record, eintrag.flags);
            }
        }
    }

    // Must stay declared before m_rohr, whose initialiser reads it.
    const bool m_ring;
    const MatRecord m_rohr;
    const bool m_modul;
};

/// The material of a zone in a plate system.
class PlattenMaterial : ZonenMaterial
{
public:
    // The row in the insulation table is found by the plate's key with the letter of the
    // insulation case appended; the option then picks among the rows of that record.
    PlattenMaterial(CBauteilElementFHK& bauteil, CKreisZone& zone, int daemmFall, int daemmOption)
        : ZonenMaterial(bauteil, zone, daemmFall, daemmOption), m_platte(matGetRecordKey(bauteil.systemplatte.record)),
          m_system(m_platte + matGetRecordKey(bauteil.rohr.record)), m_abstand(zone.getSystemDaten().verlegeabstand),
          m_buchstabe(CBauteilElementFHK::formatDaemmFallKuerzel(daemmFall, -1, true)),
          m_daemmung(matRow(bauteil.getTabelle("DaemmungTabelle"), matFindRecord(m_platte + m_buchstabe), daemmOption)),
          m_rand(matRow(bauteil.getTabelle("RanddsDuebel"), bauteil.systemplatte.record))
    {}

    // The order matters: addSystemListe fills m_systemListe, and addZubehoer reads it to leave out
    // articles that are already listed.
    void add()
    {
        oeffneGruppe(MaterialGruppen::System);
        const bool alsSet = addSystemSet();
        // Both sources are asked in statements of their own, so a set that was found does not keep
        // the system list from being loaded. Plate and pipe are added singly only if neither
        // source exists.
        const bool alsListe = addSystemListe();
        if (!alsSet && !alsListe) {
            addPlatte();
            addRohr();
        }

        oeffneGruppe(MaterialGruppen::Uebergaenge);
        addAnschlussteile(m_bauteil.rohr.record, kRohrenden);
        addZubehoer();
        addRanddaemmung();
        addZusatzdaemmung();
        addEstrichZusatz();
    }

private:
    // Pads the spacing to three digits, as the catalogue keys need it: 75 mm gives "075" and 150
    // mm gives "150" after the key.
    CString mitAbstand(const CString& key) const { return Format("%s%03d", key, m_abstand); }

    void addJeFlaeche(const MatZeile& zeile, int mengenSpalte, MatRecord artikel) const
    {
        CStListeManager::Add(m_flaeche * zeile.zahl(mengenSpalte).value_or(0.0), artikel);
    }

    // The strip depends on whether the component has a screed additive set. addSystemListe and
    // addRanddaemmung both ask here, so they mean the same article.
    MatRecord getRandstreifen() const
    {
        enum Spalte { OhneZusatz = 1, MitZusatz = 2 };
        return m_rand.verweis(m_bauteil.getEstrichZusatzmittel().m_quellSatz ? MitZusatz : OhneZusatz);
    }

    bool addSystemSet() const
    {
        // A zone without pipe is looked up by the plate alone, one with pipe by plate, pipe and
        // spacing. In the table found, each record is itself the article and column 0 holds its
        // quantity per m².
        const CMatTable* satz =
            matTable(m_bauteil.getTabelle("SystemSets"), m_rohrlaenge == 0 ? m_platte : mitAbstand(m_system));
        for (const MatRecord artikel : matRecords(satz))
            addJeFlaeche(matRow(satz, artikel), 0, artikel);
        // The table's existence counts, not its content: even an empty one keeps add from listing
        // plate and pipe singly.
        return satz;
    }

    bool addSystemListe()
    {
        // Option 0 has no number: letter "B" gives "B" for option 0 and "B2" for option 2.
        const CString suffix = m_daemmOption == 0 ? m_buchstabe : Format("%s%i", m_buchstabe, m_daemmOption);
        if (!m_bauteil.ladeSystemMaterialQM(m_systemListe, suffix, m_flaeche, m_rohrlaenge, m_abstand))
            return false;
        // These two have groups of their own.
        for (MatEintrag& eintrag : m_systemListe) {
            // The quantity is set to 0 but the entry stays, so the list still holds its record
            // when addZubehoer checks against it.
            if (eintrag.record == getRandstreifen() || m_bauteil.getEstrichZusatzmittel().find(eintrag.record))
                eintrag.menge = 0;
        }
        CStListeManager::Add(m_systemListe);
        return true;
    }

    /// False when the record has no order article of its own.
    bool addBestellArtikel(MatRecord record, double menge) const
    {
        double faktor = 1;
        const MatRecord artikel = m_bauteil.getBestellArtikel(record, faktor);
        // getBestellArtikel hands back the same record when there is nothing else to order. The
        // result tells addPlatte whether to try its next source.
        if (artikel != record)
            CStListeManager::Add(menge * faktor, artikel);
        return artikel != record;
    }

    void addPlatte() const
    {
        // Tries the plate for this spacing first, then the plate in general. The second call runs
        // only if the first listed nothing, so at most one of them is ordered.
        if (addBestellArtikel(matFindRecord(mitAbstand(m_platte)), m_flaeche) ||
            addBestellArtikel(m_bauteil.systemplatte.record, m_flaeche))
            return;
        // The last resort is the insulation row, where the article stands in the column right
        // after its quantity. The position of that pair depends on the table.
        const int spalte = DaemmSpalte::plattenMenge(m_daemmung.table);
        addJeFlaeche(m_daemmung, spalte, m_daemmung.verweis(spalte + 1));
    }

    void addRohr() const
    {
        // A zone without pipe of its own lists no feed line either.
        if (m_rohrlaenge > 0)
            addBestellArtikel(m_bauteil.rohr.record, m_rohrlaenge + m_anbindelaenge);
    }

    void addZeilen(const CString& tabelle, std::initializer_list<MatRecord> records, double faktor,
                   const CMatArtikelListe& ausser = {}) const
    {
        for (const MatRecord record : records) {
            for (const MatEintrag& eintrag : matArtikelZeilen(m_bauteil.getTabelle(tabelle), record)) {
                // Articles in the exclusion list are skipped whatever their quantity there; by
                // default that list is empty.
                if (!ausser.find(eintrag.record))
                    CStListeManager::Add(faktor * eintrag.menge, eintrag.record, eintrag.flags);
            }
        }
    }

    void addZubehoer() const
    {
        const MatRecord platte = m_bauteil.systemplatte.record;
        const MatRecord rohr = m_bauteil.rohr.record;
        const MatRecord system = matFindRecord(m_system);

        // Counts the pipe in the zone without its feed line, unlike addRohr.
        addZeilen("Material_plfdm", {rohr, platte, system}, m_rohrlaenge, m_systemListe);
        if (m_rohrlaenge != 0)
            addZeilen("Material_pqm", {matFindRecord(mitAbstand(m_system))}, m_flaeche, m_systemListe);
        addZeilen("Material_pqm", {platte, rohr, system}, m_flaeche);
        // These quantities apply once per zone, whatever its area or pipe length.
        addZeilen("Material_pEinheit", {platte, rohr}, 1.0);
    }

    void addRanddaemmung() const
    {
        enum Spalte { StreifenMenge = 0, DuebelMenge = 6, Duebel = 7 };
        // Returns before the group is opened, so a plate without a row here gets no edge
        // insulation heading.
        if (!m_rand.table)
            return;
        oeffneGruppe(MaterialGruppen::Randdaemmung);
        addJeFlaeche(m_rand, StreifenMenge, getRandstreifen());
        addJeFlaeche(m_rand, DuebelMenge, m_rand.verweis(Duebel));
    }

    void addZusatzdaemmung() const
    {
        oeffneGruppe(MaterialGruppen::Zusatzdaemmung);
        int spalte = DaemmSpalte::ErsteLage;
        for (int lage = 0; lage < 2; ++lage) {
            // A layer may or may not have a quantity column before its article. If the first
            // column is a quantity, the article is the next one and the second layer starts two
            // columns on; if not, the column is the article itself, at 1 per m², and the second
            // layer starts one column on.
            const double menge =
                DaemmSpalte::istMenge(m_daemmung.table, spalte) ? m_daemmung.zahl(spalte++).value_or(0.0) : 1.0;
            CStListeManager::Add(menge * m_flaeche, m_daemmung.verweis(spalte++));
        }
        // The loop leaves spalte behind the second layer, where a last pair of quantity and
        // article follows.
        addJeFlaeche(m_daemmung, spalte, m_daemmung.verweis(spalte + 1));
    }

    void addEstrichZusatz() const
    {
        const CMatArtikelListe& zusatz = m_bauteil.getEstrichZusatzmittel();
        // Here the set's quantities are per m² whatever the screed thickness, and the plate has to
        // carry the flag for the additive.
        if (m_flaeche > 0 && !zusatz.empty() && (m_bauteil.plattenFlags & PlattenFlag::Estrichzusatz)) {
            oeffneGruppe(MaterialGruppen::EstrichZusatz);
            CStListeManager::Add(zusatz, m_flaeche);
        }
    }

    // The key members build on each other in the initialiser list: m_system and m_daemmung read
    // m_platte, and m_daemmung also reads m_buchstabe. Keep this order of declaration.
    const CString m_platte;
    const CString m_system; ///< The keys of plate and pipe, joined.
    const int m_abstand;    ///< mm
    const CString m_buchstabe;
    const MatZeile m_daemmung;
    const MatZeile m_rand;
    CMatArtikelListe m_systemListe;
};

} // namespace

void CBauteilElementFHK::addSystemMaterial(CKreisZone& zone, int daemmFall, int daemmOption, bool detailliert)
{
    // The layer structure exists once createSchichtaufbau has run; a component without one is
    // reckoned as a plate system, where detailliert has no effect.
    if (schichtaufbau)
        addArtikelSetMaterial(zone, daemmFall, daemmOption, detailliert);
    else
        PlattenMaterial(*this, zone, daemmFall, daemmOption).add();
}

// Needs schichtaufbau to be set, because the layers are read through it without a further check.
void CBauteilElementFHK::addArtikelSetMaterial(CKreisZone& zone, int daemmFall, int daemmOption, bool detailliert)
{
    ArtikelSetMaterial(*this, zone, daemmFall, daemmOption).add(detailliert);
}
