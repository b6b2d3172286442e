/*
 * Hands CDialog the template ID and parent, adding nothing else.
 */
#include "QuitDlg.h"

CQuitDlg::CQuitDlg(CWnd* pParent) : CDialog(IDD, pParent) {}
