/*
 * Describes the list of eight-cornered PEC solids to the CListPage engine from kPecSolidList. One
 * edit per corner serves three rows, i, j and k, and the row selector tells which one is meant;
 * CornerField therefore gives each edit three arrays. The constructor registers the list first and
 * then binds the page's named control references to what the engine created. After OK,
 * CheckNormalPECPage collects a solid's corners and compares them with the domain's cells.
 */
#include "NormalPECDlg.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Format.h"
#include "NormalPECDeleteDlg.h"
#include "PageCheckRules.h"
#include "Parameter.h"
#include "PecSolidList.h"
#include "Resource.h"

namespace {

// Corner v's field: its i row in the edit's own array, its j and k rows after it.
ListField CornerField(CNormalPECDlg& p, int v)
{
    const PecSolidList& l = kPecSolidList;
    // Makes the mirror accessor for one axis. The inner lambda copies a and v because it is kept
    // in the field and runs after this function has returned.
    const auto mirror = [&l, v](int a) {
        return [&l, a, v](CParameter& m) { return static_cast<int*>((m.*l.mirrorRows[a])[v]); };
    };
    ListField f{l.cornerIds[v], "%d", (p.*l.pageRows[0])[v], nullptr, mirror(0)};
    f.moreInts = {(p.*l.pageRows[1])[v], (p.*l.pageRows[2])[v]};
    f.moreMirrorInts = {mirror(1), mirror(2)};
    return f;
}

template <size_t... V>
CNormalPECDlg::VertexEdits EditsOf(std::vector<std::unique_ptr<CEdit>>& edits, std::index_sequence<V...>)
{
    // Binds references to the edits themselves, not to the pointers that own them. There must be
    // at least as many edits as indices, and the engine must keep them alive as long as the page
    // uses m_vertex.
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

// Called while the constructor is still initialising members, so it only takes addresses of the
// page's data; reading values here would depend on the order of declaration.
ListSpec CNormalPECDlg::SolidList()
{
    const PecSolidList& l = kPecSolidList;
    ListSpec s;
    SetListControls(s, l.caption, l);
    s.capacity = kPecBoxCapacity;
    s.numberMin = 1;
    s.numberMax = kPecBoxCapacity;
    s.numberRangeMessage = "Must be between 1 and 200";
    s.itemMessage = "The input positions contain errors !!";
    s.count = &(this->*l.pageCount);
    s.errorCode = &(this->*l.pageErr);
    s.errorItemNo = &(this->*l.pageNo);
    // Adds one field per corner, in corner order, which has to agree with the eight edits the
    // constructor picks out for m_vertex.
    for (int v = 0; v < l.kCorners; ++v)
        s.fields.push_back(CornerField(*this, v));
    s.mirrorCount = [&l](CParameter& m) { return &(m.*l.mirrorCount); };
    s.rowSelectorId = l.rowSelector;
    s.rowTexts = {"i", "j", "k"};
    s.separatorLine = true;
    s.rowCheck = &PecSolidRowHolds;
    for (int code = 1; code <= 5; ++code)
        s.pendingTexts.push_back({code, PecSolidText(code), code != 1});
    s.confirmDelete = [] { return CNormalPECDeleteDlg().DoModal(); };
    s.numberEmptyWhenEmpty = true;
    return s;
}

bool CheckNormalPECPage(const CNormalPECDlg& p, int imax, int jmax, int kmax, CParameterErrors& e)
{
    const PecSolidList& l = kPecSolidList;
    const int cells[3] = {imax, jmax, kmax};
    // The corners are gathered by axis first and corner second, and cells follows the same i, j, k
    // order, so index 1 means j in both.
    return CheckList(p.*l.pageCount, kPecBoxCapacity, e.*l.err, e.*l.no_, [&](int n) {
        int c[3][PecSolidList::kCorners];
        PecSolidAt(p, l.pageRows, n, c);
        return PecSolidCode(c, cells);
    });
}
