/*
 * Holds the one set of dialog functions shared by all callers, which starts out empty, so a
 * function must be tested before it is called.
 */
#include "circuits/editing/RaumDialoge.h"

RaumDialoge& raumDialoge()
{
    static RaumDialoge dialoge;
    return dialoge;
}
