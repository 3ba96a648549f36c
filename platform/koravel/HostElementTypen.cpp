/*
 * Builds the table of which element type may be created below which, with the runtime class, name
 * and title for each pair. It describes three branches below the project: the catalogue with its
 * materials and components, the building from its parts down to the room components and their
 * openings, and the plant from the heat generator to the radiators. Types with behaviour of their
 * own name their class, while the others share one class template. The table is built anew on each
 * call, and the titles are translated at that moment.
 */
#include "koravel/HostElementTypen.h"

#include "koravel/Baustoff.h"
#include "koravel/BaustoffElementGruppe.h"
#include "koravel/BauteilElementGruppe.h"
#include "koravel/elements/Gebaeude.h"
#include "koravel/elements/Geschoss.h"
#include "koravel/elements/HeizkoerperElement.h"
#include "koravel/elements/MischerElement.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/RaumBauteil.h"
#include "koravel/elements/StrangElement.h"
#include "koravel/elements/VarTabelle.h"
#include "koravel/elements/VerteilerElement.h"
#include "koravel/elements/Wohnung.h"
#include "pendrix/Translation.h"

namespace {

// Gives the runtime class for a type that needs no class of its own. Each type code makes a
// separate instance of the template, so two such types still have different C++ classes.
template <int Typ>
const CRuntimeClass* einfach()
{
    return runtimeClass<CEinfachesElement<Typ>>();
}

} // namespace

// An entry belongs to a pair of parent and child, so a type that can hang below several parents is
// listed once for each: a radiator below Verteiler and below Mischer. The title may differ with
// the parent, as a Raumbauteil is an "Öffnung" when it lies below another Raumbauteil, although
// class and name stay the same. Order counts among entries with the same parent: Strang lists
// Verteiler before Kuehlverteiler and Mischer and so creates a Verteiler by default. Putting a new
// entry ahead of these would change that default, while appending it after them would not.
std::vector<CHtElementTypEntry> getHostElementTypen()
{
    namespace Typ = ElementTyp;
    // clang-format off
    return {
        {Typ::Projekt,        Typ::BauteilKatalog,  einfach<Typ::BauteilKatalog>(),         "BauteilKatalog",  "Bauteilkatalog"_tr,     false},
        {Typ::BauteilKatalog, Typ::BaustoffTabelle, einfach<Typ::BaustoffTabelle>(),        "BaustoffTabelle", "Baustofftabelle"_tr,    false},
        {Typ::BauteilKatalog, Typ::Variablen,       einfach<Typ::Variablen>(),              "Variablen",       "Projektvariablen"_tr,   false},
        {Typ::BauteilKatalog, Typ::BauteilTabelle,  einfach<Typ::BauteilTabelle>(),         "BauteilTabelle",  "Bauteiltabelle"_tr,     false},
        {Typ::Variablen,      Typ::VarTabelle,      runtimeClass<CVarTabelle>(),            "VarTabelle",      "Variablentabelle"_tr,   false},
        {Typ::BaustoffTabelle, Typ::BaustoffGruppe, runtimeClass<CBaustoffElementGruppe>(), "BauTab",          "Baustoffgruppe"_tr,     false},
        {Typ::BaustoffGruppe, Typ::Baustoff,        runtimeClass<CHtBaustoff>(),            "Baustoff",        "Baustoff"_tr,           false},
        {Typ::BauteilTabelle, Typ::BauteilGruppe,   runtimeClass<CBauteilElementGruppe>(),  "BauteilGruppe",   "Bauteilgruppe"_tr,      false},

        {Typ::Projekt,        Typ::Gebaeude,        runtimeClass<CGebaeude>(),              "Gebaeude",        "Gebäude"_tr,            false},
        {Typ::Gebaeude,       Typ::Gebaeudeteil,    einfach<Typ::Gebaeudeteil>(),           "Gebaeudeteil",    "Gebäudeteil"_tr,        true},
        {Typ::Gebaeudeteil,   Typ::Geschoss,        runtimeClass<Geschoss>(),               "Geschoss",        "Geschoss"_tr,           true},
        {Typ::Geschoss,       Typ::Wohnung,         runtimeClass<Wohnung>(),                "Wohnung",         "Wohnung"_tr,            true},
        {Typ::Wohnung,        Typ::Raum,            runtimeClass<Raum>(),                   "Raum",            "Raum"_tr,               true},
        {Typ::Raum,           Typ::Raumbauteil,     runtimeClass<RaumBauteil>(),            "Raumbauteil",     "Raumbauteil"_tr,        true},
        {Typ::Raumbauteil,    Typ::Raumbauteil,     runtimeClass<RaumBauteil>(),            "Raumbauteil",     "Öffnung"_tr,            true},

        {Typ::Projekt,        Typ::Kessel,          einfach<Typ::Kessel>(),                 "Kessel",          "Wärmeerzeuger"_tr,      false},
        {Typ::Kessel,         Typ::Strang,          runtimeClass<CStrangElement>(),         "Strang",          "Strang"_tr,             true},
        {Typ::Kessel,         Typ::Regelung,        einfach<Typ::Regelung>(),               "Regelung",        "Regelung"_tr,           true},
        {Typ::Strang,         Typ::Verteiler,       runtimeClass<CVerteilerElement>(),      "Verteiler",       "Verteiler"_tr,          true},
        {Typ::Strang,         Typ::Kuehlverteiler,  runtimeClass<CKuehlverteilerElement>(), "Kuehlverteiler",  "Kühlverteiler"_tr,      true},
        {Typ::Strang,         Typ::Mischer,         runtimeClass<CMischerElement>(),        "Mischer",         "Mischer"_tr,            true},
        {Typ::Verteiler,      Typ::Heizkoerper,     runtimeClass<CHeizkoerperElement>(),    "Heizkoerper",     "Heizkörper"_tr,         true},
        {Typ::Mischer,        Typ::Heizkoerper,     runtimeClass<CHeizkoerperElement>(),    "Heizkoerper",     "Heizkörper"_tr,         true},
    };
    // clang-format on
}
