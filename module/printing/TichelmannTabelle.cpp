#include "printing/TichelmannTabelle.h"

#include "circuits/connections/Tichelmann.h"
#include "ombrell/Katalog.h"
#include "pendrix/DataTree.h"
#include "pendrix/Translation.h"

namespace {

void addName(CDataTree& zeile, const CProElement& anschluss)
{
    zeile.AddValue("VAR1", anschluss.getBezeichnung());
    zeile.AddValue("VAR2", anschluss.getTypName());
}

void addVorlauf(CDataTree& zeile, const CKreisEingang& kreis, bool kuehlfall)
{
    const sAnschlussFallDaten& fall = kreis.getFallDaten(kuehlfall);
    zeile.AddValue("VAR3", kreis.teilstreckeVL, "%.1f");
    if (kreis.rohrVL)
        zeile.AddValue("VAR4", kreis.rohrVL->dn);
    zeile.AddValue("VAR5", fall.massenstromVL, "%.1f");
    zeile.AddValue("VAR6", fall.geschwindigkeitVL, "%.1f");
    zeile.AddValue("VAR7", fall.rWertVL, "%.1f");
    zeile.AddValue("VAR8", fall.druckverlustVL, "%.1f");
}

void addRuecklauf(CDataTree& zeile, const CKreisEingang& kreis, bool kuehlfall)
{
    const sAnschlussFallDaten& fall = kreis.getFallDaten(kuehlfall);
    zeile.AddValue("VAR9", kreis.teilstreckeRL, "%.1f");
    if (kreis.rohrRL)
        zeile.AddValue("VAR10", kreis.rohrRL->dn);
    zeile.AddValue("VAR11", fall.massenstromRL, "%.1f");
    zeile.AddValue("VAR12", fall.geschwindigkeitRL, "%.1f");
    zeile.AddValue("VAR13", fall.rWertRL, "%.1f");
    zeile.AddValue("VAR14", fall.druckverlustRL, "%.1f");
}

/// The sections from and to the manifold carry the whole flow, and get rows of their own.
void addTeilstrecken(CDataTree& knoten, const std::vector<CKreisEingang*>& kreise, bool kuehlfall)
{
    if (kreise.empty())
        return;
    CDataTree& vorlauf = knoten.AddChild();
    vorlauf.AddValue("VAR1", "Vorlauf"_tr);
    vorlauf.AddValue("VAR2", CString());
    addVorlauf(vorlauf, *kreise.front(), kuehlfall);

    for (const CKreisEingang* kreis : kreise) {
        CDataTree& zeile = knoten.AddChild();
        addName(zeile, *kreis);
        if (kreis != kreise.front())
            addVorlauf(zeile, *kreis, kuehlfall);
        if (kreis != kreise.back())
            addRuecklauf(zeile, *kreis, kuehlfall);
    }
    addRuecklauf(knoten.AddChild(), *kreise.back(), kuehlfall);
}

} // namespace

void addTichelmannTabelle(CDataTree& gruppe, const CTichelmann& tichelmann, bool kuehlfall)
{
    CDataTree* kopf = &gruppe.AddChild();
    addName(*kopf, tichelmann);
    if (tichelmann.rohrSystem) {
        kopf->AddValue("VAR3", matGetRecordText(matGetOwnerRecord(tichelmann.rohrSystem)));
        kopf->AddValue("VAR4", tichelmann.maxRWert, "maximaler R-Wert: %.0f Pa/m"_tr);
        kopf = &gruppe.AddChild();
        kopf->AddValue("VAR4", tichelmann.maxGeschwindigkeit, "maximale Geschwindigkeit: %.1f m/s"_tr);
    }
    addTeilstrecken(*kopf, tichelmann.getAnbindungen(), kuehlfall);
}
