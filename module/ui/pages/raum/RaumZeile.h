#pragma once

#include <vector>

class CBauteilElementFHK;
class CElexFKHRaumbauteil;
class CKreisEingang;
class CKreisZone;
class CPageRaumFHK;
class CProElement;

/// One entry of the room page's row list.
struct sFoundElement
{
    CProElement* pElement;     ///< a room component, a circuit zone or a circuit connection
    bool bEigenes;             ///< False for connections, and for zones of other components that hang at them.
    CProElement* pRaumbauteil; ///< the component in whose block the row stands
    int nEbene;                ///< 1 for a connected zone, 0 for a connection, else -1
};

/// The room's components, each followed by its zones in the order of the plant. With `mitAnschluessen` each connection
/// heads all its zones, wherever they lie.
std::vector<sFoundElement> sammleRaumZeilen(const CProElement& raum, bool nurVerwendete, bool mitAnschluessen);

/// What the columns need to know of a row. At most one of `bauteil`, `zone` and `istAnschluss` holds.
struct RaumZeile : sFoundElement
{
    RaumZeile(const sFoundElement& eintrag, CPageRaumFHK& raumSeite);

    CPageRaumFHK& seite;
    bool kuehlfall;
    bool detailliert; ///< Connections have rows of their own.
    bool aktiv;       ///< The room is designed in the case shown.

    CElexFKHRaumbauteil* bauteil;
    CKreisZone* zone;
    bool istAnschluss;

    CKreisEingang* anschluss = nullptr;   ///< the row's own, or that of its zone
    CBauteilElementFHK* system = nullptr; ///< of the row's component, or of its zone's

    /// Whether the row takes entries in the case shown.
    bool istNutzbar() const;
    bool istBlindflaeche() const;
    /// Whether the covering is a layer of the system, so that the component has no say in it.
    bool hatEigenenBelag() const;
    /// Whether the row's zone is laid from pipe, and so has a pattern and a spacing.
    bool hatRohrverlegung() const;
};
