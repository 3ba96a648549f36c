#pragma once

#include "ombrell/MatTypen.h"
#include "pendrix/Text.h"

#include <vector>

class CMatArtikelListe;

/// One line of the material list.
struct CStListePosition
{
    MatRecord artikel = 0; ///< 0 for an entry given by texts
    CString artikelNummer;
    CString text;
    CString einheit;
    double menge = 0;
    int flags = 0;
    int ortId = 0; ///< the element it is booked to, or 0
};

struct CStListeGruppe
{
    CString key;
    CString titel; ///< without the marker "###" that sets off the data set's name
    CString untertitel;
    int rang = 0;                             ///< groups of one key are listed by rising rank
    std::vector<CStListePosition> positionen; ///< one for each article and location, in the order first met

    /// One position for each article, summed over the locations.
    std::vector<CStListePosition> summen() const;
};

/// The material list of the open project.
class CStListeManager
{
public:
    /// Makes the list afresh, by the two passes over all modules.
    static const std::vector<CStListeGruppe>& erstellen();
    static const std::vector<CStListeGruppe>& getGruppen();
    static void clear();
    /// Whether the list was declared out of date since it was made.
    static bool needsRecalc();
    static void setNeedToRecalc();

    /// Opens a group, or goes back to it. Entries fall under the group opened last.
    static void BeginLosGewTitel(const CString& key, const CString& titel, const CString& untertitel, int gruppenFlag);
    /// An entry without article or without a quantity above 0 is dropped.
    static void Add(double menge, MatRecord artikel, int flags = 0);
    static void Add(const CMatArtikelListe& satz, double faktor = 1);
    static void Add(double menge, const CString& einheit, const CString& artikelNummer, const CString& text,
                    int flags = 0);
};

/// While it lives, entries are booked to the element with that id.
class CStListeLocationScope
{
public:
    explicit CStListeLocationScope(int elementId);
    ~CStListeLocationScope();
    Q_DISABLE_COPY_MOVE(CStListeLocationScope)

private:
    int m_vorher;
};
