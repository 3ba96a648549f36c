#pragma once

#include "circuits/zones/KreisFallDaten.h"
#include "circuits/zones/KreisTyp.h"
#include "circuits/zones/Verlegemuster.h"
#include "frame/ElementTyp.h"
#include "koravel/ProElement.h"
#include "ombrell/MatArtikelListe.h"

#include <array>
#include <memory>
#include <vector>

class CBauteilElementFHK;
class CElexFKHRaumbauteil;
class CKreisEingang;
class CKreisZone;
class CNode;
class CRefKreisZone;
struct AnteilFlaeche;
struct CFBHRasterdaten;

using ZonenListe = std::vector<CKreisZone*>;

/// The part of a room component's laying area that one circuit covers. It hangs below its room component, and takes
/// part in the hydraulic tree through the zone reference it is linked with.
///
/// While further zones follow it in the circuit, their water comes back through it. That part of its pipe is its
/// return-line partner: a zone of its own, which is in no tree but finds the same component and the same reference.
class CKreisZone : public CProElement
{
public:
    /// The ordering key of zones that belong to no circuit of the plant.
    static constexpr int kSortiertZuletzt = 999999999;
    /// The least that the supply or the return part of a zone is given, in m.
    static constexpr double kKleinsterRohrAnteil = 0.01;

    CKreisZone();

    enKreisTyp kreisTyp = KreisTyp::Aufenthaltszone;
    enVerlegemuster verlegemuster = getGemerktesVerlegemuster();

    double laenge = 0;            ///< mm
    double breite = 0;            ///< mm
    bool feedAlongLength = false; ///< A feed line given by its length alone.
    bool feedAlongWidth = false;  ///< A feed line given by its width alone.
    double flaeche = 0;           ///< m²
    bool flaecheFest = false;     ///< The area is not shared out by the room component.
    double flaechenFaktor = 1;    ///< The share of the area that is covered by pipe.
    double wirksameFlaeche = 0;   ///< m², the covered area, split with the partner as the pipe is

    int systemIndex = -1;         ///< The build-up's raster entry; -1 for none.
    bool abstandFest = false;     ///< The design keeps the raster entry.
    double rohrlaenge = 0;        ///< m, of the zone and its partner together
    double rohrlaengeAnteil = 0;  ///< m, this zone's part of it
    bool rohrlaengeFest = false;  ///< That part was entered or drawn.
    double rasterVerhaeltnis = 1; ///< Actual over theoretical pipe length.
    double laengenFaktor = 1;     ///< The share of a feed line's output that reaches the room.
    bool parallel = false;        ///< Its reference has siblings; set when the zones of a circuit are listed.

    // The prefabricated module that the zone is, in the catalogue's module dimensions; no table for laid pipe
    CMatTable* modulTabelle = nullptr;
    MatRecord modulDatensatz = 0;
    int modulZeile = 0;
    int moduleInt = 0;                    ///< a DruckverlustModell
    std::array<double, 4> moduleValues{}; ///< the values of that model

    int dehnfugenDurchfuehrungenCad = 0;
    CString cadText; ///< The system key as last exchanged with the drawing.

    sKreisFallDaten heizFall;
    sKreisFallDaten kuehlFall;
    CMatArtikelListe artikel; ///< Plates of the area; see getFlaechenanteilMaterial.

    std::unique_ptr<CKreisZone> partner;
    CKreisZone* owner = nullptr; ///< In a partner, the zone it belongs to.

    // Where the zone stands. Each answers null when a link is missing.
    CProElement* getRaum() const { return imBaum().getParentOfType(ElementTyp::Raum); }
    CElexFKHRaumbauteil* getRaumbauteilDaten() const;
    CBauteilElementFHK* getBauteilElement() const;
    CRefKreisZone* getReferenz() const;
    CKreisEingang* getKreisEingang() const;
    /// The manifold above the reference, else a strand or mixer just above it.
    CProElement* getVerteiler() const;
    /// The raster entry; an empty one without a build-up.
    const CFBHRasterdaten& getSystemDaten() const;

    /// The host's kind of the room component; 0 without one.
    int getBauteilArt() const;
    /// Resistance of the covering between the pipe and the room, or between the pipe and the other side, in m²K/W.
    double getBelagWiderstand(bool raumseite) const;

    /// Whether it is the zone after which its connection is named and checked.
    bool istHauptZone() const;
    /// An occupied or edge zone: one that is laid for its output.
    bool istHeizzone() const { return kreisTyp == KreisTyp::Aufenthaltszone || kreisTyp == KreisTyp::Randzone; }
    /// A plain or insulated feed line, but no ring.
    bool istZuleitung() const { return kreisTyp == KreisTyp::Zuleitung || kreisTyp == KreisTyp::ZuleitungGedaemmt; }
    /// A plain or ring feed line: it stands in front of the zones it serves, and half of its pipe runs back.
    bool istVorgeschaltet() const { return kreisTyp == KreisTyp::Zuleitung || kreisTyp == KreisTyp::RingZuleitung; }
    /// A feed line in a system that insulates its feed lines.
    bool istGedaemmteZuleitung() const;

    double getLaenge() const { return laenge; }
    double getBreite() const { return breite; }
    double getLaengenFaktor() const;
    CString getCadText() const { return cadText; }
    /// Empty without a build-up from the catalogue.
    CString getSystemKey() const;

    sKreisFallDaten& getFallDaten(bool kuehlfall) { return kuehlfall ? kuehlFall : heizFall; }
    const sKreisFallDaten& getFallDaten(bool kuehlfall) const { return kuehlfall ? kuehlFall : heizFall; }

