// The sources: waveform, profile and the adding to the box, in the order of the records.
#include "Sources.h"

#include <algorithm>
#include <cmath>

#include "ReadPar.h"

namespace {

enum SourceType { kMicrostrip = 1, kCoplanar = 2, kStripline = 3 };

// The profile of a coplanar source along its direction: 1 / sqrt(1 - u^2). False where it has
// no finite value (1 - u^2 <= 0, or a box one layer thick): such a node gets nothing.
bool CoplanarProfile(int index, int first, int last, float* p)
{
    const float centre = static_cast<float>(first + last) / 2.0f;
    const float half = static_cast<float>(last - first) / 2.0f;
    if (half == 0.0f)
        return false;
    const float u = static_cast<float>((index + 0.5 - centre) / half);
    const double rest = 1.0 - static_cast<double>(u) * u;
    if (rest <= 0.0)
        return false;
    *p = static_cast<float>(1.0 / std::sqrt(rest));
    return true;
}

// The stripline profile sin((pi/2) index / half), index absolute; false for a box with no width
// across (half = 0).
bool StriplineProfile(float pi, int index, int first, int last, float* p)
{
    const float half = static_cast<float>(last - first) / 2.0f;
    if (half == 0.0f)
        return false;
    *p = static_cast<float>(std::sin(static_cast<double>(pi) / 2.0 * index / half));
    return true;
}

void AddSourceToBox(SolverRun& run, const int* rec, float v)
{
    const int type = rec[kSourceType];
    const int direction = rec[kSourceDirection];
    const int offset = ComponentOffset(run, direction);
    if (offset < 0 || (type != kMicrostrip && type != kCoplanar && type != kStripline))
        return;
    // A stripline source has a profile only along x (over k) and along z (over i).
    if (type == kStripline && direction == 2)
        return;
    float* E = run.Field_E + offset;
    const int first[3] = {rec[kSourceIs], rec[kSourceJs], rec[kSourceKs]};
    const int last[3] = {rec[kSourceIe], rec[kSourceJe], rec[kSourceKe]};
    const int axis = direction - 1;
    const int is = std::max(rec[kSourceIs], 0), ie = std::min(rec[kSourceIe], run.imax);
    const int js = std::max(rec[kSourceJs], 0), je = std::min(rec[kSourceJe], run.jmax);
    const int ks = std::max(rec[kSourceKs], 0), ke = std::min(rec[kSourceKe], run.kmax);
    for (int i = is; i <= ie; ++i)
        for (int j = js; j <= je; ++j)
            for (int k = ks; k <= ke; ++k) {
                float p = 1.0f;
                if (type == kCoplanar) {
                    const int index[3] = {i, j, k};
                    if (!CoplanarProfile(index[axis], first[axis], last[axis], &p))
                        continue;
                } else if (type == kStripline) {
                    const bool ok = direction == 1
                        ? StriplineProfile(run.pi, k, rec[kSourceKs], rec[kSourceKe], &p)
                        : StriplineProfile(run.pi, i, rec[kSourceIs], rec[kSourceIe], &p);
                    if (!ok)
                        continue;
                }
                float& e = E[NodeIndex(run, i, j, k)];
                e = static_cast<float>(static_cast<double>(e) + static_cast<double>(v) * p);
            }
}

} // namespace

float AddSources(SolverRun& run, int n)
{
    const CReadPar& par = *run.par;
    float value = 0.0f; // no source: the column reads 0
    const double t = static_cast<double>(n) * static_cast<double>(run.dt);
    for (int s = 0; s < par.source_no; ++s) {
        const int* rec = par.source_prop[s];
        const double T = par.waveform_prop[s][0];
        const double t0 = par.waveform_prop[s][1];
        const double f0 = par.waveform_prop[s][2];
        // A pulse of no width has no value to give (and would divide by zero).
        const double x = T != 0.0 ? (t - t0) / T : 0.0;
        const float g = T != 0.0 ? static_cast<float>(std::exp(-(x * x))) : 0.0f;
        const float c = static_cast<float>(
            std::cos(2.0 * static_cast<double>(run.pi) * (f0 * 1e9) * t));
        float v = static_cast<float>(static_cast<double>(g) * c);
        if (rec[kSourceSign] == 0)
            v = -v;
        AddSourceToBox(run, rec, v);
        value = v;
    }
    return value;
}

bool SourceBoxMeets(const SolverRun& run, int component, int axis, int lo, int hi)
{
    const CReadPar& par = *run.par;
    const int first[3] = {kSourceIs, kSourceJs, kSourceKs};
    const int last[3] = {kSourceIe, kSourceJe, kSourceKe};
    for (int s = 0; s < par.source_no; ++s) {
        const int* r = par.source_prop[s];
        if (r[kSourceDirection] == component + 1
            && std::max(r[first[axis]], lo) <= std::min(r[last[axis]], hi))
            return true;
    }
    return false;
}
