// The stop confirmation: "Really want to stop ?" with OK and Cancel.
#pragma once

#include "Dialog.h"
#include "Resource.h"

class CSimulationStopDlg : public CDialog {
public:
    enum { IDD = IDD_SIMULATION_STOP };
    explicit CSimulationStopDlg(CWnd* pParent = nullptr);
};
