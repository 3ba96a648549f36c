#include "halvesta/OutputUtil.h"

#include "pendrix/AttrHelper.h"

void halvestaAddBaseInfo(CNode* attributes, const FhkBasisInfo* info)
{
    using tavAttrHelper::createNode;
    const auto addLaenge = [attributes](const char* name, double meter) {
        attributes->AddChild(createNode(name, meter, enUnit::Meter, enUnitPrec::Tenths));
    };

    addLaenge("TAV_BA_ZONE_PIPE_LENGTH:LROHR", info->rohrlaenge);
    attributes->AddChild(createNode("TAV_BA_ZONE_AREA:FLAE", info->flaeche, enUnit::SquareMeter, enUnitPrec::Tenths));
    attributes->AddChild(createNode("TAV_BA_PIPE_SPACING:VA", info->verlegeabstand));
    addLaenge("TAV_BA_TOTAL_PIPE_LENGTH:LGES", info->kreislaenge);
    addLaenge("TAV_BA_FEED_LENGTH:LANB", info->anbindelaenge);
    attributes->AddChild(createNode("TAV_BA_SYSTEM_NAME:SYSTEM", info->systemName));
}
