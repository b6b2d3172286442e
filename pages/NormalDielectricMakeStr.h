// A line of the Normal Dielectric page's list: No, is, ie, js, je, ks, ke, eps and loss.
#pragma once

#include "ListPage.h"

class CNormalDielectricMakeStr : public CListMakeStr {
public:
    CNormalDielectricMakeStr(CString no, CString is, CString ie, CString js, CString je, CString ks, CString ke,
                             CString eps, CString loss);
};
