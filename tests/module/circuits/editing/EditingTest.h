#pragma once

#include "circuits/editing/RaumDialoge.h"
#include "module/support/DesignTest.h"

/// A design whose editing dialogs are cancelled unless the test answers them; the system is the reference system.
class EditingTest : public DesignTest
{
protected:
    EditingTest() : m_dialogs(std::exchange(raumDialoge(), {}))
    {
        raumDialoge().system = [](int, bool) { return referenceSystem(); };
    }
    ~EditingTest() override { raumDialoge() = m_dialogs; }

    /// The floor of a new room, with the room's load shared out to it. Metres and W/m².
    static RaumBauteil* addFloor(double width, double length, double heatFlux = 50)
    {
        Raum* room = addRoom("Raum", width, length, width * length * heatFlux);
        RaumBauteil* floor = addSurface(room);
        designRoom(room);
        return floor;
    }

    static void answerFeedLine(CKreisZone* circuit, double length)
    {
        raumDialoge().zuleitung = [=](CProElement*) { return NeueZuleitung{circuit, length}; };
    }

    static ZonenListe zonesOf(const CProElement* surface) { return surface->children<CKreisZone>(); }
    static std::vector<CProElement*> all(int type) { return projekt()->descendants(type); }
    static CKreisZone* zoneInFront(const CKreisZone* zone)
    {
        return zone->getReferenz()->getParent()->getVerknuepftesElement<CKreisZone>();
    }

private:
    RaumDialoge m_dialogs;
};
