// Phase 6: the length of every cell of every observation path, then the end of the mesh tables.
#include "Phases.h"
#include "ReadPar.h"

bool BuildObserveLengths(SolverRun& run)
{
    const CReadPar& par = *run.par;
    // At least one row, so that a run without observations does not depend on what the
    // allocator answers for an empty block.
    run.observe_length_rows = par.observe_no > 0 ? par.observe_no : 1;
    if (!run.mem.MakeFloat2D(&run.observe_length, run.observe_length_rows, kObserveCellLimit, "observe_length"))
        return false;
    DebugLog(run, "=========================================================\n");
    DebugLog(run, "====== Save lengths of the cell for observation =========\n");
    DebugLog(run, "=========================================================\n\n");

    for (int o = 0; o < run.observe_length_rows; ++o)
        for (int c = 0; c < kObserveCellLimit; ++c)
            run.observe_length[o][c] = 0.0f; // a direction other than 1 to 3 stores nothing
    for (int o = 0; o < par.observe_no; ++o) {
        const int* p = par.observe_prop[o];
        const int direction = p[0];
        int c = 0;
        for (int k = p[5]; k <= p[6]; ++k)
            for (int i = p[1]; i <= p[2]; ++i)
                for (int j = p[3]; j <= p[4]; ++j) {
                    const float* here = run.mesh_prop + 6 * run.mesh_ID[run.ID_mapping[k][i][j]];
                    double length = 0.0;
                    bool known = true;
                    switch (direction) {
                    case 1: length = static_cast<double>(here[0]) + run.mesh_prop[6 * run.mesh_ID[run.ID_mapping[k][i + 1][j]] + 1]; break;
                    case 2: length = static_cast<double>(here[2]) + run.mesh_prop[6 * run.mesh_ID[run.ID_mapping[k][i][j + 1]] + 3]; break;
                    case 3: length = static_cast<double>(here[4]) + run.mesh_prop[6 * run.mesh_ID[run.ID_mapping[k + 1][i][j]] + 5]; break;
                    default: known = false; break;
                    }
                    if (known)
                        run.observe_length[o][c] = static_cast<float>(length);
                    ++c;
                }
    }

    FreeIndexArray(run, run.mesh_ID);
    run.mem.FreeFloat1D(&run.mesh_prop);
    return true;
}
