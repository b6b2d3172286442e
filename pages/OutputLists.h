// The lists of the Radiation Pattern page (frequencies, cut angles) and of the Field Plot page,
// each described once with the page's scalars (the check boxes, the virtual box): its caption,
// its controls, and where its count and fields live in the parameter set (item n at n - 1), on
// the page and in the sheet's mirror (item n at n). The page controls, the rows' fill and
// copy-back and the mirror's fill are driven by it; the Reference copy clears these lists.
#pragma once

#include "Capacities.h"
#include "FieldPlotDlg.h"
#include "ParameterErrors.h"
#include "ParameterMirror.h"
#include "RadiationPatternDlg.h"
#include "ReadPar.h"

struct OutputListControls {
    int number, numberChange, no, list, change, del, value;
};

// A one-field list of the Radiation Pattern page.
template <class T, int Capacity>
struct PatternList {
    static constexpr int kCapacity = Capacity;
    const char* caption;
    OutputListControls ids;
    int CReadPar::*setCount;
    int CReadPar::*setLimit;
    T* CReadPar::*setValues;
    int CRadiationPatternDlg::*pageCount;
    T (CRadiationPatternDlg::*pageValues)[Capacity + 1];
    int CRadiationPatternDlg::*pageErr;
    CString CRadiationPatternDlg::*pageNo;
    int CParameterErrors::*err;
    CString CParameterErrors::*no;
    int ParameterMirror::*mirrorCount;
    T (ParameterMirror::*mirrorValues)[Capacity + 1];
};

extern const PatternList<float, kPatternFrequencyCapacity> kPatternFrequencyList;
extern const PatternList<int, kPatternCutCapacity> kPatternCutList;

// A scalar of a page: in the set, on the page and in the mirror.
template <class Page>
struct ScalarPlaces {
    int CReadPar::*set;
    int Page::*page;
    int ParameterMirror::*mirror;
};

// The pattern's flag, then the virtual box (i, j, k; first, last).
extern const ScalarPlaces<CRadiationPatternDlg> kPatternScalars[7];

struct FieldPlotList {
    static constexpr int kCapacity = kFieldPlotCapacity;
    const char* caption;
    OutputListControls ids; // value: the frequency
    int axisId, atId;
    int CReadPar::*setCount;
    int CReadPar::*setLimit;
    int** CReadPar::*setPlanes; // [n][0] the axis 1 x, 2 y, 3 z; [n][1] the cell index
    float* CReadPar::*setFreq;
    int CFieldPlotDlg::*pageCount;
    int (CFieldPlotDlg::*pagePlanes)[kFieldPlotCapacity + 1][2];
    float (CFieldPlotDlg::*pageFreq)[kFieldPlotCapacity + 1];
    int CFieldPlotDlg::*pageErr;
    CString CFieldPlotDlg::*pageNo;
    int CParameterErrors::*err;
    CString CParameterErrors::*no;
    int ParameterMirror::*mirrorCount;
    int (ParameterMirror::*mirrorPlanes)[kFieldPlotCapacity + 1][2];
    float (ParameterMirror::*mirrorFreq)[kFieldPlotCapacity + 1];
    ScalarPlaces<CFieldPlotDlg> flag;
};

extern const FieldPlotList kFieldPlotList;

void PatternToPage(const CReadPar& set, const CParameterErrors& errors, CRadiationPatternDlg& page);
void PatternToSet(const CRadiationPatternDlg& page, CReadPar& set);
void FieldPlotsToPage(const CReadPar& set, const CParameterErrors& errors, CFieldPlotDlg& page);
void FieldPlotsToSet(const CFieldPlotDlg& page, CReadPar& set);
void OutputListsToMirror(const CReadPar& set, ParameterMirror& m);
