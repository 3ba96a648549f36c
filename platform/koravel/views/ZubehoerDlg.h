#pragma once

#include "framework/DialogExt.h"
#include "ombrell/MatArtikelListe.h"
#include "zestor/ZestorGrid.h"

/// Edits the quantities of a list of accessories. A quantity of 0 keeps an article out of the material list.
class CZubehoerDlg : public CDialogExt
{
public:
    enum Spalte { Menge, Einheit, ArtikelNummer, Bezeichnung };

    CMatArtikelListe liste;

    CZubehoerDlg(CMatArtikelListe zubehoer, CString titel);

protected:
    MessageMap GetMessageMap() override;
    void OnInitDialog() override;
    void OnOK() override;

private:
    MatEintrag* eintragAt(int row);
    void OnGridGetValue(ZestorGridNotify& cell);
    void OnGridSetValue(ZestorGridNotify& cell);

    CString m_titel;
    CZestorGrid m_grid;
};
