#include "QuitDlg.h"

#include "QuintaraRes.h"

CQuitDlg::CQuitDlg(CWnd* pParent) : CDialog(QuitTemplate(), pParent) {}
