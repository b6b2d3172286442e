/*
 * Moves the cell-size segments of the three axes between the parameter set, the Delta page, the
 * sheet's mirror and the Structural View. A table of member pointers gives the places of each axis
 * and the functions loop over it, so no axis has code of its own. Segments go from the set to the
 * page or the mirror, from the page back to the set, from the mirror to the view, and from one set
 * to another. The set numbers its items from 0 and the other holders from 1, so a copy between
 * them shifts by one.
 */
#include "DeltaLists.h"

#include <algorithm>

#include "Resource.h"

// The values are matched to DeltaList's members by position alone. Neighbours such as the begin
// and end columns have the same type, so swapping two of them would still compile and would
// silently exchange the data. The extern declaration in the header is what gives this const table
// external linkage.
const DeltaList kDeltaLists[3] = {
    {"Delta X",
     {IDC_DELTA_X_NUMBER, IDC_DELTA_X_NUMBER_CHANGE, IDC_DELTA_X_NO, IDC_DELTA_X_LIST, IDC_DELTA_X_BEGIN,
      IDC_DELTA_X_END, IDC_DELTA_X_SIZE, IDC_DELTA_X_CHANGE, IDC_DELTA_X_DELETE},
     &CReadPar::deltax_no,
     &CReadPar::deltax_limit,
     &CReadPar::deltax_is,
     &CReadPar::deltax_ie,
     &CReadPar::deltax,
     &CDeltaDlg::m_deltaXCount,
     &CDeltaDlg::m_deltaXBegin,
     &CDeltaDlg::m_deltaXEnd,
     &CDeltaDlg::m_deltaXSize,
     {&CDeltaDlg::m_errDeltaX, &CDeltaDlg::m_strDeltaXNo, &CDeltaDlg::m_strDeltaXEndingOf,
      &CDeltaDlg::m_strDeltaXBeginningOf, &CDeltaDlg::m_strDeltaXExpectedEnd},
     {&CParameterErrors::m_errDeltaX, &CParameterErrors::m_strDeltaXNo, &CParameterErrors::m_strDeltaXEndingOf,
      &CParameterErrors::m_strDeltaXBeginningOf, &CParameterErrors::m_strDeltaXExpectedEnd},
     &ParameterMirror::m_deltaXCount,
     &ParameterMirror::m_deltaXBegin,
     &ParameterMirror::m_deltaXEnd,
     &ParameterMirror::m_deltaXSize,
     &CParameterViewDlg::m_deltaXCount,
     &CParameterViewDlg::m_deltaXBegin,
     &CParameterViewDlg::m_deltaXEnd,
     &CParameterViewDlg::m_deltaXSize},
    {"Delta Y",
     {IDC_DELTA_Y_NUMBER, IDC_DELTA_Y_NUMBER_CHANGE, IDC_DELTA_Y_NO, IDC_DELTA_Y_LIST, IDC_DELTA_Y_BEGIN,
      IDC_DELTA_Y_END, IDC_DELTA_Y_SIZE, IDC_DELTA_Y_CHANGE, IDC_DELTA_Y_DELETE},
     &CReadPar::deltay_no,
     &CReadPar::deltay_limit,
     &CReadPar::deltay_js,
     &CReadPar::deltay_je,
     &CReadPar::deltay,
     &CDeltaDlg::m_deltaYCount,
     &CDeltaDlg::m_deltaYBegin,
     &CDeltaDlg::m_deltaYEnd,
     &CDeltaDlg::m_deltaYSize,
     {&CDeltaDlg::m_errDeltaY, &CDeltaDlg::m_strDeltaYNo, &CDeltaDlg::m_strDeltaYEndingOf,
      &CDeltaDlg::m_strDeltaYBeginningOf, &CDeltaDlg::m_strDeltaYExpectedEnd},
     {&CParameterErrors::m_errDeltaY, &CParameterErrors::m_strDeltaYNo, &CParameterErrors::m_strDeltaYEndingOf,
      &CParameterErrors::m_strDeltaYBeginningOf, &CParameterErrors::m_strDeltaYExpectedEnd},
     &ParameterMirror::m_deltaYCount,
     &ParameterMirror::m_deltaYBegin,
     &ParameterMirror::m_deltaYEnd,
     &ParameterMirror::m_deltaYSize,
     &CParameterViewDlg::m_deltaYCount,
     &CParameterViewDlg::m_deltaYBegin,
     &CParameterViewDlg::m_deltaYEnd,
     &CParameterViewDlg::m_deltaYSize},
    {"Delta Z",
     {IDC_DELTA_Z_NUMBER, IDC_DELTA_Z_NUMBER_CHANGE, IDC_DELTA_Z_NO, IDC_DELTA_Z_LIST, IDC_DELTA_Z_BEGIN,
      IDC_DELTA_Z_END, IDC_DELTA_Z_SIZE, IDC_DELTA_Z_CHANGE, IDC_DELTA_Z_DELETE},
     &CReadPar::deltaz_no,
     &CReadPar::deltaz_limit,
     &CReadPar::deltaz_ks,
     &CReadPar::deltaz_ke,
     &CReadPar::deltaz,
     &CDeltaDlg::m_deltaZCount,
     &CDeltaDlg::m_deltaZBegin,
     &CDeltaDlg::m_deltaZEnd,
     &CDeltaDlg::m_deltaZSize,
     {&CDeltaDlg::m_errDeltaZ, &CDeltaDlg::m_strDeltaZNo, &CDeltaDlg::m_strDeltaZEndingOf,
      &CDeltaDlg::m_strDeltaZBeginningOf, &CDeltaDlg::m_strDeltaZExpectedEnd},
     {&CParameterErrors::m_errDeltaZ, &CParameterErrors::m_strDeltaZNo, &CParameterErrors::m_strDeltaZEndingOf,
      &CParameterErrors::m_strDeltaZBeginningOf, &CParameterErrors::m_strDeltaZExpectedEnd},
     &ParameterMirror::m_deltaZCount,
     &ParameterMirror::m_deltaZBegin,
     &ParameterMirror::m_deltaZEnd,
     &ParameterMirror::m_deltaZSize,
     &CParameterViewDlg::m_deltaZCount,
     &CParameterViewDlg::m_deltaZBegin,
     &CParameterViewDlg::m_deltaZEnd,
     &CParameterViewDlg::m_deltaZSize},
};

