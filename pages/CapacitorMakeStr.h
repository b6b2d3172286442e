// A line of the Device page's capacitor list: No, direction letter, value, is, ie, js, je, ks
// and ke, joined by tabs.
#pragma once

#include "ListPage.h"

class CCapacitorMakeStr : public CListMakeStr {
public:
    CCapacitorMakeStr(CString no, CString direction, CString value, CString is, CString ie, CString js, CString je,
                 CString ks, CString ke);
};
