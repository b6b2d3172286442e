// Update coefficients against the Yee update of a lossy medium, computed here:
//   c1 = (1 - s dt / 2e) / (1 + s dt / 2e),  c2 = +-(dt / e) / (1 + s dt / 2e) / (dual-cell length)
//   H:  c2 = +-(dt / mu) / (cell length)
#include <gtest/gtest.h>

#include <cmath>

#include "SetupTestSupport.h"
#include "TestSupport.h"

using namespace setup_test;

namespace {

// Builds parameter files, runs the solver's phases on them up to the coefficients or the shrinking
// of the tables, and compares the resulting float tables with Yee values computed in double.
// ElectricYee gives the expected triple for an E component and ExpectSet compares it with one set
// of the tables; H values are checked inline. On uniform grids set 0 serves, on the graded y grid
// the set is looked up by node.
class CoefficientTest : public WorkDirTest {};

// Keep these digits: the checks allow a relative error of 1e-6, while 8.8541878e-12 in place of
// 8.854e-12 would move the expected c2 by about 2e-5.
const double kEps0 = 8.854e-12;
const double kMu0 = 1.256637e-6;

struct Yee {
    double c1, c2, c3;
};

// length2 and length3 are the dual lengths along the axes of the c2 and c3 differences: y and z
// for Ex, z and x for Ey, x and y for Ez.
Yee ElectricYee(double epsr, double sigma, double dt, double length2, double length3)
{
    const double e = epsr * kEps0;
    // A loss of 0 gives c1 = 1, a loss of 1 gives c1 = 0 and halves c2, and a loss of 3 gives c1 =
    // -2 / 4 = -0.5.
    const double loss = sigma * dt / (2.0 * e);
    return {(1.0 - loss) / (1.0 + loss), dt / e / (1.0 + loss) / length2, -dt / e / (1.0 + loss) / length3};
}

void ExpectSet(const SolverRun& run, int s, int component, const Yee& want, const char* what)
{
    const float* t[3][3] = {{run.coef_EX_1, run.coef_EX_2, run.coef_EX_3},
                            {run.coef_EY_1, run.coef_EY_2, run.coef_EY_3},
                            {run.coef_EZ_1, run.coef_EZ_2, run.coef_EZ_3}};
    const double got[3] = {t[component][0][s], t[component][1][s], t[component][2][s]};
    const double expect[3] = {want.c1, want.c2, want.c3};
    // The absolute 1e-7 matters where c1 is near 0 and the relative part vanishes; for a c2 of 200
    // the relative part allows 2e-4.
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(got[c], expect[c], 1e-6 * std::fabs(expect[c]) + 1e-7) << what << " component " << component << " c" << c + 1;
}

TEST_F(CoefficientTest, VacuumCubicCell)
{
    ParamFileBuilder f;
    PhaseRun r(f);
    ASSERT_TRUE(r.Through(Phase::Coefficients));
    const double d = 1.0e-3f;
    const double dt = r.run.dt;
    ASSERT_EQ(r.run.E_set_no, 1);
    ASSERT_EQ(r.run.H_set_no, 1);
    for (int c = 0; c < 3; ++c)
        ExpectSet(r.run, 0, c, {1.0, dt / (kEps0 * d), -dt / (kEps0 * d)}, "vacuum");
    const float* h[3][3] = {{r.run.coef_HX_1, r.run.coef_HX_2, r.run.coef_HX_3},
                            {r.run.coef_HY_1, r.run.coef_HY_2, r.run.coef_HY_3},
                            {r.run.coef_HZ_1, r.run.coef_HZ_2, r.run.coef_HZ_3}};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(h[c][0][0], 1.0f);
        EXPECT_NEAR(h[c][1][0], dt / (kMu0 * d), 1e-6 * dt / (kMu0 * d));
        EXPECT_NEAR(h[c][2][0], -dt / (kMu0 * d), 1e-6 * dt / (kMu0 * d));
    }
}

