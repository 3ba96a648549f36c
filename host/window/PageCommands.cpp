/*
 * Turns a fixed table of command ids, extended by ids from the registry, into pairs of a menu
 * entry and a toolbar button that share one id. The constructor creates the pairs hidden and wires
 * both halves to the same callback; nothing shows until update() has matched them against what a
 * page offers. Texts come from the string table first and from the command table as a fallback,
 * and icons are looked up by id before a host icon is tried.
 */
#include "window/PageCommands.h"

#include "ProjectOpening.h"
#include "drumvik/Cad.h"
#include "framework/StringTable.h"
#include "koravel/Registry.h"
#include "koravel/views/PageHost.h"
#include "pendrix/DynContextMenu.h"
#include "pendrix/Translation.h"
#include "window/Icons.h"

#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

/// Where a command shows on the toolbar.
enum class Button {
    WithText,
    IconOnly,
    // Without a drawing only the button disappears; the menu entry stays as long as the page
    // offers the command.
    WithDrawing ///< only while a drawing is connected
};

/// Texts and icon are the host's unless the module brings its own.
struct KnownCommand
{
    // Serves as the key for the string table and the icon, as the object name of the menu entry
    // and as the argument of the callback.
    int id;
    Button button;
    // Used only when the string table yields nothing for the id. A tab separates the name from the
    // key shown in the menu.
    const char* text = nullptr;
    const char* tip = nullptr;
    const char* icon = nullptr;
};

// In the order shown. The ids that pages know besides these only repeat one of them under a key, or never run.
// clang-format off
constexpr KnownCommand kCommands[] = {
    {1237,              Button::WithText},
    {30234,             Button::WithText,    "Raum hinzufügen",       "Legt einen Raum mit Fußboden an und legt ihn aus", "add"},
    {1434,              Button::WithText,    "Alle neu auslegen",     "Legt alle Räume mit der Schnellauslegung neu aus", "quick-design"},
    {1435,              Button::WithText,    "Optimieren",            "Optimiert Spreizung, Verlegeabstand oder Kreisanzahl", "optimise"},
    {kWebImportCommand, Button::WithText},
    {1431,              Button::WithText,    "Gehe zum System",       "Zeigt den Aufbau des gewählten Systems", "goto"},
    {30217,             Button::WithText,    "Gehe zum Element",      "Zeigt das Element der aktuellen Zeile", "goto"},
    {30216,             Button::IconOnly,    "Gehe zum Anschluss",    "Zeigt den Verteileranschluss der aktuellen Zeile", "goto"},
    {12130,             Button::IconOnly,    "Auswahl\tF8",           "Öffnet die Auswahl der aktuellen Zelle", "choose"},
    {30220,             Button::IconOnly},
    {30231,             Button::IconOnly},
    {30215,             Button::IconOnly},
    {30219,             Button::IconOnly},
    {30209,             Button::WithDrawing, "Mit CAD abgleichen",    "Gleicht Projekt und Zeichnung miteinander ab", "synchronise"},
    {30204,             Button::WithDrawing},
    {30235,             Button::WithDrawing},
    {30233,             Button::WithDrawing},
    {30207,             Button::WithDrawing},
    {30208,             Button::WithDrawing},
    {30203,             Button::WithDrawing, "Beschriften",           "Setzt eine Beschriftung in die Zeichnung", "label"},
    {12110,             Button::WithDrawing, "Länge aus CAD\tF9",     "Greift die Länge der aktuellen Zelle in der Zeichnung ab", "measure-length"},
    {30210,             Button::WithDrawing, "Fläche aus CAD\tF9",    "Greift die Fläche der aktuellen Zelle in der Zeichnung ab", "measure-area"},
    {12142,             Button::WithDrawing, "In CAD löschen",        "Löscht das Element aus der Zeichnung", "drawing-delete"},
};
// clang-format on

std::vector<KnownCommand> allCommands()
{
    std::vector<KnownCommand> commands(std::begin(kCommands), std::end(kCommands));
    // Searching the growing list also drops an id that the registry repeats. The additions land
    // behind the drawing commands of the table.
    for (const int id : getRegistry().befehlsBilder) {
        if (std::ranges::find(commands, id, &KnownCommand::id) == commands.end())
            commands.push_back({id, Button::IconOnly});
    }
    return commands;
}

/// A module's text has two lines, in either order: a name and a longer explanation.
std::pair<CString, CString> textAndTip(const KnownCommand& command)
{
    QStringList lines = LoadString(command.id).split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return {TranslateText(command.text), TranslateText(command.tip)};
    // The shorter line is taken as the name. "Explains it at length\nName" gives "Name" first;
    // lines of equal length keep their order, and a single line serves as both name and tip.
    std::ranges::stable_sort(lines, {}, [](const CString& line) { return line.size(); });
    return {lines.first(), lines.last()};
}

QIcon iconOf(const KnownCommand& command)
{
    // An icon found under the id wins; the host's replaces it only if that one is null and the
    // table names one.
    const QIcon own = resourceIcon(command.id);
    return own.isNull() && command.icon ? hostIcon(command.icon) : own;
}

} // namespace

PageCommands::PageCommands(QMenu& menu, QToolBar& toolBar, const std::function<void(int)>& run) : m_menu(menu)
{
    for (const KnownCommand& command : allCommands()) {
        const bool needsDrawing = command.button == Button::WithDrawing;
        // back() needs an entry to look at, so the first command of the table must not be a
        // WithDrawing one. As these commands stand together, there is one separator.
        if (needsDrawing && !m_entries.back().needsDrawing)
            menu.addSeparator();
        const auto [text, tip] = textAndTip(command);
        // The menu gets "Auswahl\tF8" whole and sets the key apart, while the button gets just
        // "Auswahl".
        const CString name = text.section(u'\t', 0, 0);
        const Entry entry{command.id, needsDrawing, menu.addAction(text), toolBar.addAction(name)};
        entry.menuAction->setObjectName(CString::number(command.id));
        entry.button->setToolTip(name == tip ? name : name + u'\n' + tip);
        for (QAction* action : {entry.menuAction, entry.button}) {
            action->setIcon(iconOf(command));
            action->setStatusTip(tip);
            action->setVisible(false);
            // The callback is copied into each connection, so the caller's function object need
            // not outlive the constructor. With the action as context, the connection ends with
            // it.
            QObject::connect(action, &QAction::triggered, action, [run, id = command.id] { run(id); });
        }
        // For a plain action the toolbar makes a QToolButton, which is what the cast relies on.
        // The button exists only once addAction() has run.
        if (command.button == Button::WithText)
            static_cast<QToolButton*>(toolBar.widgetForAction(entry.button))
                ->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        m_entries.push_back(entry);
    }
}

void PageCommands::update(const PageHost& pages)
{
    const std::vector<int> offered = pages.commands();
    const bool connected = isCadAktiv();
    bool any = false;
    for (const Entry& entry : m_entries) {
        const bool shown = std::ranges::find(offered, entry.id) != offered.end();
        // The page is asked about the state of a command only if it offers it.
        const bool enabled = shown && pages.isCommandEnabled(entry.id);
        entry.menuAction->setVisible(shown);
        entry.menuAction->setEnabled(enabled);
        entry.button->setVisible(shown && (connected || !entry.needsDrawing));
        entry.button->setEnabled(enabled);
        any |= shown;
    }
    // Counts menu entries, not buttons: an offered drawing command keeps the menu enabled even
    // while its button is hidden.
    m_menu.menuAction()->setEnabled(any);
}
