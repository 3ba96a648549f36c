#pragma once

/// The values of a circuit zone for one design case.
struct sKreisFallDaten
{
    // What is asked of the zone
    int sollLeistung = 0;      ///< W
    bool leistungFest = false; ///< The required output is the user's and is not shared out.
    bool maxLeistung = false;  ///< The zone gives as much as the limits allow.
    bool reserveFlag = false;  ///< Only stored.

    // Its surroundings, brought up to date before each design
    double grenzTemperatur = 0; ///< °C, of the surface: the highest in heating, the lowest in cooling
    double raumTemperatur = 0;  ///< °C, θi
    double gegenTemperatur = 0; ///< °C, θu on the other side
    double kH = 0;              ///< W/(m²K), towards the room
    double kU = 0;              ///< W/(m²K), towards the other side

    // Results of the design
    double oberflaechenTemperatur = 0; ///< °C
    double vorlaufTemperatur = 0;      ///< °C, at the zone's inlet
    double spreizung = 0;              ///< K, across the zone
    double massenstrom = 0;            ///< kg/h
    double uebertemperaturInnen = 0;   ///< K, logarithmic, towards the room
    double uebertemperaturAussen = 0;  ///< K, logarithmic, towards the other side
    double druckverlust = 0;           ///< mbar
    double waermestromdichte = 0;      ///< W/m², q towards the room
    double leistungInnen = 0;          ///< W, Q towards the room
    double leistungAussen = 0;         ///< W, Q_U towards the other side

    /// The water runs through the zone and leaves it as warm as it came.
    void setzeOhneAbgabe(double durchlaufenderMassenstrom)
    {
        spreizung = uebertemperaturInnen = uebertemperaturAussen = 0;
        waermestromdichte = leistungInnen = leistungAussen = 0;
        massenstrom = durchlaufenderMassenstrom;
    }

    double gesamtLeistung() const { return leistungInnen + leistungAussen; }

    bool operator==(const sKreisFallDaten&) const = default;
};
