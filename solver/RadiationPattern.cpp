// The Huygens-box transform: set-up, zeroing, the per-step accumulation and the release.
#include "RadiationPattern.h"

#include <cmath>
#include <new>

#include "Phases.h"
#include "ReadPar.h"

// Set-up, zeroing and release all walk this table, so an accumulator without a row would be
// neither made, zeroed nor freed. The face letter picks the dimensions in PatternFaceDims and must
// agree with the loop that fills the array. Because n x H and n x E are tangential, no component
// is kept on the faces it is normal to: JX has no l or r rows.
const PatternArray kPatternArrays[kPatternArrayCount] = {
    {&PatternState::JXfr, "JXfr", 'f'}, {&PatternState::JXfi, "JXfi", 'f'},
    {&PatternState::JXbr, "JXbr", 'b'}, {&PatternState::JXbi, "JXbi", 'b'},
    {&PatternState::JXdr, "JXdr", 'd'}, {&PatternState::JXdi, "JXdi", 'd'},
    {&PatternState::JXur, "JXur", 'u'}, {&PatternState::JXui, "JXui", 'u'},
    {&PatternState::JYlr, "JYlr", 'l'}, {&PatternState::JYli, "JYli", 'l'},
    {&PatternState::JYrr, "JYrr", 'r'}, {&PatternState::JYri, "JYri", 'r'},
    {&PatternState::JYdr, "JYdr", 'd'}, {&PatternState::JYdi, "JYdi", 'd'},
    {&PatternState::JYur, "JYur", 'u'}, {&PatternState::JYui, "JYui", 'u'},
    {&PatternState::JZfr, "JZfr", 'f'}, {&PatternState::JZfi, "JZfi", 'f'},
    {&PatternState::JZbr, "JZbr", 'b'}, {&PatternState::JZbi, "JZbi", 'b'},
    {&PatternState::JZlr, "JZlr", 'l'}, {&PatternState::JZli, "JZli", 'l'},
    {&PatternState::JZrr, "JZrr", 'r'}, {&PatternState::JZri, "JZri", 'r'},
    {&PatternState::MXfr, "MXfr", 'f'}, {&PatternState::MXfi, "MXfi", 'f'},
    {&PatternState::MXbr, "MXbr", 'b'}, {&PatternState::MXbi, "MXbi", 'b'},
    {&PatternState::MXdr, "MXdr", 'd'}, {&PatternState::MXdi, "MXdi", 'd'},
    {&PatternState::MXur, "MXur", 'u'}, {&PatternState::MXui, "MXui", 'u'},
    {&PatternState::MYlr, "MYlr", 'l'}, {&PatternState::MYli, "MYli", 'l'},
    {&PatternState::MYrr, "MYrr", 'r'}, {&PatternState::MYri, "MYri", 'r'},
    {&PatternState::MYdr, "MYdr", 'd'}, {&PatternState::MYdi, "MYdi", 'd'},
    {&PatternState::MYur, "MYur", 'u'}, {&PatternState::MYui, "MYui", 'u'},
    {&PatternState::MZfr, "MZfr", 'f'}, {&PatternState::MZfi, "MZfi", 'f'},
    {&PatternState::MZbr, "MZbr", 'b'}, {&PatternState::MZbi, "MZbi", 'b'},
    {&PatternState::MZlr, "MZlr", 'l'}, {&PatternState::MZli, "MZli", 'l'},
    {&PatternState::MZrr, "MZrr", 'r'}, {&PatternState::MZri, "MZri", 'r'},
};

// The sizes count from node 0, not from the box's lower corner, so that AccumulatePattern can
// index with absolute node numbers. With js = 5 and je = 20, *n2 on l is 21, and only entries 6 to
// 19 are ever accumulated. A letter other than l, r, f or b gets the d and u sizes.
void PatternFaceDims(const PatternState& s, char face, int* n2, int* n3)
{
    switch (face) {
    case 'l':
    case 'r':
        *n2 = s.je + 1;
        *n3 = s.ke + 1;
        break;
    case 'f':
    case 'b':
        *n2 = s.ie + 1;
        *n3 = s.ke + 1;
        break;
    default:
        *n2 = s.ie + 1;
        *n3 = s.je + 1;
        break;
    }
}

