// A line of the Cylindrical Dielectric page's lists: No, c_1, c_2, radius, l_1, l_2, eps, loss.
#pragma once

#include "ListPage.h"

class CCylindricalDielectricMakeStr : public CListMakeStr {
public:
    CCylindricalDielectricMakeStr(CString no, CString c1, CString c2, CString radius, CString l1, CString l2,
                                  CString eps, CString loss);
};
