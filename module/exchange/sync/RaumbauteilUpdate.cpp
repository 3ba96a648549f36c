// The update of one laying area, and the reading of the CAD side's answer about it.

#include "circuits/zones/KreisZone.h"
#include "drumvik/Cad.h"
#include "exchange/metadata/Etiketten.h"
#include "exchange/sync/CadUpdateFlags.h"
#include "exchange/sync/SystemKeyWert.h"
#include "frame/Numeric.h"
#include "koravel/CadKeys.h"
#include "koravel/HtProjekt.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/buildup/KatalogSpalten.h"
#include "model/catalogue/Flaechenanteile.h"
#include "ombrell/Katalog.h"
#include "pendrix/UnitFactors.h"

namespace {

/// The leaf holds the plate's key, the number of plates and their area in mm².
void addPlatte(CMatArtikelListe& liste, const CBauteilElementFHK& bauteil, const CLeaf& leaf)
{
    // Parts 8 and 9 of the plate's key, separated by colons, name a table below "Verlegeplatten."
    // and the record in it. A plate whose record refers to no article adds nothing to the list.
    const CString key = leaf.GetStrValue(1);
    const CMatTable* platten =
        bauteil.getTabelle("Verlegeplatten." + tavStrUtil::GetSubStr(key, SystemKeyWert::Tabelle, u':'));
    const MatZeile platte = matRow(platten, matFindRecord(tavStrUtil::GetSubStr(key, SystemKeyWert::Datensatz, u':')));
    const MatRecord artikel = platte.verweis(VerlegeplattenSpalte::Artikel);
    if (!artikel)
        return;
    const bool nachFlaeche = platte.ganzzahl(VerlegeplattenSpalte::NachFlaeche).value_or(0) != 0;
    // A plate that is counted by area takes the drawn area, so 2,500,000 mm² add 2.5 m²; otherwise
    // the number of plates counts, rounded to a whole number. An empty catalogue field means
    // counting by number.
    const double menge = nachFlaeche ? leaf.GetDblValue(3) / kMm2ProM2 : roundToDecimals(leaf.GetDblValue(2), 0);
    liste.addMenge(static_cast<float>(menge), artikel, AnteilEinheit::BedecktFlaeche);
}

void lesePlatten(CElexFKHRaumbauteil& flaeche, const CNode& antwort)
{
    // The list is emptied before the checks, so a surface without a build-up or without a plate
    // record ends up with no articles, and a repeated answer does not add its plates to the former
    // ones.
    flaeche.artikelListe = {};
    const CBauteilElementFHK* bauteil = flaeche.getBauteilElement();
    if (!bauteil)
        return;
    flaeche.artikelListe.m_quellSatz = getCadPlattenSatz(*bauteil);
    if (!flaeche.artikelListe.m_quellSatz)
        return;
    for (const CLeaf& leaf : antwort.GetLeaves()) {
        if (leaf.GetName() == u"VerlegePlatte")
            addPlatte(flaeche.artikelListe, *bauteil, leaf);
    }
}

void leseMaterial(CElexFKHRaumbauteil& flaeche, const CNode& antwort)
{
    if (const CLeaf* umfang = antwort.FindLeaf("Umfang"))
        flaeche.umfangCad = umfang->GetDblValue();
    if (const CLeaf* dehnfugen = antwort.FindLeaf("Dehnfugen"))
        flaeche.dehnfugenLaengeCad = dehnfugen->GetDblValue();
    // An answer without plates keeps the former article list, which lesePlatten would empty. The
    // two lengths above likewise keep their value when their leaf is missing.
    if (antwort.FindLeaf("VerlegePlatte"))
        lesePlatten(flaeche, antwort);
}

/// False when the CAD side did not answer.
bool tauscheAus(CElexFKHRaumbauteil& flaeche, const std::vector<CProElement*>& elemente, unsigned flags)
{
    const auto antwort = cadAufrufen("QadraUpdateFhkElement", *flaeche.cadUpdateBaumErstellen(elemente, flags));
    if (!antwort)
        return false;
    // The answer is read with the same flags that were sent, so only the parts that were asked for
    // change the surface.
    flaeche.cadAntwortLesen(*antwort, flags);
    getAktProjekt()->setModified();
    return true;
}

} // namespace

void CElexFKHRaumbauteil::cadAntwortLesen(const CNode& antwort, unsigned flags)
{
    if (const CLeaf* key = antwort.FindLeaf("elementId"))
        saveElementCADKey(owner, key->GetStrValue());
    if (flags & CadUpdateFlags::Materialermittlung)
        leseMaterial(*this, antwort);

    // Starts as the gross area and loses the area of each opening below: 20 with an opening of 2
    // leaves 18.
    double nettoFlaeche = antwort.GetDblLeafValue("Area");
    for (const auto& kind : antwort.GetChildren()) {
        CProElement* element = findElementById(kind->GetIntLeafValue("ProEl"));
        if (auto* zone = elementCast<CKreisZone>(element); zone && kind->GetName() == u"PipeArea") {
            zone->cadAntwortLesen(*kind, flags);
        } else if (CElexFKHRaumbauteil* oeffnung = von(element); oeffnung && kind->GetName() == u"rbFKH") {
            // The opening reads its own answer first, because the subtraction needs its new area
            // and not the one from before the exchange.
            oeffnung->cadAntwortLesen(*kind, flags);
            nettoFlaeche -= oeffnung->flaeche;
        }
    }
    // Without the area flag, or when the openings use up the whole area, the former value stays.
    if ((flags & CadUpdateFlags::Flaechenermittlung) && nettoFlaeche > 0)
        flaeche = nettoFlaeche;
}

bool CElexFKHRaumbauteil::cadAktualisieren(const std::vector<CProElement*>& elemente, bool kuehlung, unsigned flags)
{
    constexpr unsigned kAendertAuslegung = CadUpdateFlags::Flaechenermittlung | CadUpdateFlags::Anbindung;
    const CCadScope cad;
    // Area and connections come first and without ZuCad, because the distribution to the circuit
    // zones is calculated from them. It is skipped when there is no answer, as nothing has changed
    // then.
    if ((flags & kAendertAuslegung) && tauscheAus(*this, elemente, flags & ~CadUpdateFlags::ZuCad)) {
        verteileAufKreiszonen(kuehlung, Verteilung::GeaenderteBerechnen);
        owner->setModified(Modul::Heizen, true);
    }

    // The remaining flags, ZuCad among them, go out in a second exchange, so its tree is built
    // from the surface after the new distribution.
    if (const unsigned rest = flags & ~kAendertAuslegung)
        tauscheAus(*this, elemente, rest);
    if (flags & CadUpdateFlags::Beschriftung) {
        for (CProElement* element : elemente) {
            if (auto* zone = elementCast<CKreisZone>(element))
                aktualisiereEtikett(*zone, EtikettFormat::Konfiguration);
        }
    }
    return true;
}