// Page slots above the count keep what they held, so readers of the page must go by its count.
void DeltasToPage(const CReadPar& set, const CParameterErrors& errors, CDeltaDlg& page)
{
    for (const DeltaList& l : kDeltaLists) {
        // The page's columns have kDeltaCapacity + 1 slots and slot 0 is not filled, so
        // kDeltaCapacity is the highest item they take. A negative count becomes 0 and copies
        // nothing.
        const int count = std::clamp(set.*l.setCount, 0, kDeltaCapacity);
        page.*l.pageCount = count;
        // With a count of 3, the set's items 0, 1 and 2 land in slots 1, 2 and 3.
        for (int n = 1; n <= count; ++n) {
            (page.*l.pageBegin)[n] = (set.*l.setBegin)[n - 1];
            (page.*l.pageEnd)[n] = (set.*l.setEnd)[n - 1];
            (page.*l.pageSize)[n] = (set.*l.setSize)[n - 1];
        }
        // Member access binds tighter than .*, so l.pageErrors.code is looked up first and then
        // applied to the page. The columns above need their parentheses because [] binds tighter
        // too.
        page.*l.pageErrors.code = errors.*l.errors.code;
        page.*l.pageErrors.no = errors.*l.errors.no;
        page.*l.pageErrors.endingOf = errors.*l.errors.endingOf;
        page.*l.pageErrors.beginningOf = errors.*l.errors.beginningOf;
        page.*l.pageErrors.expectedEnd = errors.*l.errors.expectedEnd;
    }
}

// Takes back the segments only; the pending errors are not returned to their holder.
void DeltasToSet(const CDeltaDlg& page, CReadPar& set)
{
    for (const DeltaList& l : kDeltaLists) {
        // Both sides limit the count: the set's arrays by setLimit, the page's columns by
        // kDeltaCapacity. With a limit of 10, a larger capacity and a page count of 12, ten
        // segments are stored and the set's count becomes 10.
        const int count = std::clamp(page.*l.pageCount, 0, std::min(set.*l.setLimit, kDeltaCapacity));
        set.*l.setCount = count;
        for (int n = 1; n <= count; ++n) {
            (set.*l.setBegin)[n - 1] = (page.*l.pageBegin)[n];
            (set.*l.setEnd)[n - 1] = (page.*l.pageEnd)[n];
            (set.*l.setSize)[n - 1] = (page.*l.pageSize)[n];
        }
    }
}

void DeltasToMirror(const CReadPar& set, ParameterMirror& m)
{
    for (const DeltaList& l : kDeltaLists) {
        // The mirror's columns are as long as the page's, so the same bound applies.
        const int count = std::clamp(set.*l.setCount, 0, kDeltaCapacity);
        m.*l.mirrorCount = count;
        for (int n = 1; n <= count; ++n) {
            (m.*l.mirrorBegin)[n] = (set.*l.setBegin)[n - 1];
            (m.*l.mirrorEnd)[n] = (set.*l.setEnd)[n - 1];
            (m.*l.mirrorSize)[n] = (set.*l.setSize)[n - 1];
        }
    }
}

// Both sides number from 1, so the indexes carry over unshifted.
void DeltasToView(const ParameterMirror& m, CParameterViewDlg& d)
{
    for (const DeltaList& l : kDeltaLists) {
        const int count = m.*l.mirrorCount;
        d.*l.viewCount = count;
        // The highest index that both sides have. If the mirror had 51 slots and the view 41, the
        // last item copied would be 40.
        const int copied = std::clamp(count, 0, std::min(kDeltaCapacity + 1, DeltaList::kViewSlots) - 1);
        for (int n = 1; n <= copied; ++n) {
            (d.*l.viewBegin)[n] = (m.*l.mirrorBegin)[n];
            (d.*l.viewEnd)[n] = (m.*l.mirrorEnd)[n];
            (d.*l.viewSize)[n] = (m.*l.mirrorSize)[n];
        }
    }
}

// Copies values into the arrays that the target already has and leaves its pointers alone, so the
// two sets do not come to share storage. The target's arrays and limits must be set up before the
// call.
void CopyDeltas(const CReadPar& from, CReadPar& to)
{
    for (const DeltaList& l : kDeltaLists) {
        const int count = std::clamp(from.*l.setCount, 0, to.*l.setLimit);
        to.*l.setCount = count;
        // Both sets number from 0, so whole ranges are copied without a shift.
        std::copy(from.*l.setBegin, from.*l.setBegin + count, to.*l.setBegin);
        std::copy(from.*l.setEnd, from.*l.setEnd + count, to.*l.setEnd);
        std::copy(from.*l.setSize, from.*l.setSize + count, to.*l.setSize);
    }
}
