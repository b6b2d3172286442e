// The Normal PEC page's delete confirmation ("Normal PEC Deleting !!").
#pragma once

#include "ListPage.h"

class CNormalPECDeleteDlg : public CListDeleteDlg {
public:
    explicit CNormalPECDeleteDlg(CWnd* pParent = nullptr);
};
