#include "NormalPECDlg.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Format.h"
#include "NormalPECDeleteDlg.h"
#include "PageCheckRules.h"
#include "Parameter.h"
#include "Resource.h"

namespace {

// Per row the vertex pairs (first, second) whose first may not exceed the second: the faces of
// lower and higher i, j and k.
constexpr int kOrdered[3][4][2] = {
    {{0, 4}, {1, 5}, {2, 6}, {3, 7}},
    {{0, 3}, {1, 2}, {5, 6}, {4, 7}},
    {{0, 1}, {3, 2}, {7, 6}, {4, 5}},
};

bool RowHolds(int row, const std::vector<CString>& texts)
{
    int c[8];
    for (int v = 0; v < 8; ++v) {
        c[v] = ReadIntText(texts[size_t(v)].c_str());
        if (c[v] < 0 || c[v] >= kMaxCells)
            return false;
    }
    for (const auto& p : kOrdered[row])
        if (c[p[0]] > c[p[1]])
            return false;
    return true;
}

// Vertex V's field: its i row in the edit's own array, its j and k rows after it.
template <int V>
ListField VertexField(CNormalPECDlg& p, int editId)
{
    ListField f{editId, "%d", p.m_normalPECI[V], nullptr, [](CParameter& m) { return m.m_normalPECI[V]; }};
    f.moreInts = {p.m_normalPECJ[V], p.m_normalPECK[V]};
    f.moreMirrorInts = {[](CParameter& m) { return m.m_normalPECJ[V]; },
                        [](CParameter& m) { return m.m_normalPECK[V]; }};
    return f;
}

template <int... V>
std::vector<ListField> VertexFields(CNormalPECDlg& p, std::integer_sequence<int, V...>)
{
    // P1 has its own id; P2..P8 follow one another.
    return {VertexField<V>(p, V == 0 ? IDC_NORMAL_PEC_P1 : IDC_NORMAL_PEC_P2 + V - 1)...};
}

template <size_t... V>
CNormalPECDlg::VertexEdits EditsOf(std::vector<std::unique_ptr<CEdit>>& edits, std::index_sequence<V...>)
{
    return {{std::ref(*edits[V])...}};
}

} // namespace

BEGIN_MESSAGE_MAP(CNormalPECDlg, CListPage)
    ON_LBN_DBLCLK(IDC_NORMAL_PEC_LIST, OnDblclkNormalPECList)
    ON_BN_CLICKED(IDC_NORMAL_PEC_CHANGE, OnChangeNormalPEC)
    ON_BN_CLICKED(IDC_NORMAL_PEC_DELETE, OnDeleteNormalPEC)
    ON_BN_CLICKED(IDC_NORMAL_PEC_NUMBER_CHANGE, OnChangeNormalPECNumber)
    ON_EN_UPDATE(IDC_NORMAL_PEC_NO, OnUpdateNormalPECNo)
    ON_EN_UPDATE(IDC_NORMAL_PEC_NUMBER, OnUpdateNormalPECNumber)
END_MESSAGE_MAP()

CNormalPECDlg::CNormalPECDlg()
    : CListPage(IDD_NORMAL_PEC), m_solids(AddList(SolidList())), m_number(m_solids.number),
      m_numberChange(m_solids.numberChange), m_po(m_solids.rowSelector), m_no(m_solids.no), m_list(m_solids.list),
      m_delete(m_solids.remove), m_change(m_solids.change), m_vertex(EditsOf(m_solids.edits, std::make_index_sequence<8>()))
{
}

CNormalPECDlg::~CNormalPECDlg() = default;

ListSpec CNormalPECDlg::SolidList()
{
    ListSpec s;
    s.caption = "Normal PEC";
    s.numberEditId = IDC_NORMAL_PEC_NUMBER;
    s.numberChangeId = IDC_NORMAL_PEC_NUMBER_CHANGE;
    s.noEditId = IDC_NORMAL_PEC_NO;
    s.listBoxId = IDC_NORMAL_PEC_LIST;
    s.changeId = IDC_NORMAL_PEC_CHANGE;
    s.deleteId = IDC_NORMAL_PEC_DELETE;
    s.capacity = kPecBoxCapacity;
    s.numberMin = 1;
    s.numberMax = kPecBoxCapacity;
    s.numberRangeMessage = "Must be between 1 and 200";
    s.itemMessage = "The input positions contain errors !!";
    s.count = &m_normalPECCount;
    s.errorCode = &m_errNormalPEC;
    s.errorItemNo = &m_strNormalPECNo;
    s.fields = VertexFields(*this, std::make_integer_sequence<int, 8>());
    s.mirrorCount = [](CParameter& m) { return &m.m_normalPECCount; };
    s.rowSelectorId = IDC_NORMAL_PEC_PO;
    s.rowTexts = {"i", "j", "k"};
    s.separatorLine = true;
    s.rowCheck = &RowHolds;
    s.pendingTexts = {
        {1, "The number of normal PECs should be within 1 and 200 !!", false},
        {2, "\nX-direction input contains errors !!", true},
        {3, "\nY-direction input contains errors !!", true},
        {4, "\nZ-direction input contains errors !!", true},
        {5, "\nX-, Y- and Z-direction are all the same !!", true},
    };
    s.confirmDelete = [] { return CNormalPECDeleteDlg().DoModal(); };
    s.numberEmptyWhenEmpty = true;
    return s;
}

bool CheckNormalPECPage(const CNormalPECDlg& p, int imax, int jmax, int kmax, CParameterErrors& e)
{
    const int(*rows[3])[kPecBoxCapacity + 1] = {p.m_normalPECI, p.m_normalPECJ, p.m_normalPECK};
    const int max[3] = {imax, jmax, kmax};
    return CheckList(p.m_normalPECCount, kPecBoxCapacity, e.m_errNormalPEC, e.m_strNormalPECNo, [&](int n) {
        int code = 0;
        for (int row = 0; row < 3 && code == 0; ++row) {
            for (int v = 0; v < 8; ++v)
                if (!IndexInDomain(rows[row][v][n], max[row]))
                    code = 2 + row;
            for (const auto& o : kOrdered[row])
                if (rows[row][o[0]][n] > rows[row][o[1]][n])
                    code = 2 + row;
        }
        if (code == 0) {
            bool point = true;
            for (int row = 0; row < 3; ++row)
                for (int v = 1; v < 8; ++v)
                    point = point && rows[row][v][n] == rows[row][0][n];
            if (point)
                code = 5;
        }
        return code;
    });
}
