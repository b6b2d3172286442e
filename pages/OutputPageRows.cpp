#include "OutputPageRows.h"

#include <algorithm>

#include "DeviceDlg.h"
#include "FieldPlotDlg.h"
#include "LumpedLists.h"
#include "ObservationDlg.h"
#include "ObservationList.h"
#include "RadiationPatternDlg.h"
#include "ReadPar.h"
#include "SourceDlg.h"
#include "SourceList.h"

namespace {

// Items that fit both a page's arrays (index 0 unused) and the set's capacity.
int ItemsThatFit(int count, int pageEntries, int setLimit)
{
    return std::clamp(count, 0, std::min(pageEntries - 1, setLimit));
}

} // namespace

std::unique_ptr<CPropertyPage> MakeSourcePage(const CReadPar& set, const CParameterErrors& errors, int circuitCode)
{
    auto page = std::make_unique<CSourceDlg>();
    page->m_circuitCode = circuitCode;
    SourcesToPage(set, errors, *page);
    return page;
}

void CopyBackSource(const CPropertyPage& page, CReadPar& set)
{
    SourcesToSet(static_cast<const CSourceDlg&>(page), set);
}

std::unique_ptr<CPropertyPage> MakeObservationPage(const CReadPar& set, const CParameterErrors& errors,
                                                   int circuitCode)
{
    auto page = std::make_unique<CObservationDlg>();
    page->m_circuitCode = circuitCode;
    ObservationsToPage(set, errors, *page);
    return page;
}

void CopyBackObservation(const CPropertyPage& page, CReadPar& set)
{
    ObservationsToSet(static_cast<const CObservationDlg&>(page), set);
}

std::unique_ptr<CPropertyPage> MakeDevicePage(const CReadPar& set, const CParameterErrors& errors, int circuitCode)
{
    auto page = std::make_unique<CDeviceDlg>();
    page->m_circuitCode = circuitCode;
    LumpedToPage(set, errors, *page);
    return page;
}

void CopyBackDevice(const CPropertyPage& page, CReadPar& set)
{
    LumpedToSet(static_cast<const CDeviceDlg&>(page), set);
}

std::unique_ptr<CPropertyPage> MakeRadiationPatternPage(const CReadPar& set, const CParameterErrors& errors,
                                                        int circuitCode)
{
    auto page = std::make_unique<CRadiationPatternDlg>();
    CRadiationPatternDlg& p = *page;
    p.m_circuitCode = circuitCode;
    p.m_calculateRadiationPattern = set.radiation_pattern_flag;
    // Counts beyond the page's ten items are cut to ten.
    p.m_radiationFrequencyCount =
        set.radiation_pattern_freq ? ItemsThatFit(set.radiation_pattern_freq_no, int(std::size(p.m_radiationFrequency)),
                                                  set.radiation_pattern_freq_limit)
                                   : 0;
    p.m_radiationCutCount =
        set.radiation_pattern_cut ? ItemsThatFit(set.radiation_pattern_cut_no, int(std::size(p.m_radiationCutPhi)),
                                                 set.radiation_pattern_cut_limit)
                                  : 0;
    p.m_virtualBoxImin = set.virtual_box_is;
    p.m_virtualBoxImax = set.virtual_box_ie;
    p.m_virtualBoxJmin = set.virtual_box_js;
    p.m_virtualBoxJmax = set.virtual_box_je;
    p.m_virtualBoxKmin = set.virtual_box_ks;
    p.m_virtualBoxKmax = set.virtual_box_ke;
    for (int n = 1; n <= p.m_radiationFrequencyCount; ++n)
        p.m_radiationFrequency[n] = set.radiation_pattern_freq[n - 1];
    for (int n = 1; n <= p.m_radiationCutCount; ++n)
        p.m_radiationCutPhi[n] = set.radiation_pattern_cut[n - 1];
    p.m_errRadiationFrequency = errors.m_errRadiationFrequency;
    p.m_strRadiationFrequencyNo = errors.m_strRadiationFrequencyNo;
    p.m_errRadiationCut = errors.m_errRadiationCut;
    p.m_strRadiationCutNo = errors.m_strRadiationCutNo;
    return page;
}

void CopyBackRadiationPattern(const CPropertyPage& page, CReadPar& set)
{
    const auto& p = static_cast<const CRadiationPatternDlg&>(page);
    set.radiation_pattern_flag = p.m_calculateRadiationPattern;
    set.virtual_box_is = p.m_virtualBoxImin;
    set.virtual_box_ie = p.m_virtualBoxImax;
    set.virtual_box_js = p.m_virtualBoxJmin;
    set.virtual_box_je = p.m_virtualBoxJmax;
    set.virtual_box_ks = p.m_virtualBoxKmin;
    set.virtual_box_ke = p.m_virtualBoxKmax;
    if (set.radiation_pattern_freq) {
        set.radiation_pattern_freq_no = ItemsThatFit(p.m_radiationFrequencyCount, int(std::size(p.m_radiationFrequency)),
                                                     set.radiation_pattern_freq_limit);
        for (int n = 1; n <= set.radiation_pattern_freq_no; ++n)
            set.radiation_pattern_freq[n - 1] = p.m_radiationFrequency[n];
    }
    if (set.radiation_pattern_cut) {
        set.radiation_pattern_cut_no = ItemsThatFit(p.m_radiationCutCount, int(std::size(p.m_radiationCutPhi)),
                                                    set.radiation_pattern_cut_limit);
        for (int n = 1; n <= set.radiation_pattern_cut_no; ++n)
            set.radiation_pattern_cut[n - 1] = p.m_radiationCutPhi[n];
    }
}

std::unique_ptr<CPropertyPage> MakeFieldPlotPage(const CReadPar& set, const CParameterErrors& errors, int circuitCode)
{
    auto page = std::make_unique<CFieldPlotDlg>();
    CFieldPlotDlg& p = *page;
    p.m_circuitCode = circuitCode;
    p.m_performFieldPlot = set.field_plot_flag;
    p.m_fieldPlotCount = set.field_plot_prop && set.field_plot_freq
                             ? ItemsThatFit(set.field_plot_no, int(std::size(p.m_fieldPlotFreq)), set.field_plot_limit)
                             : 0;
    for (int n = 1; n <= p.m_fieldPlotCount; ++n) {
        p.m_fieldPlotPlane[n][0] = set.field_plot_prop[n - 1][0];
        p.m_fieldPlotPlane[n][1] = set.field_plot_prop[n - 1][1];
        p.m_fieldPlotFreq[n] = set.field_plot_freq[n - 1];
    }
    p.m_errFieldPlot = errors.m_errFieldPlot;
    p.m_strFieldPlotNo = errors.m_strFieldPlotNo;
    return page;
}

void CopyBackFieldPlot(const CPropertyPage& page, CReadPar& set)
{
    const auto& p = static_cast<const CFieldPlotDlg&>(page);
    set.field_plot_flag = p.m_performFieldPlot;
    if (!set.field_plot_prop || !set.field_plot_freq)
        return;
    set.field_plot_no = ItemsThatFit(p.m_fieldPlotCount, int(std::size(p.m_fieldPlotFreq)), set.field_plot_limit);
    for (int n = 1; n <= set.field_plot_no; ++n) {
        set.field_plot_prop[n - 1][0] = p.m_fieldPlotPlane[n][0];
        set.field_plot_prop[n - 1][1] = p.m_fieldPlotPlane[n][1];
        set.field_plot_freq[n - 1] = p.m_fieldPlotFreq[n];
    }
}
