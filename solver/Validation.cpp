// Before any array is indexed, everything that "in_par.dat" gives is checked; the first bad item
// gets one line in "debug.log" and the run takes the failure exit. Items are numbered from 1, as
// the parameter pages number them.
#include <algorithm>
#include <climits>
#include <limits>
#include <cstdarg>
#include <cstdio>
#include <cmath>

#include "Phases.h"
#include "ReadPar.h"

namespace {

// Holds the checks as methods that return true when their part of the input is acceptable and
// otherwise log the reason through Fail. It reads sizes and dt from the parameters, not from the
// run, because ValidateRun copies them over only after the checks have passed. The physical
// constants eps0, mu0 and c0 are read from the run and must be set beforehand.
class Checker {
public:
    // run.par is dereferenced here, so it must not be null.
    explicit Checker(SolverRun& run) : run_(run), p_(*run.par) {}

    bool Run()
    {
        // The order matters, since && stops at the first failure and later checks lean on earlier
        // ones. Counts bounds the lists before they are walked, Grid settles the sizes that boxes
        // are compared with, and Segments and TimeStep supply the smallest cell and the dt that
        // Dielectrics needs for its coefficients.
        return Status() && Grid() && Counts() && Segments() && TimeStep() && Dielectrics() && PecItems()
            && PecCylinders() && Sources() && Devices() && Observations() && Pattern() && FieldPlots();
    }

private:
    // Returns false in every case, so that a check can log and fail in one return statement. The
    // format positions are 2 and 3 because the hidden this pointer counts as argument 1.
    bool Fail(const char* fmt, ...) __attribute__((format(printf, 2, 3)))
    {
        // Without an open log the message is dropped, but the check still fails.
        if (run_.debugLog) {
            std::fputs("Input error: ", run_.debugLog);
            va_list args;
            va_start(args, fmt);
            std::vfprintf(run_.debugLog, fmt, args);
            va_end(args);
            // The closing marks and the blank line are added here, so the callers' formats carry
            // no newline.
            std::fputs(" !!\n\n", run_.debugLog);
        }
        return false;
    }

    // Both ends are node indices and inclusive. With max = 10, the range 0 .. 10 passes, and so
    // does 4 .. 4, a box one layer thick; 5 .. 4 fails.
    bool Range(const char* item, int number, char axis, int start, int end, int max)
    {
        if (0 <= start && start <= end && end <= max)
            return true;
        return Fail("%s %d: %c range %d .. %d must satisfy 0 <= start <= end <= %d", item, number, axis, start, end, max);
    }

    // Tests i, then j, then k, so a box that is wrong along several axes is reported for the first
    // of them only.
    bool Box(const char* item, int number, int is, int ie, int js, int je, int ks, int ke)
    {
        return Range(item, number, 'i', is, ie, p_.imax) && Range(item, number, 'j', js, je, p_.jmax)
            && Range(item, number, 'k', ks, ke, p_.kmax);
    }

    bool Finite(const char* item, int number, const char* what, float value)
    {
        if (std::isfinite(value))
            return true;
        return Fail("%s %d: %s = %g must be a finite number", item, number, what, value);
    }

    bool Positive(const char* item, int number, const char* what, float value)
    {
        // The comparison alone would refuse NaN but let infinity through; isfinite stops both.
        if (std::isfinite(value) && value > 0.0f)
            return true;
        return Fail("%s %d: %s = %g must be a finite number > 0", item, number, what, value);
    }

    bool NotNegative(const char* item, int number, const char* what, float value)
    {
        if (std::isfinite(value) && value >= 0.0f)
            return true;
        return Fail("%s %d: %s = %g must be a finite number >= 0", item, number, what, value);
    }

