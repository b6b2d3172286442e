// The Source page's delete confirmation ("Source Deleting").
#pragma once

#include "ListPage.h"

class CSourceDeleteDlg : public CListDeleteDlg {
public:
    explicit CSourceDeleteDlg(CWnd* pParent = nullptr);
};
