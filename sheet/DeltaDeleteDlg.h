// The Delta page's delete confirmation ("Delta Deleting").
#pragma once

#include "ListPage.h"

class CDeltaDeleteDlg : public CListDeleteDlg {
public:
    explicit CDeltaDeleteDlg(CWnd* pParent = nullptr);
};
