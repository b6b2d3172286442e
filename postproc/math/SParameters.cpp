/*
 * Transforms the columns of a waveform table, finds the bins inside the pulse's band and prints
 * their levels over column 0 in dB. ComputeSParameters has to succeed first, because it fills the
 * spectrum and bin range that the level and text functions read. Failures come back as a message,
 * and an empty string means success.
 */
#include "SParameters.h"

#include <cmath>
#include <limits>

#include "Fft.h"
#include "Format.h"
#include "PostFiles.h"

int TransformLength(int n)
{
    int length = 1;
    // Doubling stops at the first power not below n: 1000 gives 1024, 1024 stays 1024, and n of 1
    // or less gives 1.
    while (length < n)
        length *= 2;
    return length;
}

float PulseBandHalfWidth(float T)
{
    if (T == 0.0f)
        return std::numeric_limits<float>::infinity();
    // sqrt(-ln 0.001) / pi / T, with pi as 3.14159.
    return float(std::sqrt(-std::log(0.001)) / 3.14159 / double(T) / 1e9);
}

double SParameterSpectra::Frequency(int s) const
{
    // One bin alone (N2 = 1) is the zero frequency, not 0 / 0.
    if (s == 0)
        return 0.0;
    return double(s) / double(N2 - 1) / double(dt) / 1e9;
}

std::string ComputeSParameters(const WaveformTable& table, SParameterSpectra& sp)
{
    const int N = table.main.nmaxRun;
    sp.dt = table.main.dt;
    // With dt = 1 ps K is 10000, so a run of 3000 steps is still transformed at N2 = 16384, the
    // rest padded with zeros.
    sp.K = int((1.0 / double(sp.dt)) / 1e8);
    sp.N2 = TransformLength(N >= sp.K ? N : sp.K);
    sp.columns = table.Columns();

    // The samples start at index 1: the real part of sample s is at 2s + 1 and the imaginary part
    // at 2s + 2.
    std::vector<float> buffer;
    std::string failed = Allocate(buffer, size_t(2) * size_t(sp.N2) + 2, "the sample buffer");
    if (failed.empty())
        failed = Allocate(sp.spectrum, size_t(2) * size_t(sp.N2) * size_t(sp.columns), "the spectrum table");
    if (!failed.empty())
        return failed;

    for (int r = 0; r < sp.columns; ++r) {
        for (int s = 0; s < sp.N2; ++s) {
            buffer[size_t(2) * size_t(s) + 1] = s <= N ? table.At(s, r) : 0.0f;
            buffer[size_t(2) * size_t(s) + 2] = 0.0f;
        }
        ComplexFft(buffer.data(), sp.N2);
        for (size_t q = 0; q < size_t(2) * size_t(sp.N2); ++q)
            sp.spectrum[q * size_t(sp.columns) + size_t(r)] = buffer[q + 1];
    }

    sp.B = PulseBandHalfWidth(table.main.T);
    const float f0 = table.main.f0;
    if (f0 == 0.0f) {
        sp.lo = 0.0f;
        sp.hi = sp.B;
    } else {
        sp.lo = f0 - sp.B;
        sp.hi = f0 + sp.B;
    }
    // Frequency rises with s, so the first hit of each scan is the band's edge. A band that falls
    // between two bins leaves ihi = ilo - 1.
    sp.ilo = 0;
    for (int s = sp.N2 - 1; s >= 0; --s)
        if (sp.Frequency(s) < double(sp.lo)) {
            sp.ilo = s + 1;
            break;
        }
    sp.ihi = sp.N2 - 1;
    for (int s = 0; s < sp.N2; ++s)
        if (sp.Frequency(s) > double(sp.hi)) {
            sp.ihi = s - 1;
            break;
        }
    return {};
}

double SParameterLevel(const SParameterSpectra& sp, int s, int r)
{
    const auto magnitude = [&](int c) {
        const double re = sp.Re(s, c);
        const double im = sp.Im(s, c);
        return std::sqrt(re * re + im * im);
    };
    const float incident = float(magnitude(0));
    return LevelDb(magnitude(r), double(incident));
}

std::string SparFileText(const WaveformTable& table, const SParameterSpectra& sp, std::string& text)
{
    try {
        text.clear();
        // The header holds last indices, not counts: bins 3 to 10 print 7 for eight rows, and an
        // empty band prints -1.
        AppendFmt(text, "%d  %d\n", sp.ihi - sp.ilo, table.nobs - 1);
        for (int s = sp.ilo; s <= sp.ihi; ++s) {
            AppendFmt(text, "%f  ", sp.Frequency(s));
            for (int r = 1; r <= table.nobs; ++r)
                AppendFmt(text, "%8.4e  ", SParameterLevel(sp, s, r));
            text += "\n";
        }
    } catch (const std::bad_alloc&) {
        return NotWrittenMessage(kSparFile);
    }
    return {};
}

std::string WriteSparFile(const WaveformTable& table, const SParameterSpectra& sp)
{
    std::string text;
    const std::string failed = SparFileText(table, sp, text);
    if (!failed.empty())
        return failed;
    return WriteDataFile(kSparFile, text);
}
