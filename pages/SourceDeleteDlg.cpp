/*
 * Gives the shared list delete confirmation the source list's dialog template.
 */
#include "SourceDeleteDlg.h"

#include "Resource.h"

CSourceDeleteDlg::CSourceDeleteDlg(CWnd* pParent) : CListDeleteDlg(IDD_SOURCE_DELETE, pParent) {}
