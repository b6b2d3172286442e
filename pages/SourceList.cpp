/*
 * Moves the sources between the parameter set, the page, the sheet's mirror and the Structural
 * View, and finds the code of a source that fails the checks. The copies walk the same columns
 * through the member pointers of kSourceList, so a column must have the same position in each of
 * its tables. Records in the set count from 0, items elsewhere from 1. The set holds the pulse
 * alone: SourcesToPage and SourcesToMirror derive the band from it, and SourcesToSet writes back
 * the pulse without the band.
 */
#include "SourceList.h"

#include <algorithm>
#include <cmath>

#include "PageCheckRules.h"
#include "Resource.h"

// Filled by position, so the entries must follow the member order of SourceList. Columns of one
// type are interchangeable to the compiler: swapping is and ie would build and silently mix up the
// two.
const SourceList kSourceList = {
    "Source",
    {IDC_SOURCE_NUMBER, IDC_SOURCE_NUMBER_CHANGE, IDC_SOURCE_NO, IDC_SOURCE_LIST, IDC_SOURCE_CHANGE,
     IDC_SOURCE_DELETE, IDC_SOURCE_TYPE, IDC_SOURCE_PO, IDC_SOURCE_IS, IDC_SOURCE_IE, IDC_SOURCE_JS, IDC_SOURCE_JE,
     IDC_SOURCE_KS, IDC_SOURCE_KE, IDC_SOURCE_WAVEFORM, IDC_SOURCE_START, IDC_SOURCE_STOP},
    &CReadPar::source_no,
    &CReadPar::source_limit,
    &CReadPar::source_prop,
    &CReadPar::waveform_prop,
    &CSourceDlg::m_sourceCount,
    {&CSourceDlg::m_sourceType, &CSourceDlg::m_sourceDirection, &CSourceDlg::m_sourceSign, &CSourceDlg::m_sourceIs,
     &CSourceDlg::m_sourceIe, &CSourceDlg::m_sourceJs, &CSourceDlg::m_sourceJe, &CSourceDlg::m_sourceKs,
     &CSourceDlg::m_sourceKe, &CSourceDlg::m_sourceWaveform},
    {&CSourceDlg::m_sourcePulseWidth, &CSourceDlg::m_sourcePulseDelay, &CSourceDlg::m_sourceCenterFreq},
    &CSourceDlg::m_sourceStartFreq,
    &CSourceDlg::m_sourceStopFreq,
    &CSourceDlg::m_errSource,
    &CSourceDlg::m_strSourceNo,
    &CParameterErrors::m_errSource,
    &CParameterErrors::m_strSourceNo,
    &ParameterMirror::m_sourceCount,
    {&ParameterMirror::m_sourceType, &ParameterMirror::m_sourceDirection, &ParameterMirror::m_sourceSign,
     &ParameterMirror::m_sourceIs, &ParameterMirror::m_sourceIe, &ParameterMirror::m_sourceJs,
     &ParameterMirror::m_sourceJe, &ParameterMirror::m_sourceKs, &ParameterMirror::m_sourceKe,
     &ParameterMirror::m_sourceWaveform},
    {&ParameterMirror::m_sourcePulseWidth, &ParameterMirror::m_sourcePulseDelay, &ParameterMirror::m_sourceCenterFreq},
    &ParameterMirror::m_sourceStartFreq,
    &ParameterMirror::m_sourceStopFreq,
    &CParameterViewDlg::m_sourceCount,
    {&CParameterViewDlg::m_sourceType, &CParameterViewDlg::m_sourceDirection, &CParameterViewDlg::m_sourceSign,
     &CParameterViewDlg::m_sourceIs, &CParameterViewDlg::m_sourceIe, &CParameterViewDlg::m_sourceJs,
     &CParameterViewDlg::m_sourceJe, &CParameterViewDlg::m_sourceKs, &CParameterViewDlg::m_sourceKe,
     &CParameterViewDlg::m_sourceWaveform},
    {&CParameterViewDlg::m_sourcePulseWidth, &CParameterViewDlg::m_sourcePulseDelay,
     &CParameterViewDlg::m_sourceCenterFreq},
};

int SourceCode(const SourceValues& v, bool afterOk, int imax, int jmax, int kmax)
{
    const BoxRanges b{v.is, v.ie, v.js, v.je, v.ks, v.ke};
    // The box is judged before the band, and only the first failing rule is reported, so a source
    // with a bad box and a sine wave gets the box's code.
    if (const int code = PlacedBoxCode(b, imax, jmax, kmax))
        return code;
    const float start = v.start, stop = v.stop;
    // The negated form also catches NaN. A band of 0 to 0 passes here, since stop may be 0, and
    // gets code 9 after OK because its pulse width is 0.
    if (!(start >= 0.0f && start < 10000.0f && stop >= 0.0f && stop < 10000.0f && start <= stop))
        return 7;
    // The solver runs every source as a Gaussian pulse: a sine would run as something else.
    if (v.waveform == 2)
        return 8;
    // The pulse as it is stored: a band of no width gives T = 0, which the solver refuses.
    if (afterOk && !(std::isfinite(v.pulseWidth) && v.pulseWidth > 0.0f && std::isfinite(v.pulseDelay) &&
                     std::isfinite(v.centreFrequency)))
        return 9;
    return 0;
}

