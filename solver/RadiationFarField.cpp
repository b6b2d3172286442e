// The far field of the Huygens-box currents and "pattern.dat", at the run's last step.
#include <cmath>
#include <cstdio>

#include "Phases.h"
#include "RadiationPattern.h"

namespace {

// The fixed and running indices of one face, its arrays and its in-plane axes.
struct Face {
    int axis;            // 0 x, 1 y, 2 z: the face's normal
    int fixed;           // is, ie, js, je, ks or ke
    // Each pointer is indexed [f][u][v], with u and v the face's in-plane node indices in
    // ascending axis order. J and M are null for the same component, so AddNode tests J alone
    // before reading both.
    float*** J[3][2];    // [component x, y, z][real, imaginary]; null for the normal component
    float*** M[3][2];
};

// Trigonometry of one observation direction, in double as the sines and cosines are formed.
struct Direction {
    double sinT, cosT, sinP, cosP;
};

// Running sums of one direction: N from J, L from M, real and imaginary parts.
struct RadiationSums {
    // Running sums are kept in float and rounded after each addition, so changing the order of
    // faces or nodes can change the last digits written.
    float NthR = 0, NthI = 0, NphR = 0, NphI = 0;
    float LthR = 0, LthI = 0, LphR = 0, LphI = 0;
};

// At this size sin(u)/u differs from 1 by about u*u/6, or 1.7e-13, far below float resolution, so
// returning 1 loses nothing.
constexpr float kSincLimit = 1e-6f;

float Sinc(float u)
{
    // Catches u = 0, which would give 0/0. It occurs for the x and y widths at theta 0, where sinT
    // is 0.
    if (std::fabs(u) <= kSincLimit)
        return 1.0f;
    return static_cast<float>(std::sin(double(u)) / double(u));
}

// Adds (Ax cos t cos p + Ay cos t sin p - Az sin t) dS and (-Ax sin p + Ay cos p) dS.
void AddProjections(const float a[3], float dS, const Direction& d, float& theta, float& phi)
{
    // The bracket is worked out in double and rounded to float once, on being added to the sum.
    theta = static_cast<float>(theta
        + ((double(a[0]) * d.cosT * d.cosP + double(a[1]) * d.cosT * d.sinP) - double(a[2]) * d.sinT)
            * double(dS));
    phi = static_cast<float>(phi + (-double(a[0]) * d.sinP + double(a[1]) * d.cosP) * double(dS));
}

// Keeps a reference to the pattern state, so that state must outlive the object, and its node
// coordinates must be filled before Sum is called.
class FarField {
public:
    explicit FarField(const PatternState& s) : s_(s)
    {
        // The middle node of the box is the phase origin. Integer division rounds down: is = 10
        // and ie = 21 give 15. Another origin would turn all sums of a direction by one common
        // phase, leaving the magnitudes unchanged apart from rounding.
        ic_ = (s.is + s.ie) / 2;
        jc_ = (s.js + s.je) / 2;
        kc_ = (s.ks + s.ke) / 2;
    }

