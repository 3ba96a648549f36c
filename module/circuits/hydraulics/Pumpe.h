#pragma once

// The small pump, with its non-return valve, of manifolds that have one per circuit.
// Volume flows in l/h, heads in m, speeds in 1/min, losses in mbar.

inline constexpr double kMaxPumpenDrehzahl = 5000;

/// Loss of the non-return valve.
double berechneRueckflussverhindererVerlust(double volumenstrom);

/// The head that the pump gives at a speed.
double berechnePumpenFoerderhoehe(double drehzahl, double volumenstrom);

/// The speed at which the pump overcomes `druckverlust` and its non-return valve with `reserve` of head to spare.
double berechnePumpenDrehzahl(double volumenstrom, double druckverlust, double reserve);
