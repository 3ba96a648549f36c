/*
 * Supplies the coefficients for systems with pipes below the screed, by spline interpolation in
 * constant tables. Most getters are a single lookup in a table that is built at the first call and
 * kept. The heat conduction factor is different: getFaktorAWL picks one of three methods by K_WL,
 * and their results meet at the borders 0.5 and 1. The arrays carry no axes of their own, so each
 * has to be passed with the column and row axis it was written for.
 */
#include "model/en1264/Koeffizienten.h"

#include "model/en1264/Interpolation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace En1264::Trocken {
namespace {

// clang-format off
constexpr double kTeilungen[] = {0.05, 0.075, 0.1, 0.15, 0.2, 0.225, 0.3, 0.375, 0.45};
// Axis of kAT alone; the ten entries pair up with its ten values.
constexpr double kUeberdeckungsWiderstaende[] = {0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.08, 0.1, 0.15, 0.18};
// Outer pipe sizes beyond 0.014 to 0.022 m are read as the nearer end.
constexpr double kDurchmesser[] = {0.014, 0.016, 0.018, 0.02, 0.022};
// Its length also fixes how many tables faktorAWLKlein needs, one per entry and in this order.
constexpr double kKleineKWL[] = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5};
// Starts where kKleineKWL ends, so the value 0.5 is present in both.
constexpr double kMittlereKWL[] = {0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
// Used only by the limit curve. It has no entry for 0, so a K_WL below 0.1 is read as 0.1, and one
// above 1.5 as 1.5.
constexpr double kGrenzKWL[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5};

// Falls slowly with the resistance; beyond 0.18 m²K/W the last value, 1.059, holds.
constexpr double kAT[] = {1.103, 1.1, 1.097, 1.093, 1.091, 1.088, 1.082, 1.075, 1.064, 1.059};
// Full up to a spacing of 0.1 m and gone at 0.45 m; wider spacings also give 0.
constexpr double kBU[] = {1.0, 1.0, 1.0, 0.7, 0.5, 0.43, 0.25, 0.1, 0.0};
// One value per spacing in kTeilungen, from 1 at 0.05 m down to 0.6 at 0.45 m.
constexpr double kAK[] = {1.0, 0.99, 0.98, 0.95, 0.92, 0.9, 0.82, 0.72, 0.6};
// The value the factor approaches as K_WL grows without bound, one per spacing. faktorAWLGross
// starts from it.
constexpr double kAWLUnendlich[] = {1.0, 1.01, 1.02, 1.04, 1.06, 1.07, 1.09, 1.1, 1.1};

// One table for each of kKleineKWL. Rows: spacing. Columns: pipe diameter.
constexpr double kAWL00[] = {
    0.820, 0.860, 0.900, 0.930, 0.960,
    0.590, 0.644, 0.700, 0.754, 0.800,
    0.488, 0.533, 0.576, 0.617, 0.658,
    0.387, 0.415, 0.444, 0.470, 0.505,
    0.337, 0.357, 0.379, 0.400, 0.422,
    0.320, 0.340, 0.357, 0.376, 0.396,
    0.288, 0.300, 0.315, 0.330, 0.344,
    0.266, 0.278, 0.290, 0.300, 0.312,
    0.250, 0.264, 0.280, 0.290, 0.300,
};
// Table for K_WL = 0.1, with the same rows and columns as kAWL00.
constexpr double kAWL01[] = {
    0.880, 0.905, 0.930, 0.955, 0.975,
    0.740, 0.776, 0.812, 0.836, 0.859,
    0.660, 0.693, 0.726, 0.760, 0.770,
    0.561, 0.580, 0.600, 0.621, 0.642,
    0.490, 0.510, 0.530, 0.550, 0.570,
    0.467, 0.485, 0.504, 0.522, 0.540,
    0.435, 0.444, 0.453, 0.462, 0.472,
    0.411, 0.421, 0.434, 0.446, 0.460,
    0.410, 0.420, 0.430, 0.440, 0.450,
};
// Table for K_WL = 0.2. The influence of the diameter is already much smaller than at 0.
constexpr double kAWL02[] = {
    0.920, 0.937, 0.955, 0.970, 0.985,
    0.845, 0.865, 0.885, 0.893, 0.902,
    0.810, 0.821, 0.832, 0.843, 0.855,
    0.735, 0.745, 0.755, 0.765, 0.775,
    0.680, 0.688, 0.695, 0.703, 0.710,
    0.655, 0.663, 0.670, 0.678, 0.685,
    0.585, 0.592, 0.600, 0.608, 0.615,
    0.550, 0.558, 0.565, 0.573, 0.580,
    0.550, 0.555, 0.560, 0.565, 0.570,
};
// Table for K_WL = 0.3. From spacing 0.15 on, the five diameters share one value.
constexpr double kAWL03[] = {
    0.950, 0.960, 0.970, 0.980, 0.990,
    0.920, 0.925, 0.930, 0.935, 0.940,
    0.900, 0.905, 0.910, 0.915, 0.920,
    0.855, 0.855, 0.855, 0.855, 0.855,
    0.800, 0.800, 0.800, 0.800, 0.800,
    0.790, 0.790, 0.790, 0.790, 0.790,
    0.720, 0.720, 0.720, 0.720, 0.720,
    0.690, 0.690, 0.690, 0.690, 0.690,
    0.680, 0.680, 0.680, 0.680, 0.680,
};
// Table for K_WL = 0.4, where the diameter matters only in the two narrowest spacings.
constexpr double kAWL04[] = {
    0.970, 0.978, 0.985, 0.990, 0.995,
    0.965, 0.964, 0.963, 0.962, 0.960,
    0.940, 0.940, 0.940, 0.940, 0.940,
    0.895, 0.895, 0.895, 0.895, 0.895,
    0.860, 0.860, 0.860, 0.860, 0.860,
    0.840, 0.840, 0.840, 0.840, 0.840,
    0.780, 0.780, 0.780, 0.780, 0.780,
    0.760, 0.760, 0.760, 0.760, 0.760,
    0.750, 0.750, 0.750, 0.750, 0.750,
};
// Table for K_WL = 0.5. No row depends on the diameter any more, and the values equal the first
// column of kAWLMittel. A change to one has to be made in the other, or the factor jumps at 0.5.
constexpr double kAWL05[] = {
    0.995, 0.995, 0.995, 0.995, 0.995,
    0.979, 0.979, 0.979, 0.979, 0.979,
    0.963, 0.963, 0.963, 0.963, 0.963,
    0.924, 0.924, 0.924, 0.924, 0.924,
    0.894, 0.894, 0.894, 0.894, 0.894,
    0.880, 0.880, 0.880, 0.880, 0.880,
    0.830, 0.830, 0.830, 0.830, 0.830,
    0.815, 0.815, 0.815, 0.815, 0.815,
    0.810, 0.810, 0.810, 0.810, 0.810,
};

// Rows: spacing. Columns: kMittlereKWL.
constexpr double kAWLMittel[] = {
    0.995, 0.998, 1.000, 1.000, 1.000, 1.000,
    0.979, 0.984, 0.990, 0.995, 0.998, 1.000,
    0.963, 0.972, 0.980, 0.988, 0.995, 1.000,
    0.924, 0.945, 0.960, 0.974, 0.990, 1.000,
    0.894, 0.921, 0.943, 0.961, 0.980, 1.000,
    0.880, 0.908, 0.934, 0.955, 0.975, 1.000,
    0.830, 0.870, 0.910, 0.940, 0.970, 1.000,
    0.815, 0.860, 0.900, 0.930, 0.970, 1.000,
    0.810, 0.860, 0.900, 0.930, 0.970, 1.000,
};

// Rows: kGrenzKWL. Columns: spacing.
constexpr double kBG[] = {
     92.0,  86.7,  79.4,  64.8,  50.8,  45.8,  27.5,   9.9,   0.0,
     93.1,  88.0,  81.3,  67.5,  54.2,  49.0,  31.8,  15.8,   2.4,
     94.2,  89.5,  83.3,  70.2,  57.6,  52.5,  36.0,  21.3,   7.0,
     95.4,  90.7,  85.2,  72.9,  60.8,  56.0,  40.2,  25.7,  11.9,
     96.6,  92.1,  87.2,  75.6,  64.1,  59.3,  44.4,  30.0,  16.6,
     97.8,  93.7,  89.2,  78.3,  67.3,  62.6,  48.6,  34.1,  21.1,
     98.7,  95.0,  91.0,  81.0,  70.6,  66.3,  52.8,  38.5,  25.5,
     99.3,  96.3,  93.0,  83.7,  74.0,  69.7,  57.0,  42.8,  29.6,
     99.8,  97.7,  95.0,  86.3,  77.2,  73.0,  61.2,  47.0,  33.6,
    100.0,  98.5,  96.5,  89.0,  80.7,  76.6,  65.4,  51.4,  37.3,
    100.0,  99.3,  97.8,  91.5,  84.0,  80.0,  69.4,  55.6,  40.9,
    100.0,  99.6,  98.5,  93.8,  87.2,  83.3,  73.2,  59.8,  44.3,
    100.0,  99.8,  99.3,  95.8,  90.0,  86.3,  76.6,  63.8,  47.5,
    100.0, 100.0,  99.8,  97.5,  92.5,  89.0,  80.0,  67.3,  50.5,
    100.0, 100.0, 100.0,  98.6,  94.8,  91.7,  83.0,  71.0,  53.4,
};
// Same axes as kBG: K_WL down, spacing across, which is the other way round from the a_WL tables,
// where spacing runs down.
constexpr double kNG[] = {
    0.0029, 0.0170, 0.0320, 0.0670, 0.1220, 0.1510, 0.2350, 0.3330, 1.0000,
    0.0024, 0.0150, 0.0270, 0.0550, 0.0970, 0.1200, 0.1840, 0.2880, 0.7250,
    0.0021, 0.0130, 0.0240, 0.0480, 0.0860, 0.1040, 0.1690, 0.2560, 0.4820,
    0.0018, 0.0120, 0.0220, 0.0440, 0.0800, 0.0950, 0.1560, 0.2280, 0.3800,
    0.0015, 0.0110, 0.0200, 0.0400, 0.0740, 0.0880, 0.1430, 0.2040, 0.3100,
    0.0012, 0.0099, 0.0180, 0.0370, 0.0670, 0.0820, 0.1310, 0.1830, 0.2500,
    0.0009, 0.0087, 0.0160, 0.0330, 0.0610, 0.0740, 0.1180, 0.1620, 0.2100,
    0.0006, 0.0074, 0.0140, 0.0300, 0.0550, 0.0670, 0.1060, 0.1440, 0.1870,
    0.0003, 0.0062, 0.0120, 0.0270, 0.0490, 0.0600, 0.0950, 0.1260, 0.1650,
    0.0000, 0.0050, 0.0100, 0.0240, 0.0440, 0.0530, 0.0830, 0.1100, 0.1430,
    0.0000, 0.0038, 0.0080, 0.0210, 0.0380, 0.0460, 0.0720, 0.0960, 0.1210,
    0.0000, 0.0025, 0.0060, 0.0180, 0.0320, 0.0380, 0.0630, 0.0840, 0.1070,
    0.0000, 0.0012, 0.0040, 0.0150, 0.0270, 0.0340, 0.0540, 0.0730, 0.0930,
    0.0000, 0.0000, 0.0020, 0.0120, 0.0220, 0.0290, 0.0470, 0.0630, 0.0800,
    0.0000, 0.0000, 0.0000, 0.0090, 0.0200, 0.0250, 0.0400, 0.0550, 0.0700,
};
// clang-format on

double faktorAWLKlein(double durchmesser, double teilung, double kWL)
{
    static const std::array<Tabelle2D, std::size(kKleineKWL)> tabellen = {{
        {kDurchmesser, kTeilungen, kAWL00},
        {kDurchmesser, kTeilungen, kAWL01},
        {kDurchmesser, kTeilungen, kAWL02},
        {kDurchmesser, kTeilungen, kAWL03},
        {kDurchmesser, kTeilungen, kAWL04},
        {kDurchmesser, kTeilungen, kAWL05},
    }};
    std::array<double, std::size(kKleineKWL)> werte{};
    std::ranges::transform(tabellen, werte.begin(), [=](const Tabelle2D& tabelle) {
        return interpoliereTabelle2D(tabelle, durchmesser, teilung).wert;
    });
    // This last spline depends on diameter and spacing, so unlike the tables it is built anew at
    // each call.
    return interpoliereTabelle1D({kKleineKWL, werte}, kWL).wert;
}

// Takes no diameter, because its influence has ended at K_WL = 0.5. The last column is 1 for every
// spacing.
double faktorAWLMittel(double teilung, double kWL)
{
    static const Tabelle2D tabelle(kMittlereKWL, kTeilungen, kAWLMittel);
    return interpoliereTabelle2D(tabelle, kWL, teilung).wert;
}

// Approaches the limit value exponentially, starting from the factor at K_WL = 0. At K_WL = 1 the
// power term leaves exactly 1, which joins the middle table without a step. For 0.016 m, spacing
// 0.15 and K_WL = 2: limit 1.04, span 1.04 - 0.415 = 0.625, ratio 0.04 / 0.625 = 0.064, result
// 1.04 - 0.625 * 0.064² ≈ 1.037.
double faktorAWLGross(double durchmesser, double teilung, double kWL)
{
    static const Tabelle1D tabelle(kTeilungen, kAWLUnendlich);
    const double unendlich = interpoliereTabelle1D(tabelle, teilung).wert;
    const double spanne = unendlich - faktorAWLKlein(durchmesser, teilung, 0.0);
    return unendlich - spanne * std::pow((unendlich - 1) / spanne, kWL);
}

} // namespace

