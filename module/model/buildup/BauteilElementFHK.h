#pragma once

#include "koravel/BauteilElementForSchichtView.h"
#include "koravel/HtArtikelRef.h"
#include "model/buildup/DaemmungTabelle.h"
#include "model/buildup/FBHRasterdaten.h"
#include "model/buildup/SystemArten.h"
#include "model/en1264/Waermeleistung.h"
#include "ombrell/MatArtikelListe.h"

#include <QStringList>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class CElexFKHRaumbauteil;
class CKreisZone;

/// One maker's surface heating or cooling system in the project's component table. A project holds only the variants
/// of BauteilVarianten.h. The layers, if any, are the base's `schichtaufbau`.
class CBauteilElementFHK : public CBauteilElementForSchichtView
{
public:
    static constexpr double kKeinMaxVorlauf = 999.0;
    static constexpr double kKeinMinVorlauf = -999.0;
    static constexpr int kAlleRaster = 9999;

    // The system

    int art = BauteilArt::Boden;
    int systemTyp = SystemTyp::Keiner;
    int verlegeArt = VerlegeArt::Frei;
    int systemFlags = 0;  ///< `SystemFlag`
    int plattenFlags = 0; ///< `PlattenFlag`; only a plate system has them.
    bool heizenErlaubt = false;
    bool kuehlenErlaubt = false;
    bool verfuegbar = true; ///< Selects the tree image of a layered floor.
    CString systemText;     ///< The maker's remark.

    /// The systems table or system group below which the system's tables lie; null when it is not installed.
    CMatTable* datensatz = nullptr;
    CString datensatzKey;
    CString systemSetName;        ///< The key of the set in "Systemsets"; empty for a plate system.
    CHtArtikelRef systemplatte;   ///< Record of "Systemplatten"; none for a set.
    CHtArtikelRef rohr;           ///< Record of "Rohrdaten".
    MatRecord zuleitungsRohr = 0; ///< The pipe of ring feed lines; 0 for the circuit pipe.

    CMatArtikelListe estrichZusatz; ///< Read it through `getEstrichZusatzmittel`, which fills it on first use.

    // Limits

    int maxKreislaenge = 0;                     ///< m
    int maxDruckverlust = 0;                    ///< mbar
    int absMaxKreislaenge = 0;                  ///< m, the most that the user may set
    int absMaxDruckverlust = 0;                 ///< mbar, the most that the user may set
    double maxVorlaufHeizen = kKeinMaxVorlauf;  ///< °C
    double minVorlaufKuehlen = kKeinMinVorlauf; ///< °C

    // Laying

    std::vector<CFBHRasterdaten> raster;
    int erstesErlaubtesRaster = 0;
    int letztesErlaubtesRaster = kAlleRaster;
    double plattenMass1 = 0;          ///< mm
    double plattenMass2 = 0;          ///< mm
    bool plattenMasseFehlen = true;   ///< The catalogue gives none, so the user may enter them.
    std::vector<int> gesperrteRollen; ///< Indices of the pipe rolls that the roll planning must not use.

    // Pipes. The circuit pipe's wall and outer diameter are in `aufbau.rohr`.

    double rohrInnendurchmesser = 0; ///< mm
    double rohrRauigkeit = 0;        ///< mm
    MatRecord rohrReferenz = 0;
    double zuleitungInnendurchmesser = 0; ///< mm
    double zuleitungRauigkeit = 0;        ///< mm

    // Insulation

    CDaemmungTabelle daemmung;
    std::optional<std::pair<int, int>> gemerkteDaemmung; ///< Case and option; see GemerkteAuswahl.h.
    QStringList daemmFallBilder;                         ///< "BILD_G01;text", one for each option that has a picture.

    // Heat output. Resistances in m²K/W; the pairs are indexed false heating, true cooling.

    En1264::Aufbau aufbau;                   ///< `aufbau.ueberdeckung` is the cover above the pipes.
    En1264::Kennwerte kennwerte;             ///< Of the last computation.
    double belagWiderstand = 0;              ///< R_λ,B of the covering layers
    bool belagAusAufbau = false;             ///< The layers hold a covering, which replaces the room's.
    double widerstandUnten = 0;              ///< Of the layers below the pipes.
    std::array<double, 2> widerstandOben{};  ///< From the pipes to the room.
    std::array<double, 2> widerstandRueck{}; ///< From the pipes to the other side.
    std::array<bool, 2> kurveAusKatalog{true, true};

