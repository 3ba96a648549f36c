/*
 * Turns a plate or set of the catalogue, together with a pipe, into an element of the project's
 * component table. createSystemBauteil checks the request, lets one of two builders fill a new
 * element, then files it under a group named after its data set. The builders return elements that
 * have no parent yet, so the caller has to insert them before anything gives control back to the
 * user. setSystemFromSystemKey first looks for an element that already matches, and getFhkSystem
 * supplies the value both sides are compared by.
 */
#include "model/catalogue/SystemErzeugung.h"

#include "frame/Numeric.h"
#include "koravel/views/HinweisDlg.h"
#include "model/buildup/BauteilVarianten.h"
#include "model/buildup/KatalogSpalten.h"
#include "model/catalogue/FkhBauteilElementGruppe.h"
#include "pendrix/Translation.h"

namespace {

/// A group's text of this length or less is taken for a code, not for a name.
constexpr int kLaengstesKuerzel = 5;

// Groups are matched by name among the direct children only. One that exists is returned as it is,
// so its catalogue object and level stay those of the first call.
CFkhBauteilElementGruppe& unterGruppe(CProElement& parent, const CString& name, CMatTable* katalogObjekt,
                                      bool datensatzEbene)
{
    for (auto* vorhanden : parent.children<CFkhBauteilElementGruppe>()) {
        if (vorhanden->getName() == name)
            return *vorhanden;
    }
    auto* gruppe = parent.createChild<CFkhBauteilElementGruppe>();
    gruppe->setBezeichnung(name);
    gruppe->katalogObjekt = katalogObjekt;
    gruppe->datensatzEbene = datensatzEbene;
    return *gruppe;
}

// A table with its own systems gets one level, the data set title. A group gets two: the title,
// tied to the parent table, and below it the group's link key.
CProElement& zielGruppe(CProElement& oberste, CMatTable* gruppe)
{
    const CString titel = matGetDataSetTitle(gruppe);
    if (istSystemtabelleOhneGruppen(gruppe))
        return unterGruppe(oberste, titel, gruppe, true);
    return unterGruppe(unterGruppe(oberste, titel, matGetParent(gruppe), true), matGetLinkKey(gruppe), gruppe, false);
}

// The three classes are the floor, ceiling and wall variants of one family, so plates and sets
// share this code. A kind that is neither ceiling nor wall ends up as floor.
template <class Boden, class Decke, class Wand>
CBauteilElementFHK& neuesElement(int art, int flags, CMatTable* gruppe)
{
    CBauteilElementFHK* element = nullptr;
    if (art == BauteilArt::Decke)
        element = createElement<Decke>();
    else if (art == BauteilArt::Wand)
        element = createElement<Wand>();
    else
        element = createElement<Boden>();

    element->systemFlags = flags;
    element->heizenErlaubt = flags & SystemFlag::Heizen;
    element->kuehlenErlaubt = flags & SystemFlag::Kuehlen;
    element->datensatz = gruppe;
    element->datensatzKey = matGetDataSetKey(gruppe);
    return *element;
}

// The plate's own marks choose the surface kind here; the kind the caller asked for plays no part.
// Null when the table does not have the record.
CBauteilElementFHK* erzeugeAusPlatte(CMatTable* gruppe, const MatZeile& platte, MatRecord rohr)
{
    if (!matHasRecord(platte.table, platte.record))
        return nullptr;
    const int flags = platte.ganzzahl(PlattenSpalte::Flags).value_or(0);
    auto& element = neuesElement<CBauteilElementFHBodenO, CBauteilElementFHDeckeO, CBauteilElementFHWandO>(
        getPlattenArt(flags), flags, gruppe);
    // Same rule as in the catalogue lists: a plate not marked for cooling is a heating plate, even
    // without a heating mark.
    element.heizenErlaubt = element.heizenErlaubt || !element.kuehlenErlaubt;
    element.setSystemplatteUndRohr(platte.record, rohr);
    element.leseDaemmung();

    // The plate's row names its screed additive by reference. The key of that record leads to the
    // additive's own list, which is expanded at factor 1.
    const CString zusatz = matGetRecordKey(platte.verweis(PlattenSpalte::EstrichZusatz));
    element.estrichZusatz.m_quellSatz = matTable(matTable(gruppe, "EstrichZusaetze"), zusatz);
    matListExpandScaled(element.estrichZusatz, 1.0);
    return &element;
}

void uebernimmSetDaten(CBauteilElementFHK& element, const CMatTable* schichten, MatRecord rohr)
{
    const MatZeile set = matOwnerRow(schichten);
    // Dimensions are taken only when the first one is really there. Otherwise the element keeps
    // its values and plattenMasseFehlen stays as it was.
    if (const double mass = set.zahl(SystemSetSpalte::PlattenMass1).value_or(0); mass >= kZeroTolerance) {
        element.plattenMass1 = mass;
        element.plattenMass2 = set.zahl(SystemSetSpalte::PlattenMass2).value_or(0);
        element.plattenMasseFehlen = false;
    }
    element.systemText = set.text(SystemSetSpalte::Bemerkung).value_or(CString());
    element.systemSetName = matGetLinkKey(schichten);
    element.nachAnlage();
    element.refreshBauteil();

    // The name joins set and pipe, or is the set's name alone when the pipe has none.
    const std::optional<CString> rohrName = matRow(element.getTabelle("Rohrdaten"), rohr).text(RohrSpalte::Name);
    element.setBezeichnung(rohrName ? matSetName(schichten) + ' ' + *rohrName : matSetName(schichten));
}

void baueSchichten(CBauteilElementFHK& element, CMatTable* schichten, MatRecord rohr)
{
    element.createSchichtaufbau(schichten, rohr);
    element.leseDaemmung();
    element.loadRohrdaten(rohr, false);

    // A set can name a separate pipe under "RING" in its "ZuleitungsRohre". The flag tells
    // loadRohrdaten which of the two pipes it gets; without a reference only the main pipe is
    // loaded.
    if (const MatRecord ringRohr = matRow(matTable(schichten, "ZuleitungsRohre"), matFindRecord("RING")).verweis(0))
        element.loadRohrdaten(ringRohr, true);
}

// Here the requested kind decides, provided the set is marked for it: a set marked for floor and
// ceiling becomes a CBauteilElementFHDeckeN when asked for as ceiling. The check comes before
// creation, so a refusal leaves no element behind.
CBauteilElementFHK* erzeugeAusSet(CMatTable* gruppe, MatRecord set, MatRecord rohr, int art)
{
    CMatTable* schichten = matTable(matTable(gruppe, "Systemsets"), matGetRecordKey(set));
    const int flags = matOwnerRow(schichten).ganzzahl(SystemSetSpalte::Flags).value_or(0);
    if (!setErlaubtArt(flags, art))
        return nullptr;

    auto& element =
        neuesElement<CBauteilElementFHBodenN, CBauteilElementFHDeckeN, CBauteilElementFHWandN>(art, flags, gruppe);
    uebernimmSetDaten(element, schichten, rohr);
    baueSchichten(element, schichten, rohr);
    return &element;
}

} // namespace

