#pragma once

#include "koravel/ProElex.h"
#include "model/KvTabelle.h"
#include "ombrell/MatArtikelListe.h"

#include <memory>

class CNode;
class CVerteilerElement;

/// The results of a manifold for one design case.
struct sVerteilerFallDaten
{
    double leistungGesamt = 0; ///< W, with the part that goes to the other side
    double leistungInnen = 0;  ///< W, towards the rooms
    double massenstrom = 0;    ///< kg/h
    double druckdifferenz = 0; ///< mbar, the largest loss of a circuit with its valve as preset
    double spreizung = 0;      ///< K, weighted by mass flow

    bool operator==(const sVerteilerFallDaten&) const = default;
};

/// The module's data on a heating manifold: its cabinet set and valves, and the sums over its connections.
class CElexVerteiler : public CProElex
{
public:
    static constexpr char kStorageKey[] = "FKHEIV";

    CElexVerteiler();

    /// The data object of a heating manifold; null for any other element, and for null.
    static CElexVerteiler* von(const CProElement* verteiler);

    CMatArtikelListe material; ///< Its source is the cabinet set; see getMaterial.
    int ventilModus = VentilModus::Voreinstellung;
    sKvTabelle kvTabelle;

    // Results
    double versorgteFlaeche = 0; ///< m²
    double rohrlaenge = 0;       ///< m
    double wasserinhalt = 0;     ///< l
    sVerteilerFallDaten heizFall;
    sVerteilerFallDaten kuehlFall;

    CVerteilerElement* getVerteiler() const;
    sVerteilerFallDaten& getFallDaten(bool kuehlung) { return kuehlung ? kuehlFall : heizFall; }
    const sVerteilerFallDaten& getFallDaten(bool kuehlung) const { return kuehlung ? kuehlFall : heizFall; }

    /// The article list. Without a cabinet set, or when asked, one is taken from the system of the first circuit.
    CMatArtikelListe& getMaterial(bool neuBestimmen);
    void setArtikel(const CMatArtikelListe& liste) { material = liste; }
    /// The output in W that the cabinet set is sized for.
    int getSatzLeistung() const;
    /// Reads valve mode and valve table of the cabinet set.
    void ladeKvTabelle();
    /// Determines the cabinet set when nothing is known of the valves yet. Call it before reading their mode or kvs.
    void bestimmeVentile();

    /// The largest circuit loss in mbar, with the valves as preset or fully open.
    double getMaxKreisDruckverlust(bool kuehlung, bool voreingestellt) const;
    /// Sets the valve of every connection. The strand's largest losses count when it is balanced as a whole.
    void berechneVoreinstellung(double strangMaxHeizen, double strangMaxKuehlen);

    /// Takes over cabinet set and flow temperature from a project of the older format.
    void uebernehmeAltenArtikel();

    // Exchange with the drawing

    /// With attributes and extended data; null without an element.
    std::unique_ptr<CNode> metadatenBaumErstellen();
    void inCadZeichnen(bool neuZeichnen);
    /// Appends the keys and values of a label from a metadata tree.
    static void etikettTexteLesen(QStringList& lines, const CNode& baum);
    static void etikettenErstellen(bool andererSchluessel);

    bool readAttribute(const CProAttribut& record) override;
    ProNodePtr saveToNode() override;
    bool queryWert(int wertId, double& wert) const override;
    bool calculate(int phase) override;
    bool addToMaterialList(CProElement* element) override;
    void getLabelLines(QStringList& lines) override;
    void setModified() override;

private:
    void kvFelder(CProAttBase io);
    void setzeSummenZurueck();
    void summiere();
    void pruefeAnschlussZahl();
    void addSystemMaterial(const CMatTable* datensatz) const;
    void addHeizkoerperMaterial(const CMatTable* datensatz) const;
};