    // Coefficients comes last because it divides by eps and mu, which must already be known to be
    // positive, and because a loss of at least 0 keeps its divisor 1 + a at 1 or more. The
    // magnetic loss is checked for its range only and takes no part in the coefficients.
    bool Material(const char* item, int number, float eps, float loss, float mu, float lossH)
    {
        return Positive(item, number, "permittivity", eps) && NotNegative(item, number, "loss", loss)
            && Positive(item, number, "permeability", mu) && NotNegative(item, number, "magnetic loss", lossH)
            && Coefficients(item, number, eps, loss, mu);
    }

    // The largest update coefficients a material can get are those of the smallest cell (every
    // dual length is at least one cell); each must be a float, as the sets store them. Any
    // item's permeability may be the one that holds for the grid, so each is checked.
    bool Coefficients(const char* item, int number, float eps, float loss, float mu)
    {
        // Taken as double so that the products below are formed in double and a result too large
        // for a float is still seen as a number before FitsFloat judges it.
        const double dt = p_.dt, eps0 = run_.eps0, mu0 = run_.mu0, cell = smallestCell_;
        // a is half the loss term of one step. A lossless material has a = 0, which makes the
        // first coefficient 1; a = 3 makes it (1 - 3) / (1 + 3) = -0.5. It stays between -1 and 1,
        // so the second one, which grows as the permittivity and the cell shrink, is the one to
        // watch.
        const double a = loss * dt / (2.0 * eps * eps0);
        const double e[2] = {(1.0 - a) / (1.0 + a), dt / (eps * eps0) / cell / (1.0 + a)};
        for (double c : e)
            if (!FitsFloat(c))
                return Fail("%s %d: permittivity = %g with loss = %g gives an E coefficient that is not a finite number",
                            item, number, eps, loss);
        // The magnetic counterpart, without a loss divisor: a small permeability or a small cell
        // drives it up.
        if (!FitsFloat(dt / (mu * mu0) / cell))
            return Fail("%s %d: permeability = %g gives an H coefficient that is not a finite number", item, number,
                        mu);
        return true;
    }

    // Judges the value after narrowing: 1e39 is a finite double but becomes infinity as a float,
    // so it fails. A value so small that it rounds to 0 passes.
    static bool FitsFloat(double value) { return std::isfinite(static_cast<float>(value)); }

    // A frequency is turned into hertz and a wavenumber in single precision.
    bool Frequency(const char* item, int number, float ghz)
    {
        // Computed in double so that the overflow shows up in FitsFloat and not earlier. A float
        // ends near 3.4e38, so 1e30 GHz is a finite input that fails as 1e39 Hz. Zero and negative
        // frequencies pass.
        const double hz = static_cast<double>(ghz) * 1e9;
        if (std::isfinite(ghz) && FitsFloat(hz) && FitsFloat(2.0 * 3.1415927 * hz / run_.c0))
            return true;
        return Fail("%s %d: frequency = %g GHz is not a finite number in hertz", item, number, ghz);
    }

    // The limit itself is allowed, and so is 0. Lists that need at least one entry are tested for
    // that where they are used, as in Axis and Dielectrics.
    bool Count(const char* what, int count, int limit)
    {
        if (0 <= count && count <= limit)
            return true;
        return Fail("the number of %s is %d (0 to %d allowed)", what, count, limit);
    }

    // Comes first, because the other parameters mean nothing unless the file was read to its end.
    bool Status()
    {
        if (p_.read_status == CReadPar::READ_DEFAULT)
            return Fail("%s was not found", p_.file_name.c_str());
        if (p_.read_status != CReadPar::READ_WHOLE)
            return Fail("%s was not read completely", p_.file_name.c_str());
        return true;
    }

