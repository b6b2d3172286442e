/*
 * Constructs the About dialog from the template that IDD names.
 */
#include "AboutDlg.h"

CAboutDlg::CAboutDlg() : CDialog(IDD) {}
