// The whole state of one solver run. Every array is made and freed through `mem` under the name
// of the member that holds it; a null handle means "not made" (frees of null do nothing).
#pragma once

#include <cstdio>

#include "Mem_Make.h"
#include "Types.h"

class CReadPar;
struct MurState;       // owned by the Mur boundary files
struct PatternState;   // owned by the radiation-pattern files
struct FieldPlotState; // owned by the field-plot files
struct EngineOptions;  // the engine entry's options (Engine.h)

// Capacities of a run (fixed numbers, not settings). The per-node region and set numbers are
// 16-bit, so each 65536 is exactly the number of values such an index can take.
inline constexpr int kMeshRegionLimit = 65536;
inline constexpr int kDielBoxLimit = 1000;
inline constexpr int kERegionLimit = 65536; // E regions and E coefficient sets
inline constexpr int kHRegionLimit = 65536;
inline constexpr int kObserveCellLimit = 50;

struct SolverRun {
    CMem_Make mem;
    CReadPar* par = nullptr;
    FILE* debugLog = nullptr; // null: every write to "debug.log" is skipped
    FILE* checkDat = nullptr;
    FILE* outputDat = nullptr; // "output.dat" while the time loop holds it open; every exit closes it
    bool debugDump = false;    // the optional dumps; on when QUINTARA_DEBUG_DUMP is 1
    int threads = 1;
    HWND hwnd = 0;

    // Constants (single precision). pi is set in phase 15, the others in phase 0.
    float eps0 = 0.0f, mu0 = 0.0f, eta0 = 0.0f, c0 = 0.0f, pi = 0.0f;

    // Grid: cells per axis, steps, time step; N nodes, node n = j + (jmax+1)(i + (imax+1)k).
    int imax = 0, jmax = 0, kmax = 0;
    int nmax = 0;
    float dt = 0.0f;
    int N = 0;

    // Phase 1: [kmax+1][imax+1][jmax+1], lives to the end of the run.
    int*** ID_mapping = nullptr;

    // Phase 2. The half-cell tables live only inside phase 2; mesh_ID and mesh_prop until the
    // observation lengths (phase 6). mesh_prop: region r at 6r .. 6r+5 in the order x inner,
    // x outer, y inner, y outer, z inner, z outer.
    float* mesh_deltax_inner = nullptr;
    float* mesh_deltay_inner = nullptr;
    float* mesh_deltaz_inner = nullptr;
    float* mesh_deltax_outer = nullptr;
    float* mesh_deltay_outer = nullptr;
    float* mesh_deltaz_outer = nullptr;
    unsigned short* mesh_ID = nullptr; // [N]
    float* mesh_prop = nullptr;        // [kMeshRegionLimit * 6]
    int mesh_region_no = 0;

    // Phase 3: the partitioned dielectric list, kDielBoxLimit entries each, diel_box_no in use.
    int* diel_is = nullptr;
    int* diel_ie = nullptr;
    int* diel_js = nullptr;
    int* diel_je = nullptr;
    int* diel_ks = nullptr;
    int* diel_ke = nullptr;
    float* diel_eps_E = nullptr;
    float* diel_loss_E = nullptr;
    float* diel_mu_H = nullptr;
    float* diel_loss_H = nullptr;
    int diel_box_no = 0;

    // Phases 4 and 5: working arrays [kmax+1][imax+1][jmax+1], freed at the end of their phase.
    float*** EX_eps = nullptr;
    float*** EY_eps = nullptr;
    float*** EZ_eps = nullptr;
    float*** EX_loss = nullptr;
    float*** EY_loss = nullptr;
    float*** EZ_loss = nullptr;
    float*** HX_mu = nullptr;
    float*** HY_mu = nullptr;
    float*** HZ_mu = nullptr;
    float*** HX_loss = nullptr;
    float*** HY_loss = nullptr;
    float*** HZ_loss = nullptr;

    // Per-node coefficient-set indices [N].
    unsigned short* grid_prop_ID_E = nullptr;
    unsigned short* grid_prop_ID_H = nullptr;

    // Region tables, six floats per region, row r at 6r .. 6r+5 (kERegionLimit / kHRegionLimit
    // rows each). grid_region_prop_E: EX_eps, EX_loss, EY_eps, EY_loss, EZ_eps, EZ_loss;
    // mesh_coef_E: the half-cell tuple of the region; grid_region_prop_H: HX_mu, HX_loss, HY_mu,
    // HY_loss, HZ_mu, HZ_loss; mesh_coef_H: x inner, x inner, y inner, y inner, z inner, z inner.
    // Freed by the Mur coefficient stage (or by the end of the run when it did not).
    float* grid_region_prop_E = nullptr;
    float* mesh_coef_E = nullptr;
    float* grid_region_prop_H = nullptr;
    float* mesh_coef_H = nullptr;
    int E_region_no = 0;
    int H_region_no = 0;

