/*
 * Models a building component as a tree of layers and works out thermal conductivity, thickness
 * and print rows from it. Each CHtSchicht owns its children and points back to its parent; its
 * SchichtWerte part holds the plain values and can be exchanged as a whole. getLambda works from
 * the bottom up: a divided layer combines its parts, others use their own value, the table for air
 * or the linked material. A conductivity of 0 means unknown throughout, and such parts are left
 * out of the sums.
 */
#include "koravel/Schicht.h"

#include "koravel/Baustoff.h"
#include "pendrix/DataTree.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

/// Thermal resistance of still air in m²K/W by its thickness in m (EN ISO 6946).
struct LuftWiderstand
{
    double dicke;
    double aufwaerts;
    double waagerecht;
    double abwaerts;

    // Only the sign counts: positive picks the upward column, negative the downward one, 0 the
    // horizontal one.
    double fuer(int richtung) const { return richtung > 0 ? aufwaerts : richtung < 0 ? abwaerts : waagerecht; }
};

// Rows must ascend by thickness, since the search stops at the first row that is thick enough.
constexpr std::array<LuftWiderstand, 9> kRuhendeLuft = {{
    {0.000, 0.00, 0.00, 0.00},
    {0.005, 0.11, 0.11, 0.11},
    {0.007, 0.13, 0.13, 0.13},
    {0.010, 0.15, 0.15, 0.15},
    {0.015, 0.16, 0.17, 0.17},
    {0.025, 0.16, 0.18, 0.19},
    {0.050, 0.16, 0.18, 0.21},
    {0.100, 0.16, 0.18, 0.22},
    {0.300, 0.16, 0.18, 0.23},
}};

double widerstandRuhenderLuft(double dicke, int richtung)
{
    // Starts at the second row, so there is always a row below to interpolate from. Anything
    // thicker than the last row gets that row's value.
    const auto oben = std::find_if(std::next(kRuhendeLuft.begin()), kRuhendeLuft.end(),
                                   [dicke](const LuftWiderstand& zeile) { return zeile.dicke >= dicke; });
    if (oben == kRuhendeLuft.end())
        return kRuhendeLuft.back().fuer(richtung);
    const auto unten = std::prev(oben);
    // Linear between the two rows: 0.020 m, horizontal, lies halfway between 0.015 and 0.025,
    // which gives 0.17 + 0.5 * 0.01 = 0.175.
    const double anteil = (dicke - unten->dicke) / (oben->dicke - unten->dicke);
    return unten->fuer(richtung) + anteil * (oben->fuer(richtung) - unten->fuer(richtung));
}

/// Slightly ventilated air has half the resistance of still air; well ventilated air does not count.
double lambdaLuft(double dicke, int unterart, int richtung)
{
    // Ruling out a thickness of 0 also keeps the resistance below from being 0 as a divisor.
    if (dicke <= 0 || unterart == SchichtUnterart::LuftStarkBelueftet)
        return 0.0;
    const double anteil = unterart == SchichtUnterart::LuftSchwachBelueftet ? 0.5 : 1.0;
    // The conductivity a solid layer of this thickness would need for the same resistance: 0.025 m
    // of still air, horizontal, gives 0.025 / 0.18 = 0.139, slightly ventilated 0.025 / 0.09 =
    // 0.278.
    return dicke / (anteil * widerstandRuhenderLuft(dicke, richtung));
}

/// A product comes in its own thickness; what is laid on site can keep the one it has.
double uebernommeneDicke(const SchichtWerte& neu, double wunschDicke)
{
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. With a minimum of 0.04 and a maximum of 0, a wish of 0.1 becomes 0.04.
    if (neu.minDicke > 0)
        return std::clamp(wunschDicke, neu.minDicke, std::max(neu.minDicke, neu.maxDicke));
    return neu.katalogBaustoff || neu.dickeFest ? neu.dicke : wunschDicke;
}

} // namespace

CString SchichtWerte::getBezeichnung() const
{
    return name.isEmpty() ? matGetRecordText(baustoff).simplified() : name;
}

// Built-in parts do not count, so a layer that holds nothing else still uses its own conductivity.
bool CHtSchicht::istUnterteilt() const
{
    return std::ranges::any_of(m_schichten, [](const auto& teil) { return !teil->istEinbauteil(); });
}

// The root is level 0, its layers are level 1, their parts level 2.
int CHtSchicht::getEbene() const
{
    return m_parent ? m_parent->getEbene() + 1 : 0;
}

int CHtSchicht::indexOf(const CHtSchicht* schicht) const
{
    const auto gefunden = std::ranges::find(m_schichten, schicht, &std::unique_ptr<CHtSchicht>::get);
    return gefunden == m_schichten.end() ? -1 : static_cast<int>(gefunden - m_schichten.begin());
}

