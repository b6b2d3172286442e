// Phases 4 and 5: the material seen by every E and H component, the lumped resistors and
// capacitors folded into it, and the E and H regions.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>
#include <thread>
#include <unordered_map>
#include <vector>

#include "Parallel.h"
#include "Phases.h"
#include "ReadPar.h"
#include "RegionKey.h"

namespace {

// Works out which material each field component sees and sorts the nodes into regions with equal
// material and mesh data. BuildElectricRegions presets vacuum, lets AverageEdgeDielectric blend
// the dielectric boxes around each edge, changes the edges under lumped devices and then numbers
// the distinct combinations. BuildMagneticRegions takes one material for the whole grid, so it
// reuses the mesh regions and their numbers without a search. It frees the box arrays at its end
// and therefore has to come after the electric phase. Both read mesh_ID and mesh_prop, so the mesh
// regions must exist first.
struct Quarter {
    double di, dj, dk;   // offset of the quarter centre from the node, cell-index units
    int wa, wb;          // the two half-cell sizes (tuple positions) whose product is the weight
};

// Tuple positions: 0 x inner, 1 x outer, 2 y inner, 3 y outer, 4 z inner, 5 z outer.
const Quarter kQuartersEx[4] = {{0.5, 0.5, 0.5, 2, 4}, {0.5, -0.5, 0.5, 3, 4}, {0.5, -0.5, -0.5, 3, 5}, {0.5, 0.5, -0.5, 2, 5}};
// In each table the offset along the edge's own axis stays +1/2, the middle of the edge, while the
// other two take both signs. An offset of +1/2 goes with that axis's inner half cell and -1/2 with
// the outer one; a mismatch would weight a quarter with its neighbour's size.
const Quarter kQuartersEy[4] = {{0.5, 0.5, 0.5, 0, 4}, {-0.5, 0.5, 0.5, 1, 4}, {-0.5, 0.5, -0.5, 1, 5}, {0.5, 0.5, -0.5, 0, 5}};
const Quarter kQuartersEz[4] = {{0.5, 0.5, 0.5, 0, 2}, {-0.5, 0.5, 0.5, 1, 2}, {-0.5, -0.5, 0.5, 1, 3}, {0.5, -0.5, 0.5, 0, 3}};

double ClampCentre(double x, int max)
{
    // A centre outside the grid is mirrored to the centre of the boundary cell: with max = 10,
    // -0.5 becomes 0.5 and 10.5 becomes 9.5. A boundary node thus sees the material just inside
    // it.
    if (x < 0.0)
        return 0.5;
    if (x > max)
        return max - 0.5;
    return x;
}

} // namespace

