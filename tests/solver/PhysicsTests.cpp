// Physics of the time loop against textbook results computed here: cavity resonances, the speed
// of a TEM wave, the reflection of the Mur boundary, energy in a closed box, the decay in a lossy
// dielectric and the effective permittivity of a microstrip line with its dispersion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "ParamFileBuilder.h"
#include "SolverMessages.h"
#include "StepTestSupport.h"
#include "TestSupport.h"

using namespace step_test;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kC = 299792458.0;      // speed of light in vacuum, m/s
constexpr double kEps0 = 8.8541878128e-12;
constexpr double kMu0 = 1.25663706212e-6;

// Time of the largest |x|, refined by a parabola through the three samples around it.
double PeakTime(const std::vector<double>& x, double dt)
{
    size_t m = 1;
    for (size_t n = 1; n + 1 < x.size(); ++n)
        if (std::fabs(x[n]) > std::fabs(x[m]))
            m = n;
    const double a = std::fabs(x[m - 1]), b = std::fabs(x[m]), c = std::fabs(x[m + 1]);
    const double shift = 0.5 * (a - c) / (a - 2.0 * b + c);
    return (m + shift) * dt;
}

double MaxAbs(const std::vector<double>& x, size_t count)
{
    double m = 0.0;
    for (size_t n = 0; n < count && n < x.size(); ++n)
        m = std::max(m, std::fabs(x[n]));
    return m;
}

double MaxAbsDifference(const std::vector<double>& a, const std::vector<double>& b, size_t count)
{
    double m = 0.0;
    for (size_t n = 0; n < count && n < a.size() && n < b.size(); ++n)
        m = std::max(m, std::fabs(a[n] - b[n]));
    return m;
}

class PhysicsTest : public WorkDirTest {};

// ---- resonances of a closed PEC box ----

TEST_F(PhysicsTest, PecBoxResonatesAtItsTwoLowestTmModes)
{
    // 30 x 20 x 6 cells of 1 mm, PEC on all six faces. Being only 6 mm high, the box's two lowest
    // modes with E along z are TM110 and TM210 (33 and 24 cells per wavelength); every mode that
    // varies along z lies above 25 GHz. The grid's dispersion shifts them by less than 0.1 %.
    const int I = 30, J = 20, K = 6;
    const double d = 1e-3, a = I * d, b = J * d;
    ParamFileBuilder file;
    file.Grid(I, J, K).Steps(8000);
    AddPecFaces(file, kAllFaces);
    // A pulse modulated between the two modes, so that it leaves no static field in the box.
    AddPulse(file, 3, 7, 7, 6, 6, 0, K - 1, 1.0e-10f, 4.0e-10f, 10.75f);
    file.AddObservation(3, 21, 21, 13, 13, 0, K - 1);
    const Outcome run = RunFile(file);
    ASSERT_EQ(WM_SOLVER_FINISHED, run.Last());

    const std::vector<double> v = ReadOutput().Column(2);
    ASSERT_EQ(8001u, v.size());
    const double dt = ReaderTimeStep(1e-3f, 1e-3f, 1e-3f);
    for (const auto& [m, n] : {std::pair{1, 1}, std::pair{2, 1}}) {
        const double f = kC / 2.0 * std::sqrt(std::pow(m / a, 2) + std::pow(n / b, 2));
        const double peak = SpectralPeak(v, dt, 0.95 * f, 1.05 * f);
        const double error = (peak - f) / f;
        std::printf("TM%d%d0: analytic %.4f GHz, peak %.4f GHz, error %+.3f %%\n", m, n, f * 1e-9,
                    peak * 1e-9, 100.0 * error);
        EXPECT_LT(std::fabs(error), 0.005) << "TM" << m << n << "0";
    }
}

// ---- a TEM wave between two parallel plates ----

// Two PEC plates, the down and up faces of a grid of 1 mm cells 4 cells apart and 160 wide, with
// a line source across the whole width at i = 8: between them a plane TEM wave runs along x. The
// probes sit on the middle line j = 80, where the disturbance from the Mur faces at j = 0 and
// j = 160 arrives long after the pulse.
ParamFileBuilder ParallelPlates(int imax, int steps, float T)
{
    ParamFileBuilder file;
    file.Grid(imax, 160, 4).Steps(steps);
    AddPecFaces(file, {true, true, false, false, false, false});
    AddPulse(file, 3, 8, 8, 0, 160, 0, 3, T, 4.0f * T, 0.0f);
    return file;
}

