// Small services that the application object offers to the rest of the module.

#include "drumvik/Cad.h"
#include "frame/ElementTyp.h"
#include "frame/SolvantoApp.h"
#include "koravel/Baustoff.h"
#include "ombrell/Katalog.h"
#include "pendrix/Node.h"

#include <algorithm>

namespace {

struct BaumBild
{
    int elementTyp;
    int offset;
};

// Offsets count from baumBildBasis, and the O and N types of a pair share one: with a base of 40,
// WandO and WandN both get image 42.
constexpr BaumBild kBaumBilder[] = {
    {ElementTyp::BodenO, 0},
    {ElementTyp::BodenN, 0},
    {ElementTyp::WandO, 2},
    {ElementTyp::WandN, 2},
    {ElementTyp::DeckeO, 4},
    {ElementTyp::DeckeN, 4},
    {ElementTyp::FkhBaustoffGruppe, 6},
    {ElementTyp::FkhBauteilGruppe, 7},
    {ElementTyp::KreisZone, 8},
    {ElementTyp::RefKreisZone, 8},
    {ElementTyp::KreisEingang, 16},
    {ElementTyp::Anschluss, 17},
    {ElementTyp::Tichelmann, 18},
};

double frageCadModulVersion()
{
    constexpr auto kFunktion = "getSolvantoCADVersion";
    // Assumed for a CAD side that lacks the function; one that has it but gives no answer counts
    // as 0.
    constexpr double kVersionOhneAuskunft = 9.0;

    const CCadScope scope;
    if (!cadFunktionVorhanden(kFunktion))
        return kVersionOhneAuskunft;
    const std::unique_ptr<CNode> antwort = cadAufrufen(kFunktion);
    return antwort ? antwort->GetDblLeafValue("Version") : 0;
}

} // namespace

int CSolvantoApp::GetElementImageIndex(int elementTyp) const
{
    // A type that is not in the table gets the base image, the same as BodenO.
    const auto* bild = std::ranges::find(kBaumBilder, elementTyp, &BaumBild::elementTyp);
    return baumBildBasis + (bild == std::end(kBaumBilder) ? 0 : bild->offset);
}

int CSolvantoApp::findBaustoffElementId(MatRecord katalogNummer)
{
    const CHtBaustoff* baustoff = findBaustoff(katalogNummer);
    return baustoff ? baustoff->getId() : 0;
}

bool CSolvantoApp::getAbmessungenLBH(MatRecord record, double& laenge, double& breite, double& hoehe, double* wert4,
                                     double* wert5)
{
    matPrepareRecord(record);
    const CMatTable* tabelle = matRootTable("FBHSystemGruppen.AbmessungenLBH");
    if (!tabelle)
        tabelle = matRootTable("AbmessungenLBH");
    if (!tabelle)
        return false;

    // The position in the list is the column: length 0, breadth 1, height 2, the optional values 3
    // and 4. The column advances for a null pointer too, so leaving out wert4 does not shift
    // wert5.
    for (int spalte = 0; double* wert : {&laenge, &breite, &hoehe, wert4, wert5}) {
        if (wert)
            matGetDouble(*wert, tabelle, record, 0, spalte);
        ++spalte;
    }
    return true;
}

double CSolvantoApp::getCadModulVersion()
{
    // Losing the connection clears the stored version, so the next one is asked afresh. An answer
    // of 0 is not kept as known either: the next call asks again.
    if (!isCadAktiv())
        m_cadModulVersion = 0;
    else if (!(m_cadModulVersion > 0))
        m_cadModulVersion = frageCadModulVersion();
    return m_cadModulVersion;
}
