/*
 * Ties the shared delete confirmation to the field plot dialog template.
 */
#include "FieldPlotDeleteDlg.h"

#include "Resource.h"

CFieldPlotDeleteDlg::CFieldPlotDeleteDlg(CWnd* pParent) : CListDeleteDlg(IDD_FIELD_PLOT_DELETE, pParent) {}
