/*
 * Hands out one shared set of dialogs, empty at first.
 */
#include "model/catalogue/KatalogDialoge.h"

KatalogDialoge& katalogDialoge()
{
    static KatalogDialoge dialoge;
    return dialoge;
}
