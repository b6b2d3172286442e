// The Normal PEC list of eight-corner solids described once: its caption, its controls, the
// corner pairs that may not run backwards along each axis, and where its count and the corners'
// i, j and k rows live in the parameter set (record n - 1, corner v), on the page and in the
// sheet's mirror ([v][n]). The page controls, the row's fill and copy-back, the mirror's fill,
// the Reference copy, the Structural View's items and both checks are driven by it.
#pragma once

#include "Capacities.h"
#include "NormalPECDlg.h"
#include "ParameterErrors.h"
#include "ParameterMirror.h"
#include "ReadPar.h"

struct PecSolidList {
    static constexpr int kCorners = 8;
    using Rows = int (CNormalPECDlg::*)[kCorners][kPecBoxCapacity + 1];
    using MirrorRows = int (ParameterMirror::*)[kCorners][kPecBoxCapacity + 1];

    const char* caption;
    int number, numberChange, no, list, change, del, rowSelector;
    int cornerIds[kCorners]; // P1 .. P8
    // Per axis the corner pairs (first, second) whose first may not exceed the second: the faces
    // of lower and higher i, j and k.
    int ordered[3][4][2];
    int CReadPar::*setCount;
    int CReadPar::*setLimit;
    int** CReadPar::*setRows[3]; // i, j, k
    int CNormalPECDlg::*pageCount;
    Rows pageRows[3];
    int CNormalPECDlg::*pageErr;
    CString CNormalPECDlg::*pageNo;
    int CParameterErrors::*err;
    CString CParameterErrors::*no_;
    int ParameterMirror::*mirrorCount;
    MirrorRows mirrorRows[3];
};

extern const PecSolidList kPecSolidList;

// Solid n's corners, [axis][corner], where `h` (page or mirror) keeps it.
template <class Holder, class RowsOf>
void PecSolidAt(const Holder& h, const RowsOf& rows, int n, int (&c)[3][PecSolidList::kCorners])
{
    for (int a = 0; a < 3; ++a)
        for (int v = 0; v < PecSolidList::kCorners; ++v)
            c[a][v] = (h.*rows[a])[v][n];
}

// The code of a solid (2, 3, 4 for the first axis with a corner outside its cells or a face
// pair backwards, 5 for a single point, 0 when it holds): the check after OK and the View
// button's tests alike.
int PecSolidCode(const int (&c)[3][PecSolidList::kCorners], const int (&cells)[3]);
const char* PecSolidText(int code);
// The item Change's test of one row's eight texts.
bool PecSolidRowHolds(int row, const std::vector<CString>& texts);

void PecSolidsToPage(const CReadPar& set, const CParameterErrors& errors, CNormalPECDlg& page);
void PecSolidsToSet(const CNormalPECDlg& page, CReadPar& set);
void PecSolidsToMirror(const CReadPar& set, ParameterMirror& m);
void CopyPecSolids(const CReadPar& from, CReadPar& to);
