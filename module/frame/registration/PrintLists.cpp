#include "frame/SolvantoApp.h"
#include "pendrix/Translation.h"

void CSolvantoApp::RegisterPrintLists()
{
    constexpr int kDruckModulCode = 16;

    anzeigeName = "Flächenheizung/-kühlung"_tr;
    zweiterModulCode = kDruckModulCode;
    registriert = true;
}