    // Results of zone and partner together
    double getMittlereOberflaechentemperatur(bool kuehlfall) const;
    double getMittlereWaermestromdichte(bool kuehlfall) const;
    /// By how many K the surface lies beyond its limit temperature; negative while it keeps the limit.
    double getGrenzUeberschreitung(bool kuehlfall) const;
    /// The larger mass flow, kg/h.
    double getMassgebendenFallWert(bool kuehlfall) const;
    /// Output towards the room, W.
    int getGerundeteLeistung(bool kuehlfall) const;
    /// Output towards the other side, W.
    int getGerundeteLeistung2(bool kuehlfall) const;
    /// The manifold's flow temperature less the spreads of the zones in front, °C.
    double getVorlaufTemperatur(bool kuehlfall) const;

    /// The kind as it is shown: an edge zone inside a chain is integrated, a feed line with reduced output insulated.
    enKreisTyp getAnzeigeTyp() const;
    CString getKreisTypKuerzel(bool uebersetzt) const;
    CString getKreisTypName() const;
    /// An unknown key changes nothing; a blind area is disconnected. Always true.
    bool setKreisTypAusSchluessel(const CString& schluessel);
    CString getVerlegemusterText(bool intern) const;
    /// False for an unknown key, and for a pattern that the build-up does not allow.
    bool setVerlegemuster(const CString& text, bool intern);

    /// Position among the zones of the room, from 1.
    int getZonenIndex() const;
    /// Room number and position, as in "3/02".
    virtual CString getKreisNummer() const;
    /// The place in the plant: with all parts strand "." manifold "-" connection, and the sub-number.
    CString getAnschlussNummerText(bool mitStrang, bool mitVerteiler, bool mitAnschluss, bool mitUnterNummer) const;
    /// The number of the circuit among those of the room, as in "02" or "02.1".
    CString getKreisNummerAmVerteiler(bool mitUnterNummer) const;
    /// Grows with the place of the reference in the plant's tree; 0 for a zone that is not connected.
    int getSortierSchluessel() const;

    /// The articles of the area shares, computed when there are none.
    CMatArtikelListe& getFlaechenanteilMaterial();
    /// What the plates of a system that is laid circuit by circuit have to cover.
    AnteilFlaeche getAnteilFlaeche() const;
    void berechneFlaechenanteile();
    void resetMaterial();

    /// Brings room temperature, temperature on the other side and inlet temperature of the case up to date.
    void aktualisiereTemperaturen(bool kuehlfall);
    /// Forgets what the last design of the case left in the zone and its partner.
    void loescheErgebnisse(bool kuehlfall);

    /// The partner, which is made when there is none, with the zone's parent and link. The pipe is not split before
    /// the next berechneRohrlaenge.
    CKreisZone& erzeugePartner();

    /// Connects the zone to a manifold or Tichelmann connection (in a connection of its own), to a connection, or
    /// behind a zone or its reference; a null target disconnects it. A feed line is put in front of what hangs there.
    /// With `leereAnschluesseEntfernen` the former connection goes when the zone was its last.
    /// False when nothing could be done.
    bool anbinden(CProElement* ziel, bool leereAnschluesseEntfernen = true, bool auchAmVerteilerEntfernen = false);

    /// Pipe length and effective area, and their split between zone and partner.
    void berechneRohrlaenge();
    /// Chooses the raster entry, unless it is fixed, and designs the zone's connection.
    void berechnen(CBauteilElementFHK* bauteil, bool kuehlfall);
    /// Divides the zone into as many equal circuits as the limits of the system ask for.
    void teileInKreiseAuf(CBauteilElementFHK* bauteil, bool kuehlfall);

    // Exchange with the drawing

    /// `teile` are MetadatenTeil bits.
    std::unique_ptr<CNode> metadatenBaumErstellen(unsigned teile) const;
    /// The tree that updates, draws or deletes the pipe area; `flags` are CadUpdateFlags. Null when results are asked
    /// of a zone whose reference hangs below no connection.
    std::unique_ptr<CNode> pipeAreaBaumErstellen(unsigned flags) const;
    /// Takes over what the flags ask for from the answer to such a tree.
    void cadAntwortLesen(const CNode& pipeArea, unsigned flags);
    /// Places the zone's label, which holds the values of both cases, or replaces it. False when none was placed.
    bool etikettInCad();
    /// Appends the keys and values of the label from the attributes of the zone's metadata tree.
    void etikettTexteLesen(QStringList& zeilen, const CNode& attributes) const;

    CString getStorageKey() const override { return "KreisZone"; }
    ProNodePtr saveToNode() override;
    void loadFromNode(CProNodeBase& node, LadeArt art) override;
    bool readAttributes(const CProAttribut& record, LadeArt art) override;
    CString getTypName() const override;
    int getBildIndex() const override;
    /// The flow temperature of whatever hangs behind the zone is the zone's return temperature.
    double getWert(int wertId, double fallback = 0) const override;
    bool isValidParent(const CProElement*) const override { return false; }
    void setModified(int hint = 0, bool notify = false) override;
    /// A copy gets a copy of its source's circuit; a moved zone goes to a manifold of its new flat or storey.
    void relink() override;
    /// The reference goes with the zone, and the zones behind it move up.
    void onRemoved() override;
    bool check(int phase) override;
    bool addToMaterialList() override;

private:
    /// The zone that stands in the tree: this one, or the owner of a partner.
    const CKreisZone& imBaum() const { return owner ? *owner : *this; }
    /// The partner of a zone, the owner of a partner; or null.
    const CKreisZone* gegenstueck() const { return partner ? partner.get() : owner; }
    double mittel(double sKreisFallDaten::*wert, bool kuehlfall) const;
    int gerundeteSumme(double sKreisFallDaten::*wert, bool kuehlfall) const;
    void grunddaten(CProAttBase io);
};
