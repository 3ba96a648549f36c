#pragma once

// System keys name a system, and how it is laid, in one text that travels with the CAD drawing. Their values are
// separated by ":" and counted from 1:
//
//   every key     1 data set   2 system group (may be empty)   3 surface kind   4 system set or plate   5 pipe
//   laying area   6 insulation code   7 covering   8, 9 temperature on the other side for heating and for cooling
//   circuit zone  6 laying pattern    7 spacing in mm   8 module table   9 module record

#include "ombrell/MatTypen.h"
#include "pendrix/Text.h"

/// The part that all system keys share.
struct FhkSystem
{
    CMatTable* datensatz = nullptr; ///< The system group, or the systems table of a data set without groups.
    int art = 0;                    ///< 0 floor, 1 ceiling, 2 wall.
    MatRecord system = 0;           ///< The system set, or the system plate.
    MatRecord rohr = 0;

    bool operator==(const FhkSystem&) const = default;
};

/// An insulation code is the case times this number, plus the option.
inline constexpr int kDaemmCodeJeFall = 100;

/// What the key of a laying area says beyond its system.
struct FhkVerlegeflaeche
{
    int daemmCode = 0;
    CString belag; ///< The covering resistance, "0.10", or with a variable, "Parkett= 0.10".
    double temperaturHeizen = 0;
    double temperaturKuehlen = 0;

    bool operator==(const FhkVerlegeflaeche&) const = default;
};

/// What the key of a circuit zone says beyond its system.
struct FhkRohrverlegung
{
    int verlegemuster = 0;
    int abstand = 0; ///< mm
    const CMatTable* modulTabelle = nullptr;
    MatRecord modul = 0;
};

extern "C" {
void halvestaKeyForBauteil(CString* key, const FhkSystem* system);
void halvestaKeyForVerlegeflaeche(CString* key, const FhkSystem* system, const FhkVerlegeflaeche* flaeche);
void halvestaKeyForRohrverlegung(CString* key, const FhkSystem* system, const FhkRohrverlegung* verlegung);
bool halvestaResolveBauteil(const CString* key, FhkSystem* system);
bool halvestaResolveVerlegeflaeche(const CString* key, FhkSystem* system, FhkVerlegeflaeche* flaeche);
}

/// A key is empty when the system has no data set. Resolving leaves its outputs alone when it answers false.
namespace tavFhkQdsSysUtil {

inline CString getFhkSystemKeyForBauteil(const FhkSystem& system)
{
    CString key;
    halvestaKeyForBauteil(&key, &system);
    return key;
}

inline CString getFhkSystemKeyForVerlegeflaeche(const FhkSystem& system, const FhkVerlegeflaeche& flaeche)
{
    CString key;
    halvestaKeyForVerlegeflaeche(&key, &system, &flaeche);
    return key;
}

inline CString getFhkSystemKeyForRohrverlegung(const FhkSystem& system, const FhkRohrverlegung& verlegung)
{
    CString key;
    halvestaKeyForRohrverlegung(&key, &system, &verlegung);
    return key;
}

/// Resolves the system of any kind of key; false when the catalogue does not hold it.
inline bool setFromFhkSystemKeyForBauteil(const CString& key, FhkSystem& system)
{
    return halvestaResolveBauteil(&key, &system);
}

/// False also when the key carries no insulation code. Empty values after it keep what `flaeche` held.
inline bool setFromFhkSystemKeyForVerlegeflaeche(const CString& key, FhkSystem& system, FhkVerlegeflaeche& flaeche)
{
    return halvestaResolveVerlegeflaeche(&key, &system, &flaeche);
}

} // namespace tavFhkQdsSysUtil
