#include "ui/dialogs/OptFlhkPage.h"

#include "frame/SolvantoApp.h"
#include "resources/forms/OptionenForm.h"

using OptionenForm::Control;

COptFlhkPage::COptFlhkPage() : CHtOptionsPage(OptionenForm::create()) {}

void COptFlhkPage::OnInitDialog()
{
    m_strKreisBlock = theApp.acHkrtextg;
    m_strVerteilerBlock = theApp.acVetextg;
    UpdateData(false);
}

void COptFlhkPage::DoDataExchange(CDataExchange& dx)
{
    DDX_Text(dx, Control::KreisBeschrifter, m_strKreisBlock);
    DDX_Text(dx, Control::VerteilerBeschrifter, m_strVerteilerBlock);
}

bool COptFlhkPage::OnApply()
{
    if (!UpdateData(true))
        return false;
    theApp.acHkrtextg = m_strKreisBlock;
    theApp.acVetextg = m_strVerteilerBlock;
    return true;
}
