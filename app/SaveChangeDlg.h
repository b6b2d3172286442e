// "Save change": Yes ends with IDOK, No with IDCANCEL.
#pragma once

#include "Dialog.h"

class CSaveChangeDlg : public CDialog {
public:
    explicit CSaveChangeDlg(CWnd* pParent = nullptr);
};
