#pragma once

#include "koravel/CadKeys.h"
#include "koravel/ProElement.h"
#include "koravel/Pruefliste.h"
#include "koravel/elements/Gebaeude.h"

#include <QStringList>

#include <set>
#include <unordered_map>

class CVarTabelle;

/// How the project wants its labels in the drawing. Without a layer, the module's configuration decides.
struct CadEinstellungen
{
    CString etikettLayer;
    CString etikettFarbe;
};

/// Measures that the user keeps for rooms that recur, in m.
struct CRaumVorlage
{
    CString name;
    double breite = 0;
    double laenge = 0;
};

/// The open project, and the root of its tree. Its children are the component catalogue, the building and the heat
/// generator.
class CHtProjekt : public CProElement
{
public:
    /// The first version in whose files a room component's entered area counts before its measures.
    static constexpr int kVersionMitEingegebenerFlaeche = 7001;
    /// What getDateiVersion answers for the files this host writes.
    static constexpr int kDateiVersion = kVersionMitEingegebenerFlaeche;
    /// The highest element id that a file may hold; it leaves room for new ones.
    static constexpr int kHoechsteId = 1'000'000'000;

    int mitWohnungen = 0;               ///< above 0 when the project counts flats; otherwise they are hidden
    int mitGebaeudeteil = 0;            ///< 0 when the parts of the building are hidden
    double normAussenTemperatur = -12;  ///< °C
    double erdreichTemperatur = 10;     ///< °C
    double zulaessigeUnterdeckung = 5;  ///< % of a room's load
    double zulaessigeUeberdeckung = 10; ///< % of a room's load
    QStringList datensaetze;            ///< see registerProjektDatensatz
    std::vector<CRaumVorlage> raumVorlagen;
    std::vector<CPruefMeldung> pruefliste;
    CadEinstellungen cadEinstellungen;

    CHtProjekt();
    ~CHtProjekt() override;

    CGebaeude* getGebaeude() const { return findNextChild<CGebaeude>(ElementTyp::Gebaeude); }
    /// The heat generator, which holds the strands and the controls.
    CProElement* getAnlagenWurzel() const { return findNextChild(ElementTyp::Kessel); }
    /// Holds the material table, the project variables and the component table.
    CProElement* getBauteilKatalog() const { return findNextChild(ElementTyp::BauteilKatalog); }
    CProElement* getBauteilTabelle() const;
    CProElement* getBaustoffTabelle() const;
    /// The project variables "R" or "T"; null for another letter.
    CVarTabelle* getVarTabelle(QChar kennung) const;

    /// The level that manifolds belong to: flats when the project counts them, otherwise storeys.
    int getEinheitTyp() const { return hatWohnungen() ? ElementTyp::Wohnung : ElementTyp::Geschoss; }
    bool hatWohnungen() const { return mitWohnungen > 0; }
    /// Starts or stops counting flats, and shows or hides them in the tree.
    void setMitWohnungen(bool an);

    double getNormAussenTemperatur() const { return normAussenTemperatur; }
    void setNormAussenTemperatur(double temperatur) { normAussenTemperatur = temperatur; }
    double getErdreichTemperatur() const { return erdreichTemperatur; }
    /// The version of the host that wrote the file; 0 for a project that was not read from one.
    int getDateiVersion() const { return m_dateiVersion; }

    const CadEinstellungen& getCadEinstellungen() const { return cadEinstellungen; }
    /// Whether those settings hold for labels on the storey at this position, counted from 1; 0 for no storey.
    bool projektEtikettEinstellungAktiv(int geschossPosition) const
    {
        return geschossPosition > 0 && !cadEinstellungen.etikettLayer.isEmpty();
    }

    /// Whether there are changes to save.
    bool isModified() const { return m_modified; }
    void setModified(bool modified = true);
    /// Grows each time the project is marked modified.
    std::uint64_t getAenderungsStand() const { return m_aenderungsStand; }
    /// Notes that the project has been calculated as it now stands.
    void setBerechnet();
    /// Whether nothing was marked modified since the last calculation run.
    bool isBerechnet() const { return m_berechnungsStand == m_aenderungsStand; }
    /// Changes with every calculation run, and differs from project to project, so that a view can tell that a run it
    /// did not start has renewed the check list.
    std::uint64_t getBerechnungsLauf() const { return m_berechnungsLauf; }
    /// Changes with every insertion into the tree and every removal, and differs from project to project.
    std::uint64_t getBaumStand() const { return m_baumStand; }
    /// True while the project is being read or set up.
    bool isLoading() const { return m_loading; }

    bool isModulAktiv(int modul) const { return m_aktiveModule.contains(modul); }
    /// Switches a design case on or off for the project, and tells its module.
    void setModulAktiv(int modul, bool an);

    ProNodePtr saveToNode() override;
    bool readAttributes(const CProAttribut& record, LadeArt art) override;

    // What the element functions build on.

    CProElement* findElement(int id) const;
    CProElement* adopt(std::unique_ptr<CProElement> element);
    void destroy(CProElement& element);
    /// Frees the elements that have no parent. The host calls it between commands.
    void freeDetachedElements();
    CCadKeyIndex& cadKeys() { return m_cadKeys; }

private:
    friend class CProElement;
    friend class CProjektAufbau;

    using CProElement::setModified;

    void felder(CProAttBase io);
    void enrol(CProElement& element, int wantedId = 0);
    void forget(CProElement& element);
    void keep(std::unique_ptr<CProElement> element);
    std::unique_ptr<CProElement> release(CProElement& element);
    void noteTreeChange();

    std::unordered_map<int, CProElement*> m_index;
    std::unordered_map<const CProElement*, std::unique_ptr<CProElement>> m_detached;
    CCadKeyIndex m_cadKeys;
    std::set<int> m_aktiveModule;
    std::uint64_t m_baumStand = 0;
    std::uint64_t m_aenderungsStand = 0;
    std::uint64_t m_berechnungsStand = 0;
    std::uint64_t m_berechnungsLauf = 0;
    int m_nextId = 1;
    int m_dateiVersion = 0;
    bool m_modified = false;
    bool m_loading = false;
};

/// The open project; null only before the first one is made.
CHtProjekt* getAktProjekt();

/// Whether the open project holds an element of the type.
bool hasElementsOfType(int typ);
/// Whether a data object of the building refers to this entry of the component table.
bool istBauteilVerwendet(const CProElement* bauteil);
/// Notes that the project uses a catalogue data set.
void registerProjektDatensatz(const CString& key);
