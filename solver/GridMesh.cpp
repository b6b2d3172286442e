// Phases 1 and 2: the node index map, the half-cell tables and the mesh regions.
#include <cstring>
#include <unordered_map>

#include "Phases.h"
#include "ReadPar.h"
#include "RegionKey.h"

// Turns the axis segments in run.par, each a run of equal cells, into tables that the later phases
// look up by node. BuildIdMapping fills the map from (k, i, j) to node number and has to run
// before a BuildMeshRegions with debug dump, which reads it. BuildMeshRegions has FillHalfCells
// find the half cells on both sides of the nodes along each axis, then gives nodes with the same
// six half cells one number in mesh_ID and one row in mesh_prop. GridCoordinate stands apart: it
// converts an index position to a length by summing segments.
float GridCoordinate(int count, float x, const int* start, const int* end, const float* size)
{
    float acc = 0.0f;
    for (int s = 0; s < count; ++s) {
        // The first segment that ends at or past x settles the result, so a position on a shared
        // boundary counts to the segment below it. With segments 0..10 of size 0.1 and 10..20 of
        // size 0.2, x = 12.5 adds 0.2 * 2.5 to the 1.0 already summed and gives 1.5.
        if (static_cast<double>(end[s]) >= x)
            return static_cast<float>(acc + static_cast<double>(size[s]) * (static_cast<double>(x) - start[s]));
        acc = static_cast<float>(acc + static_cast<double>(end[s] - start[s]) * size[s]);
    }
    // Past the last segment the position stays at the full length; with no segments it is 0.
    return acc;
}

bool BuildIdMapping(SolverRun& run)
{
    DebugLog(run, "========================================================\n");
    DebugLog(run, "=================== Generate ID_mapping ================\n");
    DebugLog(run, "========================================================\n\n");
    if (!run.mem.MakeInt3D(&run.ID_mapping, run.kmax + 1, run.imax + 1, run.jmax + 1, "ID_mapping"))
        return false;
    for (int k = 0; k <= run.kmax; ++k)
        for (int i = 0; i <= run.imax; ++i)
            for (int j = 0; j <= run.jmax; ++j)
                run.ID_mapping[k][i][j] = NodeIndex(run, i, j, k);
    return true;
}

namespace {

// One axis's half-cell tables; the end nodes borrow the half cell of their only cell.
void FillHalfCells(int max, int count, const int* start, const int* end, const float* size, float* inner,
                   float* outer)
{
    // inner[i] is half of cell i .. i+1 and outer[i] half of cell i-1 .. i, taken from the first
    // segment that holds the cell's centre. Centres lie at half-integers and the bounds are
    // integers, so the strict tests never meet a tie. With segments 0..2 of size 0.2 and 2..3 of
    // size 0.4, inner ends as 0.1, 0.1, 0.2, 0.2 and outer as 0.1, 0.1, 0.1, 0.2.
    for (int i = 0; i <= max; ++i) {
        inner[i] = 0.0f;
        outer[i] = 0.0f;
        for (int s = 0; s < count; ++s)
            if (start[s] < i + 0.5 && i + 0.5 < end[s]) {
                inner[i] = static_cast<float>(0.5 * size[s]);
                break;
            }
        for (int s = 0; s < count; ++s)
            if (start[s] < i - 0.5 && i - 0.5 < end[s]) {
                outer[i] = static_cast<float>(0.5 * size[s]);
                break;
            }
    }
    // With segments that stop at the grid's ends the loop leaves these two entries at 0, which
    // would take away the weight of the boundary nodes' outward quarters in the dielectric
    // averaging.
    outer[0] = inner[0];
    inner[max] = outer[max];
}

} // namespace

