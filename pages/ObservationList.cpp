/*
 * Moves observation items between the parameter set, the page, the mirror and the Structural View,
 * and judges a single item's position. The copy functions take their places from the one table of
 * member pointers, so a field's position in that table decides where it travels. The set stores
 * records from 0 and the others store items from 1. The set also keeps progress marks as two item
 * numbers, which are expanded to a flag per item on the way out and reduced again on the way back.
 */
#include "ObservationList.h"

#include <algorithm>

#include "PageCheckRules.h"
#include "Resource.h"

namespace {

// The cells the solver sums for one observation point.
constexpr int kObservationCellLimit = 50;

} // namespace

// The entries are positional and must follow the struct's member order. Many neighbours share a
// type, so swapping two index columns would still compile and silently exchange their values. Each
// group of seven keeps the record's order: component, is, ie, js, je, ks, ke.
const ObservationList kObservationList = {
    "Observation",
    IDC_OBSERVATION_NUMBER,
    IDC_OBSERVATION_NUMBER_CHANGE,
    IDC_OBSERVATION_NO,
    IDC_OBSERVATION_LIST,
    IDC_OBSERVATION_CHANGE,
    IDC_OBSERVATION_DELETE,
    {IDC_OBSERVATION_PO, IDC_OBSERVATION_IS, IDC_OBSERVATION_IE, IDC_OBSERVATION_JS, IDC_OBSERVATION_JE,
     IDC_OBSERVATION_KS, IDC_OBSERVATION_KE},
    IDC_OBSERVATION_PROGRESS,
    &CReadPar::observe_no,
    &CReadPar::observe_limit,
    &CReadPar::observe_prop,
    {&CReadPar::progress_point_1, &CReadPar::progress_point_2},
    &CObservationDlg::m_observationCount,
    {&CObservationDlg::m_observationDirection, &CObservationDlg::m_observationIs, &CObservationDlg::m_observationIe,
     &CObservationDlg::m_observationJs, &CObservationDlg::m_observationJe, &CObservationDlg::m_observationKs,
     &CObservationDlg::m_observationKe},
    &CObservationDlg::m_observationProgress,
    &CObservationDlg::m_errObservation,
    &CObservationDlg::m_strObservationNo,
    &CParameterErrors::m_errObservation,
    &CParameterErrors::m_strObservationNo,
    &ParameterMirror::m_observationCount,
    {&ParameterMirror::m_observationDirection, &ParameterMirror::m_observationIs, &ParameterMirror::m_observationIe,
     &ParameterMirror::m_observationJs, &ParameterMirror::m_observationJe, &ParameterMirror::m_observationKs,
     &ParameterMirror::m_observationKe},
    &ParameterMirror::m_observationProgress,
    &CParameterViewDlg::m_observationCount,
    {&CParameterViewDlg::m_observationDirection, &CParameterViewDlg::m_observationIs,
     &CParameterViewDlg::m_observationIe, &CParameterViewDlg::m_observationJs,
     &CParameterViewDlg::m_observationJe, &CParameterViewDlg::m_observationKs,
     &CParameterViewDlg::m_observationKe},
    &CParameterViewDlg::m_observationProgress,
};

int ObservationCode(const int (&v)[ObservationList::kFields], bool afterOk, int imax, int jmax, int kmax)
{
    const BoxRanges b{v[1], v[2], v[3], v[4], v[5], v[6]};
    // The placement test goes first and its code wins, so the later tests see only boxes that
    // passed it.
    if (const int code = PlacedBoxCode(b, imax, jmax, kmax))
        return code;
    if (!afterOk)
        return 0;
    // The solver sums at most 50 cells, and a path cell reaches the next node along its
    // direction.
    const long long cells = (b.ie - b.is + 1LL) * (b.je - b.js + 1LL) * (b.ke - b.ks + 1LL);
    // Both ends count, and 1LL makes the product 64-bit. A box 2..6, 1..5, 3..4 has 5 * 5 * 2 = 50
    // cells and passes; extending the last range to 3..5 gives 75 and code 7.
    if (cells > kObservationCellLimit)
        return 7;
    const int direction = v[0];
    // Slot 0 is padding, so codes 1..3 index both arrays directly. The range test on direction
    // must stay ahead of the lookup. Only the component's own axis is tested: for Ez with kmax 20,
    // ke = 19 passes and ke = 20 gives code 8.
    const int pathEnd[4] = {0, b.ie, b.je, b.ke};
    const int size[4] = {0, imax, jmax, kmax};
    if (direction >= 1 && direction <= 3 && pathEnd[direction] > size[direction] - 1)
        return 8;
    return 0;
}

