/*
 * Describes the radiation pattern and field plot lists in tables of member pointers, and copies
 * their values between the parameter set, the pages and the mirror. Templates serve the two
 * one-value pattern lists, while the field plots, with a plane and a frequency per item, have
 * their own loops. Page functions carry data both ways; the mirror is filled from the set.
 * Throughout, item n on a page or in the mirror is element n - 1 in the set.
 */
#include "OutputLists.h"

#include <algorithm>

#include "Resource.h"

// The entries are positional. The set's count and limit have the same type, as do several control
// numbers, so a swapped pair would compile and go wrong only at run time.
const PatternList<float, kPatternFrequencyCapacity> kPatternFrequencyList = {
    "Radiation Pattern",
    {IDC_FREQUENCY_NUMBER, IDC_FREQUENCY_NUMBER_CHANGE, IDC_FREQUENCY_NO, IDC_FREQUENCY_LIST, IDC_FREQUENCY_CHANGE,
     IDC_FREQUENCY_DELETE, IDC_FREQUENCY_VALUE},
    &CReadPar::radiation_pattern_freq_no,
    &CReadPar::radiation_pattern_freq_limit,
    &CReadPar::radiation_pattern_freq,
    &CRadiationPatternDlg::m_radiationFrequencyCount,
    &CRadiationPatternDlg::m_radiationFrequency,
    &CRadiationPatternDlg::m_errRadiationFrequency,
    &CRadiationPatternDlg::m_strRadiationFrequencyNo,
    &CParameterErrors::m_errRadiationFrequency,
    &CParameterErrors::m_strRadiationFrequencyNo,
    &ParameterMirror::m_radiationFrequencyCount,
    &ParameterMirror::m_radiationFrequency,
};

// This has the same layout as the frequency table but with int values, so the same templates
// handle both; their loops take the element type from the table.
const PatternList<int, kPatternCutCapacity> kPatternCutList = {
    "Radiation Pattern",
    {IDC_CUT_NUMBER, IDC_CUT_NUMBER_CHANGE, IDC_CUT_NO, IDC_CUT_LIST, IDC_CUT_CHANGE, IDC_CUT_DELETE, IDC_CUT_PHI},
    &CReadPar::radiation_pattern_cut_no,
    &CReadPar::radiation_pattern_cut_limit,
    &CReadPar::radiation_pattern_cut,
    &CRadiationPatternDlg::m_radiationCutCount,
    &CRadiationPatternDlg::m_radiationCutPhi,
    &CRadiationPatternDlg::m_errRadiationCut,
    &CRadiationPatternDlg::m_strRadiationCutNo,
    &CParameterErrors::m_errRadiationCut,
    &CParameterErrors::m_strRadiationCutNo,
    &ParameterMirror::m_radiationCutCount,
    &ParameterMirror::m_radiationCutPhi,
};

// Each row links one value's three homes, and the copy loops walk the whole table. A new row is
// therefore carried everywhere without further code, but the declared size must grow with it.
const ScalarPlaces<CRadiationPatternDlg> kPatternScalars[7] = {
    {&CReadPar::radiation_pattern_flag, &CRadiationPatternDlg::m_calculateRadiationPattern,
     &ParameterMirror::m_calculateRadiationPattern},
    {&CReadPar::virtual_box_is, &CRadiationPatternDlg::m_virtualBoxImin, &ParameterMirror::m_virtualBoxImin},
    {&CReadPar::virtual_box_ie, &CRadiationPatternDlg::m_virtualBoxImax, &ParameterMirror::m_virtualBoxImax},
    {&CReadPar::virtual_box_js, &CRadiationPatternDlg::m_virtualBoxJmin, &ParameterMirror::m_virtualBoxJmin},
    {&CReadPar::virtual_box_je, &CRadiationPatternDlg::m_virtualBoxJmax, &ParameterMirror::m_virtualBoxJmax},
    {&CReadPar::virtual_box_ks, &CRadiationPatternDlg::m_virtualBoxKmin, &ParameterMirror::m_virtualBoxKmin},
    {&CReadPar::virtual_box_ke, &CRadiationPatternDlg::m_virtualBoxKmax, &ParameterMirror::m_virtualBoxKmax},
};

