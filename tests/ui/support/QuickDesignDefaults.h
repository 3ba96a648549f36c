#pragma once

#include "model/ElexFKHRaum.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/FHKGeschossDaten.h"
#include "module/support/DesignTest.h"

/// Keeps what the module remembers of one test's entries from the next: the quick-design switch and the covering.
class QuickDesignDefaults
{
public:
    QuickDesignDefaults() { reset(); }
    ~QuickDesignDefaults() { reset(); }
    Q_DISABLE_COPY_MOVE(QuickDesignDefaults)

private:
    static void reset()
    {
        CFHKGeschossDaten().setSchnellauslegung(false);
        auto* room = createElement<Raum>();
        surfaceData(roomData(room).neuesRaumbauteil(RaumbauteilArt::Fussboden)).setBelagWiderstandText("DIN");
        destroyElement(room);
    }
};
