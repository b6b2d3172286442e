#include "CylindricalPECMakeStr.h"

CCylindricalPECMakeStr::CCylindricalPECMakeStr(CString no, CString c1, CString c2, CString radius, CString l1,
                                               CString l2)
    : CListMakeStr({std::move(no), std::move(c1), std::move(c2), std::move(radius), std::move(l1), std::move(l2)})
{
}