// Planes and frequencies are separate arrays under a single count, so element n of both belongs to
// the same plot. The last entry is the page's check box, stored like a pattern scalar.
const FieldPlotList kFieldPlotList = {
    "Field Plot",
    {IDC_FIELD_PLOT_NUMBER, IDC_FIELD_PLOT_NUMBER_CHANGE, IDC_FIELD_PLOT_NO, IDC_FIELD_PLOT_LIST,
     IDC_FIELD_PLOT_CHANGE, IDC_FIELD_PLOT_DELETE, IDC_FIELD_PLOT_FREQ},
    IDC_FIELD_PLOT_PO,
    IDC_FIELD_PLOT_AT,
    &CReadPar::field_plot_no,
    &CReadPar::field_plot_limit,
    &CReadPar::field_plot_prop,
    &CReadPar::field_plot_freq,
    &CFieldPlotDlg::m_fieldPlotCount,
    &CFieldPlotDlg::m_fieldPlotPlane,
    &CFieldPlotDlg::m_fieldPlotFreq,
    &CFieldPlotDlg::m_errFieldPlot,
    &CFieldPlotDlg::m_strFieldPlotNo,
    &CParameterErrors::m_errFieldPlot,
    &CParameterErrors::m_strFieldPlotNo,
    &ParameterMirror::m_fieldPlotCount,
    &ParameterMirror::m_fieldPlotPlane,
    &ParameterMirror::m_fieldPlotFreq,
    {&CReadPar::field_plot_flag, &CFieldPlotDlg::m_performFieldPlot, &ParameterMirror::m_performFieldPlot},
};

namespace {

// Counts beyond the page's items are cut to them; a list the set has no array for is empty.
template <class L>
void PatternListToPage(const L& l, const CReadPar& set, const CParameterErrors& errors, CRadiationPatternDlg& page)
{
    const auto* values = set.*l.setValues;
    // The count is held to both the page's capacity and the set's limit. With a capacity of 10, a
    // limit of 8 and a count of 9, eight items would be shown.
    const int count = values ? std::clamp(set.*l.setCount, 0, std::min(L::kCapacity, set.*l.setLimit)) : 0;
    page.*l.pageCount = count;
    for (int n = 1; n <= count; ++n)
        (page.*l.pageValues)[n] = values[n - 1];
    // The pending error is copied even when the list is empty, so an error about the count itself
    // still reaches the page.
    page.*l.pageErr = errors.*l.err;
    page.*l.pageNo = errors.*l.no;
}

template <class L>
void PatternListToSet(const L& l, const CRadiationPatternDlg& page, CReadPar& set)
{
    auto* values = set.*l.setValues;
    // Leaving here keeps the set's count unchanged, so it never announces items that have no array
    // behind them.
    if (!values)
        return;
    // The set's arrays are not enlarged here; page items beyond the limit are left out and the
    // stored count says so.
    const int count = std::clamp(page.*l.pageCount, 0, std::min(L::kCapacity, set.*l.setLimit));
    set.*l.setCount = count;
    for (int n = 1; n <= count; ++n)
        values[n - 1] = (page.*l.pageValues)[n];
}

template <class L>
void PatternListToMirror(const L& l, const CReadPar& set, ParameterMirror& m)
{
    const int count = std::clamp(set.*l.setCount, 0, L::kCapacity);
    m.*l.mirrorCount = count;
    // Only slots 1 to count are written; slot 0 and anything beyond the count keep their earlier
    // contents.
    for (int n = 1; n <= count; ++n)
        (m.*l.mirrorValues)[n] = (set.*l.setValues)[n - 1];
}

} // namespace

