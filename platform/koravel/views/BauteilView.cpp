/*
 * Lets the user edit the layers of a building component in a grid with a picture beside it. One
 * command table drives the buttons, the context menu and the enabling of both; fuehreAus checks a
 * command, runs it, refreshes the display and selects the resulting layer. Rows are turned into
 * layers through the current insulation case and option, so a row number means something only
 * together with these two. Layer type and material can also be set from text, by the same rules
 * that the commands use.
 */
#include "koravel/views/BauteilView.h"

#include "koravel/Baustoff.h"
#include "koravel/BauteilElementForSchichtView.h"
#include "koravel/Host.h"
#include "koravel/views/SchichtBild.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"

#include <algorithm>

namespace {

constexpr auto kEinfach = "@U-Wert Bauteiltyp@einfach";
constexpr auto kZusammengesetzt = "@U-Wert Bauteiltyp@zusammengesetzt";

bool istLoeschbar(const CHtSchicht* schicht)
{
    return schicht && !schicht->istFest();
}

/// A covering counts as the component's own only while it is the first layer.
bool istOberflaeche(const CHtSchicht& schicht)
{
    // Such a layer neither moves nor lets another layer take its place; getNachbar tests both
    // sides.
    return schicht.art == SchichtArt::Belag || (schicht.flags & SchichtFlag::Oberflaeche);
}

/// A layer that holds pipes stays whole.
bool istTeilbar(const CHtSchicht* schicht)
{
    // A composed layer qualifies only if it was subdivided, because vereine would otherwise remove
    // parts that unterteile did not make.
    return schicht && !schicht->baustoffFest && !schicht->istEinbauteil() &&
           (!schicht->istZusammengesetzt() || schicht->istUnterteilt());
}

void unterteile(CHtSchicht& schicht, int richtung)
{
    // The values are copied before the first part is added, so both parts come out equal. A layer
    // 0.20 m thick becomes two of 0.10 m; where the parts lie side by side, the width is halved
    // and the thickness kept.
    SchichtWerte teil;
    teil.name = schicht.getBezeichnung();
    teil.lambda = schicht.getLambda(richtung);
    teil.dichte = schicht.dichte;
    teil.waermekapazitaet = schicht.waermekapazitaet;
    teil.dicke = schicht.dicke;
    teil.breite = schicht.breite;
    (schicht.istNebeneinanderGeteilt() ? teil.breite : teil.dicke) /= 2;
    schicht.addSchicht(teil);
    schicht.addSchicht(teil);
}

void vereine(CHtSchicht& schicht)
{
    // Removes parts from the back until the layer no longer counts as composed; their values are
    // dropped. A layer without parts is left unchanged.
    while (schicht.istZusammengesetzt())
        schicht.removeSchicht(schicht.getSchichten().back().get());
}

/// The options of an insulation case are numbered without gaps, so none may lose its last layer.
bool loesche(CHtSchicht& schicht)
{
    // The parent is fetched first because the layer must not be used once it has been removed.
    CHtSchicht& halter = *schicht.getParent();
    const auto inDerOption = std::ranges::count_if(halter.getSchichten(), [&](const auto& andere) {
        return andere->daemmFall == schicht.daemmFall && andere->daemmOption == schicht.daemmOption;
    });
    // If option 2 of a case has two layers, one may go; the last one is refused with a message.
    // Parts of a layer and layers outside an insulation case are not held back.
    if (schicht.getEbene() == 1 && schicht.daemmFall != 0 && inDerOption == 1) {
        showMessage("Die einzige Schicht einer Dämm-Option kann nicht gelöscht werden."_tr, MessageKind::Warning);
        return false;
    }
    halter.removeSchicht(&schicht);
    return true;
}

void uebernimmAlsBaustoff(CHtSchicht& schicht, int richtung)
{
    // The new material takes over the layer's figures before it is assigned, so the assignment
    // already finds them filled in. The project tree is then updated to show it.
    CHtBaustoff* baustoff = erzeugeEigenenBaustoff(schicht.getBezeichnung());
    baustoff->lambda = schicht.getLambda(richtung);
    baustoff->dichte = schicht.dichte;
    baustoff->waermekapazitaet = schicht.waermekapazitaet;
    schicht.setBaustoffElement(*baustoff);
    updateProjektBaum();
}

} // namespace

form::Item form::schichtKnoepfe()
{
    std::vector<Item> knoepfe;
    // The buttons come from the command table, so a new entry there gets its button without a
    // change here.
    for (const auto& befehl : CBauteilView::befehle())
        knoepfe.push_back(button(befehl.id, befehl.text));
    knoepfe.push_back(space());
    return row(std::move(knoepfe));
}

