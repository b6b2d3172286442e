// S parameters of the waveform table: every column transformed, each magnitude over that of
// the incident wave in dB, over the band of the first source's pulse, and "Spar.dat" written
// from them. Standard C++ only.
#pragma once

#include <string>
#include <vector>

#include "ResultPair.h"

struct SParameterSpectra {
    int K = 0;      // time steps in 10 ns
    int N2 = 0;     // transform length: the smallest power of two not below max(N, K)
    float dt = 0;   // seconds
    float B = 0;    // half-width of the band, GHz
    float lo = 0;   // band, GHz
    float hi = 0;
    int ilo = 0;    // first and last bin inside the band
    int ihi = -1;
    int columns = 0;
    // Row 2k the real and row 2k + 1 the imaginary part of bin k, one column per waveform column.
    std::vector<float> spectrum;

    float Re(int k, int c) const { return spectrum[(size_t(2) * size_t(k)) * size_t(columns) + size_t(c)]; }
    float Im(int k, int c) const { return spectrum[(size_t(2) * size_t(k) + 1) * size_t(columns) + size_t(c)]; }
    // f(s) = s / (N2 - 1) / dt in GHz; the divisor N2 - 1 is kept as the bins were always
    // labelled.
    double Frequency(int s) const;
};

// The smallest power of two not below n (n >= 1).
int TransformLength(int n);
// Half-width in GHz of the band where the Gaussian pulse of width T (seconds) stays above
// 0.001 of its peak; infinite for T = 0.
float PulseBandHalfWidth(float T);

// Answers "" or the memory message.
std::string ComputeSParameters(const WaveformTable& table, SParameterSpectra& spectra);
// The level of column r (1 .. nobs) over the incident wave at bin s, in dB.
double SParameterLevel(const SParameterSpectra& spectra, int s, int r);
std::string SparFileText(const WaveformTable& table, const SParameterSpectra& spectra, std::string& text);
std::string WriteSparFile(const WaveformTable& table, const SParameterSpectra& spectra);
