// The Delta page's three lists of cell-size segments (along x, y and z), each described once:
// its caption, its controls, and where its count, the segments' first and last cells and sizes
// and its pending error live in the parameter set (item n at n - 1), on the page, in the
// sheet's mirror (item n at n) and in the Structural View's block. The page controls, the row's
// fill and copy-back, the mirror's fill, the Structural View block, the Reference copy and the
// View button's tests are driven by it.
#pragma once

#include "Capacities.h"
#include "DeltaDlg.h"
#include "ParameterErrors.h"
#include "ParameterMirror.h"
#include "ParameterViewDlg.h"
#include "ReadPar.h"

struct DeltaControls {
    int number, numberChange, no, list, begin, end, size, change, del;
};

// The pending error of an axis: its code and its four texts (the item, the ending of, the
// beginning of and the expected end).
template <class Holder>
struct DeltaErrorPlaces {
    int Holder::*code;
    CString Holder::*no;
    CString Holder::*endingOf;
    CString Holder::*beginningOf;
    CString Holder::*expectedEnd;
};

struct DeltaList {
    static constexpr int kViewSlots = CParameterViewDlg::kSegmentSlots;
    template <class Holder, class T, int Slots>
    using Column = T (Holder::*)[Slots];

    const char* caption;
    DeltaControls ids;
    int CReadPar::*setCount;
    int CReadPar::*setLimit;
    int* CReadPar::*setBegin;
    int* CReadPar::*setEnd;
    float* CReadPar::*setSize;
    int CDeltaDlg::*pageCount;
    Column<CDeltaDlg, int, kDeltaCapacity + 1> pageBegin, pageEnd;
    Column<CDeltaDlg, float, kDeltaCapacity + 1> pageSize;
    DeltaErrorPlaces<CDeltaDlg> pageErrors;
    DeltaErrorPlaces<CParameterErrors> errors;
    int ParameterMirror::*mirrorCount;
    Column<ParameterMirror, int, kDeltaCapacity + 1> mirrorBegin, mirrorEnd;
    Column<ParameterMirror, float, kDeltaCapacity + 1> mirrorSize;
    int CParameterViewDlg::*viewCount;
    Column<CParameterViewDlg, int, kViewSlots> viewBegin, viewEnd;
    Column<CParameterViewDlg, float, kViewSlots> viewSize;
};

// Along x, y, z.
extern const DeltaList kDeltaLists[3];

void DeltasToPage(const CReadPar& set, const CParameterErrors& errors, CDeltaDlg& page);
// The set's arrays hold `limit` segments; a count beyond them is never copied past.
void DeltasToSet(const CDeltaDlg& page, CReadPar& set);
void DeltasToMirror(const CReadPar& set, ParameterMirror& m);
void DeltasToView(const ParameterMirror& m, CParameterViewDlg& d);
void CopyDeltas(const CReadPar& from, CReadPar& to);
