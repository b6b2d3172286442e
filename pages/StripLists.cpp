/*
 * Keeps the three PEC strip lists in one table of captions, control ids and member pointers, and
 * runs every transfer and check from it. The parameter set counts strips from index 0, while the
 * page and the mirror count from 1, so each transfer shifts the index by one. The set fills the
 * page and the mirror, and the page fills the set again. Each transfer clamps the count first, so
 * a count out of range cannot drive a loop past an array.
 */
#include "StripLists.h"

#include "PageCheckRules.h"
#include "Resource.h"

// The position in this table is the axis number that the two checks take. In each row the five
// controls, set arrays, page arrays and mirror arrays stand in the same field order, and the first
// and last indices refer to that order. For the Y row, {0, 2, 3} and {1, 2, 4} give x from fields
// 0 and 1, y from field 2 twice, and z from fields 3 and 4.
const StripList kStripLists[3] = {
    {"PEC Strip (Normal-to-X)",
     "The number of normal-to-X PEC strips should be within 1 and 1000 !!",
     "\nY- and Z-direction are all the same !!",
     {IDC_PEC_STRIP_X_NUMBER, IDC_PEC_STRIP_X_NUMBER_CHANGE, IDC_PEC_STRIP_X_NO, IDC_PEC_STRIP_X_LIST,
      {IDC_PEC_STRIP_X_I, IDC_PEC_STRIP_X_J1, IDC_PEC_STRIP_X_J2, IDC_PEC_STRIP_X_K1, IDC_PEC_STRIP_X_K2},
      IDC_PEC_STRIP_X_CHANGE, IDC_PEC_STRIP_X_DELETE},
     {0, 1, 3},
     {0, 2, 4},
     &CReadPar::pec_strip_no_x,
     &CReadPar::pec_strip_limit_x,
     {&CReadPar::m_pec_strip_no_maxrmal_x_i, &CReadPar::m_pec_strip_no_maxrmal_x_j1,
      &CReadPar::m_pec_strip_no_maxrmal_x_j2, &CReadPar::m_pec_strip_no_maxrmal_x_k1,
      &CReadPar::m_pec_strip_no_maxrmal_x_k2},
     &CPECStripDlg::m_pecStripXCount,
     {&CPECStripDlg::m_pecStripXI, &CPECStripDlg::m_pecStripXJ1, &CPECStripDlg::m_pecStripXJ2,
      &CPECStripDlg::m_pecStripXK1, &CPECStripDlg::m_pecStripXK2},
     &CPECStripDlg::m_errPECStripX,
     &CPECStripDlg::m_strPECStripXNo,
     &CParameterErrors::m_errPECStripX,
     &CParameterErrors::m_strPECStripXNo,
     &ParameterMirror::m_pecStripXCount,
     {&ParameterMirror::m_pecStripXI, &ParameterMirror::m_pecStripXJ1, &ParameterMirror::m_pecStripXJ2,
      &ParameterMirror::m_pecStripXK1, &ParameterMirror::m_pecStripXK2}},
    {"PEC Strip (Normal-to-Y)",
     "The number of normal-to-Y PEC strips should be within 1 and 1000 !!",
     "\nX- and Z-direction are all the same !!",
     {IDC_PEC_STRIP_Y_NUMBER, IDC_PEC_STRIP_Y_NUMBER_CHANGE, IDC_PEC_STRIP_Y_NO, IDC_PEC_STRIP_Y_LIST,
      {IDC_PEC_STRIP_Y_I1, IDC_PEC_STRIP_Y_I2, IDC_PEC_STRIP_Y_J, IDC_PEC_STRIP_Y_K1, IDC_PEC_STRIP_Y_K2},
      IDC_PEC_STRIP_Y_CHANGE, IDC_PEC_STRIP_Y_DELETE},
     {0, 2, 3},
     {1, 2, 4},
     &CReadPar::pec_strip_no_y,
     &CReadPar::pec_strip_limit_y,
     {&CReadPar::m_pec_strip_no_maxrmal_y_i1, &CReadPar::m_pec_strip_no_maxrmal_y_i2,
      &CReadPar::m_pec_strip_no_maxrmal_y_j, &CReadPar::m_pec_strip_no_maxrmal_y_k1,
      &CReadPar::m_pec_strip_no_maxrmal_y_k2},
     &CPECStripDlg::m_pecStripYCount,
     {&CPECStripDlg::m_pecStripYI1, &CPECStripDlg::m_pecStripYI2, &CPECStripDlg::m_pecStripYJ,
      &CPECStripDlg::m_pecStripYK1, &CPECStripDlg::m_pecStripYK2},
     &CPECStripDlg::m_errPECStripY,
     &CPECStripDlg::m_strPECStripYNo,
     &CParameterErrors::m_errPECStripY,
     &CParameterErrors::m_strPECStripYNo,
     &ParameterMirror::m_pecStripYCount,
     {&ParameterMirror::m_pecStripYI1, &ParameterMirror::m_pecStripYI2, &ParameterMirror::m_pecStripYJ,
      &ParameterMirror::m_pecStripYK1, &ParameterMirror::m_pecStripYK2}},
    {"PEC Strip (Normal-to-Z)",
     "The number of normal-to-Z PEC strips should be within 1 and 1000 !!",
     "\nX- and Y-direction are all the same !!",
     {IDC_PEC_STRIP_Z_NUMBER, IDC_PEC_STRIP_Z_NUMBER_CHANGE, IDC_PEC_STRIP_Z_NO, IDC_PEC_STRIP_Z_LIST,
      {IDC_PEC_STRIP_Z_I1, IDC_PEC_STRIP_Z_I2, IDC_PEC_STRIP_Z_J1, IDC_PEC_STRIP_Z_J2, IDC_PEC_STRIP_Z_K},
      IDC_PEC_STRIP_Z_CHANGE, IDC_PEC_STRIP_Z_DELETE},
     {0, 2, 4},
     {1, 3, 4},
     &CReadPar::pec_strip_no_z,
     &CReadPar::pec_strip_limit_z,
     {&CReadPar::m_pec_strip_no_maxrmal_z_i1, &CReadPar::m_pec_strip_no_maxrmal_z_i2,
      &CReadPar::m_pec_strip_no_maxrmal_z_j1, &CReadPar::m_pec_strip_no_maxrmal_z_j2,
      &CReadPar::m_pec_strip_no_maxrmal_z_k},
     &CPECStripDlg::m_pecStripZCount,
     {&CPECStripDlg::m_pecStripZI1, &CPECStripDlg::m_pecStripZI2, &CPECStripDlg::m_pecStripZJ1,
      &CPECStripDlg::m_pecStripZJ2, &CPECStripDlg::m_pecStripZK},
     &CPECStripDlg::m_errPECStripZ,
     &CPECStripDlg::m_strPECStripZNo,
     &CParameterErrors::m_errPECStripZ,
     &CParameterErrors::m_strPECStripZNo,
     &ParameterMirror::m_pecStripZCount,
     {&ParameterMirror::m_pecStripZI1, &ParameterMirror::m_pecStripZI2, &ParameterMirror::m_pecStripZJ1,
      &ParameterMirror::m_pecStripZJ2, &ParameterMirror::m_pecStripZK}},
};

