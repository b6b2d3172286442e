// The Normal Dielectric page's delete confirmation ("Normal Dielectric Deleting !!").
#pragma once

#include "ListPage.h"

class CNormalDielectricDeleteDlg : public CListDeleteDlg {
public:
    explicit CNormalDielectricDeleteDlg(CWnd* pParent = nullptr);
};
