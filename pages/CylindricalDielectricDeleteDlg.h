// The Cylindrical Dielectric page's delete confirmation ("Cylindrical Dielectric Deleting !!").
#pragma once

#include "ListPage.h"

class CCylindricalDielectricDeleteDlg : public CListDeleteDlg {
public:
    explicit CCylindricalDielectricDeleteDlg(CWnd* pParent = nullptr);
};
