// A line of the Delta page's lists: No, Begin, End and Size, joined by tabs.
#pragma once

#include "ListPage.h"

class CDeltaMakeStr : public CListMakeStr {
public:
    CDeltaMakeStr(CString no, CString begin, CString end, CString size);
};
