// "Quiting": OK ends with IDOK, Cancel with IDCANCEL.
#pragma once

#include "Dialog.h"
#include "Resource.h"

class CQuitDlg : public CDialog {
public:
    enum { IDD = IDD_QUIT };
    explicit CQuitDlg(CWnd* pParent = nullptr);
};
