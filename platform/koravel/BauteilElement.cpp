#include "koravel/BauteilElement.h"

#include "koravel/HtProjekt.h"

#include <QScopedValueRollback>

namespace {

int aktDaemmFall = 1;
int aktDaemmOption = 0;

} // namespace

void CBauteilElement::nachAnlage()
{
    if (nummer > 0)
        return;
    const auto istVergeben = [this](int kandidat) {
        const CBauteilElement* inhaber = findBauteilByBezeichnung(getBezeichnungFuer(kandidat));
        return inhaber && inhaber != this && inhaber->nummer == kandidat;
    };
    int frei = 1;
    while (istVergeben(frei))
        ++frei;
    nummer = frei;
}

void CBauteilElement::refreshBauteil()
{
    setModified(0);
}

CString CBauteilElement::getBezeichnungFuer(int andereNummer)
{
    const QScopedValueRollback probe(nummer, andereNummer);
    return getBezeichnung();
}

CBauteilElement* findBauteilByBezeichnung(const CString& bezeichnung)
{
    const CProElement* tabelle = getAktProjekt() ? getAktProjekt()->getBauteilTabelle() : nullptr;
    if (!tabelle)
        return nullptr;
    for (CBauteilElement* bauteil : tabelle->descendants<CBauteilElement>()) {
        if (bauteil->getBezeichnung() == bezeichnung)
            return bauteil;
    }
    return nullptr;
}

void setBauteilNummer(CBauteilElement& bauteil, int nummer)
{
    bauteil.nummer = nummer;
    getAktProjekt()->setModified();
}

int getAktDaemmFall()
{
    return aktDaemmFall;
}

void setAktDaemmFall(int daemmFall)
{
    aktDaemmFall = daemmFall;
}

int getAktDaemmOption()
{
    return aktDaemmOption;
}

void setAktDaemmOption(int option)
{
    aktDaemmOption = option;
}
