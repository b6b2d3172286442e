// A line of the Source page's list: No, Type, PO, is, ie, js, je, ks, ke, Waveform, Start and
// Stop, joined by tabs.
#pragma once

#include "ListPage.h"

class CSourceMakeStr : public CListMakeStr {
public:
    CSourceMakeStr(CString no, CString type, CString po, CString is, CString ie, CString js, CString je, CString ks,
                   CString ke, CString waveform, CString start, CString stop);
};