TEST_F(CoefficientTest, LossyDielectricCell)
{
    struct Case {
        const char* name;
        float eps, sigma;
    };
    // The critical sigma depends on dt, so a probe run supplies it first. The expected values
    // reuse it, which relies on the dielectric leaving the time step unchanged.
    double dt = 0.0;
    {
        PhaseRun probe{ParamFileBuilder()};
        ASSERT_TRUE(probe.valid());
        dt = probe.run.dt;
    }
    const float critical = static_cast<float>(2.0 * 4.0 * kEps0 / dt); // loss term 1: c1 = 0
    // 40 S/m exceeds the critical value as long as dt is above 8 * 8.854e-12 / 40 = 1.77e-12 s.
    const Case cases[] = {{"eps 4, 0.5 S/m", 4.0f, 0.5f}, {"critical loss", 4.0f, critical}, {"beyond it", 4.0f, 40.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParamFileBuilder f;
        f.vacuumBox = false;
        f.AddBox(0, 4, 0, 4, 0, 4, c.eps, c.sigma);
        PhaseRun r(f);
        ASSERT_TRUE(r.Through(Phase::Coefficients));
        ASSERT_EQ(r.run.E_region_no, 1);
        const float sigma = r.run.grid_region_prop_E[1]; // as read back from the file's six decimals
        const Yee want = ElectricYee(c.eps, sigma, dt, 1.0e-3f, 1.0e-3f);
        for (int comp = 0; comp < 3; ++comp)
            ExpectSet(r.run, 0, comp, want, c.name);
    }
    // The critical loss leaves c1 at 0 (to the six decimals of the file), more makes it negative.
    ParamFileBuilder f;
    f.vacuumBox = false;
    f.AddBox(0, 4, 0, 4, 0, 4, 4.0f, critical);
    PhaseRun r(f);
    ASSERT_TRUE(r.Through(Phase::Coefficients));
    // Near a loss of 1, c1 changes by half the relative change of sigma, so 1e-6 tolerates a
    // relative rounding of 2e-6.
    EXPECT_NEAR(r.run.coef_EX_1[0], 0.0f, 1e-6);
}

// A y border between cells of a and b: c2 of Ex and c3 of Ez divide by (a + b) / 2.
TEST_F(CoefficientTest, GradedCellUsesTheDualCellLength)
{
    const float a = 1.0e-3f, b = 2.0e-3f;
    ParamFileBuilder f;
    f.dy = {{0, 2, a}, {2, 4, b}};
    PhaseRun r(f);
    ASSERT_TRUE(r.Through(Phase::Coefficients));
    const double dt = r.run.dt;
    const double d = 1.0e-3f;
    const double dual = (static_cast<double>(a) + b) / 2.0;
    // Node j = 2 lies on the border, where the dual length is 1.5 mm. Ey has no difference along y
    // and keeps d in both terms.
    const int s = r.run.grid_prop_ID_E[r.Node(1, 2, 1)];
    ExpectSet(r.run, s, 0, ElectricYee(1.0, 0.0, dt, dual, d), "Ex");
    ExpectSet(r.run, s, 1, ElectricYee(1.0, 0.0, dt, d, d), "Ey");
    ExpectSet(r.run, s, 2, ElectricYee(1.0, 0.0, dt, d, dual), "Ez");
    // H between E values a cell apart: Hx c3 and Hz c2 across the cell of b above the border.
    const int h = r.run.grid_prop_ID_H[r.Node(1, 2, 1)];
    EXPECT_NEAR(r.run.coef_HX_3[h], -dt / (kMu0 * b), 1e-6 * dt / (kMu0 * b));
    EXPECT_NEAR(r.run.coef_HZ_2[h], dt / (kMu0 * b), 1e-6 * dt / (kMu0 * b));
    EXPECT_NEAR(r.run.coef_HY_2[h], dt / (kMu0 * d), 1e-6 * dt / (kMu0 * d));
}

TEST_F(CoefficientTest, SetsAreDumpedAndTheETablesShrunkToTheSetsInUse)
{
    ParamFileBuilder f;
    f.dx = {{0, 2, 1.0e-3f}, {2, 4, 2.0e-3f}};
    PhaseRun r(f);
    ASSERT_TRUE(r.Through(Phase::Shrink));
    // Cells of 1, 1, 2 and 2 mm give dual lengths of 1, 1.5 and 2 mm at the inner nodes, hence
    // three E sets.
    EXPECT_EQ(r.run.E_set_no, 3);
    EXPECT_EQ(r.run.E_table_size, 3);
    EXPECT_EQ(r.run.H_set_no, 3);
    const std::string log = r.Log();
    const size_t e = log.find("----------------------------------------------------------\n"
                              "FDTD E-Field Coefficients. There are 3 different sets\n\n"
                              "coef_EX_1 coef_EX_2 coef_EX_3 coef_EY_1 coef_EY_2 coef_EY_3 coef_EZ_1 coef_EZ_2 coef_EZ_3\n\n");
    ASSERT_NE(e, std::string::npos);
    const size_t h = log.find("-----------------------------------------------------------\n"
                              "FDTD H-Field Coefficients. There are 3 different sets\n\n"
                              "coef_HX_1 coef_HX_2 coef_HX_3 coef_HY_1 coef_HY_2 coef_HY_3 coef_HZ_1 coef_HZ_2 coef_HZ_3\n\n",
                              e);
    ASSERT_NE(h, std::string::npos);
    char row[200];
    // Rows are numbered from 0, so row 2 is the last. It must stand before the H heading, since
    // the H table has numbered rows too.
    std::snprintf(row, sizeof row, "2   %f %f %f %f %f %f %f %f %f\n", r.run.coef_EX_1[2], r.run.coef_EX_2[2],
                  r.run.coef_EX_3[2], r.run.coef_EY_1[2], r.run.coef_EY_2[2], r.run.coef_EY_3[2], r.run.coef_EZ_1[2],
                  r.run.coef_EZ_2[2], r.run.coef_EZ_3[2]);
    const size_t at = log.find(row, e);
    EXPECT_TRUE(at != std::string::npos && at < h);
    EXPECT_EQ(log.find("\n3   ", e), std::string::npos);
    // The heading of the coefficient phase has no empty line after its rule.
    EXPECT_NE(log.find("================ Generate FDTD coefficients =============\n"
                       "=========================================================\n-----"),
              std::string::npos);
}

} // namespace