// An index outside the list appends. The reference stays valid when siblings are added or moved,
// as each layer lies in its own allocation.
CHtSchicht& CHtSchicht::addSchicht(const SchichtWerte& werte, int index)
{
    const auto stelle = index < 0 || index > std::ssize(m_schichten) ? m_schichten.end() : m_schichten.begin() + index;
    CHtSchicht& schicht = **m_schichten.insert(stelle, std::make_unique<CHtSchicht>(werte));
    schicht.m_parent = this;
    return schicht;
}

// Destroys the layer and everything below it. A layer that is not a direct child is left alone.
void CHtSchicht::removeSchicht(const CHtSchicht* schicht)
{
    std::erase_if(m_schichten, [schicht](const auto& teil) { return teil.get() == schicht; });
}

void CHtSchicht::verschiebeSchicht(const CHtSchicht* schicht, const CHtSchicht* ziel)
{
    const int von = indexOf(schicht);
    const int nach = indexOf(ziel);
    if (von < 0 || nach < 0)
        return;
    std::unique_ptr<CHtSchicht> verschoben = std::move(m_schichten[von]);
    m_schichten.erase(m_schichten.begin() + von);
    // The target's index was taken before the removal, so the moved layer ends up exactly there:
    // in A, B, C, moving A onto C gives B, C, A, and moving C onto A gives C, A, B.
    m_schichten.insert(m_schichten.begin() + nach, std::move(verschoben));
}

CHtSchicht* CHtSchicht::findSchicht(int gesuchteArt) const
{
    const auto gefunden = std::ranges::find_if(m_schichten, [=](const auto& teil) { return teil->art == gesuchteArt; });
    return gefunden == m_schichten.end() ? nullptr : gefunden->get();
}

// Looks exactly one level further down than findSchicht: among the children of the children.
CHtSchicht* CHtSchicht::findEingebettet(int gesuchteArt) const
{
    for (const auto& schicht : m_schichten) {
        if (CHtSchicht* gefunden = schicht->findSchicht(gesuchteArt))
            return gefunden;
    }
    return nullptr;
}

std::vector<CHtSchicht*> CHtSchicht::getSchichten(int fall, int option, bool umgekehrt) const
{
    std::vector<CHtSchicht*> schichten;
    for (const auto& schicht : m_schichten) {
        if (schicht->giltFuer(fall, option))
            schichten.push_back(schicht.get());
    }
    if (umgekehrt)
        std::ranges::reverse(schichten);
    return schichten;
}

std::vector<CHtSchicht*> CHtSchicht::getZeilen(int fall, int option, bool umgekehrt) const
{
    std::vector<CHtSchicht*> zeilen;
    // Only this level is reversed on request. The flag is not passed on, and the parts still
    // follow directly behind their layer.
    for (CHtSchicht* schicht : getSchichten(fall, option, umgekehrt)) {
        zeilen.push_back(schicht);
        std::ranges::copy(schicht->getZeilen(fall, option), std::back_inserter(zeilen));
    }
    return zeilen;
}

int CHtSchicht::getAnzahlSchichten(int fall, int option) const
{
    return static_cast<int>(getZeilen(fall, option).size());
}

bool CHtSchicht::istLuft() const
{
    return unterart == SchichtUnterart::LuftRuhend || unterart == SchichtUnterart::LuftSchwachBelueftet ||
           unterart == SchichtUnterart::LuftStarkBelueftet;
}

// Answers whether the layer now has the thickness asked for. A fixed one accepts nothing but the
// value it already has.
bool CHtSchicht::setDicke(double neueDicke)
{
    if (dickeFest)
        return neueDicke == dicke;
    // Parts that lie side by side are as thick as their layer.
    if (m_parent && m_parent->istNebeneinanderGeteilt() && !istEinbauteil())
        return m_parent->setDicke(neueDicke);

    // The layer may not shrink below the top of its pipe: with the pipe at 0.020 and 0.016 thick,
    // 0.036 passes and 0.030 is refused. The tolerance absorbs rounding, and growing is not
    // checked.
    constexpr double kSpiel = 1e-9;
    const CHtSchicht* rohr = findSchicht(SchichtArt::Rohr);
    if (rohr && neueDicke < dicke && neueDicke + kSpiel < rohr->hoehenlage + rohr->dicke)
        return false;

    dicke = neueDicke;
    // Written straight into the parts, because their setDicke would hand the call back to this
    // layer without end.
    for (const auto& teil : m_schichten) {
        if (istNebeneinanderGeteilt() && !teil->istEinbauteil())
            teil->dicke = neueDicke;
    }
    return true;
}

