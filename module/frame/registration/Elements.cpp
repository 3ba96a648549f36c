/*
 * Tells the host which classes stand behind the element types of this module. One function
 * attaches data objects to elements such as rooms, storeys and manifolds; the other declares the
 * module's own elements and the parents that may hold them. Both walk a local table and pass it on
 * row by row, so a new class usually needs just a new row. The circuit zone appears twice in the
 * tree: the zone itself lies below a room component, while references to it hang in the plant
 * below manifolds, circuit inlets and other references.
 */
#include "circuits/connections/KreisEingang.h"
#include "circuits/connections/Tichelmann.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "frame/ElementTyp.h"
#include "frame/registration/Registration.h"
#include "koravel/BaustoffElementGruppe.h"
#include "koravel/BauteilElementGruppe.h"
#include "koravel/Registry.h"
#include "model/ElexFKHKessel.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/ElexFKHStrang.h"
#include "model/ElexFKueProjekt.h"
#include "model/ElexMischer.h"
#include "model/ElexRegelung.h"
#include "model/ElexVerteiler.h"
#include "model/FHKGeschossDaten.h"
#include "model/buildup/BauteilVarianten.h"
#include "model/catalogue/FkhBaustoffElementGruppe.h"
#include "model/catalogue/FkhBauteilElementGruppe.h"
#include "pendrix/Translation.h"

namespace Typ = ElementTyp;

// Rows are independent pairs, not a map from type to class, because a type may carry several data
// objects and a class may serve several types.
void registerDataObjects()
{
    // The building type stands here twice, once with CElexFKHProjekt and once with
    // CElexFKueProjekt; a container keyed by type would lose one of them. Storey and flat go the
    // other way and share CFHKGeschossDaten.
    const std::pair<int, const CRuntimeClass*> klassen[] = {
        {Typ::Raumbauteil, runtimeClass<CElexFKHRaumbauteil>()},
        {Typ::Raum, runtimeClass<CElexFKHRaum>()},
        {Typ::Wohnung, runtimeClass<CFHKGeschossDaten>()},
        {Typ::Geschoss, runtimeClass<CFHKGeschossDaten>()},
        {Typ::Gebaeude, runtimeClass<CElexFKHProjekt>()},
        {Typ::Gebaeude, runtimeClass<CElexFKueProjekt>()},
        {Typ::Kessel, runtimeClass<CElexFKHKessel>()},
        {Typ::Strang, runtimeClass<CElexFKHStrang>()},
        {Typ::Regelung, runtimeClass<CElexRegelung>()},
        {Typ::Verteiler, runtimeClass<CElexVerteiler>()},
        {Typ::Mischer, runtimeClass<CElexMischer>()},
    };
    for (const auto& [typ, klasse] : klassen)
        registerElexClass(typ, klasse);
    // The reference zone is registered through a call of its own, not through the table above. Its
    // places in the tree still come from registerElementTypes.
    registerRefElementClass(Typ::RefKreisZone, runtimeClass<CRefKreisZone>());
}

