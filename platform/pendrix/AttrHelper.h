#pragma once

#include "pendrix/Node.h"
#include "pendrix/Units.h"

/// The group in which the BIM modeller shows a parameter.
enum class TAV_BuiltInParameterGroup { None = -1, Identity = -5000100, Totals = -5000101, Design = -5000113 };

/// BIM parameters as nodes of a data tree.
///
/// `name` is the parameter's name, followed by its print-field aliases, each behind a colon. The node takes the
/// parameter's name and has the leaves "formattedValue", "oldStyleKeys" (the aliases, if any), "value", "group" and
/// "identifier"; that of a quantity also "unit" and "precision".
namespace tavAttrHelper {

std::unique_ptr<CNode> createNode(const QString& name, const QString& value,
                                  TAV_BuiltInParameterGroup group = TAV_BuiltInParameterGroup::None,
                                  const QString& identifier = {});
std::unique_ptr<CNode> createNode(const QString& name, int value,
                                  TAV_BuiltInParameterGroup group = TAV_BuiltInParameterGroup::None,
                                  const QString& identifier = {});
std::unique_ptr<CNode> createNode(const QString& name, double value, enUnit unit, enUnitPrec precision,
                                  TAV_BuiltInParameterGroup group = TAV_BuiltInParameterGroup::None,
                                  const QString& identifier = {});

/// Drops the raw values from the attribute nodes below `attributes`: the DWG CAD shows only their texts.
void shrinkNodeForAutoCAD(CNode& attributes);

} // namespace tavAttrHelper
