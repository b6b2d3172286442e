/*
 * Runs the solver for the time-stepping tests and analyses the signals it produces. Whole runs go
 * through a registered handle that records messages, and their "output.dat" is parsed into rows
 * and columns. The stepped run instead performs set-up on its own state, zeroes the fields and
 * calls the update stages directly, E before H, so tests can read fields and coefficients between
 * stages. The spectral helpers work on plain sample vectors, such as a column of the parsed
 * output.
 */
#include "StepTestSupport.h"

#include <cmath>
#include <cstdio>
#include <mutex>
#include <sstream>

#include "Engine.h"
#include "FdtdSolver.h"
#include "Messages.h"
#include "Phases.h"
#include "ReadPar.h"
#include "Sources.h"
#include "Stepper.h"
#include "SolverMessages.h"
#include "TestSupport.h"

namespace step_test {

int Outcome::Count(UINT msg) const
{
    int count = 0;
    for (UINT m : messages)
        count += m == msg ? 1 : 0;
    return count;
}

Outcome RunHere(const std::function<void(UINT)>& onMessage, int threads, CEvent* stop)
{
    Outcome outcome;
    std::mutex mutex;
    const HWND hwnd = RegisterHandle([&](HWND, UINT msg, WPARAM, LPARAM) {
        {
            // The lock covers the append alone and is released before the callback, so a callback
            // that leads to another post cannot deadlock on this non-recursive mutex.
            std::lock_guard<std::mutex> lock(mutex);
            outcome.messages.push_back(msg);
        }
        if (onMessage)
            onMessage(msg);
    });
    EngineOptions options;
    options.threads = threads;
    options.stop = stop;
    outcome.result = FdtdSolverRun(hwnd, options);
    // The handler refers to the local outcome and mutex, so it is unregistered before they go out
    // of scope.
    UnregisterHandle(hwnd);
    return outcome;
}

Outcome RunFile(const ParamFileBuilder& file, const std::function<void(UINT)>& onMessage,
                CEvent* stop)
{
    if (!file.Write("in_par.dat")) {
        // Marks the test as failed without stopping it; the caller receives an empty outcome with
        // result 0 and no messages.
        ADD_FAILURE() << "in_par.dat could not be written";
        return {};
    }
    return RunHere(onMessage, 1, stop);
}

std::vector<double> Output::Column(int c) const
{
    std::vector<double> column;
    column.reserve(rows.size());
    // A row too short for column c contributes 0.0 instead of being skipped, so entry n of the
    // column still belongs to row n.
    for (const auto& row : rows)
        column.push_back(c < static_cast<int>(row.size()) ? row[c] : 0.0);
    return column;
}

Output ReadOutput()
{
    Output out;
    std::istringstream text(ReadTextFile("output.dat"));
    std::string line;
    while (std::getline(text, line))
        out.lines.push_back(line);
    for (size_t l = 1; l < out.lines.size(); ++l) {
        std::istringstream fields(out.lines[l]);
        std::vector<double> row;
        double value;
        while (fields >> value)
            row.push_back(value);
        out.rows.push_back(row);
    }
    return out;
}

float ReaderTimeStep(float dxMin, float dyMin, float dzMin)
{
    // For cells of 1e-3 on each axis the sum is 3e6, its root about 1732, and the step about
    // 1.92e-12. The sum is formed in double and rounded to float once at the end.
    const double sum = std::pow(1.0 / dxMin, 2.0) + std::pow(1.0 / dyMin, 2.0)
        + std::pow(1.0 / dzMin, 2.0);
    return static_cast<float>(3.3333333333333334e-9 / std::sqrt(sum));
}

// Equal lower and upper bounds give a plate of zero thickness: with imax = 6 the right face lies
// at i = 6.
void AddPecFaces(ParamFileBuilder& b, const Faces& f)
{
    const int I = b.imax, J = b.jmax, K = b.kmax;
    if (f.down)
        b.AddPecBox(0, I, 0, J, 0, 0);
    if (f.up)
        b.AddPecBox(0, I, 0, J, K, K);
    if (f.front)
        b.AddPecBox(0, I, 0, 0, 0, K);
    if (f.back)
        b.AddPecBox(0, I, J, J, 0, K);
    if (f.left)
        b.AddPecBox(0, 0, 0, J, 0, K);
    if (f.right)
        b.AddPecBox(I, I, 0, J, 0, K);
}

// The returned reference points into b.sources, so finish using it before adding another source.
ParamFileBuilder::Source& AddPulse(ParamFileBuilder& b, int direction, int is, int ie, int js,
                                   int je, int ks, int ke, float T, float t0, float f0GHz)
{
    b.AddSource(direction, is, ie, js, je, ks, ke);
    ParamFileBuilder::Source& s = b.sources.back();
    s.T = T;
    s.t0 = t0;
    s.f0 = f0GHz;
    return s;
}

SteppedRun::SteppedRun(const ParamFileBuilder& file)
{
    if (!file.Write("in_par.dat"))
        return;
    // Phase 0 as the run does it, without the logs (their writes are skipped).
    SetRunConstants(run);
    run.par = new CReadPar("in_par.dat");
    // Set-up runs only if validation succeeds. If either fails, fields_ stays null and the
    // stepping methods must not be called, so check ok() first.
    ok_ = ValidateRun(run) && RunSetup(run);
    if (!ok_)
        return;
    ZeroFields(run);
    fields_ = MakeStepper(run, UpdateLoop::Reference);
}

SteppedRun::~SteppedRun()
{
    FreeRunArrays(run);
    delete run.par;
}

void SteppedRun::Step(int n)
{
    StepE(n);
    StepH();
}

// The boundary stage follows the E update it works on, and sources are added last, so the H update
// of the same step sees them.
void SteppedRun::StepE(int n)
{
    fields_->updateE(run);
    fields_->saveBoundary(run);
    AddSources(run, n);
}

void SteppedRun::StepH() { fields_->updateH(run); }

float SteppedRun::Coef(int comp, int c, int set) const
{
    const float* tables[3][3] = {{run.coef_EX_1, run.coef_EX_2, run.coef_EX_3},
                                 {run.coef_EY_1, run.coef_EY_2, run.coef_EY_3},
                                 {run.coef_EZ_1, run.coef_EZ_2, run.coef_EZ_3}};
    // Components count from 0 but coefficients from 1: Coef(2, 1, s) reads coef_EZ_1[s].
    return tables[comp][c - 1][set];
}

bool SteppedRun::Zeroed(int comp, int i, int j, int k) const
{
    const int s = SetOf(i, j, k);
    return Coef(comp, 1, s) == 0.0f && Coef(comp, 2, s) == 0.0f && Coef(comp, 3, s) == 0.0f;
}

double WindowedSpectrum(const std::vector<double>& x, double dt, double f)
{
    const size_t n = x.size();
    double re = 0.0, im = 0.0;
    const double pi = 3.14159265358979323846;
    for (size_t m = 0; m < n; ++m) {
        // The weight falls to zero at both ends: five samples get 0, 0.5, 1, 0.5, 0. Dividing by n
        // - 1 requires at least two samples.
        const double w = 0.5 - 0.5 * std::cos(2.0 * pi * m / (n - 1));
        const double phase = 2.0 * pi * f * dt * m;
        re += w * x[m] * std::cos(phase);
        im -= w * x[m] * std::sin(phase);
    }
    // The sum is not normalised, so magnitudes are comparable between frequencies of one signal,
    // not between signals of different length.
    return std::hypot(re, im);
}

double SpectralPeak(const std::vector<double>& x, double dt, double f1, double f2)
{
    // A coarse scan finds the lobe, golden-section search refines its top.
    const int steps = 400;
    // A magnitude is never negative, so starting at -1 lets the first frequency win even for an
    // all-zero signal.
    double best = f1, bestValue = -1.0;
    for (int s = 0; s <= steps; ++s) {
        const double f = f1 + (f2 - f1) * s / steps;
        const double v = WindowedSpectrum(x, dt, f);
        if (v > bestValue) {
            bestValue = v;
            best = f;
        }
    }
    const double g = 0.5 * (std::sqrt(5.0) - 1.0);
    // The bracket reaches one scan step to either side of the best point: for 1e9 to 5e9 the step
    // is 1e7 and the bracket 2e7 wide.
    double a = best - (f2 - f1) / steps, b = best + (f2 - f1) / steps;
    double c = b - g * (b - a), d = a + g * (b - a);
    double fc = WindowedSpectrum(x, dt, c), fd = WindowedSpectrum(x, dt, d);
    // The tolerance is relative: near 2e9 the search ends once the bracket is no wider than 2e4,
    // about 15 passes from a width of 2e7.
    while (b - a > 1e-5 * best) {
        // A larger value at c places the peak below d, so the upper part is dropped. The golden
        // ratio makes the old c the new d, leaving one new transform per pass.
        if (fc > fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - g * (b - a);
            fc = WindowedSpectrum(x, dt, c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + g * (b - a);
            fd = WindowedSpectrum(x, dt, d);
        }
    }
    return 0.5 * (a + b);
}

void Transform(const std::vector<double>& x, int count, double dt, double f, double* re, double* im)
{
    const double pi = 3.14159265358979323846;
    *re = 0.0;
    *im = 0.0;
    // A count beyond the end of x is cut to its size, and a count of zero leaves both results at
    // 0. The sum is not multiplied by dt.
    for (int m = 0; m < count && m < static_cast<int>(x.size()); ++m) {
        const double phase = 2.0 * pi * f * dt * m;
        *re += x[m] * std::cos(phase);
        *im -= x[m] * std::sin(phase);
    }
}

} // namespace step_test
