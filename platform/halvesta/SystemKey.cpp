#include "halvesta/SystemKey.h"

#include "ombrell/Katalog.h"

#include <QLocale>

namespace {

constexpr QChar kSeparator = u':';
constexpr int kLetzteArt = 2;

/// Positions in a key, from 0.
enum Wert { Datensatz, Gruppe, Art, System, Rohr, DaemmCode, Belag, TemperaturHeizen, TemperaturKuehlen };

CString baueKey(const FhkSystem& system, QStringList weitere)
{
    if (!system.datensatz)
        return {};
    const bool istGruppe = matGetParent(system.datensatz) != matDataSetRoot(system.datensatz);
    const QStringList werte = {matGetDataSetKuerzel(system.datensatz),
                               istGruppe ? matGetLinkKey(system.datensatz) : CString(), CString::number(system.art),
                               matGetRecordKey(system.system), matGetRecordKey(system.rohr)};
    for (CString& wert : weitere)
        wert.remove(kSeparator);
    return (werte + weitere).join(kSeparator);
}

CString kuerzesteForm(double zahl)
{
    return CString::number(zahl, 'f', QLocale::FloatingPointShortest);
}

bool fuehrtSystem(const CMatTable* gruppe, MatRecord system)
{
    return matHasRecord(matTable(gruppe, "Systemplatten"), system) ||
           matTable(matTable(gruppe, "Systemsets"), matGetRecordKey(system));
}

bool fuehrtRohr(const CMatTable* gruppe, MatRecord rohr)
{
    const CMatTable* rohre = matTable(gruppe, "Rohrdaten");
    return rohre ? matHasRecord(rohre, rohr) : rohr != 0;
}

std::optional<FhkSystem> loeseSystemAuf(const QStringList& werte)
{
    if (werte.size() <= Rohr)
        return std::nullopt;
    const CString tabelle = werte[Gruppe].isEmpty() ? "FBHSysteme" : "FBHSystemGruppen." + werte[Gruppe];
    bool istZahl = false;
    const FhkSystem system{matRootTable(werte[Datensatz] + '\\' + tabelle), werte[Art].toInt(&istZahl),
                           matFindRecord(werte[System]), matFindRecord(werte[Rohr])};
    if (!istZahl || system.art < 0 || system.art > kLetzteArt || !fuehrtSystem(system.datensatz, system.system) ||
        !fuehrtRohr(system.datensatz, system.rohr))
        return std::nullopt;
    return system;
}

} // namespace

void halvestaKeyForBauteil(CString* key, const FhkSystem* system)
{
    *key = baueKey(*system, {});
}

void halvestaKeyForVerlegeflaeche(CString* key, const FhkSystem* system, const FhkVerlegeflaeche* flaeche)
{
    *key = baueKey(*system, {CString::number(flaeche->daemmCode), flaeche->belag,
                             kuerzesteForm(flaeche->temperaturHeizen), kuerzesteForm(flaeche->temperaturKuehlen)});
}

void halvestaKeyForRohrverlegung(CString* key, const FhkSystem* system, const FhkRohrverlegung* verlegung)
{
    *key = baueKey(*system, {CString::number(verlegung->verlegemuster), CString::number(verlegung->abstand),
                             matGetLinkKey(verlegung->modulTabelle), matGetRecordKey(verlegung->modul)});
}

bool halvestaResolveBauteil(const CString* key, FhkSystem* system)
{
    const std::optional<FhkSystem> gefunden = loeseSystemAuf(key->split(kSeparator));
    *system = gefunden.value_or(*system);
    return gefunden.has_value();
}

bool halvestaResolveVerlegeflaeche(const CString* key, FhkSystem* system, FhkVerlegeflaeche* flaeche)
{
    const QStringList werte = key->split(kSeparator);
    bool hatDaemmung = false;
    const int daemmCode = werte.value(DaemmCode).toInt(&hatDaemmung);
    if (!hatDaemmung || !halvestaResolveBauteil(key, system))
        return false;

    flaeche->daemmCode = daemmCode;
    if (!werte.value(Belag).isEmpty())
        flaeche->belag = werte[Belag];
    flaeche->temperaturHeizen = parseNumber(werte.value(TemperaturHeizen)).value_or(flaeche->temperaturHeizen);
    flaeche->temperaturKuehlen = parseNumber(werte.value(TemperaturKuehlen)).value_or(flaeche->temperaturKuehlen);
    return true;
}