void PatternToPage(const CReadPar& set, const CParameterErrors& errors, CRadiationPatternDlg& page)
{
    for (const auto& s : kPatternScalars)
        page.*s.page = set.*s.set;
    PatternListToPage(kPatternFrequencyList, set, errors, page);
    PatternListToPage(kPatternCutList, set, errors, page);
}

void PatternToSet(const CRadiationPatternDlg& page, CReadPar& set)
{
    // The scalars need no array, so they are stored even when one of the lists below has none and
    // is skipped.
    for (const auto& s : kPatternScalars)
        set.*s.set = page.*s.page;
    PatternListToSet(kPatternFrequencyList, page, set);
    PatternListToSet(kPatternCutList, page, set);
}

void FieldPlotsToPage(const CReadPar& set, const CParameterErrors& errors, CFieldPlotDlg& page)
{
    const FieldPlotList& l = kFieldPlotList;
    // The check box is independent of the list and is copied even if no plots can be shown.
    page.*l.flag.page = set.*l.flag.set;
    int** planes = set.*l.setPlanes;
    float* freq = set.*l.setFreq;
    // An item needs both its plane and its frequency, so if either array is absent the list is
    // empty.
    const int count = planes && freq ? std::clamp(set.*l.setCount, 0, std::min(l.kCapacity, set.*l.setLimit)) : 0;
    page.*l.pageCount = count;
    for (int n = 1; n <= count; ++n) {
        (page.*l.pagePlanes)[n][0] = planes[n - 1][0];
        (page.*l.pagePlanes)[n][1] = planes[n - 1][1];
        (page.*l.pageFreq)[n] = freq[n - 1];
    }
    page.*l.pageErr = errors.*l.err;
    page.*l.pageNo = errors.*l.no;
}

void FieldPlotsToSet(const CFieldPlotDlg& page, CReadPar& set)
{
    const FieldPlotList& l = kFieldPlotList;
    // The flag must be stored before the early return below, or the check box would be lost for a
    // set without arrays.
    set.*l.flag.set = page.*l.flag.page;
    int** planes = set.*l.setPlanes;
    float* freq = set.*l.setFreq;
    if (!planes || !freq)
        return;
    // One cut count governs both arrays, which keeps each plane paired with its frequency.
    const int count = std::clamp(page.*l.pageCount, 0, std::min(l.kCapacity, set.*l.setLimit));
    set.*l.setCount = count;
    for (int n = 1; n <= count; ++n) {
        planes[n - 1][0] = (page.*l.pagePlanes)[n][0];
        planes[n - 1][1] = (page.*l.pagePlanes)[n][1];
        freq[n - 1] = (page.*l.pageFreq)[n];
    }
}

void OutputListsToMirror(const CReadPar& set, ParameterMirror& m)
{
    // The order of these copies is free, since each writes its own members of the mirror and reads
    // only the set.
    PatternListToMirror(kPatternFrequencyList, set, m);
    PatternListToMirror(kPatternCutList, set, m);
    for (const auto& s : kPatternScalars)
        m.*s.mirror = set.*s.set;
    const FieldPlotList& l = kFieldPlotList;
    const int count = std::clamp(set.*l.setCount, 0, l.kCapacity);
    m.*l.mirrorCount = count;
    m.*l.flag.mirror = set.*l.flag.set;
    // Item 1 comes from element 0 of both arrays. In each pair, element 0 is the axis and element
    // 1 the cell index, and the order is the same on both sides.
    for (int n = 1; n <= count; ++n) {
        (m.*l.mirrorPlanes)[n][0] = (set.*l.setPlanes)[n - 1][0];
        (m.*l.mirrorPlanes)[n][1] = (set.*l.setPlanes)[n - 1][1];
        (m.*l.mirrorFreq)[n] = (set.*l.setFreq)[n - 1];
    }
}