    bool Grid()
    {
        const int size[3] = {p_.imax, p_.jmax, p_.kmax};
        const char* name[3] = {"imax", "jmax", "kmax"};
        // With a single cell along an axis, the interior loops from 1 to max - 1 would have no
        // node to update.
        for (int a = 0; a < 3; ++a)
            if (size[a] < 2)
                return Fail("%s = %d (at least 2 cells are needed)", name[a], size[a]);
        // The time loop counts up from 0 until n equals nmax, so a negative nmax would not be met.
        // An nmax of 0 is valid and runs one step.
        if (p_.nmax < 0)
            return Fail("nmax = %d must not be negative", p_.nmax);
        // Every per-node array, the field arrays of 3N floats included, is indexed with an int.
        const long long nodes = (p_.imax + 1LL) * (p_.jmax + 1LL) * (p_.kmax + 1LL);
        // A cube of 893 cells a side has 894 nodes a side and needs 2143550952 floats, which still
        // fits; 894 cells a side need 2150752125 and are refused.
        if (3 * nodes > INT_MAX)
            return Fail("the grid of %d x %d x %d cells is too large", p_.imax, p_.jmax, p_.kmax);
        return true;
    }

    // Must pass before a check loops over these lists. Whether the dielectric items agree with the
    // lengths of the four lists they draw from is left to Dielectrics, and the counts of pattern
    // frequencies and cuts to Pattern, which looks at them only when the pattern is switched on.
    bool Counts()
    {
        return Count("delta x segments", p_.deltax_no, p_.deltax_limit)
            && Count("delta y segments", p_.deltay_no, p_.deltay_limit)
            && Count("delta z segments", p_.deltaz_no, p_.deltaz_limit)
            && Count("sources", p_.source_no, p_.source_limit)
            && Count("dielectric items", p_.diel_no, p_.diel_limit)
            && Count("box dielectrics", p_.diel_normal_no, p_.diel_normal_limit)
            && Count("cylindrical dielectrics normal to x", p_.diel_cyn_no_x, p_.diel_cyn_limit_x)
            && Count("cylindrical dielectrics normal to y", p_.diel_cyn_no_y, p_.diel_cyn_limit_y)
            && Count("cylindrical dielectrics normal to z", p_.diel_cyn_no_z, p_.diel_cyn_limit_z)
            && Count("PEC items", p_.pec_no, CReadPar::kPecItemLimit)
            && Count("cylindrical PEC normal to x", p_.PEC_cyn_no_x, p_.PEC_cyn_limit_x)
            && Count("cylindrical PEC normal to y", p_.PEC_cyn_no_y, p_.PEC_cyn_limit_y)
            && Count("cylindrical PEC normal to z", p_.PEC_cyn_no_z, p_.PEC_cyn_limit_z)
            && Count("resistors", p_.Res_no, p_.Res_limit) && Count("capacitors", p_.Cap_no, p_.Cap_limit)
            && Count("observation points", p_.observe_no, p_.observe_limit)
            && Count("field plots", p_.field_plot_no, p_.field_plot_limit);
    }

    // The segments must chain in list order from node 0 to the last node, each at least one cell
    // long: the half-cell scans and GridCoordinate both rely on it.
    bool Axis(const char* name, int count, const int* start, const int* end, const float* size, int max)
    {
        // Also protects the reads of end[count - 1] below, which need at least one segment.
        if (count < 1)
            return Fail("%s has no segment", name);
        for (int s = 0; s < count; ++s) {
            if (!Positive(name, s + 1, "cell size", size[s]))
                return false;
            // Neighbouring segments share their border node. For max = 40, the list 0 .. 10, 10 ..
            // 25, 25 .. 40 passes, while a second segment starting at 11 fails because 10 is
            // expected.
            const int expected = s == 0 ? 0 : end[s - 1];
            if (start[s] != expected || end[s] <= start[s] || end[s] > max)
                return Fail("%s %d: segment %d .. %d does not continue the segments from 0 to %d", name, s + 1,
                            start[s], end[s], max);
        }
        // The loop only keeps segments from passing max; this catches a chain that stops short of
        // it.
        if (end[count - 1] != max)
            return Fail("%s %d: the last segment ends at %d, not at %d", name, count, end[count - 1], max);
        // Node coordinates are single-precision sums of the cells.
        const float length = GridCoordinate(count, static_cast<float>(max), start, end, size);
        // Finite cells do not ensure a finite sum: ten cells of 1e38 m pass one by one, yet their
        // total exceeds the float range.
        if (!std::isfinite(length))
            return Fail("%s %d: the axis is %g m long, not a finite length", name, count, length);
        // The minimum carries over from axis to axis, so after Segments it is the smallest cell of
        // the whole grid.
        for (int s = 0; s < count; ++s)
            smallestCell_ = std::min(smallestCell_, static_cast<double>(size[s]));
        return true;
    }

