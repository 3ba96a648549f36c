#pragma once

#include "model/en1264/Interpolation.h"
#include "pendrix/Format.h"
#include "pendrix/Text.h"
#include "pendrix/UnitFactors.h"

#include <array>

/// One laying distance of a system, with its curves over the covering resistance.
struct CFBHRasterdaten
{
    /// Indexed by the design case: false heating, true cooling.
    using FallKurven = std::array<BelagKurve, 2>;

    CString name;
    int verlegeabstand = 0; ///< mm
    int key = 0;            ///< The catalogue's key; not stored in the project.
    double rohrProQm = 0;   ///< m of pipe per m²; 0 when it follows from the laying distance.
    double faktor1 = 1;
    double faktor2 = 1;
    FallKurven grenzkurve9K{};  ///< W/m², occupied zone
    FallKurven grenzkurve15K{}; ///< W/m², peripheral zone
    FallKurven kennlinie{};     ///< K_H in W/(m²K)

    /// The laying distance in m.
    double getTeilung() const { return verlegeabstand / kMmProM; }
    /// The entry's name; without one, its laying distance in cm, written with the pattern.
    CString getText(const CString& muster) const
    {
        return name.isEmpty() ? Format(muster, verlegeabstand / kMmProCm) : name;
    }

    bool hatKennlinie(bool kuehlfall) const { return kennlinie[kuehlfall].front() != 0; }

    double getGrenzkurve9K(double belagWiderstand, bool kuehlfall) const
    {
        return lagrangeRLambda(belagWiderstand, grenzkurve9K[kuehlfall]);
    }
    double getGrenzkurve15K(double belagWiderstand, bool kuehlfall) const
    {
        return lagrangeRLambda(belagWiderstand, grenzkurve15K[kuehlfall]);
    }
    double getKennlinie(double belagWiderstand, bool kuehlfall) const
    {
        return lagrangeRLambda(belagWiderstand, kennlinie[kuehlfall]);
    }

    bool operator==(const CFBHRasterdaten&) const = default;
};
