/*
 * Gathers material entries into groups and merges equal ones into positions. The list and the
 * current location are global: an entry falls into the group opened last and is booked to the
 * element of the innermost living location scope. Making the list starts from an empty one and
 * lets each module add its share.
 */
#include "koravel/StListeManager.h"

#include "koravel/Host.h"
#include "koravel/Registry.h"
#include "ombrell/Katalog.h"
#include "ombrell/MatArtikelListe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

/// Finds the position that an entry adds to.
class CPositionsIndex
{
public:
    void add(std::vector<CStListePosition>& positionen, const CStListePosition& entry)
    {
        const Key key{entry.ortId, entry.artikel, entry.flags, entry.artikelNummer, entry.text, entry.einheit};
        // The current size is the slot that push_back fills if the key is new. An index therefore
        // belongs to one vector, which may only grow at its end.
        const auto [place, isNew] = m_places.try_emplace(key, positionen.size());
        if (isNew)
            positionen.push_back(entry);
        else
            positionen[place->second].menge += entry.menge;
    }

private:
    using Key = std::tuple<int, MatRecord, int, CString, CString, CString>;

    std::map<Key, std::size_t> m_places;
};

// gruppen and indexe run in parallel: the same offset must mean the same group in both.
struct Liste
{
    std::vector<CStListeGruppe> gruppen;
    std::vector<CPositionsIndex> indexe; ///< one for each group
    std::size_t offeneGruppe = 0;
    bool veraltet = true;
};

Liste g_liste;
int g_ortId = 0;

/// The only entry flag that means something to the list.
constexpr int kListenFlag = 0x1;

void addPosition(CStListePosition position)
{
    // The negated comparison drops NaN along with 0 and negative quantities.
    if (!(position.menge > 0) || !std::isfinite(position.menge))
        return;
    if (g_liste.gruppen.empty())
        CStListeManager::BeginLosGewTitel({}, {}, {}, 0);
    position.ortId = g_ortId;
    // Flags are part of the merging key, so other bits would split a position: 0x5 and 0x1 both
    // become 0x1 here.
    position.flags &= kListenFlag;
    g_liste.indexe[g_liste.offeneGruppe].add(g_liste.gruppen[g_liste.offeneGruppe].positionen, position);
}

} // namespace

std::vector<CStListePosition> CStListeGruppe::summen() const
{
    std::vector<CStListePosition> summen;
    CPositionsIndex index;
    for (CStListePosition position : positionen) {
        // Without the location the keys become equal: 4 pieces at one element and 6 at another
        // give one position of 10.
        position.ortId = 0;
        index.add(summen, position);
    }
    return summen;
}

const std::vector<CStListeGruppe>& CStListeManager::erstellen()
{
    const CCommandScope command;
    const CMatScope katalog;
    clear();
    for (CHtExtensionModule* module : getRegistry().module)
        if (module->CollectMaterials(true))
            module->CollectMaterials(false);
    // Has to follow the collecting, because clear() leaves the list marked as out of date.
    g_liste.veraltet = false;
    return g_liste.gruppen;
}

const std::vector<CStListeGruppe>& CStListeManager::getGruppen()
{
    return g_liste.gruppen;
}

void CStListeManager::clear()
{
    g_liste = {};
}

bool CStListeManager::needsRecalc()
{
    return g_liste.veraltet;
}

void CStListeManager::setNeedToRecalc()
{
    g_liste.veraltet = true;
}

void CStListeManager::BeginLosGewTitel(const CString& key, const CString& titel, const CString& untertitel,
                                       int gruppenFlag)
{
    std::vector<CStListeGruppe>& gruppen = g_liste.gruppen;
    auto place = std::ranges::find_if(
        gruppen, [&](const CStListeGruppe& gruppe) { return gruppe.untertitel == untertitel && gruppe.key == key; });
    if (place == gruppen.end()) {
        place = std::ranges::find(gruppen, key, &CStListeGruppe::key);
        // Equal ranks keep the order of opening: beside ranks 1 and 3 of the same key, a new 2
        // goes between them and another 3 after them. A new key goes to the end.
        while (place != gruppen.end() && place->key == key && place->rang <= gruppenFlag)
            ++place;
        g_liste.indexe.emplace(g_liste.indexe.begin() + (place - gruppen.begin()));
        place = gruppen.insert(place, {key, CString(titel).remove("###"), untertitel, gruppenFlag, {}});
    }
    // Set for a group found again too; an insertion may have shifted its place since it was last
    // open.
    g_liste.offeneGruppe = place - gruppen.begin();
}

void CStListeManager::Add(double menge, MatRecord artikel, int flags)
{
    if (artikel)
        addPosition(
            {artikel, matArtikelNummer(artikel), matGetRecordText(artikel), getArtikelEinheit(artikel), menge, flags});
}

void CStListeManager::Add(const CMatArtikelListe& satz, double faktor)
{
    for (const MatEintrag& eintrag : satz)
        Add(eintrag.menge * faktor, eintrag.record, eintrag.flags);
}

void CStListeManager::Add(double menge, const CString& einheit, const CString& artikelNummer, const CString& text,
                          int flags)
{
    addPosition({0, artikelNummer, text, einheit, menge, flags});
}

// Keeps the previous location for the destructor, so scopes can nest if they end in reverse order.
CStListeLocationScope::CStListeLocationScope(int elementId) : m_vorher(std::exchange(g_ortId, elementId)) {}

CStListeLocationScope::~CStListeLocationScope()
{
    g_ortId = m_vorher;
}