    bool Segments()
    {
        return Axis("Delta X segment", p_.deltax_no, p_.deltax_is, p_.deltax_ie, p_.deltax, p_.imax)
            && Axis("Delta Y segment", p_.deltay_no, p_.deltay_js, p_.deltay_je, p_.deltay, p_.jmax)
            && Axis("Delta Z segment", p_.deltaz_no, p_.deltaz_ks, p_.deltaz_ke, p_.deltaz, p_.kmax);
    }

    bool TimeStep()
    {
        if (std::isfinite(p_.dt) && p_.dt > 0.0f)
            return true;
        return Fail("the time step dt = %g must be a finite number > 0", p_.dt);
    }

    // Takes c from 0 and reports it from 1. The index range runs along the cylinder's axis, and
    // the two centre coordinates lie across it. Centre and radius need only be finite: they are
    // not compared with the size of the grid.
    bool Cylinder(const char* item, int c, float first, float second, float radius, int start, int end, char axis,
                  int max, float eps, float loss, float mu, float lossH)
    {
        return Range(item, c + 1, axis, start, end, max) && Finite(item, c + 1, "first centre coordinate", first)
            && Finite(item, c + 1, "second centre coordinate", second) && Finite(item, c + 1, "radius", radius)
            && Material(item, c + 1, eps, loss, mu, lossH);
    }

    bool Dielectrics()
    {
        // Counts lets a length of 0 through, so the empty list is refused here.
        if (p_.diel_no < 1)
            return Fail("the dielectric list is empty");
        // Every item must find its entry in its kind's list.
        int used[4] = {0, 0, 0, 0};
        // Indexed by kind: 0 is a box, and 1, 2 and 3 are cylinders normal to x, y and z.
        const int available[4] = {p_.diel_normal_no, p_.diel_cyn_no_x, p_.diel_cyn_no_y, p_.diel_cyn_no_z};
        for (int d = 0; d < p_.diel_no; ++d) {
            const int kind = p_.diel_type[d];
            // The range test on kind comes first, so that other kinds never index the two arrays.
            // The increment counts the item before comparing: with two x cylinders listed, the
            // third item of kind 1 makes used 3 > 2 and fails.
            if (kind >= 0 && kind <= 3 && ++used[kind] > available[kind])
                return Fail("dielectric item %d: kind %d has no entry left in its list", d + 1, kind);
        }
        // From here on the lists are walked by their own counts, so an entry that no item refers
        // to must be valid too.
        for (int b = 0; b < p_.diel_normal_no; ++b)
            if (!Box("dielectric box", b + 1, p_.diel_no_normal_is[b], p_.diel_no_normal_ie[b], p_.diel_no_normal_js[b],
                     p_.diel_no_normal_je[b], p_.diel_no_normal_ks[b], p_.diel_no_normal_ke[b])
                || !Material("dielectric box", b + 1, p_.diel_no_normal_eps_E[b], p_.diel_no_normal_loss_E[b],
                             p_.diel_no_normal_mu_H[b], p_.diel_no_normal_loss_H[b]))
                return false;
        for (int c = 0; c < p_.diel_cyn_no_x; ++c)
            if (!Cylinder("dielectric cylinder normal to x", c, p_.diel_cyn_jc_x[c], p_.diel_cyn_kc_x[c],
                          p_.diel_cyn_radius_x[c], p_.diel_cyn_is_x[c], p_.diel_cyn_ie_x[c], 'i', p_.imax,
                          p_.diel_cyn_eps_x_E[c], p_.diel_cyn_loss_x_E[c], p_.diel_cyn_mu_x_H[c], p_.diel_cyn_loss_x_H[c]))
                return false;
        for (int c = 0; c < p_.diel_cyn_no_y; ++c)
            if (!Cylinder("dielectric cylinder normal to y", c, p_.diel_cyn_ic_y[c], p_.diel_cyn_kc_y[c],
                          p_.diel_cyn_radius_y[c], p_.diel_cyn_js_y[c], p_.diel_cyn_je_y[c], 'j', p_.jmax,
                          p_.diel_cyn_eps_y_E[c], p_.diel_cyn_loss_y_E[c], p_.diel_cyn_mu_y_H[c], p_.diel_cyn_loss_y_H[c]))
                return false;
        for (int c = 0; c < p_.diel_cyn_no_z; ++c)
            if (!Cylinder("dielectric cylinder normal to z", c, p_.diel_cyn_ic_z[c], p_.diel_cyn_jc_z[c],
                          p_.diel_cyn_radius_z[c], p_.diel_cyn_ks_z[c], p_.diel_cyn_ke_z[c], 'k', p_.kmax,
                          p_.diel_cyn_eps_z_E[c], p_.diel_cyn_loss_z_E[c], p_.diel_cyn_mu_z_H[c], p_.diel_cyn_loss_z_H[c]))
                return false;
        return true;
    }

