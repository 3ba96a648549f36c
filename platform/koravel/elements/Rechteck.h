#pragma once

/// The area that was entered, where it is marked so and known; else width × length when both are above 0; else the
/// area all the same. A room of another shape keeps its measures beside its real area.
inline double rechteckOderFlaeche(double breite, double laenge, double flaeche, bool flaecheEingegeben)
{
    if (flaecheEingegeben && flaeche > 0)
        return flaeche;
    return breite > 0 && laenge > 0 ? breite * laenge : flaeche;
}
