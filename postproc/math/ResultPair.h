// The result pair: the main circuit's "output_m.dat" and the reference circuit's "output_r.dat",
// read into the waveform table (incident, reflected and transmitted waves per step), and the
// time-domain data file "time.dat" written from it. Standard C++ only.
#pragma once

#include <string>
#include <vector>

#include "ResultFiles.h"

// The longest transform the S parameters may take: its 2 * 2^29 values and every index the
// butterflies reach stay within an int. A header whose step count or time step asks for more
// is refused as corrupted.
inline constexpr int kMaxTransformLength = 1 << 29;

struct WaveformTable {
    ResultFileHeader main;
    ResultFileHeader reference;
    int S = 0;    // last row: the larger of the two step counts
    int nobs = 0; // the main circuit's observation count; a row holds nobs + 1 values
    // Row n, column c at [n * (nobs + 1) + c]: 0 incident (reference V1), 1 reflected (main V1
    // minus reference V1), c >= 2 the main circuit's Vc.
    std::vector<float> values;

    int Columns() const { return nobs + 1; }
    float At(int n, int c) const { return values[size_t(n) * size_t(Columns()) + size_t(c)]; }
};

// Reads both files of the current directory. Answers "" or the message that ends the command:
// a missing file, "Data output files corrupted" for a header that fails its checks or claims
// more rows than its file can hold, or a row that is missing or does not parse, or the memory
// message. The table never holds more values than the two files hold numbers.
std::string ReadResultPair(WaveformTable& table);

// "time.dat": "S  nobs", then per step n its values "%8.4e  " each. Answers "" or the message.
std::string TimeFileText(const WaveformTable& table, std::string& text);
std::string WriteTimeFile(const WaveformTable& table);

// A circuit's run that ended before its last step, as a stopped run leaves its result file:
// Simulation Start writes every step the run did not complete as a zero row, each value
// kZeroRowValue, which no copied row reads as. The
// circuit's last step is the nmax of its parameter file where that file tells it (the rows past
// a circuit's own nmax, up to the other circuit's, are zero rows too), else the header's N.
struct StoppedRun {
    bool stopped = false;
    int lastStep = -1; // the last step the run completed
    int steps = 0;     // the step it was to reach
};
StoppedRun FindStoppedRun(const std::string& resultFile, const std::string& parameterFile);
