#pragma once

// The host's state beside the project, and what the core asks of the window.

#include "koravel/ElementTyp.h"
#include "pendrix/Text.h"

#include <QSet>
#include <QStringList>

class CProElement;

/// Names an element, and the design case to show it in.
struct CHtElementRef
{
    int modulCode = 0;
    int elementId = 0;
};

// Selection

/// The selected element, or null. When it is destroyed, the nearest element above it takes its place.
CProElement* getAktElement();
void setAktElement(const CProElement* element);
/// The design case shown: Modul::Heizen or Modul::Kuehlen.
int getAktModulId();
void setAktModulId(int modul);
inline bool isKuehlfallAktuell()
{
    return getAktModulId() == Modul::Kuehlen;
}

// Requests to the window. They are merged and queued, and never run inside the handler that makes them.

void updateAllViews();
void updateProjektBaum();
void gotoElement(const CHtElementRef& ref);

/// Lives as long as a command or a handler runs. Once the outermost scope has ended, the event loop calls
/// processPendingUpdates.
class CCommandScope
{
public:
    CCommandScope();
    ~CCommandScope();
    Q_DISABLE_COPY_MOVE(CCommandScope)
};

/// Delivers the queued requests, then frees the destroyed elements. Does nothing inside a command.
void processPendingUpdates();
/// Drops the queued requests, whose project is being closed.
void discardPendingUpdates();

// Result pane. A line is a label, a tab, the value, " $ " and the unit.

struct CErgebnisAnzeige
{
    QStringList links;
    QStringList rechts;
};

void showMeldungsListe(const QStringList& links, const QStringList& rechts);
void showHinweisListe(const QStringList& zeilen);
void showMeldungsText(const CString& text);
/// What was shown last.
const CErgebnisAnzeige& getErgebnisAnzeige();

/// The window, as the core sees it.
class CHostListener
{
public:
    virtual ~CHostListener() = default;

    // Queued, and delivered in this order.
    virtual void onProjektBaumChanged() {}
    /// The element has become the selected one, and the reference's case the one shown, if it names a case.
    virtual void onGotoElement(const CHtElementRef& /*ref*/) {}
    virtual void onViewsChanged() {}

    // At once.
    virtual void onErgebnisAnzeigeChanged() {}
    virtual void onModifiedChanged() {}
    /// The open project is about to be freed: let go of its elements.
    virtual void onProjektClosing() {}
    /// Lets the user edit the host's own values of the element; true when confirmed.
    virtual bool onBearbeiteElement(CProElement& /*element*/) { return false; }
};

/// Null for none.
void setHostListener(CHostListener* listener);
CHostListener& hostListener();

// Folders and switches

/// The data folder, ending in a separator.
CString getDatenVerzeichnis();
void setDatenVerzeichnis(const CString& ordner);
CString getSprachKennung();

struct HT_GLOBAL_DATA
{
    QSet<CString> schalter;
    bool internerModus = false;

    /// Whether the named switch is set.
    bool CheckBetaCode(const CString& name) const { return schalter.contains(name); }
};

HT_GLOBAL_DATA* getHtGlobalData();
inline bool isInternerModus()
{
    return getHtGlobalData()->internerModus;
}
