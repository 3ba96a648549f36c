/*
 * Turns a named value into a node that carries it both as display text and in raw form. Each
 * createNode overload makes the text for its type and hands both to attribute, which lays out the
 * common leaves; the one for quantities then adds two more. shrinkNodeForAutoCAD works afterwards
 * on a parent that has collected such nodes.
 */
#include "pendrix/AttrHelper.h"

#include "pendrix/Format.h"

namespace tavAttrHelper {

namespace {

template <typename Value>
std::unique_ptr<CNode> attribute(const QString& name, const Value& value, const QString& text,
                                 TAV_BuiltInParameterGroup group, const QString& identifier)
{
    // "Width:W1:W2" names the node "Width" and leaves W1 and W2 as aliases. Splitting yields at
    // least one entry, even for an empty name, so takeFirst has something to take.
    QStringList aliases = name.split(u':');
    auto node = std::make_unique<CNode>(aliases.takeFirst());
    node->AddLeaf(QStringLiteral("formattedValue"), text);
    if (!aliases.isEmpty()) {
        CLeaf& keys = node->AddLeaf(QStringLiteral("oldStyleKeys"));
        for (const QString& alias : aliases)
            keys.AddValue(alias);
    }
    node->AddLeaf(QStringLiteral("value"), value);
    node->AddLeaf(QStringLiteral("group"), static_cast<int>(group));
    node->AddLeaf(QStringLiteral("identifier"), identifier);
    return node;
}

} // namespace

std::unique_ptr<CNode> createNode(const QString& name, const QString& value, TAV_BuiltInParameterGroup group,
                                  const QString& identifier)
{
    return attribute(name, value, value, group, identifier);
}

std::unique_ptr<CNode> createNode(const QString& name, int value, TAV_BuiltInParameterGroup group,
                                  const QString& identifier)
{
    return attribute(name, value, QString::number(value), group, identifier);
}

std::unique_ptr<CNode> createNode(const QString& name, double value, enUnit unit, enUnitPrec precision,
                                  TAV_BuiltInParameterGroup group, const QString& identifier)
{
    // The enumerator's own number is the count of decimals: 2 gives "%.2f %s", which writes 1.5 as
    // "1.50" before the unit's label.
    const QString pattern = "%." + QString::number(static_cast<int>(precision)) + "f %s";
    auto node = attribute(name, value, Format(pattern, value, tavUnits::getUnitLabel(unit)), group, identifier);
    node->AddLeaf(QStringLiteral("unit"), static_cast<int>(unit));
    node->AddLeaf(QStringLiteral("precision"), static_cast<int>(precision));
    return node;
}

void shrinkNodeForAutoCAD(CNode& attributes)
{
    // Only direct children are changed, not the leaves of `attributes` itself or of deeper nodes.
    for (const auto& node : attributes.GetChildren())
        node->DeleteLeaves(QStringLiteral("value"));
}

} // namespace tavAttrHelper
