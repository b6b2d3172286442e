/*
 * Sets up three strip lists that differ only in their table entry, and checks them after OK. The
 * constructor turns each entry of kStripLists into a ListSpec for the list-page engine, and the
 * message map sends each control's events to a handler that passes the list's index 0, 1 or 2. The
 * order of the table, the handlers' indices and the pushes into m_lists must therefore agree.
 */
#include "PECStripDlg.h"

#include "PECStripDeleteDlg.h"
#include "PageCheckRules.h"
#include "Parameter.h"
#include "Resource.h"
#include "StripLists.h"

BEGIN_MESSAGE_MAP(CPECStripDlg, CListPage)
    ON_EN_UPDATE(IDC_PEC_STRIP_X_NUMBER, OnUpdateNormalXNumber)
    ON_BN_CLICKED(IDC_PEC_STRIP_X_NUMBER_CHANGE, OnChangeNormalXNumber)
    ON_EN_UPDATE(IDC_PEC_STRIP_X_NO, OnUpdateNormalXNo)
    ON_BN_CLICKED(IDC_PEC_STRIP_X_CHANGE, OnChangeNormalX)
    ON_BN_CLICKED(IDC_PEC_STRIP_X_DELETE, OnDeleteNormalX)
    ON_LBN_DBLCLK(IDC_PEC_STRIP_X_LIST, OnDblclkNormalXList)
    ON_EN_UPDATE(IDC_PEC_STRIP_Y_NUMBER, OnUpdateNormalYNumber)
    ON_BN_CLICKED(IDC_PEC_STRIP_Y_NUMBER_CHANGE, OnChangeNormalYNumber)
    ON_EN_UPDATE(IDC_PEC_STRIP_Y_NO, OnUpdateNormalYNo)
    ON_BN_CLICKED(IDC_PEC_STRIP_Y_CHANGE, OnChangeNormalY)
    ON_BN_CLICKED(IDC_PEC_STRIP_Y_DELETE, OnDeleteNormalY)
    ON_LBN_DBLCLK(IDC_PEC_STRIP_Y_LIST, OnDblclkNormalYList)
    ON_EN_UPDATE(IDC_PEC_STRIP_Z_NUMBER, OnUpdateNormalZNumber)
    ON_BN_CLICKED(IDC_PEC_STRIP_Z_NUMBER_CHANGE, OnChangeNormalZNumber)
    ON_EN_UPDATE(IDC_PEC_STRIP_Z_NO, OnUpdateNormalZNo)
    ON_BN_CLICKED(IDC_PEC_STRIP_Z_CHANGE, OnChangeNormalZ)
    ON_BN_CLICKED(IDC_PEC_STRIP_Z_DELETE, OnDeleteNormalZ)
    ON_LBN_DBLCLK(IDC_PEC_STRIP_Z_LIST, OnDblclkNormalZList)
END_MESSAGE_MAP()

CPECStripDlg::CPECStripDlg() : CListPage(IDD_PEC_STRIP)
{
    for (int axis = 0; axis < 3; ++axis) {
        const StripList& l = kStripLists[axis];
        ListSpec s;
        SetListControls(s, l.caption, l.ids);
        s.capacity = kPecStripCapacity;
        s.numberMin = 1;
        s.numberMax = kPecStripCapacity;
        s.numberRangeMessage = "Must be between 1 and 1000";
        s.itemMessage = "The input positions contain errors !!";
        // These pointers lead to members of this very page, so the spec is valid only while the
        // page stays at its address.
        s.count = &(this->*l.pageCount);
        s.errorCode = &(this->*l.pageErr);
        s.errorItemNo = &(this->*l.pageNo);
        for (int f = 0; f < StripList::kFields; ++f)
            s.fields.push_back({l.ids.fields[f], "%d", this->*l.pageFields[f], nullptr,
                                [&l, f](CParameter& m) { return static_cast<int*>(m.*l.mirrorFields[f]); }});
        // The table entry is captured by reference because it outlives the loop; axis and f are
        // captured by value because they do not.
        s.mirrorCount = [&l](CParameter& m) { return &(m.*l.mirrorCount); };
        s.itemCheck = [&l, axis](const std::vector<CString>& t) { return StripTextsHold(l, axis, t); };
        s.pendingTexts = {
            {1, l.countText, false},
            {2, "\nX-direction input contains errors !!", true},
            {3, "\nY-direction input contains errors !!", true},
            {4, "\nZ-direction input contains errors !!", true},
            {5, l.sameText, true},
        };
        s.confirmDelete = [] { return CPECStripDeleteDlg().DoModal(); };
        m_lists.push_back(std::move(s));
    }
}

CPECStripDlg::~CPECStripDlg() = default;

// Stops at the first list that fails, so one OK reports one strip: with errors in both X and Z,
// only the X fields of the pending errors are written.
bool CheckPECStripPage(const CPECStripDlg& p, int imax, int jmax, int kmax, CParameterErrors& e)
{
    const int cells[3] = {imax, jmax, kmax};
    for (int axis = 0; axis < 3; ++axis) {
        const StripList& l = kStripLists[axis];
        // StripAt gathers strip n's five values from their separate arrays into v, in the table's
        // field order, which StripCode then judges against all three cell counts.
        const bool pass = CheckList(p.*l.pageCount, kPecStripCapacity, e.*l.err, e.*l.no, [&](int n) {
            int v[StripList::kFields];
            StripAt(p, l.pageFields, n, v);
            return StripCode(l, axis, v, cells);
        });
        if (!pass)
            return false;
    }
    return true;
}
