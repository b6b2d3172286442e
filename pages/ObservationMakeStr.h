// A line of the Observation page's list: No, component, is, ie, js, je, ks, ke and the mark
// ("*" for a progress point, " " otherwise), joined by tabs.
#pragma once

#include "ListPage.h"

class CObservationMakeStr : public CListMakeStr {
public:
    CObservationMakeStr(CString no, CString component, CString is, CString ie, CString js, CString je, CString ks,
                        CString ke, CString mark);
};
