// The Device page's delete confirmation of the resistor list.
#pragma once

#include "ListPage.h"

class CResistorDeleteDlg : public CListDeleteDlg {
public:
    explicit CResistorDeleteDlg(CWnd* pParent = nullptr);
};
