#pragma once

// Labels in the drawing: blocks of texts that show the attributes of a circuit zone or a manifold. The handle of an
// element's label is its key in the slot CadSlot::Etikett.

#include "pendrix/Text.h"

#include <functional>

class CElexVerteiler;
class CKreisZone;
class CProElement;

/// Lets the user pick circuit zones in the drawing one after the other, and labels each.
void kreiszonenWaehlenUndBeschriften();

// The steps below run within the caller's CCadScope.

/// Tells the CAD side that labels follow. False without a connection.
bool beginneBeschriftung();

/// Asks for objects until the user stops, and hands each that is an element of the type to `beschrifte`, which answers
/// whether to go on. Any other pick gets the text `ungueltig` on the command line.
void waehleZumBeschriften(const CString& aufforderung, const CString& ungueltig, int elementTyp,
                          const std::function<bool(CProElement&)>& beschrifte);

/// Inserts a label of the block for an element on the storey (which may be null), or replaces the one that `handle`
/// names. On success `handle` names the label.
bool fuegeEtikettEin(const CString& blockName, const CProElement* geschoss, const QStringList& zeilen, CString& handle);

/// Writes the label's handle into the extended data of the element's drawing object, if it has one.
void verweiseAufEtikett(const CProElement& element, const CString& handle);

/// Whether a refreshed label keeps its layer and colour, or gets those of the configuration.
enum class EtikettFormat { Behalten, Konfiguration };

/// Rewrites the zone's label if it has one, and forgets a label that is gone.
void aktualisiereEtikett(CKreisZone& zone, EtikettFormat format);
/// Rewrites the manifold's labels of both cases. The keys stay, even of labels that are gone.
void aktualisiereEtiketten(CElexVerteiler& verteiler, EtikettFormat format);
