/*
 * Imports plate systems by a textual key and remembers the result, so that a repeated key leads to
 * the same element. A key is split into data set code, plate and pipe, the plate's group is
 * searched, and createSystemBauteil does the rest. Ids are kept instead of pointers because the
 * user may delete an element in the meantime.
 */
#include "model/buildup/BauteilElementFHK.h"
#include "model/buildup/KatalogSpalten.h"
#include "model/catalogue/FkhQds.h"
#include "model/catalogue/SystemErzeugung.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"

#include <QHash>

namespace {

/// The id of the element that was made for a key.
QHash<CString, int> g_importe;

struct ImportSchluessel
{
    CString kuerzel;
    CString platte;
    CString rohr;
};

// Everything after the second dot belongs to the pipe: "AB.P1.R1.5" gives AB, P1 and R1.5. With
// fewer than two dots or a leading one, the whole text counts as the code.
ImportSchluessel zerlege(const CString& schluessel)
{
    if (schluessel.count('.') < 2 || schluessel.startsWith('.'))
        return {schluessel, {}, {}};
    return {schluessel.section('.', 0, 0), schluessel.section('.', 1, 1), schluessel.section('.', 2)};
}

// A table without groups is returned unchecked, since createSystemBauteil looks for the plate
// itself. A null result makes it fail too, which ends in the same message.
CMatTable* findGruppeMitPlatte(CMatTable* systeme, MatRecord platte)
{
    if (istSystemtabelleOhneGruppen(systeme))
        return systeme;
    for (CMatTable* gruppe : matSubTables(systeme)) {
        if (matRow(matTable(gruppe, "Systemplatten"), platte).text(PlattenSpalte::Name))
            return gruppe;
    }
    return nullptr;
}

CBauteilElementFHK* meldeFehlschlag(const CString& kuerzel)
{
    showMessage(Format("Fehler beim Import: Ein Datensatz mit dem Kürzel \"%s\" ist nicht installiert"_tr, kuerzel),
                MessageKind::Warning);
    return nullptr;
}

} // namespace

CBauteilElementFHK* importSystemByKuerzel(const CString& schluessel)
{
    // Testing with contains first keeps operator[] from adding an entry for an unknown key. If the
    // element is gone, the import runs again and replaces the old id.
    if (auto* bekannt =
            g_importe.contains(schluessel) ? findElementById<CBauteilElementFHK>(g_importe[schluessel]) : nullptr)
        return bekannt;

    const ImportSchluessel teile = zerlege(schluessel);
    CMatTable* systeme = findSystemTabelle(teile.kuerzel);
    if (!systeme)
        return meldeFehlschlag(teile.kuerzel);

    // The floor kind matters only for a table without plates; a plate brings its own kind.
    const MatRecord platte = matFindRecord(teile.platte);
    CBauteilElementFHK* element =
        createSystemBauteil(findGruppeMitPlatte(systeme, platte), platte, matFindRecord(teile.rohr), BauteilArt::Boden);
    if (!element)
        return meldeFehlschlag(schluessel);
    g_importe[schluessel] = element->getId();
    return element;
}

void resetSystemImporte()
{
    g_importe.clear();
}