form::Item form::schichtBild()
{
    return Item([] { return new SchichtBild; }, 1, 1).id(SchichtControl::Bild).height(8);
}

std::span<const CBauteilView::SchichtBefehl> CBauteilView::befehle()
{
    using View = CBauteilView;
    using Ziel = std::optional<CHtSchicht*>;
    // Each entry pairs a test with an action. The actions dereference the layer without asking
    // again, so the test must reject null wherever the action needs a layer; only the new-layer
    // command accepts null. An action returns the layer to select, null when there is none to
    // select, or nullopt when nothing changed. The table is static because the message map keeps
    // references to its entries.
    static const SchichtBefehl alle[] = {
        {SchichtControl::Neu, "Neue Schicht",
         [](const View& view, const CHtSchicht*) { return view.getSchichtBauteil() != nullptr; },
         [](View& view, CHtSchicht* schicht) -> Ziel { return view.neueSchicht(schicht); }},
        {SchichtControl::NachOben, "Nach oben",
         [](const View& view, const CHtSchicht* schicht) { return view.getNachbar(schicht, -1) != nullptr; },
         [](View& view, CHtSchicht* schicht) -> Ziel { return view.verschiebe(*schicht, -1); }},
        {SchichtControl::NachUnten, "Nach unten",
         [](const View& view, const CHtSchicht* schicht) { return view.getNachbar(schicht, 1) != nullptr; },
         [](View& view, CHtSchicht* schicht) -> Ziel { return view.verschiebe(*schicht, 1); }},
        {SchichtControl::Unterteilen, "Teilen/Vereinen",
         [](const View&, const CHtSchicht* schicht) { return istTeilbar(schicht); },
         [](View& view, CHtSchicht* schicht) -> Ziel {
             // The same command works both ways: a subdivided layer is merged, any other is split.
             view.setLayerType(*schicht, TranslateText(schicht->istUnterteilt() ? kEinfach : kZusammengesetzt));
             return schicht;
         }},
        {SchichtControl::AlsBaustoff, "Als Baustoff anlegen",
         [](const View&, const CHtSchicht* schicht) {
             // Offered only while the layer has no material of either sort, so an assigned one is
             // not replaced.
             return schicht && istBaustoffWaehlbar(*schicht) && !schicht->baustoff && !schicht->getBaustoffElement();
         },
         [](View& view, CHtSchicht* schicht) -> Ziel {
             uebernimmAlsBaustoff(*schicht, view.getSchichtBauteil()->getWaermestromRichtung());
             return schicht;
         }},
        {SchichtControl::Loeschen, "Löschen",
         [](const View&, const CHtSchicht* schicht) { return istLoeschbar(schicht); },
         [](View&, CHtSchicht* schicht) -> Ziel { return loesche(*schicht) ? Ziel(nullptr) : std::nullopt; }},
    };
    return alle;
}

void CBauteilView::Create(QWidget* parent)
{
    CTavformView::Create(parent);
    m_grid.SubclassDlgItem(kGridControl, *this);
    // The cast gives null when the form has no picture, so m_bild is tested before use.
    m_bild = dynamic_cast<SchichtBild*>(GetDlgItem(SchichtControl::Bild).widget());
    if (m_bild)
        m_bild->onSchichtGewaehlt = [this](int zeile) { m_grid.SelectRow(zeile); };
}

MessageMap CBauteilView::GetMessageMap()
{
    const auto zeileGewechselt = [this](ZestorGridNotify& wechsel) {
        selectPictureLayer(wechsel.nRow);
        wechsel.bOk = true;
    };
    MessageMap map = {
        onGrid({ZGN_ROWCHANGE, ZGN_SELCHANGE}, zeileGewechselt),
        onGrid(ZGN_NOCURRENTCELL, [this](ZestorGridNotify&) { selectPictureLayer(-1); }),
        onGrid(ZGN_RCLICK, &CBauteilView::OnGridRightClick),
        onGrid(ZGN_DELETEROWS, &CBauteilView::OnGridDeleteRows),
    };
    // The layer is looked up at the click, not when the map is built, so the command gets the row
    // that is current then.
    for (const SchichtBefehl& befehl : befehle())
        map = {map, onClick(befehl.id, [this, &befehl] { fuehreAus(befehl, getSchicht(m_grid.GetCurrentRow())); })};
    return map;
}

