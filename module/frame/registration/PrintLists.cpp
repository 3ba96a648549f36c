/*
 * Offers the printed lists of the module to the host, in one print module for heating and one for
 * cooling. Each design case has a function that describes its lists as Liste values; DruckModul
 * expands these into one host entry for each element type and gives every entry a print engine.
 * When the user prints, the host calls the callback of an entry, which passes the fixed arguments
 * of that list on to a shared generator. The host keeps pointers to the modules and their entries,
 * so both live in static objects whose addresses do not change.
 */
#include "frame/ElementTyp.h"
#include "frame/Schalter.h"
#include "frame/SolvantoApp.h"
#include "koravel/Registry.h"
#include "pendrix/PrintEngine.h"
#include "pendrix/Translation.h"
#include "printing/Druckliste.h"
#include "printing/Generatoren.h"

#include <list>

namespace {

constexpr int kDruckModulCode = 16;
constexpr int kDruckModulNummer = 13;
// Same sense as the `kuehlung` parameters of the project data: false is heating, true is cooling.
constexpr bool kHeizen = false;
constexpr bool kKuehlen = true;

/// The callback of a generator with the fixed arguments of one list.
template <auto generator, bool... argumente>
bool drucke(CDC* dc, void* printContext, CPrintEngine* engine)
{
    // The host's callback has no room for extra arguments, so they are template parameters and
    // each combination becomes a function of its own. The order changes on the way: the engine
    // comes last in the callback but first in the generator.
    return generator(engine, dc, printContext, argumente...);
}

// The second argument separates two lists of one generator: false prints the plain room list, true
// the compilation for floor heating.
constexpr PrintListCallback printRaumlisteHeizfall = drucke<buildRaumliste, kHeizen, false>;
constexpr PrintListCallback printRaumlisteKuehlfall = drucke<buildRaumliste, kKuehlen, false>;
constexpr PrintListCallback printFbhZusammenstellungHeizfall = drucke<buildRaumliste, kHeizen, true>;
constexpr PrintListCallback printFbhZusammenstellungKuehlfall = drucke<buildRaumliste, kKuehlen, true>;
// Here the second argument selects the detailed (true) or the compact (false) form.
constexpr PrintListCallback printStrangaufteilungHeizfallDetailliert = drucke<buildStrangaufteilung, kHeizen, true>;
constexpr PrintListCallback printStrangaufteilungHeizfallKompakt = drucke<buildStrangaufteilung, kHeizen, false>;
constexpr PrintListCallback printStrangaufteilungKuehlfallDetailliert = drucke<buildStrangaufteilung, kKuehlen, true>;
constexpr PrintListCallback printStrangaufteilungKuehlfallKompakt = drucke<buildStrangaufteilung, kKuehlen, false>;
constexpr PrintListCallback printBaustellenlisteHeizfall = drucke<buildBaustellenliste, kHeizen>;
constexpr PrintListCallback printBaustellenlisteKuehlfall = drucke<buildBaustellenliste, kKuehlen>;
constexpr PrintListCallback printBaustellenlisteNachVerteilernHeizfall =
    drucke<buildBaustellenlisteNachVerteilern, kHeizen>;
constexpr PrintListCallback printBaustellenlisteNachVerteilernKuehlfall =
    drucke<buildBaustellenlisteNachVerteilern, kKuehlen>;
constexpr PrintListCallback printGesamtbilanzHeizen = drucke<buildGesamtbilanz, kHeizen>;
constexpr PrintListCallback printGesamtbilanzKuehlen = drucke<buildGesamtbilanz, kKuehlen>;

// Describes a list before it is expanded. The name stays untranslated until
// DruckModul::registriere, and a list with `angeboten` false yields no entry at all.
struct Liste
{
    const char* name;
    PrintListCallback callback;
    std::vector<int> elementTypen{CHtPrintListEntry::kJedesElement}; ///< It gets one entry for each.
    bool angeboten = true;
};

// A list with these levels gets four entries, one each for project, storey, flat and room.
const std::vector<int> kRaumEbenen{ElementTyp::Projekt, ElementTyp::Geschoss, ElementTyp::Wohnung, ElementTyp::Raum};

// Shared by both design cases. The generator already has the callback's signature and takes no
// case, so it needs no wrapper from drucke.
Liste leistungsblatt()
{
    return {"Leistungsblatt Betonkernaktivierung",
            buildLeistungsblatt,
            {ElementTyp::Raum, ElementTyp::Projekt},
            Druckvorlage::istVorhanden(Druckvorlage::Leistungsblatt)};
}

// The room list gives four entries, the layered component three and four further lists one each,
// which makes 11. The old site list adds one if its switch is set, and each of the two print
// templates adds two if it is present, so 16 at most.
std::vector<Liste> heizListen()
{
    const bool zusammenstellung = Druckvorlage::istVorhanden(Druckvorlage::Zusammenstellung);
    return {
        {"Raumliste im Heizfall", printRaumlisteHeizfall, kRaumEbenen},
        {"Strangaufteilung im Heizfall - detailliert", printStrangaufteilungHeizfallDetailliert},
        {"Strangaufteilung im Heizfall - kompakt", printStrangaufteilungHeizfallKompakt},
        {.name = "... Baustellenliste",
         .callback = printBaustellenlisteHeizfall,
         .angeboten = Schalter::istGesetzt(Schalter::AlteBaustellenliste)},
        {"... Baustellenliste nach Verteilern", printBaustellenlisteNachVerteilernHeizfall},
        {"... Gesamtbilanz Heizen", printGesamtbilanzHeizen},
        {"Schicht-Bauteil detailliert, mit Grafik",
         buildSchichtBauteilDetail,
         {ElementTyp::BodenN, ElementTyp::WandN, ElementTyp::DeckeN}},
        {"Fußbodenheizungs-Zusammenstellung",
         printFbhZusammenstellungHeizfall,
         {ElementTyp::Projekt},
         zusammenstellung},
        // Although it stands in this group, the storey's compilation is that of the cooling case.
        {"Fußbodenheizungs-Zusammenstellung",
         printFbhZusammenstellungKuehlfall,
         {ElementTyp::Geschoss},
         zusammenstellung},
        leistungsblatt(),
    };
}

// Unlike in heating, the site list does not depend on a switch here. That makes 9 entries, or 11
// with the template of the Leistungsblatt.
std::vector<Liste> kuehlListen()
{
    return {
        {"Raumliste im Kühlfall", printRaumlisteKuehlfall, kRaumEbenen},
        {"Strangaufteilung im Kühlfall - detailliert", printStrangaufteilungKuehlfallDetailliert},
        {"Strangaufteilung im Kühlfall - kompakt", printStrangaufteilungKuehlfallKompakt},
        {"... Baustellenliste", printBaustellenlisteKuehlfall},
        {"... Baustellenliste nach Verteilern", printBaustellenlisteNachVerteilernKuehlfall},
        {"... Gesamtbilanz Kühlen", printGesamtbilanzKuehlen},
        leistungsblatt(),
    };
}

/// The lists of one design case. Which they are is settled when the host first learns of them; registering them again
/// renews their names and engines.
class DruckModul
{
public:
    void registriere(const CString& name, int modul, std::vector<Liste> (*listen)())
    {
        m_modul.name = name;
        // Must be set before fuelle runs, which copies the code into every entry.
        m_modul.modulCode = modul;
        m_modul.istModulEintrag = true;
        m_modul.modulNummer = kDruckModulNummer;
        // The address of m_modul tells whether the host knows this module. On a later call
        // `listen` is not run, so a switch or print template that has changed since then has no
        // effect on the selection.
        if (std::ranges::count(getRegistry().druckModule, &m_modul) == 0)
            fuelle(listen());

        for (Eintrag& eintrag : m_eintraege) {
            // Assigning the new engine destroys the previous one, so the raw pointer in the entry
            // has to be renewed right after it. The entry only borrows the engine; the Eintrag
            // owns it.
            eintrag.engine = CPrintEngine::newInstance();
            eintrag.entry.engine = eintrag.engine.get();
            eintrag.entry.name = TranslateText(eintrag.name);
        }
        registerPrintListModule(&m_modul);
    }

private:
    struct Eintrag
    {
        const char* name;
        CHtPrintListEntry entry;
        std::unique_ptr<CPrintEngine> engine;
    };

