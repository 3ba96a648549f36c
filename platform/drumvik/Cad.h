#pragma once

// The connection to the CAD program. The library exports plain functions only, so that it can be bound late; each
// answers 0 when it can do nothing, as it does without a connected CAD. A module lists those it calls with
// DELAY_IMPORT.

#include "pendrix/Node.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

/// What picking and resolving a handle answer when they found a drawing object.
inline constexpr int kCadOk = 5100;

/// Group codes of the DXF format.
namespace DxfCode {
inline constexpr int XDatenBeginn = -3;
inline constexpr int Handle = 5;
inline constexpr int Text = 1000;
inline constexpr int Anwendung = 1001;
inline constexpr int Verweis = 1005;
inline constexpr int Real = 1040;
inline constexpr int Ganzzahl = 1071;
} // namespace DxfCode

/// Names one object of the drawing.
struct CadObjekt
{
    QString handle;
};

struct CadDatum
{
    int code = 0;
    QString text;

    bool operator==(const CadDatum&) const = default;
};

/// The data list of a drawing object: its handle, followed by its extended data.
using CadListe = std::vector<CadDatum>;

extern "C" {

bool isCadAktiv();
bool cadIstBimModell();
bool cadIstDwgCad();
bool cadFunktionVorhanden(const QString& funktion);

/// Lets the user pick an object. kCadOk when one was picked.
int cadObjektWaehlen(const QString& aufforderung, CadObjekt& objekt);
/// kCadOk when the handle names an object of the drawing.
int cadHandleZuObjekt(const QString& handle, CadObjekt& objekt);
/// The object's data list with the extended data of the given application; hand it to a CCadDatenListe.
CadListe* cadObjektDatenLesen(const CadObjekt& objekt, const QString& filter);
void cadListeFreigeben(CadListe* liste);
bool cadObjektAendern(const CadListe& liste);
bool cadObjektLoeschen(const QString& handle);

/// Layer and colour of the labels that are inserted or rewritten in the rest of this exchange.
void cadEtikettFormatSetzen(const QString& layer, const QString& farbe);
/// Announces that labels are about to be rewritten; forgets layer and colour.
void cadEtikettVorbereiten();
/// Places a label block, or replaces the one that `handle` names. The lines are keys and values in turn.
/// On success `handle` names the placed label.
bool cadEtikettEinfuegen(const QString& blockDatei, QString& handle, const QStringList& zeilen);
/// False when the label is gone.
bool cadEtikettAktualisieren(const QString& handle, const QStringList& zeilen);

/// Lets the user take a length in m or an area in m² from the drawing. False when cancelled.
bool cadLaengeAbgreifen(double& laenge);
bool cadFlaecheAbgreifen(double& flaeche);
bool cadZeichnungEinfuegen(const QString& datei, double massstab);
bool cadBefehlSenden(const QString& befehlszeile);
/// Shows a text on the command line of the CAD.
void cadMeldung(const QString& text);

// Used through the wrappers below.
void drumvikOpenScope();
void drumvikCloseScope();
CNode* drumvikCall(const QString& function, const CNode& parameter);
void drumvikDocumentName(QString& name);
}

/// Brackets one exchange with the CAD. Scopes nest; the drawing is brought up to date when the outermost one closes.
class CCadScope
{
public:
    CCadScope() { drumvikOpenScope(); }
    ~CCadScope() { drumvikCloseScope(); }
    CCadScope(const CCadScope&) = delete;
    CCadScope& operator=(const CCadScope&) = delete;

    bool istVerbunden() const { return isCadAktiv(); }
};

/// Calls a function of the CAD side by name. Null when there is no answer.
inline std::unique_ptr<CNode> cadAufrufen(const QString& funktion, const CNode& parameter = CNode())
{
    return std::unique_ptr<CNode>(drumvikCall(funktion, parameter));
}

inline QString cadDokumentName()
{
    QString name;
    drumvikDocumentName(name);
    return name;
}
