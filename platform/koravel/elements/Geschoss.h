/*
 * Gives a storey its two heights in metres, 2.75 and 0.9 at first, and stores both through the
 * base class's single record.
 */
#pragma once

#include "koravel/elements/HostElement.h"

class Geschoss : public CHostElement
{
public:
    double geschosshoehe = 2.75;  ///< m
    double bruestungshoehe = 0.9; ///< m

    Geschoss() : CHostElement(ElementTyp::Geschoss) {}

    double getGeschosshoehe() const { return geschosshoehe; }
    double getBruestungshoehe() const { return bruestungshoehe; }

protected:
    void felder(CProAttBase& io) override { io(geschosshoehe, bruestungshoehe); }
};
