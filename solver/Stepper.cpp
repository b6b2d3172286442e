// The reference stepper: the straightforward loops, the standard the fast ones are held to.
#include "Stepper.h"

#include "FastStep.h"
#include "MurBoundary.h"

// Each new E value is built in place from its own old value and neighbouring H, so the order of
// nodes within a component does not affect the result. The sum is formed in double and rounded to
// float once, at the store. Keep the grouping of the terms: another grouping can change the last
// bit, and the fast loops must match these results exactly.
void UpdateE_Reference(SolverRun& run)
{
    const int imax = run.imax, jmax = run.jmax, kmax = run.kmax;
    const int N = run.N;
    // j runs fastest, so n - 1 is the neighbour along y. With jmax = 3 and imax = 4, sx is 4 and
    // sz is 20.
    const int sx = jmax + 1, sz = (jmax + 1) * (imax + 1); // node steps along x and z
    float* Ex = run.Field_E;
    float* Ey = run.Field_E + N;
    float* Ez = run.Field_E + 2 * N;
    const float* Hx = run.Field_H;
    const float* Hy = run.Field_H + N;
    const float* Hz = run.Field_H + 2 * N;
    const unsigned short* id = run.grid_prop_ID_E;
    using D = double;

    // j and k start at 1 so that n - 1 and n - sz stay inside the grid, and end one short of the
    // outer faces, whose tangential E the boundary fills in.
    for (int k = 1; k <= kmax - 1; ++k)
        for (int i = 0; i <= imax - 1; ++i)
            for (int j = 1; j <= jmax - 1; ++j) {
                const int n = NodeIndex(run, i, j, k);
                // One set number per node serves Ex, Ey and Ez alike; the components differ only
                // in the coefficient tables they look it up in.
                const int s = id[n];
                Ex[n] = static_cast<float>(
                    (D(run.coef_EX_1[s]) * Ex[n] + D(run.coef_EX_2[s]) * (D(Hz[n]) - Hz[n - 1]))
                    + D(run.coef_EX_3[s]) * (D(Hy[n]) - Hy[n - sz]));
            }
    for (int k = 1; k <= kmax - 1; ++k)
        for (int i = 1; i <= imax - 1; ++i)
            for (int j = 0; j <= jmax - 1; ++j) {
                const int n = NodeIndex(run, i, j, k);
                const int s = id[n];
                Ey[n] = static_cast<float>(
                    (D(run.coef_EY_1[s]) * Ey[n] + D(run.coef_EY_2[s]) * (D(Hx[n]) - Hx[n - sz]))
                    + D(run.coef_EY_3[s]) * (D(Hz[n]) - Hz[n - sx]));
            }
    for (int k = 0; k <= kmax - 1; ++k)
        for (int i = 1; i <= imax - 1; ++i)
            for (int j = 1; j <= jmax - 1; ++j) {
                const int n = NodeIndex(run, i, j, k);
                const int s = id[n];
                Ez[n] = static_cast<float>(
                    (D(run.coef_EZ_1[s]) * Ez[n] + D(run.coef_EZ_2[s]) * (D(Hy[n]) - Hy[n - sx]))
                    + D(run.coef_EZ_3[s]) * (D(Hx[n]) - Hx[n - 1]));
            }
}

// The differences look forward (n + 1, n + sx, n + sz) where the E update looks back. The old H
// enters with a factor of 1, so there is no first coefficient, and it is added after the first
// product; that order is part of the rounding to be matched.
void UpdateH_Reference(SolverRun& run)
{
    const int imax = run.imax, jmax = run.jmax, kmax = run.kmax;
    const int N = run.N;
    const int sx = jmax + 1, sz = (jmax + 1) * (imax + 1);
    const float* Ex = run.Field_E;
    const float* Ey = run.Field_E + N;
    const float* Ez = run.Field_E + 2 * N;
    float* Hx = run.Field_H;
    float* Hy = run.Field_H + N;
    float* Hz = run.Field_H + 2 * N;
    const unsigned short* id = run.grid_prop_ID_H;
    using D = double;

    // k and j stop at max - 1 so that the forward neighbours exist. Hx on the faces i = 0 and i =
    // imax is left untouched here.
    for (int k = 0; k <= kmax - 1; ++k)
        for (int i = 1; i <= imax - 1; ++i)
            for (int j = 0; j <= jmax - 1; ++j) {
                const int n = NodeIndex(run, i, j, k);
                const int s = id[n];
                Hx[n] = static_cast<float>(
                    (D(run.coef_HX_2[s]) * (D(Ey[n + sz]) - Ey[n]) + Hx[n])
                    + D(run.coef_HX_3[s]) * (D(Ez[n + 1]) - Ez[n]));
            }
    for (int k = 0; k <= kmax - 1; ++k)
        for (int i = 0; i <= imax - 1; ++i)
            for (int j = 1; j <= jmax - 1; ++j) {
                const int n = NodeIndex(run, i, j, k);
                const int s = id[n];
                Hy[n] = static_cast<float>(
                    (D(run.coef_HY_2[s]) * (D(Ez[n + sx]) - Ez[n]) + Hy[n])
                    + D(run.coef_HY_3[s]) * (D(Ex[n + sz]) - Ex[n]));
            }
    for (int k = 1; k <= kmax - 1; ++k)
        for (int i = 0; i <= imax - 1; ++i)
            for (int j = 0; j <= jmax - 1; ++j) {
                const int n = NodeIndex(run, i, j, k);
                const int s = id[n];
                Hz[n] = static_cast<float>(
                    (D(run.coef_HZ_2[s]) * (D(Ex[n + 1]) - Ex[n]) + Hz[n])
                    + D(run.coef_HZ_3[s]) * (D(Ey[n + sx]) - Ey[n]));
            }
}

namespace {

// Puts nothing off: each stage is complete when its call returns, so the empty finishStep it
// inherits is enough.
class ReferenceStepper final : public Stepper {
public:
    explicit ReferenceStepper(const Boundary& boundary) : boundary_(boundary) {}

    void updateE(SolverRun& run) override
    {
        UpdateE_Reference(run);
        // Mur's condition works from the new E just inside a face, so the interior update has to
        // come first.
        boundary_.update(run);
    }
    void saveBoundary(SolverRun& run) override { boundary_.save(run); }
    void updateH(SolverRun& run) override { UpdateH_Reference(run); }

private:
    // Not owned; the boundary object must outlive the stepper.
    const Boundary& boundary_;
};

} // namespace

std::unique_ptr<Stepper> MakeStepper(const SolverRun& run, UpdateLoop loop)
{
    // Mur's boundary on every face: the only one built (abc_type 3 runs it too).
    const Boundary& boundary = MurBoundaryHooks();
    if (loop == UpdateLoop::Reference)
        return std::make_unique<ReferenceStepper>(boundary);
    // RunTimeLoop expects a failed construction as std::bad_alloc or std::system_error and ends
    // the run as failed on either.
    return std::make_unique<FastStepper>(run, boundary, run.threads, run.usableCpus);
}
