#pragma once

#include "koravel/StListeManager.h"

/// A group of the material list. Groups of one data set are listed by rising rank.
struct MaterialGruppe
{
    const char* untertitel;
    int rang;
};

namespace MaterialGruppen {
inline constexpr MaterialGruppe System{"Systeme/Systemzubehör", 0};
inline constexpr MaterialGruppe Bauseits{"Bauseitiges Material", 0};
inline constexpr MaterialGruppe Uebergaenge{"Systeme/Systemzubehör", 3};
inline constexpr MaterialGruppe Randdaemmung{"Randdämmstreifen, Folie und Dübel", 4};
inline constexpr MaterialGruppe Zusatzdaemmung{"Zusatzdämmung", 4};
inline constexpr MaterialGruppe EstrichZusatz{"Estrichzusatzmittel", 4};
inline constexpr MaterialGruppe Raumzubehoer{"Raumzubehör", 5};
inline constexpr MaterialGruppe Tichelmann{"Tichelmann", 5};
inline constexpr MaterialGruppe Verteiler{"Verteiler, Schränke und Zubehör", 6};
inline constexpr MaterialGruppe Regelung{"Einzelraumregelung", 6};
} // namespace MaterialGruppen

/// Opens a group below the module's title for a data set.
inline void oeffneMaterialGruppe(const CString& datensatzTitel, const CString& untertitel, int rang)
{
    const CString titel = "Flächentemperierung### (" + datensatzTitel + ")";
    CStListeManager::BeginLosGewTitel(titel, titel, untertitel, rang);
}

inline void oeffneMaterialGruppe(const CString& datensatzTitel, const MaterialGruppe& gruppe)
{
    oeffneMaterialGruppe(datensatzTitel, gruppe.untertitel, gruppe.rang);
}