    // Corners only: a line may run from its start corner towards lower indices, so the bounding
    // box of the corner convention need not be ordered.
    bool PecItems()
    {
        const int max[3] = {p_.imax, p_.jmax, p_.kmax};
        // Lets one loop cover the three axes: corners[a][n][c] is the coordinate along axis a of
        // corner c of item n.
        int** corners[3] = {p_.PEC_i_temp, p_.PEC_j_temp, p_.PEC_k_temp};
        const char axis[3] = {'i', 'j', 'k'};
        for (int n = 0; n < p_.pec_no; ++n)
            for (int a = 0; a < 3; ++a)
                for (int c = 0; c < 8; ++c) {
                    const int v = corners[a][n][c];
                    // The message numbers the item from 1 but the corner from 0 to 7, as the array
                    // does.
                    if (v < 0 || v > max[a])
                        return Fail("PEC item %d: corner %d has %c = %d, outside 0 .. %d", n + 1, c, axis[a], v, max[a]);
                }
        return true;
    }

    // The geometric half of Cylinder; a PEC cylinder has no material values to check.
    bool PecCylinder(const char* item, int c, float first, float second, float radius, int start, int end, char axis,
                     int max)
    {
        return Range(item, c + 1, axis, start, end, max) && Finite(item, c + 1, "first centre coordinate", first)
            && Finite(item, c + 1, "second centre coordinate", second) && Finite(item, c + 1, "radius", radius);
    }

    bool PecCylinders()
    {
        for (int c = 0; c < p_.PEC_cyn_no_x; ++c)
            if (!PecCylinder("PEC cylinder normal to x", c, p_.PEC_cyn_jc_x[c], p_.PEC_cyn_kc_x[c], p_.PEC_cyn_radius_x[c],
                             p_.PEC_cyn_is_x[c], p_.PEC_cyn_ie_x[c], 'i', p_.imax))
                return false;
        for (int c = 0; c < p_.PEC_cyn_no_y; ++c)
            if (!PecCylinder("PEC cylinder normal to y", c, p_.PEC_cyn_ic_y[c], p_.PEC_cyn_kc_y[c], p_.PEC_cyn_radius_y[c],
                             p_.PEC_cyn_js_y[c], p_.PEC_cyn_je_y[c], 'j', p_.jmax))
                return false;
        for (int c = 0; c < p_.PEC_cyn_no_z; ++c)
            if (!PecCylinder("PEC cylinder normal to z", c, p_.PEC_cyn_ic_z[c], p_.PEC_cyn_jc_z[c], p_.PEC_cyn_radius_z[c],
                             p_.PEC_cyn_ks_z[c], p_.PEC_cyn_ke_z[c], 'k', p_.kmax))
                return false;
        return true;
    }

