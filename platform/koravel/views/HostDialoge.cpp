/*
 * Offers the project's elements, room templates, customary loads and variables for choosing. Each
 * function builds a Choice whose entries carry a key, has the user pick one, and turns the
 * returned key back into an element, measures, a load or a reference. An empty key means that
 * nothing was picked, and the output parameters then keep their values.
 */
#include "koravel/views/HostDialoge.h"

#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/VarTabelle.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"

#include <span>

namespace {

struct Richtwert
{
    int last; // W/m²
    const char* text;
};

// The load doubles as the key of its entry, so no value may occur twice within one table.
constexpr Richtwert kHeizlasten[] = {
    {15, "Passivhaus"},
    {30, "Neubau, sehr gut gedämmt"},
    {40, "Neubau"},
    {50, "Neubau, Eckraum oder große Fensterflächen"},
    {60, "Altbau, gedämmt"},
    {80, "Altbau, teilweise gedämmt"},
    {100, "Altbau, ungedämmt"},
};

constexpr Richtwert kKuehllasten[] = {
    {15, "Wohnraum, verschattet"}, {25, "Wohnraum, besonnt"}, {35, "Büro, verschattet"},
    {50, "Büro, besonnt"},         {70, "Besprechungsraum"},
};

CString waehle(const Choice& choice)
{
    // value(0) gives an empty string when the answer holds no key.
    return user().choose(choice).value(0);
}

ChoiceItem eintragFuer(const CProElement& element, bool waehlbar)
{
    // An entry with an empty key is there to group the items below it.
    return {waehlbar ? CString::number(element.getId()) : CString(),
            element.getBezeichnung() + "  " + element.getTypName()};
}

} // namespace

CProElement* waehleElement(int typ)
{
    Choice choice{"Element wählen"_tr};
    for (const CProElement* oben : getAktProjekt()->getAnlagenWurzel()->children()) {
        ChoiceItem eintrag = eintragFuer(*oben, oben->getTyp() == typ);
        for (const CProElement* element : oben->descendants(typ))
            eintrag.items.push_back(eintragFuer(*element, true));
        // A top-level element of another type stays only if it has matches below it.
        if (!eintrag.key.isEmpty() || !eintrag.items.empty())
            choice.items.push_back(std::move(eintrag));
    }
    return findElementById(toInt(waehle(choice)));
}

bool waehleMasse(double& breite, double& laenge)
{
    const std::vector<CRaumVorlage>& vorlagen = getAktProjekt()->raumVorlagen;
    Choice choice{.caption = "Raumvorlagen"_tr, .columns = {"Name"_tr, "Breite"_tr, "Länge"_tr}};
    // The key is the template's index: the size is read before the entry is added, so the first
    // one gets "0".
    for (const CRaumVorlage& vorlage : vorlagen)
        choice.items.push_back({CString::number(choice.items.size()),
                                Format("%s\t%.2f m\t%.2f m", vorlage.name, vorlage.breite, vorlage.laenge)});
    const CString gewaehlt = waehle(choice);
    if (gewaehlt.isEmpty())
        return false;
    breite = vorlagen.at(toInt(gewaehlt)).breite;
    laenge = vorlagen.at(toInt(gewaehlt)).laenge;
    return true;
}

bool waehleLeistung(double& leistung, bool kuehlung, bool absolut, double flaeche)
{
    Choice choice{.caption = kuehlung ? "Kühllast überschlagen"_tr : "Heizlast überschlagen"_tr,
                  .columns = {"Richtwert für"_tr, "je Fläche"_tr}};
    if (absolut)
        choice.columns.append(Format("für %.2f m²"_tr, flaeche));
    // The two arrays differ in length and so in type; the span gives both branches a common one.
    for (const Richtwert& wert : kuehlung ? std::span<const Richtwert>(kKuehllasten) : kHeizlasten) {
        CString text = Format("%s\t%d W/m²", TranslateText(wert.text), wert.last);
        if (absolut)
            text += Format("\t%.0f W", wert.last * flaeche);
        choice.items.push_back({CString::number(wert.last), text});
    }
    const CString gewaehlt = waehle(choice);
    if (gewaehlt.isEmpty())
        return false;
    // With "50" chosen and an area of 20 m², `absolut` gives 1000 W; otherwise the result is 50
    // W/m².
    leistung = toDouble(gewaehlt) * (absolut ? flaeche : 1);
    return true;
}

CString waehleStandardwert(QChar art)
{
    const CVarTabelle* tabelle = getAktProjekt()->getVarTabelle(art);
    if (!tabelle)
        return {};
    const bool widerstand = art == u'R';
    Choice choice{.caption = widerstand ? "R-Werte"_tr : "Temperaturen"_tr,
                  .columns = {"Variable"_tr, "Name"_tr, "Wert"_tr}};
    for (int index = 1; index < CVarTabelle::kAnzahl; ++index) {
        const CString name = tabelle->getVarName(index);
        if (name.isEmpty())
            continue;
        const CString verweis = tabelle->getVerweis(index);
        // Both formats must fit the same arguments: two strings and a double.
        const char* format = widerstand ? "%s\t%s\t%.3f m²K/W" : "%s\t%s\t%.1f °C";
        choice.items.push_back({verweis, Format(format, verweis, name, tabelle->getVarValue(index))});
    }
    return waehle(choice);
}

bool bearbeiteElement(CProElement* element)
{
    return element && hostListener().onBearbeiteElement(*element);
}
