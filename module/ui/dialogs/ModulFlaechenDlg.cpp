/*
 * Builds up the ordered list of zones for a room component and returns it as a ModulflaechenWahl.
 * Pattern and spacing lead to a catalogue table, which length and width narrow down to the modules
 * on offer. The tree shows only the zones that are modules, while m_wahl.zonen holds all zones of
 * the component; their common zones must keep the same order. New zones are owned by neueZonen and
 * removed old ones are merely noted in entfernteZonen, so cancelling discards the new ones and
 * leaves the component alone.
 */
#include "ui/dialogs/ModulFlaechenDlg.h"

#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RefKreisZone.h"
#include "circuits/zones/ZonenModul.h"
#include "frame/Numeric.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/buildup/KatalogSpalten.h"
#include "model/catalogue/KatalogAbfragen.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/UnitFactors.h"
#include "resources/forms/ModulFlaechenForm.h"

#include <algorithm>

using ModulFlaechenForm::Control;

namespace {

constexpr std::pair<enVerlegemuster, const char*> kMuster[] = {{Verlegemuster::Schnecke, "Schnecke"},
                                                               {Verlegemuster::Maeander, "Mäander"},
                                                               {Verlegemuster::Doppelmaeander, "Doppelmäander"}};

/// Stands for any length or width. It reads as the number 0, which the catalogue queries take the same way.
constexpr auto kAlleMasse = "*";

/// A module as the catalogue has it; the zone's own measures may have been cut in the drawing.
struct Modulmasse
{
    double laenge;  ///< mm
    double breite;  ///< mm
    double wirksam; ///< m²

    double flaeche() const { return laenge * breite / kMm2ProM2; }
    // The effective share of the area, 0 for a module without area. A module of 1000 mm by 600 mm
    // covers 0.6 m²; with 0.48 m² effective the share is 0.8.
    double anteil() const { return divideOrZero(wirksam, flaeche()); }
};

/// Nothing for a zone that is no module.
std::optional<Modulmasse> getModulmasse(const CKreisZone& zone)
{
    const MatZeile modul = getModulZeile(zone);
    const std::optional<double> laenge = modul.zahl(ModulSpalte::Laenge);
    const std::optional<double> breite = modul.zahl(ModulSpalte::Breite);
    if (!laenge || !breite)
        return std::nullopt;
    // A missing effective area counts as 0, which makes erzeugeModulzone treat the module as a
    // blind plate.
    return Modulmasse{*laenge, *breite, modul.zahl(ModulSpalte::WirksameFlaeche).value_or(0)};
}

CString modulText(int nummer, const Modulmasse& modul)
{
    constexpr double kToleranz = 0.1; // %
    const double prozent = modul.anteil() * 100;
    // The share is left out when it is within 0.1 of 100. The third module with a share of 0.8
    // reads "03 Modul 1000x600 (80%)" before translation.
    if (isNearlyEqual(prozent, 100, kToleranz))
        return Format("%02i Modul %.0fx%.0f"_tr, nummer, modul.laenge, modul.breite);
    return Format("%02i Modul %.0fx%.0f (%.0f%%)"_tr, nummer, modul.laenge, modul.breite, prozent);
}

CString gewaehlterText(const CEntryList& liste)
{
    return liste.GetText(liste.GetCurSel());
}

void waehleWieder(CEntryList& liste, const CString& text)
{
    // Keeps the user's choice across a refill; when its text is gone, the first entry takes over,
    // which for lengths and widths is the asterisk.
    if (!liste.SelectString(text))
        liste.SetCurSel(0);
}

void fuelleMasse(CComboBox<>& liste, const CMatTable* tabelle, const QStringList& masse)
{
    // Has to be read before the list is cleared. Without a table the list stays empty and does not
    // even offer the asterisk.
    const CString bisher = gewaehlterText(liste);
    liste.ResetContent();
    if (tabelle)
        for (const CString& mass : QStringList(kAlleMasse) + masse)
            liste.AddString(mass);
    waehleWieder(liste, bisher);
}

/// Two radio buttons, of which the one with the index `wennJa` stands for true.
void DDX_Entscheidung(CDataExchange& dx, int firstButton, int wennJa, bool& wert)
{
    // With wennJa 0, true is button 0 and false button 1; with wennJa 1 it is the other way round.
    // The last line undoes this mapping, so the value survives an exchange in either direction.
    int index = wert ? wennJa : 1 - wennJa;
    DDX_Radio(dx, firstButton, index);
    wert = index == wennJa;
}

} // namespace

