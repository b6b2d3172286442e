// The two lumped-element lists of the Device page (resistors, capacitors), each described once:
// its caption and messages, its controls, and where its count and its eight fields (direction,
// value, is, ie, js, je, ks, ke; the set's record order) live in the parameter set (record n - 1),
// on the page and in the sheet's mirror (item n) and in the Structural View's block. The page
// controls and pending texts, the row's fill and copy-back, the mirror's fill, the Structural
// View block, the Reference copy and both checks are driven by it. The page and the mirror keep
// the direction as 0 i, 1 j, 2 k; the set keeps 1 x, 2 y, 3 z.
#pragma once

#include "Capacities.h"
#include "DeviceDlg.h"
#include "ParameterErrors.h"
#include "ParameterMirror.h"
#include "ParameterViewDlg.h"
#include "ReadPar.h"

struct LumpedControls {
    int number, numberChange, no, list;
    int fields[8]; // direction selector, value, is .. ke
    int change, del;
};

struct LumpedList {
    static constexpr int kFields = 8;
    static constexpr int kViewSlots = CParameterViewDlg::kLumpedSlots;
    const char* caption;
    const char* countText;        // a count outside 0..capacity
    const char* valueText;        // an item Change of a value that is no whole number from 1
    const char* zeroText;         // a value of 0
    const char* pendingValueText; // a negative value
    LumpedControls ids;
    int CReadPar::*setCount;
    int CReadPar::*setLimit;
    int** CReadPar::*setRecords;
    int CDeviceDlg::*pageCount;
    int (CDeviceDlg::*pageFields[kFields])[kLumpedCapacity + 1];
    int CDeviceDlg::*pageErr;
    CString CDeviceDlg::*pageNo;
    int CParameterErrors::*err;
    CString CParameterErrors::*no;
    int ParameterMirror::*mirrorCount;
    int (ParameterMirror::*mirrorFields[kFields])[kLumpedCapacity + 1];
    int CParameterViewDlg::*viewCount;
    int (CParameterViewDlg::*viewFields[kFields])[kViewSlots];
};

// Resistors, capacitors.
extern const LumpedList kLumpedLists[2];

// The code of a device's fields (the check after OK's codes 2..9, 0 when it holds): an axis of
// zero extent at both ends, a single cell, a value of 0, an index outside 0 .. kMaxCells - 1 or
// a range out of order, a negative value; after OK also a box past the domain.
int LumpedCode(const int (&v)[LumpedList::kFields], bool afterOk, int imax, int jmax, int kmax);
// The message of a code for the list, as the page and the View button show it.
const char* LumpedText(const LumpedList& l, int code);

template <class Holder, class Fields>
void LumpedAt(const Holder& h, const Fields& fields, int n, int (&v)[LumpedList::kFields])
{
    for (int f = 0; f < LumpedList::kFields; ++f)
        v[f] = (h.*fields[f])[n];
}

void LumpedToPage(const CReadPar& set, const CParameterErrors& errors, CDeviceDlg& page);
void LumpedToSet(const CDeviceDlg& page, CReadPar& set);
void LumpedToMirror(const CReadPar& set, ParameterMirror& m);
void LumpedToView(const ParameterMirror& m, CParameterViewDlg& d);
void CopyLumped(const CReadPar& from, CReadPar& to);
