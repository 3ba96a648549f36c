/*
 * Puts labels into the drawing and keeps them in step with the zones and manifolds they describe.
 * A new label takes its layer and colour from the project or the configuration and its text lines
 * from the element's metadata tree. For a zone the handle is then stored twice: as a key on the
 * element and in the extended data of its drawing object. Refreshing goes by the stored key.
 * Labelling starts with beginneBeschriftung, which fails without a connection.
 */
#include "exchange/metadata/Etiketten.h"

#include "circuits/zones/KreisZone.h"
#include "drumvik/CadDatenListe.h"
#include "exchange/metadata/Metadaten.h"
#include "frame/ElementTyp.h"
#include "frame/Scopes.h"
#include "frame/SolvantoApp.h"
#include "koravel/CadKeys.h"
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "model/ElexVerteiler.h"
#include "pendrix/Files.h"

namespace {

QStringList etikettZeilen(const CKreisZone& zone)
{
    QStringList zeilen;
    // The tree is a temporary that lives to the end of the statement, so the attribute node inside
    // it stays valid while it is read. Asking for the attribute part is what puts that node into
    // the tree.
    zone.etikettTexteLesen(zeilen, *zone.metadatenBaumErstellen(MetadatenTeil::Attribute)->FindChild("Attributes"));
    return zeilen;
}

void setzeKonfiguriertesFormat()
{
    cadEtikettFormatSetzen(theApp.acLayerFbTexte, theApp.acColorFbTexte);
}

void setzeFormatFuer(const CProElement* geschoss)
{
    // Storeys are counted from 1 here: the third child has index 2 and position 3. Position 0
    // stands for an element without a storey.
    const int position = geschoss && geschoss->getParent() ? geschoss->getParent()->getChildIndex(geschoss) + 1 : 0;
    const CHtProjekt& projekt = *getAktProjekt();
    if (projekt.projektEtikettEinstellungAktiv(position))
        cadEtikettFormatSetzen(projekt.getCadEinstellungen().etikettLayer, projekt.getCadEinstellungen().etikettFarbe);
    else
        setzeKonfiguriertesFormat();
}

bool schreibeEtikett(const CString& handle, const QStringList& zeilen, EtikettFormat format)
{
    if (format == EtikettFormat::Konfiguration) {
        cadEtikettVorbereiten();
        setzeKonfiguriertesFormat();
    }
    return cadEtikettAktualisieren(handle, zeilen);
}

} // namespace

bool CKreisZone::etikettInCad()
{
    const CCadScope cad;
    if (!beginneBeschriftung())
        return false;
    const CPrintLanguageScope sprache;
    CString handle = getElementCADKey(this, CadSlot::Etikett);
    // The old handle goes in, so an existing label is replaced; the new one comes back in the same
    // variable and has to be linked and saved afterwards.
    if (!fuegeEtikettEin(theApp.acHkrtextg, getParentOfType(ElementTyp::Geschoss), etikettZeilen(*this), handle))
        return false;
    verweiseAufEtikett(*this, handle);
    saveElementCADKey(this, handle, CadSlot::Etikett);
    getAktProjekt()->setModified();
    return true;
}

void kreiszonenWaehlenUndBeschriften()
{
    const CCadScope cad;
    if (!beginneBeschriftung())
        return;
    waehleZumBeschriften("@Objektwahl Beschriften@\nKreis wählen:"_tr,
                         "@Objektwahl Beschriften@\nUngültiges Element gewählt!"_tr, ElementTyp::KreisZone,
                         [](CProElement& zone) { return static_cast<CKreisZone&>(zone).etikettInCad(); });
}

bool beginneBeschriftung()
{
    if (!isCadAktiv())
        return false;
    cadAufrufen("QadraMessageNewLabelingFuncsAvailable");
    return true;
}

void waehleZumBeschriften(const CString& aufforderung, const CString& ungueltig, int elementTyp,
                          const std::function<bool(CProElement&)>& beschrifte)
{
    CadObjekt objekt;
    while (cadObjektWaehlen(aufforderung, objekt) == kCadOk) {
        CCadDatenListe daten(objekt);
        if (!daten)
            return;
        CProElement* element = daten.cadXDatenFinden(DxfCode::Handle) ? findElementByCADKey(daten.getText()) : nullptr;
        // A wrong pick is reported and the loop goes on. It ends when the selection fails, no data
        // can be read or the callback says no.
        if (!element || element->getTyp() != elementTyp)
            cadMeldung(ungueltig);
        else if (!beschrifte(*element))
            return;
    }
}

bool fuegeEtikettEin(const CString& blockName, const CProElement* geschoss, const QStringList& zeilen, CString& handle)
{
    setzeFormatFuer(geschoss);
    const CString block = getDatenVerzeichnis() + "Flaechentemperierung\\User-Standards\\Labels\\" + blockName + ".dwg";
    return cadEtikettEinfuegen(CLocalizer::GetLocalizedFileEx(block, getSprachKennung()), handle, zeilen);
}

void verweiseAufEtikett(const CProElement& element, const CString& handle)
{
    CadObjekt objekt;
    if (cadHandleZuObjekt(getElementCADKey(&element), objekt) != kCadOk)
        return;
    CCadDatenListe daten(objekt);
    if (!daten)
        return;
    if (!daten.cadXDatenFinden(DxfCode::XDatenBeginn))
        daten.cadXDatenCodeAnhaengen(DxfCode::XDatenBeginn, 1);
    if (!daten.cadXDatenFinden(DxfCode::Anwendung))
        daten.cadXDatenSetzen(DxfCode::Anwendung, cadXDatenFilter());
    // The change applies to the entry that the search has just found, so the search must directly
    // precede it.
    if (daten.cadXDatenFinden(DxfCode::Verweis))
        daten.cadXDatenAendern(handle);
    else
        daten.cadXDatenSetzen(DxfCode::Verweis, handle);
    cadObjektAendern(daten.getListe());
}

void aktualisiereEtikett(CKreisZone& zone, EtikettFormat format)
{
    const CString handle = getElementCADKey(&zone, CadSlot::Etikett);
    // The key is dropped just when the CAD is connected and the rewrite fails. Without a
    // connection nothing is known about the label, so the key stays.
    if (!handle.isEmpty() && isCadAktiv() && !schreibeEtikett(handle, etikettZeilen(zone), format))
        resetElementCADKey(&zone, CadSlot::Etikett);
}

void aktualisiereEtiketten(CElexVerteiler& verteiler, EtikettFormat format)
{
    QStringList handles = {getElementCADKey(verteiler.owner, CadSlot::Etikett),
                           getElementLastSavedCADKey(verteiler.owner, CadSlot::Etikett)};
    // Either key may be missing. The empty ones go first, so a manifold without labels skips
    // building its tree.
    handles.removeAll(CString());
    if (handles.isEmpty())
        return;
    QStringList zeilen;
    CElexVerteiler::etikettTexteLesen(zeilen, *verteiler.metadatenBaumErstellen());
    for (const CString& handle : handles)
        schreibeEtikett(handle, zeilen, format);
}