// Each row reads parent type, child type, class, short key, title and a flag. A child with several
// possible parents needs one row for each: KreisEingang has three, below Verteiler, Tichelmann and
// RefKreisZone, with the same class and key, but below Tichelmann it is titled
// "Verteileranschluss" instead of "Kreiseingang". A type that is its own parent, such as
// RefKreisZone or FkhBauteilGruppe, can be nested to any depth. The keys follow no strict pattern
// (BodenN has "BauteilFHN", WandN "BauteilFHWN"), so don't derive them from the type. The table is
// local, so its titles are translated when the function runs.
void registerElementTypes()
{
    // clang-format off
    const CHtElementTypEntry typen[] = {
        {Typ::BaustoffTabelle,   Typ::FkhBaustoffGruppe, runtimeClass<CFkhBaustoffElementGruppe>(), "BauTabFKH",        "Baustoffgruppe"_tr,      true},
        {Typ::FkhBaustoffGruppe, Typ::BaustoffGruppe,    runtimeClass<CBaustoffElementGruppe>(),    "BauTab",           "Baustoffgruppe"_tr,      true},
        {Typ::FkhBaustoffGruppe, Typ::FkhBaustoffGruppe, runtimeClass<CFkhBaustoffElementGruppe>(), "BauTabFKH",        "Baustoffgruppe"_tr,      true},
        {Typ::BauteilTabelle,    Typ::FkhBauteilGruppe,  runtimeClass<CFkhBauteilElementGruppe>(),  "BauteilGruppeFKH", "Bauteilgruppe"_tr,       true},
        {Typ::FkhBauteilGruppe,  Typ::FkhBauteilGruppe,  runtimeClass<CFkhBauteilElementGruppe>(),  "BauteilGruppeFKH", "Bauteilgruppe"_tr,       true},
        {Typ::BauteilGruppe,     Typ::BauteilGruppe,     runtimeClass<CBauteilElementGruppe>(),     "BauteilGruppe",    "Bauteilgruppe"_tr,       true},
        {Typ::Raumbauteil,       Typ::KreisZone,         runtimeClass<CKreisZone>(),                "KreisZone",        "Kreiszone"_tr,           true},
        {Typ::Tichelmann,        Typ::KreisEingang,      runtimeClass<CKreisEingang>(),             "Kreing",           "Verteileranschluss"_tr,  false},
        {Typ::Verteiler,         Typ::RefKreisZone,      runtimeClass<CRefKreisZone>(),             "RefKZ",            "Kreiszone"_tr,           false},
        {Typ::Verteiler,         Typ::KreisEingang,      runtimeClass<CKreisEingang>(),             "Kreing",           "Kreiseingang"_tr,        false},
        {Typ::Verteiler,         Typ::Tichelmann,        runtimeClass<CTichelmann>(),               "TMANN",            "Tichelmannanschluss"_tr, false},
        {Typ::KreisEingang,      Typ::RefKreisZone,      runtimeClass<CRefKreisZone>(),             "RefKZ",            "Kreiszone"_tr,           false},
        {Typ::RefKreisZone,      Typ::RefKreisZone,      runtimeClass<CRefKreisZone>(),             "RefKZ",            "Kreiszone"_tr,           false},
        {Typ::FkhBauteilGruppe,  Typ::BodenO,            runtimeClass<CBauteilElementFHBodenO>(),   "BauteilFHBO",      "Boden mit Heizsystem"_tr, true},
        {Typ::FkhBauteilGruppe,  Typ::WandO,             runtimeClass<CBauteilElementFHWandO>(),    "BauteilFHWO",      "Wand mit Heizsystem"_tr,  true},
        {Typ::FkhBauteilGruppe,  Typ::DeckeO,            runtimeClass<CBauteilElementFHDeckeO>(),   "BauteilFHDO",      "Decke mit Heizsystem"_tr, true},
        {Typ::FkhBauteilGruppe,  Typ::BodenN,            runtimeClass<CBauteilElementFHBodenN>(),   "BauteilFHN",       "Boden mit Schichtaufbau und Heizsystem"_tr, true},
        {Typ::FkhBauteilGruppe,  Typ::WandN,             runtimeClass<CBauteilElementFHWandN>(),    "BauteilFHWN",      "Wand mit Schichtaufbau und Heizsystem"_tr,  true},
        {Typ::FkhBauteilGruppe,  Typ::DeckeN,            runtimeClass<CBauteilElementFHDeckeN>(),   "BauteilFHDN",      "Decke mit Schichtaufbau und Heizsystem"_tr, true},
        {Typ::RefKreisZone,      Typ::KreisEingang,      runtimeClass<CKreisEingang>(),             "Kreing",           "Kreiseingang"_tr,        false},
    };
    // clang-format on
    for (const CHtElementTypEntry& entry : typen)
        registerElementType(entry);
}