// Writes the averaged permittivity and loss of the three edges at each node that a box contains,
// and leaves other nodes as they are, so the caller must preset the output arrays. Box bounds are
// node indices with both ends included, and where boxes overlap the one with the higher index
// wins. Returns 1 on success and 0 when the maps cannot be made or a parallel pass reports
// failure.
int AverageEdgeDielectric(int M, const int* diel_is, const int* diel_ie, const int* diel_js, const int* diel_je,
                          const int* diel_ks, const int* diel_ke, const float* diel_eps_E, const float* diel_loss_E,
                          int*** ID_mapping, const unsigned short* mesh_ID, const float* mesh_prop, float*** EX_eps,
                          float*** EY_eps, float*** EZ_eps, float*** EX_loss, float*** EY_loss, float*** EZ_loss,
                          int imax, int jmax, int kmax, int threads)
{
    const Quarter* quarters[3] = {kQuartersEx, kQuartersEy, kQuartersEz};
    float*** epsOut[3] = {EX_eps, EY_eps, EZ_eps};
    float*** lossOut[3] = {EX_loss, EY_loss, EZ_loss};

    // A node is recomputed by every box that contains it, each time from scratch, so its values
    // are those that the last such box computes. And a box that contains a quarter centre of the
    // node (i +- 1/2, or its clamped mirror, in each axis) contains the node too, so the scan of
    // boxes 0 .. b finds the last box of all that contains the quarter's cell. Marking each node
    // and each cell with its last box first lets every node be computed once from table look-ups,
    // the planes independently, with the same values.
    const size_t I = static_cast<size_t>(imax) + 1, J = static_cast<size_t>(jmax) + 1;
    // Cells are one fewer than nodes on each axis, so the cell map has strides of its own.
    const size_t CI = static_cast<size_t>(imax), CJ = static_cast<size_t>(jmax);
    // Left unset here: each thread clears its own planes, which also spreads the first touch.
    std::unique_ptr<int[]> nodeBox(new (std::nothrow) int[AveragingNodeMapSize(imax, jmax, kmax)]);
    std::unique_ptr<int[]> cellBox(new (std::nothrow) int[AveragingCellMapSize(imax, jmax, kmax)]);
    if (!nodeBox || !cellBox)
        return 0;

    // Marks planes k0 .. k1-1 only. Each slab goes through the boxes in ascending order, so a
    // later box overwrites an earlier one just as it would in a single scan.
    auto mark = [&](int k0, int k1) {
        std::fill(&nodeBox[k0 * I * J], &nodeBox[0] + k1 * I * J, -1);
        // Node plane kmax has no cell plane above it. A slab that holds only that plane has
        // nothing to clear in the cell map.
        const int c1 = std::min(k1, kmax);
        if (k0 < c1)
            std::fill(&cellBox[k0 * CI * CJ], &cellBox[0] + c1 * CI * CJ, -1);
        for (int b = 0; b < M; ++b) {
            // Cutting the box to the slab's planes keeps two threads from writing the same entry.
            const int ks = std::max(diel_ks[b], k0), ke = std::min(diel_ke[b], k1 - 1);
            const int is = std::max(diel_is[b], 0), ie = std::min(diel_ie[b], imax);
            const int js = std::max(diel_js[b], 0), je = std::min(diel_je[b], jmax);
            for (int k = ks; k <= ke; ++k)
                for (int i = is; i <= ie; ++i)
                    for (int j = js; j <= je; ++j) {
                        // A box over nodes 2 .. 4 marks nodes 2, 3, 4 but only cells 2 and 3 along
                        // that axis. A box of no thickness marks nodes and no cell, so its nodes
                        // are recomputed from the boxes around it and its own material does not
                        // enter.
                        nodeBox[(k * I + i) * J + j] = b;
                        // Cell (i, j, k) has its centre inside when the box reaches node + 1.
                        if (k + 1 <= diel_ke[b] && i + 1 <= diel_ie[b] && j + 1 <= diel_je[b])
                            cellBox[(k * CI + i) * CJ + j] = b;
                    }
        }
    };
    // The cell whose centre a quarter at node + offset (clamped into the grid) lies in, for the
    // offsets -1/2 (entry 0) and +1/2 (entry 1) of every node of each axis.
    auto cellTable = [](int max) {
        // Truncating a centre gives its cell. For max = 3 the pairs for nodes 0 .. 3 are (0,0),
        // (0,1), (1,2) and (2,2), the first and last showing the mirrored ends.
        std::vector<int> t(2 * (static_cast<size_t>(max) + 1));
        for (int n = 0; n <= max; ++n)
            for (int side = 0; side < 2; ++side)
                t[2 * n + side] = static_cast<int>(ClampCentre(n + (side ? 0.5 : -0.5), max));
        return t;
    };
    const std::vector<int> cellI = cellTable(imax), cellJ = cellTable(jmax), cellK = cellTable(kmax);
    auto cellOf = [](const std::vector<int>& table, int node, double offset) {
        return table[2 * node + (offset > 0 ? 1 : 0)];
    };
    // Writes only to its own planes but reads cell plane k - 1 too, which at k0 belongs to the
    // slab below. All marking must therefore be complete before any of these jobs starts.
    auto planes = [&](int k0, int k1) {
        for (int k = k0; k < k1; ++k)
            for (int i = 0; i <= imax; ++i)
                for (int j = 0; j <= jmax; ++j) {
                    // No box contains this node, so it keeps the preset values.
                    if (nodeBox[(k * I + i) * J + j] < 0)
                        continue;
                    // The half cells around the node, from which the quarters take their weights.
                    const float* tuple = mesh_prop + 6 * mesh_ID[ID_mapping[k][i][j]];
                    for (int c = 0; c < 3; ++c) {
                        double sumEps = 0.0, sumLoss = 0.0, sumWeight = 0.0;
                        for (int q = 0; q < 4; ++q) {
                            const Quarter& qu = quarters[c][q];
                            const int ci = cellOf(cellI, i, qu.di);
                            const int cj = cellOf(cellJ, j, qu.dj);
                            const int ck = cellOf(cellK, k, qu.dk);
                            const int s = cellBox[(ck * CI + ci) * CJ + cj];
                            // A quarter that no box contains is vacuum. (Carrying the quarter
                            // before it would give air beside a substrate the substrate's value.)
                            const float eps = s >= 0 ? diel_eps_E[s] : 1.0f;
                            const float loss = s >= 0 ? diel_loss_E[s] : 0.0f;
                            // The quarter's area across the edge. Take an Ex edge with both y half
                            // cells 0.2, z inner 0.1 in air and z outer 0.3 in permittivity 4: the
                            // weights are 0.02 twice and 0.06 twice, and the mean is (0.04 * 1 +
                            // 0.12 * 4) / 0.16 = 3.25.
                            const double w = static_cast<double>(tuple[qu.wa]) * tuple[qu.wb];
                            sumEps += eps * w;
                            sumLoss += loss * w;
                            sumWeight += w;
                        }
                        epsOut[c][k][i][j] = static_cast<float>(sumEps / sumWeight);
                        lossOut[c][k][i][j] = static_cast<float>(sumLoss / sumWeight);
                    }
                }
    };
    // No more slabs than node planes, so none is empty, and at least one.
    const int T = std::max(1, std::min(threads, kmax + 1));
    auto inParallel = [&](auto&& job) {
        // Neighbouring slabs share the same bound expression, so they meet without gap or overlap:
        // 10 planes over 4 slabs split at 0, 2, 5, 7, 10.
        return RunSlabs(T, [&](int t) { job((kmax + 1) * t / T, (kmax + 1) * (t + 1) / T); });
    };
    // The && also keeps the order: the averaging starts only once the marking has succeeded.
    return inParallel(mark) && inParallel(planes) ? 1 : 0;
}

