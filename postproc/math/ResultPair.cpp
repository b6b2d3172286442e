#include "ResultPair.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <sys/stat.h>

#include "FileUtil.h"
#include "Format.h"
#include "PostFiles.h"
#include "SolverOutput.h"

namespace {

bool HeaderValid(const ResultFileHeader& h)
{
    return h.nmaxRun > 0 && h.observeNo > 0 && h.dt > 0 && h.T >= 0 && h.f0 >= 0;
}

// The step count and the steps in 10 ns (which the S parameters transform at least) within the
// transform's range; the observation count too, so that a row's size stays an int.
bool TransformFits(const ResultFileHeader& h)
{
    const double stepsIn10ns = (1.0 / double(h.dt)) / 1e8;
    return h.nmaxRun <= kMaxTransformLength && stepsIn10ns <= double(kMaxTransformLength) &&
           h.observeNo < kMaxTransformLength;
}

// The fewest bytes that rows 0 .. N of a file can take: each row is the step, the source value
// and nobs voltages, each number at least one character and a blank or the line's end.
unsigned long long LeastRowBytes(const ResultFileHeader& h)
{
    const unsigned long long numbers = static_cast<unsigned long long>(h.observeNo) + 2;
    return (static_cast<unsigned long long>(h.nmaxRun) + 1) * numbers * 2 - 1;
}

// One file of the pair: its header, then its rows with its own observation count.
class ResultFileReader {
public:
    explicit ResultFileReader(const char* file) : reader_(file, 0)
    {
        struct stat st;
        if (::stat(file, &st) == 0 && st.st_size > 0)
            bytes_ = static_cast<unsigned long long>(st.st_size);
    }
    bool IsOpen() const { return reader_.IsOpen(); }
    unsigned long long Bytes() const { return bytes_; }
    // Whether the file is large enough for the rows its header announces; a header that claims
    // more cannot size any table.
    bool CanHoldRows() const { return LeastRowBytes(header_) <= bytes_; }
    bool ReadHeader(ResultFileHeader& h)
    {
        if (!reader_.ReadResultHeader(h))
            return false;
        header_ = h;
        reader_.SetRowValues(h.observeNo + 1);
        return true;
    }
    // The values of step n; beyond the file's own last step a zero row, as Simulation Start
    // writes one. False when the row is missing, does not parse or holds inf or nan.
    bool Row(int n)
    {
        if (n > header_.nmaxRun) {
            std::fill(row_.values.begin(), row_.values.end(), 0.0f);
            return true;
        }
        if (!reader_.Next(row_))
            return false;
        return std::all_of(row_.values.begin(), row_.values.end(), [](float v) { return std::isfinite(v); });
    }
    // V1 .. Vnobs at 1 .. nobs (0 is the source value).
    float Value(int c) const { return row_.values[size_t(c)]; }

private:
    SolverOutputReader reader_;
    unsigned long long bytes_ = 0;
    ResultFileHeader header_;
    SolverOutputRow row_;
};

} // namespace

std::string ReadResultPair(WaveformTable& table)
{
    ResultFileReader main(kMainResultFile);
    if (!main.IsOpen())
        return MissingInputMessage(kMainResultFile);
    ResultFileReader reference(kReferenceResultFile);
    if (!reference.IsOpen())
        return MissingInputMessage(kReferenceResultFile);

    ResultFileHeader& m = table.main;
    ResultFileHeader& r = table.reference;
    if (!main.ReadHeader(m) || !reference.ReadHeader(r))
        return kCorruptedMessage;
    if (!HeaderValid(m) || !HeaderValid(r) || m.dt != r.dt || m.f0 != r.f0 || m.T != r.T)
        return kCorruptedMessage;
    if (!TransformFits(m) || !TransformFits(r))
        return kCorruptedMessage;
    // A file shorter than its header says is refused before anything is sized from the
    // header, so that memory stays within a small multiple of what the files hold.
    if (!main.CanHoldRows() || !reference.CanHoldRows())
        return kCorruptedMessage;

    table.S = std::max(m.nmaxRun, r.nmaxRun);
    table.nobs = m.observeNo;
    // Rows past a file's last step are zero rows. A pair whose table would hold more values than
    // both files hold numbers (a short wide main file beside a long narrow reference) is no
    // pair of one run.
    const unsigned long long values = (static_cast<unsigned long long>(table.S) + 1) * table.Columns();
    if (values > (main.Bytes() + reference.Bytes()) / 2 + 1)
        return kCorruptedMessage;
    const std::string failed =
        Allocate(table.values, (size_t(table.S) + 1) * size_t(table.Columns()), "the waveform table");
    if (!failed.empty())
        return failed;

    for (int n = 0; n <= table.S; ++n) {
        if (!main.Row(n) || !reference.Row(n))
            return kCorruptedMessage;
        float* row = &table.values[size_t(n) * size_t(table.Columns())];
        const float incident = reference.Value(1);
        row[0] = incident;
        row[1] = main.Value(1) - incident;
        for (int c = 2; c <= table.nobs; ++c)
            row[c] = main.Value(c);
    }
    return {};
}

