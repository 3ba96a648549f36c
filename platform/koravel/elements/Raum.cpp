/*
 * Keeps a room's inner and outer measures in step and answers queries for its loads and
 * temperatures. setMasse is where they meet: it derives the outer measures from the change of the
 * inner ones, then passes them on to the floor, ceiling and roof that covered the room before.
 * Areas are worked out on request from width, length, entered area and the flag that says which of
 * them counts.
 */
#include "koravel/elements/Raum.h"

#include "koravel/elements/RaumBauteil.h"
#include "koravel/elements/Rechteck.h"
#include "pendrix/Format.h"

#include <algorithm>
#include <cmath>

namespace {

/// An outer measure keeps the walls' share when the inner one changes.
double followInner(double outer, double formerInner, double inner)
{
    // With an outer width of 4.6 over an inner 4.0, a new inner 5.0 gives 5.6. Without a former
    // inner measure there is no share to keep, so the outer equals the inner; an inner 0 clears
    // it.
    return inner > 0 ? inner + (formerInner > 0 ? std::max(outer - formerInner, 0.0) : 0) : 0;
}

} // namespace

double Raum::getFlaeche() const
{
    return rechteckOderFlaeche(breite.getValue(), laenge.getValue(), flaeche, isFlaecheEingegeben());
}

double Raum::getGrundflaeche() const
{
    const double aussen = rechteckOderFlaeche(bodenBreite, bodenLaenge, bodenFlaeche, isFlaecheEingegeben());
    return aussen > 0 ? aussen : getFlaeche();
}

void Raum::setMasse(double neueBreite, double neueLaenge, double neueFlaeche, bool flaecheEingegeben)
{
    constexpr double kGleicheFlaeche = 0.01;
    // Must be read before the fields below change, because it is what tells which components
    // covered the whole room.
    const double alteGrundflaeche = getGrundflaeche();

    // The outer measures need the former inner ones, so they are set before breite and laenge.
    bodenBreite = followInner(bodenBreite, breite.getValue(), neueBreite);
    bodenLaenge = followInner(bodenLaenge, laenge.getValue(), neueLaenge);
    bodenFlaeche = neueFlaeche;
    breite.setValue(neueBreite);
    laenge.setValue(neueLaenge);
    flaeche = neueFlaeche;
    setFlaecheEingegeben(flaecheEingegeben);

    // A further component of a kind starts without measures, and must not take those of a room that had none either.
    std::vector<int> erledigteArten;
    for (RaumBauteil* bauteil : children<RaumBauteil>()) {
        const bool liegt = bauteil->art == RaumbauteilArt::Fussboden || RaumbauteilArt::istDecke(bauteil->art);
        const bool istErstes = std::ranges::find(erledigteArten, bauteil->art) == erledigteArten.end();
        // In a room of 12 m² a floor of 12.005 m² follows, while one of 6 m² keeps its own
        // measures.
        if (!liegt || !istErstes || std::abs(bauteil->getFlaeche() - alteGrundflaeche) >= kGleicheFlaeche)
            continue;
        erledigteArten.push_back(bauteil->art);
        bauteil->breite.setValue(bodenBreite);
        bauteil->laenge.setValue(bodenLaenge);
        bauteil->flaeche = bodenFlaeche;
        bauteil->setFlaecheEingegeben(flaecheEingegeben);
    }
}

void Raum::setFlaecheEingegeben(bool an)
{
    flags = an ? flags | ElementFlag::FlaecheEingegeben : flags & ~ElementFlag::FlaecheEingegeben;
}

CString Raum::getCurrentCADKey() const
{
    return Format("%s|%s|%.2f|%.2f", getBezeichnung(), getName(), temperatur.getValue(), kuehlTemperatur.getValue());
}

CString Raum::getNummer() const
{
    return getKurzbezeichnung().isEmpty() ? CProElement::getNummer() : getBezeichnung();
}

double Raum::getWert(int wertId, double fallback) const
{
    switch (wertId) {
    case WertId::RaumtemperaturHeizen:
        return temperatur.getValue();
    case WertId::RaumtemperaturKuehlen:
        return kuehlTemperatur.getValue();
    case WertId::Heizlast:
        // A calculated load wins, even 0. With -1 calculated and 800 entered the result is 800;
        // with -1 and 0 it stays -1, which hatHeizlastBerechnung reads as still waiting.
        return berechneteLast[0] < 0 && lastManuell[0] > 0 ? lastManuell[0] : berechneteLast[0];
    case WertId::Kuehllast:
        return berechneteLast[1];
    case WertId::HeizlastBerechnet:
        return berechneteLast[0] >= 0 ? 1 : 0;
    case WertId::LeistungHeizkoerper:
        return leistungHeizkoerper;
    default:
        return CProElement::getWert(wertId, fallback);
    }
}

void Raum::felder(CProAttBase& io)
{
    io(breite, laenge, hoehe, flaeche, bodenBreite, bodenLaenge, bodenFlaeche, temperatur, kuehlTemperatur, nutzungsArt,
       berechneteLast, lastManuell, spezifischeLast, leistungHeizkoerper, m_cadStand);
}
