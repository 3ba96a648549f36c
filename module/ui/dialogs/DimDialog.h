#pragma once

#include "framework/DialogExt.h"
#include "zestor/ZestorGrid.h"

#include <list>

struct CFkhRohr;

/// "Dimensionsauswahl": the user picks one dimension of a Tichelmann connection's pipe.
class CDimDialog : public CDialogExt
{
public:
    /// The pipe to preselect, and afterwards the chosen one. May be null.
    const CFkhRohr* m_pRohr;

    CDimDialog(const std::list<CFkhRohr>& rohre, const CFkhRohr* vorwahl);

protected:
    MessageMap GetMessageMap() override;
    void OnInitDialog() override;

private:
    /// Null beyond the last row.
    const CFkhRohr* rohrAn(int zeile) const;
    void OnGridSelChange(ZestorGridNotify& zelle);
    void OnGridDblClk(ZestorGridNotify& zelle);

    const std::list<CFkhRohr>* m_pRohre;
    CZestorGrid m_grid;
};
