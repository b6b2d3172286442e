#include "OutputPageRows.h"

#include <algorithm>

#include "ParameterPages.h"
#include "ObservationDlg.h"
#include "ReadPar.h"
#include "SourceDlg.h"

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
    CSourceDlg& p = *page;
    p.m_circuitCode = circuitCode;
    p.m_sourceCount = set.source_prop && set.waveform_prop
                          ? ItemsThatFit(set.source_no, int(std::size(p.m_sourceType)), set.source_limit)
                          : 0;
    int* const columns[10] = {p.m_sourceType, p.m_sourceDirection, p.m_sourceSign, p.m_sourceIs, p.m_sourceIe,
                              p.m_sourceJs,   p.m_sourceJe,        p.m_sourceKs,   p.m_sourceKe, p.m_sourceWaveform};
    for (int n = 1; n <= p.m_sourceCount; ++n) {
        for (int c = 0; c < 10; ++c)
            columns[c][n] = set.source_prop[n - 1][c];
        p.m_sourcePulseWidth[n] = set.waveform_prop[n - 1][0];
        p.m_sourcePulseDelay[n] = set.waveform_prop[n - 1][1];
        p.m_sourceCenterFreq[n] = set.waveform_prop[n - 1][2];
        SourceBand(p.m_sourcePulseWidth[n], p.m_sourceCenterFreq[n], p.m_sourceStartFreq[n], p.m_sourceStopFreq[n]);
    }
    p.m_errSource = errors.m_errSource;
    p.m_strSourceNo = errors.m_strSourceNo;
    return page;
}

void CopyBackSource(const CPropertyPage& page, CReadPar& set)
{
    const auto& p = static_cast<const CSourceDlg&>(page);
    if (!set.source_prop || !set.waveform_prop)
        return;
    set.source_no = ItemsThatFit(p.m_sourceCount, int(std::size(p.m_sourceType)), set.source_limit);
    const int* const columns[10] = {p.m_sourceType, p.m_sourceDirection, p.m_sourceSign, p.m_sourceIs,
                                    p.m_sourceIe,   p.m_sourceJs,        p.m_sourceJe,   p.m_sourceKs,
                                    p.m_sourceKe,   p.m_sourceWaveform};
    for (int n = 1; n <= set.source_no; ++n) {
        for (int c = 0; c < 10; ++c)
            set.source_prop[n - 1][c] = columns[c][n];
        set.waveform_prop[n - 1][0] = p.m_sourcePulseWidth[n];
        set.waveform_prop[n - 1][1] = p.m_sourcePulseDelay[n];
        set.waveform_prop[n - 1][2] = p.m_sourceCenterFreq[n];
    }
}

std::unique_ptr<CPropertyPage> MakeObservationPage(const CReadPar& set, const CParameterErrors& errors,
                                                   int circuitCode)
{
    auto page = std::make_unique<CObservationDlg>();
    CObservationDlg& p = *page;
    p.m_circuitCode = circuitCode;
    p.m_observationCount =
        set.observe_prop ? ItemsThatFit(set.observe_no, int(std::size(p.m_observationIs)), set.observe_limit) : 0;
    int* const columns[7] = {p.m_observationDirection, p.m_observationIs, p.m_observationIe, p.m_observationJs,
                             p.m_observationJe,        p.m_observationKs, p.m_observationKe};
    for (int n = 1; n <= p.m_observationCount; ++n) {
        for (int c = 0; c < 7; ++c)
            columns[c][n] = set.observe_prop[n - 1][c];
        // A progress-point number of 0 or beyond the list marks nothing.
        p.m_observationProgress[n] = n == set.progress_point_1 || n == set.progress_point_2 ? 1 : 0;
    }
    p.m_errObservation = errors.m_errObservation;
    p.m_strObservationNo = errors.m_strObservationNo;
    return page;
}

void CopyBackObservation(const CPropertyPage& page, CReadPar& set)
{
    const auto& p = static_cast<const CObservationDlg&>(page);
    if (!set.observe_prop)
        return;
    set.observe_no = ItemsThatFit(p.m_observationCount, int(std::size(p.m_observationIs)), set.observe_limit);
    const int* const columns[7] = {p.m_observationDirection, p.m_observationIs, p.m_observationIe,
                                   p.m_observationJs,        p.m_observationJe, p.m_observationKs,
                                   p.m_observationKe};
    for (int n = 1; n <= set.observe_no; ++n)
        for (int c = 0; c < 7; ++c)
            set.observe_prop[n - 1][c] = columns[c][n];
    // The marked items in increasing order; a slot that none fills is 0.
    ProgressPointsFromFlags(p.m_observationProgress, set.observe_no, set.progress_point_1, set.progress_point_2);
}
