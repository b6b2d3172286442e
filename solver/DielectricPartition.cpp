// Phase 3: every dielectric item, in file order, into axis-aligned boxes. A cylinder becomes one
// box per run of consecutive cells whose centres lie inside its circle.
#include "Phases.h"
#include "ReadPar.h"

namespace {

// Flattens the dielectric items into one list of boxes in the diel_* arrays of the run, where box
// n is entry n of each array. PartitionDielectrics allocates the arrays and walks the items; a
// plain box is copied, while a cylinder goes through Partition::AddCylinder, which scans the cells
// of its cross-section column by column. The shared state is diel_box_no: it counts reserved
// slots, so the slot being filled is always diel_box_no - 1. Any failure ends the whole partition
// with false.
struct Axis {
    int count;
    const int* start;
    const int* end;
    const float* size;
};

Axis AxisX(const CReadPar& p) { return {p.deltax_no, p.deltax_is, p.deltax_ie, p.deltax}; }
Axis AxisY(const CReadPar& p) { return {p.deltay_no, p.deltay_js, p.deltay_je, p.deltay}; }
Axis AxisZ(const CReadPar& p) { return {p.deltaz_no, p.deltaz_ks, p.deltaz_ke, p.deltaz}; }

// x is a position in cells and may be fractional: u + 0.5 is the centre of cell u. Cylinder
// centres pass through the same conversion, so the two can be subtracted even where cell sizes
// vary.
float Coordinate(const Axis& a, float x) { return GridCoordinate(a.count, x, a.start, a.end, a.size); }

// Filled from brace lists by position, so the field order must match those lists.
struct Material {
    float eps, loss, mu, lossH;
};

// One cylinder: the centre (first, second) over the column and the run axes, the extent along its
// own axis, and where the boxes put the column, the run and the extent (0 x, 1 y, 2 z).
struct Cylinder {
    // The radius is compared with differences of coordinates, so it is a length and not a count of
    // cells.
    float first, second, radius;
    int axisStart, axisEnd;
    Material material;
    int axisDim, columnDim, runDim;
    Axis column, run;
    int columnCells, runCells;
    const char* overflowText;
};

// Writes into the run's arrays and keeps no list of its own; the run must outlive it.
class Partition {
public:
    explicit Partition(SolverRun& run) : run_(run) {}

    // Reserves the next slot; false (after the message) when the list is full.
    bool Reserve(const char* text, int cylinder)
    {
        // Counted before the test, so a refused slot leaves the count at kDielBoxLimit + 1, and
        // the callers must stop there.
        ++run_.diel_box_no;
        if (run_.diel_box_no <= kDielBoxLimit)
            return true;
        DebugLog(run_, "--------------------------------------------------\n");
        // text is itself the format: it needs one %d when cylinder is negative and two otherwise.
        if (cylinder < 0)
            DebugLog(run_, text, kDielBoxLimit);
        else
            DebugLog(run_, text, kDielBoxLimit, cylinder);
        return false;
    }

    // Bounds made from cells are half open: cell 3 alone is first 3, last 4.
    void SetBounds(int slot, int dim, int first, int last)
    {
        int* lo[3] = {run_.diel_is, run_.diel_js, run_.diel_ks};
        int* hi[3] = {run_.diel_ie, run_.diel_je, run_.diel_ke};
        lo[dim][slot] = first;
        hi[dim][slot] = last;
    }

    void SetEnd(int slot, int dim, int last)
    {
        int* hi[3] = {run_.diel_ie, run_.diel_je, run_.diel_ke};
        hi[dim][slot] = last;
    }

    void SetMaterial(int slot, const Material& m)
    {
        run_.diel_eps_E[slot] = m.eps;
        run_.diel_loss_E[slot] = m.loss;
        run_.diel_mu_H[slot] = m.mu;
        run_.diel_loss_H[slot] = m.lossH;
    }

