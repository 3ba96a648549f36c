#pragma once

#include "pendrix/Text.h"

#include <optional>
#include <vector>

/// One room of a web design, with its floor.
struct WebRaum
{
    CString name;
    double breite = 0;     ///< m
    double laenge = 0;     ///< m; the file calls it "height"
    double flaeche = 0;    ///< m²
    double temperatur = 0; ///< °C
    double last = 0;       ///< W
    bool bad = false;
    int daemmTyp = 0; ///< see DaemmFall
    int daemmOption = 0;
    double temperaturGegenseite = 0; ///< °C
    double belagWiderstand = 0;      ///< m²K/W
    double randzonenFlaeche = 0;     ///< m²
    double anbindeLaenge = 0;        ///< m, flow and return together
};

struct WebWohnung
{
    CString name;
    std::vector<WebRaum> raeume;
};

struct WebGeschoss
{
    CString name;
    std::vector<WebWohnung> wohnungen;
};

/// The content of a ".webpro" file. What the file leaves out is 0 or empty.
struct WebAuslegung
{
    CString hersteller;
    CString systemGruppe;
    CString system;
    CString rohr;
    int maxDruckverlust = 0; ///< mbar
    int maxKreislaenge = 0;  ///< m
    int erstesRaster = 0;
    int letztesRaster = 0;
    CString estrich;
    CString estrichZusatzmittel;
    CString regelung;
    CString verteiler;
    double vorlaufTemperatur = 0; ///< °C
    double minSpreizung = 0;      ///< K
    double maxSpreizung = 0;      ///< K
    bool verteilerJeBereich = false;
    bool eigeneRandzonen = false;
    std::vector<WebGeschoss> geschosse;
};

/// Nothing, and the reason in `fehler`, when the file cannot be read or holds no JSON object.
std::optional<WebAuslegung> leseWebAuslegung(const CString& pfad, CString& fehler);
