#pragma once

#include "framework/Controls.h"
#include "framework/DialogExt.h"
#include "model/catalogue/Flaechenanteile.h"
#include "zestor/ZestorGrid.h"

struct AnteilZeile;

/// Chooses the type of laying plates for an area, and edits the quantities that cover it.
class CDlgFlaechenanteile : public CDialogExt
{
public:
    /// The plate types are the sets of `tabelle`, whose rows for `rasterSatz` hold the articles. The list changes only
    /// when the answer is true.
    static bool runDialog(CMatTable* tabelle, MatRecord rasterSatz, CMatArtikelListe& liste,
                          const AnteilFlaeche& flaeche);

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog() override;

private:
    CDlgFlaechenanteile(CMatTable* tabelle, MatRecord rasterSatz, const CMatArtikelListe& liste,
                        const AnteilFlaeche& flaeche);

    std::optional<AnteilZeile> zeileAn(int row);
    void OnSelchangePlattentyp();
    void OnGridRowChange(ZestorGridNotify& anfrage);

    CZestorGrid m_grid;
    CComboBox<CMatTable*> m_cbPlattentyp;
    CMatTable* m_pTabelle;
    MatRecord m_pRasterSatz;
    AnteilFlaeche m_flaeche;
    CMatArtikelListe m_artikel;
    CMatArtikelListe m_artikelBisher;
};
