// The buttons of "Anschluss-Sortierung". An arrow moves the marked connections and gives them the numbers of their new
// places. The other connections keep theirs, so a number may occur twice until the gaps are closed.

#include "ui/pages/PageVerteiler.h"

#include "circuits/connections/KreisEingang.h"
#include "koravel/Host.h"

#include <algorithm>
#include <limits>

namespace {

void nummeriereAb(const std::vector<CKreisEingang*>& anschluesse, int ersteNummer)
{
    for (int stelle = 0; stelle < std::ssize(anschluesse); ++stelle)
        anschluesse[stelle]->setNummer(ersteNummer + stelle);
}

/// Brings the manifold's connections into the given order. Its radiators keep their places between them.
void ordneAnschluesse(CProElement& verteiler, const std::vector<CKreisEingang*>& reihenfolge)
{
    auto naechster = reihenfolge.begin();
    for (CProElement* kind : verteiler.children())
        verteiler.insertChild(elementCast<CKreisEingang>(kind) ? *naechster++ : kind);
}

} // namespace

std::vector<CKreisEingang*> CPageVerteiler::getMarkierte() const
{
    const std::vector<CKreisEingang*> anschluesse = getAnschluesse();
    const RowRange zeilen = m_grid.GetSelectedRows();
    if (zeilen.count() <= 0 || zeilen.last >= std::ssize(anschluesse))
        return {};
    return {anschluesse.begin() + zeilen.first, anschluesse.begin() + zeilen.last + 1};
}

void CPageVerteiler::verschiebeMarkierte(int zielZeile)
{
    const std::vector<CKreisEingang*> markierte = getMarkierte();
    if (markierte.empty())
        return;

    std::vector<CKreisEingang*> reihenfolge = getAnschluesse();
    const RowRange zeilen = m_grid.GetSelectedRows();
    reihenfolge.erase(reihenfolge.begin() + zeilen.first, reihenfolge.begin() + zeilen.last + 1);
    const int erste = std::clamp(zielZeile, 0, static_cast<int>(reihenfolge.size()));
    reihenfolge.insert(reihenfolge.begin() + erste, markierte.begin(), markierte.end());
    ordneAnschluesse(*m_pElement, reihenfolge);

    m_grid.RedrawCells();
    m_grid.SelectRows({erste, erste + zeilen.count() - 1});
    updateProjektBaum();
    projektGeaendert();
}

void CPageVerteiler::OnGanzNachOben()
{
    nummeriereAb(getMarkierte(), 1);
    verschiebeMarkierte(0);
    m_grid.SetTopRow(0);
}

void CPageVerteiler::OnNachOben()
{
    for (CKreisEingang* anschluss : getMarkierte()) {
        if (anschluss->nummer > 1)
            anschluss->setNummer(anschluss->nummer - 1);
    }
    verschiebeMarkierte(m_grid.GetSelectedRows().first - 1);
}

void CPageVerteiler::OnNachUnten()
{
    for (CKreisEingang* anschluss : getMarkierte()) {
        if (anschluss->nummer < std::numeric_limits<int>::max())
            anschluss->setNummer(anschluss->nummer + 1);
    }
    verschiebeMarkierte(m_grid.GetSelectedRows().first + 1);
}

void CPageVerteiler::OnGanzNachUnten()
{
    const std::vector<CKreisEingang*> markierte = getMarkierte();
    if (markierte.empty())
        return;
    // The last number may be a small one, since a Tichelmann connection counts on its own.
    const std::vector<CKreisEingang*> alle = getAnschluesse();
    const int anzahl = static_cast<int>(markierte.size());
    nummeriereAb(markierte, std::max(alle.back()->nummer, anzahl) - anzahl + 1);
    verschiebeMarkierte(static_cast<int>(alle.size()));
}

void CPageVerteiler::OnLueckenSchliessen()
{
    const std::vector<CKreisEingang*> anschluesse = getAnschluesse();
    if (anschluesse.empty())
        return;
    nummeriereAb(anschluesse, 1);
    projektGeaendert();
}
