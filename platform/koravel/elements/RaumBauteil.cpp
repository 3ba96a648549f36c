/*
 * Describes the kinds of room component in one table and lets a component work out its area, usual
 * neighbour and values from it and from its parent. Kind texts and the neighbour set by setArt
 * both come from the table. Temperatures are not stored here but asked of the parent, and the area
 * follows the same rule as a room's.
 */
#include "koravel/elements/RaumBauteil.h"

#include "koravel/HtProjekt.h"
#include "koravel/elements/Rechteck.h"
#include "pendrix/Translation.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kGleicheFlaeche = 1e-6; // m²

// A kind needs a row here to have a text and a usual neighbour; without one, the text is empty and
// setArt leaves the neighbour as it was.
constexpr BauteilArtInfo kArten[] = {
    {RaumbauteilArt::Fussboden, "FB", "Fußboden", NachbarArt::Beheizt},
    {RaumbauteilArt::Decke, "DE", "Decke", NachbarArt::Beheizt},
    {RaumbauteilArt::Dach, "DA", "Dach", NachbarArt::Aussenluft},
    {RaumbauteilArt::Aussenwand, "AW", "Außenwand", NachbarArt::Aussenluft},
    {RaumbauteilArt::Innenwand, "IW", "Innenwand", NachbarArt::Beheizt},
    {RaumbauteilArt::Aussenfenster, "AF", "Außenfenster", NachbarArt::Aussenluft},
    {RaumbauteilArt::Aussentuer, "AT", "Außentür", NachbarArt::Aussenluft},
    {RaumbauteilArt::Innenfenster, "IF", "Innenfenster", NachbarArt::Beheizt},
    {RaumbauteilArt::Innentuer, "IT", "Innentür", NachbarArt::Beheizt},
    {RaumbauteilArt::Dachfenster, "DF", "Dachfenster", NachbarArt::Aussenluft},
};

const BauteilArtInfo* findArt(int art)
{
    const auto* found = std::ranges::find(kArten, art, &BauteilArtInfo::art);
    return found == std::end(kArten) ? nullptr : found;
}

} // namespace

std::span<const BauteilArtInfo> getBauteilArten()
{
    return kArten;
}

CString getBauteilTypText(int art, bool kurz)
{
    const BauteilArtInfo* info = findArt(art);
    return info ? TranslateText(kurz ? info->kuerzel : info->text) : CString();
}

void RaumBauteil::setArt(int neueArt)
{
    art = neueArt;
    if (const BauteilArtInfo* info = findArt(art))
        nachbarArt = info->nachbarArt;
}

double RaumBauteil::getFlaeche() const
{
    return rechteckOderFlaeche(breite.getValue(), laenge.getValue(), flaeche, isFlaecheEingegeben());
}

void RaumBauteil::setFlaecheEingegeben(bool an)
{
    flags = an ? flags | ElementFlag::FlaecheEingegeben : flags & ~ElementFlag::FlaecheEingegeben;
}

double RaumBauteil::getWert(int wertId, double fallback) const
{
    if (wertId == WertId::WertFussboden)
        return m_wertFussboden;
    // A component without a parent has no room to ask, so the caller's fallback comes back.
    if (wertId == WertId::RaumtemperaturHeizen || wertId == WertId::RaumtemperaturKuehlen)
        return getParent() ? getParent()->getWert(wertId, fallback) : fallback;
    return CProElement::getWert(wertId, fallback);
}

bool RaumBauteil::setWert(int wertId, double wert)
{
    // False tells the caller that the value was not taken; this class stores just the one id.
    if (wertId != WertId::WertFussboden)
        return false;
    m_wertFussboden = wert;
    return true;
}

void RaumBauteil::refreshState()
{
    // Older hosts let width × length win, and kept the former area when the measures changed.
    const int version = getAktProjekt()->getDateiVersion();
    const double rechteck = breite.getValue() * laenge.getValue();
    // With 4 × 3 m and a stored area of 10 m² in such a project, clearing the flag makes
    // getFlaeche return 12 instead of 10. Version 0 is left alone, and so are components without
    // an area or a full rectangle, since there is nothing to compare.
    if (version > 0 && version < CHtProjekt::kVersionMitEingegebenerFlaeche && flaeche > 0 && rechteck > 0 &&
        std::abs(flaeche - rechteck) > kGleicheFlaeche)
        setFlaecheEingegeben(false);
}

void RaumBauteil::felder(CProAttBase& io)
{
    // One list serves loading and saving, so a new field that is to be kept has to be named here.
    io(art, anzahl, breite, laenge, flaeche, nachbarArt, himmelsrichtung, temperierteFlaeche, m_wertFussboden);
}
