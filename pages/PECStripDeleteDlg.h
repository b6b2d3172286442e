// The PEC strip page's delete confirmation ("PEC Strip Deleting !!").
#pragma once

#include "ListPage.h"

class CPECStripDeleteDlg : public CListDeleteDlg {
public:
    explicit CPECStripDeleteDlg(CWnd* pParent = nullptr);
};
