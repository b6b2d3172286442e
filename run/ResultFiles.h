// The result file of one circuit ("output_r.dat" or "output_m.dat"), made from the rows of the
// run's "output.dat". Standard C++ only.
#pragma once

#include <string>

// Each value of a zero row, the row of a step the run did not complete: "%f" of 0. A copied
// row never reads so ("%8.5e" writes a quiet 0 as "0.00000e+00").
inline constexpr const char* kZeroRowValue = "0.000000";

struct ResultFileHeader {
    int nmaxRun = 0;   // last row of the file: the larger nmax of the two circuits
    int observeNo = 0; // observation points of the circuit; a row holds observeNo + 1 values
    float dt = 0.0f;   // time step of the circuit, seconds
    float T = 0.0f;    // of the circuit's first source, seconds
    float f0 = 0.0f;   // of the circuit's first source, GHz
};

// Writes `resultFile`: the header, rows 0 .. nmax with the rows of `outputFile` up to lastStep
// and zero rows after it, then zero rows up to header.nmaxRun. A row up to lastStep that is
// missing or does not parse fails the conversion. The old result file is replaced only by a
// whole new one. Answers the name of the file whose step failed, or "" when the result file was written.
std::string WriteResultFile(const std::string& outputFile, const std::string& resultFile,
                            const ResultFileHeader& header, int nmax, int lastStep);
