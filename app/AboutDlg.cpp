#include "AboutDlg.h"

#include "QuintaraRes.h"

CAboutDlg::CAboutDlg() : CDialog(AboutTemplate()) {}
