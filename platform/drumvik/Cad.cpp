/*
 * Passes calls to the connected CAD side and turns its answers into plain return values. Nearly
 * every operation goes through exchange, which opens a scope, checks that the exchange began and
 * otherwise returns an empty result. Scopes are counted in the one static `connection`: the first
 * begins the exchange, inner ones join it and the last ends it. The label format lives in the same
 * state and is dropped at the end of each exchange, so it has to be set within the scope that
 * covers the label calls.
 */
#include "drumvik/Cad.h"

#include "drumvik/CadSide.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace {

// `exchanging` is true only while `side` is set, because it is cleared before the side is
// replaced. Code that has tested it may use `side` without a further check.
struct Connection
{
    CCadSide* side = nullptr;
    int openScopes = 0;
    bool exchanging = false;
    QString labelLayer;
    QString labelColour;
};

Connection connection;

/// Runs an operation of the CAD side within an exchange; without one the result is empty.
template <typename Operation>
auto exchange(Operation operation)
{
    // Lives until the result has been built, so the operation finishes before the exchange can
    // end. Inside a caller's scope it only raises the count; alone it makes an exchange of its own
    // for this one call.
    const CCadScope scope;
    using Result = std::invoke_result_t<Operation, CCadSide&>;
    return connection.exchanging ? operation(*connection.side) : Result();
}

// Leaves the target untouched when there is no answer, so a cancelled pick keeps the caller's old
// value.
template <typename Value>
bool takeOver(const std::optional<Value>& answer, Value& target)
{
    if (answer)
        target = *answer;
    return answer.has_value();
}

void endExchange()
{
    // The flag is cleared before the call, so the side is told only once, even if this function
    // runs again before the side returns.
    if (std::exchange(connection.exchanging, false))
        connection.side->endExchange();
    cadEtikettVorbereiten();
}

} // namespace

// Closes a running exchange with the old side first. If scopes are still open then, the new side
// gets no exchange until the outermost has closed and another opens; calls in between give empty
// results.
void cadVerbinden(CCadSide* side)
{
    endExchange();
    connection.side = side;
}

void drumvikOpenScope()
{
    // Only the step from 0 to 1 begins an exchange. If that is refused, inner scopes do not try
    // again.
    if (connection.openScopes++ == 0 && connection.side)
        connection.exchanging = connection.side->beginExchange();
}

void drumvikCloseScope()
{
    if (--connection.openScopes == 0)
        endExchange();
}

bool isCadAktiv()
{
    // Within a scope the answer is whether the exchange really began; outside, whether a side is
    // connected at all.
    return connection.openScopes > 0 ? connection.exchanging : connection.side != nullptr;
}

bool cadIstBimModell()
{
    return isCadAktiv() && connection.side->kind() == CadKind::Bim;
}

bool cadIstDwgCad()
{
    return isCadAktiv() && connection.side->kind() == CadKind::Dwg;
}

// Asks the side directly, without an exchange, and empties the name when nothing is connected.
void drumvikDocumentName(QString& name)
{
    name = connection.side ? connection.side->documentName() : QString();
}

bool cadFunktionVorhanden(const QString& funktion)
{
    return exchange([&](CCadSide& side) { return side.offers(funktion); });
}

CNode* drumvikCall(const QString& function, const CNode& parameter)
{
    // Gives up ownership, since a plain pointer crosses the library's boundary; cadAufrufen puts
    // it back into a unique_ptr.
    return exchange([&](CCadSide& side) { return side.call(function, parameter); }).release();
}

int cadObjektWaehlen(const QString& aufforderung, CadObjekt& objekt)
{
    const auto handle = exchange([&](CCadSide& side) { return side.pickObject(aufforderung); });
    return takeOver(handle, objekt.handle) ? kCadOk : 0;
}

int cadHandleZuObjekt(const QString& handle, CadObjekt& objekt)
{
    if (!exchange([&](CCadSide& side) { return side.hasObject(handle); }))
        return 0;
    objekt.handle = handle;
    return kCadOk;
}

CadListe* cadObjektDatenLesen(const CadObjekt& objekt, const QString& filter)
{
    return exchange([&](CCadSide& side) -> CadListe* {
        if (!side.hasObject(objekt.handle))
            return nullptr;
        CadListe liste = side.extendedData(objekt.handle, filter);
        // The marker separates the handle from the data. An object "2F" with two data entries
        // gives handle, marker, entry, entry; without extended data the list holds the handle
        // alone.
        if (!liste.empty())
            liste.insert(liste.begin(), {DxfCode::XDatenBeginn, {}});
        liste.insert(liste.begin(), {DxfCode::Handle, objekt.handle});
        return new CadListe(std::move(liste));
    });
}

// Counterpart of the `new` in cadObjektDatenLesen, so that the list is freed by the library that
// allocated it.
void cadListeFreigeben(CadListe* liste)
{
    delete liste;
}

// Takes the list in the form cadObjektDatenLesen builds and writes back only what follows the
// marker. A list without handle or marker is refused before the CAD is asked.
bool cadObjektAendern(const CadListe& liste)
{
    const auto handle = std::ranges::find(liste, DxfCode::Handle, &CadDatum::code);
    const auto beginn = std::ranges::find(liste, DxfCode::XDatenBeginn, &CadDatum::code);
    if (handle == liste.end() || beginn == liste.end())
        return false;
    return exchange([&](CCadSide& side) { return side.setExtendedData(handle->text, {beginn + 1, liste.end()}); });
}

bool cadObjektLoeschen(const QString& handle)
{
    return exchange([&](CCadSide& side) { return side.eraseObject(handle); });
}

void cadEtikettFormatSetzen(const QString& layer, const QString& farbe)
{
    connection.labelLayer = layer;
    connection.labelColour = farbe;
}

void cadEtikettVorbereiten()
{
    cadEtikettFormatSetzen({}, {});
}

bool cadEtikettEinfuegen(const QString& blockDatei, QString& handle, const QStringList& zeilen)
{
    // The label copies handle and format before the exchange starts, so they reach the side even
    // if this call's own scope clears the format afterwards.
    const CadLabel label{handle, blockDatei, zeilen, connection.labelLayer, connection.labelColour};
    return takeOver(exchange([&](CCadSide& side) { return side.placeLabel(label); }), handle);
}

bool cadEtikettAktualisieren(const QString& handle, const QStringList& zeilen)
{
    // The block file stays empty, as only lines and format of an existing label are rewritten.
    const CadLabel label{handle, {}, zeilen, connection.labelLayer, connection.labelColour};
    return exchange([&](CCadSide& side) { return side.rewriteLabel(label); });
}

bool cadLaengeAbgreifen(double& laenge)
{
    return takeOver(exchange([](CCadSide& side) { return side.pickLength(); }), laenge);
}

bool cadFlaecheAbgreifen(double& flaeche)
{
    return takeOver(exchange([](CCadSide& side) { return side.pickArea(); }), flaeche);
}

bool cadZeichnungEinfuegen(const QString& datei, double massstab)
{
    return exchange([&](CCadSide& side) { return side.insertDrawing(datei, massstab); });
}

bool cadBefehlSenden(const QString& befehlszeile)
{
    return exchange([&](CCadSide& side) { return side.runCommand(befehlszeile); });
}

void cadMeldung(const QString& text)
{
    exchange([&](CCadSide& side) { side.showMessage(text); });
}
