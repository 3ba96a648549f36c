#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CKreisZone;
class CProElement;

struct NeueZuleitung
{
    CKreisZone* kreis = nullptr; ///< the circuit that the feed line is to serve
    double laenge = 0;           ///< m, one way
};

struct RandzonenWahl
{
    enum Ausfuehrung { Einfach, InReihe, Parallel };
    Ausfuehrung ausfuehrung = Einfach;
    double flaeche = 0; ///< m²
};

struct ModulflaechenWahl
{
    std::vector<CKreisZone*> zonen;                     ///< all that stay, old and new, in their final order
    std::vector<std::unique_ptr<CKreisZone>> neueZonen; ///< owns those of `zonen` that are in no tree yet
    std::vector<CKreisZone*> entfernteZonen;
    bool inReihe = false;
    bool tichelmann = false;
};

/// The dialogs that the editing of rooms opens. The user interface plugs them in; no answer means cancelled.
struct RaumDialoge
{
    /// A build-up of the pre-selection for this kind of room component; the only one that fits is taken unasked.
    std::function<CProElement*(int raumbauteilArt, bool kuehlfall)> system;
    std::function<std::optional<NeueZuleitung>(CProElement* raum)> zuleitung;
    std::function<std::optional<RandzonenWahl>()> randzone;
    std::function<std::optional<ModulflaechenWahl>(CProElement* raumbauteil)> modulflaechen;
};

RaumDialoge& raumDialoge();
