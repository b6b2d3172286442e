/*
 * Opens the stop confirmation on its own template, adding no behaviour.
 */
#include "SimulationStopDlg.h"

CSimulationStopDlg::CSimulationStopDlg(CWnd* pParent) : CDialog(IDD, pParent) {}
