/*
 * Looks up the short codes and names of circuit kinds in one constant table. Both public functions
 * go through findeTexte and turn a missing entry into a single blank, so callers may pass any
 * number.
 */
#include "circuits/zones/KreisTyp.h"

#include "pendrix/Translation.h"

#include <algorithm>

namespace {

struct KreisTypTexte
{
    int typ;
    const char* kuerzel;
    const char* kuerzelQuelle;
    const char* name;
};

// Filled by position, so the columns must follow the member order of KreisTypTexte. The order of
// the rows is free, because they are found by `typ`.
constexpr KreisTypTexte kTexte[] = {
    {KreisTyp::Aufenthaltszone, "A", "@Kreistypkuerzel@A", "@Kreistyp@Aufenthaltszone"},
    {KreisTyp::Randzone, "R", "@Kreistypkuerzel@R", "@Kreistyp@Randzone"},
    {KreisTyp::IntegrierteRandzone, "IR", "@Kreistypkuerzel@IR", "@Kreistyp@integrierte Randzone"},
    {KreisTyp::Zuleitung, "Z", "@Kreistypkuerzel@Z", "@Kreistyp@Zuleitung"},
    {KreisTyp::ZuleitungGedaemmt, "ZD", "@Kreistypkuerzel@ZD", "@Kreistyp@Zuleitung, gedämmt"},
    {KreisTyp::Blindflaeche, "BF", "@Kreistypkuerzel@BF", "@Kreistyp@Blindfläche"},
    {KreisTyp::Anbindeflaeche, "AF", "@Kreistypkuerzel@AF", "@Kreistyp@Anbindefläche"},
    {KreisTyp::RingZuleitung, "ZR", "@Kreistypkuerzel Ringzuleitung@ZR", "@Kreistyp@Ring-Zuleitung"},
};

const KreisTypTexte* findeTexte(int typ)
{
    // The end of the table is turned into null here, so callers need only one test for an unknown
    // kind.
    const auto texte = std::ranges::find(kTexte, typ, &KreisTypTexte::typ);
    return texte == std::end(kTexte) ? nullptr : texte;
}

} // namespace

CString getKreisTypKuerzelText(int typ, bool uebersetzt)
{
    const KreisTypTexte* texte = findeTexte(typ);
    if (!texte)
        return " ";
    return uebersetzt ? TranslateText(texte->kuerzelQuelle) : CString(texte->kuerzel);
}

CString getKreisTypText(int typ)
{
    const KreisTypTexte* texte = findeTexte(typ);
    return texte ? TranslateText(texte->name) : CString(" ");
}
