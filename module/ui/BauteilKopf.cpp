/*
 * Moves number and name between the head of a component page and the component itself. The number
 * goes first, since a refused number must also stop the name from being stored. Each accepted
 * change notifies the component and marks the project as changed.
 */
#include "ui/BauteilKopf.h"

#include "koravel/BauteilElement.h"
#include "koravel/HtProjekt.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "resources/forms/BauteilKopfForm.h"
#include "ui/pages/FhkPage.h"

using BauteilKopfForm::Control;

namespace {

// Returns false for the refused renumbering of a component in use; an exchange without a new
// number counts as success.
bool tauscheNummer(CDataExchange& dx, CBauteilElement& bauteil, Umnummerieren regel)
{
    // Starts with the current number, so the same variable can fill the field or receive the
    // input.
    auto eingabe = static_cast<unsigned>(bauteil.nummer);
    if (!DDX_Text(dx, Control::Nummer, eingabe))
        return true;
    const int nummer = truncateToInt(eingabe);

    // Puts the old number back into the field, so the page again matches the component.
    if (regel == Umnummerieren::WennUnbenutzt && istBauteilVerwendet(&bauteil)) {
        showMessage("Dieses Bauteil wird verwendet und kann nicht umnummeriert werden."_tr, MessageKind::Warning);
        dx.form().SetDlgItemText(Control::Nummer, CString::number(bauteil.nummer));
        return false;
    }
    // Compares designations, not bare numbers. Finding the component itself is no clash, so
    // entering its own number again passes.
    const CBauteilElement* inhaber = findBauteilByBezeichnung(bauteil.getBezeichnungFuer(nummer));
    if (inhaber && inhaber != &bauteil) {
        // The code relies on Fail leaving the function, because setBauteilNummer follows without
        // an else.
        dx.Fail(Control::Nummer, regel == Umnummerieren::Immer
                                     ? "Ein Bauteil mit diesem Nummer ist schon vorhanden"_tr
                                     : "Ein Bauteil mit dieser Nummer ist schon vorhanden"_tr);
    }
    setBauteilNummer(bauteil, nummer);
    bauteil.notifyChanged();
    projektGeaendert();
    return true;
}

} // namespace

bool DDX_BauteilKopf(CDataExchange& dx, CBauteilElement& bauteil, Umnummerieren regel)
{
    if (!tauscheNummer(dx, bauteil, regel))
        return false;
    // Starts from the current name; setBezeichnung runs when DDX_Text reports true.
    if (CString name = bauteil.getName(); DDX_Text(dx, Control::Name, name)) {
        bauteil.setBezeichnung(name);
        bauteil.notifyChanged();
        projektGeaendert();
    }
    return true;
}