bool SetupPattern(SolverRun& run)
{
    const CReadPar& par = *run.par;
    // Not a failure: run.pattern stays null, and zeroing, accumulation and release then return at
    // once.
    if (par.radiation_pattern_flag != 1)
        return true;
    // The run's validation has already refused these; the indices below rely on them.
    const bool boxUsable = 1 <= par.virtual_box_is && par.virtual_box_is < par.virtual_box_ie
        && par.virtual_box_ie <= run.imax && 1 <= par.virtual_box_js
        && par.virtual_box_js < par.virtual_box_je && par.virtual_box_je <= run.jmax
        && 1 <= par.virtual_box_ks && par.virtual_box_ks < par.virtual_box_ke
        && par.virtual_box_ke <= run.kmax;
    // The lower bound of 1 on the box keeps the "index - 1" reads on its faces at node 0 or above.
    // The frequency limit keeps nf within the fixed arrays of Phases.
    if (!boxUsable || par.radiation_pattern_freq_no < 1
        || par.radiation_pattern_freq_no > kPatternFreqLimit || par.radiation_pattern_cut_no < 1)
        return false;

    PatternState* s = new (std::nothrow) PatternState;
    if (!s)
        return false;
    // Handed to the run before any array is made, so that after a failed make FreePattern can
    // still reach the arrays made earlier. The handles not yet reached are null.
    run.pattern = s;
    s->nf = par.radiation_pattern_freq_no;
    s->ncut = par.radiation_pattern_cut_no;
    // The box has to be stored before the loop over kPatternArrays, because PatternFaceDims reads
    // ie, je and ke from the state.
    s->is = par.virtual_box_is;
    s->ie = par.virtual_box_ie;
    s->js = par.virtual_box_js;
    s->je = par.virtual_box_je;
    s->ks = par.virtual_box_ks;
    s->ke = par.virtual_box_ke;

    if (!run.mem.MakeFloat1D(&s->freqpat, s->nf, "freqpat")
        || !run.mem.MakeInt1D(&s->phipat, s->ncut, "phipat"))
        return false;
    for (const PatternArray& a : kPatternArrays) {
        int n2 = 0, n3 = 0;
        PatternFaceDims(*s, a.face, &n2, &n3);
        if (!run.mem.MakeFloat3D(&(s->*a.member), s->nf, n2, n3, a.name))
            return false;
    }
    if (!run.mem.MakeFloat1D(&s->nodeX, run.imax + 2, "pattern_node_x")
        || !run.mem.MakeFloat1D(&s->nodeY, run.jmax + 2, "pattern_node_y")
        || !run.mem.MakeFloat1D(&s->nodeZ, run.kmax + 2, "pattern_node_z"))
        return false;

    for (int f = 0; f < s->nf; ++f)
        s->freqpat[f] = par.radiation_pattern_freq[f];
    for (int c = 0; c < s->ncut; ++c)
        s->phipat[c] = par.radiation_pattern_cut[c];
    return true;
}

// AccumulatePattern adds to what is stored, so the zeroing must come before the first step. It
// clears the whole arrays, including the face edges and the nodes below the box that accumulation
// does not write.
void ZeroPattern(SolverRun& run)
{
    PatternState* s = run.pattern;
    if (!s)
        return;
    for (const PatternArray& a : kPatternArrays) {
        float*** arr = s->*a.member;
        int n2 = 0, n3 = 0;
        PatternFaceDims(*s, a.face, &n2, &n3);
        for (int f = 0; f < s->nf; ++f)
            for (int u = 0; u < n2; ++u)
                for (int v = 0; v < n3; ++v)
                    arr[f][u][v] = 0.0f;
    }
}