// The axes are tested in the order x, y, z and the first one that fails decides the code, so a
// strip wrong along both x and z answers 2.
int StripCode(const StripList& l, int axis, const int (&v)[StripList::kFields], const int (&cells)[3])
{
    for (int a = 0; a < 3; ++a) {
        const int first = v[l.first[a]], last = v[l.last[a]];
        // On the strip's own axis first and last are the same field, so only the domain test can
        // fail there.
        if (!IndexInDomain(first, cells[a]) || !IndexInDomain(last, cells[a]) || first > last)
            return 2 + a;
    }
    // These are the two axes in the strip's plane: for axis 1 (normal to y) they are 2 and 0.
    const int a = (axis + 1) % 3, b = (axis + 2) % 3;
    // One equal pair is accepted, as it leaves a strip one index wide; only both pairs equal give
    // 5.
    if (v[l.first[a]] == v[l.last[a]] && v[l.first[b]] == v[l.last[b]])
        return 5;
    return 0;
}

// Works on the edit texts before they are stored, so it knows no grid size: an index may be 0 to
// 999 here, and StripCode later holds it against the real cell counts. A strip of one cell passes
// this test. The vector must hold at least five texts in the list's field order.
bool StripTextsHold(const StripList& l, int axis, const std::vector<CString>& t)
{
    int v[StripList::kFields];
    for (int f = 0; f < StripList::kFields; ++f) {
        v[f] = ReadIntText(t[size_t(f)].c_str());
        if (v[f] < 0 || v[f] >= kMaxCells)
            return false;
    }
    // Runs after all five fields are read, because a range compares two of them.
    for (int a = 0; a < 3; ++a)
        if (a != axis && v[l.first[a]] > v[l.last[a]])
            return false;
    return true;
}

