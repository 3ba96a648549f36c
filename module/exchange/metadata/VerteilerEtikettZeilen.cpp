// The manifold's label as the lines that the host asks for: a section for the manifold, and one for each circuit.

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "exchange/metadata/Verlegedaten.h"
#include "frame/ElementTyp.h"
#include "frame/Numeric.h"
#include "koravel/elements/VerteilerElement.h"
#include "model/ElexVerteiler.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/buildup/FBHRasterdaten.h"
#include "ombrell/Katalog.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"

namespace {

// Opens each section, first the manifold's and then one per circuit.
constexpr char kAbschnitt[] = "ETIKETT";

struct ZonenSumme
{
    double flaeche = 0;
    CString raster;
};

// Looks through all zone references below the circuit and skips those without a zone or of another
// type. The areas add up, but the spacing text is that of the last zone found. Without a match the
// area is 0 and the text empty.
ZonenSumme summiereZonen(const CKreisEingang& eingang, enKreisTyp typ)
{
    ZonenSumme summe;
    for (const CRefKreisZone* referenz : eingang.descendants<CRefKreisZone>()) {
        const CKreisZone* zone = referenz->getZone();
        if (zone && zone->kreisTyp == typ) {
            summe.flaeche += zone->flaeche;
            summe.raster = zone->getSystemDaten().getText("%.1f cm");
        }
    }
    return summe;
}

void addArtikel(QStringList& lines, const CMatArtikelListe& material)
{
    const CString text = material.empty() ? CString() : matOwnerRow(material.m_quellSatz).text(0).value_or(CString());
    // A text of two lines is parted at the carriage return, and the + 2 steps over the line feed
    // behind it: "AB\r\nCD" has its break at 2 and goes on at 4. An empty material list still
    // gives one line.
    const qsizetype umbruch = text.indexOf(u'\r');
    if (umbruch > 0)
        lines << Format("TL %s"_tr, text.left(umbruch)) << Format("TL %s"_tr, text.mid(umbruch + 2));
    else
        lines << Format("TL %s"_tr, text);
}

// If both zone types have area, each line shows both values, occupied zone first, parted by a
// backslash: 12.5 and 3.25 give 12.50\3.25.
void addZonen(QStringList& lines, const CKreisEingang& eingang)
{
    const ZonenSumme aufenthalt = summiereZonen(eingang, KreisTyp::Aufenthaltszone);
    const ZonenSumme rand = summiereZonen(eingang, KreisTyp::Randzone);
    if (aufenthalt.flaeche > 0 && rand.flaeche > 0) {
        lines << Format("TL Raster: %s"_tr, CString(aufenthalt.raster + u'\\' + rand.raster))
              << Format("TL Fläche: %.2f\\%.2f m²"_tr, roundToDecimals(aufenthalt.flaeche, 2),
                        roundToDecimals(rand.flaeche, 2));
    } else {
        // At most one type has area here. If neither has, the edge zone's sum is shown with 0.00.
        const ZonenSumme& summe = aufenthalt.flaeche > 0 ? aufenthalt : rand;
        lines << Format("TL Raster: %s"_tr, summe.raster)
              << Format("TL Fläche: %.2f m²"_tr, roundToDecimals(summe.flaeche, 2));
    }
}

void addSystem(QStringList& lines, const CString& name)
{
    // The second line keeps the "mit": "Platte mit Folie" is cut at 7. A name that begins with it
    // stays whole, because the first line would be empty.
    const qsizetype zusatz = name.indexOf("mit");
    if (zusatz > 0)
        lines << Format("TL System: %s"_tr, name.left(zusatz)) << Format("TL %s"_tr, name.mid(zusatz));
    else
        lines << Format("TL System: %s"_tr, name);
}

void addKreis(QStringList& lines, CKreisEingang& eingang)
{
    lines << kAbschnitt;
    if (const CKreisZone* zone = eingang.getHauptZone())
        lines << Format("TL Kreis: %s"_tr, zone->getTypName());
    lines << Format("TL Anb.: %s"_tr, eingang.getNummer());
    addZonen(lines, eingang);
    // Rounding has to come before the cut to int: 87.6 m shows as 88, where the cut alone would
    // give 87.
    lines << Format("TL Rohrlänge: %d m"_tr, truncateToInt(roundToDecimals(eingang.getGesamtRohrlaenge(true), 0)));

    // Control type and setting are both read for the case reported by istLetzterFallKuehlung, so
    // the wording and the value belong together.
    const bool kuehlfall = eingang.istLetzterFallKuehlung();
    const bool mitPumpe = eingang.getRegelungsArt(kuehlfall) == RegelungsArt::Pumpe;
    lines << Format(mitPumpe ? "TL Pumpe: %s"_tr : "TL Ventilst.: %s"_tr,
                    eingang.getVentileinstellungText(kuehlfall, true, true));
    if (const CBauteilElementFHK* bauteil = eingang.getZonenSystemDaten())
        addSystem(lines, bauteil->getName());
}

} // namespace

// Adds nothing if there is no manifold; lines that are already in the list stay.
void CElexVerteiler::getLabelLines(QStringList& lines)
{
    const CVerteilerElement* verteiler = getVerteiler();
    if (!verteiler)
        return;
    lines << kAbschnitt << Format("TL %s", verteiler->getNummer()) << Format("TL %s", verteiler->getName())
          << Format("TL %i-fach", verteiler->getAnzahlKreise());
    addArtikel(lines, getMaterial(false));
    // Only outlets of type KreisEingang get a section, so a manifold with radiators has fewer
    // circuit sections than the count in its "-fach" line.
    for (CKreisEingang* eingang : verteiler->children<CKreisEingang>(ElementTyp::KreisEingang))
        addKreis(lines, *eingang);
}