    // Sums over every interior node of the six faces, in the order l, r, f, b, d, u.
    RadiationSums Sum(int f, float k, const Direction& d) const
    {
        RadiationSums sums;
        const PatternState& s = s_;
        // Within a row the J pairs come first, then the M pairs, each in x, y, z order. The null
        // pair must stand at the face's normal axis.
        const Face faces[6] = {
            {0, s.is, {{nullptr, nullptr}, {s.JYlr, s.JYli}, {s.JZlr, s.JZli}},
             {{nullptr, nullptr}, {s.MYlr, s.MYli}, {s.MZlr, s.MZli}}},
            {0, s.ie, {{nullptr, nullptr}, {s.JYrr, s.JYri}, {s.JZrr, s.JZri}},
             {{nullptr, nullptr}, {s.MYrr, s.MYri}, {s.MZrr, s.MZri}}},
            {1, s.js, {{s.JXfr, s.JXfi}, {nullptr, nullptr}, {s.JZfr, s.JZfi}},
             {{s.MXfr, s.MXfi}, {nullptr, nullptr}, {s.MZfr, s.MZfi}}},
            {1, s.je, {{s.JXbr, s.JXbi}, {nullptr, nullptr}, {s.JZbr, s.JZbi}},
             {{s.MXbr, s.MXbi}, {nullptr, nullptr}, {s.MZbr, s.MZbi}}},
            {2, s.ks, {{s.JXdr, s.JXdi}, {s.JYdr, s.JYdi}, {nullptr, nullptr}},
             {{s.MXdr, s.MXdi}, {s.MYdr, s.MYdi}, {nullptr, nullptr}}},
            {2, s.ke, {{s.JXur, s.JXui}, {s.JYur, s.JYui}, {nullptr, nullptr}},
             {{s.MXur, s.MXui}, {s.MYur, s.MYui}, {nullptr, nullptr}}},
        };
        for (const Face& face : faces) {
            if (face.axis == 0) {
                // The face's border nodes are left out: js = 5 and je = 8 visit j = 6 and 7. The
                // neighbours AddNode reads at j - 1 and j + 1 therefore stay within the box, and a
                // box less than two cells wide here adds nothing.
                for (int j = s.js + 1; j <= s.je - 1; ++j)
                    for (int kk = s.ks + 1; kk <= s.ke - 1; ++kk)
                        AddNode(face, f, k, d, face.fixed, j, kk, j, kk, sums);
            } else if (face.axis == 1) {
                for (int i = s.is + 1; i <= s.ie - 1; ++i)
                    for (int kk = s.ks + 1; kk <= s.ke - 1; ++kk)
                        AddNode(face, f, k, d, i, face.fixed, kk, i, kk, sums);
            } else {
                for (int i = s.is + 1; i <= s.ie - 1; ++i)
                    for (int j = s.js + 1; j <= s.je - 1; ++j)
                        AddNode(face, f, k, d, i, j, face.fixed, i, j, sums);
            }
        }
        return sums;
    }

private:
    // One face node (i, j, k) whose accumulators sit at [f][u][v].
    void AddNode(const Face& face, int f, float k, const Direction& d, int i, int j, int kk, int u,
                 int v, RadiationSums& sums) const
    {
        const float* X = s_.nodeX;
        const float* Y = s_.nodeY;
        const float* Z = s_.nodeZ;

        // Patch widths and width factors of the two in-plane axes.
        float w[3] = {0, 0, 0};
        float sinc[3] = {1, 1, 1};
        if (face.axis != 0) {
            // The patch reaches halfway to each neighbour, which handles uneven cells: nodes at 0,
            // 1 and 3 mm give the middle one a width of 1.5 mm.
            w[0] = static_cast<float>((double(X[i + 1]) - X[i - 1]) / 2);
            // Half the phase change across the patch. Integrating the phase term of a constant
            // current over width w gives w times Sinc of this value, so wide patches are not
            // treated as points.
            const float ux = static_cast<float>(double(k) * w[0] / 2 * d.sinT * d.cosP);
            sinc[0] = Sinc(ux);
        }
        if (face.axis != 1) {
            w[1] = static_cast<float>((double(Y[j + 1]) - Y[j - 1]) / 2);
            const float uy = static_cast<float>(double(k) * w[1] / 2 * d.sinT * d.sinP);
            sinc[1] = Sinc(uy);
        }
        if (face.axis != 2) {
            w[2] = static_cast<float>((double(Z[kk + 1]) - Z[kk - 1]) / 2);
            const float uz = static_cast<float>(double(k) * w[2] / 2 * d.cosT);
            sinc[2] = Sinc(uz);
        }
        // Gives axes (1, 2) for an x face, (0, 2) for a y face and (0, 1) for a z face, matching
        // the widths set above.
        const int a = face.axis == 0 ? 1 : 0; // first in-plane axis
        const int b = face.axis == 2 ? 1 : 2; // second in-plane axis
        // The area already carries both width factors, so the projections need only multiply by
        // it.
        const float dS = static_cast<float>(double(w[a]) * w[b] * sinc[a] * sinc[b]);

        const float xr = static_cast<float>(double(X[i]) - X[ic_]);
        const float yr = static_cast<float>(double(Y[j]) - Y[jc_]);
        const float zr = static_cast<float>(double(Z[kk]) - Z[kc_]);
        // Phase lead of this node over the box's middle node towards the observer. A node a
        // quarter wavelength nearer gives psi = pi/2.
        const float psi = static_cast<float>(
            double(k) * (double(xr) * d.sinT * d.cosP + double(yr) * d.sinT * d.sinP + double(zr) * d.cosT));
        const double cp = std::cos(double(psi));
        const double sp = std::sin(double(psi));

        float jr[3] = {0, 0, 0}, ji[3] = {0, 0, 0}, mr[3] = {0, 0, 0}, mi[3] = {0, 0, 0};
        for (int c = 0; c < 3; ++c) {
            // The normal component stays at its initial zero, so AddProjections can use its full
            // three-component formula on every face.
            if (!face.J[c][0])
                continue;
            Turn(face.J[c][0][f][u][v], face.J[c][1][f][u][v], cp, sp, jr[c], ji[c]);
            Turn(face.M[c][0][f][u][v], face.M[c][1][f][u][v], cp, sp, mr[c], mi[c]);
        }
        AddProjections(jr, dS, d, sums.NthR, sums.NphR);
        AddProjections(ji, dS, d, sums.NthI, sums.NphI);
        AddProjections(mr, dS, d, sums.LthR, sums.LphR);
        AddProjections(mi, dS, d, sums.LthI, sums.LphI);
    }

    // (ar + j ai) e^(j psi).
    static void Turn(float ar, float ai, double cp, double sp, float& re, float& im)
    {
        re = static_cast<float>(double(ar) * cp - double(ai) * sp);
        im = static_cast<float>(double(ar) * sp + double(ai) * cp);
    }

