/*
 * Hands the nine column texts to CListMakeStr in the order the line shows them, so the argument
 * order is the column order.
 */
#include "NormalDielectricMakeStr.h"

CNormalDielectricMakeStr::CNormalDielectricMakeStr(CString no, CString is, CString ie, CString js, CString je,
                                                   CString ks, CString ke, CString eps, CString loss)
    : CListMakeStr({std::move(no), std::move(is), std::move(ie), std::move(js), std::move(je), std::move(ks),
                    std::move(ke), std::move(eps), std::move(loss)})
{
}
