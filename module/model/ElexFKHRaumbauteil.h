#pragma once

#include "koravel/HtWert.h"
#include "koravel/HtZahlText.h"
#include "koravel/ProElex.h"
#include "model/buildup/DaemmungTabelle.h"
#include "ombrell/MatArtikelListe.h"

#include <memory>
#include <vector>

class CBauteilElementFHK;
class CKreisZone;
class CNode;
class Raum;
class RaumBauteil;
struct AnteilFlaeche;

/// The values of a room component for one design case.
struct FallDatenRaumbauteil
{
    double leistung = 0;             ///< W, the design output
    double anteil = 0;               ///< its share of the room's required surface output
    bool leistungVorgegeben = false; ///< The output is the user's and is not shared out.
    CHtWert temperaturGegenseite{WertArt::Temperatur};
    bool temperaturVorgegeben = false; ///< The temperature on the other side is the user's.
};

/// The module's data on a floor, wall, ceiling or roof of a room: what makes it a heated or cooled surface.
/// Its circuit zones are the children of its element. Lengths are in m, areas in m².
class CElexFKHRaumbauteil : public CProElex
{
public:
    static constexpr char kStorageKey[] = "rbFKH";

    // Settings of the covering
    static constexpr char kBelagAuto[] = "auto";
    static constexpr char kBelagDin[] = "DIN";
    static constexpr char kOhneBelag[] = "0.0";

    CElexFKHRaumbauteil();

    /// The data object of a room component; null for any other element, and for null.
    static CElexFKHRaumbauteil* von(const CProElement* raumbauteil);

    bool aktiv = false;               ///< Surface heating and cooling is switched on for the surface.
    bool letzterFallKuehlung = false; ///< The case in which its zones were last calculated.
    int bauteilElementId = 0;         ///< The build-up; 0 for none.

    bool daemmungVorgegeben = false; ///< The insulation is the user's; otherwise it follows what lies behind.
    int daemmFall = DaemmFall::Gleichartig;
    int daemmOption = 0;
    /// "auto", "DIN", a number in m²K/W or a project variable. Reading "auto" of a laid surface settles it.
    mutable CHtZahlText belagWiderstand{kBelagAuto};

    FallDatenRaumbauteil fallDatenHeizen;
    FallDatenRaumbauteil fallDatenKuehlen;

    int anzahlDehnfugenDurchfuehrungen = 0;
    int anzahlTuerDurchfuehrungen = 0;
    bool dehnfugenAusCad = true; ///< The expansion joints of the drawing count as well.
    double dehnfugenLaenge = 0;
    double dehnfugenLaengeCad = 0;

    // As entered or drawn; 0 for not given
    double flaeche = 0;
    double laenge = 0;
    double breite = 0; ///< of a wall its height
    double umfangCad = 0;

    CMatArtikelListe artikelListe; ///< Laying plates; see getArtikelSet.
    CString systemKeyCad;          ///< The system key as last exchanged with the drawing.

    // Where it stands. Each answers null when a link is missing.

    RaumBauteil* getRaumbauteil() const;
    Raum* getRaum() const;
    CBauteilElementFHK* getBauteilElement() const;
    /// The build-up of a room component's element.
    static CBauteilElementFHK* bauteilElementVon(const CProElement* raumbauteil);
    /// The build-up's data set.
    CMatTable* getSystemTabelle() const;
    /// The host's RaumbauteilArt; 0 without an element.
    int getArt() const;
    std::vector<CKreisZone*> getZonen() const;

    /// Fixed spacings and the insulation option become the nearest that the new build-up has.
    /// A covering that is still "auto" becomes the one entered last for floors, or for ceilings.
    void setBauteilElementId(int id);

    FallDatenRaumbauteil& getFallDaten(bool kuehlung) { return kuehlung ? fallDatenKuehlen : fallDatenHeizen; }
    const FallDatenRaumbauteil& getFallDaten(bool kuehlung) const
    {
        return kuehlung ? fallDatenKuehlen : fallDatenHeizen;
    }

    // Measures

