#include "printing/Generatoren.h"

#include "frame/ElementTyp.h"
#include "koravel/HtProjekt.h"
#include "model/buildup/BauteilElementFHK.h"
#include "printing/Druckliste.h"

namespace {

bool istGruppe(int typ)
{
    return typ == ElementTyp::BauteilGruppe || typ == ElementTyp::FkhBauteilGruppe;
}

bool istSchichtBauteil(int typ)
{
    return typ == ElementTyp::BodenN || typ == ElementTyp::WandN || typ == ElementTyp::DeckeN;
}

/// The groups are searched breadth first, each up to its first marked build-up; the last one found is printed.
const CBauteilElementFHK* findeMarkiertesBauteil(const CProElement& tabelle)
{
    const CBauteilElementFHK* gefunden = nullptr;
    std::vector<const CProElement*> gruppen{&tabelle};
    for (std::size_t naechste = 0; naechste < gruppen.size(); ++naechste) {
        for (CProElement* kind : gruppen[naechste]->children()) {
            if (istGruppe(kind->getTyp())) {
                gruppen.push_back(kind);
            } else if (istSchichtBauteil(kind->getTyp()) && kind->druckMarke) {
                gefunden = elementCast<CBauteilElementFHK>(kind);
                break;
            }
        }
    }
    return gefunden;
}

} // namespace

bool buildSchichtBauteilDetail(CDC* dc, void* printContext, CPrintEngine* engine)
{
    if (istProbe(dc, printContext))
        return true;
    const CProElement* tabelle = getAktProjekt() ? getAktProjekt()->getBauteilTabelle() : nullptr;
    if (!engine || !tabelle)
        return false;

    static CDataTree baum;
    beginneListe(*engine, nullptr, Druckvorlage::SchichtBauteil, baum);
    CDataTree& blatt = baum.AddChild();
    const CBauteilElementFHK* bauteil = findeMarkiertesBauteil(*tabelle);
    return bauteil && bauteil->fillPrintDaten(blatt, true);
}
