// "FDTD Parameters" (149): a plain dialog with a list box and a Close button whose handler does
// nothing. Nothing in the program opens it.
#pragma once

#include "Dialog.h"
#include "Resource.h"

class CFDTDParameterDlg : public CDialog {
public:
    enum { IDD = IDD_FDTD_PARAMETER };
    explicit CFDTDParameterDlg(CWnd* pParent = nullptr);
    ~CFDTDParameterDlg() override = default;

protected:
    void OnCloseButton();

    DECLARE_MESSAGE_MAP()
};
