#pragma once

#include "pendrix/Translation.h"
#include "pendrix/User.h"

/// The host's notice. It is a message and no dialog of its own, so that a batch run passes it on and continues.
struct CHtHinweisDlg
{
    static void zeigeHinweis(const CString& text) { showMessage(text, MessageKind::Information, "Hinweis"_tr); }
};