// Entries in the node map. BuildElectricRegions uses the same function for its out-of-memory
// message, so the size reported is the size asked for. The casts come before the products so that
// a large grid does not overflow int.
size_t AveragingNodeMapSize(int imax, int jmax, int kmax)
{
    return (static_cast<size_t>(kmax) + 1) * (static_cast<size_t>(imax) + 1) * (static_cast<size_t>(jmax) + 1);
}

// Never 0, so the map has a first element to point at even when an axis has no cells.
size_t AveragingCellMapSize(int imax, int jmax, int kmax)
{
    return std::max<size_t>(1, static_cast<size_t>(kmax) * static_cast<size_t>(imax) * static_cast<size_t>(jmax));
}

namespace {

// One lumped element: direction 1, 2 or 3 for x, y or z, its value, and the node range it covers
// with both ends included.
struct Device {
    int direction, value, is, ie, js, je, ks, ke;
};

// The order of the integers in a property row is fixed here, for resistors and capacitors alike.
Device DeviceRecord(const int* prop)
{
    return {prop[0], prop[1], prop[2], prop[3], prop[4], prop[5], prop[6], prop[7]};
}

// The six half cells of a node, as a pointer into mesh_prop. The arguments run i, j, k while the
// map is indexed [k][i][j].
const float* TupleAt(const SolverRun& run, int i, int j, int k)
{
    return run.mesh_prop + 6 * run.mesh_ID[run.ID_mapping[k][i][j]];
}

// Length along the device's direction and its two widths across it, from the half cells.
struct DeviceSize {
    double L, W1, W2;
};

// Measures along lines through the device's first corner. That is enough because the half cells of
// an axis depend only on the index along that axis. A direction outside 1 .. 3 gives zeros, which
// the callers avoid by skipping such devices.
DeviceSize SizeOf(const SolverRun& run, const Device& d)
{
    DeviceSize s{0.0, 0.0, 0.0};
    double sx = 0.0, sy = 0.0, sz = 0.0;
    switch (d.direction) {
    case 1:
        // The length counts whole cells between the end nodes, each twice its inner half. Nodes 3
        // .. 5 with cells of 0.2 give 0.4.
        for (int i = d.is; i <= d.ie - 1; ++i)
            s.L += 2.0 * TupleAt(run, i, d.js, d.ks)[0];
        // Across the device each node brings the half cells on both of its sides, because each
        // edge carries current through the area around it. A device one node wide is thus one cell
        // wide and not 0: with half cells of 0.1 it measures 0.2.
        for (int j = d.js; j <= d.je; ++j)
            sy += static_cast<double>(TupleAt(run, d.is, j, d.ks)[2]) + TupleAt(run, d.is, j, d.ks)[3];
        for (int k = d.ks; k <= d.ke; ++k)
            sz += static_cast<double>(TupleAt(run, d.is, d.js, k)[4]) + TupleAt(run, d.is, d.js, k)[5];
        s.W1 = sy;
        s.W2 = sz;
        break;
    case 2:
        for (int j = d.js; j <= d.je - 1; ++j)
            s.L += 2.0 * TupleAt(run, d.is, j, d.ks)[2];
        for (int i = d.is; i <= d.ie; ++i)
            sx += static_cast<double>(TupleAt(run, i, d.js, d.ks)[0]) + TupleAt(run, i, d.js, d.ks)[1];
        for (int k = d.ks; k <= d.ke; ++k)
            sz += static_cast<double>(TupleAt(run, d.is, d.js, k)[4]) + TupleAt(run, d.is, d.js, k)[5];
        s.W1 = sx;
        s.W2 = sz;
        break;
    case 3:
        for (int k = d.ks; k <= d.ke - 1; ++k)
            s.L += 2.0 * TupleAt(run, d.is, d.js, k)[4];
        for (int i = d.is; i <= d.ie; ++i)
            sx += static_cast<double>(TupleAt(run, i, d.js, d.ks)[0]) + TupleAt(run, i, d.js, d.ks)[1];
        for (int j = d.js; j <= d.je; ++j)
            sy += static_cast<double>(TupleAt(run, d.is, j, d.ks)[2]) + TupleAt(run, d.is, j, d.ks)[3];
        s.W1 = sx;
        s.W2 = sy;
        break;
    default:
        break;
    }
    return s;
}

// Calls f(eps, loss) for every edge of the device's edge set.
template <typename F>
void ForEachDeviceEdge(SolverRun& run, const Device& d, F f)
{
    float*** eps = nullptr;
    float*** loss = nullptr;
    // Edge i runs from node i to i + 1, so along the device the last node starts no edge of it and
    // the range is one shorter; across it all nodes count. A device whose two end nodes coincide
    // has no edges and changes nothing.
    int ie = d.ie, je = d.je, ke = d.ke;
    switch (d.direction) {
    case 1: eps = run.EX_eps; loss = run.EX_loss; ie = d.ie - 1; break;
    case 2: eps = run.EY_eps; loss = run.EY_loss; je = d.je - 1; break;
    case 3: eps = run.EZ_eps; loss = run.EZ_loss; ke = d.ke - 1; break;
    default: return;
    }
    // f gets references into the arrays, so what it assigns stays there.
    for (int k = d.ks; k <= ke; ++k)
        for (int i = d.is; i <= ie; ++i)
            for (int j = d.js; j <= je; ++j)
                f(eps[k][i][j], loss[k][i][j]);
}

// Turns each resistor into a conductivity spread evenly over its edges. Where two resistors share
// an edge the later one stands, since the loss is replaced and not added to.
void AddResistors(SolverRun& run)
{
    const CReadPar& par = *run.par;
    for (int r = 0; r < par.Res_no; ++r) {
        const Device d = DeviceRecord(par.Res_prop[r]);
        if (d.direction < 1 || d.direction > 3)
            continue;
        const DeviceSize s = SizeOf(run, d);
        // From R = L / (sigma * W1 * W2). A length of 0.002, widths of 0.001 and a value of 50
        // give 0.002 / (0.000001 * 50) = 40.
        const float sigma = static_cast<float>(s.L / (s.W1 * s.W2 * d.value));
        // The dielectric's own loss on the edge is dropped, while its averaged permittivity stays.
        ForEachDeviceEdge(run, d, [sigma](float&, float& loss) { loss = sigma; });
    }
}

// Runs after AddResistors and sets the loss to 0, so an edge that both kinds cover ends up without
// the resistor's conductivity.
void AddCapacitors(SolverRun& run)
{
    const CReadPar& par = *run.par;
    const double eps0 = run.eps0;
    for (int c = 0; c < par.Cap_no; ++c) {
        const Device d = DeviceRecord(par.Cap_prop[c]);
        if (d.direction < 1 || d.direction > 3)
            continue;
        const DeviceSize s = SizeOf(run, d);
        const double C = d.value;
        ForEachDeviceEdge(run, d, [&](float& eps, float& loss) {
            const double e = eps;
            // Multiplied out this is e + C * L / (eps0 * W1 * W2): the capacitor adds to the
            // dielectric already there, and capacitors on the same edge add up. With e = 4 and an
            // added term of 10 it is (10 / 4 + 1) * 4 = 14.
            eps = static_cast<float>((C * s.L / (e * eps0 * s.W1 * s.W2) + 1.0) * e);
            loss = 0.0f;
        });
    }
}

// The format has to take one int and six floating-point values, as kRegionRow and kMeshRow do.
void WriteRegionRows(SolverRun& run, const float* table, int count, const char* format)
{
    for (int r = 0; r < count; ++r) {
        const float* p = table + 6 * r;
        DebugLog(run, format, r, p[0], p[1], p[2], p[3], p[4], p[5]);
    }
}

void DumpNodeMap(SolverRun& run, const char* name, const unsigned short* map)
{
    CheckLog(run, "---------------------------------------------\n");
    CheckLog(run, "-------------- %s ---------------\n", name);
    CheckLog(run, "---------------------------------------------\n\n");
    CheckLog(run, "k   i    j     %s                \n\n", name);
    for (int k = 0; k <= run.kmax; ++k)
        for (int i = 0; i <= run.imax; ++i)
            for (int j = 0; j <= run.jmax; ++j)
                CheckLog(run, "%d %d %d %d\n", k, i, j, map[run.ID_mapping[k][i][j]]);
}

// Planes come first, then i, then j. Free3D has to be given the same first two sizes.
bool Make3D(SolverRun& run, float****handle, const char* name)
{
    return run.mem.MakeFloat3D(handle, run.kmax + 1, run.imax + 1, run.jmax + 1, name) != 0;
}

// Sets every entry of each array to its value, the planes shared out over the run's threads
// (the first touch of these large arrays is most of their cost).
void Fill3D(SolverRun& run, std::initializer_list<std::pair<float***, float>> arrays)
{
    const int planes = run.kmax + 1;
    // As in the averaging, at most one slab per plane, so that no thread gets an empty range.
    const int T = std::max(1, std::min(run.threads, planes));
    auto fill = [&](int k0, int k1) {
        for (const auto& [a, value] : arrays)
            for (int k = k0; k < k1; ++k)
                for (int i = 0; i <= run.imax; ++i)
                    std::fill(a[k][i], a[k][i] + run.jmax + 1, value);
    };
    RunSlabs(T, [&](int t) { fill(planes * t / T, planes * (t + 1) / T); });
}

void Free3D(SolverRun& run, float****handle)
{
    run.mem.FreeFloat3D(handle, run.kmax + 1, run.imax + 1);
}

const char* const kRegionRow = "%d   %f   %f   %f   %f   %f   %f\n";
const char* const kMeshRow = "%d %f %f %f %f %f %f\n";
const char* const kMeshColumns =
    "\ndeltax_inner deltax_outer deltay_inner deltay_outer deltaz_inner deltaz_outer\n\n";

} // namespace

