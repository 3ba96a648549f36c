/*
 * Exchanges values with edits by way of their text, parsing it only when DDX_Text reports a
 * change, and supplies the fonts of value fields.
 */
#include "koravel/views/ValueExchange.h"

#include "koravel/HtWert.h"
#include "koravel/HtZahlText.h"
#include "pendrix/Translation.h"

#include <QApplication>

bool DDX_HtWert(CDataExchange& dx, int control, CHtWert& value)
{
    CString text = value.getText();
    if (!DDX_Text(dx, control, text))
        return false;
    const CHtWert before = value;
    if (!value.setText(text))
        dx.Fail(control, "Eingegebener Wert ist unzulässig"_tr);
    // A different text can still stand for the same value, so the values are compared and not the
    // texts.
    return value.istUngleich(before);
}

bool DDX_Text(CDataExchange& dx, int control, CHtZahlText& value)
{
    CString text = value.getText();
    if (!DDX_Text(dx, control, text))
        return false;
    const CHtZahlText before = value;
    value.assign(text);
    return value != before;
}

QFont getStandardFont()
{
    return QApplication::font();
}

QFont getHervorhebungsFont()
{
    QFont font = getStandardFont();
    font.setBold(true);
    return font;
}
