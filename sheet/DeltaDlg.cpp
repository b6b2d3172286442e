/*
 * Edits and checks the cell-size segments of the three axes. The constructor describes each axis
 * to the list-page engine as one ListSpec whose pointers lead into the page's own arrays, and the
 * message handlers pick an axis by its index. CheckSegments judges a whole axis and sorts it;
 * CheckDeltaPage runs it for each axis and stores the first failure in the pending errors, while
 * DeltaViewMessage words a result directly. Both ways share DeltaMessage, so a code reads the same
 * in each, apart from the count text.
 */
#include "DeltaDlg.h"

#include <algorithm>
#include <cmath>

#include "DeltaDeleteDlg.h"
#include "DeltaLists.h"
#include "Format.h"
#include "PageCheckRules.h"
#include "Parameter.h"
#include "Resource.h"

namespace {

// A size the solver's time step holds: from 1e-30 m (below it the step is no positive float) to
// 1e10 m; a value that is no finite number is outside.
bool SizeInRange(double size)
{
    return size >= kSmallestPositiveValue && size <= 1e10;
}

// Begin and End are cell indices below 1000; the size a length in the range above.
bool SegmentFieldsHold(const std::vector<CString>& t)
{
    // The indices follow the order of the fields set up in the constructor: Begin, End, Size.
    const int begin = ReadIntText(t[0].c_str());
    const int end = ReadIntText(t[1].c_str());
    // Compared as the float that will be stored.
    const float size = float(ReadRealText(t[2].c_str()));
    // Begin below End also refuses an empty segment: 5 to 5 fails, and so does 0 to 0.
    return begin >= 0 && begin < kMaxCells && end >= 0 && end < kMaxCells && SizeInRange(size) && begin < end;
}

} // namespace

BEGIN_MESSAGE_MAP(CDeltaDlg, CListPage)
    ON_EN_UPDATE(IDC_DELTA_X_NUMBER, OnUpdateDeltaXNumber)
    ON_BN_CLICKED(IDC_DELTA_X_NUMBER_CHANGE, OnChangeDeltaXNumber)
    ON_EN_UPDATE(IDC_DELTA_X_NO, OnUpdateDeltaXNo)
    ON_BN_CLICKED(IDC_DELTA_X_CHANGE, OnChangeDeltaX)
    ON_BN_CLICKED(IDC_DELTA_X_DELETE, OnDeleteDeltaX)
    ON_LBN_DBLCLK(IDC_DELTA_X_LIST, OnDblclkDeltaXList)
    ON_EN_UPDATE(IDC_DELTA_Y_NUMBER, OnUpdateDeltaYNumber)
    ON_BN_CLICKED(IDC_DELTA_Y_NUMBER_CHANGE, OnChangeDeltaYNumber)
    ON_EN_UPDATE(IDC_DELTA_Y_NO, OnUpdateDeltaYNo)
    ON_BN_CLICKED(IDC_DELTA_Y_CHANGE, OnChangeDeltaY)
    ON_BN_CLICKED(IDC_DELTA_Y_DELETE, OnDeleteDeltaY)
    ON_LBN_DBLCLK(IDC_DELTA_Y_LIST, OnDblclkDeltaYList)
    ON_EN_UPDATE(IDC_DELTA_Z_NUMBER, OnUpdateDeltaZNumber)
    ON_BN_CLICKED(IDC_DELTA_Z_NUMBER_CHANGE, OnChangeDeltaZNumber)
    ON_EN_UPDATE(IDC_DELTA_Z_NO, OnUpdateDeltaZNo)
    ON_BN_CLICKED(IDC_DELTA_Z_CHANGE, OnChangeDeltaZ)
    ON_BN_CLICKED(IDC_DELTA_Z_DELETE, OnDeleteDeltaZ)
    ON_LBN_DBLCLK(IDC_DELTA_Z_LIST, OnDblclkDeltaZList)
END_MESSAGE_MAP()

