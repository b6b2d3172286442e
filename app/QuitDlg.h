// "Quiting": OK ends with IDOK, Cancel with IDCANCEL.
#pragma once

#include "Dialog.h"

class CQuitDlg : public CDialog {
public:
    explicit CQuitDlg(CWnd* pParent = nullptr);
};
