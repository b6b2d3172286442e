/*
 * Hands the four texts in column order to the base class, which joins them.
 */
#include "DeltaMakeStr.h"

CDeltaMakeStr::CDeltaMakeStr(CString no, CString begin, CString end, CString size)
    : CListMakeStr({std::move(no), std::move(begin), std::move(end), std::move(size)})
{
}
