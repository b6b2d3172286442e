// The Source list described once: its caption, its controls, and where its count and fields
// live in the parameter set (records n - 1: type, direction, sign, is, ie, js, je, ks, ke,
// waveform; the pulse width, delay and centre frequency), on the page and in the sheet's mirror
// (item n; the band start and stop besides, which the pulse gives) and in the Structural View's
// block. The row's fill and copy-back, the mirror's fill, the Structural View block, the
// Reference copy, the page controls and both checks are driven by it.
#pragma once

#include "Capacities.h"
#include "ParameterErrors.h"
#include "ParameterMirror.h"
#include "ParameterViewDlg.h"
#include "ReadPar.h"
#include "SourceDlg.h"

struct SourceControls {
    int number, numberChange, no, list, change, del;
    int type, po, is, ie, js, je, ks, ke, waveform, start, stop;
};

struct SourceList {
    static constexpr int kInts = 10; // type, direction, sign, is, ie, js, je, ks, ke, waveform
    static constexpr int kReals = 3; // pulse width, pulse delay, centre frequency
    static constexpr int kViewSlots = CParameterViewDlg::kSourceSlots;
    template <class Holder, class T, int Slots>
    using Column = T (Holder::*)[Slots];
    template <class Holder, class T>
    using Item = Column<Holder, T, kSourceCapacity + 1>;

    const char* caption;
    SourceControls ids;
    int CReadPar::*setCount;
    int CReadPar::*setLimit;
    int** CReadPar::*setInts;
    float** CReadPar::*setReals;
    int CSourceDlg::*pageCount;
    Item<CSourceDlg, int> pageInts[kInts];
    Item<CSourceDlg, float> pageReals[kReals];
    Item<CSourceDlg, float> pageStart, pageStop;
    int CSourceDlg::*pageErr;
    CString CSourceDlg::*pageNo;
    int CParameterErrors::*err;
    CString CParameterErrors::*no_;
    int ParameterMirror::*mirrorCount;
    Item<ParameterMirror, int> mirrorInts[kInts];
    Item<ParameterMirror, float> mirrorReals[kReals];
    Item<ParameterMirror, float> mirrorStart, mirrorStop;
    int CParameterViewDlg::*viewCount;
    Column<CParameterViewDlg, int, kViewSlots> viewInts[kInts];
    Column<CParameterViewDlg, float, kViewSlots> viewReals[kReals];
};

extern const SourceList kSourceList;

// One source's values as the checks read them.
struct SourceValues {
    int is, ie, js, je, ks, ke, waveform;
    float start, stop, pulseWidth, pulseDelay, centreFrequency;
};

// The values of item n where `h` (page or mirror) keeps it.
template <class Holder, class Ints, class Reals, class Band>
SourceValues SourceAt(const Holder& h, const Ints& ints, const Reals& reals, Band start, Band stop, int n)
{
    return {(h.*ints[3])[n],  (h.*ints[4])[n],  (h.*ints[5])[n],  (h.*ints[6])[n],
            (h.*ints[7])[n],  (h.*ints[8])[n],  (h.*ints[9])[n],  (h.*start)[n],
            (h.*stop)[n],     (h.*reals[0])[n], (h.*reals[1])[n], (h.*reals[2])[n]};
}

// The code of a source (the check after OK's codes 2..9, 0 when it holds): its box placed in the
// domain (2..6), its band (7), a sine wave (8); after OK also the stored pulse (9).
int SourceCode(const SourceValues& v, bool afterOk, int imax, int jmax, int kmax);
const char* SourceText(int code);

void SourcesToPage(const CReadPar& set, const CParameterErrors& errors, CSourceDlg& page);
void SourcesToSet(const CSourceDlg& page, CReadPar& set);
void SourcesToMirror(const CReadPar& set, ParameterMirror& m);
void SourcesToView(const ParameterMirror& m, CParameterViewDlg& d);
void CopySources(const CReadPar& from, CReadPar& to);
