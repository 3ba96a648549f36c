/*
 * Converts the element between its members and a node of named records. Saving takes the base
 * class's node and adds one record per group of fields, leaving some groups out when they are
 * empty; loading gets one record at a time and picks the member by the record's name. The field
 * helpers serve both directions, so a single list of io calls fixes the order for writing and
 * reading, and that order is the stored format.
 */
#include "model/buildup/BauteilElementFHK.h"

#include "model/catalogue/FkhQds.h"

#include <algorithm>

namespace {

constexpr auto kGrunddaten = "GD";
constexpr auto kPlatte = "artPlatte";
constexpr auto kRohr = "artRohr";
constexpr auto kEstrichZusatz = "artEZM";
constexpr auto kRaster = "rasd";
constexpr auto kBilder = "DaemmFallBilder";
constexpr auto kModulLaengen = "fixDA";
constexpr auto kSchrankSet = "DefaultSchrankSet";
constexpr auto kRegelung = "DefaultRegelung";
constexpr auto kGesperrteRollen = "DisabledRolls";

void rasterFelder(CProAttBase io, CFBHRasterdaten& eintrag)
{
    io(eintrag.name, eintrag.verlegeabstand, eintrag.rohrProQm, eintrag.faktor1, eintrag.faktor2);
    // All three heating curves come first, then the three cooling curves; nesting this differently
    // would change the stored order.
    for (const bool kuehlfall : {false, true})
        io(eintrag.grenzkurve9K[kuehlfall], eintrag.grenzkurve15K[kuehlfall], eintrag.kennlinie[kuehlfall]);
}

void modulLaengenFelder(CProAttBase io, std::vector<std::pair<double, double>>& laengen)
{
    io.list(laengen, [&io](std::pair<double, double>& paar) { io(paar.first, paar.second); });
}

/// The texts up to the first empty one.
QStringList leseTexte(CProAttBase io)
{
    QStringList texte;
    for (;;) {
        CString text;
        io(text);
        if (text.isEmpty())
            return texte;
        texte.append(text);
    }
}

} // namespace

// Fields are matched by position alone, so a new one belongs at the very end; inserted earlier, it
// would shift all fields behind it in stored projects.
void CBauteilElementFHK::grunddaten(CProAttBase io)
{
    // References into aufbau, so that reading fills its parts directly.
    En1264::Korrektur& korrektur = aufbau.korrektur;
    En1264::Rohr& masse = aufbau.rohr;

    io(plattenFlags, datensatzKey, systemSetName, reserve1, systemTyp, bauteilWert, plattenWert2);
    io(korrektur.exponent, korrektur.a, korrektur.b);
    io(masse.aussendurchmesser, masse.mantelDurchmesser, masse.wandstaerke, rohrRauigkeit);
    io(masse.lambda, masse.mantelLambda, rohrInnendurchmesser);
    io(systemFlags, maxKreislaenge, maxDruckverlust, absMaxKreislaenge, absMaxDruckverlust, reserve2, modulWert);
    io(heizenErlaubt, kuehlenErlaubt, maxVorlaufHeizen, minVorlaufKuehlen, verlegeArt);
    // Older records end here.
    io(plattenMass2, plattenMass1, plattenMasseFehlen, kurveAusKatalog, AlsArtikel{rohrReferenz});
    io(erstesErlaubtesRaster, letztesErlaubtesRaster, systemText);
    io(AlsArtikel{zuleitungsRohr}, zuleitungInnendurchmesser, zuleitungRauigkeit);
}

ProNodePtr CBauteilElementFHK::saveToNode()
{
    ProNodePtr node = CBauteilElementForSchichtView::saveToNode();
    grunddaten(node->write(kGrunddaten));
    node->write(kPlatte)(systemplatte);
    node->write(kRohr)(rohr);
    if (estrichZusatz.m_quellSatz)
        node->write(kEstrichZusatz)(estrichZusatz);
    // One record per entry, in list order; loading appends them in the same order, which keeps
    // each entry's place.
    for (CFBHRasterdaten& eintrag : raster)
        rasterFelder(node->write(kRaster), eintrag);
    if (!daemmFallBilder.isEmpty()) {
        CProAttBase io = node->write(kBilder);
        // No count is written, so an entry must not be empty: leseTexte would stop there and drop
        // the rest.
        for (const CString& bild : std::as_const(daemmFallBilder))
            io(bild);
    }
    if (!modulLaengen.empty())
        modulLaengenFelder(node->write(kModulLaengen), modulLaengen);
    node->write(kSchrankSet)(m_verteilerSchrankSets);
    node->write(kRegelung)(m_einzelraumregelung);
    node->write(kGesperrteRollen)(gesperrteRollen);
    return node;
}

bool CBauteilElementFHK::readAttributes(const CProAttribut& record, LadeArt ladeArt)
{
    CProAttBase io = record.read();
    if (record.name == kGrunddaten) {
        ladeSystemDatensaetze(false);
        grunddaten(io);
        // Only the key is stored; the table pointer is derived from it on loading, and an empty
        // key gives null.
        datensatz = datensatzKey.isEmpty() ? nullptr : matRootTable(datensatzKey);
        // A negative number such as -1 has its high bits set and would pass for a set of flags; it
        // becomes 0, no flag at all.
        plattenFlags = std::max(plattenFlags, 0);
    } else if (record.name == kPlatte) {
        io(systemplatte);
    } else if (record.name == kRohr) {
        io(rohr);
    } else if (record.name == kEstrichZusatz) {
        io(estrichZusatz);
    } else if (record.name == kRaster) {
        // Appends without clearing, so entries already in the list stay in front.
        rasterFelder(io, raster.emplace_back());
    } else if (record.name == kBilder) {
        daemmFallBilder = leseTexte(io);
    } else if (record.name == kModulLaengen) {
        modulLaengenFelder(io, modulLaengen);
    } else if (record.name == kSchrankSet) {
        io(m_verteilerSchrankSets);
    } else if (record.name == kRegelung) {
        io(m_einzelraumregelung);
    } else if (record.name == kGesperrteRollen) {
        io(gesperrteRollen);
    } else {
        // Names not handled here belong to the base class, whose answer is passed on.
        return CBauteilElementForSchichtView::readAttributes(record, ladeArt);
    }
    return true;
}