TEST_F(PhysicsTest, TemPulseBetweenParallelPlatesTravelsAtTheSpeedOfLight)
{
    const float T = 3.0e-11f;
    ParamFileBuilder file = ParallelPlates(70, 260, T);
    file.AddObservation(3, 20, 20, 80, 80, 0, 3);
    file.AddObservation(3, 56, 56, 80, 80, 0, 3);
    ASSERT_EQ(WM_SOLVER_FINISHED, RunFile(file).Last());

    const Output out = ReadOutput();
    const double dt = ReaderTimeStep(1e-3f, 1e-3f, 1e-3f);
    const double delay = PeakTime(out.Column(3), dt) - PeakTime(out.Column(2), dt);
    const double speed = 36e-3 / delay / kC;
    // The grid's dispersion along an axis: sin(w dt / 2) = S sin(k d / 2), whose group velocity
    // c cos(k d / 2) / sqrt(1 - S^2 sin^2(k d / 2)) falls with frequency; the pulse is no slower
    // than at the frequency where its spectrum has dropped to e^-2.
    const double S = kC * dt / 1e-3;
    const double half = kPi * (std::sqrt(2.0) / (kPi * T)) * 1e-3 / kC; // k d / 2 there
    const double slowest = std::cos(half) / std::sqrt(1.0 - S * S * std::sin(half) * std::sin(half));
    std::printf("TEM between plates: speed %.5f c (grid dispersion allows down to %.5f c)\n", speed,
                slowest);
    EXPECT_GT(speed, slowest);
    EXPECT_LT(speed, 1.001);
}

// ---- reflection of the Mur boundary ----

TEST_F(PhysicsTest, FirstOrderMurReflectsATemPulseAtNormalIncidenceBelowMinus30dB)
{
    // The plates ending at i = 40 and at i = 80; the long pair has no reflection from its end at
    // the probe before the window closes, so the difference is the short pair's reflection.
    const int shortEnd = 40, longEnd = 80, source = 8, probe = 30;
    const float T = 2.0e-11f;
    const double dt = ReaderTimeStep(1e-3f, 1e-3f, 1e-3f);
    const double cellTime = 1e-3 / kC;
    // From the pulse's start (t0 - 3T) to the first arrival of the long pair's own reflection or
    // of the disturbance from the side faces, whichever comes first.
    const double path = std::min<double>(2 * longEnd - source - probe, std::hypot(probe - source, 80.0));
    const int window = static_cast<int>((T + path * cellTime) / dt);
    std::vector<double> probes[2];
    for (int run = 0; run < 2; ++run) {
        ParamFileBuilder file = ParallelPlates(run == 0 ? shortEnd : longEnd, window, T);
        file.AddObservation(3, probe, probe, 80, 80, 0, 3);
        ASSERT_EQ(WM_SOLVER_FINISHED, RunFile(file).Last());
        probes[run] = ReadOutput().Column(2);
    }
    const double reflection = MaxAbsDifference(probes[0], probes[1], window)
        / MaxAbs(probes[1], window);
    const double dB = 20.0 * std::log10(reflection);
    std::printf("first-order Mur, normal incidence: reflection %.1f dB\n", dB);
    EXPECT_LT(dB, -30.0);
}

// The reflection of a face met at about 42 degrees by the pulse of a small dipole, for one
// boundary order: the probe of a grid cut at i = 24 against the same probe of a grid whose own
// +x face is too far to be seen in the window.
double ObliqueReflection(int abcType)
{
    const int shortEnd = 24, longEnd = 80;
    const float T = 5.5e-11f, t0 = 2.2e-10f, f0 = 15.0f;
    const double dt = ReaderTimeStep(1e-3f, 1e-3f, 1e-3f);
    const double cellTime = 1e-3 / kC;
    // Source (12, 12, 10), probe (18, 28, 10): the image path in the long grid is
    // sqrt((2 * 80 - 12 - 18)^2 + 16^2) cells.
    const double longPath = std::hypot(2.0 * longEnd - 12 - 18, 16.0);
    const int window = static_cast<int>((t0 - 3.0 * T + longPath * cellTime) / dt);
    std::vector<double> probes[2];
    for (int run = 0; run < 2; ++run) {
        ParamFileBuilder file;
        file.Grid(run == 0 ? shortEnd : longEnd, 40, 20).Steps(window);
        file.abcType = abcType;
        AddPulse(file, 3, 12, 12, 12, 12, 10, 10, T, t0, f0);
        file.AddObservation(3, 18, 18, 28, 28, 10, 10);
        if (RunFile(file).Last() != WM_SOLVER_FINISHED) {
            ADD_FAILURE() << "run failed";
            return 1.0;
        }
        probes[run] = ReadOutput().Column(2);
    }
    return MaxAbsDifference(probes[0], probes[1], window) / MaxAbs(probes[1], window);
}

