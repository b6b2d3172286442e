// The example project through the program: Simulation > Start runs both circuits, then the
// Post Processing commands turn the result files into their data files. The S parameters of
// the line with its open stub are checked against the microstrip formulas: the stub's quarter
// wave stops the line, well below it the line passes, and no more power leaves than arrives.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <sstream>
#include <sys/stat.h>

#include "AppTestSupport.h"
#include "FileUtil.h"
#include "QuintaraView.h"
#include "ReadPar.h"
#include "Resource.h"
#include "SimulationStartOption.h"
#include "SolverMessages.h"

namespace {

constexpr double kC0 = 299792458.0;

// Position in metres of grid line `index` along an axis from its segments.
double Coordinate(int index, int count, const int* start, const int* end, const float* size)
{
    double x = 0;
    for (int s = 0; s < count; ++s)
        for (int i = start[s]; i < end[s]; ++i)
            if (i < index)
                x += size[s];
    return x;
}

// Hammerstad and Jensen's effective permittivity of a microstrip of width w over height h.
double EffectivePermittivity(double er, double w, double h)
{
    const double u = w / h;
    double e = (er + 1) / 2 + (er - 1) / 2 / std::sqrt(1 + 12 / u);
    if (u < 1)
        e += (er - 1) / 2 * 0.04 * (1 - u) * (1 - u);
    return e;
}

// Hammerstad and Bekkadal's open-end extension.
double OpenEndExtension(double eeff, double w, double h)
{
    const double u = w / h;
    return 0.412 * h * (eeff + 0.3) * (u + 0.264) / ((eeff - 0.258) * (u + 0.8));
}

struct SparRow {
    double f; // GHz
    double s11, s21;
};

class ExampleRun : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        SimulationStopEvent.ResetEvent();
        StartApp();
        const std::string marker = CopyExample("ex");
        project = dir.file("ex/");
        OpenProject(marker);
    }
    void TearDown() override
    {
        SimulationStopEvent.ResetEvent();
        AppTest::TearDown();
    }
    CQuintaraView* view() const { return dynamic_cast<CQuintaraView*>(frame()->GetActiveView()); }

    std::string project;
};

