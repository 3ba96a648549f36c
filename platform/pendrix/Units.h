#pragma once

#include <QString>

#include <limits>

/// A unit of measure. The thousands of the code name the quantity; units of one quantity convert into each other.
enum class enUnit {
    Meter = 1001,
    SquareMeter = 2001,
    Liter = 3003,
    Kelvin = 5001,
    Celsius = 5002,
    Watt = 7001,
    SquareMeterKelvinPerWatt = 11001,
    LiterPerMinute = 15004,
    KilogramPerHour = 16001,
    Pascal = 19001,
    Millibar = 19003,
};

/// The number of decimals with which a value is shown.
enum class enUnitPrec {
    Whole = 0,
    Tenths = 1,
    Hundredths = 2,
};

/// How the user sees and enters a quantity. Values are stored in the same unit.
struct UnitSetting
{
    enUnit unit;
    enUnitPrec precision;
};

inline constexpr UnitSetting usTemperaturMedien{enUnit::Celsius, enUnitPrec::Tenths};
inline constexpr UnitSetting usTemperaturDiff{enUnit::Kelvin, enUnitPrec::Tenths};
inline constexpr UnitSetting usPumpenFoerderHoehe{enUnit::Meter, enUnitPrec::Hundredths};

namespace tavUnits {

/// Stands for "no value", and for an open side of a range.
inline constexpr double kUndefined = std::numeric_limits<double>::max();

/// Converts between two units of one quantity. An undefined value, or units of different quantities, give `undefined`.
double unitTrans(double value, enUnit from, enUnit to, double undefined = kUndefined);

/// The symbol of a unit, such as "°C" or, in brackets, "[°C]".
QString getUnitLabel(enUnit unit, bool inBrackets = false);

/// A stored value as the user sees it, without the unit.
QString base2TargetString(double value, const UnitSetting& setting);

/// Reads what the user typed, with or without the unit behind it; `undefined` when it is no number.
double targetString2Base(const QString& text, const UnitSetting& setting, double undefined = kUndefined);

} // namespace tavUnits
