/*
 * Ties the shared delete confirmation to the normal dielectric dialog template.
 */
#include "NormalDielectricDeleteDlg.h"

#include "Resource.h"

CNormalDielectricDeleteDlg::CNormalDielectricDeleteDlg(CWnd* pParent)
    : CListDeleteDlg(IDD_NORMAL_DIELECTRIC_DELETE, pParent)
{
}
