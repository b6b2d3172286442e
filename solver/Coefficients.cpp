// Phases 7, 14 and 21: the update-coefficient sets, their dumps and the shrink of the E tables.
#include <cmath>

#include "Phases.h"

namespace {

// Turns each region's material and cell lengths into the factors that the E and H updates multiply
// by, kept as nine parallel float arrays for E and nine for H, indexed by set number.
// BuildCoefficients comes first: it allocates, fills and counts the sets. PEC objects may then
// append E sets, so the E arrays start at kERegionLimit entries and DumpAndShrinkCoefficients
// later cuts them to E_set_no. All these steps reach the arrays through two lists of member
// pointers.
struct Table {
    float* SolverRun::*member;
    const char* name;
};

// Row order must match the nine-value buffer c in BuildCoefficients: row 3 * component +
// coefficient, so c[4] goes to coef_EY_2. The dump headings follow the same order.
const Table kETables[9] = {{&SolverRun::coef_EX_1, "coef_EX_1"}, {&SolverRun::coef_EX_2, "coef_EX_2"},
                           {&SolverRun::coef_EX_3, "coef_EX_3"}, {&SolverRun::coef_EY_1, "coef_EY_1"},
                           {&SolverRun::coef_EY_2, "coef_EY_2"}, {&SolverRun::coef_EY_3, "coef_EY_3"},
                           {&SolverRun::coef_EZ_1, "coef_EZ_1"}, {&SolverRun::coef_EZ_2, "coef_EZ_2"},
                           {&SolverRun::coef_EZ_3, "coef_EZ_3"}};
const Table kHTables[9] = {{&SolverRun::coef_HX_1, "coef_HX_1"}, {&SolverRun::coef_HX_2, "coef_HX_2"},
                           {&SolverRun::coef_HX_3, "coef_HX_3"}, {&SolverRun::coef_HY_1, "coef_HY_1"},
                           {&SolverRun::coef_HY_2, "coef_HY_2"}, {&SolverRun::coef_HY_3, "coef_HY_3"},
                           {&SolverRun::coef_HZ_1, "coef_HZ_1"}, {&SolverRun::coef_HZ_2, "coef_HZ_2"},
                           {&SolverRun::coef_HZ_3, "coef_HZ_3"}};

// c1, c2, c3 of one E component: relative permittivity and loss, the dual-cell lengths that c2
// and c3 divide by (each the sum of an inner and an outer half cell).
void ECoefficients(double eps, double sigma, double dt, double eps0, double len2, double len3, float* c)
{
    // Without loss a is 0 and c1 is 1. With a = 0.5, c1 is 0.5 / 1.5 = 0.333, and c2 and c3 shrink
    // by 1 / 1.5 = 0.667.
    const double a = sigma * dt / (2.0 * eps * eps0);
    c[0] = static_cast<float>((1.0 - a) / (1.0 + a));
    c[1] = static_cast<float>(dt / (eps * eps0) / len2 / (1.0 + a));
    // The minus sign of the curl's second difference sits in c3, so the update kernels add both
    // terms.
    c[2] = static_cast<float>(-dt / (eps * eps0) / len3 / (1.0 + a));
}

// c2, c3 of one H component: relative permeability and the two inner half cells.
void HCoefficients(double mu, double dt, double mu0, double half2, double half3, float* c)
{
    // The fast H kernels take no c1 and add the old h unscaled, which agrees with these tables
    // only while this stays 1.
    c[0] = 1.0f;
    c[1] = static_cast<float>(dt / (mu * mu0) / (2.0 * half2));
    c[2] = static_cast<float>(-dt / (mu * mu0) / (2.0 * half3));
}

// Catches what a zero permittivity, permeability or length produces: an infinity or a NaN from the
// division.
bool AllFinite(const float* c, int count)
{
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(c[i]))
            return false;
    return true;
}

void WriteSets(SolverRun& run, const Table* tables, int count)
{
    for (int s = 0; s < count; ++s) {
        float v[9];
        for (int t = 0; t < 9; ++t)
            v[t] = (run.*(tables[t].member))[s];
        // %f keeps six decimals, so a coefficient of 0.0000004 is logged as 0.000000.
        DebugLog(run, "%d   %f %f %f %f %f %f %f %f %f\n", s, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    }
}

void WriteETable(SolverRun& run, const char* rule)
{
    DebugLog(run, "%s", rule);
    DebugLog(run, "FDTD E-Field Coefficients. There are %d different sets\n\n", run.E_set_no);
    DebugLog(run, "coef_EX_1 coef_EX_2 coef_EX_3 coef_EY_1 coef_EY_2 coef_EY_3 coef_EZ_1 coef_EZ_2 coef_EZ_3\n\n");
    WriteSets(run, kETables, run.E_set_no);
}

void WriteHTable(SolverRun& run)
{
    DebugLog(run, "-----------------------------------------------------------\n");
    DebugLog(run, "FDTD H-Field Coefficients. There are %d different sets\n\n", run.H_set_no);
    DebugLog(run, "coef_HX_1 coef_HX_2 coef_HX_3 coef_HY_1 coef_HY_2 coef_HY_3 coef_HZ_1 coef_HZ_2 coef_HZ_3\n\n");
    WriteSets(run, kHTables, run.H_set_no);
}

} // namespace

