/*
 * Reads pattern files back into records and sets up a run state on which tests can call the
 * transform hooks directly. HookRun owns the axis and field vectors, and its SolverRun holds bare
 * pointers into them, so those vectors must not be resized while the run is in use. The destructor
 * takes the pointers out again before the members are destroyed.
 */
#include "TransformTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "Phases.h"
#include "TestSupport.h"

namespace transform_test {

std::vector<PatternRecord> ReadPattern(const std::string& path)
{
    std::vector<PatternRecord> records;
    std::istringstream in(ReadTextFile(path));
    std::string line;
    while (std::getline(in, line)) {
        PatternRecord r;
        char tail = 0;
        // The last %c picks up a non-blank character after the fifth number: "1 0 90 0.5 0.2 x"
        // gives 6 and a short line less than 5, so both fail.
        const int got = std::sscanf(line.c_str(), "%lf %d %d %lf %lf %c", &r.freq, &r.phi, &r.theta,
                                    &r.eTheta, &r.ePhi, &tail);
        EXPECT_EQ(got, 5) << "pattern.dat line: " << line;
        if (got != 5)
            break;
        records.push_back(r);
    }
    return records;
}

HookRun::HookRun(int imax, int jmax, int kmax, float cell)
    : HookRun(Axis{{0}, {imax}, {cell}}, Axis{{0}, {jmax}, {cell}}, Axis{{0}, {kmax}, {cell}})
{
}

HookRun::HookRun(const Axis& x, const Axis& y, const Axis& z) : axes{x, y, z}
{
    run.par = &par;
    // Each axis needs at least one segment, since back() of an empty vector is undefined.
    run.imax = x.end.back();
    run.jmax = y.end.back();
    run.kmax = z.end.back();
    // Counts nodes, not cells: 4 x 4 x 4 cells give 5 * 5 * 5 = 125 nodes and 375 floats per
    // field.
    run.N = (run.imax + 1) * (run.jmax + 1) * (run.kmax + 1);
    run.nmax = 100;
    run.dt = 1.9245e-12f;
    run.pi = 3.1415927f;
    run.eps0 = 8.854e-12f;
    run.mu0 = 1.256637e-6f;
    run.eta0 = 376.73431f;
    run.c0 = 299795648.0f;
    run.deltax_no = int(x.size.size());
    // Points into the member copy, because x, y and z may be temporaries of the delegating
    // constructor.
    run.deltax_is = axes[0].start.data();
    run.deltax_ie = axes[0].end.data();
    run.deltax = axes[0].size.data();
    run.deltay_no = int(y.size.size());
    run.deltay_js = axes[1].start.data();
    run.deltay_je = axes[1].end.data();
    run.deltay = axes[1].size.data();
    run.deltaz_no = int(z.size.size());
    run.deltaz_ks = axes[2].start.data();
    run.deltaz_ke = axes[2].end.data();
    run.deltaz = axes[2].size.data();
    fieldE.assign(3 * size_t(run.N), 0.0f);
    fieldH.assign(3 * size_t(run.N), 0.0f);
    run.Field_E = fieldE.data();
    run.Field_H = fieldH.data();
}

HookRun::~HookRun()
{
    FreePattern(run);
    FreeFieldPlots(run);
    // The copies belong to this fixture, not to the run's array maker.
    run.deltax = run.deltay = run.deltaz = nullptr;
    // run is declared before the vectors and so is destroyed after them; by then these pointers
    // would dangle.
    run.deltax_is = run.deltax_ie = run.deltay_js = run.deltay_je = run.deltaz_ks = run.deltaz_ke = nullptr;
    run.Field_E = run.Field_H = nullptr;
    run.par = nullptr;
}

} // namespace transform_test