    const PatternState& s_;
    int ic_ = 0, jc_ = 0, kc_ = 0;
};

// The list acts as a set: its order does not affect the output, a repeated angle gives one cut,
// and a value matching no whole degree from 0 to 360 is ignored.
bool CutListed(const PatternState& s, int phi)
{
    for (int c = 0; c < s.ncut; ++c)
        if (s.phipat[c] == phi)
            return true;
    return false;
}

void FillNodeCoordinates(const SolverRun& run, PatternState& s)
{
    // Runs through imax + 1, so nodeX must hold imax + 2 values. The same holds for the other two
    // axes.
    for (int i = 0; i <= run.imax + 1; ++i)
        s.nodeX[i] = GridCoordinate(run.deltax_no, float(i), run.deltax_is, run.deltax_ie, run.deltax);
    for (int j = 0; j <= run.jmax + 1; ++j)
        s.nodeY[j] = GridCoordinate(run.deltay_no, float(j), run.deltay_js, run.deltay_je, run.deltay);
    for (int k = 0; k <= run.kmax + 1; ++k)
        s.nodeZ[k] = GridCoordinate(run.deltaz_no, float(k), run.deltaz_ks, run.deltaz_ke, run.deltaz);
}

float Magnitude(float re, float im) { return static_cast<float>(std::sqrt(double(re) * re + double(im) * im)); }

} // namespace

bool FinishPattern(SolverRun& run)
{
    PatternState* state = run.pattern;
    // Without a pattern state there is nothing to finish, which counts as success.
    if (!state)
        return true;
    PatternState& s = *state;
    // Has to come before the first Sum, which takes patch widths and phases from these
    // coordinates.
    FillNodeCoordinates(run, s);

    FILE* file = std::fopen("pattern.dat", "w");
    // Mode "w" empties an existing file at once, so an earlier pattern is gone even if this run
    // then fails.
    if (!file) {
        DebugLog(run, "pattern.dat file open error! \n\n");
        return false;
    }
    const FarField field(s);
    // Latches to false on a failed print. The loops still run on, and the result is judged after
    // the file is closed.
    bool written = true;
    for (int f = 0; f < s.nf; ++f) {
        // freqpat is in GHz, hence the 1e9. The wave number is in radians per metre, about 20.96
        // at 1 GHz.
        const float k = static_cast<float>(2.0 * run.pi * (double(s.freqpat[f]) * 1e9) / run.c0);
        for (int phi = 0; phi <= 360; ++phi) {
            if (!CutListed(s, phi))
                continue;
            const float phiRad = static_cast<float>(phi * double(run.pi) / 180);
            // Every theta repeats the whole six-face sum, so one cut at one frequency costs 181 of
            // them.
            for (int theta = 0; theta <= 180; ++theta) {
                const float thetaRad = static_cast<float>(theta * double(run.pi) / 180);
                const Direction d{std::sin(double(thetaRad)), std::cos(double(thetaRad)),
                                  std::sin(double(phiRad)), std::cos(double(phiRad))};
                const RadiationSums n = field.Sum(f, k, d);
                // Combines the potentials as Etheta = -(Lphi + eta0 Ntheta) and Ephi = Ltheta -
                // eta0 Nphi. The common factor holding k and the distance is not applied here, so
                // the written values are not field strengths at a given distance.
                const float eThetaR = static_cast<float>(-(double(n.LphR) + double(run.eta0) * n.NthR));
                const float eThetaI = static_cast<float>(-(double(n.LphI) + double(run.eta0) * n.NthI));
                const float ePhiR = static_cast<float>(double(n.LthR) - double(run.eta0) * n.NphR);
                const float ePhiI = static_cast<float>(double(n.LthI) - double(run.eta0) * n.NphI);
                const float eTheta = Magnitude(eThetaR, eThetaI);
                const float ePhi = Magnitude(ePhiR, ePhiI);
                // One NaN or infinite value abandons the whole file. It is closed before removal
                // because some platforms refuse to delete an open file.
                if (!std::isfinite(eTheta) || !std::isfinite(ePhi)) {
                    std::fclose(file);
                    std::remove("pattern.dat");
                    DebugLog(run, "pattern.dat: the far field at %f GHz, phi %d, theta %d is not a finite number !!\n\n",
                             double(s.freqpat[f]), phi, theta);
                    return false;
                }
                if (std::fprintf(file, "%f %d %d %6.3e %6.3e \n", double(s.freqpat[f]), phi, theta,
                                 double(eTheta), double(ePhi))
                    < 0)
                    written = false;
            }
        }
    }
    // A file that could not be written whole is a failed run, not a pattern.
    if (std::fclose(file) != 0 || !written) {
        // fclose flushes buffered output, so a full disk may show up only there. It stands first
        // in the condition so that the file is closed even when a print has already failed.
        std::remove("pattern.dat");
        DebugLog(run, "pattern.dat file write error! \n\n");
        return false;
    }
    return true;
}