TEST_F(PhysicsTest, SecondOrderMurReflectsLessThanFirstOrderAtObliqueIncidence)
{
    const double first = ObliqueReflection(1);
    const double second = ObliqueReflection(2);
    std::printf("Mur at oblique incidence: first order %.1f dB, second order %.1f dB\n",
                20.0 * std::log10(first), 20.0 * std::log10(second));
    EXPECT_LT(second, first);
}

// ---- energy in a closed box ----

// The grid's field energy at step n + 1, in units of the cell volume (uniform cells, relative
// permittivity epsR everywhere): E at n + 1 with H at n + 1/2 and n + 3/2, the form that the
// leapfrog update keeps exactly constant in a lossless closed box.
double StepAndEnergy(SteppedRun& s, int n, double epsR)
{
    const SolverRun& r = s.run;
    s.StepE(n);
    const std::vector<float> before(r.Field_H, r.Field_H + 3 * r.N);
    s.StepH();
    double e = 0.0, h = 0.0;
    for (int m = 0; m < 3 * r.N; ++m) {
        e += static_cast<double>(r.Field_E[m]) * r.Field_E[m];
        h += static_cast<double>(before[m]) * r.Field_H[m];
    }
    return 0.5 * (kEps0 * epsR * e + kMu0 * h);
}

// A 10 x 10 x 10 box of 1 mm cells with PEC on all faces, filled with one dielectric, excited by a
// pulse modulated at 25 GHz on one Ez edge; the pulse has ended by step 300.
ParamFileBuilder ClosedBox(float epsR, float sigma, int steps)
{
    ParamFileBuilder file;
    file.Grid(10, 10, 10).Steps(steps);
    file.AddBox(0, 10, 0, 10, 0, 10, epsR, sigma);
    AddPecFaces(file, kAllFaces);
    AddPulse(file, 3, 3, 3, 4, 4, 2, 6, 5.0e-11f, 2.0e-10f, 25.0f);
    return file;
}

TEST_F(PhysicsTest, EnergyInAClosedLosslessBoxStaysBoundedOver20000Steps)
{
    const int steps = 20000;
    SteppedRun s(ClosedBox(1.0f, 0.0f, steps));
    ASSERT_TRUE(s.ok());
    double reference = 0.0, lowest = 1e300, highest = 0.0;
    for (int n = 0; n <= steps; ++n) {
        const double w = StepAndEnergy(s, n, 1.0);
        if (n < 300)
            continue;
        if (n == 300)
            reference = w;
        lowest = std::min(lowest, w);
        highest = std::max(highest, w);
    }
    ASSERT_GT(reference, 0.0);
    std::printf("closed box: energy within %+.2e .. %+.2e of its value after the pulse over %d "
                "steps\n", lowest / reference - 1.0, highest / reference - 1.0, steps);
    // Only single-precision rounding may move it.
    EXPECT_LT(highest / reference, 1.001);
    EXPECT_GT(lowest / reference, 0.999);
}

TEST_F(PhysicsTest, EnergyInALossyDielectricDecaysAtTheRateItsConductivityGives)
{
    // In a homogeneous medium every mode's field decays as exp(-sigma t / (2 eps)), so the energy
    // decays as exp(-sigma t / eps).
    const float epsR = 2.0f, sigma = 0.02f;
    const int steps = 2400;
    SteppedRun s(ClosedBox(epsR, sigma, steps));
    ASSERT_TRUE(s.ok());
    const double dt = ReaderTimeStep(1e-3f, 1e-3f, 1e-3f);
    // Least-squares slope of log(energy) over steps 400 .. 2400, after the pulse.
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int count = 0;
    for (int n = 0; n <= steps; ++n) {
        const double w = StepAndEnergy(s, n, epsR);
        if (n < 400)
            continue;
        const double t = n * dt, y = std::log(w);
        sx += t, sy += y, sxx += t * t, sxy += t * y;
        ++count;
    }
    const double slope = (count * sxy - sx * sy) / (count * sxx - sx * sx);
    const double expected = -sigma / (kEps0 * epsR);
    std::printf("lossy box: energy decay rate %.5g 1/s, expected %.5g 1/s (%+.2f %%)\n", -slope,
                -expected, 100.0 * (slope / expected - 1.0));
    EXPECT_NEAR(1.0, slope / expected, 0.02);
}

// ---- microstrip ----