const char* ObservationText(int code)
{
    // The results are string literals, so callers may keep the pointers, and an unlisted code
    // gives an empty text rather than null.
    switch (code) {
    case 1: return "The number of observations should be within 1 and 50 !!";
    case 2: return "\nX-direction are all zero !!";
    case 3: return "\nY-direction are all zero !!";
    case 4: return "\nZ-direction are all zero !!";
    case 5: return "\nX-, Y- and Z-direction can not be all the same !!";
    case 6: return "\nThe input position is not valid !!";
    case 7: return "\nThe observation covers more than 50 cells !!";
    case 8: return "\nThe observation path must end before the last cell of its direction !!";
    default: return "";
    }
}

namespace {

// Item n carries the mark when it is one of the set's two progress points (0 or a number
// beyond the list marks nothing).
int ProgressMark(const ObservationList& l, const CReadPar& set, int n)
{
    // The points are 1-based item numbers, so callers must pass the item number n and not the
    // record index n - 1.
    return n == set.*l.setProgress[0] || n == set.*l.setProgress[1] ? 1 : 0;
}

} // namespace

void ObservationsToPage(const CReadPar& set, const CParameterErrors& errors, CObservationDlg& page)
{
    const ObservationList& l = kObservationList;
    int** records = set.*l.setRecords;
    // Without a record array the page gets an empty list. Otherwise the smaller bound wins: a
    // count of 40 with a limit of 30 shows 30 items.
    const int count = records ? std::clamp(set.*l.setCount, 0, std::min(kObservationCapacity, set.*l.setLimit)) : 0;
    page.*l.pageCount = count;
    for (int n = 1; n <= count; ++n) {
        for (int f = 0; f < l.kFields; ++f)
            (page.*l.pageFields[f])[n] = records[n - 1][f];
        (page.*l.pageProgress)[n] = ProgressMark(l, set, n);
    }
    // The pending error travels with the items, so the page holds the code and the item number it
    // belongs to.
    page.*l.pageErr = errors.*l.err;
    page.*l.pageNo = errors.*l.no_;
}

void ObservationsToSet(const CObservationDlg& page, CReadPar& set)
{
    const ObservationList& l = kObservationList;
    // With no array to fill, the set's count and progress points also stay as they were.
    int** records = set.*l.setRecords;
    if (!records)
        return;
    // The cut count is also used for the progress points below, so a flag on an item that was not
    // stored cannot become a point.
    const int count = std::clamp(page.*l.pageCount, 0, std::min(kObservationCapacity, set.*l.setLimit));
    set.*l.setCount = count;
    for (int n = 1; n <= count; ++n)
        for (int f = 0; f < l.kFields; ++f)
            records[n - 1][f] = (page.*l.pageFields[f])[n];
    // The marked items in increasing order; a slot that none fills is 0.
    ProgressPointsFromFlags(page.*l.pageProgress, count, set.*l.setProgress[0], set.*l.setProgress[1]);
}

void ObservationsToMirror(const CReadPar& set, ParameterMirror& m)
{
    const ObservationList& l = kObservationList;
    int** records = set.*l.setRecords;
    const int count = std::clamp(set.*l.setCount, 0, kObservationCapacity);
    m.*l.mirrorCount = count;
    for (int n = 1; n <= count; ++n) {
        // Record n - 1 becomes item n: the first record fills slot 1, and slot 0 is left alone.
        for (int f = 0; f < l.kFields; ++f)
            (m.*l.mirrorFields[f])[n] = records[n - 1][f];
        (m.*l.mirrorProgress)[n] = ProgressMark(l, set, n);
    }
}

void ObservationsToView(const ParameterMirror& m, CParameterViewDlg& d)
{
    const ObservationList& l = kObservationList;
    const int count = m.*l.mirrorCount;
    d.*l.viewCount = count;
    // Both arrays leave slot 0 unused, so the last usable index is the smaller array size minus
    // one. If the view had 21 slots, at most 20 items would be copied.
    const int copied = std::clamp(count, 0, std::min(kObservationCapacity + 1, l.kViewSlots) - 1);
    for (int n = 1; n <= copied; ++n) {
        for (int f = 0; f < l.kFields; ++f)
            (d.*l.viewFields[f])[n] = (m.*l.mirrorFields[f])[n];
        (d.*l.viewProgress)[n] = (m.*l.mirrorProgress)[n];
    }
}

void CopyObservations(const CReadPar& from, CReadPar& to)
{
    const ObservationList& l = kObservationList;
    // The destination's limit bounds the copy, since its rows receive the values.
    const int count = std::clamp(from.*l.setCount, 0, to.*l.setLimit);
    to.*l.setCount = count;
    // Both sides are sets, so the indices match without a shift. Values are copied into the
    // destination's existing rows and no row pointer is shared; the rows must already hold seven
    // ints.
    for (int n = 0; n < count; ++n)
        std::copy((from.*l.setRecords)[n], (from.*l.setRecords)[n] + l.kFields, (to.*l.setRecords)[n]);
    to.*l.setProgress[0] = from.*l.setProgress[0];
    to.*l.setProgress[1] = from.*l.setProgress[1];
}