CBauteilElementForSchichtView* CBauteilView::getSchichtBauteil() const
{
    auto* bauteil = elementCast<CBauteilElementForSchichtView>(m_pElement);
    // A component without a layer structure counts as none, which lets callers use schichtaufbau
    // without a further test.
    return bauteil && bauteil->schichtaufbau ? bauteil : nullptr;
}

CHtSchicht* CBauteilView::getSchicht(int zeile) const
{
    const CBauteilElementForSchichtView* bauteil = getSchichtBauteil();
    return bauteil ? bauteil->getSchicht(zeile, getAktDaemmFall(), getAktDaemmOption()) : nullptr;
}

void CBauteilView::refreshLayers()
{
    updateLayerDisplay();
    FillInfoList();
}

void CBauteilView::updateLayerDisplay()
{
    m_grid.RedrawCells();
    selectPictureLayer(m_grid.GetCurrentRow());
}

void CBauteilView::selectPictureLayer(int zeile)
{
    // Id 0 stands for no element here, and row -1 for no current row.
    if (m_bild)
        m_bild->zeige(m_pElement ? m_pElement->getId() : 0, zeile);
    // The tests depend on the selected layer, so the buttons are set again whenever the selection
    // or the layers change.
    for (const SchichtBefehl& befehl : befehle())
        GetDlgItem(befehl.id).EnableWindow(befehl.moeglich(*this, getSchicht(zeile)));
}

void CBauteilView::fuehreAus(const SchichtBefehl& befehl, CHtSchicht* schicht)
{
    // Tested again here because this check is what the actions rely on for a valid layer.
    if (!befehl.moeglich(*this, schicht))
        return;
    const std::optional<CHtSchicht*> ziel = befehl.ausfuehren(*this, schicht);
    if (!ziel)
        return;
    refreshLayers();
    // The row is worked out after the action, since a moved or new layer has a different one from
    // the row that was clicked.
    if (*ziel)
        m_grid.SelectRow(getSchichtBauteil()->getSchichtZeile(*ziel, getAktDaemmFall(), getAktDaemmOption()));
}

void CBauteilView::OnGridRightClick(ZestorGridNotify& klick)
{
    CHtSchicht* schicht = getSchicht(klick.nRow);
    // Parts inside a layer get no menu. A click beside the layers does get one, with the commands
    // that need a layer disabled.
    if (schicht && schicht->getEbene() > 1)
        return;

    std::vector<MenuItem> menue;
    for (const SchichtBefehl& befehl : befehle()) {
        menue.push_back({.key = CString::number(befehl.id),
                         .text = TranslateText(befehl.text),
                         .enabled = befehl.moeglich(*this, schicht)});
    }
    // The key is the command id as text; an answer that matches no id runs nothing.
    const int gewaehlt = toInt(user().chooseFromMenu(menue, {}));
    const std::span<const SchichtBefehl> alle = befehle();
    if (const auto befehl = std::ranges::find(alle, gewaehlt, &SchichtBefehl::id); befehl != alle.end())
        fuehreAus(*befehl, schicht);
}

void CBauteilView::OnGridDeleteRows(ZestorGridNotify& zeilen)
{
    // From the bottom, so that the rows still to come keep their numbers.
    bool geloescht = false;
    // nCol carries the number of rows: nRow 3 and nCol 2 visit rows 4 and 3, and nCol 0 still
    // visits row 3.
    for (int zeile = zeilen.nRow + std::max(zeilen.nCol, 1) - 1; zeile >= zeilen.nRow; --zeile) {
        // A row that is fixed, empty or refused by loesche is passed over, and the remaining rows
        // are still handled.
        if (CHtSchicht* schicht = getSchicht(zeile); istLoeschbar(schicht) && loesche(*schicht))
            geloescht = true;
    }
    if (geloescht)
        refreshLayers();
}

// Finds the layer that the given one would change places with, or null if it may not move. The up
// and down commands use it both as their test and to find the partner.
CHtSchicht* CBauteilView::getNachbar(const CHtSchicht* schicht, int schritt) const
{
    // The order of the insulation layers is what numbers their options.
    if (!schicht || schicht->istFest() || schicht->istEinbauteil() || schicht->daemmFall != 0 ||
        istOberflaeche(*schicht))
        return nullptr;
    // Only the top level can be shown reversed. Asking for the list in that order makes a step of
    // -1 mean up on the screen.
    const bool umgekehrt = getSchichtBauteil()->umgekehrt && schicht->getEbene() == 1;
    const std::vector<CHtSchicht*> liste =
        schicht->getParent()->getSchichten(getAktDaemmFall(), getAktDaemmOption(), umgekehrt);
    const auto platz = std::ranges::find(liste, schicht) - liste.begin() + schritt;
    // From the first place a step of -1 gives -1, and from the last of three a step of 1 gives 3;
    // both are outside the list and yield null.
    return platz >= 0 && platz < std::ssize(liste) && !istOberflaeche(*liste[platz]) ? liste[platz] : nullptr;
}