// False on a failed allocation or a non-finite set; the set counts are then not assigned, and sets
// before the bad one are already stored.
bool BuildCoefficients(SolverRun& run)
{
    DebugLog(run, "=========================================================\n");
    DebugLog(run, "================ Generate FDTD coefficients =============\n");
    DebugLog(run, "=========================================================\n");
    for (const Table& t : kETables)
        if (!run.mem.MakeFloat1D(&(run.*(t.member)), kERegionLimit, t.name))
            return false;
    run.E_table_size = kERegionLimit;
    for (const Table& t : kHTables)
        if (!run.mem.MakeFloat1D(&(run.*(t.member)), run.H_region_no, t.name))
            return false;
    // Entries beyond the region sets stay zero until PEC objects append sets there.
    for (const Table& t : kETables)
        for (int s = 0; s < kERegionLimit; ++s)
            (run.*(t.member))[s] = 0.0f;

    const double dt = run.dt;
    const double eps0 = run.eps0;
    const double mu0 = run.mu0;
    for (int s = 0; s < run.E_region_no; ++s) {
        // Six floats per set: permittivity and loss for x, y, z in m, two half cells for x, y, z
        // in h. Set 2 starts at float 12.
        const float* m = run.grid_region_prop_E + 6 * s;
        const float* h = run.mesh_coef_E + 6 * s;
        const double dualX = static_cast<double>(h[0]) + h[1];
        const double dualY = static_cast<double>(h[2]) + h[3];
        const double dualZ = static_cast<double>(h[4]) + h[5];
        float c[9];
        // The lengths follow the axes of the two H differences: Ex takes Hz along y, then Hy along
        // z. Ey and Ez rotate the axes, and swapping a pair would go wrong only on cells of
        // unequal sides.
        ECoefficients(m[0], m[1], dt, eps0, dualY, dualZ, c);
        ECoefficients(m[2], m[3], dt, eps0, dualZ, dualX, c + 3);
        ECoefficients(m[4], m[5], dt, eps0, dualX, dualY, c + 6);
        if (!AllFinite(c, 9)) {
            DebugLog(run, "FDTD E-field coefficient set %d is not a finite number !!\n\n", s);
            return false;
        }
        for (int t = 0; t < 9; ++t)
            (run.*(kETables[t].member))[s] = c[t];
    }
    // The H tables hold exactly H_region_no entries and each is written here, so they need no
    // zeroing first.
    for (int r = 0; r < run.H_region_no; ++r) {
        const float* m = run.grid_region_prop_H + 6 * r;
        const float* h = run.mesh_coef_H + 6 * r;
        float c[9];
        HCoefficients(m[0], dt, mu0, h[4], h[2], c);
        HCoefficients(m[2], dt, mu0, h[0], h[4], c + 3);
        HCoefficients(m[4], dt, mu0, h[2], h[0], c + 6);
        if (!AllFinite(c, 9)) {
            DebugLog(run, "FDTD H-field coefficient set %d is not a finite number !!\n\n", r);
            return false;
        }
        for (int t = 0; t < 9; ++t)
            (run.*(kHTables[t].member))[r] = c[t];
    }
    // Set s belongs to region s, so region numbers serve as set numbers; appended E sets continue
    // from here.
    run.E_set_no = run.E_region_no;
    run.H_set_no = run.H_region_no;
    return true;
}

bool DumpAndShrinkCoefficients(SolverRun& run)
{
    WriteETable(run, "----------------------------------------------------------\n");
    WriteHTable(run);
    // The third argument is a change in size, not a new size: 40 sets in a table of 100 give -60.
    // Once cut, the tables have no room for further sets.
    for (const Table& t : kETables)
        if (!run.mem.ResizeFloat1D(&(run.*(t.member)), run.E_table_size, run.E_set_no - run.E_table_size, t.name))
            return false;
    run.E_table_size = run.E_set_no;
    return true;
}

void DumpCoefficientsAgain(SolverRun& run)
{
    WriteETable(run, "-----------------------------------------------------------\n");
    WriteHTable(run);
    // One line per node, outer planes included: a grid of 80 x 34 x 14 cells logs 81 * 35 * 15 =
    // 42525 lines.
    for (int k = 0; k <= run.kmax; ++k)
        for (int i = 0; i <= run.imax; ++i)
            for (int j = 0; j <= run.jmax; ++j)
                DebugLog(run, "%d %d %d %d\n", k, i, j, run.grid_prop_ID_E[run.ID_mapping[k][i][j]]);
}