// Copies the values only; StripErrorsToPage brings the pending errors over separately.
void StripsToPage(const CReadPar& set, CPECStripDlg& page)
{
    for (const StripList& l : kStripLists) {
        // Bounded by the set's own limit and by the page's arrays, whichever is smaller; a
        // negative count becomes 0.
        const int count = std::clamp(std::min(set.*l.setCount, set.*l.setLimit), 0, kPecStripCapacity);
        page.*l.pageCount = count;
        for (int n = 1; n <= count; ++n)
            for (int f = 0; f < StripList::kFields; ++f)
                (page.*l.pageFields[f])[n] = (set.*l.setFields[f])[n - 1];
    }
}

void StripErrorsToPage(const CParameterErrors& errors, CPECStripDlg& page)
{
    for (const StripList& l : kStripLists) {
        page.*l.pageErr = errors.*l.err;
        page.*l.pageNo = errors.*l.no;
    }
}

// The way back from StripsToPage. Entries of the set past the new count keep their old values, so
// readers must go by the count.
void StripsToSet(const CPECStripDlg& page, CReadPar& set)
{
    for (const StripList& l : kStripLists) {
        // The upper bound must not be negative, since std::clamp needs its low bound to be no
        // greater than its high one.
        const int count = std::clamp(page.*l.pageCount, 0, std::min(set.*l.setLimit, kPecStripCapacity));
        set.*l.setCount = count;
        for (int n = 1; n <= count; ++n)
            for (int f = 0; f < StripList::kFields; ++f)
                (set.*l.setFields[f])[n - 1] = (page.*l.pageFields[f])[n];
    }
}

// The mirror's arrays have one entry more than the capacity, so item 1000 still has its place at
// index 1000.
void StripsToMirror(const CReadPar& set, ParameterMirror& m)
{
    for (const StripList& l : kStripLists) {
        const int count = std::clamp(set.*l.setCount, 0, kPecStripCapacity);
        m.*l.mirrorCount = count;
        for (int n = 1; n <= count; ++n)
            for (int f = 0; f < StripList::kFields; ++f)
                (m.*l.mirrorFields[f])[n] = (set.*l.setFields[f])[n - 1];
    }
}

// Both sides are parameter sets, so the items keep their index and need no shift by one.
void CopyStripList(const StripList& l, const CReadPar& from, CReadPar& to)
{
    // Items past the target's limit are dropped: 120 strips copied into a set with a limit of 100
    // leave the first 100.
    const int count = std::clamp(from.*l.setCount, 0, to.*l.setLimit);
    to.*l.setCount = count;
    for (int f = 0; f < StripList::kFields; ++f)
        std::copy(from.*l.setFields[f], from.*l.setFields[f] + count, to.*l.setFields[f]);
}
