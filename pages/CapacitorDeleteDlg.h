// The Device page's delete confirmation of the capacitor list.
#pragma once

#include "ListPage.h"

class CCapacitorDeleteDlg : public CListDeleteDlg {
public:
    explicit CCapacitorDeleteDlg(CWnd* pParent = nullptr);
};
