// The radix-2 transform against a direct DFT of the same sign, the transform length and band of
// the S parameters, and the S parameters of waveforms whose levels are known.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

#include "Fft.h"
#include "FileUtil.h"
#include "PostFiles.h"
#include "PostTestSupport.h"
#include "SParameters.h"
#include "TestSupport.h"

namespace {

TEST(ComplexFft, MatchesTheDirectSumWithThePositiveExponent)
{
    // The fixed seed makes the generator repeat the same sequence, so a failure reported for one
    // nn and bin can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    // nn = 1 needs no passes at all, so the output has to equal the input.
    for (int nn : {1, 2, 4, 8, 64, 512}) {
        std::vector<std::complex<double>> x(static_cast<size_t>(nn));
        // Element 0 is unused: sample s has its real part at 2s + 1 and its imaginary part at 2s +
        // 2, so nn = 4 fills indices 1 to 8 of 10.
        std::vector<float> data(static_cast<size_t>(2 * nn + 2), 0.0f);
        for (int s = 0; s < nn; ++s) {
            x[size_t(s)] = {value(random), value(random)};
            data[size_t(2 * s + 1)] = float(x[size_t(s)].real());
            data[size_t(2 * s + 2)] = float(x[size_t(s)].imag());
        }
        // The transform works in place; x keeps the input for the direct sum, which has no 1/nn
        // factor, so unscaled output is expected.
        ComplexFft(data.data(), nn);
        for (int k = 0; k < nn; ++k) {
            std::complex<double> sum = 0;
            for (int n = 0; n < nn; ++n)
                sum += x[size_t(n)] * std::polar(1.0, 2.0 * M_PI * n * k / nn);
            // Single precision over log2(nn) passes of the twiddle recurrence.
            const double tolerance = 2e-5 * nn;
            EXPECT_NEAR(data[size_t(2 * k + 1)], sum.real(), tolerance) << "nn " << nn << " bin " << k;
            EXPECT_NEAR(data[size_t(2 * k + 2)], sum.imag(), tolerance) << "nn " << nn << " bin " << k;
        }
    }
}

TEST(TransformLength, IsTheSmallestPowerOfTwoNotBelow)
{
    // 3 and 9 lie between powers of two and round up to 4 and 16, while exact powers must come
    // back unchanged.
    const int cases[][2] = {{1, 1}, {2, 2}, {3, 4}, {8, 8}, {9, 16}, {1000, 1024}, {1024, 1024}, {1 << 29, 1 << 29}};
    for (const auto& c : cases)
        EXPECT_EQ(TransformLength(c[0]), c[1]) << c[0];
}

// A pair of result files whose main V1 is the incident pulse scaled by `reflection` plus the
// incident one, and whose V2 is the pulse delayed; the reference V1 is the pulse itself.
struct PulsePair {
    // The last step, not the row count: steps 0 to N make N + 1 rows.
    int N = 1000;
    float dt = 1e-12f;
    // T and f0 go only into the header. The samples come from a fixed pulse 8 steps wide, so
    // changing these two moves the expected band but not the waveforms.
    float T = 2e-11f;
    float f0 = 0.0f;
    float reflection = 0.5f;
    int delay = 200;
};

void WritePair(const PulsePair& p)
{
    std::vector<std::vector<float>> main, reference;
    for (int n = 0; n <= p.N; ++n) {
        // At n = 0 the pulse is exp(-156), which is 0 as a float, so the waveform starts from
        // rest.
        const float incident = Pulse(n, 100, 8);
        // With reflection 0.5, V1 peaks at 1.5 at step 100; taking away the reference leaves the
        // reflected 0.5. V2 peaks at step 100 + delay.
        main.push_back({incident + p.reflection * incident, Pulse(n - p.delay, 100, 8)});
        reference.push_back({incident, 0.0f});
    }
    ResultFileHeader h{p.N, 2, p.dt, p.T, p.f0};
    ASSERT_TRUE(WriteTextFile("output_m.dat", ResultFileText(h, main)));
    ASSERT_TRUE(WriteTextFile("output_r.dat", ResultFileText(h, reference)));
}

class SParameters : public ::testing::Test {
protected:
    TempDir dir;
    WaveformTable table;
    SParameterSpectra spectra;
    // Tests call this in loops on the same table and spectra, so each call must replace what the
    // one before left. A failed ASSERT returns from here only, not from the calling test.
    void Compute(const PulsePair& p)
    {
        WritePair(p);
        ASSERT_EQ(ReadResultPair(table), "");
        ASSERT_EQ(ComputeSParameters(table, spectra), "");
    }
};

TEST_F(SParameters, ADelayedCopyIsZeroDbAndAScaledReflectionItsLevel)
{
    PulsePair p;
    Compute(p);
    ASSERT_LE(spectra.ilo, spectra.ihi);
    // The pulse spectrum exp(-(pi f tau)^2), tau = 8 dt: where it is within 60 dB of its peak.
    const double tau = 8 * double(p.dt);
    int checked = 0;
    for (int s = spectra.ilo; s <= spectra.ihi; ++s) {
        const double f = spectra.Frequency(s) * 1e9;
        // The spectrum is down by 1000 where the squared term reaches ln 1000, about 6.9, which is
        // near 104.6 GHz for tau = 8 ps. Beyond that, rounding would dominate the ratio.
        if (std::pow(M_PI * f * tau, 2) > std::log(1000.0))
            continue;
        // A delay changes only the phase, so the magnitude ratio stays 1, or 0 dB; the reflection
        // of 0.5 gives -6.02 dB.
        EXPECT_NEAR(SParameterLevel(spectra, s, 2), 0.0, 1e-3) << "bin " << s;
        EXPECT_NEAR(SParameterLevel(spectra, s, 1), 20 * std::log10(double(p.reflection)), 1e-3) << "bin " << s;
        ++checked;
    }
    // Keeps the test from passing with hardly a bin compared.
    EXPECT_GT(checked, 10);
}

TEST_F(SParameters, TheTransformCoversTenNanosecondsAndTheStepsOfTheMainFile)
{
    struct Case {
        const char* name;
        int N;
        float dt;
        int K, N2;
    };
    // K is cut, not rounded: 2^33 / 1e8 = 85.9 gives 85, and 10 ns over 20 ns gives 0. N2 is the
    // power of two that holds both K and N, so K = 0 with N = 100 gives 128.
    const Case cases[] = {
        // 1 / dt exactly a power of two: 2^40 / 1e8 and 2^33 / 1e8 steps in 10 ns.
        {"KAboveN", 1000, std::ldexp(1.0f, -40), 10995, 16384},
        {"APowerOfTwoNAboveKIsTheLength", 1024, std::ldexp(1.0f, -33), 85, 1024},
        {"ALongTimeStepHasNoK", 100, 2e-8f, 0, 128},
    };
    for (const Case& c : cases) {
        PulsePair p;
        p.N = c.N;
        p.dt = c.dt;
        // With N = 100 the default delay would put the V2 peak at step 300, past the end of the
        // file.
        p.delay = 0;
        Compute(p);
        EXPECT_EQ(spectra.K, c.K) << c.name;
        EXPECT_EQ(spectra.N2, c.N2) << c.name;
    }
}

TEST_F(SParameters, TheBandFollowsThePulse)
{
    struct Case {
        const char* name;
        float T, f0;
        double lo, hi; // GHz, from the textbook formula sqrt(-ln 0.001) / (pi T)
        bool allBins;
    };
    const double b100 = std::sqrt(-std::log(0.001)) / M_PI / 100e-12 / 1e9;
    const Case cases[] = {
        {"BasebandStartsAtZero", 100e-12f, 0.0f, 0.0, b100, false},
        {"CarrierAtTenGigahertz", 100e-12f, 10.0f, 10.0 - b100, 10.0 + b100, false},
        {"CarrierBelowTheHalfWidthStartsAtBinZero", 100e-12f, 3.0f, 0.0, 3.0 + b100, false},
        {"NoPulseWidthTakesEveryBin", 0.0f, 0.0f, 0.0, 1e300, true},
    };
    for (const Case& c : cases) {
        PulsePair p;
        p.T = c.T;
        p.f0 = c.f0;
        p.dt = 1e-12f;
        Compute(p);
        // The lower edge is not clipped at zero: a 3 GHz carrier expects 3 - 8.366 = -5.366 here,
        // although its bins start at 0.
        EXPECT_NEAR(spectra.lo, c.f0 == 0 ? 0.0 : c.f0 - b100, 1e-3 * b100) << c.name;
        // The half-width formula divides by T, so T = 0 has no finite edge and the range is the
        // whole transform.
        if (c.allBins) {
            EXPECT_EQ(spectra.ilo, 0) << c.name;
            EXPECT_EQ(spectra.ihi, spectra.N2 - 1) << c.name;
            continue;
        }
        const double step = spectra.Frequency(1);
        EXPECT_GE(spectra.Frequency(spectra.ilo), c.lo - 1e-6 * step) << c.name;
        // The bin just outside each end must miss the band, which shows that no bin inside it was
        // dropped; below bin 0 there is none to test.
        if (spectra.ilo > 0) {
            EXPECT_LT(spectra.Frequency(spectra.ilo - 1), c.lo) << c.name;
        }
        EXPECT_LE(spectra.Frequency(spectra.ihi), c.hi * (1 + 1e-6)) << c.name;
        EXPECT_GT(spectra.Frequency(spectra.ihi + 1), c.hi * (1 - 1e-6)) << c.name;
    }
    EXPECT_NEAR(b100, 8.366, 1e-3);
}

TEST_F(SParameters, TheBinsDivideByOneLessThanTheLength)
{
    PulsePair p;
    Compute(p);
    EXPECT_DOUBLE_EQ(spectra.Frequency(1), 1.0 / (spectra.N2 - 1) / double(p.dt) / 1e9);
}

TEST_F(SParameters, ABandAboveEveryBinWritesNoRows)
{
    PulsePair p;
    // The top bin lies at 1 / dt = 1000 GHz, and T = 1 ns makes the band less than 1 GHz to each
    // side of 2000 GHz.
    p.f0 = 2000.0f; // far above 1 / dt
    p.T = 1e-9f;
    Compute(p);
    // An empty range is ilo one past ihi, so a loop from ilo to ihi runs zero times. The file's
    // first line then gives -1 as its last row index.
    EXPECT_EQ(spectra.ilo, spectra.N2);
    EXPECT_EQ(spectra.ihi, spectra.N2 - 1);
    ASSERT_EQ(WriteSparFile(table, spectra), "");
    EXPECT_EQ(ReadTextFile("Spar.dat"), "-1  1\n");
}

TEST(LevelDb, ZeroMagnitudesAreBoundedLevels)
{
    // Zero over zero counts as the floor, not as NaN, and a nonzero value over zero as the
    // ceiling, so the levels stay finite numbers.
    EXPECT_EQ(LevelDb(0.0, 1.0), -400.0);
    EXPECT_EQ(LevelDb(0.0, 0.0), -400.0);
    EXPECT_EQ(LevelDb(2.0, 0.0), 400.0);
    EXPECT_NEAR(LevelDb(0.1, 1.0), -20.0, 1e-12);
    EXPECT_NEAR(LevelDb(1.0, 1.0), 0.0, 1e-12);
}

} // namespace
