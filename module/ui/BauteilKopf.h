#pragma once

class CBauteilElement;
class CDataExchange;

/// How a page treats a new number.
enum class Umnummerieren {
    WennUnbenutzt, ///< Not while a room component uses the build-up.
    Immer,
};

/// Exchanges the edits of BauteilKopfForm with the build-up's number and name. A number whose designation is taken
/// fails the exchange. False when the build-up is in use and keeps its number: the page then saves nothing more.
bool DDX_BauteilKopf(CDataExchange& dx, CBauteilElement& bauteil, Umnummerieren regel = Umnummerieren::WennUnbenutzt);
