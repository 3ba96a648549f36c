#pragma once

#include "ombrell/MatTypen.h"
#include "pendrix/Text.h"

#include <vector>

/// What the outlets of a manifold are set with. Any other number means that there is nothing to set.
namespace VentilModus {
inline constexpr int Voreinstellung = 0;   ///< Presetting valves; without settings in the table, regulators in l/min.
inline constexpr int Pumpe = 1;            ///< A pump per circuit.
inline constexpr int Durchflussregler = 2; ///< Regulators in l/h.
} // namespace VentilModus

/// The characteristics of a manifold's valve inserts.
struct sKvTabelle
{
    struct Einstellung
    {
        CString name;
        double wert = 0; ///< kv in m³/h; of a regulator in l/h its pressure loss in mbar
    };

    bool geladen = false;
    std::vector<Einstellung> einstellungen; ///< from closed to open
    double kvs = 0;                         ///< m³/h, of the fully open valve
    double untereGrenze = 0;                ///< of the flow that can be set, in the regulator's unit
    double obereGrenze = 0;                 ///< 0 for none

    /// Replaces the table by a record of "HKV_KVTabelle"; by an empty one when there is no such record.
    void einlesen(const CMatTable* tabelle, MatRecord satz, int ventilModus);
};