std::optional<ModulflaechenWahl> CModulFlaechenDlg::runDialog(CProElement* raumbauteil)
{
    const CBauteilElementFHK* bauteil = CElexFKHRaumbauteil::bauteilElementVon(raumbauteil);
    if (!bauteil)
        return std::nullopt;
    CModulFlaechenDlg dialog(*raumbauteil, *bauteil);
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    // Moving hands over the ownership of the new zones. The zones themselves stay where they are,
    // so the plain pointers in zonen remain valid.
    return std::move(dialog.m_wahl);
}

CModulFlaechenDlg::CModulFlaechenDlg(const CProElement& raumbauteil, const CBauteilElementFHK& bauteil)
    : CDialogExt(ModulFlaechenForm::create()), m_element(raumbauteil), m_bauteil(bauteil),
      m_dGesamtFlaeche(CElexFKHRaumbauteil::von(&raumbauteil)->getFlaecheOhneBlindUndZuleitungsflaechen())
{}

MessageMap CModulFlaechenDlg::GetMessageMap()
{
    using Dialog = CModulFlaechenDlg;
    return {
        onSelChange({Control::Verlegemuster, Control::Rasterabstand}, &Dialog::fuelleLaengen),
        onSelChange(Control::Laenge, &Dialog::fuelleBreiten),
        onSelChange(Control::Breite, &Dialog::fuelleModule),
        onClick(Control::Uebernehmen, &Dialog::OnModulUebernehmen),
        onClick(Control::Entfernen, &Dialog::OnModulEntfernen),
    };
}

void CModulFlaechenDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Control(dx, Control::Verlegemuster, m_cbVerlegemuster);
    DDX_Control(dx, Control::Rasterabstand, m_cbRasterabstand);
    DDX_Control(dx, Control::Laenge, m_cbLaenge);
    DDX_Control(dx, Control::Breite, m_cbBreite);
    DDX_Control(dx, Control::Modul, m_cbModul);
    DDX_Control(dx, Control::Baum, m_tree);
    DDX_Text(dx, Control::Anzahl, m_nAnzahl);
    DDX_Entscheidung(dx, Control::InReihe, 0, m_wahl.inReihe);
    DDX_Entscheidung(dx, Control::Direkt, 1, m_wahl.tichelmann);
}

void CModulFlaechenDlg::OnInitDialog()
{
    CDialogExt::OnInitDialog();
    // Must come before fuelleLaengen, which looks up the table by the selected pattern and
    // spacing.
    fuelleMusterUndRaster();
    fuelleLaengen();
    leseZonen();
    aktualisiereModulTexte();
    // Needed once more because leseZonen has set the two connection flags that the radio buttons
    // show.
    UpdateData(false);
}

void CModulFlaechenDlg::fuelleMusterUndRaster()
{
    for (const auto& [muster, name] : kMuster)
        if (m_bauteil.isVerlegemusterErlaubt(muster))
            m_cbVerlegemuster.AddString(TranslateText(name), muster);
    m_cbVerlegemuster.SetCurSel(0);

    for (const int index : m_bauteil.getRasterIndizes(true)) {
        const CFBHRasterdaten& raster = m_bauteil.getRasterDaten(index);
        // The entry carries the catalogue index and not its place in the box, since
        // erzeugeModulzone stores it as the zone's systemIndex.
        m_cbRasterabstand.AddString(raster.getText("%.1f"), index);
    }
    m_cbRasterabstand.SetCurSel(0);
}

