/*
 * Gathers the length, pressure loss and pump speed of a designed circuit with the limits to judge
 * them by.
 */
#include "circuits/editing/KreisGrenzen.h"

#include "circuits/connections/KreisEingang.h"
#include "circuits/hydraulics/Pumpe.h"
#include "frame/Numeric.h"
#include "model/buildup/BauteilElementFHK.h"

// Both pressures are rounded before they are compared, so 250.4 against a limit of 250 becomes 250
// and is not too high.
KreisGrenzen::KreisGrenzen(const CKreisEingang& anschluss, const CBauteilElementFHK& bauteil, bool kuehlfall)
    : laenge(anschluss.getGesamtRohrlaenge(true)), maxLaenge(bauteil.getMaxKreislaenge()),
      druckverlust(roundToDecimals(anschluss.getFallDaten(kuehlfall).druckverlustKreis, 0)),
      maxDruckverlust(roundToDecimals(bauteil.getMaxDruckverlust(), 0)),
      pumpenDrehzahl(anschluss.getFallDaten(kuehlfall).pumpenDrehzahl)
{}

bool KreisGrenzen::pumpeZuSchnell() const
{
    return pumpenDrehzahl > kMaxPumpenDrehzahl;
}
