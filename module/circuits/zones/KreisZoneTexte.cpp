/*
 * Turns the kind and the laying pattern of a zone into codes, names and image numbers, and takes
 * both from entered text. The kind shown can differ from the stored one, because it also depends
 * on the zone's neighbours in the hydraulic tree and on its length factor.
 */
#include "circuits/zones/KreisZone.h"

#include "circuits/zones/RefKreisZone.h"
#include "frame/Numeric.h"
#include "frame/SolvantoApp.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Format.h"

#include <algorithm>

namespace {

struct TypSchluessel
{
    const char* schluessel;
    enKreisTyp typ;
};

// Several keys may lead to one kind. The integrated edge zone has no key, as getAnzeigeTyp derives
// it: "IR" and "IRR" store a plain edge zone.
constexpr TypSchluessel kTypSchluessel[] = {
    {"A", KreisTyp::Aufenthaltszone}, {"AZ", KreisTyp::Aufenthaltszone},   {"R", KreisTyp::Randzone},
    {"IR", KreisTyp::Randzone},       {"RZ", KreisTyp::Randzone},          {"IRR", KreisTyp::Randzone},
    {"Z", KreisTyp::Zuleitung},       {"ZD", KreisTyp::ZuleitungGedaemmt}, {"ZR", KreisTyp::RingZuleitung},
    {"BF", KreisTyp::Blindflaeche},
};

bool stehtInKette(const CRefKreisZone* referenz)
{
    if (!referenz || !referenz->getParent())
        return false;
    // The count includes this reference, so more than 1 means that there is another one beside it.
    if (referenz->hasChildren() || referenz->getParent()->getChildCount() > 1)
        return true;
    // With nothing behind or beside it, an edge zone still counts as integrated if it directly
    // follows an occupied zone.
    const auto* davor = referenz->getParent()->getVerknuepftesElement<CKreisZone>();
    return davor && davor->kreisTyp == KreisTyp::Aufenthaltszone;
}

/// The place of a kind's image behind that of the occupied zone.
int bildVersatz(enKreisTyp typ)
{
    switch (typ) {
    case KreisTyp::Randzone:
        return 2;
    case KreisTyp::IntegrierteRandzone:
        return 4;
    case KreisTyp::Zuleitung:
    case KreisTyp::ZuleitungGedaemmt:
        return 6;
    case KreisTyp::RingZuleitung:
        return 14;
    default:
        return 0;
    }
}

} // namespace

enKreisTyp CKreisZone::getAnzeigeTyp() const
{
    if (kreisTyp == KreisTyp::Randzone && stehtInKette(getReferenz()))
        return KreisTyp::IntegrierteRandzone;
    // A feed line with a factor of 0.8 is shown as insulated, one with 1 is not; kreisTyp itself
    // stays unchanged.
    if (kreisTyp == KreisTyp::Zuleitung && dblLess(laengenFaktor, 1, kZeroTolerance))
        return KreisTyp::ZuleitungGedaemmt;
    return kreisTyp;
}

CString CKreisZone::getKreisTypKuerzel(bool uebersetzt) const
{
    return getKreisTypKuerzelText(getAnzeigeTyp(), uebersetzt);
}

CString CKreisZone::getKreisTypName() const
{
    return getKreisTypText(getAnzeigeTyp());
}

// Letter case does not matter. An unknown key leaves the kind as it was, and the answer is true
// then too.
bool CKreisZone::setKreisTypAusSchluessel(const CString& schluessel)
{
    const auto eintrag = std::ranges::find(kTypSchluessel, schluessel.toUpper(),
                                           [](const TypSchluessel& e) { return CString(e.schluessel); });
    if (eintrag != std::end(kTypSchluessel)) {
        kreisTyp = eintrag->typ;
        if (kreisTyp == KreisTyp::Blindflaeche)
            anbinden(nullptr);
    }
    return true;
}

CString CKreisZone::getVerlegemusterText(bool intern) const
{
    return getVerlegemusterKuerzel(verlegemuster, intern);
}

bool CKreisZone::setVerlegemuster(const CString& text, bool intern)
{
    const std::optional<enVerlegemuster> muster = findeVerlegemuster(text, intern);
    const CBauteilElementFHK* bauteil = getBauteilElement();
    // Without a component there is nothing to restrict the choice, and each recognised pattern is
    // taken. After a refusal the old pattern stays.
    if (!muster || (bauteil && !bauteil->isVerlegemusterErlaubt(*muster)))
        return false;
    verlegemuster = *muster;
    return true;
}

CString CKreisZone::getTypName() const
{
    const CProElement* raum = getRaum();
    return raum ? Format("%s %s", getKreisTypKuerzel(true), raum->getTypName()) : CString();
}

int CKreisZone::getBildIndex() const
{
    return theApp.GetElementImageIndex(ElementTyp::KreisZone) + bildVersatz(kreisTyp);
}
