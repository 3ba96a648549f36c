#include "pendrix/Units.h"

#include "pendrix/Text.h"

#include <algorithm>
#include <cmath>

namespace {

/// In the quantity's reference unit a value is `value * factor + offset`.
struct UnitDefinition
{
    enUnit unit;
    const char* label;
    double factor = 1;
    double offset = 0;
};

constexpr UnitDefinition kUnits[] = {
    {enUnit::Meter, "m"},
    {enUnit::SquareMeter, "m²"},
    {enUnit::Liter, "l"},
    {enUnit::Kelvin, "K"},
    {enUnit::Celsius, "°C", 1, 273.15},
    {enUnit::Watt, "W"},
    {enUnit::SquareMeterKelvinPerWatt, "m²K/W"},
    {enUnit::LiterPerMinute, "l/min"},
    {enUnit::KilogramPerHour, "kg/h"},
    {enUnit::Pascal, "Pa"},
    {enUnit::Millibar, "mbar", 100},
};

const UnitDefinition* findUnit(enUnit unit)
{
    const auto* found = std::ranges::find(kUnits, unit, &UnitDefinition::unit);
    return found == std::end(kUnits) ? nullptr : found;
}

int quantityOf(enUnit unit)
{
    return static_cast<int>(unit) / 1000;
}

} // namespace

double tavUnits::unitTrans(double value, enUnit from, enUnit to, double undefined)
{
    const UnitDefinition* source = findUnit(from);
    const UnitDefinition* target = findUnit(to);
    if (value == undefined || !source || !target || quantityOf(from) != quantityOf(to))
        return undefined;
    return (value * source->factor + (source->offset - target->offset)) / target->factor;
}

QString tavUnits::getUnitLabel(enUnit unit, bool inBrackets)
{
    const UnitDefinition* definition = findUnit(unit);
    if (!definition)
        return {};
    const QString label = QString::fromUtf8(definition->label);
    return inBrackets ? '[' + label + ']' : label;
}

QString tavUnits::base2TargetString(double value, const UnitSetting& setting)
{
    const bool known = value != kUndefined && std::isfinite(value);
    return known ? QString::number(value, 'f', static_cast<int>(setting.precision)) : QString();
}

double tavUnits::targetString2Base(const QString& text, const UnitSetting& setting, double undefined)
{
    QString number = text.trimmed();
    if (const QString label = getUnitLabel(setting.unit); number.endsWith(label))
        number.chop(label.size());
    return parseNumber(number).value_or(undefined);
}
