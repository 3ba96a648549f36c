#pragma once

// What an entry in a column of the room page does. Each answers whether it took the entry; a refused one changes
// nothing. The grid delivers entries only for the cells that were answered as editable.

class CellValue;
struct RaumZeile;

/// Whether the number can be a length, an area, an output or a spread.
bool istZulaessigeGroesse(double wert);
/// The same, and tells the user when it cannot.
bool pruefeGroesse(double wert);

bool setzeBenutzt(const RaumZeile& zeile, const CellValue& wert);
bool setzeKreisTyp(const RaumZeile& zeile, const CellValue& wert);
/// Takes "strand.manifold", and offers to create what does not exist.
bool anStrangVerteilerAnbinden(const RaumZeile& zeile, const CellValue& wert);
bool setzeVerlegemuster(const RaumZeile& zeile, const CellValue& wert);
bool setzeBelagWiderstand(const RaumZeile& zeile, const CellValue& wert);
bool setzeDaemmung(const RaumZeile& zeile, const CellValue& wert);
bool setzeTemperaturGegenseite(const RaumZeile& zeile, const CellValue& wert);
bool setzeErsteSeite(const RaumZeile& zeile, const CellValue& wert);
bool setzeZweiteSeite(const RaumZeile& zeile, const CellValue& wert);
bool setzeFlaeche(const RaumZeile& zeile, const CellValue& wert);
bool setzeLeistung(const RaumZeile& zeile, const CellValue& wert);
/// 0 leaves the spread to the design.
bool setzeSpreizung(const RaumZeile& zeile, const CellValue& wert);
