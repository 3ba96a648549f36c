#pragma once

#include <cstddef>
#include <span>
#include <vector>

/// One point of a curve.
struct CFloP
{
    double x = 0;
    double y = 0;
    double y2 = 0; ///< Second derivative of the spline at this point.
};

/// A curve through tabulated points, which must be added in ascending order of x.
class CSpline
{
public:
    enum Mode {
        Polygon = 0,
        Cubic = 1, ///< Natural cubic spline.
    };

    void add(double x, double y) { m_points.push_back({x, y}); }
    void removeAll() { m_points.clear(); }
    const std::vector<CFloP>& points() const { return m_points; }

    /// Also prepares the points added so far.
    void setMode(Mode mode);
    /// Needed again after points were added.
    void prepare();

    /// 0 outside the points, and with fewer than two of them.
    double getValue(double x) const;

    static double interpolatePolygon(double x, const CFloP& left, const CFloP& right);
    static double interpolateCubic(double x, const CFloP& left, const CFloP& right);

private:
    void calcSecondDerivatives();

    std::vector<CFloP> m_points;
    Mode m_mode = Polygon;
};

/// Appends the points (x[i], y[i]).
void fuelleKurve(CSpline& kurve, std::span<const double> x, std::span<const double> y);
