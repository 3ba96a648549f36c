/*
 * Supplies the list generators with layout files, printable texts and queries on the open project.
 * beginneListe starts a print: it gives the engine the layout and an emptied tree, which the
 * generator then fills in place. The room queries start at the building of the open project and
 * find nothing when there is none, so a generator need not check for a project itself. The zone
 * helpers climb from a zone's reference to the connections above it.
 */
#include "printing/Druckliste.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/hydraulics/Wasser.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "frame/Numeric.h"
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/Raum.h"
#include "koravel/elements/VerteilerElement.h"
#include "model/ElexFKHRaum.h"
#include "model/buildup/FBHRasterdaten.h"
#include "pendrix/Files.h"
#include "pendrix/PrintEngine.h"
#include "pendrix/Translation.h"
#include "pendrix/UnitFactors.h"

#include <limits>

namespace {

constexpr char kTitelmarkeHeizen[] = "<font color=#ff0000>";
constexpr char kTitelmarkeKuehlen[] = "<font color=#0000ff>";

CString vorlagenDatei(const char* vorlage)
{
    return getDatenVerzeichnis() + "Flaechentemperierung\\User-Standards\\PrintLayouts\\" + vorlage;
}

const CProElement* gebaeude()
{
    // The null result for a missing project or building is what alleRaeume turns into an empty
    // list.
    return getAktProjekt() ? getAktProjekt()->getGebaeude() : nullptr;
}

} // namespace

CString Druckvorlage::pfad(const char* vorlage)
{
    return CLocalizer::GetLocalizedFile(vorlagenDatei(vorlage));
}

bool Druckvorlage::istVorhanden(const char* vorlage)
{
    return fileExists(CLocalizer::GetLocalizedFileEx(vorlagenDatei(vorlage), getSprachKennung()));
}

void beginneListe(CPrintEngine& engine, CDC* dc, const char* vorlage, CDataTree& baum)
{
    engine.SetMaskFilePath(Druckvorlage::pfad(vorlage));
    if (dc)
        engine.SetEngineDC(dc);
    // The generators keep their trees between calls, so the rows of the last print must go first.
    // The engine gets the address before the new rows exist, so the tree has to outlive the print.
    baum.cleanUp();
    engine.SetDataPtr(&baum);
}

CString fallTitel(const CString& titel, bool kuehlfall)
{
    return (kuehlfall ? kTitelmarkeKuehlen : kTitelmarkeHeizen) + titel;
}

CString einzeilig(CString text)
{
    // The pair is replaced before the single line feed, so "a\r\nb" becomes "a b"; the other way
    // round the carriage return would stay in the text.
    return text.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\n', u' ');
}

CString positivOderLeer(double wert)
{
    return wert > 0 ? Format("%.2f", wert) : CString();
}

double gewichtetesMittel(double gewichteteSumme, double massenstrom)
{
    // 100 kg/h at 30 °C and 300 kg/h at 34 °C sum up to 13200, and over 400 kg/h that makes 33 °C.
    return massenstrom > 0 ? gewichteteSumme / massenstrom : std::numeric_limits<double>::quiet_NaN();
}

double volumenstromOderNull(double massenstrom, double vorlauf, double spreizung)
{
    return finiteOrZero(berechneVolumenstromMittel(massenstrom, vorlauf, spreizung));
}

std::vector<Raum*> alleRaeume()
{
    return gebaeude() ? gebaeude()->descendants<Raum>(ElementTyp::Raum) : std::vector<Raum*>();
}

bool gibtEsRaum(const std::function<bool(const CProElement&)>& bedingung)
{
    return std::ranges::any_of(alleRaeume(), [&](const Raum* raum) { return bedingung(*raum); });
}

bool hatZonen(const CProElement& element)
{
    return element.findNextElement(ElementTyp::KreisZone) != nullptr;
}

bool istFallAktiv(const CProElement* raum, bool kuehlfall)
{
    const CElexFKHRaum* daten = CElexFKHRaum::von(raum);
    return daten && daten->isFallAktiv(kuehlfall);
}

bool hatZonenImFall(const CProElement& raum, bool kuehlfall)
{
    return istFallAktiv(&raum, kuehlfall) && hatZonen(raum);
}

CString raumText(const CProElement& raum)
{
    return raum.getNummer() + u' ' + raum.getTypName();
}

CKreisEingang* anschlussVon(const CKreisZone& zone)
{
    const CRefKreisZone* referenz = zone.getReferenz();
    return referenz ? referenz->getParentOfClass<CKreisEingang>() : nullptr;
}

CKreisEingang* aeussererKreis(CKreisEingang* anschluss)
{
    // Each step lands on a circuit connection, so the Tichelmann test matters only for the
    // connection passed in. With circuit B inside circuit A, the climb from B ends at A.
    while (anschluss && anschluss->getTyp() != ElementTyp::Tichelmann) {
        auto* darueber = anschluss->getParentOfType<CKreisEingang>(ElementTyp::KreisEingang);
        if (!darueber)
            break;
        anschluss = darueber;
    }
    return anschluss;
}

double verlegeabstandCm(const CKreisZone& zone)
{
    return zone.getSystemDaten().verlegeabstand / kMmProCm;
}

CString verlegeabstandText(const CKreisZone& zone)
{
    const CString& name = zone.getSystemDaten().name;
    return name.isEmpty() ? Format("%.1f %s", verlegeabstandCm(zone), "cm"_tr) : name;
}
