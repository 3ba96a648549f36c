#pragma once

#include <optional>

/// The coefficient tables of EN 1264-2, Annex A. Lengths in m, resistances in m²K/W, conductivities in W/(mK).
/// An argument outside a table counts as the table's nearest edge.
namespace En1264 {

/// Systems with the pipes in the screed (types A and C).
namespace Nass {

/// Spacing factor a_T.
double getFaktorAT(double belagWiderstand);
/// Covering factor a_u.
double getFaktorAU(double belagWiderstand, double teilung);
/// Pipe diameter factor a_D.
double getFaktorAD(double belagWiderstand, double teilung);
/// Coefficient B_G of the limit curve, for a cover of thickness s_u and conductivity λ_E.
double getGrenzBG(double ueberdeckung, double lambdaEstrich, double teilung);
/// Exponent n_G of the limit curve.
double getGrenzNG(double ueberdeckung, double lambdaEstrich, double teilung);

} // namespace Nass

/// Systems with the pipes below the screed, in heat-conducting lamellae (type B).
namespace Trocken {

/// Spacing factor a_T.
double getFaktorAT(double ueberdeckungWiderstand);
/// Spacing-dependent factor b_u.
double getFaktorBU(double teilung);
/// Contact correction a_K.
double getFaktorAK(double teilung);
/// Heat conduction factor a_WL for the characteristic value K_WL; none when that is negative.
std::optional<double> getFaktorAWL(double durchmesser, double teilung, double kWL);
/// Coefficient B_G of the limit curve.
double getGrenzBG(double teilung, double kWL);
/// Exponent n_G of the limit curve.
double getGrenzNG(double teilung, double kWL);

} // namespace Trocken

} // namespace En1264