    // Keeps one blank slot reserved ahead, so it needs room for one more box than it produces.
    // With unit cells, radius 2 and centre (2, 2) on a 4 x 4 section, the columns give runs 1 to
    // 3, 0 to 4, 0 to 4 and 1 to 3: four boxes, five slots reserved, one given back.
    bool AddCylinder(const Cylinder& c, int number)
    {
        if (!Reserve(c.overflowText, number))
            return false;
        const double r2 = static_cast<double>(c.radius) * c.radius;
        for (int u = 0; u < c.columnCells; ++u) {
            bool open = false;
            const float p = Coordinate(c.column, u + 0.5f);
            for (int v = 0; v < c.runCells; ++v) {
                const float q = Coordinate(c.run, v + 0.5f);
                const double d1 = static_cast<double>(c.first) - p;
                const double d2 = static_cast<double>(c.second) - q;
                // Strict, so a cell whose centre lies exactly on the circle stays out, and a zero
                // radius yields no box.
                const bool inside = r2 > d1 * d1 + d2 * d2;
                // Read afresh for each cell, since closing a run moves on to the next slot.
                const int slot = run_.diel_box_no - 1;
                if (inside && !open) {
                    SetBounds(slot, c.axisDim, c.axisStart, c.axisEnd);
                    SetBounds(slot, c.columnDim, u, u + 1);
                    SetBounds(slot, c.runDim, v, v + 1);
                    SetMaterial(slot, c.material);
                    open = true;
                } else if (inside) {
                    SetEnd(slot, c.columnDim, u + 1);
                    // Only the end moves while the run goes on: opened at v = 1 as 1 to 2, it
                    // becomes 1 to 3 at v = 2.
                    SetEnd(slot, c.runDim, v + 1);
                } else if (open) {
                    // The first cell outside closes the run. Its box is already complete, so all
                    // that is left is to reserve the slot for the next one.
                    if (!Reserve(c.overflowText, number))
                        return false;
                    open = false;
                }
            }
            // A run that reaches the last cell meets no outside cell to close it. Without this,
            // the next column's first run would overwrite its box.
            if (open && !Reserve(c.overflowText, number))
                return false;
        }
        --run_.diel_box_no; // the slot reserved for a run that did not come
        return true;
    }

private:
    SolverRun& run_;
};

} // namespace

