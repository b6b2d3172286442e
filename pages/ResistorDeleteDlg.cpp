/*
 * Binds the shared list delete confirmation to the resistor dialog template.
 */
#include "ResistorDeleteDlg.h"

#include "Resource.h"

CResistorDeleteDlg::CResistorDeleteDlg(CWnd* pParent) : CListDeleteDlg(IDD_RESISTOR_DELETE, pParent) {}
