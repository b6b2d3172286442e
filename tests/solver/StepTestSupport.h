// Fixtures of the time-stepping tests: whole runs in the current folder with their posted
// messages and "output.dat", a run whose set-up is driven as the solver drives it and then
// stepped stage by stage with its fields in reach, and the signal helpers of the physics tests.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Event.h"
#include "ParamFileBuilder.h"
#include "SolverRun.h"
#include "Stepper.h"
#include "Types.h"

namespace step_test {

struct Outcome {
    unsigned result = 0;
    std::vector<UINT> messages; // in the order posted
    int Count(UINT msg) const;
    UINT Last() const { return messages.empty() ? 0 : messages.back(); }
};

// FdtdSolverRun on the "in_par.dat" of the current folder with a handle of its own; onMessage
// (if given) sees every post on the solver thread as it is posted. The run polls `stop` (if
// given) after each step.
Outcome RunHere(const std::function<void(UINT)>& onMessage = {}, int threads = 1,
                CEvent* stop = nullptr);
// Writes the builder's file as "in_par.dat", then RunHere.
Outcome RunFile(const ParamFileBuilder& file, const std::function<void(UINT)>& onMessage = {},
                CEvent* stop = nullptr);

// "output.dat" of the current folder: every line (without '\n') and the numbers of each row
// (step, source value, one voltage per observation).
struct Output {
    std::vector<std::string> lines;
    std::vector<std::vector<double>> rows;
    std::vector<double> Column(int c) const;
};
Output ReadOutput();

// The time step the parameter reader computes from the smallest cell of each axis.
float ReaderTimeStep(float dxMin, float dyMin, float dzMin);

// A PEC plate over the whole of each chosen outer face.
struct Faces {
    bool down = false, up = false, front = false, back = false, left = false, right = false;
};
void AddPecFaces(ParamFileBuilder& b, const Faces& faces);
inline constexpr Faces kAllFaces{true, true, true, true, true, true};

// A source on the given box with the pulse exp(-((t - t0)/T)^2) cos(2 pi f0 t), f0 in GHz.
ParamFileBuilder::Source& AddPulse(ParamFileBuilder& b, int direction, int is, int ie, int js,
                                   int je, int ks, int ke, float T, float t0, float f0GHz);

// The set-up of a run in the current folder, phase by phase in the run's order, then steps made
// of the stages of a time step (E, Mur boundary, histories, sources, H) without the files.
class SteppedRun {
public:
    explicit SteppedRun(const ParamFileBuilder& file);
    ~SteppedRun();
    SteppedRun(const SteppedRun&) = delete;
    SteppedRun& operator=(const SteppedRun&) = delete;

    bool ok() const { return ok_; }
    // Step n: StepE (E update, Mur boundary, histories, sources), then StepH (H update).
    void Step(int n);
    void StepE(int n);
    void StepH();
    float E(int c, int i, int j, int k) const { return run.Field_E[c * run.N + NodeIndex(run, i, j, k)]; }
    float H(int c, int i, int j, int k) const { return run.Field_H[c * run.N + NodeIndex(run, i, j, k)]; }
    // The E coefficient set of a node.
    int SetOf(int i, int j, int k) const { return run.grid_prop_ID_E[NodeIndex(run, i, j, k)]; }
    // Coefficient c (1 to 3) of component comp (0 x, 1 y, 2 z) in an E set.
    float Coef(int comp, int c, int set) const;
    // True when all three coefficients of the component at the node are zero (a conductor edge).
    bool Zeroed(int comp, int i, int j, int k) const;

    SolverRun run;

private:
    bool ok_ = false;
    std::unique_ptr<Stepper> fields_;
};

// The magnitude of the Hann-windowed transform of x (sample spacing dt) at frequency f.
double WindowedSpectrum(const std::vector<double>& x, double dt, double f);
// The frequency in [f1, f2] where the windowed spectrum is largest, to a relative 1e-5.
double SpectralPeak(const std::vector<double>& x, double dt, double f1, double f2);
// The complex transform of x[0 .. count-1] at frequency f (no window).
void Transform(const std::vector<double>& x, int count, double dt, double f, double* re, double* im);

} // namespace step_test
