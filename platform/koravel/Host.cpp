/*
 * Holds the selection, the shown design case, the result pane and the queue of refreshes for the
 * window. A request only sets a mark and posts a single delivery to the event loop; while a
 * command scope is open, posting waits for the outermost scope to end. processPendingUpdates then
 * hands the marks to the listener. The result pane bypasses the queue and is reported at once.
 */
#include "koravel/Host.h"

#include "koravel/HtProjekt.h"
#include "pendrix/DataFolder.h"
#include "pendrix/Translation.h"

#include <QCoreApplication>
#include <QTimer>

#include <optional>
#include <utility>

namespace {

// Repeated requests merge here: the two flags stay set, and of several jumps the last one wins.
struct Requests
{
    bool baum = false;
    bool views = false;
    std::optional<CHtElementRef> sprung;
};

struct HostState
{
    // An id rather than a pointer, looked up anew at each use; 0 stands for no selection.
    int aktElementId = 0;
    int aktModul = Modul::Heizen;
    Requests requests;
    int commandDepth = 0;
    bool deliveryPosted = false;
    CErgebnisAnzeige ergebnis;
    CHostListener* listener = nullptr;
};

HostState g_host;

// Without an application object nothing is posted, and the requests wait for a direct call of
// processPendingUpdates.
void postDelivery()
{
    if (g_host.commandDepth > 0 || g_host.deliveryPosted || !QCoreApplication::instance())
        return;
    g_host.deliveryPosted = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        // Cleared before the delivery, because requests made by its handlers need to post the next
        // one.
        g_host.deliveryPosted = false;
        processPendingUpdates();
    });
}

bool hasRequests()
{
    return g_host.requests.baum || g_host.requests.views || g_host.requests.sprung;
}

void jumpTo(const CHtElementRef& ref)
{
    // The element may have gone since the jump was requested; the jump is then dropped.
    const CProElement* element = findElementById(ref.elementId);
    if (!element)
        return;
    setAktElement(element);
    if (ref.modulCode == Modul::Heizen || ref.modulCode == Modul::Kuehlen)
        setAktModulId(ref.modulCode);
    hostListener().onGotoElement(ref);
}

} // namespace

CProElement* getAktElement()
{
    return findElementById(g_host.aktElementId);
}

void setAktElement(const CProElement* element)
{
    g_host.aktElementId = element ? element->getId() : 0;
}

int getAktModulId()
{
    return g_host.aktModul;
}

void setAktModulId(int modul)
{
    g_host.aktModul = modul;
}

void updateAllViews()
{
    g_host.requests.views = true;
    postDelivery();
}

void updateProjektBaum()
{
    g_host.requests.baum = true;
    postDelivery();
}

void gotoElement(const CHtElementRef& ref)
{
    g_host.requests.sprung = ref;
    postDelivery();
}

void discardPendingUpdates()
{
    g_host.requests = {};
}

CCommandScope::CCommandScope()
{
    ++g_host.commandDepth;
}

CCommandScope::~CCommandScope()
{
    // In an inner scope the depth is still above 0 here, so postDelivery does nothing.
    --g_host.commandDepth;
    if (hasRequests())
        postDelivery();
}

void processPendingUpdates()
{
    if (g_host.commandDepth > 0)
        return;
    {
        // Keeps a handler from starting a second delivery within this one. When the scope ends, it
        // posts again if handlers have made new requests.
        const CCommandScope delivery;
        // Taking the requests out first keeps those that handlers add for the next delivery. The
        // tree goes first so that a jump meets the current one, and the views last so that they
        // show the new selection.
        const Requests requests = std::exchange(g_host.requests, {});
        if (requests.baum)
            hostListener().onProjektBaumChanged();
        if (requests.sprung)
            jumpTo(*requests.sprung);
        if (requests.views)
            hostListener().onViewsChanged();
    }
    // A refresh may itself have destroyed elements, which the views hold until the next one.
    if (CHtProjekt* projekt = getAktProjekt(); projekt && !g_host.requests.baum)
        projekt->freeDetachedElements();
}

void showMeldungsListe(const QStringList& links, const QStringList& rechts)
{
    g_host.ergebnis = {links, rechts};
    hostListener().onErgebnisAnzeigeChanged();
}

void showHinweisListe(const QStringList& zeilen)
{
    showMeldungsListe(zeilen, {});
}

void showMeldungsText(const CString& text)
{
    // Splitting an empty text would give one empty line instead of none.
    showHinweisListe(text.isEmpty() ? QStringList() : text.split('\n'));
}

const CErgebnisAnzeige& getErgebnisAnzeige()
{
    return g_host.ergebnis;
}

void setHostListener(CHostListener* listener)
{
    g_host.listener = listener;
}

// Without a listener the calls go to a base object whose handlers do nothing, so callers need no
// null test.
CHostListener& hostListener()
{
    static CHostListener nobody;
    return g_host.listener ? *g_host.listener : nobody;
}

CString getDatenVerzeichnis()
{
    return dataFolder();
}

void setDatenVerzeichnis(const CString& ordner)
{
    setDataFolder(ordner);
}

CString getSprachKennung()
{
    return CTranslationManager::GetLanguage();
}

HT_GLOBAL_DATA* getHtGlobalData()
{
    static HT_GLOBAL_DATA data;
    return &data;
}
