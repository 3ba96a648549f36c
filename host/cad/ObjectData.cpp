// Between the leaves of the data trees and the values of the drawing's objects.

#include "cad/CadFunctions.h"

#include "pendrix/Files.h"

#include <QFileInfo>

namespace {

// Whole numbers are tried first, so "12" becomes an int and "1.5" a double. Digits beyond the
// range of int, such as "3000000000", become a double, and whatever is no number stays text.
QVariant numberOrText(const QString& text)
{
    bool isNumber = false;
    if (const int whole = text.toInt(&isNumber); isNumber)
        return whole;
    const double real = text.toDouble(&isNumber);
    return isNumber ? QVariant(real) : QVariant(text);
}

void addValue(CLeaf& leaf, const QVariant& value)
{
    // Only doubles are passed on as numbers. Whole numbers go in as text, like everything else.
    if (value.typeId() == QMetaType::Double)
        leaf.AddValue(value.toDouble());
    else
        leaf.AddValue(value.toString());
}

void applyExtendedData(DrawingObject& object, const CNode& node)
{
    CadListe data;
    data.reserve(node.GetLeaves().size());
    // The name of each leaf serves as the numeric code of its entry; toInt makes it 0 if it is no
    // number.
    for (const CLeaf& leaf : node.GetLeaves())
        data.push_back({leaf.GetName().toInt(), leaf.GetText()});
    object.setExtendedData(data);
}

} // namespace

CadAnswer answerNaming(const DrawingObject& object)
{
    auto answer = std::make_unique<CNode>();
    answer->AddLeaf("elementId", object.handle);
    return answer;
}

QString fileNameOf(const QString& path)
{
    return QFileInfo(nativePath(path)).fileName();
}

// Stores a leaf under its own name and replaces any former value of that name.
void applyLeaf(DrawingObject& object, const CLeaf& leaf)
{
    // A room "007" must not become the room 7.
    static const QStringList kTexts = {"roomNumber", "roomName", "apartmentName"};

    QVariantList values;
    for (const QString& value : leaf.GetValues())
        values.append(kTexts.contains(leaf.GetName()) ? QVariant(value) : numberOrText(value));
    // A single value is stored plain, so that it can be read as a number or text. Several values
    // become a list, and a leaf without values becomes an empty list.
    object.values.insert(leaf.GetName(), values.size() == 1 ? values.front() : QVariant(values));
}

// The way back from applyLeaf: a list is spread over one leaf again. An invalid value adds no leaf
// at all, whereas an empty list adds one without values.
void addValueLeaf(CNode& node, const QString& name, const QVariant& value)
{
    if (!value.isValid())
        return;
    CLeaf& leaf = node.AddLeaf(name);
    if (value.typeId() != QMetaType::QVariantList) {
        addValue(leaf, value);
        return;
    }
    for (const QVariant& item : value.toList())
        addValue(leaf, item);
}

void applyAttributes(DrawingObject& object, const CNode& attributes)
{
    static const QString kText = "formattedValue";
    static const QString kIdentifier = "identifier";

    // The attributes sent replace the whole set, so one that is no longer sent disappears.
    object.parameters.clear();
    for (const auto& attribute : attributes.GetChildren()) {
        object.parameters.push_back(
            {attribute->GetName(), attribute->GetStrLeafValue(kText), attribute->GetStrLeafValue(kIdentifier)});
    }
}

// A part that is not sent leaves its data on the object alone. CadData is merged name by name,
// unlike the attributes.
void applyMetadata(DrawingObject& object, const CNode& metadata)
{
    if (const CNode* data = metadata.FindChild("CadData")) {
        for (const CLeaf& leaf : data->GetLeaves())
            applyLeaf(object, leaf);
    }
    if (const CNode* attributes = metadata.FindChild("Attributes"))
        applyAttributes(object, *attributes);
    if (const CNode* extendedData = metadata.FindChild("EED"))
        applyExtendedData(object, *extendedData);
}
