#include "koravel/Baustoff.h"

#include "koravel/BaustoffElementGruppe.h"
#include "koravel/HtProjekt.h"
#include "pendrix/Translation.h"

#include <algorithm>

namespace {

constexpr auto kRecord = "Baustoff";

template <typename Pruefung>
CHtBaustoff* findErstenBaustoff(Pruefung passt)
{
    const std::vector<CHtBaustoff*> baustoffe = getBaustoffe();
    const auto gefunden = std::ranges::find_if(baustoffe, passt);
    return gefunden == baustoffe.end() ? nullptr : *gefunden;
}

} // namespace

CHtBaustoff::CHtBaustoff() : CProElement(ElementTyp::Baustoff)
{
    CProElement::setBezeichnung("Baustoff"_tr);
}

CString CHtBaustoff::getBaustoffNummer() const
{
    // Places, because groups of different types count their numbers apart.
    QStringList stufen;
    for (const CProElement* element = this; element->getParent() && element->getTyp() != ElementTyp::BaustoffTabelle;
         element = element->getParent())
        stufen.prepend(CString::number(element->getParent()->getChildIndex(element) + 1));
    return stufen.join('.');
}

void CHtBaustoff::felder(CProAttBase io)
{
    io(AlsArtikel{katalogRecord}, lambda, dichte, waermekapazitaet);
}

ProNodePtr CHtBaustoff::saveToNode()
{
    ProNodePtr node = CProElement::saveToNode();
    felder(node->write(kRecord));
    return node;
}

bool CHtBaustoff::readAttributes(const CProAttribut& record, LadeArt art)
{
    if (record.name != kRecord)
        return CProElement::readAttributes(record, art);
    felder(record.read());
    return true;
}

std::vector<CHtBaustoff*> getBaustoffe()
{
    const CProElement* tabelle = getAktProjekt() ? getAktProjekt()->getBaustoffTabelle() : nullptr;
    return tabelle ? tabelle->descendants<CHtBaustoff>(ElementTyp::Baustoff) : std::vector<CHtBaustoff*>();
}

CHtBaustoff* findBaustoff(MatRecord katalogRecord)
{
    if (!katalogRecord)
        return nullptr;
    return findErstenBaustoff([=](const CHtBaustoff* baustoff) { return baustoff->katalogRecord == katalogRecord; });
}

CHtBaustoff* findBaustoffByNummer(const CString& baustoffNummer)
{
    return findErstenBaustoff(
        [&](const CHtBaustoff* baustoff) { return baustoff->getBaustoffNummer() == baustoffNummer; });
}

CHtBaustoff* erzeugeEigenenBaustoff(const CString& name)
{
    CProElement* tabelle = getAktProjekt()->getBaustoffTabelle();
    CProElement* gruppe = tabelle->findNextChild(ElementTyp::BaustoffGruppe);
    if (!gruppe) {
        gruppe = tabelle->createChild<CBaustoffElementGruppe>();
        gruppe->setBezeichnung("Bauseitige Baustoffe"_tr);
    }
    auto* baustoff = gruppe->createChild<CHtBaustoff>();
    baustoff->setBezeichnung(name);
    return baustoff;
}
