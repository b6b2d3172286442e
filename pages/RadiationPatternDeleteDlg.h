// The Radiation Pattern page's delete confirmation ("Radiation Pattern Deleting !!").
#pragma once

#include "ListPage.h"

class CRadiationPatternDeleteDlg : public CListDeleteDlg {
public:
    explicit CRadiationPatternDeleteDlg(CWnd* pParent = nullptr);
};
