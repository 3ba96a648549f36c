/*
 * Exchanges one radio choice between the page and the strand's abgleichProVerteiler flag, marking
 * strand and project as changed when DDX_Radio reports a new choice.
 */
#include "ui/pages/PageStrang.h"

#include "model/ElexFKHStrang.h"
#include "resources/forms/StrangForm.h"

using StrangForm::Control;

CPageStrang::CPageStrang() : CFhkPage(StrangForm::create()) {}

MessageMap CPageStrang::GetMessageMap()
{
    return {
        onClick({Control::UeberAlleVerteiler, Control::ProVerteiler}, &CPageStrang::OnKillFocusEdit),
        cadAbgleichBefehl(),
    };
}

void CPageStrang::DoDataExchange(CDataExchange& dx)
{
    CFhkPage::DoDataExchange(dx);
    CElexFKHStrang* strang = CElexFKHStrang::von(m_pElement);
    if (!strang)
        return;

    // The radio index counts from the first button: 0 is UeberAlleVerteiler, 1 is ProVerteiler.
    int modus = strang->abgleichProVerteiler ? 1 : 0;
    if (DDX_Radio(dx, Control::UeberAlleVerteiler, modus)) {
        strang->abgleichProVerteiler = modus == 1;
        strang->setModified();
        projektGeaendert();
    }
}
