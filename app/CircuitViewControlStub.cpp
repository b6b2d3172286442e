/*
 * Keeps the view pointer it is given and reports every creation as failed.
 */
#include "CircuitViewControlStub.h"

CCircuitViewControlDlg::CCircuitViewControlDlg(CQuintaraView* pView) : m_pView(pView) {}

BOOL CCircuitViewControlDlg::Create()
{
    return FALSE;
}

CWnd* CCircuitViewControlDlg::SetActiveWindow()
{
    return nullptr;
}
