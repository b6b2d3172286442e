// "Save change": Yes ends with IDOK, No with IDCANCEL.
#pragma once

#include "Dialog.h"
#include "Resource.h"

class CSaveChangeDlg : public CDialog {
public:
    enum { IDD = IDD_SAVE_CHANGE };
    explicit CSaveChangeDlg(CWnd* pParent = nullptr);
};
