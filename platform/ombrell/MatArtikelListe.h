#pragma once

#include "ombrell/MatTypen.h"
#include "pendrix/Text.h"

#include <vector>

/// One article of a list with its quantity.
struct MatEintrag
{
    MatRecord record = 0;
    float menge = 0;
    int flags = 0; ///< Bit 0 is handed on to the material list; the other bits belong to whoever fills the list.

    /// The article's catalogue text.
    CString getText() const;

    bool operator==(const MatEintrag&) const = default;
};

/// Articles with quantities, and the article set they were expanded from. A plain value: copy it freely.
class CMatArtikelListe
{
public:
    CMatTable* m_quellSatz = nullptr; ///< The article set the list comes from.
    CMatTable* m_tabelle = nullptr;   ///< The table whose rows filled the list, where that is no article set.
    MatRecord m_erstelltFuer = 0;     ///< The record whose rows filled the list.
    int m_anschluesse = 0;            ///< First number of the last expansion: the circuits to be served.
    int m_leistung = 0;               ///< Second number of the last expansion: the output in W.
    bool m_vonHand = false;           ///< The quantities were entered by the user.

    /// Appends an entry, even when the article is listed already.
    void add(MatRecord record, float menge, int flags = 0);
    /// Raises the article's quantity; appends an entry when it is not listed yet.
    void addMenge(float menge, MatRecord record, int flags = 0);
    /// Drops the entries. The source set stays.
    void removeAll() { m_eintraege.clear(); }

    MatEintrag* find(MatRecord record);
    const MatEintrag* find(MatRecord record) const;

    /// The number of outlets that the source set offers; 0 means unlimited. Not the number of entries.
    int getAnzahl() const;
    /// The sum of all quantities.
    double getGesamtmenge() const;

    bool empty() const { return m_eintraege.empty(); }
    int size() const { return static_cast<int>(m_eintraege.size()); }
    MatEintrag& operator[](int index) { return m_eintraege[index]; }
    const MatEintrag& operator[](int index) const { return m_eintraege[index]; }
    auto begin() { return m_eintraege.begin(); }
    auto end() { return m_eintraege.end(); }
    auto begin() const { return m_eintraege.begin(); }
    auto end() const { return m_eintraege.end(); }

    bool operator==(const CMatArtikelListe&) const = default;

private:
    std::vector<MatEintrag> m_eintraege;
};

/// Refills the list from its source set, whose quantity rules get the two numbers; the list keeps them.
/// A list whose set is not installed keeps its entries.
void matListExpand(CMatArtikelListe& liste, int anschluesse = 0, int leistung = 0);
/// Refills the list from its source set and multiplies every quantity.
void matListExpandScaled(CMatArtikelListe& liste, double faktor);
/// Refills the list from a source set that has no quantity rules to feed.
void matListExpandZero(CMatArtikelListe& liste);

/// Whether the record stands for a group of articles in `gruppen` (a table "ArtikelSetGruppen"; may be null).
bool matListCompare(MatRecord record, const CMatTable* gruppen);
/// Replaces every such group in the list by its articles, times the group's quantity.
void matListBuildFrom(CMatArtikelListe& liste, const CMatTable* gruppen);

/// Adds the quantities of `quelle` to `ziel`.
void matOmbrell88(CMatArtikelListe& ziel, const CMatArtikelListe& quelle);
/// The room thermostats that a control's list offers, `standard` first.
void matOmbrell191(std::vector<MatRecord>& thermostate, const CMatArtikelListe& liste, MatRecord standard);

/// The rows of a record in a table of the common form quantity, article, flags, up to the first without a quantity.
/// Rows without an article are left out.
std::vector<MatEintrag> matArtikelZeilen(const CMatTable* table, MatRecord record);

/// Lets the user choose another set from the table of the list's source set, and expands it with the two numbers.
/// Answers 1 for OK; otherwise the list is unchanged.
int matChooseRecordDialog(CMatArtikelListe& liste, const CString& titel, int anschluesse = 0, int leistung = 0);
/// Lets the user choose one of the sets of the table `name` below `parent`, or none, which is shown as `ohneSatz` when
/// that is not empty. Answers 1 for OK; otherwise the list is unchanged.
int matEditListDialog(CMatArtikelListe& liste, const CMatTable* parent, const CString& name, const CString& titel,
                      const CString& ohneSatz = {});
