#include "FDTDParameterDlg.h"

BEGIN_MESSAGE_MAP(CFDTDParameterDlg, CDialog)
    ON_BN_CLICKED(IDC_FDTD_PARAMETER_CLOSE, OnCloseButton)
END_MESSAGE_MAP()

CFDTDParameterDlg::CFDTDParameterDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

// The button is "Close" in name only: the dialog ends by its system menu or Escape.
void CFDTDParameterDlg::OnCloseButton() {}
