#include "SaveChangeDlg.h"

#include "QuintaraRes.h"

CSaveChangeDlg::CSaveChangeDlg(CWnd* pParent) : CDialog(SaveChangeTemplate(), pParent) {}
