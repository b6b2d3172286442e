/*
 * Moves a strip's number and five texts into the base's list.
 */
#include "PECStripMakeStr.h"

CPECStripMakeStr::CPECStripMakeStr(CString no, CString f1, CString f2, CString f3, CString f4, CString f5)
    : CListMakeStr({std::move(no), std::move(f1), std::move(f2), std::move(f3), std::move(f4), std::move(f5)})
{
}
