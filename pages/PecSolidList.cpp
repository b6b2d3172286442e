/*
 * Describes the list of eight-corner solids in one table and uses it to check the solids and move
 * them between parameter set, page and mirror. The set stores record n - 1 as a row of eight
 * corners, while page and mirror store [corner][n] with n from 1, so the copies between them swap
 * the indices. Each copy limits the count before it touches a row.
 */
#include "PecSolidList.h"

#include <algorithm>

#include "PageCheckRules.h"
#include "Resource.h"

// The values are matched to the struct's members by position, so two ids in the wrong order would
// still compile. In the pairs, 0 to 7 stand for P1 to P8: {0, 4} in the first group means that
// P1's i may not exceed P5's.
const PecSolidList kPecSolidList = {
    "Normal PEC",
    IDC_NORMAL_PEC_NUMBER,
    IDC_NORMAL_PEC_NUMBER_CHANGE,
    IDC_NORMAL_PEC_NO,
    IDC_NORMAL_PEC_LIST,
    IDC_NORMAL_PEC_CHANGE,
    IDC_NORMAL_PEC_DELETE,
    IDC_NORMAL_PEC_PO,
    // P1 has its own id; P2..P8 follow one another.
    {IDC_NORMAL_PEC_P1, IDC_NORMAL_PEC_P2, IDC_NORMAL_PEC_P2 + 1, IDC_NORMAL_PEC_P2 + 2, IDC_NORMAL_PEC_P2 + 3,
     IDC_NORMAL_PEC_P2 + 4, IDC_NORMAL_PEC_P2 + 5, IDC_NORMAL_PEC_P2 + 6},
    {{{0, 4}, {1, 5}, {2, 6}, {3, 7}}, {{0, 3}, {1, 2}, {5, 6}, {4, 7}}, {{0, 1}, {3, 2}, {7, 6}, {4, 5}}},
    &CReadPar::normal_pec_no,
    &CReadPar::normal_pec_limit,
    {&CReadPar::normal_pec_i, &CReadPar::normal_pec_j, &CReadPar::normal_pec_k},
    &CNormalPECDlg::m_normalPECCount,
    {&CNormalPECDlg::m_normalPECI, &CNormalPECDlg::m_normalPECJ, &CNormalPECDlg::m_normalPECK},
    &CNormalPECDlg::m_errNormalPEC,
    &CNormalPECDlg::m_strNormalPECNo,
    &CParameterErrors::m_errNormalPEC,
    &CParameterErrors::m_strNormalPECNo,
    &ParameterMirror::m_normalPECCount,
    {&ParameterMirror::m_normalPECI, &ParameterMirror::m_normalPECJ, &ParameterMirror::m_normalPECK},
};

// The axes are tested in order and the first failure decides. With i = 12 at P1 and 10 at P5, the
// pair {0, 4} runs backwards and the result is 2, whatever j and k hold. Equal values in a pair
// pass.
int PecSolidCode(const int (&c)[3][PecSolidList::kCorners], const int (&cells)[3])
{
    const PecSolidList& l = kPecSolidList;
    for (int a = 0; a < 3; ++a) {
        for (int v = 0; v < l.kCorners; ++v)
            if (!IndexInDomain(c[a][v], cells[a]))
                return 2 + a;
        for (const auto& o : l.ordered[a])
            if (c[a][o[0]] > c[a][o[1]])
                return 2 + a;
    }
    // One differing corner on one axis is enough to pass, so a flat solid with every k at 7 is
    // accepted; only eight coinciding corners give 5.
    for (int a = 0; a < 3; ++a)
        for (int v = 1; v < l.kCorners; ++v)
            if (c[a][v] != c[a][0])
                return 0;
    return 5;
}

// Code 1 belongs to the count and is not returned by PecSolidCode. Code 0 and unknown codes give
// an empty text.
const char* PecSolidText(int code)
{
    switch (code) {
    case 1: return "The number of normal PECs should be within 1 and 200 !!";
    case 2: return "\nX-direction input contains errors !!";
    case 3: return "\nY-direction input contains errors !!";
    case 4: return "\nZ-direction input contains errors !!";
    case 5: return "\nX-, Y- and Z-direction are all the same !!";
    default: return "";
    }
}

// Needs at least eight texts, as they are indexed without a size test. The bound here is the fixed
// kMaxCells; the Domain's actual cell counts are applied by PecSolidCode.
bool PecSolidRowHolds(int row, const std::vector<CString>& texts)
{
    int c[PecSolidList::kCorners];
    for (int v = 0; v < PecSolidList::kCorners; ++v) {
        c[v] = ReadIntText(texts[size_t(v)].c_str());
        if (c[v] < 0 || c[v] >= kMaxCells)
            return false;
    }
    for (const auto& p : kPecSolidList.ordered[row])
        if (c[p[0]] > c[p[1]])
            return false;
    return true;
}

void PecSolidsToPage(const CReadPar& set, const CParameterErrors& errors, CNormalPECDlg& page)
{
    const PecSolidList& l = kPecSolidList;
    // The smaller of count and limit is used, then held to the page's arrays: a count of 7 with a
    // limit of 5 shows 5 solids, a negative one shows none.
    const int count = std::clamp(std::min(set.*l.setCount, set.*l.setLimit), 0, kPecBoxCapacity);
    page.*l.pageCount = count;
    for (int n = 1; n <= count; ++n)
        for (int a = 0; a < 3; ++a)
            for (int v = 0; v < l.kCorners; ++v)
                (page.*l.pageRows[a])[v][n] = (set.*l.setRows[a])[n - 1][v];
    page.*l.pageErr = errors.*l.err;
    page.*l.pageNo = errors.*l.no_;
}

void PecSolidsToSet(const CNormalPECDlg& page, CReadPar& set)
{
    const PecSolidList& l = kPecSolidList;
    // The set's own limit also bounds the writes. It must not be negative, since std::clamp needs
    // its lower bound to be no greater than its upper one.
    const int count = std::clamp(page.*l.pageCount, 0, std::min(set.*l.setLimit, kPecBoxCapacity));
    set.*l.setCount = count;
    for (int n = 1; n <= count; ++n)
        for (int a = 0; a < 3; ++a)
            for (int v = 0; v < l.kCorners; ++v)
                (set.*l.setRows[a])[n - 1][v] = (page.*l.pageRows[a])[v][n];
}

// Uses the page's [corner][n] layout, which lets PecSolidAt read a solid from either holder.
void PecSolidsToMirror(const CReadPar& set, ParameterMirror& m)
{
    const PecSolidList& l = kPecSolidList;
    const int count = std::clamp(set.*l.setCount, 0, kPecBoxCapacity);
    m.*l.mirrorCount = count;
    for (int n = 1; n <= count; ++n)
        for (int a = 0; a < 3; ++a)
            for (int v = 0; v < l.kCorners; ++v)
                (m.*l.mirrorRows[a])[v][n] = (set.*l.setRows[a])[n - 1][v];
}

// Copies corner values, not row pointers, so each set keeps its own storage. Solids beyond the
// target's limit are dropped: 12 solids copied into a limit of 10 leave 10.
void CopyPecSolids(const CReadPar& from, CReadPar& to)
{
    const PecSolidList& l = kPecSolidList;
    const int count = std::clamp(from.*l.setCount, 0, to.*l.setLimit);
    to.*l.setCount = count;
    for (int a = 0; a < 3; ++a)
        for (int n = 0; n < count; ++n)
            std::copy((from.*l.setRows[a])[n], (from.*l.setRows[a])[n] + l.kCorners, (to.*l.setRows[a])[n]);
}
