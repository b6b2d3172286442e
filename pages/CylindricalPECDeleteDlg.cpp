#include "CylindricalPECDeleteDlg.h"

#include "Resource.h"

CCylindricalPECDeleteDlg::CCylindricalPECDeleteDlg(CWnd* pParent) : CListDeleteDlg(IDD_CYLINDRICAL_PEC_DELETE, pParent)
{
}
