// Drawing and labelling manifolds.

#include "model/ElexVerteiler.h"

#include "drumvik/Cad.h"
#include "exchange/metadata/Etiketten.h"
#include "frame/ElementTyp.h"
#include "frame/Scopes.h"
#include "frame/SolvantoApp.h"
#include "frame/StrLeaf.h"
#include "koravel/CadKeys.h"
#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/elements/VerteilerElement.h"
#include "pendrix/Files.h"
#include "pendrix/Translation.h"

namespace {

/// An answer without a key says that the manifold is not in the drawing; without an answer nothing is known.
void uebernehmeKey(CProElement* verteiler, const CNode* antwort)
{
    if (!antwort)
        return;
    const CString key = getStrLeaf(*antwort, "elementId");
    // An unchanged key ends here, so that the project is not marked as modified for nothing.
    if (key == getElementCADKey(verteiler))
        return;
    if (key.isEmpty())
        resetElementCADKey(verteiler);
    else
        saveElementCADKey(verteiler, key);
    getAktProjekt()->setModified();
}

// Takes the metadata over, since the product node becomes their owner. If the call brings no
// answer, the manifold keeps its present key.
void setzeFamilieEin(CProElement* verteiler, std::unique_ptr<CNode> metadaten)
{
    CNode produkt("DtProductData");
    produkt.AddLeaf("FullRfaPath", nativePath(getDatenVerzeichnis() + "Flaechentemperierung\\Support\\Manifold.rfa"));
    produkt.AddLeaf("RfaType", "Standard");
    produkt.AddChild(std::move(metadaten));
    const auto antwort = cadAufrufen("DTDrawModelRevit", produkt);
    if (antwort)
        antwort->OutputDebugStringW();
    uebernehmeKey(verteiler, antwort.get());
}

// An apartment is replaced by the storey above it. Any other level is returned as found, null
// included when the stored id leads nowhere.
const CProElement* geschossVon(const CVerteilerElement& verteiler)
{
    const CProElement* ebene = findElementById(verteiler.zugeordneteEbeneId);
    return ebene && ebene->getTyp() == ElementTyp::Wohnung ? ebene->getParentOfType(ElementTyp::Geschoss) : ebene;
}

void beschrifte(CElexVerteiler& daten, bool zweitesEtikett)
{
    // The second label keeps its key among the last-saved ones, so both labels can exist side by
    // side and writing one does not overwrite the key of the other.
    const auto getKey = zweitesEtikett ? &getElementLastSavedCADKey : &getElementCADKey;
    const auto saveKey = zweitesEtikett ? &saveElementLastSavedCADKey : &saveElementCADKey;
    CVerteilerElement* verteiler = daten.getVerteiler();

    QStringList zeilen;
    CElexVerteiler::etikettTexteLesen(zeilen, *daten.metadatenBaumErstellen());
    // The present key is handed in, and what handle contains after the two calls is saved as the
    // label's key.
    CString handle = getKey(verteiler, CadSlot::Etikett);
    fuegeEtikettEin(theApp.acVetextg, geschossVon(*verteiler), zeilen, handle);
    verweiseAufEtikett(*verteiler, handle);
    saveKey(verteiler, handle, CadSlot::Etikett);
    getAktProjekt()->setModified();
}

} // namespace

void CElexVerteiler::inCadZeichnen(bool neuZeichnen)
{
    std::unique_ptr<CNode> metadaten = metadatenBaumErstellen();
    if (!metadaten)
        return;
    // A manifold that is not drawn yet is drawn even if neuZeichnen is false; with true, one that
    // has a key is drawn again.
    const bool nurAktualisieren = !neuZeichnen && hatCADElement(owner);
    const CCadScope cad;
    if (cadIstBimModell()) {
        // Updating a BIM model writes the metadata and leaves the key alone, whereas the DWG
        // branch takes the key from the answer for updates too. With neither kind of CAD nothing
        // is sent.
        if (nurAktualisieren)
            cadAufrufen("WriteMetaDataToElem", *metadaten);
        else
            setzeFamilieEin(owner, std::move(metadaten));
    } else if (cadIstDwgCad()) {
        const CString funktion = nurAktualisieren ? "QadraUpdateFhkVerteiler" : "QadraDrawFhkVerteiler";
        uebernehmeKey(owner, cadAufrufen(funktion, *metadaten).get());
        aktualisiereEtiketten(*this, EtikettFormat::Konfiguration);
    }
}

void CElexVerteiler::etikettenErstellen(bool andererSchluessel)
{
    const CCadScope cad;
    if (!beginneBeschriftung())
        return;
    // Has to live until the selection ends, because the label texts are put together inside the
    // callback.
    const CPrintLanguageScope sprache;
    waehleZumBeschriften("\nVerteiler wählen:"_tr, "\nUngültiges Bauteil gewählt!"_tr, ElementTyp::Verteiler,
                         [&](CProElement& verteiler) {
                             // A picked element without manifold data gets no label, and the
                             // callback reports true all the same.
                             if (CElexVerteiler* daten = von(&verteiler))
                                 beschrifte(*daten, andererSchluessel);
                             return true;
                         });
}