    // Phase 6: [observe_length_rows][kObserveCellLimit], freed at the end of the run.
    float** observe_length = nullptr;
    int observe_length_rows = 0;

    // Phase 7: coefficient sets. The E tables hold E_table_size entries (kERegionLimit when made,
    // E_set_no after the shrink of phase 14); PEC splitting appends sets up to kERegionLimit.
    float* coef_EX_1 = nullptr;
    float* coef_EX_2 = nullptr;
    float* coef_EX_3 = nullptr;
    float* coef_EY_1 = nullptr;
    float* coef_EY_2 = nullptr;
    float* coef_EY_3 = nullptr;
    float* coef_EZ_1 = nullptr;
    float* coef_EZ_2 = nullptr;
    float* coef_EZ_3 = nullptr;
    float* coef_HX_1 = nullptr;
    float* coef_HX_2 = nullptr;
    float* coef_HX_3 = nullptr;
    float* coef_HY_1 = nullptr;
    float* coef_HY_2 = nullptr;
    float* coef_HY_3 = nullptr;
    float* coef_HZ_1 = nullptr;
    float* coef_HZ_2 = nullptr;
    float* coef_HZ_3 = nullptr;
    int E_set_no = 0;
    int E_table_size = 0;
    int H_set_no = 0;

    // Phase 15: fields [3N]: x component of node n at n, y at N + n, z at 2N + n.
    float* Field_E = nullptr;
    float* Field_H = nullptr;

    // Phase 18/21: the run's copies of the cell-size segments (counts as in the parameter set).
    float* deltax = nullptr;
    float* deltay = nullptr;
    float* deltaz = nullptr;
    int* deltax_is = nullptr;
    int* deltax_ie = nullptr;
    int* deltay_js = nullptr;
    int* deltay_je = nullptr;
    int* deltaz_ks = nullptr;
    int* deltaz_ke = nullptr;
    int deltax_no = 0, deltay_no = 0, deltaz_no = 0;

    // Time-loop output state, kept by the time loop; the end of the run reads it: when rows were
    // written after the last checkpoint, or the run was stopped, it closes "output.dat" and
    // rewrites "output_no.dat" with lastRowWritten.
    int lastRowWritten = -1;
    bool rowsSinceCheckpoint = false;

    // States of the other units; each owner defines, makes and frees its own.
    MurState* mur = nullptr;
    PatternState* pattern = nullptr;
    FieldPlotState* plots = nullptr;

    // ---- members added by other units go below, each in a marked block of its own ----

    // ---- failed writes of the logs: the run ends through its failure exit ----
    bool debugLogWriteFailed = false;
    bool checkDatWriteFailed = false;
    bool debugLogMissing = false; // "debug.log" could not be created: the run goes on without it

    // ---- engine options ----
    const EngineOptions* options = nullptr; // the caller's choices; never null during a run
    int usableCpus = 1; // CPUs the process may use (affinity mask and quota)
};

// printf-style line(s) into "debug.log"; nothing when the log could not be created.
void DebugLog(SolverRun& run, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// The same into "check.dat" (callers test run.debugDump first).
void CheckLog(SolverRun& run, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// "Memory Allocation Error: ..." into "debug.log", naming what could not be made and its size.
void ReportOutOfMemory(SolverRun& run, const char* what, unsigned long long bytes);
// The named array of a CMem_Make failure, with its element type and counts (0: no such dimension).
void ReportMakeFailure(SolverRun& run, const char* name, const char* typeText, int N1, int N2, int N3);
// Bytes of the per-node numbers that a region search keeps while it runs.
unsigned long long RegionSearchBytes(const SolverRun& run);
// "<file> could not be written !!" into "debug.log" (or, for "debug.log" itself, to standard
// output): the run ends through its failure exit.
void ReportWriteFailure(SolverRun& run, const char* file);
// False (after its line) when a write to "debug.log" or "check.dat" has failed.
bool LogsWritten(SolverRun& run);

// The unsigned 16-bit per-node arrays (mesh_ID, grid_prop_ID_E, grid_prop_ID_H), made and freed
// as the short arrays of the run's CMem_Make.
bool MakeIndexArray(SolverRun& run, unsigned short*& handle, int count, const char* name);
void FreeIndexArray(SolverRun& run, unsigned short*& handle);

// Node index of (i, j, k).
inline int NodeIndex(const SolverRun& run, int i, int j, int k)
{
    return j + (run.jmax + 1) * (i + (run.imax + 1) * k);
}

// The offset in Field_E of the component a direction code names (1 x, 2 y, 3 z), or -1 for any
// other code: sources and observations of such a code touch no field.
inline int ComponentOffset(const SolverRun& run, int direction)
{
    return direction >= 1 && direction <= 3 ? (direction - 1) * run.N : -1;
}
