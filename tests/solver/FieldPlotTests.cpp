// Field plots: the DFT of the edge currents, "current.dat", and the current of a microstrip
// circuit against transmission-line theory.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <sstream>

#include "FieldPlots.h"
#include "FileUtil.h"
#include "Format.h"
#include "Phases.h"
#include "ReadPar.h"
#include "SolverMessages.h"
#include "StepTestSupport.h"
#include "TestSupport.h"
#include "TransformTestSupport.h"

namespace {

using namespace transform_test;

class FieldPlotHooks : public WorkDirTest {
protected:
    static void SetUpPlots(HookRun& h, const std::vector<ParamFileBuilder::FieldPlot>& plots)
    {
        h.par.field_plot_flag = 1;
        h.par.field_plot_no = int(plots.size());
        for (size_t q = 0; q < plots.size(); ++q) {
            h.par.field_plot_prop[q][0] = plots[q].axis;
            h.par.field_plot_prop[q][1] = plots[q].index;
            h.par.field_plot_freq[q] = plots[q].freq;
        }
        ASSERT_TRUE(SetupFieldPlots(h.run));
        ZeroFieldPlots(h.run);
    }
};

// One Hz entry on a plane is the curl of a small current loop round its face: the four edges
// of that face carry +-Hz times the dual width of the plane, and each node shows the mean of its
// two edges. The plane's own dual width comes from two z segments of 1 mm and 2 mm.
TEST_F(FieldPlotHooks, ACurrentLoopAroundOneFaceReachesTheNodesAsEdgeMeans)
{
    const HookRun::Axis x{{0}, {4}, {1e-3f}}, y{{0}, {5}, {1e-3f}}, z{{0, 1}, {1, 3}, {1e-3f, 2e-3f}};
    HookRun h(x, y, z);
    // An axis code outside 1..3 writes nothing; the plots after it are written as usual.
    ASSERT_NO_FATAL_FAILURE(SetUpPlots(h, {{5, 1, 9.0f}, {3, 2, 1.5f}, {1, 2, 2.0f}}));
    h.H(2, 2, 2, 2) = 1.0f; // Hz at the face (2.5, 2.5) of the plane k = 2; hz(2) = 2 mm
    AccumulateFieldPlots(h.run, 0);
    ASSERT_TRUE(FinishFieldPlots(h.run));

    // Plane k = 2: edges x (2,2) +2e-3, x (2,3) -2e-3, y (2,2) -2e-3, y (3,2) +2e-3, each
    // accumulated as half the current.
    auto xyNode = [](int u, int v, double& m, double& n) {
        const double half = 1e-3;
        m = ((u == 2 || u == 3) ? (v == 2 ? half : v == 3 ? -half : 0) : 0) / 2;
        n = ((v == 2 || v == 3) ? (u == 2 ? -half : u == 3 ? half : 0) : 0) / 2;
    };
    std::string expected = "4 5 \n1 1 \n0  4  1.000e-03 \n0  5  1.000e-03 \n";
    for (int u = 1; u <= 3; ++u)
        for (int v = 1; v <= 4; ++v) {
            double m = 0, n = 0;
            xyNode(u, v, m, n);
            AppendFmt(expected, "3 2 1.500000 %d %d %6.3e %6.3e %6.3e %6.3e \n", u, v, m, 0.0, n, 0.0);
        }
    expected += "\n";
    // Plane i = 2 (first axis y, second z): only the y edge (2,2) sees the Hz entry, -2e-3.
    expected += "5 3 \n1 2 \n0  5  1.000e-03 \n0  1  1.000e-03 \n1  3  2.000e-03 \n";
    for (int u = 1; u <= 4; ++u)
        for (int v = 1; v <= 2; ++v) {
            const double m = (v == 2 && (u == 2 || u == 3)) ? -5e-4 : 0.0;
            AppendFmt(expected, "1 2 2.000000 %d %d %6.3e %6.3e %6.3e %6.3e \n", u, v, m, 0.0, 0.0, 0.0);
        }
    expected += "\n";
    EXPECT_EQ(ReadTextFile("current.dat"), expected);
}

TEST_F(FieldPlotHooks, TwoPlotsOfOnePlaneKeepTheirOwnFrequencies)
{
    HookRun h(4, 4, 4);
    ASSERT_NO_FATAL_FAILURE(SetUpPlots(h, {{3, 2, 1.0f}, {3, 2, 40.0f}}));
    h.H(2, 1, 1, 2) = 1.0f;
    const int steps = 5;
    for (int n = 0; n < steps; ++n)
        AccumulateFieldPlots(h.run, n);
    const FieldPlotState& s = *h.run.plots;
    // Ix(1,1,2) = Hz * hz(2) = 1 mm, accumulated as half of it.
    for (int q = 0; q < 2; ++q) {
        double cosSum = 0, sinSum = 0;
        for (int n = 0; n < steps; ++n) {
            const double phase = 2 * M_PI * n * double(h.run.dt) * s.field_plot_freq[q] * 1e9;
            cosSum += std::cos(phase);
            sinSum += std::sin(phase);
        }
        EXPECT_NEAR(s.JMr[1][1][q], 0.5e-3 * cosSum, 1e-9) << "plot " << q;
        EXPECT_NEAR(s.JMi[1][1][q], -0.5e-3 * sinSum, 1e-9) << "plot " << q;
    }
    EXPECT_GT(std::fabs(s.JMi[1][1][1] - s.JMi[1][1][0]), 1e-5);
}

TEST_F(FieldPlotHooks, NoPlotsGiveAnEmptyFileAndABadFileFailsWithALogLine)
{
    {
        HookRun h(3, 3, 3);
        ASSERT_NO_FATAL_FAILURE(SetUpPlots(h, {}));
        AccumulateFieldPlots(h.run, 0);
        ASSERT_TRUE(FinishFieldPlots(h.run));
        EXPECT_TRUE(FileExists("current.dat"));
        EXPECT_EQ(ReadTextFile("current.dat"), "");
    }
    ASSERT_EQ(std::remove("current.dat"), 0);
    ASSERT_EQ(::mkdir("current.dat", 0755), 0);
    HookRun h(3, 3, 3);
    ASSERT_NO_FATAL_FAILURE(SetUpPlots(h, {{1, 1, 1.0f}}));
    h.run.debugLog = std::fopen("debug.log", "w");
    ASSERT_NE(h.run.debugLog, nullptr);
    EXPECT_FALSE(FinishFieldPlots(h.run));
    std::fclose(h.run.debugLog);
    h.run.debugLog = nullptr;
    EXPECT_EQ(ReadTextFile("debug.log"), "current.dat file open error! \n\n");
}

// ---- the example's microstrip circuit ----

// Node currents of one plot of "current.dat": [u][v] -> (along the first axis, along the second).
struct PlotCurrents {
    int axis = 0, index = 0, umax = 0, vmax = 0;
    double freq = 0;
    std::vector<std::vector<std::complex<double>>> first, second;
};

std::vector<PlotCurrents> ReadCurrents(const std::string& path)
{
    std::vector<PlotCurrents> plots;
    std::istringstream in(ReadTextFile(path));
    PlotCurrents plot;
    int segments[2] = {0, 0};
    std::string line;
    while (in >> plot.umax >> plot.vmax >> segments[0] >> segments[1]) {
        for (int r = 0; r < segments[0] + segments[1]; ++r)
            std::getline(in >> std::ws, line);
        plot.first.assign(plot.umax + 1, std::vector<std::complex<double>>(plot.vmax + 1));
        plot.second = plot.first;
        for (int u = 1; u < plot.umax; ++u)
            for (int v = 1; v < plot.vmax; ++v) {
                int uu = 0, vv = 0;
                double mr = 0, mi = 0, nr = 0, ni = 0;
                in >> plot.axis >> plot.index >> plot.freq >> uu >> vv >> mr >> mi >> nr >> ni;
                EXPECT_TRUE(in && uu == u && vv == v) << "node line " << u << " " << v;
                plot.first[u][v] = {mr, mi};
                plot.second[u][v] = {nr, ni};
            }
        plots.push_back(plot);
    }
    return plots;
}

// Hammerstad's quasi-static effective permittivity and impedance of a microstrip of width w on
// a substrate of height h, Getsinger's dispersion, and Hammerstad and Bekkadal's open-end
// extension.
struct Microstrip {
    double w, h, epsR;