// Boxes keep the order of the items, and on success diel_box_no is their exact number. False means
// an allocation failed or the list is full.
bool PartitionDielectrics(SolverRun& run)
{
    const CReadPar& par = *run.par;
    DebugLog(run, "=======================================================\n");
    DebugLog(run, "============== Partition dielectrics ==================\n");
    DebugLog(run, "=======================================================\n\n");
    CMem_Make& mem = run.mem;
    // The length of these arrays is the limit Reserve tests, so the two must change together.
    if (!mem.MakeInt1D(&run.diel_is, kDielBoxLimit, "diel_is") || !mem.MakeInt1D(&run.diel_ie, kDielBoxLimit, "diel_ie")
        || !mem.MakeInt1D(&run.diel_js, kDielBoxLimit, "diel_js") || !mem.MakeInt1D(&run.diel_je, kDielBoxLimit, "diel_je")
        || !mem.MakeInt1D(&run.diel_ks, kDielBoxLimit, "diel_ks") || !mem.MakeInt1D(&run.diel_ke, kDielBoxLimit, "diel_ke")
        || !mem.MakeFloat1D(&run.diel_eps_E, kDielBoxLimit, "diel_eps_E")
        || !mem.MakeFloat1D(&run.diel_loss_E, kDielBoxLimit, "diel_loss_E")
        || !mem.MakeFloat1D(&run.diel_mu_H, kDielBoxLimit, "diel_mu_H")
        || !mem.MakeFloat1D(&run.diel_loss_H, kDielBoxLimit, "diel_loss_H"))
        return false;
    DebugLog(run, "++++++++++++++++++++++++++++++++++++++++++++++++\n");
    DebugLog(run, " Start partitioning dielectric \n\n");

    Partition list(run);
    run.diel_box_no = 0;
    // Each type has its own input arrays and so its own counter: types 0, 3, 0, 1 read box 0, z
    // cylinder 0, box 1 and x cylinder 0.
    int nextBox = 0, nextX = 0, nextY = 0, nextZ = 0;
    const Axis ax = AxisX(par), ay = AxisY(par), az = AxisZ(par);
    for (int d = 0; d < par.diel_no; ++d) {
        switch (par.diel_type[d]) {
        case 0: {
            // -1 selects the message without a cylinder number.
            if (!list.Reserve("Number of total dielectric exceeds maximun %d in normal dielectric !\n\n", -1))
                return false;
            const int slot = run.diel_box_no - 1;
            const int b = nextBox++;
            list.SetBounds(slot, 0, par.diel_no_normal_is[b], par.diel_no_normal_ie[b]);
            list.SetBounds(slot, 1, par.diel_no_normal_js[b], par.diel_no_normal_je[b]);
            list.SetBounds(slot, 2, par.diel_no_normal_ks[b], par.diel_no_normal_ke[b]);
            list.SetMaterial(slot, {par.diel_no_normal_eps_E[b], par.diel_no_normal_loss_E[b],
                                    par.diel_no_normal_mu_H[b], par.diel_no_normal_loss_H[b]});
            break;
        }
        case 1: {
            const int c = nextX++;
            // The centre, the dimension numbers, the axes and the cell counts must name the same
            // directions in the same order: here columns along y (1, ay, jmax) and runs along z
            // (2, az, kmax). A mismatch would still compile and put the boxes on the wrong axes.
            const Cylinder cyl{Coordinate(ay, par.diel_cyn_jc_x[c]), Coordinate(az, par.diel_cyn_kc_x[c]),
                               par.diel_cyn_radius_x[c], par.diel_cyn_is_x[c], par.diel_cyn_ie_x[c],
                               {par.diel_cyn_eps_x_E[c], par.diel_cyn_loss_x_E[c], par.diel_cyn_mu_x_H[c],
                                par.diel_cyn_loss_x_H[c]},
                               0, 1, 2, ay, az, run.jmax, run.kmax,
                               "Number of total dielectric exceeds maximun %d in x-direction for %d cylindrical dielectric !\n\n"};
            if (!list.AddCylinder(cyl, c))
                return false;
            break;
        }
        case 2: {
            const int c = nextY++;
            // Columns along x, runs along z; the extent along y is copied from the item unchanged.
            const Cylinder cyl{Coordinate(ax, par.diel_cyn_ic_y[c]), Coordinate(az, par.diel_cyn_kc_y[c]),
                               par.diel_cyn_radius_y[c], par.diel_cyn_js_y[c], par.diel_cyn_je_y[c],
                               {par.diel_cyn_eps_y_E[c], par.diel_cyn_loss_y_E[c], par.diel_cyn_mu_y_H[c],
                                par.diel_cyn_loss_y_H[c]},
                               1, 0, 2, ax, az, run.imax, run.kmax,
                               "Number of total dielectric exceeds maximun %d in y-direction for %d cylindrical dielectric !\n\n"};
            if (!list.AddCylinder(cyl, c))
                return false;
            break;
        }
        case 3: {
            const int c = nextZ++;
            // Columns along x, runs along y, so each box is one cell wide in x.
            const Cylinder cyl{Coordinate(ax, par.diel_cyn_ic_z[c]), Coordinate(ay, par.diel_cyn_jc_z[c]),
                               par.diel_cyn_radius_z[c], par.diel_cyn_ks_z[c], par.diel_cyn_ke_z[c],
                               {par.diel_cyn_eps_z_E[c], par.diel_cyn_loss_z_E[c], par.diel_cyn_mu_z_H[c],
                                par.diel_cyn_loss_z_H[c]},
                               2, 0, 1, ax, ay, run.imax, run.jmax,
                               "Number of total dielectric exceeds maximun %d in z-direction for %d cylindrical dielectric !\n\n"};
            if (!list.AddCylinder(cyl, c))
                return false;
            break;
        }
        // Any other type adds no box and advances no counter.
        default:
            break;
        }
    }
    return true;
}
