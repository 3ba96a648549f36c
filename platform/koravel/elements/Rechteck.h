#pragma once

/// Width × length when both are above 0, else the area that was entered.
inline double rechteckOderFlaeche(double breite, double laenge, double flaeche)
{
    return breite > 0 && laenge > 0 ? breite * laenge : flaeche;
}