CDeltaDlg::CDeltaDlg() : CListPage(IDD_DELTA)
{
    for (const DeltaList& a : kDeltaLists) {
        ListSpec s;
        SetListControls(s, a.caption, a.ids);
        s.capacity = kDeltaCapacity;
        s.numberMin = 1;
        s.numberMax = kDeltaCapacity;
        s.numberRangeMessage = "Must be between 1 and 100";
        s.itemMessage = "The input parameters contain errors !!";
        // The spec holds addresses of this page's members, so they are good only while this page
        // object lives at the same place.
        s.count = &(this->*a.pageCount);
        s.errorCode = &(this->*a.pageErrors.code);
        s.errorItemNo = &(this->*a.pageErrors.no);
        s.fields = {
            {a.ids.begin, "%d", this->*a.pageBegin, nullptr,
             [&a](CParameter& m) { return static_cast<int*>(m.*a.mirrorBegin); }, nullptr},
            {a.ids.end, "%d", this->*a.pageEnd, nullptr,
             [&a](CParameter& m) { return static_cast<int*>(m.*a.mirrorEnd); }, nullptr},
            {a.ids.size, "%6.3e", nullptr, this->*a.pageSize, nullptr,
             [&a](CParameter& m) { return static_cast<float*>(m.*a.mirrorSize); }},
        };
        s.mirrorCount = [&a](CParameter& m) { return &(m.*a.mirrorCount); };
        s.itemCheck = &SegmentFieldsHold;
        // Pointers, not copies: the lambdas outlive this loop pass and must read the error texts
        // as they stand when called, since the constructor runs before a check has filled them.
        CString* no = &(this->*a.pageErrors.no);
        CString* endingOf = &(this->*a.pageErrors.endingOf);
        CString* beginningOf = &(this->*a.pageErrors.beginningOf);
        CString* expectedEnd = &(this->*a.pageErrors.expectedEnd);
        int* count = &(this->*a.pageCount);
        s.pendingMessage = [=](int code) { return DeltaMessage(code, *no, *endingOf, *beginningOf, *expectedEnd); };
        // The item a code points at: the segment named in the texts, for code 5 the later one of
        // the pair, for code 6 the first of the sorted list. The rest, such as a wrong last End
        // (7), give the last item.
        s.pendingItem = [=](int code) {
            switch (code) {
            case 2:
            case 3:
            case 8:
            case 9: return ReadIntText(no->c_str());
            case 5: return ReadIntText(beginningOf->c_str());
            case 6: return *count > 0 ? 1 : 0;
            default: return *count;
            }
        };
        s.confirmDelete = [] { return CDeltaDeleteDlg().DoModal(); };
        // The position in m_lists is the index the handlers pass (0 X, 1 Y, 2 Z), so kDeltaLists
        // must keep that order.
        m_lists.push_back(std::move(s));
    }
}

CDeltaDlg::~CDeltaDlg() = default;

BOOL CDeltaDlg::OnInitDialog()
{
    CListPage::OnInitDialog();
    // The Reference circuit's cell sizes come from the Main circuit: shown, not edited.
    if (m_circuitCode == 2)
        EnableAllListControls(FALSE);
    return TRUE;
}

// ---- the segment-table check ----

SegmentCheck CheckSegments(int count, int* begin, int* end, float* size, int cells)
{
    SegmentCheck r;
    // Checked first because count bounds every index below, into the caller's arrays and the local
    // ones alike.
    if (count < 1 || count > kDeltaCapacity) {
        r.code = 1;
        return r;
    }
    for (int n = 1; n <= count; ++n) {
        // The order decides which code wins. 0 to 0 would also fail as 8, and a zero size as 9, so
        // the more exact codes come first: 5 to 5 with size 0 gives 3, with size 1 gives 8. A NaN
        // size falls through to 9.
        const int code = begin[n] == 0 && end[n] == 0 ? 2
                         : size[n] == 0.0f          ? 3
                         : !(begin[n] < end[n])     ? 8
                         : !SizeInRange(size[n])    ? 9
                                                    : 0;
        if (code != 0) {
            r.code = code;
            r.item = n;
            return r;
        }
    }
    // Ranks by Begin; a missing rank means two equal Begins.
    int rank[kDeltaCapacity + 1] = {};
    bool taken[kDeltaCapacity + 2] = {};
    // A rank is one more than the number of smaller Begins: 10, 0, 5 get ranks 3, 1, 2. Equal
    // Begins share a rank and leave a gap: 0, 0, 5 get 1, 1, 3, and the missing 2 gives code 4.
    for (int n = 1; n <= count; ++n) {
        rank[n] = 1;
        for (int m = 1; m <= count; ++m)
            if (begin[m] < begin[n])
                ++rank[n];
        taken[rank[n]] = true;
    }
    for (int k = 1; k <= count; ++k)
        if (!taken[k]) {
            r.code = 4;
            return r;
        }
    int sortedBegin[kDeltaCapacity + 1];
    int sortedEnd[kDeltaCapacity + 1];
    float sortedSize[kDeltaCapacity + 1];
    // The ranks are now 1 to count without repeats, so each sorted slot is filled exactly once.
    for (int n = 1; n <= count; ++n) {
        sortedBegin[rank[n]] = begin[n];
        sortedEnd[rank[n]] = end[n];
        sortedSize[rank[n]] = size[n];
    }
    // Written back to the caller's arrays, so the numbers reported from here on are places in the
    // sorted list.
    std::copy(sortedBegin + 1, sortedBegin + count + 1, begin + 1);
    std::copy(sortedEnd + 1, sortedEnd + count + 1, end + 1);
    std::copy(sortedSize + 1, sortedSize + count + 1, size + 1);

    // A gap and an overlap both fail here: after 0 to 10, a Begin of 12 or of 8 gives code 5.
    for (int i = 1; i < count; ++i)
        if (begin[i + 1] != end[i]) {
            r.code = 5;
            r.endingOf = i;
            r.beginningOf = i + 1;
            return r;
        }
    if (begin[1] != 0) {
        r.code = 6;
        return r;
    }
    // With the links and the first Begin already checked, this completes the cover of 0 to cells:
    // 0 to 20 and 20 to 45 pass for 45 cells and give code 7 for 50.
    if (end[count] != cells)
        r.code = 7;
    return r;
}

