// The stop confirmation: "Really want to stop ?" with OK and Cancel.
#pragma once

#include "Dialog.h"

class CSimulationStopDlg : public CDialog {
public:
    enum { IDD = 212 };
    explicit CSimulationStopDlg(CWnd* pParent = nullptr);
};