    // A pulse width of 0 would put 0/0 into the field at the step where n dt equals t0.
    bool Sources()
    {
        for (int s = 0; s < p_.source_no; ++s) {
            const int* r = p_.source_prop[s];
            const float* w = p_.waveform_prop[s];
            // The box is in columns 3 to 8 of the record, and w holds pulse width, delay and
            // centre frequency in the order in which AddSources reads them. A frequency of 0 is
            // accepted and leaves a plain Gaussian pulse, since the cosine is then 1. The source
            // type is not checked here; AddSourceToBox ignores a type it does not know.
            if (!Box("source", s + 1, r[3], r[4], r[5], r[6], r[7], r[8]) || !Positive("source", s + 1, "pulse width", w[0])
                || !Finite("source", s + 1, "pulse delay", w[1]) || !Finite("source", s + 1, "centre frequency", w[2]))
                return false;
        }
        return true;
    }

    bool Devices()
    {
        for (int r = 0; r < p_.Res_no; ++r) {
            const int* d = p_.Res_prop[r];
            // Resistors and capacitors share one record layout: the value in column 1 and the box
            // in columns 2 to 7.
            if (!Box("resistor", r + 1, d[2], d[3], d[4], d[5], d[6], d[7]))
                return false;
            if (d[1] <= 0)
                return Fail("resistor %d: value = %d ohms must be > 0", r + 1, d[1]);
        }
        for (int c = 0; c < p_.Cap_no; ++c) {
            const int* d = p_.Cap_prop[c];
            if (!Box("capacitor", c + 1, d[2], d[3], d[4], d[5], d[6], d[7]))
                return false;
            // Unlike a resistor, a capacitor may have the value 0.
            if (d[1] < 0)
                return Fail("capacitor %d: value = %d F must be >= 0", c + 1, d[1]);
        }
        return true;
    }

    bool Observations()
    {
        for (int o = 0; o < p_.observe_no; ++o) {
            const int* r = p_.observe_prop[o];
            if (!Box("observation point", o + 1, r[1], r[2], r[3], r[4], r[5], r[6]))
                return false;
            // Both ends count, hence the + 1: i 2 .. 4, j 5 .. 5, k 0 .. 9 covers 3 * 1 * 10 = 30
            // cells. The LL suffix makes the product 64 bits wide.
            const long long cells = (r[2] - r[1] + 1LL) * (r[4] - r[3] + 1LL) * (r[6] - r[5] + 1LL);
            if (cells > kObserveCellLimit)
                return Fail("observation point %d covers %lld cells (at most %d)", o + 1, cells, kObserveCellLimit);
            // The length of a path cell reaches the next node along the path.
            if (r[0] == 1 && r[2] > p_.imax - 1)
                return Fail("observation point %d: the Ex path ends at i = %d (at most %d)", o + 1, r[2], p_.imax - 1);
            // With jmax = 20, an Ey path may end at j = 19, whose cell reaches node 20; a path
            // ending at 20 would have no cell there. The limit applies only along the path's own
            // direction, and Box has already bounded the other two.
            if (r[0] == 2 && r[4] > p_.jmax - 1)
                return Fail("observation point %d: the Ey path ends at j = %d (at most %d)", o + 1, r[4], p_.jmax - 1);
            if (r[0] == 3 && r[6] > p_.kmax - 1)
                return Fail("observation point %d: the Ez path ends at k = %d (at most %d)", o + 1, r[6], p_.kmax - 1);
        }
        return true;
    }