    double EpsStatic() const { return (epsR + 1) / 2 + (epsR - 1) / 2 / std::sqrt(1 + 12 * h / w); }
    double Z0() const
    {
        const double u = w / h;
        return 376.73 / (std::sqrt(EpsStatic()) * (u + 1.393 + 0.667 * std::log(u + 1.444)));
    }
    double Eps(double f) const
    {
        const double fp = Z0() / (2 * 4e-7 * M_PI * h);
        const double G = 0.6 + 0.009 * Z0();
        return epsR - (epsR - EpsStatic()) / (1 + G * (f / fp) * (f / fp));
    }
    double GuidedWavelength(double f) const { return 299792458.0 / (f * std::sqrt(Eps(f))); }
    double OpenEndExtension(double f) const
    {
        const double e = Eps(f), u = w / h;
        return 0.412 * h * (e + 0.3) * (u + 0.264) / ((e - 0.258) * (u + 0.8));
    }
};

class MicrostripCurrents : public WorkDirTest {};

// On the strip's plane of the example's main circuit: a line from end to end (y nodes 9 .. 17)
// and, at x nodes 40 .. 44, an open stub along +y to node 25. The stub's current vanishes at
// its open end and again half a guided wavelength before it.
TEST_F(MicrostripCurrents, CurrentLiesOnTheStripWithStubMinimaHalfAGuidedWavelengthApart)
{
    ASSERT_TRUE(CopyFile(QUINTARA_EXAMPLES_DIR "/microstrip/in_par_m.dat", "in_par.dat", false));
    const double freqs[] = {24e9, 27e9, 30e9}; // the line is 4 to 5 guided wavelengths long
    Microstrip stub{};
    double cellY = 0;
    int stubI1 = 0, stubI2 = 0, stubJ1 = 0, stubJ2 = 0, planeK = 0;
    {
        CReadPar p("in_par.dat");
        ASSERT_EQ(p.read_status, CReadPar::READ_WHOLE);
        // The stub: the z strip that starts at the line's far edge.
        ASSERT_EQ(p.pec_strip_no_z, 3);
        stubI1 = p.m_pec_strip_no_maxrmal_z_i1[2];
        stubI2 = p.m_pec_strip_no_maxrmal_z_i2[2];
        stubJ1 = p.m_pec_strip_no_maxrmal_z_j1[2];
        stubJ2 = p.m_pec_strip_no_maxrmal_z_j2[2];
        planeK = p.m_pec_strip_no_maxrmal_z_k[2];
        ASSERT_EQ(stubJ1, p.m_pec_strip_no_maxrmal_z_j2[1]) << "the stub leaves the line's edge";
        ASSERT_EQ(planeK, p.m_pec_strip_no_maxrmal_z_k[1]);
        ASSERT_EQ(p.deltaz_ke[0], planeK) << "the substrate's cells end at the strip";
        ASSERT_EQ(p.deltay_js[2], stubJ1) << "uniform cells along the stub";
        cellY = p.deltay[2];
        // The substrate: the last dielectric box from the ground plane up to the strip.
        double epsR = 0;
        for (int d = 0; d < p.diel_normal_no; ++d)
            if (p.diel_no_normal_ks[d] == 0 && p.diel_no_normal_ke[d] == planeK)
                epsR = p.diel_no_normal_eps_E[d];
        ASSERT_GT(epsR, 1.0);
        stub = {(stubI2 - stubI1) * double(p.deltax[0]), planeK * double(p.deltaz[0]), epsR};

        p.nmax = 2000;
        p.field_plot_flag = 1;
        p.field_plot_no = 3;
        for (int q = 0; q < 3; ++q) {
            p.field_plot_prop[q][0] = 3;
            p.field_plot_prop[q][1] = planeK;
            p.field_plot_freq[q] = float(freqs[q] / 1e9);
        }
        ASSERT_EQ(p.Write(), 1);
    }
    const step_test::Outcome out = step_test::RunHere();
    ASSERT_EQ(out.Last(), WM_SOLVER_FINISHED);
    const std::vector<PlotCurrents> plots = ReadCurrents("current.dat");
    ASSERT_EQ(plots.size(), 3u);

    for (int q = 0; q < 3; ++q) {
        const PlotCurrents& pc = plots[q];
        SCOPED_TRACE("plot at " + std::to_string(pc.freq) + " GHz");
        ASSERT_EQ(pc.axis, 3);
        ASSERT_EQ(pc.index, planeK);

        // On the line, away from the source and the stub, against the plane 3 cells or more
        // beside the line and the stub.
        auto magnitude = [&](int i, int j) { return std::hypot(std::abs(pc.first[i][j]), std::abs(pc.second[i][j])); };
        double onLine = 0, offMax = 0;
        int onCount = 0;
        for (int i = 10; i <= 70; ++i)
            for (int j = 1; j < pc.vmax; ++j) {
                if (j >= 10 && j <= 16) {
                    onLine += magnitude(i, j);
                    ++onCount;
                } else if (j <= 6 || j >= stubJ2 + 3 || (j >= 20 && (i < stubI1 - 3 || i > stubI2 + 3))) {
                    offMax = std::max(offMax, magnitude(i, j));
                }
            }
        onLine /= onCount;
        EXPECT_LT(offMax, onLine / 10) << "the largest current off the strip against the mean on it";

        // The stub's current along y, summed across its width, and its minimum between the
        // junction and the open end (refined by a parabola through the neighbours).
        std::vector<double> I(pc.vmax + 1, 0.0);
        for (int j = stubJ1; j <= stubJ2; ++j) {
            std::complex<double> sum = 0;
            for (int i = stubI1; i <= stubI2; ++i)
                sum += pc.second[i][j];
            I[j] = std::abs(sum);
        }
        int jmin = stubJ1 + 1;
        for (int j = stubJ1 + 1; j <= stubJ2 - 1; ++j)
            if (I[j] < I[jmin])
                jmin = j;
        ASSERT_GT(jmin, stubJ1 + 1) << "no minimum inside the stub";
        ASSERT_LT(jmin, stubJ2 - 1) << "no minimum inside the stub";
        const double curvature = I[jmin - 1] - 2 * I[jmin] + I[jmin + 1];
        const double found = jmin + (curvature > 0 ? 0.5 * (I[jmin - 1] - I[jmin + 1]) / curvature : 0.0);

        const double f = freqs[q];
        const double openEnd = stubJ2 + stub.OpenEndExtension(f) / cellY;
        const double halfWave = stub.GuidedWavelength(f) / 2 / cellY;
        EXPECT_NEAR(openEnd - found, halfWave, 2.0) << "cells from the open end to the minimum";
        std::printf("%.0f GHz: stub minimum at j = %.2f, %.2f cells before the open end; half a "
                    "guided wavelength is %.2f cells; off-strip/on-strip %.1f dB\n",
                    f / 1e9, found, openEnd - found, halfWave, 20 * std::log10(offMax / onLine));
    }
}

} // namespace