const char* SourceText(int code)
{
    // Texts 2 to 9 start with a line break, and SourceRefusal skips it in texts 8 and 9 by adding
    // one to the pointer; without the break their first letter would be lost. An unknown code
    // gives an empty text.
    switch (code) {
    case 1: return "The number of sources should be within 1 and 20 !!";
    case 2: return "\nX-direction are all zero !!";
    case 3: return "\nY-direction are all zero !!";
    case 4: return "\nZ-direction are all zero !!";
    case 5: return "\nX-, Y- and Z-direction can not be all the same !!";
    case 6: return "\nThe input position is not valid !!";
    case 7: return "\nThe input frequency is not valid !!";
    case 8: return "\nThe solver runs Gaussian pulses only: a SIN wave can not be run, choose GP !!";
    case 9: return "\nThe start and stop freq give a pulse of no width: the band must have a width !!";
    default: return "";
    }
}

void SourcesToPage(const CReadPar& set, const CParameterErrors& errors, CSourceDlg& page)
{
    const SourceList& l = kSourceList;
    int** ints = set.*l.setInts;
    float** reals = set.*l.setReals;
    // A set without its record arrays shows as an empty list. Otherwise the count is held to both
    // the page's arrays and the set's own limit, so that neither is overrun.
    const int count =
        ints && reals ? std::clamp(set.*l.setCount, 0, std::min(kSourceCapacity, set.*l.setLimit)) : 0;
    page.*l.pageCount = count;
    for (int n = 1; n <= count; ++n) {
        for (int f = 0; f < l.kInts; ++f)
            (page.*l.pageInts[f])[n] = ints[n - 1][f];
        for (int f = 0; f < l.kReals; ++f)
            (page.*l.pageReals[f])[n] = reals[n - 1][f];
        // Real columns 0 and 2 are the width and the centre; the delay has no part in the band.
        SourceBand((page.*l.pageReals[0])[n], (page.*l.pageReals[2])[n], (page.*l.pageStart)[n],
                   (page.*l.pageStop)[n]);
    }
    page.*l.pageErr = errors.*l.err;
    page.*l.pageNo = errors.*l.no_;
}

void SourcesToSet(const CSourceDlg& page, CReadPar& set)
{
    const SourceList& l = kSourceList;
    int** ints = set.*l.setInts;
    float** reals = set.*l.setReals;
    // Without record arrays there is nowhere to write, and the set's count stays as it was.
    if (!ints || !reals)
        return;
    // Items beyond the set's limit are dropped: 30 items on the page and a limit of 20 leave the
    // first 20.
    const int count = std::clamp(page.*l.pageCount, 0, std::min(kSourceCapacity, set.*l.setLimit));
    set.*l.setCount = count;
    for (int n = 1; n <= count; ++n) {
        for (int f = 0; f < l.kInts; ++f)
            ints[n - 1][f] = (page.*l.pageInts[f])[n];
        // The pulse must already match the page's band at this point, as only the pulse is
        // written.
        for (int f = 0; f < l.kReals; ++f)
            reals[n - 1][f] = (page.*l.pageReals[f])[n];
    }
}

void SourcesToMirror(const CReadPar& set, ParameterMirror& m)
{
    const SourceList& l = kSourceList;
    int** ints = set.*l.setInts;
    float** reals = set.*l.setReals;
    // The mirror's columns hold items 1 to kSourceCapacity, so a larger count is cut to that.
    const int count = std::clamp(set.*l.setCount, 0, kSourceCapacity);
    m.*l.mirrorCount = count;
    for (int n = 1; n <= count; ++n) {
        for (int f = 0; f < l.kInts; ++f)
            (m.*l.mirrorInts[f])[n] = ints[n - 1][f];
        for (int f = 0; f < l.kReals; ++f)
            (m.*l.mirrorReals[f])[n] = reals[n - 1][f];
        SourceBand(reals[n - 1][0], reals[n - 1][2], (m.*l.mirrorStart)[n], (m.*l.mirrorStop)[n]);
    }
}

void SourcesToView(const ParameterMirror& m, CParameterViewDlg& d)
{
    const SourceList& l = kSourceList;
    const int count = m.*l.mirrorCount;
    d.*l.viewCount = count;
    // Slot 0 is unused on both sides, so the last item to copy is one less than the smaller slot
    // count; 21 slots would take items 1 to 20.
    const int copied = std::clamp(count, 0, std::min(kSourceCapacity + 1, SourceList::kViewSlots) - 1);
    for (int n = 1; n <= copied; ++n) {
        for (int f = 0; f < l.kInts; ++f)
            (d.*l.viewInts[f])[n] = (m.*l.mirrorInts[f])[n];
        for (int f = 0; f < l.kReals; ++f)
            (d.*l.viewReals[f])[n] = (m.*l.mirrorReals[f])[n];
    }
}

void CopySources(const CReadPar& from, CReadPar& to)
{
    const SourceList& l = kSourceList;
    // The target's limit bounds the copy, and sources beyond it are left out.
    const int count = std::clamp(from.*l.setCount, 0, to.*l.setLimit);
    to.*l.setCount = count;
    for (int n = 0; n < count; ++n) {
        // The values are copied into the target's own rows rather than the row pointers, so the
        // two sets share no storage and later edits to one leave the other unchanged.
        std::copy((from.*l.setInts)[n], (from.*l.setInts)[n] + l.kInts, (to.*l.setInts)[n]);
        std::copy((from.*l.setReals)[n], (from.*l.setReals)[n] + l.kReals, (to.*l.setReals)[n]);
    }
}
