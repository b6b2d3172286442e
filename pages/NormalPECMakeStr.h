// A line of the Normal PEC page's list: the number column, the row letter and the row's index
// of the eight vertices.
#pragma once

#include "ListPage.h"

class CNormalPECMakeStr : public CListMakeStr {
public:
    CNormalPECMakeStr(CString number, CString row, CString v1, CString v2, CString v3, CString v4, CString v5,
                      CString v6, CString v7, CString v8);
};