// The steps build on each other: vacuum everywhere, then the averaged boxes, then the devices,
// then the region search over the result. Returns false when memory runs out or when there are
// more than kERegionLimit distinct combinations.
bool BuildElectricRegions(SolverRun& run)
{
    DebugLog(run, "==========================================================\n");
    DebugLog(run, "===== Generate electric field grid region infomation =====\n");
    DebugLog(run, "==========================================================\n\n");
    if (!Make3D(run, &run.EX_eps, "EX_eps") || !Make3D(run, &run.EY_eps, "EY_eps") || !Make3D(run, &run.EZ_eps, "EZ_eps")
        || !Make3D(run, &run.EX_loss, "EX_loss") || !Make3D(run, &run.EY_loss, "EY_loss")
        || !Make3D(run, &run.EZ_loss, "EZ_loss") || !MakeIndexArray(run, run.grid_prop_ID_E, run.N, "grid_prop_ID_E")
        || !run.mem.MakeFloat1D(&run.grid_region_prop_E, kERegionLimit * 6, "grid_region_prop_E")
        || !run.mem.MakeFloat1D(&run.mesh_coef_E, kERegionLimit * 6, "mesh_coef_E"))
        return false;
    DebugLog(run, "-----------------------------------------------------\n");
    DebugLog(run, "Search for EX_eps, EX_loss...... for dielectric \n\n");

    // Nodes that no box covers see vacuum.
    Fill3D(run, {{run.EX_eps, 1.0f}, {run.EY_eps, 1.0f}, {run.EZ_eps, 1.0f},
                 {run.EX_loss, 0.0f}, {run.EY_loss, 0.0f}, {run.EZ_loss, 0.0f}});
    // Must follow the vacuum fill, since nodes outside the boxes are not written here.
    if (!AverageEdgeDielectric(run.diel_box_no, run.diel_is, run.diel_ie, run.diel_js, run.diel_je, run.diel_ks,
                               run.diel_ke, run.diel_eps_E, run.diel_loss_E, run.ID_mapping, run.mesh_ID,
                               run.mesh_prop, run.EX_eps, run.EY_eps, run.EZ_eps, run.EX_loss, run.EY_loss,
                               run.EZ_loss, run.imax, run.jmax, run.kmax, run.threads)) {
        ReportOutOfMemory(run, "the box maps of the averaging (int nodeBox, cellBox)",
                          (AveragingNodeMapSize(run.imax, run.jmax, run.kmax)
                           + AveragingCellMapSize(run.imax, run.jmax, run.kmax))
                              * sizeof(int));
        return false;
    }
    // Devices come after the averaging, which computes its nodes from scratch and would wipe them
    // out. The capacitors also need the averaged permittivity as their starting point.
    AddResistors(run);
    AddCapacitors(run);
    DebugLog(run, "------------------------------------------------\n");
    DebugLog(run, "Generate grid_prop_ID_E and grid_region_prop_E\n\n");

    // The node index runs j fastest, then i, then k, so node n lies at (k, i, j) of the scan.
    const int regions = NumberRegions<12>(
        run.imax, run.jmax, run.kmax, run.threads, kERegionLimit, run.grid_prop_ID_E,
        [&](int k, int i, int j, float* values) {
            // The key joins six material values and six half cells, so two nodes share a region
            // only when all twelve agree. One uniform material over two mesh regions still makes
            // two E regions.
            const float* tuple = run.mesh_prop + 6 * run.mesh_ID[run.ID_mapping[k][i][j]];
            values[0] = run.EX_eps[k][i][j];
            values[1] = run.EX_loss[k][i][j];
            values[2] = run.EY_eps[k][i][j];
            values[3] = run.EY_loss[k][i][j];
            values[4] = run.EZ_eps[k][i][j];
            values[5] = run.EZ_loss[k][i][j];
            std::memcpy(values + 6, tuple, 6 * sizeof(float));
        },
        [&](int r, const float* values) {
            // The key is split over two tables with the same row number, so one ID per node finds
            // both its material and its half cells.
            std::memcpy(run.grid_region_prop_E + 6 * r, values, 6 * sizeof(float));
            std::memcpy(run.mesh_coef_E + 6 * r, values + 6, 6 * sizeof(float));
        });
    // As in the mesh search, lack of memory is told apart from too many regions.
    if (regions == kRegionsOutOfMemory) {
        ReportOutOfMemory(run, "the E region search tables (int)", RegionSearchBytes(run));
        return false;
    }
    if (regions < 0) {
        DebugLog(run, "-------------------------------------------\n");
        DebugLog(run, "Identified number of regions exceeds the maximun %d limitation\n\n", kERegionLimit);
        return false;
    }
    run.E_region_no = regions;

    DebugLog(run, "------------------------------------------------------------------------------\n");
    DebugLog(run, "Number of identified electric field grid regions (including Region 0) : %d\n\n", regions);
    DebugLog(run, "------------------------------------------------------------------------------\n\n");
    DebugLog(run, "Properties of identified Electric Field grid regions\n");
    DebugLog(run, "EX_eps   EX_loss   EY_eps   EY_loss   EZ_eps   EZ_loss\n\n");
    WriteRegionRows(run, run.grid_region_prop_E, regions, kRegionRow);
    DebugLog(run, "%s", kMeshColumns);
    WriteRegionRows(run, run.mesh_coef_E, regions, kMeshRow);
    if (run.debugDump)
        DumpNodeMap(run, "grid_prop_ID_E", run.grid_prop_ID_E);

    // Only the region search needed the values node by node; the distinct ones remain in
    // grid_region_prop_E.
    Free3D(run, &run.EX_eps);
    Free3D(run, &run.EY_eps);
    Free3D(run, &run.EZ_eps);
    Free3D(run, &run.EX_loss);
    Free3D(run, &run.EY_loss);
    Free3D(run, &run.EZ_loss);
    return true;
}

