/*
 * Registers the property pages of the module with the host, by design case and element type. Small
 * templates turn a page class, a type and a German title into a page entry and repeat it for
 * heating and cooling where both need it. Four functions use them for the plant, the
 * configuration, the build-ups and the optimisation, and registerPages runs these in that order.
 * Titles and group names travel as untranslated text and are translated when the entry is built.
 */
#include "frame/ElementTyp.h"
#include "frame/registration/Registration.h"
#include "koravel/Host.h"
#include "koravel/Registry.h"
#include "pendrix/Translation.h"
#include "ui/dialogs/OptFlhkPage.h"
#include "ui/pages/PageKreisEingang.h"
#include "ui/pages/PageOldFhSystem.h"
#include "ui/pages/PageProjektFHK.h"
#include "ui/pages/PageRefKreisZone.h"
#include "ui/pages/PageRegelung.h"
#include "ui/pages/PageSchichtBauteil.h"
#include "ui/pages/PageSchichtBauteilIntern.h"
#include "ui/pages/PageStrang.h"
#include "ui/pages/PageSystemparameter.h"
#include "ui/pages/PageTichelmann.h"
#include "ui/pages/PageVerteiler.h"
#include "ui/pages/geschoss/PageGeschossFHK.h"
#include "ui/pages/optimierung/PageOptimierung.h"
#include "ui/pages/raum/PageRaumFHK.h"

#include <initializer_list>

namespace {

// Loops over this array register heating before cooling. The component table is no design case and
// is therefore missing here.
constexpr int kFaelle[] = {Modul::Heizen, Modul::Kuehlen};
constexpr auto kKonfiguration = "Konfiguration";

/// A page of an element of the plant.
template <typename Page>
void addAnlagenSeite(int modul, int typ, const char* titel)
{
    addElementPage({.modul = modul, .elementTyp = typ, .titel = TranslateText(titel), .klasse = runtimeClass<Page>()});
}

template <typename Page>
void addAnlagenSeiten(int typ, const char* titel)
{
    // One call yields two entries that differ in the design case alone; use addAnlagenSeite
    // directly where the title depends on the case.
    for (const int modul : kFaelle)
        addAnlagenSeite<Page>(modul, typ, titel);
}

/// A page that belongs to a group. Those of the component table have no design case, and flag A clear.
template <typename Page>
CHtPageEntry gruppenSeite(int modul, int typ, const char* titel, const char* gruppe)
{
    // Title and group are both translated here, so callers must pass the source text and not the
    // result of an earlier translation.
    return {modul, typ, TranslateText(titel), TranslateText(gruppe), runtimeClass<Page>(), modul != Modul::Bauteile,
            true};
}

template <typename Page>
void addKonfigurationsSeiten(int typ, const char* titel)
{
    for (const int modul : kFaelle)
        addGroupPage(gruppenSeite<Page>(modul, typ, titel, kKonfiguration), 1);
}

template <typename Page>
void addAufbauSeite(int typ, const char* titel, const char* gruppe)
{
    addGroupPage(gruppenSeite<Page>(Modul::Bauteile, typ, titel, gruppe), 0);
}

void registerAnlagenSeiten()
{
    addAnlagenSeiten<CPageRefKreisZone>(ElementTyp::RefKreisZone, "Kreiszone");
    addAnlagenSeiten<CPageRegelung>(ElementTyp::Regelung, "Regelung");
    addAnlagenSeiten<CPageStrang>(ElementTyp::Strang, "Strang");
    // The title follows the design case, not the manifold type: a Kuehlverteiler opened in the
    // heating case also shows "Heizungsverteiler". The two loops make four entries.
    for (const int modul : kFaelle) {
        const char* titel = modul == Modul::Kuehlen ? "Kühlungverteiler" : "Heizungsverteiler";
        for (const int typ : {ElementTyp::Verteiler, ElementTyp::Kuehlverteiler})
            addAnlagenSeite<CPageVerteiler>(modul, typ, titel);
    }
    addAnlagenSeiten<CPageKreisEingang>(ElementTyp::KreisEingang, "Verteileranschluss");
    addAnlagenSeiten<CPageTichelmann>(ElementTyp::Tichelmann, "Tichelmannanschluss");
}

void registerKonfigurationsSeiten()
{
    addKonfigurationsSeiten<CPageProjektFHK>(ElementTyp::Projekt, "Systemvorauswahl");
    addKonfigurationsSeiten<CPageGeschossFHK>(ElementTyp::Geschoss, "Geschossübersicht + Schnellauslegung");
    addKonfigurationsSeiten<CPageGeschossFHK>(ElementTyp::Wohnung, "Wohnungsübersicht + Schnellauslegung");
    // The room page is written out for each case because the titles differ and so do the calls:
    // heating goes in through addGroupPage, cooling through addElementPage.
    addGroupPage(gruppenSeite<CPageRaumFHK>(Modul::Heizen, ElementTyp::Raum, "Flächenheizung", kKonfiguration), 0);
    addElementPage(gruppenSeite<CPageRaumFHK>(Modul::Kuehlen, ElementTyp::Raum, "Flächenkühlung", kKonfiguration));
}

void registerAufbauSeiten()
{
    constexpr auto kSystembauteil = "Systembauteil Flächentemperierung";
    for (const int typ : {ElementTyp::BodenN, ElementTyp::WandN, ElementTyp::DeckeN}) {
        addAufbauSeite<CPageSchichtBauteil>(typ, kSystembauteil, "FHN");
        addAufbauSeite<CPageSystemparameter>(typ, "Systemparameter", "FHN");
        // The mode is queried during registration, so switching it later does not add or remove
        // this page. Just the layered types (BodenN, WandN, DeckeN) have it.
        if (isInternerModus())
            addAufbauSeite<CPageSchichtBauteilIntern>(typ, "Interne Systemparameter", "FHN");
    }
    for (const int typ : {ElementTyp::BodenO, ElementTyp::WandO, ElementTyp::DeckeO}) {
        addAufbauSeite<CPageOldFhSystem>(typ, kSystembauteil, "FHO");
        addAufbauSeite<CPageSystemparameter>(typ, "Systemparameter", "FHO");
    }
}

// Two cases times four element types give eight entries, and the same text serves as title and as
// group.
void registerOptimierungsSeiten()
{
    constexpr auto kOptimierung = "Optimierung";
    for (const int modul : kFaelle)
        for (const int typ : {ElementTyp::Projekt, ElementTyp::Gebaeudeteil, ElementTyp::Geschoss, ElementTyp::Wohnung})
            addGroupPage(gruppenSeite<CPageOptimierung>(modul, typ, kOptimierung, kOptimierung), 0);
}

} // namespace

void registerPages()
{
    registerAnlagenSeiten();
    registerKonfigurationsSeiten();
    registerAufbauSeiten();
    registerOptimierungsSeiten();
}

void registerOptionsPage()
{
    addOptionsPage(runtimeClass<COptFlhkPage>());
}
