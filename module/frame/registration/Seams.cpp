#include "frame/registration/Registration.h"

#include "model/catalogue/KatalogDialoge.h"
#include "ui/dialogs/FlhkNewSysBauteilDlg.h"

void connectSeams()
{
    katalogDialoge().neuesSystemBauteil = &CFlhkNewSysBauteilDlg::runDialog;
}