    /// The laying area: as entered, else from the measures less the openings.
    double getFlaeche() const;
    /// 0 where neither the user nor the room gives one.
    double getLaenge() const;
    double getBreite() const;
    double getUmfang() const;
    bool isFlaecheVorgegeben() const { return flaeche > 0; }
    bool isLaengeVorgegeben() const { return laenge > 0; }
    bool isBreiteVorgegeben() const { return breite > 0; }
    void setFlaeche(double wert);
    /// Once both are given, length × width takes the place of an entered area.
    void setLaenge(double wert);
    void setBreite(double wert);

    /// What the zones leave of the laying area; 0 for a surface that is not active.
    double getFlaecheOhneBlindflaechen() const;
    double getFlaecheOhneBlindUndZuleitungsflaechen() const;
    double getFlaecheOhneFesteZonen() const;

    // The other side, in °C

    /// The user's value, else the usual one of the insulation case.
    double getTemperaturGegenseite(bool kuehlung) const;
    CString getTemperaturGegenseiteText(bool kuehlung) const;
    bool isTemperaturGegenseiteVorgegeben(bool kuehlung) const { return getFallDaten(kuehlung).temperaturVorgegeben; }
    /// An empty text goes back to the usual value; one that is no temperature changes nothing.
    void setTemperaturGegenseite(const CString& text, bool kuehlung);

    // Covering

    /// In m²K/W. A build-up with a covering of its own overrules the setting.
    double getBelagWiderstand() const;
    CString getBelagWiderstandText() const;
    /// "DIN", the name of the project variable, or empty.
    CString getBelagWiderstandVariable() const;
    /// The text also becomes the setting of further surfaces of the kind.
    void setBelagWiderstandText(const CString& text);
    /// The setting entered last for a RaumbauteilArt.
    static CString getBelagVorgabe(int art);

    // Insulation

    /// Letter and number of the option, as in "g1"; empty without a build-up.
    CString getDaemmungText(bool uebersetzt) const;
    /// False, and no change, without a build-up or when it has too few options.
    bool setDaemmung(int typ, int option);
    /// The same from a text like "g1". An empty one lets the insulation follow what lies behind the surface again.
    bool setDaemmungText(const CString& text, bool uebersetzt);
    /// The translated menu of the five insulation cases.
    static CString getDaemmungMenue();

    /// Shares the free area and the design output out to the zones. `modus` is a Verteilung. Answers the number of
    /// zones that were recalculated or marked.
    int verteileAufKreiszonen(bool kuehlung, int modus);

    /// Empty without a build-up.
    CString getSystemKey() const;
    CString getCadSystemKey() const { return systemKeyCad; }

    // Material

    /// The laying plates. They follow the surface and its zones, unless they were entered or counted in the drawing.
    CMatArtikelListe& getArtikelSet();
    void resetArtikelSet() { artikelListe.removeAll(); }
    /// What the plates of a system that is laid room by room have to cover.
    AnteilFlaeche getAnteilFlaeche() const;

    // Exchange with the drawing

    /// `teile` are MetadatenTeil bits; a laying area has no extended data.
    std::unique_ptr<CNode> metadatenBaumErstellen(unsigned teile) const;
    /// The tree that updates, draws or deletes the laying area, with those of the listed zones and openings.
    /// `flags` are CadUpdateFlags.
    std::unique_ptr<CNode> cadUpdateBaumErstellen(const std::vector<CProElement*>& elemente, unsigned flags) const;
    /// Takes over what the flags ask for from the answer to such a tree, for its zones and openings too.
    void cadAntwortLesen(const CNode& antwort, unsigned flags);
    /// Fetches areas and connections and recalculates, and only then sends what follows from them. Always true.
    bool cadAktualisieren(const std::vector<CProElement*>& elemente, bool kuehlung, unsigned flags);

    bool readAttribute(const CProAttribut& record) override;
    ProNodePtr saveToNode() override;
    void afterLoad() override;
    void checkReferences() override;
    bool verwendetBauteil(int elementId) const override { return elementId == bauteilElementId; }
    bool calculate(int phase) override;
    bool addToMaterialList(CProElement* element) override;
    void setModified() override;

private:
    void felder(CProAttBase io);
    bool bedecktRaum() const;
    void masseGeaendert(double anderesMass);
    int getStandardDaemmFall() const;
    void folgeNachbar();
    void pruefeVerlegeflaeche() const;
};
