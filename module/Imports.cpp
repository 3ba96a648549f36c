// The functions that the module binds late, each with its number of parameters. The library is linked with neither
// Drumvik nor Halvesta, so the linker names any function that is used and is missing here.

#include "drumvik/Cad.h"
#include "frame/MakerLibraries.h"
#include "halvesta/OutputUtil.h"
#include "halvesta/SystemKey.h"

namespace {

constinit CDelayLibrary g_drumvik("libdrumvik.so", kMakerLibraryHooks);
constinit CDelayLibrary g_halvesta("libhalvesta.so", kMakerLibraryHooks);

} // namespace

DELAY_IMPORT(g_drumvik, isCadAktiv, 0)
DELAY_IMPORT(g_drumvik, cadIstBimModell, 0)
DELAY_IMPORT(g_drumvik, cadIstDwgCad, 0)
DELAY_IMPORT(g_drumvik, cadFunktionVorhanden, 1)
DELAY_IMPORT(g_drumvik, cadObjektWaehlen, 2)
DELAY_IMPORT(g_drumvik, cadHandleZuObjekt, 2)
DELAY_IMPORT(g_drumvik, cadObjektDatenLesen, 2)
DELAY_IMPORT(g_drumvik, cadListeFreigeben, 1)
DELAY_IMPORT(g_drumvik, cadObjektAendern, 1)
DELAY_IMPORT(g_drumvik, cadObjektLoeschen, 1)
DELAY_IMPORT(g_drumvik, cadEtikettFormatSetzen, 2)
DELAY_IMPORT(g_drumvik, cadEtikettVorbereiten, 0)
DELAY_IMPORT(g_drumvik, cadEtikettEinfuegen, 3)
DELAY_IMPORT(g_drumvik, cadEtikettAktualisieren, 2)
DELAY_IMPORT(g_drumvik, cadLaengeAbgreifen, 1)
DELAY_IMPORT(g_drumvik, cadFlaecheAbgreifen, 1)
DELAY_IMPORT(g_drumvik, cadZeichnungEinfuegen, 2)
DELAY_IMPORT(g_drumvik, cadBefehlSenden, 1)
DELAY_IMPORT(g_drumvik, cadMeldung, 1)
DELAY_IMPORT(g_drumvik, drumvikOpenScope, 0)
DELAY_IMPORT(g_drumvik, drumvikCloseScope, 0)
DELAY_IMPORT(g_drumvik, drumvikCall, 2)
DELAY_IMPORT(g_drumvik, drumvikDocumentName, 1)

DELAY_IMPORT(g_halvesta, halvestaKeyForBauteil, 2)
DELAY_IMPORT(g_halvesta, halvestaKeyForVerlegeflaeche, 3)
DELAY_IMPORT(g_halvesta, halvestaKeyForRohrverlegung, 3)
DELAY_IMPORT(g_halvesta, halvestaResolveBauteil, 2)
DELAY_IMPORT(g_halvesta, halvestaResolveVerlegeflaeche, 3)
DELAY_IMPORT(g_halvesta, halvestaAddBaseInfo, 2)
