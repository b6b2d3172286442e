// The Cylindrical PEC page's delete confirmation ("Cylindrical PEC Deleting !!").
#pragma once

#include "ListPage.h"

class CCylindricalPECDeleteDlg : public CListDeleteDlg {
public:
    explicit CCylindricalPECDeleteDlg(CWnd* pParent = nullptr);
};
