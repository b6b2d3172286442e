/*
 * Binds the shared list-delete dialog to the capacitor list's dialog resource.
 */
#include "CapacitorDeleteDlg.h"

#include "Resource.h"

CCapacitorDeleteDlg::CCapacitorDeleteDlg(CWnd* pParent) : CListDeleteDlg(IDD_CAPACITOR_DELETE, pParent) {}
