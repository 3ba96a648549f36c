#pragma once

#include "koravel/views/TavformView.h"
#include "koravel/views/ValueExchange.h"
#include "resources/Befehl.h"
#include "zestor/ZestorGrid.h"

/// What the module's pages have in common.
class CFhkPage : public CTavformView
{
public:
    using CTavformView::CTavformView;

protected:
    /// Pages call this first. When loading, it takes the design case from the host.
    void DoDataExchange(CDataExchange& dx) override;

    /// For edits whose value is taken over as soon as they are left.
    void OnKillFocusEdit() { UpdatePage(true); }

    bool m_bKuehlfall = false;
};

/// A page with a grid. Every load tints the grid for the design case and has it ask for its cells again.
class CFhkGridPage : public CFhkPage
{
public:
    using CFhkPage::CFhkPage;

    /// Attaches the grid. Pages call this first and then add their columns.
    void Create(QWidget* parent) override;

protected:
    void DoDataExchange(CDataExchange& dx) override;

    CZestorGrid m_grid;
};

/// What follows every change of stored data: the project counts as modified, and the host's views are refreshed.
void projektGeaendert();

/// Has the host select the element and show its page in the design case; nothing for null.
void zeigeElement(const CProElement* element, int modul);

// Commands that several pages have, as lines for their message maps.

/// Befehl::CadAbgleich: synchronises and reloads the page, with `danach` between the two. While the host switch for
/// the older update is set, `alterAbgleich` runs instead, or nothing.
MessageMap cadAbgleichBefehl(const Handler<void>& danach = {}, const Handler<void>& alterAbgleich = {});
/// Befehl::KreisAnbinden and Befehl::DehnungsfugeZeichnen.
MessageMap cadZeichenBefehle();
/// Befehl::ZusaetzlichesMaterial.
MessageMap zubehoerBefehl();