TEST_F(ExampleRun, TheStubStopsTheLineAtItsQuarterWave)
{
    // Geometry from the example's main circuit: the substrate, the line and the stub (the strip
    // the reference circuit does not have).
    CReadPar p(project + "in_par_m.dat");
    ASSERT_EQ(p.read_status, CReadPar::READ_WHOLE);
    ASSERT_EQ(p.pec_strip_no_z, 3);
    const auto y = [&](int j) { return Coordinate(j, p.deltay_no, p.deltay_js, p.deltay_je, p.deltay); };
    const auto x = [&](int i) { return Coordinate(i, p.deltax_no, p.deltax_is, p.deltax_ie, p.deltax); };
    const auto z = [&](int k) { return Coordinate(k, p.deltaz_no, p.deltaz_ks, p.deltaz_ke, p.deltaz); };
    const double er = p.diel_no_normal_eps_E[1];
    const double h = z(p.diel_no_normal_ke[1]);
    const double lineWidth = y(p.m_pec_strip_no_maxrmal_z_j2[1]) - y(p.m_pec_strip_no_maxrmal_z_j1[1]);
    const double stubWidth = x(p.m_pec_strip_no_maxrmal_z_i2[2]) - x(p.m_pec_strip_no_maxrmal_z_i1[2]);
    const double stubLength = y(p.m_pec_strip_no_maxrmal_z_j2[2]) - y(p.m_pec_strip_no_maxrmal_z_j1[2]);
    const double eeff = EffectivePermittivity(er, lineWidth, h);
    const double fq = kC0 / (4 * (stubLength + OpenEndExtension(eeff, stubWidth, h)) * std::sqrt(eeff)) / 1e9;

    ui.OnDialog(CSimulationStartOption::IDD, [](CDialog& d) { ClickControl(d, IDOK); });
    ASSERT_TRUE(frame()->ExecuteCommand(ID_SIMULATION_START));
    Pump();
    ASSERT_TRUE(FileExists(project + "output_m.dat"));

    // No post-processor anywhere: each command writes its files and says so.
    const std::string nowhere = dir.file("nowhere/");
    ASSERT_EQ(::mkdir(nowhere.c_str(), 0755), 0);
    view()->m_postProcessorSearch.programDir = nowhere;
    view()->m_postProcessorSearch.searchPath = nowhere;
    for (UINT command : {ID_POST_TIME_DOMAIN_WAVEFORM, ID_POST_S_PARAMETERS}) {
        ui.Expect("Could not start FDTD core.\nReturn status code is 2");
        ASSERT_TRUE(frame()->ExecuteCommand(command));
        Pump();
    }
    EXPECT_EQ(ReadTextFile(project + "PPflag.log"), "SParameters\n");

    std::istringstream spar(ReadTextFile(project + "Spar.dat"));
    int lastRow = 0, lastColumn = 0;
    spar >> lastRow >> lastColumn;
    ASSERT_EQ(lastColumn, 1);
    std::vector<SparRow> rows(size_t(lastRow) + 1);
    for (SparRow& r : rows)
        spar >> r.f >> r.s11 >> r.s21;
    ASSERT_TRUE(spar) << "every row holds a frequency and two levels";

    // The incident spectrum from "time.dat" by a direct sum at each row's bin.
    std::istringstream time(ReadTextFile(project + "time.dat"));
    int S = 0, nobs = 0;
    time >> S >> nobs;
    std::vector<double> incident(size_t(S) + 1);
    for (int n = 0; n <= S; ++n) {
        int step = 0;
        double v[3];
        time >> step >> v[0] >> v[1] >> v[2];
        incident[size_t(n)] = v[0];
    }
    ASSERT_TRUE(time);
    const double step = rows[1].f - rows[0].f;
    // f(s) = s / (N2 - 1) / dt: the transform length from the bin spacing.
    std::vector<double> spectrum;
    double peak = 0;
    const int nmax = p.nmax;
    const double n2 = std::round(1.0 / (step * 1e9 * p.dt)) + 1;
    for (const SparRow& r : rows) {
        const double k = std::round(r.f / step);
        std::complex<double> sum = 0;
        for (int n = 0; n <= nmax && n < n2; ++n)
            sum += incident[size_t(n)] * std::polar(1.0, 2 * M_PI * n * k / n2);
        spectrum.push_back(std::abs(sum));
        peak = std::max(peak, std::abs(sum));
    }

    const SparRow* stop = nullptr;
    for (const SparRow& r : rows)
        if (r.f > 0 && r.f < 2 * fq && (!stop || r.s21 < stop->s21))
            stop = &r;
    ASSERT_TRUE(stop);
    EXPECT_NEAR(stop->f, fq, 0.1 * fq) << "quarter wave of the stub at " << fq << " GHz";
    EXPECT_LT(stop->s21, -15.0);
    EXPECT_GT(stop->s11, -1.5);

    const SparRow* low = nullptr;
    for (const SparRow& r : rows)
        if (!low || std::fabs(r.f - fq / 5) < std::fabs(low->f - fq / 5))
            low = &r;
    EXPECT_GT(low->s21, -1.0) << "at " << low->f << " GHz";
    EXPECT_LT(low->s11, -10.0) << "at " << low->f << " GHz";

    for (size_t i = 0; i < rows.size(); ++i) {
        if (20 * std::log10(spectrum[i] / peak) < -30)
            continue;
        const double power = std::pow(10, rows[i].s11 / 10) + std::pow(10, rows[i].s21 / 10);
        EXPECT_LE(power, 1.1) << "at " << rows[i].f << " GHz";
    }
}

} // namespace
