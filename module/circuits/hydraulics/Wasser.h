#pragma once

// Properties of heating water. Temperatures in °C, spreads in K, mass flows in kg/h.

/// Specific heat of water in Wh/(kg K).
inline constexpr double kWaermekapazitaetWasser = 1.163888889;

/// Density in kg/m³.
double wasserDichte(double temperatur);

/// Kinematic viscosity in m²/s. The fit is logarithmic in °C, so colder water counts as just above freezing.
double wasserViskositaet(double temperatur);

/// Volume flow in l/h.
double berechneVolumenstrom(double massenstrom, double temperatur);

/// Volume flow in l/h at the flow temperature less half the spread, in the cooling case too.
double berechneVolumenstromMittel(double massenstrom, double vorlauf, double spreizung);

/// The litres in a pipe with an inner diameter in mm and a length in m.
double rohrInhalt(double durchmesser, double laenge);

/// The water is colder by the spread after heating, and warmer after cooling.
constexpr double ruecklaufTemperatur(double vorlauf, double spreizung, bool kuehlung)
{
    return kuehlung ? vorlauf + spreizung : vorlauf - spreizung;
}

constexpr double mittlereWasserTemperatur(double vorlauf, double spreizung, bool kuehlung)
{
    return ruecklaufTemperatur(vorlauf, spreizung / 2, kuehlung);
}