    // Stored and shown, but part of no calculation

    double plattenWert2 = 0;
    int reserve1 = 0;
    int reserve2 = 1;
    double modulWert = 0;
    std::vector<std::pair<double, double>> modulLaengen;

    int getBildIndex() const override;
    bool isValidParent(const CProElement*) const override { return false; }
    void relink() override;
    void refreshState() override;
    ProNodePtr saveToNode() override;
    bool readAttributes(const CProAttribut& record, LadeArt ladeArt) override;

    /// "FBH", "DH" or "WH".
    CString getKurzzeichen() const override;
    CString getTypAnzeigename() const override;
    bool fillPrintDaten(CDataTree& tree, bool mitBild) const override;
    int getWaermestromRichtung() const override;

    // Catalogue

    /// Reads the raster entries, and what else depends on system and pipe.
    virtual void loadSystemDaten();
    /// Sets both records of a plate system, names the element after them and loads the system data.
    void setSystemplatteUndRohr(MatRecord platte, MatRecord rohrRecord);
    /// Reads a record of "Rohrdaten" as the feed-line pipe, or as the circuit pipe; that also loads the system data.
    void loadRohrdaten(MatRecord record, bool zuleitung);
    /// Builds the layers from a sub-table of "Systemsets", with `rohrRecord` as the pipe among its alternatives.
    void createSchichtaufbau(CMatTable* schichtTabelle, MatRecord rohrRecord);

    /// A table below the element's data set, or null.
    CMatTable* getTabelle(const CString& name) const;
    /// The record of the system set, or of the plate of a plate system.
    MatRecord getSystemRecord() const;

    /// In mm.
    double getRohrInnendurchmesser(bool zuleitung) const;
    /// The roughness in mm.
    double getRohrWert3(bool zuleitung) const;
    double getMaxKreislaenge() const { return maxKreislaenge; }
    double getMaxDruckverlust() const { return maxDruckverlust; }
    int getVerlegeArt() const { return verlegeArt; }
    bool isVerlegemusterErlaubt(int verlegemuster) const;

    // Articles

    /// The catalogue's default set until another is chosen.
    CMatArtikelListe& getVerteilerSchrankSets();
    CMatArtikelListe& getEinzelraumregelung();
    void setVerteilerSchrankSets(const CMatArtikelListe& liste) { m_verteilerSchrankSets = liste; }
    void setEinzelraumregelung(const CMatArtikelListe& liste) { m_einzelraumregelung = liste; }

    /// The name of the table of screed additives: the key of the screed's material, or "EstrichZusaetze" without
    /// layers.
    CString getEstrichZusatzTabelle() const;
    bool hatEstrichZusatzmittel() const;
    CMatArtikelListe& getEstrichZusatzmittel();

    /// The article to order for a record, and how many of it; the record itself when there is no other.
    MatRecord getBestellArtikel(MatRecord record, double& faktor) const;
    /// The variant of a layer's material for a laying distance in mm.
    MatRecord getRasterabhaengig(const CHtSchicht& schicht, double abstand) const;
    /// Fills the list with a plate system's material for an area (m²), a pipe length (m) and a laying distance (mm).
    bool ladeSystemMaterialQM(CMatArtikelListe& liste, const CString& suffix, double flaeche, double rohrlaenge,
                              int abstand) const;

    /// Adds what the zone needs to the host's material list. `detailliert` is the project's setting.
    void addSystemMaterial(CKreisZone& zone, int daemmFall, int daemmOption, bool detailliert);

    // Raster entries. A search can be limited to the allowed range, and to a key other than 0.

    /// A negative index, and any index without entries, gives an entry of defaults; one beyond the end gives the last.
    const CFBHRasterdaten& getRasterDaten(int index) const;
    /// The indices that pass, ascending.
    std::vector<int> getRasterIndizes(bool nurErlaubte, int key = 0) const;
    /// The index is 0 when nothing passes.
    bool findErstesRaster(int& index, bool nurErlaubte, int key = 0) const;
    bool findLetztesRaster(int& index, bool nurErlaubte, int key = 0) const;
    /// The index stays when nothing passes.
    bool findNaechstesRaster(int& index, bool nurErlaubte, int key = 0) const;
    bool findVorherigesRaster(int& index, bool nurErlaubte, int key = 0) const;
    /// The entry nearest to a laying distance in mm; 0 without entries.
    int findRasterZuAbstand(double abstand) const;

