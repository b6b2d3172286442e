#include "PECStripDlg.h"

#include "Format.h"
#include "PECStripDeleteDlg.h"
#include "PageCheckRules.h"
#include "Parameter.h"
#include "Resource.h"

namespace {

// The fields of a strip, in field order, and which two pairs are ranges (first, last).
struct StripAxis {
    const char* caption;
    const char* countMessage;
    const char* sameMessage;
    int ranges[2][2];
};

const StripAxis kAxes[3] = {
    {"PEC Strip (Normal-to-X)", "The number of normal-to-X PEC strips should be within 1 and 1000 !!",
     "\nY- and Z-direction are all the same !!", {{1, 2}, {3, 4}}},
    {"PEC Strip (Normal-to-Y)", "The number of normal-to-Y PEC strips should be within 1 and 1000 !!",
     "\nX- and Z-direction are all the same !!", {{0, 1}, {3, 4}}},
    {"PEC Strip (Normal-to-Z)", "The number of normal-to-Z PEC strips should be within 1 and 1000 !!",
     "\nX- and Y-direction are all the same !!", {{0, 1}, {2, 3}}},
};

// Every field a cell index below 1000, the two ranges in order.
bool StripFieldsHold(const StripAxis& a, const std::vector<CString>& t)
{
    int v[5];
    for (int f = 0; f < 5; ++f) {
        v[f] = ReadIntText(t[size_t(f)].c_str());
        if (v[f] < 0 || v[f] >= kMaxCells)
            return false;
    }
    return v[a.ranges[0][0]] <= v[a.ranges[0][1]] && v[a.ranges[1][0]] <= v[a.ranges[1][1]];
}

} // namespace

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
    using Mirror = int* (*)(CParameter&);
    struct List {
        int ids[11]; // Number, its Change, No, list, five item edits, Change, Delete
        int* count;
        int* err;
        CString* no;
        int* fields[5];
        Mirror mirrorCount;
        Mirror mirror[5];
    };
    const List lists[3] = {
        {{IDC_PEC_STRIP_X_NUMBER, IDC_PEC_STRIP_X_NUMBER_CHANGE, IDC_PEC_STRIP_X_NO, IDC_PEC_STRIP_X_LIST,
          IDC_PEC_STRIP_X_I, IDC_PEC_STRIP_X_J1, IDC_PEC_STRIP_X_J2, IDC_PEC_STRIP_X_K1, IDC_PEC_STRIP_X_K2,
          IDC_PEC_STRIP_X_CHANGE, IDC_PEC_STRIP_X_DELETE},
         &m_pecStripXCount, &m_errPECStripX, &m_strPECStripXNo,
         {m_pecStripXI, m_pecStripXJ1, m_pecStripXJ2, m_pecStripXK1, m_pecStripXK2},
         [](CParameter& m) { return &m.m_pecStripXCount; },
         {[](CParameter& m) { return m.m_pecStripXI; }, [](CParameter& m) { return m.m_pecStripXJ1; },
          [](CParameter& m) { return m.m_pecStripXJ2; }, [](CParameter& m) { return m.m_pecStripXK1; },
          [](CParameter& m) { return m.m_pecStripXK2; }}},
        {{IDC_PEC_STRIP_Y_NUMBER, IDC_PEC_STRIP_Y_NUMBER_CHANGE, IDC_PEC_STRIP_Y_NO, IDC_PEC_STRIP_Y_LIST,
          IDC_PEC_STRIP_Y_I1, IDC_PEC_STRIP_Y_I2, IDC_PEC_STRIP_Y_J, IDC_PEC_STRIP_Y_K1, IDC_PEC_STRIP_Y_K2,
          IDC_PEC_STRIP_Y_CHANGE, IDC_PEC_STRIP_Y_DELETE},
         &m_pecStripYCount, &m_errPECStripY, &m_strPECStripYNo,
         {m_pecStripYI1, m_pecStripYI2, m_pecStripYJ, m_pecStripYK1, m_pecStripYK2},
         [](CParameter& m) { return &m.m_pecStripYCount; },
         {[](CParameter& m) { return m.m_pecStripYI1; }, [](CParameter& m) { return m.m_pecStripYI2; },
          [](CParameter& m) { return m.m_pecStripYJ; }, [](CParameter& m) { return m.m_pecStripYK1; },
          [](CParameter& m) { return m.m_pecStripYK2; }}},
        {{IDC_PEC_STRIP_Z_NUMBER, IDC_PEC_STRIP_Z_NUMBER_CHANGE, IDC_PEC_STRIP_Z_NO, IDC_PEC_STRIP_Z_LIST,
          IDC_PEC_STRIP_Z_I1, IDC_PEC_STRIP_Z_I2, IDC_PEC_STRIP_Z_J1, IDC_PEC_STRIP_Z_J2, IDC_PEC_STRIP_Z_K,
          IDC_PEC_STRIP_Z_CHANGE, IDC_PEC_STRIP_Z_DELETE},
         &m_pecStripZCount, &m_errPECStripZ, &m_strPECStripZNo,
         {m_pecStripZI1, m_pecStripZI2, m_pecStripZJ1, m_pecStripZJ2, m_pecStripZK},
         [](CParameter& m) { return &m.m_pecStripZCount; },
         {[](CParameter& m) { return m.m_pecStripZI1; }, [](CParameter& m) { return m.m_pecStripZI2; },
          [](CParameter& m) { return m.m_pecStripZJ1; }, [](CParameter& m) { return m.m_pecStripZJ2; },
          [](CParameter& m) { return m.m_pecStripZK; }}},
    };
    for (int l = 0; l < 3; ++l) {
        const List& a = lists[l];
        const StripAxis& axis = kAxes[l];
        ListSpec s;
        s.caption = axis.caption;
        s.numberEditId = a.ids[0];
        s.numberChangeId = a.ids[1];
        s.noEditId = a.ids[2];
        s.listBoxId = a.ids[3];
        s.changeId = a.ids[9];
        s.deleteId = a.ids[10];
        s.capacity = kPecStripCapacity;
        s.numberMin = 1;
        s.numberMax = kPecStripCapacity;
        s.numberRangeMessage = "Must be between 1 and 1000";
        s.itemMessage = "The input positions contain errors !!";
        s.count = a.count;
        s.errorCode = a.err;
        s.errorItemNo = a.no;
        for (int f = 0; f < 5; ++f)
            s.fields.push_back({a.ids[4 + f], "%d", a.fields[f], nullptr, a.mirror[f]});
        s.mirrorCount = a.mirrorCount;
        s.itemCheck = [&axis](const std::vector<CString>& t) { return StripFieldsHold(axis, t); };
        s.pendingTexts = {
            {1, axis.countMessage, false},
            {2, "\nX-direction input contains errors !!", true},
            {3, "\nY-direction input contains errors !!", true},
            {4, "\nZ-direction input contains errors !!", true},
            {5, axis.sameMessage, true},
        };
        s.confirmDelete = [] { return CPECStripDeleteDlg().DoModal(); };
        m_lists.push_back(std::move(s));
    }
}

