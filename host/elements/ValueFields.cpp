/*
 * Turns a project element into groups of editable text fields and carries typed entries back into
 * it. valueGroups begins with an identity group and then lets the add functions whose class fits
 * the element extend that group or append their own. Each field brings its present text, a check
 * that returns a complaint, and a store that writes through a captured reference, so the element
 * must outlive its fields. The store functions do not test the text again; the caller has to run
 * check first.
 */
#include "elements/ValueFields.h"

#include "elements/ElementCommands.h"
#include "elements/ElementNames.h"
#include "koravel/ElementBefehle.h"
#include "koravel/HtProjekt.h"
#include "koravel/Registry.h"
#include "koravel/elements/Geschoss.h"
#include "koravel/elements/HeizkoerperElement.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/RaumBauteil.h"
#include "koravel/elements/VorlaufElement.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

#include <algorithm>

namespace {

using Kind = ValueField::Kind;
using Groups = std::vector<ValueGroup>;

/// How a quantity is shown, and what is accepted for it.
struct Quantity
{
    const char* unit;
    // A printf pattern for the displayed text only; the element keeps its full precision. With
    // "%.2f" a stored 2.456 is shown as 2.46.
    const char* format;
    // Both limits are themselves accepted, and complaintAbout names them without decimals, so they
    // should be whole numbers.
    double min;
    double max;
};

// The check functions hold a reference to their quantity and run after the builder has returned.
// That works because these constants live as long as the program.
constexpr Quantity kNumber{"", "%.0f", 0, 99999};
// Starts at 1, so a blank entry, which number() reads as 0, is refused here.
constexpr Quantity kCount{"", "%.0f", 1, 999};
constexpr Quantity kLength{"m", "%.2f", 0, 1000};
constexpr Quantity kArea{"m²", "%.2f", 0, 100000};
constexpr Quantity kAirTemperature{"°C", "%.1f", -50, 60};
constexpr Quantity kWaterTemperature{"°C", "%.1f", 1, 95};
constexpr Quantity kOutput{"W", "%.0f", 0, 1e7};
constexpr Quantity kSpecificLoad{"W/m²", "%.1f", 0, 1000};
constexpr Quantity kMassFlow{"kg/h", "%.1f", 0, 100000};
constexpr Quantity kVolume{"l", "%.1f", 0, 10000};
constexpr Quantity kPercent{"%", "%.0f", 0, 100};

// An empty optional stands for text that could not be read as a number and gets the same complaint
// as a value out of range.
CString complaintAbout(std::optional<double> value, const Quantity& quantity)
{
    if (value && *value >= quantity.min && *value <= quantity.max)
        return {};
    return Format("Bitte geben Sie eine Zahl von %.0f bis %.0f ein."_tr, quantity.min, quantity.max);
}

// Clearing a field means zero: blank text gives 0, which is then accepted or refused by the
// quantity's range. For kAirTemperature a blank entry is thus a valid 0 °C, for kCount it is not.
std::optional<double> entered(const CString& text)
{
    return text.trimmed().isEmpty() ? 0.0 : parseNumber(text);
}

// Pass one of the constants above as the quantity, since the check keeps only a reference to it.
// The value is merely formatted here; what an entry changes is up to the store function given. Its
// value_or(0) covers unreadable text, which check has already turned down.
ValueField number(const char* name, const char* label, const Quantity& quantity, double value,
                  std::function<void(double)> store)
{
    return {.kind = Kind::Number,
            .name = name,
            .label = TranslateText(label),
            .unit = quantity.unit,
            .text = Format(quantity.format, value),
            .check = [&quantity](const CString& text) { return complaintAbout(entered(text), quantity); },
            .store = [store = std::move(store)](const CString& text) { store(entered(text).value_or(0)); }};
}

// For a plain variable without side effects: the entry is assigned to it directly, so the variable
// must still exist when store runs.
ValueField number(const char* name, const char* label, const Quantity& quantity, double& value)
{
    return number(name, label, quantity, value, [&value](double typed) { value = typed; });
}

/// A temperature may also name a project variable.
ValueField temperature(const char* name, const char* label, const Quantity& quantity, CHtWert& value)
{
    // The text is tried on a copy of the value, so a refused entry leaves the element untouched.
    const auto check = [&quantity, value](const CString& text) {
        CHtWert trial = value;
        // Unlike in number(), blank text is refused here instead of being taken as 0.
        const bool readable = !text.trimmed().isEmpty() && trial.setText(text);
        // The range is applied to the number the text leads to, so the name of a variable is
        // judged by that variable's value.
        return complaintAbout(readable ? std::optional(trial.getValue()) : std::nullopt, quantity);
    };
    return {.kind = Kind::Number,
            .name = name,
            .label = TranslateText(label),
            .unit = quantity.unit,
            .text = value.getText(),
            .check = check,
            .store = [&value](const CString& text) { value.setText(text); }};
}

// Keeps the default kind and the default check, which accepts any text. Blanks at both ends are
// cut off when storing.
ValueField text(const char* name, const char* label, CString& value)
{
    return {.name = name, .label = TranslateText(label), .text = value, .store = [&value](const CString& typed) {
                value = typed.trimmed();
            }};
}

// Takes its label already translated, unlike the other builders, so that a label can also be put
// together with Format.
ValueField toggle(const char* name, const CString& label, bool on, std::function<void(bool)> store)
{
    return {.kind = Kind::Switch,
            .name = name,
            .label = label,
            .text = on ? "1" : "0",
            .store = [store = std::move(store)](const CString& text) { store(text == "1"); }};
}

/// `options` pair each stored value with its untranslated text.
ValueField choice(const char* name, const char* label, const std::vector<std::pair<int, const char*>>& options,
                  int value, std::function<void(int)> store)
{
    // The text "-1" remains when the stored value matches none of the options; a combo box then
    // shows no selection.
    ValueField field{.kind = Kind::Choice, .name = name, .label = TranslateText(label), .text = "-1"};
    for (const auto& option : options) {
        // The option is appended only after this test, so the size is still the index it will get:
        // for the third pair two options are present and the text becomes "2".
        if (option.first == value)
            field.text = CString::number(field.options.size());
        field.options.append(TranslateText(option.second));
    }
    // The option list is copied into the function, since the caller's list may be a local
    // variable. The text must be the index of an option; it leads back to the stored value of that
    // pair.
    field.store = [options, store = std::move(store)](const CString& text) { store(options[toInt(text)].first); };
    return field;
}

// The element needs a parent, whose children are searched for the typed number. identity calls
// this only for elements that have one in the tree.
ValueField numberField(CProElement& element)
{
    ValueField field = number("nummer", "Nummer", kNumber, element.nummer,
                              [&element](double typed) { element.setNummer(truncateToInt(typed)); });
    // Replaces the check made by number(). The text goes straight to parseNumber, so a blank entry
    // does not count as 0.
    field.check = [&element](const CString& text) {
        const std::optional<double> typed = parseNumber(text);
        // The element itself is passed over, so its own number may be typed again. An unreadable
        // entry equals no number and falls through to complaintAbout below.
        const auto holdsIt = [&](const CProElement* other) { return other != &element && other->nummer == typed; };
        if (std::ranges::any_of(element.getParent()->children(element.getTyp()), holdsIt))
            return "Diese Nummer ist schon vergeben."_tr;
        return complaintAbout(typed, kNumber);
    };
    return field;
}

// The group may come back without fields. It must still be returned, because the add functions
// reach for the first group.
ValueGroup identity(CProElement& element)
{
    ValueGroup group{elementTypeName(element.getTyp())};
    // The number of a zone, a connection or a component belongs to its module.
    const int type = element.getTyp();
    // The first comparison depends on the numeric order of ElementTyp: a type placed before
    // Kuehlverteiler is given a number field unless it is excluded below.
    const bool hostNumbers = type <= ElementTyp::Kuehlverteiler || type == ElementTyp::Regelung ||
                             type == ElementTyp::Mischer || type == ElementTyp::Heizkoerper;
    // Elements without a parent in the tree, such as the project, get no number.
    if (parentInTree(element) && hostNumbers && type != ElementTyp::Raumbauteil)
        group.fields.push_back(numberField(element));
    if (canRename(element))
        group.fields.push_back(
            {.name = "name", .label = "Name"_tr, .text = element.getName(), .store = [&element](const CString& text) {
                 element.setBezeichnung(text.trimmed());
             }});
    return group;
}

// The project's setting and the hidden flag of the building's parts change together, so that they
// agree. Only the one bit is set or cleared; the other flags of a part stay as they are.
void showBuildingParts(CHtProjekt& project, bool shown)
{
    project.mitGebaeudeteil = shown ? 1 : 0;
    for (CProElement* part : project.getGebaeude()->children(ElementTyp::Gebaeudeteil))
        part->flags = shown ? part->flags & ~ElementFlag::Verborgen : part->flags | ElementFlag::Verborgen;
}

// The two switches join the identity group; the remaining fields get groups of their own and are
// bound directly to the project's variables.
void addProject(Groups& groups, CHtProjekt& project)
{
    groups.front().fields.push_back(toggle("wohnungen", "In Wohnungen gliedern"_tr, project.hatWohnungen(),
                                           [&project](bool on) { project.setMitWohnungen(on); }));
    groups.front().fields.push_back(toggle("gebaeudeteile", "In Gebäudeteile gliedern"_tr, project.mitGebaeudeteil != 0,
                                           [&project](bool on) { showBuildingParts(project, on); }));
    groups.push_back(
        {"Umgebung"_tr,
         {number("aussentemperatur", "Norm-Außentemperatur", kAirTemperature, project.normAussenTemperatur),
          number("erdreichtemperatur", "Erdreichtemperatur", kAirTemperature, project.erdreichTemperatur)}});
    groups.push_back({"Deckung der Raumlast"_tr,
                      {number("unterdeckung", "Zulässige Unterdeckung", kPercent, project.zulaessigeUnterdeckung),
                       number("ueberdeckung", "Zulässige Überdeckung", kPercent, project.zulaessigeUeberdeckung)}});
    groups.push_back({"Beschriftungen in der Zeichnung"_tr,
                      {text("etikettLayer", "Layer", project.cadEinstellungen.etikettLayer),
                       text("etikettFarbe", "Farbe", project.cadEinstellungen.etikettFarbe)}});
}

void addStorey(Groups& groups, Geschoss& storey)
{
    groups.push_back({"Maße"_tr,
                      {number("geschosshoehe", "Geschosshöhe", kLength, storey.geschosshoehe),
                       number("bruestungshoehe", "Brüstungshöhe", kLength, storey.bruestungshoehe)}});
}

// The first source that applies wins: a calculated load, where 0 counts as a result too, then a
// manual load above 0, then the specific load times the area. With neither of the first two, 50
// W/m² on 20 m² give 1000 W. The flag serves as index: 0 for heating, 1 for cooling.
double loadOf(const Raum& room, bool cooling)
{
    if (room.berechneteLast[cooling] >= 0)
        return room.berechneteLast[cooling];
    return room.lastManuell[cooling] > 0 ? room.lastManuell[cooling]
                                         : room.spezifischeLast[cooling] * room.getFlaeche();
}

/// Whichever way the load is entered, it becomes the room's manual load.
ValueGroup roomCase(Raum& room, bool cooling)
{
    const int modul = modulCode(cooling);
    // May be null when no module is registered for this case; the design switch is then left out.
    const CHtModuleEntry* entry = getRegistry().findModulEintrag(modul);
    const double area = room.getFlaeche();
    const double load = loadOf(room, cooling);
    // The other two sources have to be cleared, or loadOf would go on preferring them: a
    // calculated load comes before the manual one, and after typing 0 an old specific load would
    // return. kLastUnbekannt has to be negative for this to work.
    const auto setLoad = [&room, cooling](double typed) {
        room.berechneteLast[cooling] = Raum::kLastUnbekannt;
        room.spezifischeLast[cooling] = 0;
        room.setLastManuell(typed, cooling);
    };
    // Load and load per area are two views of one value. On 20 m², 1000 W appear as 50 W/m², and
    // typing 60 there stores 1200 W. Without an area the second field shows 0 instead of dividing
    // by zero. The area is read again when storing.
    ValueGroup group{
        cooling ? "Kühlfall"_tr : "Heizfall"_tr,
        {temperature(cooling ? "kuehltemperatur" : "temperatur", "Raumtemperatur", kAirTemperature,
                     room.getTemperatur(cooling)),
         number(cooling ? "kuehllast" : "heizlast", cooling ? "Kühllast" : "Heizlast", kOutput, load, setLoad),
         number(cooling ? "spezifischeKuehllast" : "spezifischeHeizlast", "Last je Fläche", kSpecificLoad,
                area > 0 ? load / area : 0, [&room, setLoad](double typed) { setLoad(typed * room.getFlaeche()); })}};
    // The radiators' output is a figure of the heating case alone.
    if (!cooling)
        group.fields.push_back(number("heizkoerper", "Leistung der Heizkörper", kOutput, room.leistungHeizkoerper));
    if (entry)
        group.fields.push_back(toggle(cooling ? "kuehlen" : "heizen", Format("%s auslegen"_tr, entry->kurzTitel),
                                      isDesignActive(room, modul),
                                      [&room, modul](bool on) { setAuslegungAktiv(&room, modul, on); }));
    return group;
}

void addRoom(Groups& groups, Raum& room)
{
    // Switching off gives Wohnen, whatever use the room had before it became a bath.
    groups.front().fields.push_back(toggle("bad", "Bad oder Dusche"_tr, room.istBad(), [&room](bool on) {
        room.nutzungsArt = on ? NutzungsArt::Bad : NutzungsArt::Wohnen;
    }));
    // A typed width or length makes the room a rectangle again; a typed area leaves it without measures.
    groups.push_back(
        {"Maße"_tr,
         {number("breite", "Breite", kLength, room.breite.getValue(),
                 [&room](double typed) { room.setMasse(typed, room.laenge.getValue(), room.getFlaeche()); }),
          number("laenge", "Länge", kLength, room.laenge.getValue(),
                 [&room](double typed) { room.setMasse(room.breite.getValue(), typed, room.getFlaeche()); }),
          number("flaeche", "Fläche", kArea, room.getFlaeche(), [&room](double typed) { room.setMasse(0, 0, typed); }),
          number("hoehe", "Lichte Höhe", kLength, room.getHoehe(),
                 [&room](double typed) { room.hoehe.setValue(typed); })}});
    // These groups follow the measures on purpose of order: when several entries are stored
    // together in field order, a typed load per area is multiplied by the area the measures have
    // left.
    groups.push_back(roomCase(room, false));
    groups.push_back(roomCase(room, true));
}

void addComponent(Groups& groups, RaumBauteil& component)
{
    const std::vector<std::pair<int, const char*>> neighbours{{NachbarArt::Beheizt, "beheizten Raum"},
                                                              {NachbarArt::AndereNutzung, "Raum anderer Nutzung"},
                                                              {NachbarArt::Unbeheizt, "unbeheizten Raum"},
                                                              {NachbarArt::Aussenluft, "Außenluft"},
                                                              {NachbarArt::Erdreich, "Erdreich"}};
    // Replaces the general type name that identity has set as title.
    groups.front().title = getBauteilTypText(component.art, false);
    groups.front().fields.push_back(choice("nachbar", "Grenzt an", neighbours, component.nachbarArt,
                                           [&component](int kind) { component.nachbarArt = kind; }));
    // For a wall the same two variables carry other labels: breite appears as "Länge" and laenge
    // as "Höhe". The field names stay the same in both cases.
    const bool wall = RaumbauteilArt::istWand(component.art);
    if (wall)
        groups.front().fields.push_back(
            {.name = "himmelsrichtung",
             .label = "Himmelsrichtung"_tr,
             .text = component.himmelsrichtung,
             .store = [&component](const CString& text) { component.himmelsrichtung = text.trimmed(); }});

    // A typed area stands alone, so the two measures it no longer follows from are set to 0.
    const auto setArea = [&component](double typed) {
        component.breite.setValue(0);
        component.laenge.setValue(0);
        component.flaeche = typed;
    };
    // Typing a measure withdraws the entered area, so neither of these two stores may leave out
    // the call to setFlaecheEingegeben.
    groups.push_back({"Maße"_tr,
                      {number("breite", wall ? "Länge" : "Breite", kLength, component.breite.getValue(),
                              [&component](double typed) {
                                  component.breite.setValue(typed);
                                  component.setFlaecheEingegeben(false);
                              }),
                       number("laenge", wall ? "Höhe" : "Länge", kLength, component.laenge.getValue(),
                              [&component](double typed) {
                                  component.laenge.setValue(typed);
                                  component.setFlaecheEingegeben(false);
                              }),
                       number("flaeche", "Fläche", kArea, component.getFlaeche(), setArea)}});
}

// The flag passed to vorlaufWert selects the case, false for heating and true for cooling. Each
// field writes into the value it gets from there.
void addFlowTemperatures(Groups& groups, CVorlaufElement& element)
{
    groups.push_back({"Vorlauftemperatur"_tr,
                      {temperature("vorlaufHeizen", "Heizfall", kWaterTemperature, element.vorlaufWert(false)),
                       temperature("vorlaufKuehlen", "Kühlfall", kWaterTemperature, element.vorlaufWert(true))}});
}

void addRadiator(Groups& groups, CHeizkoerperElement& radiator)
{
    // The count is a whole number, so decimals are cut off on storing: 2.9 becomes 2. As the check
    // demands at least 1, this cannot lead to 0.
    groups.front().fields.push_back(number("anzahl", "Anzahl", kCount, radiator.anzahl,
                                           [&radiator](double typed) { radiator.anzahl = truncateToInt(typed); }));
    groups.push_back({"Je Heizkörper"_tr,
                      {number("leistung", "Leistung", kOutput, radiator.leistung),
                       number("massenstrom", "Massenstrom", kMassFlow, radiator.massenstrom),
                       number("ruecklauf", "Rücklauftemperatur", kWaterTemperature, radiator.ruecklauftemperatur),
                       number("anbindelaenge", "Anbindelänge", kLength, radiator.anbindelaenge),
                       number("wasserinhalt", "Wasserinhalt", kVolume, radiator.wasserinhalt)}});
}

// The class is deduced from the parameter of the add function, so a call need not name it. When
// the cast gives null, the groups stay unchanged.
template <typename Element>
void addIfOfClass(Groups& groups, CProElement& element, void (*add)(Groups&, Element&))
{
    if (auto* specific = elementCast<Element>(&element))
        add(groups, *specific);
}

} // namespace

std::vector<ValueGroup> valueGroups(CProElement& element)
{
    // identity has to come first, because several add functions use groups.front() without asking
    // whether there is one.
    Groups groups{identity(element)};
    addIfOfClass(groups, element, addProject);
    addIfOfClass(groups, element, addStorey);
    addIfOfClass(groups, element, addRoom);
    addIfOfClass(groups, element, addComponent);
    addIfOfClass(groups, element, addFlowTemperatures);
    addIfOfClass(groups, element, addRadiator);
    // Empty groups may go only now: until here the identity group had to exist, and an add
    // function may have filled it. An element without any values ends up with an empty list.
    std::erase_if(groups, [](const ValueGroup& group) { return group.fields.empty(); });
    return groups;
}
