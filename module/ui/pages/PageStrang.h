#pragma once

#include "ui/pages/FhkPage.h"

/// "Strang": how the manifolds of a strand are balanced.
class CPageStrang : public CFhkPage
{
public:
    CPageStrang();

protected:
    MessageMap GetMessageMap() override;
    void DoDataExchange(CDataExchange& dx) override;
};
