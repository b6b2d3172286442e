/*
 * Gives the shared list-delete confirmation the Delta page's own dialog template.
 */
#include "DeltaDeleteDlg.h"

#include "Resource.h"

CDeltaDeleteDlg::CDeltaDeleteDlg(CWnd* pParent) : CListDeleteDlg(IDD_DELTA_DELETE, pParent) {}
