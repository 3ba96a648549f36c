#include "ui/CadMass.h"

#include "drumvik/Cad.h"
#include "framework/FormWnd.h"

void greifeMassAb(CFormWnd& form, int edit, WertArt art)
{
    double mass = 0;
    if (!(art == WertArt::Flaeche ? cadFlaecheAbgreifen(mass) : cadLaengeAbgreifen(mass)))
        return;
    form.GetDlgItem(edit).SetFocus();
    form.SetDlgItemText(edit, CHtWert(art, mass).getText());
    form.NextDlgCtrl();
}
