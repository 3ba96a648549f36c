/*
 * Keeps one remembered pair of numbers in the build-up element itself: a new pair replaces the old
 * one, and a null element is passed over.
 */
#include "model/GemerkteAuswahl.h"

#include "model/buildup/BauteilElementFHK.h"

#include <tuple>

void setGemerkteAuswahl(CBauteilElementFHK* bauteil, int typ, int option)
{
    if (bauteil)
        bauteil->gemerkteDaemmung.emplace(typ, option);
}

bool getGemerkteAuswahl(const CBauteilElementFHK* bauteil, int& typ, int& option)
{
    if (!bauteil || !bauteil->gemerkteDaemmung)
        return false;
    std::tie(typ, option) = *bauteil->gemerkteDaemmung;
    return true;
}
