/*
 * Holds the one set of dialogs, created on first use.
 */
#include "model/buildup/BauteilDialoge.h"

BauteilDialoge& bauteilDialoge()
{
    static BauteilDialoge dialoge;
    return dialoge;
}