void CModulFlaechenDlg::leseZonen()
{
    m_wahl.zonen = m_element.children<CKreisZone>();
    // Zones that are no modules stay in the list, so that they keep their place in the order, but
    // do not appear in the tree.
    for (CKreisZone* zone : m_wahl.zonen) {
        if (getModulmasse(*zone)) {
            m_tree.InsertItem({}, zone);
            // A blind plate counts as laid, so it must not be missing from the total as well.
            if (zone->kreisTyp == KreisTyp::Blindflaeche)
                m_dGesamtFlaeche += zone->flaeche;
        }
        if (const CRefKreisZone* referenz = zone->getReferenz()) {
            // One zone is enough to set a flag. In series means that the parent of a zone's
            // reference is itself a reference zone.
            m_wahl.inReihe |= elementCast<CRefKreisZone>(referenz->getParent()) != nullptr;
            m_wahl.tichelmann |= referenz->getParentOfType(ElementTyp::Tichelmann) != nullptr;
        }
    }
}

void CModulFlaechenDlg::fuelleLaengen()
{
    // Reset first, so that no table of an earlier choice remains when pattern or spacing has no
    // selection. The lists below are then emptied.
    m_pModulTabelle = nullptr;
    if (m_cbVerlegemuster.GetCurSel() >= 0 && m_cbRasterabstand.GetCurSel() >= 0)
        m_pModulTabelle = findModulabmessungen(&m_bauteil, m_cbVerlegemuster.GetCurData(),
                                               m_bauteil.getRasterDaten(m_cbRasterabstand.GetCurData()).verlegeabstand);
    fuelleMasse(m_cbLaenge, m_pModulTabelle, getSortierteSpaltenwerte(m_pModulTabelle));
    fuelleBreiten();
}

void CModulFlaechenDlg::fuelleBreiten()
{
    fuelleMasse(m_cbBreite, m_pModulTabelle,
                getSortierteSpaltenwerteGefiltert(m_pModulTabelle, toDouble(gewaehlterText(m_cbLaenge))));
    fuelleModule();
}

void CModulFlaechenDlg::fuelleModule()
{
    const CString bisher = gewaehlterText(m_cbModul);
    m_cbModul.ResetContent();
    // The asterisk turns into 0: with length 1000 and width "*" the query gets 1000 and 0, which
    // leaves the width open.
    for (const KatalogSatz& modul : getSpaltenwerteImBereich(m_pModulTabelle, toDouble(gewaehlterText(m_cbLaenge)),
                                                             toDouble(gewaehlterText(m_cbBreite))))
        m_cbModul.AddString(modul.name, modul.record);
    waehleWieder(m_cbModul, bisher);
}

void CModulFlaechenDlg::aktualisiereModulTexte()
{
    double belegt = 0;
    int nummer = 0;
    for (HTREEITEM item : m_tree.GetChildren()) {
        // Relies on the tree holding modules only, as value() throws otherwise. Both places that
        // insert items check this first.
        const Modulmasse modul = getModulmasse(*m_tree.GetItemData(item)).value();
        // Numbers are given anew on each call, because inserting or removing a module shifts those
        // behind it.
        m_tree.SetItemText(item, modulText(++nummer, modul));
        belegt += modul.flaeche();
    }
    SetDlgItemText(Control::GesamtFlaeche, Format("%.2f", m_dGesamtFlaeche));
    SetDlgItemText(Control::BelegteFlaeche, Format("%.2f", belegt));
    // Negative when more is laid than there is room for: 10.00 m² in total with 10.50 m² laid
    // leaves -0.50.
    SetDlgItemText(Control::RestFlaeche, Format("%.2f", roundToDecimals(m_dGesamtFlaeche - belegt, 2)));
}

