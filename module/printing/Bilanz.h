#pragma once

#include "printing/FlaechenGruppen.h"

#include <utility>
#include <vector>

class CKreisEingang;
class CProElement;
class CVerteilerElement;

/// Areas or pipe lengths by the kind of zone.
struct NachZonenart
{
    double aufenthalt = 0;
    double rand = 0;
    double zuleitung = 0;

    double summe() const { return aufenthalt + rand + zuleitung; }
};

/// The key of a laying distance on the sheet, and its area in m².
using Verlegeabstand = std::pair<CString, double>;

/// The sums over all floors, all walls or all ceilings.
struct FlaechenBilanz
{
    int kreise = 0;
    NachZonenart verlegt;      ///< m², covered by pipe
    double blindflaeche = 0;   ///< m²
    NachZonenart rohrlaenge;   ///< m; the connections' own feed lines count as feed lines
    double leistungInnen = 0;  ///< W
    double leistungAussen = 0; ///< W
};

/// The sums of one case over the open project, as the last calculation left it.
class Bilanz
{
public:
    explicit Bilanz(bool kuehlfall);

    int raeume = 0;
    int aktiveRaeume = 0;
    int verteiler = 0;
    FlaechenBilanz boden;
    FlaechenBilanz wand;
    FlaechenBilanz decke;

    FlaechenGruppe systeme;
    FlaechenGruppe nachbarn;
    FlaechenGruppe verlegemuster;
    /// A distance met for the first time goes in front: the sheet sorts from this order.
    std::vector<Verlegeabstand> verlegeabstaende;

    double maxDruckverlust = 0;      ///< mbar
    double wasserinhalt = 0;         ///< l
    double massenstrom = 0;          ///< kg/h
    double gewichteterRuecklauf = 0; ///< °C × kg/h

private:
    FlaechenBilanz* flaecheVon(const CKreisZone& zone);
    void addVerteiler(const CVerteilerElement& element);
    void addKreis(const CKreisEingang& anschluss);
    void addRaum(const CProElement& raum);
    void addZuGruppen(const CKreisZone& zone);
    void addZone(FlaechenBilanz& flaeche, const CKreisZone& zone) const;

    bool m_kuehlfall;
};

/// Ascending by the number in each key. Keys of equal number, such as a distance and its feed-line zones, come in the
/// order of a walk from the front that, at the first entry with a smaller one behind it, takes the first such smaller
/// one to the front and starts again.
std::vector<Verlegeabstand> nachAbstandSortiert(const std::vector<Verlegeabstand>& abstaende);
