#include "OutputPageChecks.h"

#include <cmath>
#include <functional>

#include "DeviceDlg.h"
#include "FieldPlotDlg.h"
#include "Format.h"
#include "ObservationDlg.h"
#include "PageCheckRules.h"
#include "RadiationPatternDlg.h"
#include "SourceDlg.h"

namespace {

// A list's count in 0..capacity (else code 1, text ""), then items 1..count in order: the first
// item whose code is not 0 stores that code and its number. Conditions are written as failures,
// so a value that is no finite number fails them.
bool CheckList(int count, int capacity, int& code, CString& no, const std::function<int(int n)>& codeOf)
{
    if (count < 0 || count > capacity) {
        code = 1;
        no = "";
        return false;
    }
    for (int n = 1; n <= count; ++n) {
        const int c = codeOf(n);
        if (c != 0) {
            code = c;
            no = Fmt("%d", n);
            return false;
        }
    }
    return true;
}

bool SingleCell(const BoxRanges& b) { return b.is == b.ie && b.js == b.je && b.ks == b.ke; }

// Codes 2 to 6 of a source or an observation point.
int PlacedBoxCode(const BoxRanges& b, int imax, int jmax, int kmax)
{
    if (const int zero = BoxZeroCode(b))
        return zero;
    if (SingleCell(b))
        return 5;
    if (!BoxInDomain(b, imax, jmax, kmax))
        return 6;
    return 0;
}

bool PositiveFrequency(float f) { return f > 0.0f && std::isfinite(f); }

constexpr int kObservationCellLimit = 50;

} // namespace

bool CheckSourcePage(const CSourceDlg& p, int imax, int jmax, int kmax, CParameterErrors& e)
{
    return CheckList(p.m_sourceCount, kSourceLimit, e.m_errSource, e.m_strSourceNo, [&](int n) {
        const BoxRanges b{p.m_sourceIs[n], p.m_sourceIe[n], p.m_sourceJs[n],
                          p.m_sourceJe[n], p.m_sourceKs[n], p.m_sourceKe[n]};
        if (const int code = PlacedBoxCode(b, imax, jmax, kmax))
            return code;
        const float start = p.m_sourceStartFreq[n];
        const float stop = p.m_sourceStopFreq[n];
        if (!(start >= 0.0f && start < 10000.0f && stop >= 0.0f && stop < 10000.0f && start <= stop))
            return 7;
        if (p.m_sourceWaveform[n] == 2 && start != stop)
            return 8;
        // The pulse as it is stored: a band of no width gives T = 0, which the solver refuses.
        const float T = p.m_sourcePulseWidth[n];
        if (!(std::isfinite(T) && T > 0.0f && std::isfinite(p.m_sourcePulseDelay[n]) &&
              std::isfinite(p.m_sourceCenterFreq[n])))
            return 9;
        return 0;
    });
}

bool CheckDevicePage(const CDeviceDlg& p, int imax, int jmax, int kmax, CParameterErrors& e)
{
    struct Devices {
        int count;
        const int *value, *is, *ie, *js, *je, *ks, *ke;
        int& code;
        CString& no;
    };
    const Devices lists[2] = {
        {p.m_resistorCount, p.m_resistorValue, p.m_resistorIs, p.m_resistorIe, p.m_resistorJs, p.m_resistorJe,
         p.m_resistorKs, p.m_resistorKe, e.m_errResistor, e.m_strResistorNo},
        {p.m_capacitorCount, p.m_capacitorValue, p.m_capacitorIs, p.m_capacitorIe, p.m_capacitorJs,
         p.m_capacitorJe, p.m_capacitorKs, p.m_capacitorKe, e.m_errCapacitor, e.m_strCapacitorNo},
    };
    for (const Devices& d : lists) {
        const bool pass = CheckList(d.count, kLumpedCapacity, d.code, d.no, [&](int n) {
            const BoxRanges b{d.is[n], d.ie[n], d.js[n], d.je[n], d.ks[n], d.ke[n]};
            if (const int zero = BoxZeroCode(b))
                return zero;
            if (SingleCell(b))
                return 5;
            if (d.value[n] == 0)
                return 6;
            if (!BoxInDomain(b, kMaxCells - 1, kMaxCells - 1, kMaxCells - 1))
                return 7;
            if (d.value[n] < 1 || double(d.value[n]) >= 1.0e30)
                return 8;
            // A device reaching past the grid would be cut off by the solver.
            if (!BoxInDomain(b, imax, jmax, kmax))
                return 9;
            return 0;
        });
        if (!pass)
            return false;
    }
    return true;
}

