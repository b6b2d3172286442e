#include "CylindricalDielectricMakeStr.h"

CCylindricalDielectricMakeStr::CCylindricalDielectricMakeStr(CString no, CString c1, CString c2, CString radius,
                                                             CString l1, CString l2, CString eps, CString loss)
    : CListMakeStr({std::move(no), std::move(c1), std::move(c2), std::move(radius), std::move(l1), std::move(l2),
                    std::move(eps), std::move(loss)})
{
}
