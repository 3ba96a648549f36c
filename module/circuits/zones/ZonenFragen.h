#pragma once

#include <QPoint>

#include <optional>

class CBauteilElementFHK;

/// The answers of frageKreiszoneLoeschen.
namespace CadLoeschen {
inline constexpr int Abbrechen = -1;
inline constexpr int Nein = 0;
inline constexpr int Ja = 1;
} // namespace CadLoeschen

/// What frageKreiszoneLoeschen remembers until the module is unloaded.
struct GemerkteLoeschAntwort
{
    bool nichtMehrFragen = false;
    bool warJa = false;
};
GemerkteLoeschAntwort& gemerkteLoeschAntwort();

/// Asks whether the drawn objects of the zones to be deleted go too. Without a CAD program it does not ask.
int frageKreiszoneLoeschen();

/// Lets the user pick a raster entry of the build-up, or -1 for "Automatisch"; false when nothing was chosen.
/// A page passes the lower left corner of its grid's current cell; without a position the menu opens at the mouse.
bool zeigeVerlegeabstandMenue(int& rasterIndex, const CBauteilElementFHK* bauteil, std::optional<QPoint> position = {});
