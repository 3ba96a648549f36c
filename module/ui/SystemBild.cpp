#include "ui/SystemBild.h"

#include "model/buildup/BauteilElementFHK.h"
#include "ombrell/Katalog.h"

CString getBildPfad(const CMatTable* tabelle, const CString& name)
{
    const CMatScope scope;
    matSetCurrentDataSet(tabelle);
    return name.isEmpty() ? CString() : matResolveImage(name);
}

CString getHerstellerLogo(const CMatTable* tabelle)
{
    const CMatTable* texte = matTable(matDataSetRoot(tabelle), "StringTable");
    CString name = matRow(texte, matFindRecord("HERSTELLERLOGO")).text(0).value_or(CString());
    if (!name.isEmpty() && !name.endsWith(".bmp", Qt::CaseInsensitive))
        name += ".bmp";
    return getBildPfad(tabelle, name);
}

CString getSystemBild(const CMatTable* gruppe, MatRecord system)
{
    const CString bild = getBildPfad(gruppe, matRow(matTable(gruppe, "SystemBMP"), system).text(0).value_or(CString()));
    return bild.isEmpty() ? getHerstellerLogo(gruppe) : bild;
}

CString getSystemBild(const CBauteilElementFHK& bauteil)
{
    return getSystemBild(bauteil.datensatz, bauteil.getSystemRecord());
}
