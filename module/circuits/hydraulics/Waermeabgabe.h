#pragma once

// Heat flow between water, surface and room. Temperatures in °C, heat flux densities in W/m², resistances in m²K/W.

/// By how many K `temperatur` lies beyond `bezug` in the direction in which the case works: above it in heating,
/// below it in cooling.
constexpr double uebertemperatur(double temperatur, double bezug, bool kuehlung)
{
    return kuehlung ? bezug - temperatur : temperatur - bezug;
}

/// Logarithmic mean excess temperature of the water over `tI` (EN 1264-2), raised to the exponent of the system's
/// characteristic. An exponent of 0 counts as 1; where the mean does not exist the result is 0.
double berechneLogUebertemperatur(double tV, double tR, double tI, double exponent, bool kuehlung);

/// Heat flux density to the other side (EN 1264-4), never below 0: `q` flows into the room through `rOben`, the rest
/// through `rUnten`. Without `rUnten` it is as large as `q`.
double begrenzteDifferenz(double q, double rOben, double rUnten, double thetaI, double thetaU, bool kuehlung);

/// Mean surface temperature from the basic characteristics of EN 1264-2 and -5. `bauteilArt` is the host's kind of
/// room component; anything but a floor, wall, ceiling or roof stays at room temperature.
double berechneOberflaechentemperatur(double q, double thetaI, int bauteilArt, bool kuehlung);
