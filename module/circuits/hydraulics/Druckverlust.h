#pragma once

// Flow of water through pipes and fittings. Mass flows in kg/h, inner diameters and roughnesses in mm, lengths in m,
// water temperatures in °C, velocities in m/s, gradients in Pa/m, losses in mbar. A diameter of 0 or less gives 0.

/// From this Reynolds number on a pipe flow is turbulent.
inline constexpr double kKritischeReynoldszahl = 2320;

double berechneGeschwindigkeit(double massenstrom, double durchmesser, double temperatur);

double berechneReynoldszahl(double massenstrom, double durchmesser, double temperatur);

/// Friction loss of a pipe (Darcy-Weisbach with Colebrook-White) plus that of the single resistances `zeta`.
double berechneRohrDruckverlust(double massenstrom, double durchmesser, double rauigkeit, double temperatur,
                                double laenge, double& geschwindigkeit, double& rWert, double& reynoldszahl,
                                double zeta);

/// Friction loss of a pipe alone. A roughness of 0 means that the pipe is not known, and gives no loss.
double berechneRohrDruckverlust2(double laenge, double massenstrom, double temperatur, double durchmesser,
                                 double rauigkeit, double* geschwindigkeit = nullptr, double* rWert = nullptr,
                                 double* reynoldszahl = nullptr);

/// The same with the friction factor solved to 0.5 % in place of 5 %.
double berechneRohrDruckverlustGenau(double laenge, double massenstrom, double temperatur, double durchmesser,
                                     double rauigkeit);

/// Loss of a single resistance.
double berechneEinzelwiderstand(double zeta, double durchmesser, double massenstrom, double temperatur);

/// Loss of a valve with the flow coefficient `kv` in m³/h at a volume flow in l/h; 0 without a coefficient.
double berechneKvDruckverlust(double volumenstrom, double kv);
