#include "CylindricalDielectricDeleteDlg.h"

#include "Resource.h"

CCylindricalDielectricDeleteDlg::CCylindricalDielectricDeleteDlg(CWnd* pParent)
    : CListDeleteDlg(IDD_CYLINDRICAL_DIELECTRIC_DELETE, pParent)
{
}
