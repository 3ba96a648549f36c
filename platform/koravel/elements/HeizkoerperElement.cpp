/*
 * Answers value queries by id from the fields of one radiator; the count is a value of its own, so
 * totals need multiplying, and other ids go to the base class.
 */
#include "koravel/elements/HeizkoerperElement.h"

double CHeizkoerperElement::getWert(int wertId, double fallback) const
{
    switch (wertId) {
    case WertId::Anzahl:
        return anzahl;
    case WertId::LeistungHeizen:
        return leistung;
    case WertId::MassenstromHeizen:
        return massenstrom;
    case WertId::Ruecklauftemperatur:
        return ruecklauftemperatur;
    case WertId::Anbindelaenge:
        return anbindelaenge;
    case WertId::Wasserinhalt:
        return wasserinhalt;
    default:
        return CProElement::getWert(wertId, fallback);
    }
}
