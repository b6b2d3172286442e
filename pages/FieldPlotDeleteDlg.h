// The Field Plot page's delete confirmation ("Field Plot Deleting !!").
#pragma once

#include "ListPage.h"

class CFieldPlotDeleteDlg : public CListDeleteDlg {
public:
    explicit CFieldPlotDeleteDlg(CWnd* pParent = nullptr);
};
