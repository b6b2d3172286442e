// The three PEC strip lists (normal to X, Y and Z), each described once: its caption and
// messages, its controls, which of its five fields are the plane index and the ranges, and where
// its count and fields live in the parameter set (item n at n - 1), on the page and in the
// sheet's mirror (item n at n). The page controls and pending texts, the rows' fill and
// copy-back, the mirror's fill, the Reference copy, the Structural View's items and both checks
// are driven by it.
#pragma once

#include <algorithm>
#include <vector>

#include "Capacities.h"
#include "PECStripDlg.h"
#include "ParameterErrors.h"
#include "ParameterMirror.h"
#include "ReadPar.h"

struct StripControls {
    int number, numberChange, no, list;
    int fields[5];
    int change, del;
};

struct StripList {
    static constexpr int kFields = 5;
    const char* caption;
    const char* countText; // a count outside 0..capacity
    const char* sameText;  // a strip of one cell
    StripControls ids;
    // Along x, y and z: the fields of the first and the last index (the plane index twice on the
    // strip's own axis).
    int first[3], last[3];
    int CReadPar::*setCount;
    int CReadPar::*setLimit;
    int* CReadPar::*setFields[kFields];
    int CPECStripDlg::*pageCount;
    int (CPECStripDlg::*pageFields[kFields])[kPecStripCapacity + 1];
    int CPECStripDlg::*pageErr;
    CString CPECStripDlg::*pageNo;
    int CParameterErrors::*err;
    CString CParameterErrors::*no;
    int ParameterMirror::*mirrorCount;
    int (ParameterMirror::*mirrorFields[kFields])[kPecStripCapacity + 1];
};

// Normal to X, Y, Z (the strip's own axis is its index).
extern const StripList kStripLists[3];

// The code of strip values (fields in the list's order) against the cells of each axis: 2, 3
// or 4 for an index outside its axis or a range out of order along x, y or z, 5 for a strip
// of one cell, 0 when it holds. The check after OK and the View button's tests alike.
int StripCode(const StripList& l, int axis, const int (&v)[StripList::kFields], const int (&cells)[3]);
// The item Change's test of the texts of the five edits: every field a cell of the grid, the
// two ranges in order.
bool StripTextsHold(const StripList& l, int axis, const std::vector<CString>& texts);

void StripsToPage(const CReadPar& set, CPECStripDlg& page);
void StripErrorsToPage(const CParameterErrors& errors, CPECStripDlg& page);
void StripsToSet(const CPECStripDlg& page, CReadPar& set);
void StripsToMirror(const CReadPar& set, ParameterMirror& m);
// One set's list into another's (the Reference copy), within the target's arrays.
void CopyStripList(const StripList& l, const CReadPar& from, CReadPar& to);

// The strip's values where `h` (page or mirror) keeps item n.
template <class Holder, class Fields>
void StripAt(const Holder& h, const Fields& fields, int n, int (&v)[StripList::kFields])
{
    for (int f = 0; f < StripList::kFields; ++f)
        v[f] = (h.*fields[f])[n];
}