namespace {

// The field components of the run, each a flat [N] view.
struct FieldViews {
    const SolverRun& run;
    const float* Ex;
    const float* Ey;
    const float* Ez;
    const float* Hx;
    const float* Hy;
    const float* Hz;

    // The views point straight into Field_E and Field_H, whose components lie N floats apart: with
    // N = 1000, Ey starts at entry 1000 and Ez at 2000. They hold only while those arrays stay in
    // place; AccumulatePattern builds them anew on each call.
    explicit FieldViews(const SolverRun& r)
        : run(r), Ex(r.Field_E), Ey(r.Field_E + r.N), Ez(r.Field_E + 2 * r.N), Hx(r.Field_H),
          Hy(r.Field_H + r.N), Hz(r.Field_H + 2 * r.N)
    {
    }
    int at(int i, int j, int k) const { return NodeIndex(run, i, j, k); }

    // Sums of the staggered entries around the face point (i, j, k), the node itself.
    double sumEx(int i, int j, int k) const { return double(Ex[at(i, j, k)]) + Ex[at(i - 1, j, k)]; }
    // An E component is offset half a cell along its own axis, so the two entries on either side
    // of the node along that axis suffice.
    double sumEy(int i, int j, int k) const { return double(Ey[at(i, j, k)]) + Ey[at(i, j - 1, k)]; }
    double sumEz(int i, int j, int k) const { return double(Ez[at(i, j, k)]) + Ez[at(i, j, k - 1)]; }
    double sumHx(int i, int j, int k) const
    {
        // Hx is offset half a cell in both y and z, so four entries surround the node: for (3, 5,
        // 7) they are (3, 5, 7), (3, 4, 7), (3, 5, 6) and (3, 4, 6). The cast on the first term
        // makes the whole sum run in double.
        return ((double(Hx[at(i, j, k)]) + Hx[at(i, j - 1, k)]) + Hx[at(i, j, k - 1)])
            + Hx[at(i, j - 1, k - 1)];
    }
    double sumHy(int i, int j, int k) const
    {
        return ((double(Hy[at(i, j, k)]) + Hy[at(i - 1, j, k)]) + Hy[at(i, j, k - 1)])
            + Hy[at(i - 1, j, k - 1)];
    }
    double sumHz(int i, int j, int k) const
    {
        return ((double(Hz[at(i, j, k)]) + Hz[at(i - 1, j, k)]) + Hz[at(i, j - 1, k)])
            + Hz[at(i - 1, j - 1, k)];
    }
};

// Electric samples are the signed four-point mean of H, magnetic ones the signed two-point mean
// of E; the sign is that of the face's outward normal.
float ElectricSample(double sign, double sum) { return static_cast<float>(sign * 0.25 * sum); }
float MagneticSample(double sign, double sum) { return static_cast<float>(sign * 0.5 * sum); }

// Cosine and sine of one step's phase, worked out once per frequency and shared by all samples of
// the step. Only the first nf entries are set.
struct Phases {
    int nf;
    double c[kPatternFreqLimit];
    double s[kPatternFreqLimit];
};

// Adds w e^(-j phi) at [f][u][v] for every frequency.
void AddSample(float*** re, float*** im, int u, int v, double w, const Phases& ph)
{
    for (int f = 0; f < ph.nf; ++f) {
        re[f][u][v] = static_cast<float>(re[f][u][v] + w * ph.c[f]);
        // The minus comes from e^(-j phi) = cos phi - j sin phi: with w = 2 and phi = pi/2 the
        // real part gains 0 and the imaginary part -2. The addition is done in double and rounded
        // to float when stored.
        im[f][u][v] = static_cast<float>(im[f][u][v] + -(w * ph.s[f]));
    }
}

void AddElectric(float*** re, float*** im, int u, int v, float sample, const Phases& ph)
{
    AddSample(re, im, u, v, kElectricCurrentWeight * sample, ph);
}

// The sample goes in unscaled, as the reference against which kElectricCurrentWeight is measured.
void AddMagnetic(float*** re, float*** im, int u, int v, float sample, const Phases& ph)
{
    AddSample(re, im, u, v, sample, ph);
}

} // namespace

