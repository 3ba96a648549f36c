#pragma once

#include <functional>

class CKreisZone;

/// What the editing of rooms asks of the drawing. The CAD exchange plugs it in.
struct ZeichnungsBefehle
{
    /// Deletes the zone's drawn objects. The caller holds a CAD scope.
    std::function<void(CKreisZone*)> zoneLoeschen;
};

ZeichnungsBefehle& zeichnungsBefehle();
