#include "frame/registration/Registration.h"

#include "circuits/editing/RaumDialoge.h"
#include "model/catalogue/KatalogDialoge.h"
#include "ui/dialogs/ChooseVorauswahlBauEleDlg.h"
#include "ui/dialogs/FlhkNewSysBauteilDlg.h"

void connectSeams()
{
    katalogDialoge().neuesSystemBauteil = &CFlhkNewSysBauteilDlg::runDialog;
    raumDialoge().system = &CChooseVorauswahlBauEleDlg::runDialog;
}