    // Stricter than Range: the box must have some thickness and may not start on node 0. With max
    // = 40, the range 1 .. 40 passes, while 0 .. 40 and 5 .. 5 fail.
    bool BoxSide(char axis, int start, int end, int max)
    {
        if (1 <= start && start < end && end <= max)
            return true;
        return Fail("virtual box: %c range %d .. %d must satisfy 1 <= start < end <= %d", axis, start, end, max);
    }

    bool Pattern()
    {
        // The same test that switches the pattern on in the time loop. With another flag value
        // these parameters go unused, so bad ones do not stop the run.
        if (p_.radiation_pattern_flag != 1)
            return true;
        if (!BoxSide('i', p_.virtual_box_is, p_.virtual_box_ie, p_.imax)
            || !BoxSide('j', p_.virtual_box_js, p_.virtual_box_je, p_.jmax)
            || !BoxSide('k', p_.virtual_box_ks, p_.virtual_box_ke, p_.kmax))
            return false;
        // Not done through Count, because a pattern needs at least one frequency and one cut,
        // while Count accepts 0.
        if (p_.radiation_pattern_freq_no < 1 || p_.radiation_pattern_freq_no > p_.radiation_pattern_freq_limit)
            return Fail("the number of radiation pattern frequencies is %d (1 to %d allowed)",
                        p_.radiation_pattern_freq_no, p_.radiation_pattern_freq_limit);
        if (p_.radiation_pattern_cut_no < 1 || p_.radiation_pattern_cut_no > p_.radiation_pattern_cut_limit)
            return Fail("the number of radiation pattern cuts is %d (1 to %d allowed)", p_.radiation_pattern_cut_no,
                        p_.radiation_pattern_cut_limit);
        for (int f = 0; f < p_.radiation_pattern_freq_no; ++f)
            if (!Frequency("radiation pattern frequency", f + 1, p_.radiation_pattern_freq[f]))
                return false;
        return true;
    }

    bool FieldPlots()
    {
        if (p_.field_plot_flag != 1)
            return true;
        // The leading 0 is a filler, so that axis numbers 1 to 3 can index the array directly.
        const int max[4] = {0, p_.imax, p_.jmax, p_.kmax};
        for (int f = 0; f < p_.field_plot_no; ++f) {
            const int axis = p_.field_plot_prop[f][0];
            const int index = p_.field_plot_prop[f][1];
            // Must stay ahead of the index test, which reads max[axis].
            if (axis < 1 || axis > 3)
                return Fail("field plot %d: plane axis %d must be 1, 2 or 3", f + 1, axis);
            // Plane 0 is refused and the last node is allowed: with jmax = 20, a plot of axis 2
            // may take index 1 to 20.
            if (index < 1 || index > max[axis])
                return Fail("field plot %d: index %d must be 1 .. %d", f + 1, index, max[axis]);
            if (!Frequency("field plot", f + 1, p_.field_plot_freq[f]))
                return false;
        }
        return true;
    }

    SolverRun& run_;
    const CReadPar& p_;
    // Starts at infinity so that the first cell size replaces it. If a material were checked
    // before Segments, the division by infinity would turn the cell-dependent coefficients into 0
    // and let them pass.
    double smallestCell_ = std::numeric_limits<double>::infinity();
};

} // namespace

bool ValidateRun(SolverRun& run)
{
    // On failure the run's sizes stay as they were; nothing is copied from input that was refused.
    if (!Checker(run).Run())
        return false;
    const CReadPar& p = *run.par;
    run.imax = p.imax;
    run.jmax = p.jmax;
    run.kmax = p.kmax;
    run.nmax = p.nmax;
    run.dt = p.dt;
    // Counts nodes, one more than the cells along each axis: 10 x 20 x 30 cells give 11 * 21 * 31
    // = 7161. It is also the distance between two components in the field arrays, so it must agree
    // with the sizes set above.
    run.N = (p.imax + 1) * (p.jmax + 1) * (p.kmax + 1);
    return true;
}