// Needs no region search: with the same material everywhere, nodes differ only in their half
// cells, and the mesh regions already sort them by those.
bool BuildMagneticRegions(SolverRun& run)
{
    DebugLog(run, "==========================================================\n");
    DebugLog(run, "===== Generate magnetic field grid region infomation =====\n");
    DebugLog(run, "==========================================================\n\n");
    if (!Make3D(run, &run.HX_mu, "HX_mu") || !Make3D(run, &run.HY_mu, "HY_mu") || !Make3D(run, &run.HZ_mu, "HZ_mu")
        || !Make3D(run, &run.HX_loss, "HX_loss") || !Make3D(run, &run.HY_loss, "HY_loss")
        || !Make3D(run, &run.HZ_loss, "HZ_loss") || !MakeIndexArray(run, run.grid_prop_ID_H, run.N, "grid_prop_ID_H")
        || !run.mem.MakeFloat1D(&run.grid_region_prop_H, kHRegionLimit * 6, "grid_region_prop_H")
        || !run.mem.MakeFloat1D(&run.mesh_coef_H, kHRegionLimit * 6, "mesh_coef_H"))
        return false;
    DebugLog(run, "---------------------------------------------------\n");
    DebugLog(run, "Search for HX_mu, HX_loss...... for dielectric \n\n");

    // The first partitioned box holds for the whole grid; with no box at all, vacuum.
    const float mu = run.diel_box_no > 0 ? run.diel_mu_H[0] : 1.0f;
    const float loss = run.diel_box_no > 0 ? run.diel_loss_H[0] : 0.0f;
    Fill3D(run, {{run.HX_mu, mu}, {run.HY_mu, mu}, {run.HZ_mu, mu},
                 {run.HX_loss, loss}, {run.HY_loss, loss}, {run.HZ_loss, loss}});
    DebugLog(run, "------------------------------------------------\n");
    DebugLog(run, "Generate grid_prop_ID_H and grid_region_prop_H\n\n");

    // Region r here is mesh region r. The tables above are sized by kHRegionLimit, so that limit
    // has to be at least the number of mesh regions.
    run.H_region_no = run.mesh_region_no;
    for (int r = 0; r < run.H_region_no; ++r) {
        float* m = run.grid_region_prop_H + 6 * r;
        m[0] = mu;
        m[1] = loss;
        m[2] = mu;
        m[3] = loss;
        m[4] = mu;
        m[5] = loss;
        const float* t = run.mesh_prop + 6 * r;
        float* h = run.mesh_coef_H + 6 * r;
        // Both entries of each pair take the inner half cell, so a pair adds up to the full width
        // of the cell above the node. With inner 0.1 and outer 0.3 the H pair is 0.1, 0.1 and its
        // sum 0.2, where the E pair keeps 0.1, 0.3.
        h[0] = t[0];
        h[1] = t[0];
        h[2] = t[2];
        h[3] = t[2];
        h[4] = t[4];
        h[5] = t[4];
    }
    // The numbers carry over unchanged because the rows above were written in mesh region order.
    for (int n = 0; n < run.N; ++n)
        run.grid_prop_ID_H[n] = run.mesh_ID[n];

    DebugLog(run, "------------------------------------------------------------------------------\n");
    DebugLog(run, "Number of identified magnetic field grid regions (including Region 0) : %d\n\n", run.H_region_no);
    DebugLog(run, "------------------------------------------------------------------------------\n\n");
    DebugLog(run, "HX_mu   HX_loss   HY_mu   HY_loss   HZ_mu   HZ_loss\n\n");
    WriteRegionRows(run, run.grid_region_prop_H, run.H_region_no, kRegionRow);
    DebugLog(run, "%s", kMeshColumns);
    WriteRegionRows(run, run.mesh_coef_H, run.H_region_no, kMeshRow);
    if (run.debugDump)
        DumpNodeMap(run, "grid_prop_ID_H", run.grid_prop_ID_H);

    // The box arrays end here. BuildElectricRegions reads them for its averaging, and this method
    // has taken what it needs into mu and loss.
    CMem_Make& mem = run.mem;
    mem.FreeInt1D(&run.diel_is);
    mem.FreeInt1D(&run.diel_ie);
    mem.FreeInt1D(&run.diel_js);
    mem.FreeInt1D(&run.diel_je);
    mem.FreeInt1D(&run.diel_ks);
    mem.FreeInt1D(&run.diel_ke);
    mem.FreeFloat1D(&run.diel_eps_E);
    mem.FreeFloat1D(&run.diel_loss_E);
    mem.FreeFloat1D(&run.diel_mu_H);
    mem.FreeFloat1D(&run.diel_loss_H);
    Free3D(run, &run.HX_mu);
    Free3D(run, &run.HY_mu);
    Free3D(run, &run.HZ_mu);
    Free3D(run, &run.HX_loss);
    Free3D(run, &run.HY_loss);
    Free3D(run, &run.HZ_loss);
    return true;
}
