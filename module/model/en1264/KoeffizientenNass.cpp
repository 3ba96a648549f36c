/*
 * Supplies the factors and limit curve coefficients for systems with pipes in the screed, by
 * interpolation in constant tables. Each getter builds its tables at its first call and keeps
 * them, so later calls only evaluate splines. Tables are flat arrays whose meaning comes from the
 * axes passed with them: column axis first, then row axis, and lookups take their arguments in the
 * same order. Changing an axis therefore means changing every array that is read over it.
 */
#include "model/en1264/Koeffizienten.h"

#include "model/en1264/Interpolation.h"

namespace En1264::Nass {
namespace {

// clang-format off
constexpr double kTeilungen[] = {0.05, 0.075, 0.1, 0.15, 0.2, 0.225, 0.3, 0.375};
// Only the exponent table uses this finer axis, with extra rows at 0.2625 and 0.3375. It must not
// be swapped with kTeilungen, which has two entries fewer.
constexpr double kTeilungenNG[] = {0.05, 0.075, 0.1, 0.15, 0.2, 0.225, 0.2625, 0.3, 0.3375, 0.375};
/// s_u / λ_E
constexpr double kUeberdeckungsWiderstaende[] = {0.01, 0.0208, 0.0292, 0.0375, 0.0458, 0.0542, 0.0625, 0.0708, 0.0792};
/// s_u / T
constexpr double kDickenVerhaeltnisse[] = {0.173, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6, 0.65, 0.7, 0.75};

// One value for each entry of kBelagStuetzstellen; spacing has no influence on this factor.
constexpr double kAT[] = {1.23, 1.188, 1.156, 1.134};

// Rows: spacing. Columns: covering resistance.
constexpr double kAU[] = {
    1.0690, 1.0560, 1.0430, 1.0370,
    1.0660, 1.0530, 1.0410, 1.0350,
    1.0630, 1.0500, 1.0390, 1.0335,
    1.0570, 1.0460, 1.0350, 1.0305,
    1.0510, 1.0410, 1.0315, 1.0275,
    1.0480, 1.0380, 1.0295, 1.0260,
    1.0395, 1.0310, 1.0240, 1.0210,
    1.0300, 1.0221, 1.0181, 1.0150,
};
// Laid out like kAU: spacing down, covering resistance across.
constexpr double kAD[] = {
    1.013, 1.013, 1.012, 1.011,
    1.021, 1.019, 1.016, 1.014,
    1.029, 1.025, 1.022, 1.018,
    1.040, 1.034, 1.029, 1.024,
    1.046, 1.040, 1.035, 1.030,
    1.049, 1.043, 1.038, 1.033,
    1.053, 1.049, 1.044, 1.039,
    1.056, 1.051, 1.046, 1.042,
};

// Rows: spacing. Columns: s_u / λ_E.
constexpr double kBGDuenn[] = {
     85.0,  91.5,  96.8, 100.0, 100.0, 100.0, 100.0, 100.0, 100.0,
     75.3,  83.5,  89.9,  96.3,  99.5, 100.0, 100.0, 100.0, 100.0,
     66.0,  75.4,  82.9,  89.3,  95.5,  98.8, 100.0, 100.0, 100.0,
     51.0,  61.1,  69.2,  76.3,  82.7,  87.5,  91.8,  95.1,  97.8,
     38.5,  48.2,  56.2,  63.1,  69.1,  74.5,  81.3,  86.4,  90.0,
     33.0,  42.5,  49.5,  56.5,  62.0,  67.5,  75.3,  81.6,  86.1,
     20.5,  26.8,  31.6,  36.4,  41.5,  47.5,  57.5,  65.3,  72.4,
     11.5,  13.7,  15.5,  18.2,  21.5,  27.5,  40.0,  49.1,  58.3,
};
// Rows follow kTeilungenNG, ten of them, while the columns are the same as in kBGDuenn.
constexpr double kNGDuenn[] = {
    0.008, 0.005, 0.002, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000,
    0.024, 0.021, 0.018, 0.011, 0.002, 0.000, 0.000, 0.000, 0.000,
    0.046, 0.043, 0.041, 0.033, 0.014, 0.005, 0.000, 0.000, 0.000,
    0.088, 0.085, 0.082, 0.076, 0.055, 0.038, 0.024, 0.014, 0.006,
    0.131, 0.130, 0.129, 0.123, 0.105, 0.083, 0.057, 0.040, 0.028,
    0.155, 0.154, 0.153, 0.146, 0.130, 0.110, 0.077, 0.056, 0.041,
    0.197, 0.196, 0.196, 0.190, 0.173, 0.150, 0.110, 0.083, 0.062,
    0.254, 0.253, 0.253, 0.245, 0.228, 0.195, 0.145, 0.114, 0.086,
    0.322, 0.321, 0.321, 0.310, 0.293, 0.260, 0.187, 0.148, 0.115,
    0.422, 0.421, 0.421, 0.405, 0.385, 0.325, 0.230, 0.183, 0.142,
};

// One value for each entry of kDickenVerhaeltnisse. Spacing enters only through the ratio, so a
// single row is enough.
constexpr double kBGDick[] = {27.5, 40.0, 57.5, 69.5, 78.2, 84.4, 88.3, 91.6, 94.0, 96.3, 98.6, 99.8, 100.0};
// Read over the same ratios as kBGDick, and falling to 0 where that one reaches 100.
constexpr double kNGDick[] = {0.32, 0.23, 0.145, 0.097, 0.067, 0.048, 0.033, 0.023, 0.015, 0.009, 0.005, 0.002, 0.0};
// clang-format on

/// The limit curve has one table for thin covers and another, over s_u / T, for those beyond it.
double grenzkurvenWert(const Tabelle2D& duenn, const Tabelle1D& dick, double ueberdeckung, double lambdaEstrich,
                       double teilung)
{
    // A conductivity of 0 or less would make the division meaningless. It gives resistance 0,
    // which the lookup moves to the first column, 0.01.
    const double widerstand = lambdaEstrich > 0 ? ueberdeckung / lambdaEstrich : 0.0;
    // The last column, 0.0792, still belongs to the thin table. A cover of 0.045 m at 1.2 W/(mK)
    // gives 0.0375 and, at spacing 0.15, a B_G of 76.3. With 0.1 m the resistance is about 0.083,
    // so the ratio 0.1 / 0.2 = 0.5 is read for spacing 0.2 and gives 91.6.
    if (widerstand <= std::span(kUeberdeckungsWiderstaende).back())
        return interpoliereTabelle2D(duenn, widerstand, teilung).wert;
    return interpoliereTabelle1D(dick, ueberdeckung / teilung).wert;
}

} // namespace

// From a resistance of 0.15 upwards the result stays at the last value, 1.134.
double getFaktorAT(double belagWiderstand)
{
    static const Tabelle1D tabelle(kBelagStuetzstellen, kAT);
    return interpoliereTabelle1D(tabelle, belagWiderstand).wert;
}

// Resistance 0.05 and spacing 0.15 meet a node and return 1.046 unchanged; between nodes the
// spline is smooth in both directions.
double getFaktorAU(double belagWiderstand, double teilung)
{
    static const Tabelle2D tabelle(kBelagStuetzstellen, kTeilungen, kAU);
    return interpoliereTabelle2D(tabelle, belagWiderstand, teilung).wert;
}

double getFaktorAD(double belagWiderstand, double teilung)
{
    static const Tabelle2D tabelle(kBelagStuetzstellen, kTeilungen, kAD);
    return interpoliereTabelle2D(tabelle, belagWiderstand, teilung).wert;
}

// Both tables are handed over, and the cover decides which one is read.
double getGrenzBG(double ueberdeckung, double lambdaEstrich, double teilung)
{
    static const Tabelle2D duenn(kUeberdeckungsWiderstaende, kTeilungen, kBGDuenn);
    static const Tabelle1D dick(kDickenVerhaeltnisse, kBGDick);
    return grenzkurvenWert(duenn, dick, ueberdeckung, lambdaEstrich, teilung);
}

// The thin table comes with its own spacing axis here, the thick one shares the axis of B_G.
double getGrenzNG(double ueberdeckung, double lambdaEstrich, double teilung)
{
    static const Tabelle2D duenn(kUeberdeckungsWiderstaende, kTeilungenNG, kNGDuenn);
    static const Tabelle1D dick(kDickenVerhaeltnisse, kNGDick);
    return grenzkurvenWert(duenn, dick, ueberdeckung, lambdaEstrich, teilung);
}

} // namespace En1264::Nass
