#pragma once

/// How the host scales what it inserts into a drawing.
struct ZeichnungsFaktoren
{
    double einheit = 1;
    double massstab = 1;
};

/// This host has no drawing settings: it inserts everything at the size it was drawn in.
inline ZeichnungsFaktoren getZeichnungsFaktoren()
{
    return {};
}
