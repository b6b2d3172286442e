/*
 * Binds the confirmation, shared by frequencies and cuts, to its template.
 */
#include "RadiationPatternDeleteDlg.h"

#include "Resource.h"

CRadiationPatternDeleteDlg::CRadiationPatternDeleteDlg(CWnd* pParent)
    : CListDeleteDlg(IDD_RADIATION_PATTERN_DELETE, pParent)
{
}
