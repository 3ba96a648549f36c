/*
 * Holds the building blocks shared by the metadata trees: a root with the element's id, attribute
 * nodes that carry a value with its unit, the extended data for the CAD side, and the way back
 * from attribute nodes to label texts. erzeugeMetadaten comes first, because addErweiterteDaten
 * reads the id from the root.
 */
#include "exchange/metadata/Metadaten.h"

#include "drumvik/Cad.h"
#include "frame/StrLeaf.h"
#include "koravel/CadKeys.h"
#include "koravel/ProElement.h"

namespace {

std::unique_ptr<CNode> attributeNode(const BimParameter& parameter)
{
    const auto& [name, wert, gruppe, kennung] = parameter;
    if (const auto* messwert = std::get_if<Messwert>(&wert))
        return tavAttrHelper::createNode(name, messwert->wert, messwert->einheit, messwert->genauigkeit, gruppe,
                                         kennung);
    if (const auto* zahl = std::get_if<int>(&wert))
        return tavAttrHelper::createNode(name, *zahl, gruppe, kennung);
    // Text is the case left over. With a further kind of value in the variant std::get would throw
    // here, so such a kind needs its own branch above.
    return tavAttrHelper::createNode(name, std::get<CString>(wert), gruppe, kennung);
}

// 1 mbar is 100 Pa, so 25 mbar become 2500.
double inPascal(double millibar)
{
    return tavUnits::unitTrans(millibar, enUnit::Millibar, enUnit::Pascal);
}

} // namespace

std::unique_ptr<CNode> erzeugeMetadaten(const CProElement& element)
{
    auto metadaten = std::make_unique<CNode>("Metadata");
    metadaten->AddLeaf("elementId", getElementCADKey(&element));
    return metadaten;
}

CNode& addAttributes(CNode& metadaten, const CProElement& element)
{
    CNode& attributes = metadaten.AddChild("Attributes");
    attributes.AddLeaf("group", "Tavrin_Building");
    addParameter(attributes, {{"TAV_IN_PIN", element.getId()}});
    return attributes;
}

void addParameter(CNode& attributes, std::initializer_list<BimParameter> parameter)
{
    for (const BimParameter& einer : parameter)
        attributes.AddChild(attributeNode(einer));
}

void addErweiterteDaten(CNode& metadaten, const ErweiterteDaten& daten)
{
    using namespace DxfCode;
    CNode& eed = metadaten.AddChild("EED");
    // Appends one entry per value, in the order given, and names it after the code. Several values
    // in a call therefore share a code and stay next to each other.
    const auto add = [&eed](int code, const auto&... werte) { (eed.AddLeaf(CString::number(code), werte), ...); };

    // The CAD side reads the entries by position; the constants are its own.
    add(Anwendung, "TAV_HZ_BT");
    add(Ganzzahl, 1, 0, 0);
    add(Verweis, "?", "?");
    add(Text, daten.name);
    add(Real, daten.heizen.leistung, daten.heizen.massenstrom);
    add(Ganzzahl, 5);
    add(Real, 0.0, inPascal(daten.heizen.druckverlust), 0.0, daten.wasserinhalt, daten.breite, daten.laenge);
    add(Ganzzahl, daten.anzahlen[0], daten.anzahlen[1], daten.anzahlen[2]);
    add(Verweis, getStrLeaf(metadaten, "elementId"));
    add(Text, daten.nummer, daten.name);
    add(Real, daten.kuehlen.leistung, daten.kuehlen.massenstrom, inPascal(daten.kuehlen.druckverlust));
    add(Real, 0.0, 0.0, 0.0, 0.0, 0.0);
    add(Ganzzahl, daten.mitDurchflussregler ? 1 : 0);
}

void etikettPaareLesen(QStringList& zeilen, const CNode& attributes)
{
    for (const auto& attribute : attributes.GetChildren()) {
        const CString text = getStrLeaf(*attribute, QStringLiteral("formattedValue"));
        // The list alternates key and text. Each alias repeats the same text, so an attribute with
        // two aliases adds six strings.
        zeilen << attribute->GetName() << text;
        if (const CLeaf* aliases = attribute->FindLeaf(QStringLiteral("oldStyleKeys"))) {
            for (const CString& alias : aliases->GetValues())
                zeilen << alias << text;
        }
    }
}