bool CheckObservationPage(const CObservationDlg& p, int imax, int jmax, int kmax, CParameterErrors& e)
{
    return CheckList(p.m_observationCount, kObservationCapacity, e.m_errObservation, e.m_strObservationNo, [&](int n) {
        const BoxRanges b{p.m_observationIs[n], p.m_observationIe[n], p.m_observationJs[n],
                          p.m_observationJe[n], p.m_observationKs[n], p.m_observationKe[n]};
        if (const int code = PlacedBoxCode(b, imax, jmax, kmax))
            return code;
        // The solver sums at most 50 cells, and a path cell reaches the next node along its
        // direction.
        const long long cells = (b.ie - b.is + 1LL) * (b.je - b.js + 1LL) * (b.ke - b.ks + 1LL);
        if (cells > kObservationCellLimit)
            return 7;
        const int direction = p.m_observationDirection[n];
        const int pathEnd[4] = {0, b.ie, b.je, b.ke};
        const int size[4] = {0, imax, jmax, kmax};
        if (direction >= 1 && direction <= 3 && pathEnd[direction] > size[direction] - 1)
            return 8;
        return 0;
    });
}

bool CheckRadiationPatternPage(const CRadiationPatternDlg& p, int imax, int jmax, int kmax, CParameterErrors& e)
{
    // A pattern that is calculated needs a frequency and a cut: the reader refuses a file without.
    const bool calculated = p.m_calculateRadiationPattern == 1;
    if (calculated && p.m_radiationFrequencyCount < 1) {
        e.m_errRadiationFrequency = 1;
        e.m_strRadiationFrequencyNo = "";
        return false;
    }
    if (!CheckList(p.m_radiationFrequencyCount, kPatternFrequencyCapacity, e.m_errRadiationFrequency,
                   e.m_strRadiationFrequencyNo, [&](int n) {
            const float f = p.m_radiationFrequency[n];
            return !PositiveFrequency(f) ? 2 : !FrequencyFitsHertz(f) ? kFrequencyTooHigh : 0;
        }))
        return false;
    // The far field is taken on the faces of the virtual box, which must lie inside the grid.
    const auto inside = [](int start, int end, int max) { return 1 <= start && start < end && end <= max; };
    if (calculated &&
        !(inside(p.m_virtualBoxImin, p.m_virtualBoxImax, imax) && inside(p.m_virtualBoxJmin, p.m_virtualBoxJmax, jmax) &&
          inside(p.m_virtualBoxKmin, p.m_virtualBoxKmax, kmax))) {
        e.m_errRadiationFrequency = kVirtualBoxOutside;
        e.m_strRadiationFrequencyNo = "";
        return false;
    }
    if (calculated && p.m_radiationCutCount < 1) {
        e.m_errRadiationCut = 1;
        e.m_strRadiationCutNo = "";
        return false;
    }
    return CheckList(p.m_radiationCutCount, kPatternCutCapacity, e.m_errRadiationCut, e.m_strRadiationCutNo,
                     [&](int n) {
        const int phi = p.m_radiationCutPhi[n];
        return phi < 0 || phi > 180 ? 2 : 0;
    });
}

bool CheckFieldPlotPage(const CFieldPlotDlg& p, int imax, int jmax, int kmax, CParameterErrors& e)
{
    return CheckList(p.m_fieldPlotCount, kFieldPlotCapacity, e.m_errFieldPlot, e.m_strFieldPlotNo, [&](int n) {
        const int axis = p.m_fieldPlotPlane[n][0];
        const int index = p.m_fieldPlotPlane[n][1];
        if (index < 1)
            return 2;
        if (!FrequencyFitsHertz(p.m_fieldPlotFreq[n]))
            return 3;
        if (p.m_performFieldPlot != 1)
            return 0;
        if (axis < 1 || axis > 3)
            return 5;
        const int size[4] = {0, imax, jmax, kmax};
        return index > size[axis] ? 4 : 0;
    });
}
