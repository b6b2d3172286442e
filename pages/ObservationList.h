// The Observation list described once: its caption, its controls, and where its count, the
// seven fields of the set's record (the component 1 Ex, 2 Ey, 3 Ez, then is, ie, js, je, ks, ke)
// and the progress mark live in the parameter set (record n - 1; the marks as the two progress
// points), on the page and in the sheet's mirror (item n) and in the Structural View's block.
// The page controls and pending texts, the row's fill and copy-back, the mirror's fill, the
// Structural View block, the Reference copy and both checks are driven by it.
#pragma once

#include "Capacities.h"
#include "ObservationDlg.h"
#include "ParameterErrors.h"
#include "ParameterMirror.h"
#include "ParameterViewDlg.h"
#include "ReadPar.h"

struct ObservationList {
    static constexpr int kFields = 7;
    static constexpr int kViewSlots = CParameterViewDlg::kObservationSlots;
    using Page = CObservationDlg;
    using View = CParameterViewDlg;
    template <class Holder, int Slots>
    using Column = int (Holder::*)[Slots];

    const char* caption;
    int number, numberChange, no, list, change, del;
    int fieldIds[kFields]; // the component selector, then the six index edits
    int progressId;
    int CReadPar::*setCount;
    int CReadPar::*setLimit;
    int** CReadPar::*setRecords;
    int CReadPar::*setProgress[2];
    int Page::*pageCount;
    Column<Page, kObservationCapacity + 1> pageFields[kFields];
    Column<Page, kObservationCapacity + 1> pageProgress;
    int Page::*pageErr;
    CString Page::*pageNo;
    int CParameterErrors::*err;
    CString CParameterErrors::*no_;
    int ParameterMirror::*mirrorCount;
    Column<ParameterMirror, kObservationCapacity + 1> mirrorFields[kFields];
    Column<ParameterMirror, kObservationCapacity + 1> mirrorProgress;
    int View::*viewCount;
    Column<View, kViewSlots> viewFields[kFields];
    Column<View, kViewSlots> viewProgress;
};

extern const ObservationList kObservationList;

// The code of a point's fields (the check after OK's codes 2..8, 0 when it holds): an axis of
// zero extent at both ends, a single cell, outside the domain; after OK also more cells than
// the solver sums and a path that ends on the last cell of its direction.
int ObservationCode(const int (&v)[ObservationList::kFields], bool afterOk, int imax, int jmax, int kmax);
const char* ObservationText(int code);

template <class Holder, class Fields>
void ObservationAt(const Holder& h, const Fields& fields, int n, int (&v)[ObservationList::kFields])
{
    for (int f = 0; f < ObservationList::kFields; ++f)
        v[f] = (h.*fields[f])[n];
}

void ObservationsToPage(const CReadPar& set, const CParameterErrors& errors, CObservationDlg& page);
void ObservationsToSet(const CObservationDlg& page, CReadPar& set);
void ObservationsToMirror(const CReadPar& set, ParameterMirror& m);
void ObservationsToView(const ParameterMirror& m, CParameterViewDlg& d);
void CopyObservations(const CReadPar& from, CReadPar& to);
