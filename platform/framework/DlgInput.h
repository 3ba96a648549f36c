#pragma once

#include "framework/DialogExt.h"

/// Asks for one value. The texts are taken as they are, so the caller translates them.
class CDlgInput : public CDialogExt
{
public:
    enum Control { Prompt = 1000, Input, Unit };

    /// An empty caption gives a general one.
    CDlgInput(CString prompt, CString caption, CString unit, CString initial = {});

    /// What the user typed, without surrounding blanks; it may be empty.
    CString text() const { return m_text.trimmed(); }

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    CString m_prompt;
    CString m_caption;
    CString m_unit;
    CString m_text;
};
