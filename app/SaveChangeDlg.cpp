/*
 * Passes its template ID and parent window on to CDialog.
 */
#include "SaveChangeDlg.h"

CSaveChangeDlg::CSaveChangeDlg(CWnd* pParent) : CDialog(IDD, pParent) {}