std::unique_ptr<CKreisZone> CModulFlaechenDlg::erzeugeModulzone() const
{
    auto zone = std::make_unique<CKreisZone>();
    // The module is written to the zone first, then its measures are read back through the zone.
    // Without a usable module the result is null and the zone is discarded.
    setzeModul(*zone, m_pModulTabelle, m_cbModul.GetCurData());
    const std::optional<Modulmasse> modul = getModulmasse(*zone);
    if (!modul)
        return nullptr;

    zone->flaeche = modul->flaeche();
    zone->flaecheFest = true;
    zone->flaechenFaktor = modul->anteil();
    zone->abstandFest = true;
    // A module with practically no effective area becomes a blind plate, which gets neither the
    // chosen pattern nor a systemIndex.
    if (isNearlyZero(zone->flaechenFaktor)) {
        zone->kreisTyp = KreisTyp::Blindflaeche;
        zone->verlegemuster = Verlegemuster::Blind;
    } else {
        zone->verlegemuster = m_cbVerlegemuster.GetCurData();
        zone->systemIndex = m_cbRasterabstand.GetCurData();
    }
    return zone;
}

void CModulFlaechenDlg::OnModulUebernehmen()
{
    // Fetches the number of modules to add; a count of 0 or less adds nothing.
    if (!UpdateData(true))
        return;

    // The order of the zones decides the series, so the list and the tree take each one at the same place.
    HTREEITEM davor = m_tree.GetSelectedItem();
    // New zones go right behind the selected one, or to the end without a selection. With the list
    // A, M, B, M selected and a count of 2, the result is A, M, N1, N2, B.
    auto platz = davor ? std::ranges::find(m_wahl.zonen, m_tree.GetItemData(davor)) + 1 : m_wahl.zonen.end();
    for (int i = 0; i < m_nAnzahl; ++i) {
        std::unique_ptr<CKreisZone> zone = erzeugeModulzone();
        // The choice does not change within the loop, so this happens on the first pass or not at
        // all, and no texts need an update.
        if (!zone)
            return;
        // Inserting can invalidate the old iterator, so the returned one is used. The step of 1
        // puts the next module behind this one and keeps them in order.
        platz = m_wahl.zonen.insert(platz, zone.get()) + 1;
        davor = m_tree.InsertItem({}, zone.get(), nullptr, {}, davor);
        m_wahl.neueZonen.push_back(std::move(zone));
    }
    aktualisiereModulTexte();
    m_tree.SelectItem(davor);
}

void CModulFlaechenDlg::OnModulEntfernen()
{
    HTREEITEM item = m_tree.GetSelectedItem();
    if (!item)
        return;

    CKreisZone* zone = m_tree.GetItemData(item);
    // Taken out of the list first, because the next step destroys a zone that was created in this
    // dialog. From then on the pointer serves only as a value to compare or note.
    std::erase(m_wahl.zonen, zone);
    // A zone not found among the new ones belongs to the component and is only noted for the
    // caller.
    if (std::erase_if(m_wahl.neueZonen, [zone](const auto& neue) { return neue.get() == zone; }) == 0)
        m_wahl.entfernteZonen.push_back(zone);

    const std::vector<HTREEITEM> vorher = m_tree.GetChildren();
    // The position must be taken before the item is deleted. Of three items, removing index 0
    // selects the one that moves up to 0, and removing index 2 selects min(2, 1) = 1, the new last
    // one.
    const auto stelle = std::ranges::find(vorher, item) - vorher.begin();
    m_tree.DeleteItem(item);
    if (const std::vector<HTREEITEM> nachher = m_tree.GetChildren(); !nachher.empty())
        m_tree.SelectItem(nachher[std::min(stelle, std::ssize(nachher) - 1)]);
    aktualisiereModulTexte();
}
