#pragma once

#include "ombrell/Katalog.h"
#include "pendrix/Text.h"

#include <memory>
#include <vector>

class CDataTree;
class CHtBaustoff;
struct CProNodeBase;

namespace SchichtArt {
inline constexpr int Allgemein = 0; ///< A layer that the user added.
inline constexpr int Belag = 1;
inline constexpr int Rohr = 2;
inline constexpr int Lamelle = 3;
inline constexpr int Beton = 4;
inline constexpr int Estrich = 5;
inline constexpr int Noppenplatte = 6;
inline constexpr int Traegerplatte = 7;
inline constexpr int Systemplatte = 8;
inline constexpr int Daemmung = 9; ///< Also laying plates.
inline constexpr int Luft = 10;
inline constexpr int Sonstige = 11;
inline constexpr int Baustoff = 12;
} // namespace SchichtArt

namespace SchichtUnterart {
inline constexpr int Normal = 0;
inline constexpr int LuftRuhend = 2;
inline constexpr int LuftSchwachBelueftet = 3;
inline constexpr int LuftStarkBelueftet = 5;
inline constexpr int Rohr = 6;
} // namespace SchichtUnterart

namespace SchichtFlag {
inline constexpr int Fest = 0x1;           ///< Belongs to the system and cannot be deleted.
inline constexpr int HoehenlageFrei = 0x4; ///< A pipe whose height in its layer is meant to be entered.
inline constexpr int Oberflaeche = 0x8;    ///< A first layer that is the finished surface, like a covering.
} // namespace SchichtFlag

/// The direction of the heat flow through a layer.
namespace Waermestrom {
inline constexpr int Aufwaerts = 1;
inline constexpr int Waagerecht = 0;
inline constexpr int Abwaerts = -1;
} // namespace Waermestrom

/// The values of a layer, apart from its place in a build-up. Lengths in m.
struct SchichtWerte
{
    int art = SchichtArt::Allgemein;
    int unterart = SchichtUnterart::Normal;
    int flags = 0;
    CString name;
    CString bildName;

    bool ausKatalog = false;
    MatZeile katalogZeile;        ///< The row of the layer table that the layer was made from.
    MatRecord baustoff = 0;       ///< Its catalogue material.
    bool katalogBaustoff = false; ///< The catalogue gives the layer its name.
    int baustoffElementId = 0;    ///< The project's material (`CHtBaustoff`), or 0.

    double dicke = 0;
    double minDicke = 0; ///< 0 when the layer has no range of its own.
    double maxDicke = 0;
    bool dickeFest = false;
    bool baustoffFest = false; ///< Only the layer's alternatives may replace its material.
    double breite = 1;

    double lambda = 0;           ///< W/(mK)
    double dichte = 0;           ///< kg/m³
    double waermekapazitaet = 0; ///< kJ/(kgK)

    /// With a case above 0 the layer exists only in that insulation case and option.
    int daemmFall = 0;
    int daemmOption = 0;

    // Pipes and lamellae.
    double hoehenlage = 0; ///< The material of the holding layer that lies below.
    int lageKennung = 0;
    double teilung = 0; ///< Distance from pipe to pipe, as drawn.
    double versatz = 0; ///< Distance of the first pipe from the edge, as drawn.

    // Studded plates.
    double noppenHoehe = 0;
    double noppenLambda = 0; ///< W/(mK)

    // Screeds, concrete and system plates, in °C; 0 when the material sets no limit.
    double maxVorlaufHeizen = 0;
    double minVorlaufKuehlen = 0;

    /// The layer's own name, else that of its catalogue material.
    CString getBezeichnung() const;
};

/// A layer of a component. A layer with parts is composite: it holds pipes and lamellae, or is subdivided. The
/// build-up itself is a layer too, whose parts are the layers from the room side outwards.
class CHtSchicht : public SchichtWerte
{
public:
    using Liste = std::vector<std::unique_ptr<CHtSchicht>>;

    /// The name of the node that stores a build-up.
    static constexpr auto kNodeName = "bsch";

