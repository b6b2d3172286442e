// The Delta page: the cell-size segments of the three axes, each a list of up to 100 segments
// (Begin, End, Size in metres) on the list-page engine. The Reference circuit's page is shown
// locked. The segment-table check runs after OK on the page and on the View button's mirror.
#pragma once

#include "Capacities.h"
#include "ListPage.h"
#include "ParameterErrors.h"

class CDeltaDlg : public CListPage {
public:
    CDeltaDlg();
    ~CDeltaDlg() override;

    int m_circuitCode = 0; // 1 Main circuit, 2 Reference circuit
    CString m_strDeltaXNo;
    int m_errDeltaX = 0;
    CString m_strDeltaXEndingOf;
    CString m_strDeltaXBeginningOf;
    CString m_strDeltaXExpectedEnd;
    int m_deltaXBegin[kDeltaCapacity + 1] = {};
    int m_deltaXEnd[kDeltaCapacity + 1] = {};
    float m_deltaXSize[kDeltaCapacity + 1] = {};
    int m_deltaXCount = 0;
    CString m_strDeltaYNo;
    int m_errDeltaY = 0;
    CString m_strDeltaYEndingOf;
    CString m_strDeltaYBeginningOf;
    CString m_strDeltaYExpectedEnd;
    int m_deltaYBegin[kDeltaCapacity + 1] = {};
    int m_deltaYEnd[kDeltaCapacity + 1] = {};
    float m_deltaYSize[kDeltaCapacity + 1] = {};
    int m_deltaYCount = 0;
    CString m_strDeltaZNo;
    int m_errDeltaZ = 0;
    CString m_strDeltaZEndingOf;
    CString m_strDeltaZBeginningOf;
    CString m_strDeltaZExpectedEnd;
    int m_deltaZBegin[kDeltaCapacity + 1] = {};
    int m_deltaZEnd[kDeltaCapacity + 1] = {};
    float m_deltaZSize[kDeltaCapacity + 1] = {};
    int m_deltaZCount = 0;

protected:
    BOOL OnInitDialog() override;

    void OnUpdateDeltaXNumber() { UpdateNumber(0); }
    void OnChangeDeltaXNumber() { ChangeNumber(0); }
    void OnUpdateDeltaXNo() { UpdateNo(0); }
    void OnChangeDeltaX() { ChangeItem(0); }
    void OnDeleteDeltaX() { DeleteItem(0); }
    void OnDblclkDeltaXList() { DblclkList(0); }
    void OnUpdateDeltaYNumber() { UpdateNumber(1); }
    void OnChangeDeltaYNumber() { ChangeNumber(1); }
    void OnUpdateDeltaYNo() { UpdateNo(1); }
    void OnChangeDeltaY() { ChangeItem(1); }
    void OnDeleteDeltaY() { DeleteItem(1); }
    void OnDblclkDeltaYList() { DblclkList(1); }
    void OnUpdateDeltaZNumber() { UpdateNumber(2); }
    void OnChangeDeltaZNumber() { ChangeNumber(2); }
    void OnUpdateDeltaZNo() { UpdateNo(2); }
    void OnChangeDeltaZ() { ChangeItem(2); }
    void OnDeleteDeltaZ() { DeleteItem(2); }
    void OnDblclkDeltaZList() { DblclkList(2); }

    DECLARE_MESSAGE_MAP()
};

// ---- the segment-table check ----

// The first failure of an axis' segments, code 0 when they pass. Codes: 1 count not 1..100;
// 2 Begin and End both 0, 3 Size 0, 8 Begin not less than End (item `item`, in list order, 2
// then 3 then 8 per segment); 4 two equal Begins; 5 Begin of `beginningOf` differs from End of
// `endingOf` (sorted order); 6 first Begin not 0; 7 last End not the cell count.
struct SegmentCheck {
    int code = 0;
    int item = 0;
    int endingOf = 0;
    int beginningOf = 0;
};

// Checks the segments 1..count of 1-based arrays of kDeltaCapacity + 1 entries against the
// axis' cell count. Once the segments pass codes 1 to 4 (and 8) the arrays are sorted by Begin,
// whatever follows.
SegmentCheck CheckSegments(int count, int* begin, int* end, float* size, int cells);

// The message of a code with the texts that go with it; "" for code 0 or an unknown code.
// `countText` is the count message (the View button names the X list in it).
CString DeltaMessage(int code, const CString& itemNo, const CString& endingOf, const CString& beginningOf,
                     const CString& expectedEnd,
                     const char* countText = "The number of delta should be within 1 and 100 !!");
// The View button's message of an axis (0 X, 1 Y, 2 Z) for a check result.
CString DeltaViewMessage(int axis, const SegmentCheck& result, int cells);

// The check after OK of the three axes of the page, X then Y then Z, against the Domain's
// cell counts: the first failure's code and texts go into the pending errors. Answers false on
// a failure.
bool CheckDeltaPage(CDeltaDlg& page, int imax, int jmax, int kmax, CParameterErrors& errors);
