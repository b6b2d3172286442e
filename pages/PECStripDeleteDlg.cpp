/*
 * Binds the delete confirmation to its dialog template; CListDeleteDlg supplies the behaviour.
 */
#include "PECStripDeleteDlg.h"

#include "Resource.h"

CPECStripDeleteDlg::CPECStripDeleteDlg(CWnd* pParent) : CListDeleteDlg(IDD_PEC_STRIP_DELETE, pParent) {}
