// The box dielectric list described once: its caption, its controls and where its count and
// each field (is, ie, js, je, ks, ke; eps, loss, mu, magnetic loss) live in the parameter set
// (item n at n - 1), on the Normal Dielectric page and in the sheet's mirror (item n at n) and in
// the Structural View's block. The page controls, the row's fill and copy-back, the mirror's
// fill, the Structural View block, the Reference copy and both checks are driven by it.
#pragma once

#include "Capacities.h"
#include "NormalDielectricDlg.h"
#include "ParameterErrors.h"
#include "ParameterMirror.h"
#include "ParameterViewDlg.h"
#include "ReadPar.h"

struct DielectricBoxList {
    static constexpr int kInts = 6;  // is, ie, js, je, ks, ke
    static constexpr int kReals = 4; // eps, loss (shown), mu, magnetic loss (set to 1 and 0 by Change)
    static constexpr int kShownReals = 2;
    using Page = CNormalDielectricDlg;
    using View = CParameterViewDlg;
    static constexpr int kViewSlots = View::kBoxDielectricSlots;

    const char* caption;
    int number, numberChange, no, list, change, del;
    int intIds[kInts];
    int realIds[kShownReals];
    int CReadPar::*setCount;
    int CReadPar::*setLimit;
    int* CReadPar::*setInts[kInts];
    float* CReadPar::*setReals[kReals];
    int Page::*pageCount;
    int (Page::*pageInts[kInts])[kDielectricBoxCapacity + 1];
    float (Page::*pageReals[kReals])[kDielectricBoxCapacity + 1];
    int Page::*pageErr;
    CString Page::*pageNo;
    int CParameterErrors::*err;
    CString CParameterErrors::*no_;
    int ParameterMirror::*mirrorCount;
    int (ParameterMirror::*mirrorInts[kInts])[kDielectricBoxCapacity + 1];
    float (ParameterMirror::*mirrorReals[kReals])[kDielectricBoxCapacity + 1];
    int View::*viewCount;
    int (View::*viewInts[kInts])[kViewSlots];
    float (View::*viewReals[kReals])[kViewSlots];
};

extern const DielectricBoxList kDielectricBoxList;

// One box's values.
struct DielectricBoxValues {
    int index[DielectricBoxList::kInts];
    float eps, loss, mu, lossH;
};

template <class Holder, class Ints, class Reals>
DielectricBoxValues DielectricBoxAt(const Holder& h, const Ints& ints, const Reals& reals, int n)
{
    DielectricBoxValues v{};
    for (int f = 0; f < DielectricBoxList::kInts; ++f)
        v.index[f] = (h.*ints[f])[n];
    v.eps = (h.*reals[0])[n];
    v.loss = (h.*reals[1])[n];
    v.mu = (h.*reals[2])[n];
    v.lossH = (h.*reals[3])[n];
    return v;
}

// The code of a box (2..9, 0 when it holds; the check after OK's codes) against the cells of
// each axis. `afterOk`: eps, mu and the losses must also be finite numbers and the material one
// the solver holds; else the View button's tests.
int DielectricBoxCode(const DielectricBoxValues& b, bool afterOk, int imax, int jmax, int kmax);
// The message of a code, as the page and the View button show it.
const char* DielectricBoxText(int code);
// The item Change's test of the texts of the eight edits.
bool DielectricBoxTextsHold(const std::vector<CString>& texts);

void DielectricBoxesToPage(const CReadPar& set, const CParameterErrors& errors, CNormalDielectricDlg& page);
void DielectricBoxesToSet(const CNormalDielectricDlg& page, CReadPar& set);
void DielectricBoxesToMirror(const CReadPar& set, ParameterMirror& m);
void DielectricBoxesToView(const ParameterMirror& m, CParameterViewDlg& d);
void CopyDielectricBoxes(const CReadPar& from, CReadPar& to);
