// The About box: the program's icon, its version and OK.
#pragma once

#include "Dialog.h"
#include "Resource.h"

class CAboutDlg : public CDialog {
public:
    enum { IDD = IDD_ABOUTBOX };
    CAboutDlg();
};