// Each code uses just the texts its sentence needs, so a caller may pass anything for the others.
CString DeltaMessage(int code, const CString& itemNo, const CString& endingOf, const CString& beginningOf,
                     const CString& expectedEnd, const char* countText)
{
    switch (code) {
    case 1: return countText;
    case 2: return "No. " + itemNo + "\nBegin and End can't be both zero !!";
    case 3: return "No. " + itemNo + "\nSize can't be zero !!";
    case 4: return "Overlap in the beginnig !!";
    case 5: return "The beginning of No." + beginningOf + " is not equal to the ending of No." + endingOf + " !";
    case 6: return "The beginning is not 0 !!";
    case 7: return "The ending is not " + expectedEnd + " !!";
    case 8: return "No. " + itemNo + "\nBegin must be less than End !!";
    case 9: return "No. " + itemNo + "\nSize must be within 1e-30 and 1e10 !!";
    default: return CString();
    }
}

// Formats all the numbers of the result, even those left at 0, because DeltaMessage drops the ones
// the code does not use.
CString DeltaViewMessage(int axis, const SegmentCheck& r, int cells)
{
    const char* countText = axis == 0 ? "The number of Delta X should be within 1 and 100 !!"
                                      : "The number of delta should be within 1 and 100 !!";
    return DeltaMessage(r.code, Fmt("%d", r.item), Fmt("%d", r.endingOf), Fmt("%d", r.beginningOf),
                        Fmt("%d", cells), countText);
}

// Stops at the first failing axis: later axes are neither checked nor sorted, while the ones
// before it stay sorted. When all three pass, the pending errors are left untouched.
bool CheckDeltaPage(CDeltaDlg& p, int imax, int jmax, int kmax, CParameterErrors& e)
{
    struct Axis {
        int count;
        int *begin, *end;
        float* size;
        int cells;
        // References, so that the loop below writes straight into the caller's errors.
        int& code;
        CString &no, &endingOf, &beginningOf, &expectedEnd;
    };
    Axis axes[3] = {
        {p.m_deltaXCount, p.m_deltaXBegin, p.m_deltaXEnd, p.m_deltaXSize, imax, e.m_errDeltaX, e.m_strDeltaXNo,
         e.m_strDeltaXEndingOf, e.m_strDeltaXBeginningOf, e.m_strDeltaXExpectedEnd},
        {p.m_deltaYCount, p.m_deltaYBegin, p.m_deltaYEnd, p.m_deltaYSize, jmax, e.m_errDeltaY, e.m_strDeltaYNo,
         e.m_strDeltaYEndingOf, e.m_strDeltaYBeginningOf, e.m_strDeltaYExpectedEnd},
        {p.m_deltaZCount, p.m_deltaZBegin, p.m_deltaZEnd, p.m_deltaZSize, kmax, e.m_errDeltaZ, e.m_strDeltaZNo,
         e.m_strDeltaZEndingOf, e.m_strDeltaZBeginningOf, e.m_strDeltaZExpectedEnd},
    };
    for (Axis& a : axes) {
        const SegmentCheck r = CheckSegments(a.count, a.begin, a.end, a.size, a.cells);
        if (r.code == 0)
            continue;
        a.code = r.code;
        // Stores the texts that DeltaMessage will need for this code; codes 4 and 6 have fixed
        // sentences and need none.
        switch (r.code) {
        case 1: a.no = ""; break;
        case 2:
        case 3:
        case 8:
        case 9: a.no = Fmt("%d", r.item); break;
        case 5:
            a.endingOf = Fmt("%d", r.endingOf);
            a.beginningOf = Fmt("%d", r.beginningOf);
            break;
        case 7: a.expectedEnd = Fmt("%d", a.cells); break;
        default: break;
        }
        return false;
    }
    return true;
}