    void fuelle(const std::vector<Liste>& listen)
    {
        // The pointers go first, then the entries they point to, so that `listen` never refers to
        // destroyed entries.
        m_modul.listen.clear();
        m_eintraege.clear();
        for (const Liste& liste : listen) {
            if (!liste.angeboten)
                continue;
            for (const int typ : liste.elementTypen) {
                m_eintraege.push_back(
                    {liste.name, {.modulCode = m_modul.modulCode, .elementTyp = typ, .callback = liste.callback}});
                // The pointer is taken from the element inside the list, not from a temporary. Its
                // engine is still null here and is set by registriere.
                m_modul.listen.push_back(&m_eintraege.back().entry);
            }
        }
    }

    CHtPrintListEntry m_modul;
    // A std::list keeps its elements in place as it grows. In a vector, a reallocation would leave
    // the pointers in m_modul.listen dangling.
    std::list<Eintrag> m_eintraege;
};

DruckModul heizen;
DruckModul kuehlen;

} // namespace

// Sets some of the same fields as RegisterModule, but with a different zweiterModulCode; the call
// that runs last decides its value.
void CSolvantoApp::RegisterPrintLists()
{
    anzeigeName = "Flächenheizung/-kühlung"_tr;
    zweiterModulCode = kDruckModulCode;
    registriert = true;
    heizen.registriere("Flächenheizung nach EN1264/EN15377"_tr, Modul::Heizen, heizListen);
    kuehlen.registriere("Flächenkühlung nach EN1264/EN15377"_tr, Modul::Kuehlen, kuehlListen);
}
