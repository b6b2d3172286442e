/*
 * Ties the shared delete confirmation to the normal PEC dialog template.
 */
#include "NormalPECDeleteDlg.h"

#include "Resource.h"

CNormalPECDeleteDlg::CNormalPECDeleteDlg(CWnd* pParent) : CListDeleteDlg(IDD_NORMAL_PEC_DELETE, pParent) {}
