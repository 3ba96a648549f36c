#pragma once

#include "koravel/views/OptionsPage.h"

/// The module's page in the options dialog: the names of the label blocks that the CAD labelling inserts.
class COptFlhkPage : public CHtOptionsPage
{
public:
    COptFlhkPage();

    bool OnApply() override;

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    CString m_strKreisBlock;
    CString m_strVerteilerBlock;
};