bool istSystemtabelleOhneGruppen(const CMatTable* tabelle)
{
    return matGetLinkKey(tabelle).compare("FBHSysteme", Qt::CaseInsensitive) == 0;
}

// The group's text is used from six characters on. A shorter or missing one gives way to the link
// key, so a text of five characters is not shown.
CString getSystemGruppenName(const CMatTable* gruppe)
{
    if (!gruppe || istSystemtabelleOhneGruppen(gruppe))
        return "Standard-Systeme"_tr;
    const CString text = matRow(gruppe, matGetOwnerRecord(gruppe)).text(0).value_or(CString());
    return text.size() > kLaengstesKuerzel ? text : matGetLinkKey(gruppe);
}

std::vector<KatalogTabelle> fillSystemBaum(int art, CMatTable* systeme)
{
    std::vector<KatalogTabelle> baum;
    // A table without groups is wrapped in a list of one, so both forms run through the same
    // filter. A group whose systems are all hidden or meant for other kinds drops out.
    for (CMatTable* gruppe : istSystemtabelleOhneGruppen(systeme) ? std::vector{systeme} : matSubTables(systeme)) {
        if (!getSystemplattenListe(art, gruppe, false).empty())
            baum.push_back({getSystemGruppenName(gruppe), gruppe});
    }
    return baum;
}

CBauteilElementFHK* createSystemBauteil(CMatTable* gruppe, MatRecord system, MatRecord rohr, int art)
{
    CProElement* oberste = CFkhBauteilElementGruppe::oberste();
    if (!oberste || !gruppe)
        return nullptr;

    // The pipe is checked only against a pipe table that exists; a group without "Rohrdaten"
    // accepts the request with whatever pipe it names.
    if (const CMatTable* rohre = matTable(gruppe, "Rohrdaten"); rohre && !matHasRecord(rohre, rohr))
        return nullptr;
    const CMatTable* platten = matTable(gruppe, "Systemplatten");
    CBauteilElementFHK* element =
        platten ? erzeugeAusPlatte(gruppe, matRow(platten, system), rohr) : erzeugeAusSet(gruppe, system, rohr, art);
    if (!element)
        return nullptr;

    // Ceiling elements are reversed unless they are of type E. This reads art and systemTyp, so it
    // has to follow the builder. Looking up the target group last means that a failed request adds
    // no empty group to the tree.
    element->umgekehrt = element->art == BauteilArt::Decke && element->systemTyp != SystemTyp::E;
    zielGruppe(*oberste, gruppe).insertChild(element);
    // Only now: the notice is modal, and the project frees elements without a parent between commands.
    if (!element->systemText.isEmpty())
        CHtHinweisDlg::zeigeHinweis(CTranslationManager::GetDataText(element->systemText));
    return element;
}

FhkSystem getFhkSystem(const CBauteilElementFHK& element)
{
    return {element.datensatz, element.art, element.getSystemRecord(), element.rohr.record};
}

// The first element with equal data set, kind, system and pipe wins, which keeps repeated requests
// for a key from adding duplicates.
CBauteilElementFHK* setSystemFromSystemKey(const CString& key, bool erzeugen)
{
    const CProElement* oberste = CFkhBauteilElementGruppe::oberste();
    FhkSystem system;
    if (!oberste || !tavFhkQdsSysUtil::setFromFhkSystemKeyForBauteil(key, system))
        return nullptr;
    for (CBauteilElementFHK* element : oberste->descendants<CBauteilElementFHK>()) {
        if (getFhkSystem(*element) == system)
            return element;
    }
    return erzeugen ? createSystemBauteil(system.datensatz, system.system, system.rohr, system.art) : nullptr;
}
