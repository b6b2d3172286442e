// A line of the Cylindrical PEC page's lists: No, c_1, c_2, radius, l_1, l_2.
#pragma once

#include "ListPage.h"

class CCylindricalPECMakeStr : public CListMakeStr {
public:
    CCylindricalPECMakeStr(CString no, CString c1, CString c2, CString radius, CString l1, CString l2);
};