double getFaktorAT(double ueberdeckungWiderstand)
{
    static const Tabelle1D tabelle(kUeberdeckungsWiderstaende, kAT);
    return interpoliereTabelle1D(tabelle, ueberdeckungWiderstand).wert;
}

double getFaktorBU(double teilung)
{
    static const Tabelle1D tabelle(kTeilungen, kBU);
    return interpoliereTabelle1D(tabelle, teilung).wert;
}

// Depends on the spacing alone, and spacings outside the axis take the nearer end value.
double getFaktorAK(double teilung)
{
    static const Tabelle1D tabelle(kTeilungen, kAK);
    return interpoliereTabelle1D(tabelle, teilung).wert;
}

std::optional<double> getFaktorAWL(double durchmesser, double teilung, double kWL)
{
    if (kWL < 0)
        return std::nullopt;
    // Exactly 0.5 goes to the middle table and exactly 1 stays in it. Since neighbouring methods
    // agree there, the choice at a border does not change the result.
    if (kWL < std::span(kMittlereKWL).front())
        return faktorAWLKlein(durchmesser, teilung, kWL);
    if (kWL <= std::span(kMittlereKWL).back())
        return faktorAWLMittel(teilung, kWL);
    return faktorAWLGross(durchmesser, teilung, kWL);
}

// Spacing is the column argument here, so it comes first. Spacing 0.2 and K_WL = 0.5 meet a node
// and give 64.1.
double getGrenzBG(double teilung, double kWL)
{
    static const Tabelle2D tabelle(kTeilungen, kGrenzKWL, kBG);
    return interpoliereTabelle2D(tabelle, teilung, kWL).wert;
}

// Has to be called with the same spacing and K_WL as getGrenzBG, since both describe one limit
// curve; for 0.2 and 0.5 it gives 0.074.
double getGrenzNG(double teilung, double kWL)
{
    static const Tabelle2D tabelle(kTeilungen, kGrenzKWL, kNG);
    return interpoliereTabelle2D(tabelle, teilung, kWL).wert;
}

} // namespace En1264::Trocken
