/*
 * Passes the nine texts of one resistor to the base as a single list, number first and ke last.
 */
#include "ResistorMakeStr.h"

CResistorMakeStr::CResistorMakeStr(CString no, CString direction, CString value, CString is, CString ie, CString js,
                           CString je, CString ks, CString ke)
    : CListMakeStr({std::move(no), std::move(direction), std::move(value), std::move(is), std::move(ie),
                    std::move(js), std::move(je), std::move(ks), std::move(ke)})
{
}