// To be called once per step with that step's number, since a repeated call would add the same
// samples again. The sums carry no dt factor.
void AccumulatePattern(SolverRun& run, int n)
{
    PatternState* s = run.pattern;
    if (!s)
        return;
    PatternState& a = *s;

    // The phase depends only on the step and the frequency; E and H of step n both use n dt.
    Phases ph;
    ph.nf = a.nf;
    for (int f = 0; f < a.nf; ++f) {
        // The 1e9 turns GHz into Hz: at 1 GHz, dt = 1e-12 s and n = 250, phi is 2 pi x 0.25 =
        // pi/2. run.pi must be set by now; at its initial 0 every phase would be 0 and the
        // imaginary sums would stay empty.
        const double phi = ((((double(run.pi) * 2.0) * n) * double(run.dt)) * double(a.freqpat[f])) * 1e9;
        ph.c[f] = std::cos(phi);
        ph.s[f] = std::sin(phi);
    }

    const FieldViews F(run);
    // The loops below run strictly inside each face, so nodes on the box edges, where two faces
    // meet, are left out. If je = js + 1 there is no inner j, and l, r, d and u collect nothing.
    const int is = a.is, ie = a.ie, js = a.js, je = a.je, ks = a.ks, ke = a.ke;

    // Electric currents, face pairs x, y, z.
    for (int j = js + 1; j <= je - 1; ++j)
        for (int k = ks + 1; k <= ke - 1; ++k) {
            // On l the outward normal is -x, so n x H = (0, Hz, -Hy), which gives + for jyl and -
            // for jzl. The normal of r is +x and both signs flip.
            const float jyl = ElectricSample(+1, F.sumHz(is, j, k));
            const float jzl = ElectricSample(-1, F.sumHy(is, j, k));
            const float jyr = ElectricSample(-1, F.sumHz(ie, j, k));
            const float jzr = ElectricSample(+1, F.sumHy(ie, j, k));
            AddElectric(a.JYlr, a.JYli, j, k, jyl, ph);
            AddElectric(a.JZlr, a.JZli, j, k, jzl, ph);
            AddElectric(a.JYrr, a.JYri, j, k, jyr, ph);
            AddElectric(a.JZrr, a.JZri, j, k, jzr, ph);
        }
    for (int i = is + 1; i <= ie - 1; ++i)
        for (int k = ks + 1; k <= ke - 1; ++k) {
            // On f the normal is -y and n x H = (-Hz, 0, Hx); b has the opposite signs.
            const float jxf = ElectricSample(-1, F.sumHz(i, js, k));
            const float jzf = ElectricSample(+1, F.sumHx(i, js, k));
            const float jxb = ElectricSample(+1, F.sumHz(i, je, k));
            const float jzb = ElectricSample(-1, F.sumHx(i, je, k));
            AddElectric(a.JXfr, a.JXfi, i, k, jxf, ph);
            AddElectric(a.JZfr, a.JZfi, i, k, jzf, ph);
            AddElectric(a.JXbr, a.JXbi, i, k, jxb, ph);
            AddElectric(a.JZbr, a.JZbi, i, k, jzb, ph);
        }
    for (int i = is + 1; i <= ie - 1; ++i)
        for (int j = js + 1; j <= je - 1; ++j) {
            // On d the normal is -z and n x H = (Hy, -Hx, 0); u has the opposite signs.
            const float jxd = ElectricSample(+1, F.sumHy(i, j, ks));
            const float jyd = ElectricSample(-1, F.sumHx(i, j, ks));
            const float jxu = ElectricSample(-1, F.sumHy(i, j, ke));
            const float jyu = ElectricSample(+1, F.sumHx(i, j, ke));
            AddElectric(a.JXdr, a.JXdi, i, j, jxd, ph);
            AddElectric(a.JYdr, a.JYdi, i, j, jyd, ph);
            AddElectric(a.JXur, a.JXui, i, j, jxu, ph);
            AddElectric(a.JYur, a.JYui, i, j, jyu, ph);
        }

    // Magnetic currents, face pairs x, y, z.
    for (int j = js + 1; j <= je - 1; ++j)
        for (int k = ks + 1; k <= ke - 1; ++k) {
            // M = -n x E, so the signs are the reverse of the electric ones with E in place of H:
            // on l it is (0, -Ez, Ey).
            const float myl = MagneticSample(-1, F.sumEz(is, j, k));
            const float mzl = MagneticSample(+1, F.sumEy(is, j, k));
            const float myr = MagneticSample(+1, F.sumEz(ie, j, k));
            const float mzr = MagneticSample(-1, F.sumEy(ie, j, k));
            AddMagnetic(a.MYlr, a.MYli, j, k, myl, ph);
            AddMagnetic(a.MZlr, a.MZli, j, k, mzl, ph);
            AddMagnetic(a.MYrr, a.MYri, j, k, myr, ph);
            AddMagnetic(a.MZrr, a.MZri, j, k, mzr, ph);
        }
    for (int i = is + 1; i <= ie - 1; ++i)
        for (int k = ks + 1; k <= ke - 1; ++k) {
            const float mxf = MagneticSample(+1, F.sumEz(i, js, k));
            const float mzf = MagneticSample(-1, F.sumEx(i, js, k));
            const float mxb = MagneticSample(-1, F.sumEz(i, je, k));
            const float mzb = MagneticSample(+1, F.sumEx(i, je, k));
            AddMagnetic(a.MXfr, a.MXfi, i, k, mxf, ph);
            AddMagnetic(a.MZfr, a.MZfi, i, k, mzf, ph);
            AddMagnetic(a.MXbr, a.MXbi, i, k, mxb, ph);
            AddMagnetic(a.MZbr, a.MZbi, i, k, mzb, ph);
        }
    for (int i = is + 1; i <= ie - 1; ++i)
        for (int j = js + 1; j <= je - 1; ++j) {
            const float mxd = MagneticSample(-1, F.sumEy(i, j, ks));
            const float myd = MagneticSample(+1, F.sumEx(i, j, ks));
            const float mxu = MagneticSample(+1, F.sumEy(i, j, ke));
            const float myu = MagneticSample(-1, F.sumEx(i, j, ke));
            AddMagnetic(a.MXdr, a.MXdi, i, j, mxd, ph);
            AddMagnetic(a.MYdr, a.MYdi, i, j, myd, ph);
            AddMagnetic(a.MXur, a.MXui, i, j, mxu, ph);
            AddMagnetic(a.MYur, a.MYui, i, j, myu, ph);
        }
}

// Also works on a state that SetupPattern left half made, as freeing a null handle does nothing.
void FreePattern(SolverRun& run)
{
    PatternState* s = run.pattern;
    if (!s)
        return;
    for (const PatternArray& a : kPatternArrays) {
        int n2 = 0, n3 = 0;
        PatternFaceDims(*s, a.face, &n2, &n3);
        // The counts are worked out again from nf and the box, so neither may change after set-up.
        run.mem.FreeFloat3D(&(s->*a.member), s->nf, n2);
    }
    run.mem.FreeFloat1D(&s->freqpat);
    run.mem.FreeInt1D(&s->phipat);
    run.mem.FreeFloat1D(&s->nodeX);
    run.mem.FreeFloat1D(&s->nodeY);
    run.mem.FreeFloat1D(&s->nodeZ);
    // The state goes last because it holds the handles freed above; the null that follows makes a
    // second call harmless.
    delete s;
    run.pattern = nullptr;
}