    // Layers

    /// Whether the layers begin with a covering of their own. To ask for layers at all, test `schichtaufbau`.
    bool hatSchichtaufbau() const;
    /// The thickness of the insulation in m.
    double getSchichtaufbauWertA(int daemmFall, int daemmOption) const;
    /// The thickness in m down to and including the layer that holds the pipes.
    double getSchichtaufbauWertB(int daemmFall, int daemmOption) const;
    /// Case and option of the first insulation layer that is bound to one; else the first option of the first case.
    std::pair<int, int> getErsteDaemmung() const;
    /// Takes the flow temperature limits of a screed, concrete or plate layer, if it has any.
    void uebernimmVorlaufGrenzen(const CHtSchicht& schicht);
    /// The pipe layer's pitch in m.
    double getRohrschichtWert() const;
    void setRohrschichtWert(double teilung);

    // Heat output

    /// K_H in W/(m²K) of a raster entry at a covering resistance. Only type E gives off heat to the other side
    /// (`raumseite` false). `berechnen` computes afresh what was computed when the system was loaded, which renews
    /// `kennwerte`. `intern` does the same for the reference floor, whatever the element's surface is.
    double calcLeistung(int rasterIndex, double belag, int daemmFall, int daemmOption, bool kuehlfall,
                        bool raumseite = true, bool berechnen = false, bool intern = false);
    /// K_H by the formula of the system type, for a laying distance in mm.
    double calcWaermestromdichte(int abstand, double belag, int daemmFall, int daemmOption);
    /// Derives cover, lamella and resistances from the layers of an insulation case and option.
    void calcAusSchichtaufbau(int daemmFall, int daemmOption);
    /// What lies between the pipes and the room in an insulation case and option, whichever was computed last.
    En1264::Ueberdeckung getUeberdeckung(int daemmFall, int daemmOption) const;
    double getSchichtSummenWert() const { return belagWiderstand; }

    // Insulation

    /// Reads the insulation table and, with layers, computes its options.
    void leseDaemmung();
    /// The resistance from the pipes to the other side.
    double getDaemmOptionWert(int daemmFall, int index, bool kuehlfall) const;
    /// The resistance from the pipes to the room.
    double getDaemmOptionWertB(int daemmFall, int index, bool kuehlfall) const;
    /// Lets the user choose the insulation of a room component; true when they did.
    bool chooseDaemmung(CElexFKHRaumbauteil& raumbauteil) const;

    /// "g1" or, in capitals, "G01"; the letter alone for a negative number. Empty when `daemmFall` is no case.
    static CString formatDaemmFallKuerzel(int daemmFall, int nummer, bool gross);
    /// The case of a letter in either form; for another character it answers false and case 1.
    static bool parseDaemmFallKuerzel(QChar buchstabe, int& daemmFall);

protected:
    CBauteilElementFHK(int elementTyp, int bauteilArt);

    /// The columns that the raster rows of sets and of plate systems share.
    static CFBHRasterdaten leseRaster(const MatZeile& zeile);
    /// Reads the pipe's inner diameter, roughness and limits.
    void loadRohrGrenzen();
    /// Fills a raster entry's characteristic curve by calculation.
    void berechneKennlinie(int rasterIndex, bool kuehlfall);

private:
    void grunddaten(CProAttBase io);
    /// `addSystemMaterial` of an element with layers.
    void addArtikelSetMaterial(CKreisZone& zone, int daemmFall, int daemmOption, bool detailliert);
    void erneuereBerechneteKennlinien();
    /// The share of K_H that is left when a resistance is added to that of the covering layers.
    double getUmrechnungsFaktor(double teilung, double umrechnung) const;
    void leseSystemSet(const MatZeile& system);

    CMatArtikelListe m_verteilerSchrankSets;
    CMatArtikelListe m_einzelraumregelung;
};
