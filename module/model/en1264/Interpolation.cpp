/*
 * Reads values between the nodes of one- and two-axis tables with cubic splines, and covering
 * curves with a polynomial. The expensive part happens in the constructors, which solve the
 * splines once; a lookup then only evaluates them. Arguments are clamped to the axis before
 * evaluation, so nothing is extrapolated, and the result tells whether that happened.
 */
#include "model/en1264/Interpolation.h"

#include <algorithm>
#include <iterator>

Tabelle1D::Tabelle1D(std::span<const double> achse, std::span<const double> werte)
{
    fuelleKurve(kurve, achse, werte);
    kurve.setMode(CSpline::Cubic);
}

// Values lie row by row: with 4 columns, row 2 and column 1 are at index 2 * 4 + 1 = 9. One spline
// runs down each column just to obtain the second derivatives at its nodes, which are then
// regrouped by row.
Tabelle2D::Tabelle2D(std::span<const double> spaltenAchse, std::span<const double> zeilenAchse,
                     std::span<const double> werte)
{
    const std::size_t breite = spaltenAchse.size();

    std::vector<CSpline> spalten(breite);
    for (std::size_t k = 0; k < breite; ++k) {
        for (std::size_t i = 0; i < zeilenAchse.size(); ++i)
            spalten[k].add(zeilenAchse[i], werte[i * breite + k]);
        spalten[k].setMode(CSpline::Cubic);
    }

    for (std::size_t i = 0; i < zeilenAchse.size(); ++i) {
        std::vector<double> kruemmung(breite);
        std::ranges::transform(spalten, kruemmung.begin(),
                               [i](const CSpline& spalte) { return spalte.points()[i].y2; });
        zeilen.push_back(
            {zeilenAchse[i], {spaltenAchse, werte.subspan(i * breite, breite)}, {spaltenAchse, kruemmung}});
    }
}

Tabellenwert interpoliereTabelle1D(const Tabelle1D& tabelle, double x)
{
    const std::vector<CFloP>& punkte = tabelle.kurve.points();
    const double innen = std::clamp(x, punkte.front().x, punkte.back().x);
    return {tabelle.kurve.getValue(innen), innen != x};
}

Tabellenwert interpoliereTabelle2D(const Tabelle2D& tabelle, double x, double y)
{
    const auto& zeilen = tabelle.zeilen;
    const double innen = std::clamp(y, zeilen.front().y, zeilen.back().y);
    // The search leaves out the first row and falls back to the last, so a row below always
    // exists; a table needs at least two rows. With rows 0.05, 0.075 and 0.1, y = 0.09 picks 0.075
    // and 0.1, and y = 0.05 picks the first pair.
    const auto oben = std::find_if(std::next(zeilen.begin()), std::prev(zeilen.end()),
                                   [innen](const Tabelle2D::Zeile& zeile) { return zeile.y >= innen; });

    bool begrenzt = innen != y;
    // Both row tables share one axis, so the flag of the value lookup covers the curvature lookup
    // as well.
    const auto punkt = [&](const Tabelle2D::Zeile& zeile) {
        const Tabellenwert inZeile = interpoliereTabelle1D(zeile.werte, x);
        begrenzt = begrenzt || inZeile.begrenzt;
        return CFloP{zeile.y, inZeile.wert, interpoliereTabelle1D(zeile.kruemmung, x).wert};
    };
    const double wert = CSpline::interpolateCubic(innen, punkt(*std::prev(oben)), punkt(*oben));
    return {wert, begrenzt};
}

// At a node its own weight is 1 and the others 0, so the stated value comes back. At 0.075 the
// weights are -0.0625, 0.5625, 0.5625 and -0.0625, which add up to 1.
double lagrangeRLambda(double belagWiderstand, const BelagKurve& kurve)
{
    const auto& stellen = kBelagStuetzstellen;
    const double r = std::clamp(belagWiderstand, stellen.front(), stellen.back());

    double summe = 0;
    for (std::size_t i = 0; i < stellen.size(); ++i) {
        double gewicht = 1;
        for (std::size_t k = 0; k < stellen.size(); ++k) {
            if (k != i)
                gewicht *= (r - stellen[k]) / (stellen[i] - stellen[k]);
        }
        summe += gewicht * kurve[i];
    }
    return summe;
}