    CHtSchicht() = default;
    explicit CHtSchicht(const SchichtWerte& werte) : SchichtWerte(werte) {}
    CHtSchicht(const CHtSchicht&) = delete;
    CHtSchicht& operator=(const CHtSchicht&) = delete;

    // Structure

    const Liste& getSchichten() const { return m_schichten; }
    bool istZusammengesetzt() const { return !m_schichten.empty(); }
    /// Composite of other parts than pipes and lamellae.
    bool istUnterteilt() const;
    /// The build-up or the layer that holds this one.
    CHtSchicht* getParent() const { return m_parent; }
    /// 0 for the build-up, 1 for its layers, 2 for their parts, and so on.
    int getEbene() const;
    /// The parts of a layer on an odd level lie side by side; those on an even level lie on top of each other.
    bool istNebeneinanderGeteilt() const { return getEbene() % 2 == 1; }
    /// -1 when `schicht` is no direct part.
    int indexOf(const CHtSchicht* schicht) const;

    /// Index -1 appends.
    CHtSchicht& addSchicht(const SchichtWerte& werte, int index = -1);
    void removeSchicht(const CHtSchicht* schicht);
    /// Moves a part to the place of another; the order of the rest stays.
    void verschiebeSchicht(const CHtSchicht* schicht, const CHtSchicht* ziel);

    /// The first direct part of a kind, or null.
    CHtSchicht* findSchicht(int gesuchteArt) const;
    /// The first layer of a kind that is embedded in one of the direct parts, or null.
    CHtSchicht* findEingebettet(int gesuchteArt) const;

    bool giltFuer(int fall, int option) const { return daemmFall == 0 || (daemmFall == fall && daemmOption == option); }
    /// The direct parts that exist in an insulation case and option.
    std::vector<CHtSchicht*> getSchichten(int fall, int option, bool umgekehrt = false) const;
    /// The same as rows of a list: every layer is followed by its parts.
    std::vector<CHtSchicht*> getZeilen(int fall, int option, bool umgekehrt = false) const;
    int getAnzahlSchichten(int fall, int option) const;

    // Values

    bool istFest() const { return flags & SchichtFlag::Fest; }
    bool istLuft() const;
    /// Pipes and lamellae lie in a layer's material; other parts divide it.
    bool istEinbauteil() const { return art == SchichtArt::Rohr || art == SchichtArt::Lamelle; }

    double getDicke() const { return dicke; }
    double getBreite() const { return breite; }
    /// Refused for a fixed thickness, and when a pipe would no longer fit into the layer.
    bool setDicke(double neueDicke);
    /// Refused for a pipe.
    bool setBreite(double neueBreite);
    double getAbstandUnten() const { return hoehenlage; }
    /// The conductivity in W/(mK) for a `Waermestrom` direction, which matters for air. 0 when it is not known.
    double getLambda(int richtung) const;

    // Material

    CHtBaustoff* getBaustoffElement() const;
    /// The number of the project's material in the material table; empty without one.
    CString getBaustoffNummer() const;
    /// Takes over a material of the project with its name and values.
    void setBaustoffElement(const CHtBaustoff& element);

    /// The materials that the catalogue offers in place of the present one.
    std::vector<SchichtWerte> alternativen;

    /// Exchanges the layer's values for those of the alternative that has the catalogue material `record` or, for
    /// record 0, the name `text`; the former values become an alternative. The layer keeps its parts, and the thickness
    /// `wunschDicke` as far as the alternative allows it. Answers the layer, or null when nothing was exchanged.
    CHtSchicht* waehleAlternative(const CString& text, MatRecord record, double wunschDicke);

    // Printing and storage

    /// Appends a child to `node` with the keys SCHICHT_NR, SCHICHT_BEZ, SCHICHT_DICKE, SCHICHT_LAMBDA and
    /// SCHICHT_RWERT. True when the layer adds to the build-up's thickness, which a part does not.
    bool addPrintZeile(CDataTree& node, int nummer, int richtung) const;

    std::unique_ptr<CProNodeBase> saveToNode();
    void loadFromNode(const CProNodeBase& node);

private:
    double getLambdaDerTeile(int richtung) const;

    CHtSchicht* m_parent = nullptr;
    Liste m_schichten;
};
