/*
 * Connects the core with the user interface by storing the addresses of static functions in tables
 * that the core declares. The core can thus open a dialog without including its header.
 */
#include "frame/registration/Registration.h"

#include "circuits/editing/RaumDialoge.h"
#include "circuits/editing/ZeichnungsBefehle.h"
#include "circuits/zones/KreisZone.h"
#include "exchange/commands/FhkAcadUtil.h"
#include "model/buildup/BauteilDialoge.h"
#include "model/catalogue/KatalogDialoge.h"
#include "ui/dialogs/ChooseDaemmungDlg.h"
#include "ui/dialogs/ChooseVorauswahlBauEleDlg.h"
#include "ui/dialogs/DlgFlaechenanteile.h"
#include "ui/dialogs/FlhkNewSysBauteilDlg.h"
#include "ui/dialogs/ModulFlaechenDlg.h"
#include "ui/dialogs/NewZuleitungDlg.h"
#include "ui/dialogs/RandzonenDatenDlg.h"

// Seven slots open dialogs; the last one, zoneLoeschen, leads into the CAD exchange. A new slot in
// one of the tables needs its assignment here.
void connectSeams()
{
    katalogDialoge().neuesSystemBauteil = &CFlhkNewSysBauteilDlg::runDialog;
    katalogDialoge().flaechenanteile = &CDlgFlaechenanteile::runDialog;
    bauteilDialoge().daemmung = &ChooseDaemmungDlg::runDialog;
    raumDialoge().system = &CChooseVorauswahlBauEleDlg::runDialog;
    raumDialoge().zuleitung = &CNewZuleitungDlg::runDialog;
    raumDialoge().randzone = &CRandzonenDatenDlg::runDialog;
    raumDialoge().modulflaechen = &CModulFlaechenDlg::runDialog;
    zeichnungsBefehle().zoneLoeschen = &CFhkAcadUtil::kreisZoneInCadLoeschen;
}
