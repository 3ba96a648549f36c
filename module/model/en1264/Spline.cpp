/*
 * Evaluates a tabulated curve, either with straight lines between the points or as a natural cubic
 * spline. Cubic mode solves once for the curvature at every point, stores it in y2, and lookups
 * then only read it. Points added later start with y2 = 0, so prepare() must run again before the
 * next cubic lookup.
 */
#include "model/en1264/Spline.h"

#include <algorithm>
#include <iterator>

void CSpline::setMode(Mode mode)
{
    m_mode = mode;
    prepare();
}

void CSpline::prepare()
{
    if (m_mode == Cubic)
        calcSecondDerivatives();
}

double CSpline::getValue(double x) const
{
    if (m_points.size() < 2 || x < m_points.front().x)
        return 0.0;
    // Because x is not below the first point, a match on the first point can only be an exact hit,
    // which returns before std::prev could step in front of the vector. In ascending points left.x
    // < x <= right.x holds, so the width is above 0 even where two points share an x.
    const auto right = std::ranges::find_if(m_points, [x](const CFloP& point) { return point.x >= x; });
    if (right == m_points.end())
        return 0.0;
    if (right->x == x)
        return right->y;
    const CFloP& left = *std::prev(right);
    return m_mode == Cubic ? interpolateCubic(x, left, *right) : interpolatePolygon(x, left, *right);
}

double CSpline::interpolatePolygon(double x, const CFloP& left, const CFloP& right)
{
    return left.y + (x - left.x) * (right.y - left.y) / (right.x - left.x);
}

double CSpline::interpolateCubic(double x, const CFloP& left, const CFloP& right)
{
    const double h = right.x - left.x;
    const double b = (x - left.x) / h;
    const double a = 1 - b;
    // The cubic terms vanish at both ends, where a or b is 1, so the curve meets the points.
    // Midway with h = 2 and both y2 = 1 they give (-0.375 - 0.375) * 4 / 6 = -0.5, a sag below the
    // chord.
    return a * left.y + b * right.y + ((a * a * a - a) * left.y2 + (b * b * b - b) * right.y2) * h * h / 6;
}

// Solves the tridiagonal system of the inner points; the curvature at both ends is 0.
void CSpline::calcSecondDerivatives()
{
    for (CFloP& point : m_points)
        point.y2 = 0;
    const std::size_t count = m_points.size();
    if (count < 3)
        return;

    const auto width = [this](std::size_t i) { return m_points[i + 1].x - m_points[i].x; };
    const auto slope = [&](std::size_t i) { return (m_points[i + 1].y - m_points[i].y) / width(i); };

    std::vector<double> diagonal(count - 1);
    std::vector<double> rightSide(count - 1);
    // Forward elimination; index 0 stays unused. Row 1 needs none, since the curvature of the
    // first point is 0.
    for (std::size_t i = 1; i < count - 1; ++i) {
        diagonal[i] = 2 * (m_points[i + 1].x - m_points[i - 1].x);
        rightSide[i] = 6 * (slope(i) - slope(i - 1));
        if (i > 1) {
            const double factor = width(i - 1) / diagonal[i - 1];
            diagonal[i] -= factor * width(i - 1);
            rightSide[i] -= factor * rightSide[i - 1];
        }
    }
    // Runs backwards because each row needs the curvature to its right, beginning with the 0 of
    // the last point. For (0,0), (1,1), (2,0) the only row is 4 * y2 = -12, so y2 = -3.
    for (std::size_t i = count - 2; i > 0; --i)
        m_points[i].y2 = (rightSide[i] - width(i) * m_points[i + 1].y2) / diagonal[i];
}

void fuelleKurve(CSpline& kurve, std::span<const double> x, std::span<const double> y)
{
    // Surplus values of the longer span are ignored. The curve keeps its earlier points and is not
    // prepared here.
    for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i)
        kurve.add(x[i], y[i]);
}
