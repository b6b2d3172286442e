#include "SimulationStopDlg.h"

namespace {

const DLGTEMPLATE kStopTemplate = {
    CSimulationStopDlg::IDD,
    "Stop Simulation",
    188,
    105,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    {
        {DlgCtrl::CText, -1, "Really want to stop ?", 24, 32, 140, 10},
        {DlgCtrl::DefPushButton, IDOK, "OK", 34, 68, 50, 14},
        {DlgCtrl::PushButton, IDCANCEL, "Cancel", 104, 68, 50, 14},
    },
};

} // namespace

CSimulationStopDlg::CSimulationStopDlg(CWnd* pParent) : CDialog(kStopTemplate, pParent) {}
