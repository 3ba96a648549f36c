#pragma once

#include "framework/Controls.h"
#include "framework/DialogExt.h"
#include "ombrell/MatTypen.h"

/// "Rohrauswahl": the user picks a pipe from the Tichelmann systems in the data set of the present one.
class CRohrDialog : public CDialogExt
{
public:
    /// The present pipe, and after OK the chosen one: always a pipe, never the system above it.
    CMatTable* m_nSatz;

    explicit CRohrDialog(CMatTable* rohr);

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog() override;

private:
    void fuelleBaum(const CMatTable* systeme);
    void OnSelchangedTree();
    void OnDblclkTree();

    /// The items of the systems carry null.
    CTreeCtrl<CMatTable*> m_tree;
};