// Returns false when an array cannot be made or when the grid has more distinct half-cell
// combinations than kMeshRegionLimit. Two cell sizes on x alone can already give four x pairs:
// small-small, small-large, large-small and large-large.
bool BuildMeshRegions(SolverRun& run)
{
    const CReadPar& par = *run.par;
    DebugLog(run, "========================================================\n");
    DebugLog(run, "================ Generate mesh info ====================\n");
    DebugLog(run, "========================================================\n\n");
    // mesh_prop is sized for the limit because the number of regions is known only after the
    // search; row r starts at 6 * r.
    if (!MakeIndexArray(run, run.mesh_ID, run.N, "mesh_ID")
        || !run.mem.MakeFloat1D(&run.mesh_prop, kMeshRegionLimit * 6, "mesh_prop"))
        return false;

    DebugLog(run, "++++++++++++++++++++++++++++++++++++++++++++++++\n");
    DebugLog(run, "Search for mesh_deltax_inner, mesh_deltax_outer ..... \n\n");
    if (!run.mem.MakeFloat1D(&run.mesh_deltax_inner, run.imax + 1, "mesh_deltax_inner")
        || !run.mem.MakeFloat1D(&run.mesh_deltay_inner, run.jmax + 1, "mesh_deltay_inner")
        || !run.mem.MakeFloat1D(&run.mesh_deltaz_inner, run.kmax + 1, "mesh_deltaz_inner")
        || !run.mem.MakeFloat1D(&run.mesh_deltax_outer, run.imax + 1, "mesh_deltax_outer")
        || !run.mem.MakeFloat1D(&run.mesh_deltay_outer, run.jmax + 1, "mesh_deltay_outer")
        || !run.mem.MakeFloat1D(&run.mesh_deltaz_outer, run.kmax + 1, "mesh_deltaz_outer"))
        return false;
    FillHalfCells(run.imax, par.deltax_no, par.deltax_is, par.deltax_ie, par.deltax, run.mesh_deltax_inner,
                  run.mesh_deltax_outer);
    FillHalfCells(run.jmax, par.deltay_no, par.deltay_js, par.deltay_je, par.deltay, run.mesh_deltay_inner,
                  run.mesh_deltay_outer);
    FillHalfCells(run.kmax, par.deltaz_no, par.deltaz_ks, par.deltaz_ke, par.deltaz, run.mesh_deltaz_inner,
                  run.mesh_deltaz_outer);

    DebugLog(run, "++++++++++++++++++++++++++++++++++++++++++++++++\n");
    DebugLog(run, "Generate mesh_ID and mesh_prop \n\n");
    // Regions are distinct, so a lookup by value finds exactly the region that a scan of the
    // regions in order would find first; the numbering stays that of the scan.
    const int regions = NumberRegions<6>(
        run.imax, run.jmax, run.kmax, run.threads, kMeshRegionLimit, run.mesh_ID,
        [&](int k, int i, int j, float* tuple) {
            // Readers of mesh_prop pick entries by position, among them the averaging and the
            // device sizes, so this order must not change without them.
            tuple[0] = run.mesh_deltax_inner[i];
            tuple[1] = run.mesh_deltax_outer[i];
            tuple[2] = run.mesh_deltay_inner[j];
            tuple[3] = run.mesh_deltay_outer[j];
            tuple[4] = run.mesh_deltaz_inner[k];
            tuple[5] = run.mesh_deltaz_outer[k];
        },
        [&](int r, const float* tuple) { std::memcpy(run.mesh_prop + 6 * r, tuple, 6 * sizeof(float)); });
    // Tested ahead of the general negative result, so that a lack of memory is not reported as too
    // many regions.
    if (regions == kRegionsOutOfMemory) {
        ReportOutOfMemory(run, "the mesh region search tables (int)", RegionSearchBytes(run));
        return false;
    }
    if (regions < 0) {
        DebugLog(run, "-------------------------------------------\n");
        DebugLog(run, "Identified number of mesh region exceeds the maximun %d limitation\n\n", kMeshRegionLimit);
        return false;
    }
    run.mesh_region_no = regions;
    DebugLog(run, "-----------------------------------------------------\n");
    DebugLog(run, "     Number of identified mesh regions : %d   \n\n", regions);
    DebugLog(run, "-----------------------------------------------------\n");
    DebugLog(run, "Properties of identified grid regions\n");
    DebugLog(run, "deltax_inner deltax_outer deltay_inner deltay_outer deltaz_inner deltaz_outer \n\n");
    for (int r = 0; r < regions; ++r) {
        const float* p = run.mesh_prop + 6 * r;
        DebugLog(run, "%d %f %f %f %f %f %f\n", r, p[0], p[1], p[2], p[3], p[4], p[5]);
    }
    if (run.debugDump) {
        CheckLog(run, "--------------------------------------\n");
        CheckLog(run, "-------------- mesh_ID ---------------\n");
        CheckLog(run, "--------------------------------------\n\n");
        CheckLog(run, "k   i    j     mesh_ID                \n\n");
        for (int k = 0; k <= run.kmax; ++k)
            for (int i = 0; i <= run.imax; ++i)
                for (int j = 0; j <= run.jmax; ++j)
                    CheckLog(run, "%d %d %d %d\n", k, i, j, run.mesh_ID[run.ID_mapping[k][i][j]]);
    }

    // The per-axis tables have served their purpose: mesh_prop now holds their values by region,
    // reached through mesh_ID.
    run.mem.FreeFloat1D(&run.mesh_deltax_inner);
    run.mem.FreeFloat1D(&run.mesh_deltay_inner);
    run.mem.FreeFloat1D(&run.mesh_deltaz_inner);
    run.mem.FreeFloat1D(&run.mesh_deltax_outer);
    run.mem.FreeFloat1D(&run.mesh_deltay_outer);
    run.mem.FreeFloat1D(&run.mesh_deltaz_outer);
    return true;
}