CPECStripDlg::~CPECStripDlg() = default;

bool CheckPECStripPage(const CPECStripDlg& p, int imax, int jmax, int kmax, CParameterErrors& e)
{
    struct List {
        int count;
        const int* f[5];
        int& code;
        CString& no;
    };
    const List lists[3] = {
        {p.m_pecStripXCount,
         {p.m_pecStripXI, p.m_pecStripXJ1, p.m_pecStripXJ2, p.m_pecStripXK1, p.m_pecStripXK2},
         e.m_errPECStripX, e.m_strPECStripXNo},
        {p.m_pecStripYCount,
         {p.m_pecStripYI1, p.m_pecStripYI2, p.m_pecStripYJ, p.m_pecStripYK1, p.m_pecStripYK2},
         e.m_errPECStripY, e.m_strPECStripYNo},
        {p.m_pecStripZCount,
         {p.m_pecStripZI1, p.m_pecStripZI2, p.m_pecStripZJ1, p.m_pecStripZJ2, p.m_pecStripZK},
         e.m_errPECStripZ, e.m_strPECStripZNo},
    };
    const int max[3] = {imax, jmax, kmax};
    for (int l = 0; l < 3; ++l) {
        const List& s = lists[l];
        const bool pass = CheckList(s.count, kPecStripCapacity, s.code, s.no, [&](int n) {
            // Per axis the first and last index: the plane index twice on the strip's own axis.
            int first[3], last[3];
            for (int axis = 0, f = 0; axis < 3; ++axis) {
                first[axis] = s.f[f][n];
                last[axis] = axis == l ? s.f[f][n] : s.f[f + 1][n];
                f += axis == l ? 1 : 2;
            }
            int code = 0;
            for (int axis = 0; axis < 3 && code == 0; ++axis)
                if (!IndexInDomain(first[axis], max[axis]) || !IndexInDomain(last[axis], max[axis]) ||
                    first[axis] > last[axis])
                    code = 2 + axis;
            if (code == 0) {
                const int a = (l + 1) % 3, b = (l + 2) % 3;
                if (first[a] == last[a] && first[b] == last[b])
                    code = 5;
            }
            return code;
        });
        if (!pass)
            return false;
    }
    return true;
}
