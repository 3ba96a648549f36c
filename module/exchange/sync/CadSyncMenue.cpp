/*
 * Builds two popup menus as definition strings and shows each in a loop: the chosen key comes back
 * as a number, a check mark item changes the stored state, and the menu opens again with the new
 * marks. A start item or a closed menu ends the loop. The older update keeps its marks in
 * s_cadSyncAuswahl, the full synchronisation in the project, which is therefore marked as
 * modified. In the older menu the keys are the update flags themselves.
 */
#include "exchange/sync/CadSyncMenue.h"

#include "exchange/sync/CadUpdateFlags.h"
#include "frame/SolvantoApp.h"
#include "koravel/HtProjekt.h"
#include "model/ElexFKHProjekt.h"
#include "pendrix/DynContextMenu.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "resources/Bitmap.h"

#include <QCursor>

namespace {

using namespace CadUpdateFlags;

/// The first version of the CAD side that reports connections.
constexpr double kVersionMitAnbindung = 10.0;

// Both menu definitions write this key as a literal 0. It cannot clash with a check mark, whose
// key is a single bit.
constexpr unsigned kStart = 0;

namespace Option {
constexpr unsigned NeueBauteile = 1;
// This key and the next stand for the two states of one project flag, so exactly one of them is
// marked.
constexpr unsigned GezeichneteLaengen = 2;
constexpr unsigned RechnerischeLaengen = 4;
} // namespace Option

// Toggles stay in force even if the menu is then closed without a start.
unsigned s_cadSyncAuswahl = Alle;

/// A menu that is opened again, at the same place, after each check mark. Its keys are numbers, and those of the items
/// with a check mark are single bits.
class CSchalterMenue
{
public:
    explicit CSchalterMenue(CString definition) : m_definition(std::move(definition)) {}

    // An empty key means that nothing was chosen and gives nullopt. The start item's 0 is a value
    // of its own, so it does not end the callers' loops by itself.
    std::optional<unsigned> zeige(unsigned markiert) const
    {
        CDynContextMenu menue(m_definition);
        // Tests the bits up to the highest one set: for 5 it looks at 1, 2 and 4 and checks 1 and
        // 4. A 0 checks nothing.
        for (unsigned bit = 1; bit <= markiert; bit <<= 1) {
            if (markiert & bit)
                menue.setMenuItemState(CString::number(bit), CDynContextMenu::State::Checked);
        }
        const CString key = menue.getCommandFromContextMenu(m_position);
        return key.isEmpty() ? std::nullopt : std::optional(key.toUInt());
    }

private:
    CString m_definition;
    // Read once at construction; reading it in zeige would let the menu wander with the mouse.
    QPoint m_position = QCursor::pos();
};

// The text has to bring its own separators and closing bracket: key 1 with "||X>" gives "<1||X>".
CString eintrag(unsigned key, const CString& text)
{
    return Format("<%i", key) + text;
}

// The two headings have the masks of their groups as keys, 7 and 56, which tells them apart from
// the single bits of the items.
CString syncMenue()
{
    CString menue = "|CMD|" + Format("<0||zu + von CAD...|%i>"_tr, Bitmap::ZuUndVonCad) + "<SEPARATOR>";
    menue += eintrag(ZuCad, Format("||zu CAD...|%i>"_tr, Bitmap::ZuCad));
    menue += eintrag(VerlegeabstandMuster, "||Verlegeabstand/Muster>"_tr);
    menue += eintrag(Beschriftung, "||Beschriftung>"_tr);
    menue += eintrag(Berechnungsergebnisse, "||Berechnungsergebnisse>"_tr) + "<SEPARATOR>";
    menue += eintrag(VonCad, Format("||von CAD...|%i>"_tr, Bitmap::VonCad));
    menue += eintrag(Flaechenermittlung, "||Flächenermittlung>"_tr);
    menue += eintrag(Materialermittlung, "||Materialermittlung>"_tr);
    if (theApp.getCadModulVersion() >= kVersionMitAnbindung)
        menue += eintrag(Anbindung, "||(Verteiler-)Anbindung>"_tr);
    return menue;
}

CString optionenMenue()
{
    return "|CMD|" + Format("<0||Start...|%i>"_tr, Bitmap::ZuUndVonCad) + "<SEPARATOR>" +
           Format("<%i||In CAD nach neuen Bauteilen suchen>"_tr, Option::NeueBauteile) + "<SEPARATOR>" +
           Format("<%i||Gezeichnete Rohrlängen verwenden>"_tr, Option::GezeichneteLaengen) +
           Format("<%i||Rechnerische Rohrlängen verwenden>"_tr, Option::RechnerischeLaengen);
}

unsigned gesetzteOptionen(const CElexFKHProjekt& projekt)
{
    return (projekt.cadNeueBauteileSuchen ? Option::NeueBauteile : 0) |
           (projekt.cadGezeichneteRohrlaengen ? Option::GezeichneteLaengen : Option::RechnerischeLaengen);
}

} // namespace

bool zeigeCadSyncMenue(unsigned& flags)
{
    const CSchalterMenue menue(syncMenue());
    while (const std::optional<unsigned> wahl = menue.zeige(s_cadSyncAuswahl)) {
        // A heading starts with the checked items of its own group: if 0x0B is checked, VonCad
        // gives 0x08. With nothing checked in the group, flags becomes 0 and the result is still
        // true.
        if (*wahl == kStart || *wahl == ZuCad || *wahl == VonCad) {
            flags = s_cadSyncAuswahl & (*wahl == kStart ? Alle : *wahl);
            return true;
        }
        // What remains is the single bit of an item, and the exclusive or flips just that mark.
        s_cadSyncAuswahl ^= *wahl;
    }
    return false;
}

bool cadAbgleichOptionen()
{
    CElexFKHProjekt& projekt = *CElexFKHProjekt::aktuell();
    const CSchalterMenue menue(optionenMenue());
    while (const std::optional<unsigned> wahl = menue.zeige(gesetzteOptionen(projekt))) {
        if (wahl == kStart)
            return true;
        // The search option is flipped, while a length item sets its flag outright, so choosing
        // the marked one again leaves it as it is.
        if (wahl == Option::NeueBauteile)
            projekt.cadNeueBauteileSuchen = !projekt.cadNeueBauteileSuchen;
        else
            projekt.cadGezeichneteRohrlaengen = wahl == Option::GezeichneteLaengen;
        getAktProjekt()->setModified();
    }
    return false;
}
