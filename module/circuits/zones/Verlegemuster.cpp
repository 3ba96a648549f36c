/*
 * Maps laying patterns to their short codes and back, and remembers one pattern for new zones. The
 * table supplies the codes, while the menu text supplies the translated key words, so both must
 * use the same keys. Patterns without an entry text have a code but cannot be found from input.
 */
#include "circuits/zones/Verlegemuster.h"

#include "pendrix/DynContextMenu.h"
#include "pendrix/Translation.h"

#include <algorithm>

namespace {

struct MusterTexte
{
    enVerlegemuster muster;
    const char* kuerzel;
    const char* eingabe = nullptr; ///< Only the patterns of the menu can be entered.
};

constexpr MusterTexte kTexte[] = {
    {Verlegemuster::Unbekannt, "??"},
    {Verlegemuster::Blind, "B"},
    {Verlegemuster::Keines, "-"},
    {Verlegemuster::Schnecke, "S", "@Verlegemuster@S"},
    {Verlegemuster::Maeander, "M", "@Verlegemuster@M"},
    {Verlegemuster::Doppelmaeander, "DM", "@Verlegemuster@DM"},
    {Verlegemuster::Frei, "F"},
};

// One value for the whole process, shared by all callers.
enVerlegemuster gemerktesMuster = Verlegemuster::Schnecke;

const CDynContextMenu& musterMenue()
{
    // Built at the first call and then kept, so the translation in force at that moment stays in
    // use.
    static const CDynContextMenu menue(getVerlegemusterMenue());
    return menue;
}

} // namespace

CString getVerlegemusterKuerzel(int muster, bool intern)
{
    const auto texte = std::ranges::find(kTexte, muster, &MusterTexte::muster);
    if (texte == std::end(kTexte))
        return {};
    return intern || !texte->eingabe ? CString(texte->kuerzel) : musterMenue().getTranslatedKeyWordFor(texte->kuerzel);
}

std::optional<enVerlegemuster> findeVerlegemuster(const CString& text, bool intern)
{
    const CString schluessel = intern ? text : musterMenue().getKeyForTranslatedKeyWord(text);
    for (const MusterTexte& texte : kTexte) {
        // The check of eingabe comes first, as the rows without one have no text to compare with.
        if (texte.eingabe && schluessel.compare(TranslateText(texte.eingabe), Qt::CaseInsensitive) == 0)
            return texte.muster;
    }
    return std::nullopt;
}

CString getVerlegemusterMenue()
{
    // The keys M, DM and S are the same as the codes in kTexte.
    return "|CMD|<M|M|M  - Mäander|%i><DM|DM|DM - Doppelmäander|%i><S|S|S - Schnecke|%i>"_tr;
}

enVerlegemuster getGemerktesVerlegemuster()
{
    return gemerktesMuster;
}

void setGemerktesVerlegemuster(enVerlegemuster muster)
{
    gemerktesMuster = muster;
}