std::string TimeFileText(const WaveformTable& table, std::string& text)
{
    try {
        text.clear();
        AppendFmt(text, "%d  %d\n", table.S, table.nobs);
        for (int n = 0; n <= table.S; ++n) {
            AppendFmt(text, "%d  ", n);
            for (int c = 0; c <= table.nobs; ++c)
                AppendFmt(text, "%8.4e  ", double(table.At(n, c)));
            text += "\n";
        }
    } catch (const std::bad_alloc&) {
        return NotWrittenMessage(kTimeFile);
    }
    return {};
}

std::string WriteTimeFile(const WaveformTable& table)
{
    std::string text;
    const std::string failed = TimeFileText(table, text);
    if (!failed.empty())
        return failed;
    return WriteDataFile(kTimeFile, text);
}

namespace {

// The nmax of a parameter file: its fifth number after the begin header and the debug flag
// (imax, jmax, kmax, nmax). False when the file does not begin so.
bool ParameterFileNmax(const std::string& file, int& nmax)
{
    LineFile in(file);
    std::string line, text;
    // The six numbers stand on the file's first lines.
    for (int n = 0; n < 8 && in.ReadLine(line); ++n)
        text += line + '\n';
    std::istringstream numbers(text);
    int header = 0, debug = 0, imax = 0, jmax = 0, kmax = 0;
    if (in.Failed() || !(numbers >> header >> debug >> imax >> jmax >> kmax >> nmax) || header != 1856 || nmax < 0)
        return false;
    return true;
}

// A row written for a step the run did not complete: every value exactly kZeroRowValue.
bool IsZeroRow(const std::vector<std::string>& tokens)
{
    return tokens.size() >= 2 &&
           std::all_of(tokens.begin() + 1, tokens.end(), [](const std::string& t) { return t == kZeroRowValue; });
}

} // namespace

StoppedRun FindStoppedRun(const std::string& resultFile, const std::string& parameterFile)
{
    StoppedRun run;
    LineFile in(resultFile);
    if (!in.IsOpen())
        return run;
    std::string line;
    std::vector<std::string> tokens;
    int nmaxRun = 0; // the header's first number
    bool haveHeader = false;
    while (!haveHeader && in.ReadLine(line)) {
        tokens = SplitTokens(line);
        if (tokens.empty())
            continue;
        if (tokens.size() != 5 || !ParseIntToken(tokens[0], nmaxRun))
            return run;
        haveHeader = true;
    }
    if (!haveHeader)
        return run;
    int last = nmaxRun;
    int nmax = 0;
    if (ParameterFileNmax(parameterFile, nmax))
        last = std::min(last, nmax);
    run.steps = last;
    // The step of the first zero row after the last copied one; -1 while the last row is copied.
    int zeroFrom = -1;
    bool copied = false;
    int step = -1;
    while (in.ReadLine(line)) {
        tokens = SplitTokens(line);
        if (tokens.empty())
            continue;
        if (!ParseIntToken(tokens[0], step) || step > last)
            break;
        if (IsZeroRow(tokens)) {
            if (zeroFrom < 0)
                zeroFrom = step;
        } else {
            copied = true;
            zeroFrom = -1;
        }
        if (step == last)
            break;
    }
    // Only a file read whole to the circuit's last step tells where its run ended.
    if (!in.Failed() && step == last && copied && zeroFrom > 0) {
        run.stopped = true;
        run.lastStep = zeroFrom - 1;
    }
    return run;
}
