/*
 * Moves the nine texts of one row, in column order, into the base class's argument, adding no
 * state or behaviour.
 */
#include "ObservationMakeStr.h"

CObservationMakeStr::CObservationMakeStr(CString no, CString component, CString is, CString ie, CString js,
                                         CString je, CString ks, CString ke, CString mark)
    : CListMakeStr({std::move(no), std::move(component), std::move(is), std::move(ie), std::move(js), std::move(je),
                    std::move(ks), std::move(ke), std::move(mark)})
{
}
