// A line of the PEC strip page's lists: No and the five fields of a strip in field order.
#pragma once

#include "ListPage.h"

class CPECStripMakeStr : public CListMakeStr {
public:
    CPECStripMakeStr(CString no, CString f1, CString f2, CString f3, CString f4, CString f5);
};
