/*
 * Moves the ten texts of one row, in column order, into the base class's argument, adding no state
 * or behaviour.
 */
#include "NormalPECMakeStr.h"

CNormalPECMakeStr::CNormalPECMakeStr(CString number, CString row, CString v1, CString v2, CString v3, CString v4,
                                     CString v5, CString v6, CString v7, CString v8)
    : CListMakeStr({std::move(number), std::move(row), std::move(v1), std::move(v2), std::move(v3), std::move(v4),
                    std::move(v5), std::move(v6), std::move(v7), std::move(v8)})
{
}
