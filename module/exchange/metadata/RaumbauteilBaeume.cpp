// The trees in which a laying area describes itself to the CAD.

#include "circuits/zones/KreisZone.h"
#include "exchange/metadata/Metadaten.h"
#include "exchange/metadata/Verlegedaten.h"
#include "exchange/sync/CadUpdateFlags.h"
#include "frame/Numeric.h"
#include "koravel/CadKeys.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/RaumBauteil.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/UnitFactors.h"

namespace {

/// In mm.
double daemmDicke(const CElexFKHRaumbauteil& flaeche, const CBauteilElementFHK& bauteil)
{
    // The value depends on the surface's insulation case and option; 0.03 m becomes 30.
    return bauteil.getSchichtaufbauWertA(flaeche.daemmFall, flaeche.daemmOption) * kMmProM;
}

void addZeichnungsdaten(CNode& daten, const CElexFKHRaumbauteil& flaeche)
{
    // While the key is unchanged, what was changed in the drawing holds.
    if (const CString key = flaeche.getSystemKey(); key != flaeche.getCadSystemKey())
        daten.SetStrLeafValue("systemKey", key);
    // The plate measures and the insulation go out whether or not the key has changed, but only
    // with a build-up.
    if (const CBauteilElementFHK* bauteil = flaeche.getBauteilElement()) {
        daten.SetDblLeafValue("isoElementLength", bauteil->plattenMass1);
        daten.SetDblLeafValue("isoElementWidth", bauteil->plattenMass2);
        daten.SetDblLeafValue("thicknessInsulation", daemmDicke(flaeche, *bauteil));
    }
}

// Null means that there is nothing to send: the element is neither a laying area nor a zone, or
// the zone itself gave no tree. A laying area is asked with an empty list, so the descent ends
// with it and its own children are not nested.
std::unique_ptr<CNode> updateBaumVon(CProElement* element, unsigned flags)
{
    if (const CElexFKHRaumbauteil* oeffnung = CElexFKHRaumbauteil::von(element))
        return oeffnung->cadUpdateBaumErstellen({}, flags);
    const auto* zone = elementCast<CKreisZone>(element);
    return zone ? zone->pipeAreaBaumErstellen(flags) : nullptr;
}

} // namespace

// The drawing key is in every tree, whatever teile says. The ErweiterteDaten bit has no effect
// here, since a laying area writes no "EED".
std::unique_ptr<CNode> CElexFKHRaumbauteil::metadatenBaumErstellen(unsigned teile) const
{
    std::unique_ptr<CNode> metadaten = erzeugeMetadaten(*owner);
    if (teile & MetadatenTeil::Attribute) {
        addParameter(addAttributes(*metadaten, *owner),
                     {
                         {"TAV_IN_TMP_SYSTEM_KEY", getSystemKey()},
                         {"TAV_BA_ZONE_AREA:FLAE", Messwert{getFlaeche(), enUnit::SquareMeter, enUnitPrec::Tenths}},
                     });
    }
    if (teile & MetadatenTeil::Zeichnungsdaten)
        addZeichnungsdaten(metadaten->AddChild("CadData"), *this);
    return metadaten;
}

// Nests just the elements that the caller passes, in their order, and hands the same flags on to
// each. The flags also travel in the tree itself.
std::unique_ptr<CNode> CElexFKHRaumbauteil::cadUpdateBaumErstellen(const std::vector<CProElement*>& elemente,
                                                                   unsigned flags) const
{
    const RaumBauteil& element = *getRaumbauteil();
    auto baum = std::make_unique<CNode>("rbFKH");
    // A surface that is not yet in the drawing goes without "elementId"; "ProEl" still carries its
    // id.
    if (hatCADElement(owner))
        baum->AddLeaf("elementId", getElementCADKey(owner));
    baum->AddLeaf("updateFlags", static_cast<int>(flags));
    baum->AddLeaf("ProEl", element.getId(), element.getTypText());

    if (flags & CadUpdateFlags::ZuCad) {
        // The drawing lays a surface out as the rectangle of the measures that it is sent, and a room of another shape
        // is none: it goes with its area alone.
        const bool masseDesRaums = RaumbauteilArt::istWaagerecht(element.art) && !isLaengeVorgegeben() &&
                                   !isBreiteVorgegeben() && bedecktRaum();
        // Only measures taken over from the room are tested. Length 5 and width 4 in a room of 20
        // are sent as they are; in an L-shaped room of 16 both go as 0. A given length or width
        // skips the test.
        const bool rechteck = !masseDesRaums || isNearlyEqual(getLaenge() * getBreite(), getRaum()->getFlaeche());
        baum->AddLeaf("Area", element.getFlaeche(), rechteck ? getBreite() : 0.0, rechteck ? getLaenge() : 0.0);
        if (const CBauteilElementFHK* bauteil = getBauteilElement()) {
            // All three in mm, the same values that addZeichnungsdaten writes into the metadata.
            baum->AddLeaf("IsoDat", bauteil->plattenMass1, bauteil->plattenMass2, daemmDicke(*this, *bauteil));
            baum->AddLeaf("SysKey", getSystemKey());
        }
    }
    for (CProElement* kind : elemente) {
        // Elements without a tree are left out, so the branches may be fewer than the elements
        // passed.
        if (std::unique_ptr<CNode> zweig = updateBaumVon(kind, flags))
            baum->AddChild(std::move(zweig));
    }
    return baum;
}
