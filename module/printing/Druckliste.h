#pragma once

// What the generators of all print lists share. A generator answers a probe call with whether there is anything to
// print; on a print call it fills its tree, and the host prints, whatever the answer.

#include "pendrix/DataTree.h"

#include <functional>
#include <vector>

class CDC;
class CKreisEingang;
class CKreisZone;
class CPrintEngine;
class CProElement;
class CVerteilerElement;
class Raum;

namespace Druckvorlage {
inline constexpr char Raumliste[] = "FLHKRaumliste.prx";
inline constexpr char Zusammenstellung[] = "FbhQcRaumliste.prx";
inline constexpr char Strangaufteilung[] = "FLHKVerteilerListe.prx";
inline constexpr char Baustellenliste[] = "FKHBaustellenListe.prx";
inline constexpr char BaustellenlisteNachVerteilern[] = "FKHBaustellenListeNachVerteilern.prx";
inline constexpr char Gesamtbilanz[] = "FKHGesamtbilanz.prx";
inline constexpr char SchichtBauteil[] = "Bauteil-detail mit Bild.prx";
inline constexpr char Leistungsblatt[] = "FLHKLeistungsblatt.prx";

/// The file for the current language, whether it exists or not.
CString pfad(const char* vorlage);
bool istVorhanden(const char* vorlage);
} // namespace Druckvorlage

inline bool istProbe(const CDC* dc, const void* printContext)
{
    return !dc || !printContext;
}

/// Empties the list's tree and hands it to the engine with the layout. A null `dc` leaves the host's.
void beginneListe(CPrintEngine& engine, CDC* dc, const char* vorlage, CDataTree& baum);

/// The title behind the mark that gives it the colour of the case.
CString fallTitel(const CString& titel, bool kuehlfall);
/// A catalogue text without its line breaks.
CString einzeilig(CString text);
/// With two decimals; empty unless it is above 0.
CString positivOderLeer(double wert);
/// The mean over the mass flow; not a number without one, which is printed as "-".
double gewichtetesMittel(double gewichteteSumme, double massenstrom);
/// In l/h; 0 without a mass flow, where there is no mean spread either.
double volumenstromOderNull(double massenstrom, double vorlauf, double spreizung);

// The open project, in tree order

std::vector<Raum*> alleRaeume();
bool gibtEsRaum(const std::function<bool(const CProElement&)>& bedingung);

bool hatZonen(const CProElement& element);
/// False for null, and for a room without its data object.
bool istFallAktiv(const CProElement* raum, bool kuehlfall);
bool hatZonenImFall(const CProElement& raum, bool kuehlfall);
/// Number and name.
CString raumText(const CProElement& raum);

/// The nearest connection of any kind above the zone's reference, or null.
CKreisEingang* anschlussVon(const CKreisZone& zone);
/// The connection itself when it is null or a Tichelmann connection, else the outermost circuit connection around it.
CKreisEingang* aeussererKreis(CKreisEingang* anschluss);
double verlegeabstandCm(const CKreisZone& zone);
/// The name of the zone's raster entry, else its laying distance with the unit.
CString verlegeabstandText(const CKreisZone& zone);
