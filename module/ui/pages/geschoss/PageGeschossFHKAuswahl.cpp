// What is chosen for the current cell, or taken into it from the drawing.

#include "ui/pages/geschoss/PageGeschossFHK.h"

#include "drumvik/Cad.h"
#include "koravel/elements/Raum.h"
#include "koravel/views/HostDialoge.h"
#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "ui/Eingaben.h"
#include "ui/pages/geschoss/Schnellauslegung.h"

using namespace GeschossSpalte;

namespace {

/// What follows a choice.
enum class Folge { Nichts, Uebernehmen, Auslegen };

void waehleVerlegemass(CElexFKHRaumbauteil& boden, int spalte)
{
    double mass = 0;
    double zweitesMass = 0;
    if (!waehleMasse(mass, zweitesMass))
        return;
    // A room's width is its first dimension, and so the length of its floor.
    if (spalte == Breite)
        boden.setLaenge(mass);
    else
        boden.setBreite(mass);
}

Folge waehleVerteiler(const RaumHlpStruct& zeile, bool kuehlfall)
{
    CProElement* verteiler = waehleElement(ElementTyp::Verteiler);
    if (!verteiler || verteiler->getTyp() != ElementTyp::Verteiler)
        return Folge::Nichts;
    haengeBodenUm(zeile, *verteiler, kuehlfall);
    return Folge::Uebernehmen;
}

Folge waehleBelag(CElexFKHRaumbauteil& boden)
{
    const CString text = waehleStandardwert(u'R').trimmed();
    if (text.isEmpty() || !pruefeBelagWiderstand(text))
        return Folge::Nichts;
    boden.setBelagWiderstandText(text);
    return Folge::Auslegen;
}

Folge waehle(const RaumHlpStruct& zeile, int spalte, bool kuehlfall, CZestorGrid& grid)
{
    CElexFKHRaumbauteil& boden = *zeile.pFussbodenDaten;
    switch (spalte) {
    case Breite:
    case Laenge:
        waehleVerlegemass(boden, spalte);
        break;
    case SollLeistung:
        if (double leistung = 0; waehleLeistung(leistung, kuehlfall, true, zeile.pRaum->getFlaeche())) {
            zeile.pRaumDaten->setSollLeistung(leistung, kuehlfall);
            grid.MoveToCell(System, grid.GetCurrentRow());
        }
        break;
    case System:
        if (const CBauteilElementFHK* system = frageSystem(boden, kuehlfall))
            boden.setBauteilElementId(system->getId());
        break;
    case Verteiler:
        return waehleVerteiler(zeile, kuehlfall);
    case Belag:
        return waehleBelag(boden);
    case Daemmung:
        if (const CBauteilElementFHK* bauteil = boden.getBauteilElement())
            bauteil->chooseDaemmung(boden);
        break;
    case Raumtemperatur:
        if (const CString text = waehleStandardwert(u'T'); !text.isEmpty())
            zeile.pRaum->getTemperatur(kuehlfall).setText(text);
        break;
    case Gegentemperatur:
        if (const CString text = waehleStandardwert(u'T'); !text.isEmpty())
            boden.setTemperaturGegenseite(text, kuehlfall);
        break;
    default:
        break;
    }
    return Folge::Auslegen;
}

} // namespace

bool CPageGeschossFHK::PreTranslateMessage(KeyMessage& message)
{
    if (message.pressed(Qt::Key_F8)) {
        m_grid.EndEdit();
        OnAuswahl();
        return true;
    }
    if (message.pressed(Qt::Key_F9) && (nimmtLaenge() || nimmtFlaeche()))
        PostCommand(nimmtLaenge() ? Befehl::LaengeAusCad : Befehl::FlaecheAusCad);
    return CFhkGridPage::PreTranslateMessage(message);
}

bool CPageGeschossFHK::hatAuswahl() const
{
    return stehtInSpalte({Breite, Laenge, SollLeistung, System, Belag, Daemmung});
}

bool CPageGeschossFHK::nimmtLaenge() const
{
    return isCadAktiv() && stehtInSpalte({Breite, Laenge, Anbindelaenge});
}

bool CPageGeschossFHK::nimmtFlaeche() const
{
    return isCadAktiv() && stehtInSpalte({Flaeche, Randzone});
}

void CPageGeschossFHK::OnGridAuswahl(ZestorGridNotify& anfrage)
{
    anfrage.bOk = true;
    OnAuswahl();
}

void CPageGeschossFHK::OnAuswahl()
{
    const int spalte = m_grid.HasCurrentCell() ? m_grid.GetCurrentColumn() : -1;
    const std::optional<GeschossZeile> zeile = zeileAn(m_grid.GetCurrentRow());
    if (!istBearbeitbar() || !zeile || !legeFussbodenAn(zeile->daten, m_bKuehlfall))
        return;

    const Folge folge = waehle(zeile->daten, spalte, m_bKuehlfall, m_grid);
    if (folge == Folge::Auslegen)
        schnellAuslegen(zeile->daten, m_bKuehlfall);
    if (folge == Folge::Nichts)
        UpdatePage(false); // the floor may be new
    else
        uebernehmeAenderung(*zeile);
}

void CPageGeschossFHK::OnMassAusCad()
{
    m_grid.EndEdit();
    const int spalte = m_grid.GetCurrentColumn();
    const bool istLaenge = nimmtLaenge();
    const std::optional<GeschossZeile> zeile = zeileAn(m_grid.GetCurrentRow());
    if (!zeile || !legeFussbodenAn(zeile->daten, m_bKuehlfall))
        return;

    double mass = 0;
    if ((istLaenge ? cadLaengeAbgreifen(mass) : cadFlaecheAbgreifen(mass)) &&
        geschossSpalten()[spalte].setze(*zeile, mass))
        uebernehmeAenderung(*zeile);
    else
        UpdatePage(false);
}