CHtSchicht* CBauteilView::verschiebe(CHtSchicht& schicht, int schritt)
{
    schicht.getParent()->verschiebeSchicht(&schicht, getNachbar(&schicht, schritt));
    return &schicht;
}

CHtSchicht* CBauteilView::neueSchicht(CHtSchicht* hinter)
{
    // A part built into a layer takes no neighbour of its own, so the new layer goes behind the
    // whole layer that holds it.
    if (hinter && hinter->getEbene() > 1 && hinter->istEinbauteil())
        hinter = hinter->getParent();
    CHtSchicht& halter = hinter ? *hinter->getParent() : *getSchichtBauteil()->schichtaufbau;

    constexpr double kAnfangsDicke = 0.01; // m
    SchichtWerte neu;
    neu.name = "Neue Schicht"_tr;
    // Parts side by side share the holder's thickness; a stacked layer starts at 0.01 m.
    neu.dicke = halter.istNebeneinanderGeteilt() ? halter.dicke : kAnfangsDicke;
    neu.lambda = 1;
    // Behind a layer at index 2 the new one goes to index 3; without a selected layer, -1 is
    // passed instead of a position.
    return &halter.addSchicht(neu, hinter ? halter.indexOf(hinter) + 1 : -1);
}

CString CBauteilView::getLayerType(const CHtSchicht& schicht)
{
    return TranslateText(schicht.istUnterteilt() ? kZusammengesetzt : kEinfach);
}

bool CBauteilView::setLayerType(CHtSchicht& schicht, const CString& text) const
{
    // A beginning in any case is enough, such as "EINF" for "einfach". Empty text would match both
    // types, so it is rejected first.
    const auto meint = [&](const char* typ) { return TranslateText(typ).startsWith(text, Qt::CaseInsensitive); };
    if (text.isEmpty() || !istTeilbar(&schicht))
        return false;
    // The simple type is tested first and wins if the text fits both. Choosing the type that a
    // layer already has changes nothing but still returns true.
    if (meint(kEinfach))
        vereine(schicht);
    else if (!meint(kZusammengesetzt))
        return false;
    else if (!schicht.istUnterteilt())
        unterteile(schicht, getSchichtBauteil()->getWaermestromRichtung());
    return true;
}

bool CBauteilView::istBaustoffWaehlbar(const CHtSchicht& schicht)
{
    // A subdivided layer has its materials in its parts, so it takes none itself.
    return !schicht.baustoffFest && !schicht.istUnterteilt() && !schicht.istLuft();
}

bool CBauteilView::setLayerMaterialNumber(CHtSchicht& schicht, const CString& nummer)
{
    const CHtBaustoff* baustoff = istBaustoffWaehlbar(schicht) ? findBaustoffByNummer(nummer.trimmed()) : nullptr;
    if (!baustoff)
        return false;
    // A catalogue material is first tried as an alternative at the layer's present thickness; if
    // there is no record or the choice fails, the material is assigned directly.
    if (!baustoff->katalogRecord || !schicht.waehleAlternative({}, baustoff->katalogRecord, schicht.getDicke()))
        schicht.setBaustoffElement(*baustoff);
    return true;
}

void CBauteilView::waehleBaustoff(CHtSchicht& schicht)
{
    Choice wahl{.caption = "Baustoff wählen"_tr,
                .preselected = {schicht.getBaustoffNummer()},
                .columns = {"Nr."_tr, "Baustoff"_tr, "Lambda W/(m·K)"_tr}};
    for (const CHtBaustoff* baustoff : getBaustoffe()) {
        const CString nummer = baustoff->getBaustoffNummer();
        // The number is the item's key, and the tabs separate the three columns named above.
        wahl.items.push_back({nummer, Format("%s\t%s\t%.3f", nummer, baustoff->getName(), baustoff->lambda)});
    }
    const QStringList gewaehlt = user().choose(wahl);
    // An empty answer changes nothing. A chosen number takes the same path as a typed one, so the
    // same layers refuse it.
    if (!gewaehlt.isEmpty() && setLayerMaterialNumber(schicht, gewaehlt.first()))
        refreshLayers();
}