// Effective permittivity of a zero-thickness microstrip: the static value of Hammerstad and
// Jensen and the dispersion of Kirschning and Jansen (f in GHz, h in mm).
double MicrostripEpsEff(double w, double h, double epsR, double fGHz)
{
    const double u = w / h;
    const double a = 1.0 + std::log((std::pow(u, 4) + std::pow(u / 52.0, 2)) / (std::pow(u, 4) + 0.432)) / 49.0
        + std::log(1.0 + std::pow(u / 18.1, 3)) / 18.7;
    const double b = 0.564 * std::pow((epsR - 0.9) / (epsR + 3.0), 0.053);
    const double e0 = (epsR + 1.0) / 2.0 + (epsR - 1.0) / 2.0 * std::pow(1.0 + 10.0 / u, -a * b);
    const double fn = fGHz * h * 1e3;
    const double P1 = 0.27488 + (0.6315 + 0.525 / std::pow(1.0 + 0.0157 * fn, 20)) * u
        - 0.065683 * std::exp(-8.7513 * u);
    const double P2 = 0.33622 * (1.0 - std::exp(-0.03442 * epsR));
    const double P3 = 0.0363 * std::exp(-4.6 * u) * (1.0 - std::exp(-std::pow(fn / 38.7, 4.97)));
    const double P4 = 1.0 + 2.751 * (1.0 - std::exp(-std::pow(epsR / 15.916, 8)));
    const double P = P1 * P2 * std::pow((0.1844 + P3 * P4) * fn, 1.5763);
    return epsR - (epsR - e0) / (1.0 + P);
}

TEST_F(PhysicsTest, MicrostripEffectivePermittivityFollowsTheTextbookFormulas)
{
    // A 2 mm strip on 1 mm of permittivity 4 (w/h = 2) over a ground plane; 4 cells through the
    // substrate, 8 across the strip, PEC side walls 3 strip widths away, Mur 5 mm above the strip
    // and at the ends.
    const double w = 2e-3, h = 1e-3, epsR = 4.0;
    ParamFileBuilder file;
    file.Grid(90, 36, 16);
    file.dx = {{0, 90, 5.0e-4f}};
    file.dy = {{0, 10, 5.0e-4f}, {10, 26, 2.5e-4f}, {26, 36, 5.0e-4f}};
    file.dz = {{0, 8, 2.5e-4f}, {8, 16, 5.0e-4f}};
    file.AddBox(0, 90, 0, 36, 0, 4, static_cast<float>(epsR));
    AddPecFaces(file, {true, false, true, true, false, false}); // ground and side walls
    file.AddPecBox(0, 90, 14, 22, 4, 4);                            // strip
    const float T = 3.0e-11f, t0 = 1.05e-10f;
    AddPulse(file, 3, 10, 10, 14, 22, 0, 3, T, t0, 0.0f);
    const int probe1 = 25, probe2 = 45;
    file.AddObservation(3, probe1, probe1, 18, 18, 0, 3);
    file.AddObservation(3, probe2, probe2, 18, 18, 0, 3);
    // The far end's reflection is gated out: the records end before it can reach the second
    // probe, even at the fastest quasi-TEM speed c / sqrt((epsR + 1) / 2).
    const double dt = ReaderTimeStep(5e-4f, 2.5e-4f, 2.5e-4f);
    const double fastest = kC / std::sqrt((epsR + 1.0) / 2.0);
    const double gate = t0 - 3.0 * T + ((90 - 10) + (90 - probe2)) * 5e-4 / fastest;
    const int steps = static_cast<int>(gate / dt);
    file.Steps(steps);
    ASSERT_EQ(WM_SOLVER_FINISHED, RunFile(file).Last());

    const Output out = ReadOutput();
    const std::vector<double> v1 = out.Column(2), v2 = out.Column(3);
    const double dx = (probe2 - probe1) * 5e-4;
    // The phase of v1 / v2, unwrapped from low frequencies upwards.
    double phase = 0.0, previous = 0.0;
    const double step = 0.1e9;
    int next = 0;
    const double checks[] = {3e9, 6e9, 9e9};
    for (double f = step; next < 3; f += step) {
        double r1, i1, r2, i2;
        Transform(v1, steps + 1, dt, f, &r1, &i1);
        Transform(v2, steps + 1, dt, f, &r2, &i2);
        const double p = std::atan2(i1 * r2 - r1 * i2, r1 * r2 + i1 * i2); // arg(v1 / v2)
        double delta = p - previous;
        delta -= 2.0 * kPi * std::round(delta / (2.0 * kPi));
        phase += delta;
        previous = p;
        if (std::fabs(f - checks[next]) < 0.5 * step) {
            const double beta = phase / dx;
            const double measured = std::pow(beta * kC / (2.0 * kPi * f), 2);
            const double expected = MicrostripEpsEff(w, h, epsR, f * 1e-9);
            std::printf("microstrip at %.0f GHz: eps_eff %.4f, formulas %.4f, error %+.2f %%\n",
                        f * 1e-9, measured, expected, 100.0 * (measured / expected - 1.0));
            EXPECT_NEAR(1.0, measured / expected, 0.03) << f * 1e-9 << " GHz";
            ++next;
        }
    }
}

} // namespace
