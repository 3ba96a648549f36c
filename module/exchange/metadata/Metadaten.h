#pragma once

// The frame of the metadata tree in which laying areas, circuit zones and manifolds describe themselves to the CAD.

#include "pendrix/AttrHelper.h"
#include "pendrix/Text.h"

#include <array>
#include <initializer_list>
#include <variant>

class CProElement;

/// The optional children of a metadata tree.
namespace MetadatenTeil {
inline constexpr unsigned Attribute = 0x1;       ///< "Attributes": the BIM parameters, and the source of labels
inline constexpr unsigned ErweiterteDaten = 0x2; ///< "EED"
inline constexpr unsigned Zeichnungsdaten = 0x4; ///< "CadData": what the CAD needs to draw the element
} // namespace MetadatenTeil

struct Messwert
{
    double wert;
    enUnit einheit;
    enUnitPrec genauigkeit;
};

struct BimParameter
{
    CString name; ///< followed by its aliases, each behind a colon
    std::variant<CString, int, Messwert> wert;
    TAV_BuiltInParameterGroup gruppe = TAV_BuiltInParameterGroup::None;
    CString kennung = {};
};

/// What circuit zones and manifolds write into the extended data of their drawing objects.
struct ErweiterteDaten
{
    struct Fall
    {
        double leistung = 0;     ///< W
        double massenstrom = 0;  ///< kg/h
        double druckverlust = 0; ///< mbar
    };

    CString name;
    CString nummer;
    Fall heizen;
    Fall kuehlen;
    double wasserinhalt = 0; ///< l
    double breite = 0;       ///< mm
    double laenge = 0;       ///< mm
    /// Of a manifold its circuits, radiators and outlets; a zone tells in the first and last whether it is laid out.
    std::array<int, 3> anzahlen{};
    bool mitDurchflussregler = false;
};

/// A root "Metadata" with the element's drawing key.
std::unique_ptr<CNode> erzeugeMetadaten(const CProElement& element);
/// Adds "Attributes", which begins with the element's id.
CNode& addAttributes(CNode& metadaten, const CProElement& element);
void addParameter(CNode& attributes, std::initializer_list<BimParameter> parameter);
void addErweiterteDaten(CNode& metadaten, const ErweiterteDaten& daten);

/// Appends each attribute's name, and each of its aliases, followed by its text.
void etikettPaareLesen(QStringList& zeilen, const CNode& attributes);
