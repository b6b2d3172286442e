/*
 * Hands the twelve column texts to the list-row base class in the order its columns are shown;
 * each is moved on, not copied again.
 */
#include "SourceMakeStr.h"

CSourceMakeStr::CSourceMakeStr(CString no, CString type, CString po, CString is, CString ie, CString js, CString je,
                               CString ks, CString ke, CString waveform, CString start, CString stop)
    : CListMakeStr({std::move(no), std::move(type), std::move(po), std::move(is), std::move(ie), std::move(js),
                    std::move(je), std::move(ks), std::move(ke), std::move(waveform), std::move(start),
                    std::move(stop)})
{
}