bool CHtSchicht::setBreite(double neueBreite)
{
    if (art == SchichtArt::Rohr)
        return false;
    breite = neueBreite;
    return true;
}

// The order decides: in a divided layer the parts outrank its own value, and a value entered on an
// undivided layer outranks the air table and the material.
double CHtSchicht::getLambda(int richtung) const
{
    if (istUnterteilt())
        return getLambdaDerTeile(richtung);
    if (lambda > 0)
        return lambda;
    if (istLuft())
        return lambdaLuft(dicke, unterart, richtung);
    const CHtBaustoff* element = getBaustoffElement();
    return element ? element->lambda : 0.0;
}

// Collects the sums for both arrangements in one pass. Side by side the mean is weighted by width:
// widths 0.1 and 0.5 with 0.13 and 0.04 give 0.033 / 0.6 = 0.055. One above the other the
// resistances add up: 0.02 at 0.2 and 0.04 at 0.04 give 0.06 / 1.1 = 0.055.
double CHtSchicht::getLambdaDerTeile(int richtung) const
{
    double gesamtBreite = 0;
    double leitwert = 0;
    double gesamtDicke = 0;
    double widerstand = 0;
    for (const auto& teil : m_schichten) {
        const double teilLambda = teil->getLambda(richtung);
        if (teil->istEinbauteil() || teilLambda <= 0)
            continue;
        gesamtBreite += teil->breite;
        leitwert += teil->breite * teilLambda;
        gesamtDicke += teil->dicke;
        widerstand += teil->dicke / teilLambda;
    }
    if (istNebeneinanderGeteilt())
        return gesamtBreite > 0 ? leitwert / gesamtBreite : 0.0;
    return widerstand > 0 ? gesamtDicke / widerstand : 0.0;
}

CHtBaustoff* CHtSchicht::getBaustoffElement() const
{
    return baustoffElementId ? findElementById<CHtBaustoff>(baustoffElementId) : nullptr;
}

CString CHtSchicht::getBaustoffNummer() const
{
    const CHtBaustoff* element = getBaustoffElement();
    return element ? element->getBaustoffNummer() : CString();
}

// Copies the values as they are now; the id is what still links the layer to the element. A record
// of 0 means the material does not come from the catalogue.
void CHtSchicht::setBaustoffElement(const CHtBaustoff& element)
{
    baustoffElementId = element.getId();
    baustoff = element.katalogRecord;
    katalogBaustoff = baustoff != 0;
    name = element.getName();
    lambda = element.lambda;
    dichte = element.dichte;
    waermekapazitaet = element.waermekapazitaet;
}

CHtSchicht* CHtSchicht::waehleAlternative(const CString& text, MatRecord record, double wunschDicke)
{
    // The record decides when one is given; the text is compared only without one.
    const auto alternative = std::ranges::find_if(alternativen, [&](const SchichtWerte& werte) {
        return record ? werte.baustoff == record : werte.getBezeichnung() == text;
    });
    if (alternative == alternativen.end())
        return nullptr;

    // Exchanges the values only, so the layer keeps its place and its parts, and the former values
    // take the alternative's place, where they can be chosen again.
    std::swap(static_cast<SchichtWerte&>(*this), *alternative);
    const SchichtWerte& bisher = *alternative;
    dicke = uebernommeneDicke(*this, wunschDicke);
    // These follow from where the layer sits, not from the product, so they are taken back from
    // the former values.
    daemmFall = bisher.daemmFall;
    daemmOption = bisher.daemmOption;
    teilung = bisher.teilung;
    versatz = bisher.versatz;
    return this;
}

bool CHtSchicht::addPrintZeile(CDataTree& node, int nummer, int richtung) const
{
    // Only a layer directly below the root prints a resistance, and the result tells the caller
    // whether this row was one. An unknown conductivity leaves both cells empty and avoids
    // dividing by 0.
    const bool eigeneSchicht = getEbene() == 1;
    const double leitfaehigkeit = getLambda(richtung);
    const bool bekannt = leitfaehigkeit > 0;

    CDataTree& zeile = node.AddChild();
    zeile.AddValue("SCHICHT_NR", nummer);
    zeile.AddValue("SCHICHT_BEZ", getBezeichnung());
    zeile.AddValue("SCHICHT_DICKE", dicke, "%.4f");
    zeile.AddValue("SCHICHT_LAMBDA", bekannt ? Format("%.3f", leitfaehigkeit) : CString());
    zeile.AddValue("SCHICHT_RWERT", bekannt && eigeneSchicht ? Format("%.3f", dicke / leitfaehigkeit) : CString());
    return eigeneSchicht;
}
