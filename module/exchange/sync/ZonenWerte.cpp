/*
 * Shared steps for reading a circuit zone: setting its module and area factor, numbering its
 * outlet and checking where it hangs. A zone is placed in a circuit through its reference element,
 * so both checks look for that reference among the children of a connection or of another zone's
 * reference. The numbering keeps the numbers at a manifold distinct by swapping.
 */
#include "exchange/sync/ZonenWerte.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "circuits/zones/ZonenModul.h"
#include "exchange/sync/SystemKeyWert.h"
#include "frame/ElementTyp.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/buildup/KatalogSpalten.h"
#include "ombrell/Katalog.h"

#include <algorithm>

bool uebernehmeModul(CKreisZone& zone, const CBauteilElementFHK& bauteil, const CString& systemKey)
{
    const CString tabellenName = tavStrUtil::GetSubStr(systemKey, SystemKeyWert::Tabelle, u':');
    const CString modulKey = tavStrUtil::GetSubStr(systemKey, SystemKeyWert::Datensatz, u':');
    if (zone.istZuleitung() || tabellenName.isEmpty() || modulKey.isEmpty())
        return false;
    CMatTable* tabelle = matTable(bauteil.getTabelle("Modulabmessungen"), tabellenName);
    if (!tabelle)
        return false;

    // All checks are done by now, so a refusal leaves the zone unchanged. The module must be set
    // first, because the factor is calculated from it.
    setzeModul(zone, tabelle, matFindRecord(modulKey));
    setzeModulFlaechenFaktor(zone);
    return true;
}

void setzeModulFlaechenFaktor(CKreisZone& zone)
{
    const MatZeile modul = getModulZeile(zone);
    const double modulFlaeche = modul.zahl(ModulSpalte::WirksameFlaeche).value_or(0);
    // A module of 8 m² in a zone of 10 m² gives 0.8; one of 12 m² is capped at 1.
    if (matHasRecord(modul.table, modul.record) && zone.flaeche > 0)
        zone.flaechenFaktor = std::min(modulFlaeche / zone.flaeche, 1.0);
}

void setzeAnschlussNummer(CKreisEingang* eingang, int nummer)
{
    const CProElement* verteiler = eingang ? eingang->getParent() : nullptr;
    if (nummer < 1 || !verteiler || verteiler->getTyp() != ElementTyp::Verteiler || eingang->nummer == nummer)
        return;
    const std::vector<CKreisEingang*> eingaenge = verteiler->children<CKreisEingang>();
    // The holder of the number is changed first, while the connection still has its former one:
    // giving 3 to connection 1 turns the old 3 into 1.
    if (const auto belegt = std::ranges::find(eingaenge, nummer, &CProElement::nummer); belegt != eingaenge.end())
        (*belegt)->setNummer(eingang->nummer);
    eingang->setNummer(nummer);
}

bool hatEigenenAnschluss(const CKreisZone& zone, const CProElement& verteiler)
{
    const CKreisEingang* eingang = zone.getKreisEingang();
    // A single child that is this zone's reference rules out a connection shared with other zones.
    return eingang && eingang->isChildOf(&verteiler) && eingang->getChildCount() == 1 &&
           eingang->hatKind(zone.getReferenz());
}

bool haengtDirektHinter(const CKreisZone& zone, const CProElement& andereZone)
{
    const CProElement* referenz = andereZone.getVerknuepftesElement(ElementTyp::RefKreisZone);
    return referenz && referenz->hatKind(zone.getReferenz());
}
