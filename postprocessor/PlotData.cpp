/*
 * Reads the post-processing data of the current directory into a PlotData and works out what the
 * views need from it. ReadPlotData looks up the flag word in kKinds, and ReadData then parses
 * either curves or a node table through the Lines reader. The other readers take further files to
 * add timing, sweep names or the current plane, and answer with an unknown or unnamed result when
 * those files do not match the data. The last functions are pure helpers for positions, bounds and
 * thinning that need no file.
 */
#include "PlotData.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>

#include "FileUtil.h"
#include "Format.h"
#include "SParameters.h"
#include "SolverOutput.h"

namespace {

// One row per kind of data: the word in "PPflag.log", the file it stands for and the axis labels.
struct Kind {
    const char* kind;
    const char* file;
    const char* xLabel;
    const char* yLabel;
};

// ReadData and CurveNames compare against these kind texts, so a changed word has to change there
// too. "Current" has no labels because it fills the node table instead of curves.
const Kind kKinds[] = {
    {"TimeDomainWaveforms", "time.dat", "Time step", "V"},
    {"SParameters", "Spar.dat", "Frequency (GHz)", "dB"},
    {"RadiationPattern", "radpat.dat", "Theta (deg)", "dB"},
    {"Current", "fieldcur.dat", "", ""},
};

// The whitespace-separated tokens of `line`, at most `most` + 1 of them: a line of more tokens
// than a row may hold is refused by its count without a copy of every token.
void SplitAtMost(const std::string& line, size_t most, std::vector<std::string>& tokens)
{
    tokens.clear();
    size_t pos = 0;
    // The loop runs until one token more than allowed is stored. With most = 5, a line of eight
    // tokens yields six, which is enough for a caller's size() != 5 test to refuse it.
    while (tokens.size() <= most) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t' || line[pos] == '\r' || line[pos] == '\n'))
            ++pos;
        if (pos >= line.size())
            break;
        const size_t start = pos;
        while (pos < line.size() && !(line[pos] == ' ' || line[pos] == '\t' || line[pos] == '\r' || line[pos] == '\n'))
            ++pos;
        tokens.emplace_back(line, start, pos - start);
    }
}

// No row of any data file holds more tokens than this (a step and 1001 values).
constexpr size_t kMostTokens = 1002;

// The lines of a file that hold something, as tokens, read one at a time.
class Lines {
public:
    // The members are initialised in the order of their declaration, so in_ is open before its
    // size is taken for bytes_. That order must stay.
    explicit Lines(const std::string& file) : in_(file), bytes_(size_t(in_.Size())) {}
    bool IsOpen() const { return in_.IsOpen(); }
    size_t Bytes() const { return bytes_; }
    bool Next(std::vector<std::string>& tokens)
    {
        // Blank lines are passed over here, so row numbers in messages count lines with content.
        // On false, `tokens` is empty or holds nothing of use.
        while (in_.ReadLine(line_)) {
            SplitAtMost(line_, kMostTokens, tokens);
            if (!tokens.empty())
                return true;
        }
        return false;
    }
    // This consumes the next line with content when there is one, so it belongs after the last
    // expected row.
    bool AtEnd()
    {
        std::vector<std::string> t;
        return !Next(t);
    }
    // How many rows of `values` numbers the file can hold at most: each takes a digit and a
    // separator per number. Tables are reserved from this, never from a count a line claims.
    size_t MostRows(size_t values) const { return bytes_ / (2 * (values + 1)) + 1; }

private:
    LineFile in_;
    std::string line_;
    size_t bytes_ = 0;
};

// Text such as "nan" or "inf" may parse as a float, so the value is also tested; one such value
// would spoil the minimum and maximum of a whole chart.
bool Finite(const std::string& token, float& v)
{
    return ParseFloatToken(token, v) && std::isfinite(v);
}

std::string Bad(const std::string& file, const std::string& why)
{
    return file + " cannot be shown: " + why + ".";
}

// Names follow the column order of the file. Column 0 of "Spar.dat" becomes |S11| and column 1
// |S21|; for waveforms column 2 becomes "transmitted (V2)". A pattern gives E_phi to each column
// after the first.
std::vector<std::string> CurveNames(const std::string& kind, int curves)
{
    std::vector<std::string> names;
    for (int q = 0; q < curves; ++q) {
        if (kind == "TimeDomainWaveforms")
            names.push_back(q == 0 ? "incident" : q == 1 ? "reflected" : Fmt("transmitted (V%d)", q));
        else if (kind == "SParameters")
            names.push_back(Fmt("|S%d1|", q + 1));
        else
            names.push_back(q == 0 ? "E_theta" : "E_phi");
    }
    return names;
}

// Parses a header of last row and last column, then one line per row with x first. Rows are
// appended as they are read, so a failure leaves partial data that ReadPlotData clears.
PlotStatus ReadCurves(Lines& lines, PlotData& data, std::string& message)
{
    std::vector<std::string> t;
    int lastRow = 0, lastColumn = 0;
    // The header holds last indices, so -1 rows is legal and means none. A last column of 1000
    // gives 1001 values plus x, exactly the kMostTokens a line is split into.
    if (!lines.Next(t) || t.size() != 2 || !ParseIntToken(t[0], lastRow) || !ParseIntToken(t[1], lastColumn) ||
        lastRow < -1 || lastColumn < 0 || lastColumn > 1000) {
        message = Bad(data.file, "its first line does not hold the two counts");
        return PlotStatus::Failed;
    }
    const int values = lastColumn + 1;
    // No rows is a result of its own and not an error, but only if the file really ends after its
    // header.
    if (lastRow == -1) {
        if (!lines.AtEnd()) {
            message = Bad(data.file, "it holds rows that its first line does not count");
            return PlotStatus::Failed;
        }
        message = data.file + " holds no rows: there is nothing to show.";
        return PlotStatus::NoRows;
    }
    // The cast comes before the + 1, so the largest int does not overflow. A file of 1200 bytes
    // with two values per row reserves at most 1200 / 6 + 1 = 201 rows, even if its header claims
    // a million.
    const size_t rows = std::min(size_t(lastRow) + 1, lines.MostRows(size_t(values)));
    data.curves.assign(size_t(values), {});
    data.x.reserve(rows);
    for (auto& curve : data.curves)
        curve.reserve(rows);
    for (int r = 0; r <= lastRow; ++r) {
        float x = 0;
        if (!lines.Next(t) || int(t.size()) != values + 1 || !Finite(t[0], x)) {
            message = Bad(data.file, Fmt("row %d is missing or does not hold %d values", r, values));
            return PlotStatus::Failed;
        }
        // Values go in before x does, and a bad value returns at once, so x and the curves have
        // equal lengths after each full row.
        for (int c = 0; c < values; ++c) {
            float v = 0;
            if (!Finite(t[size_t(c) + 1], v)) {
                message = Bad(data.file, Fmt("row %d holds a value that is not a number", r));
                return PlotStatus::Failed;
            }
            data.curves[size_t(c)].push_back(v);
        }
        data.x.push_back(x);
    }
    if (!lines.AtEnd()) {
        message = Bad(data.file, "it holds more rows than its first line counts");
        return PlotStatus::Failed;
    }
    // One point alone has no extent: a short level line around it shows its values.
    if (data.x.size() == 1) {
        // A single row at step 7 becomes two points at 6.5 and 7.5 with equal values. The
        // `widened` flag tells the window that these x values are made up and must not be turned
        // into times.
        data.x = {data.x[0] - 0.5f, data.x[0] + 0.5f};
        for (auto& curve : data.curves)
            curve.push_back(curve[0]);
        data.widened = true;
    }
    data.curveNames = CurveNames(data.kind, values);
    return PlotStatus::Ready;
}

// Parses the plane size, the segment counts, the segment lines of both axes and then one line per
// node, in that order. As in ReadCurves, a failure can leave partial tables behind.
PlotStatus ReadTable(Lines& lines, PlotData& data, std::string& message)
{
    std::vector<std::string> t;
    int lastU = 0, lastV = 0, R1 = 0, R2 = 0;
    // The condition reads two lines in turn. The second Next replaces the tokens in t, so the
    // plane size has to be parsed before it, and the && order does that.
    if (!lines.Next(t) || t.size() != 2 || !ParseIntToken(t[0], lastU) || !ParseIntToken(t[1], lastV) || lastU < 0 ||
        lastV < 0 || lastU > 1000 || lastV > 1000 || !lines.Next(t) || t.size() != 2 || !ParseIntToken(t[0], R1) ||
        !ParseIntToken(t[1], R2) || R1 < 0 || R2 < 0) {
        message = Bad(data.file, "its first lines do not hold the plane size and the segment counts");
        return PlotStatus::Failed;
    }
    std::string note = "Segments (start, end, size in m):";
    // The segments of the first axis come before those of the second, so the index alone decides
    // which list a line belongs to.
    for (int s = 0; s < R1 + R2; ++s) {
        PlotSegment segment;
        if (!lines.Next(t) || t.size() != 3 || !ParseIntToken(t[0], segment.start) ||
            !ParseIntToken(t[1], segment.end) || !Finite(t[2], segment.size)) {
            message = Bad(data.file, Fmt("segment line %d is missing or does not parse", s + 1));
            return PlotStatus::Failed;
        }
        (s < R1 ? data.firstSegments : data.secondSegments).push_back(segment);
        note += Fmt(" %s %d-%d %.3e", s == 0 ? "first axis" : s == R1 ? "; second axis" : ",", segment.start,
                    segment.end, double(segment.size));
    }
    data.tableNote = note;
    data.lastU = lastU;
    data.lastV = lastV;
    // The reservation only saves regrowth. The tables get their length from push_back, and the
    // product is formed in size_t so that it does not overflow an int.
    const size_t nodes = std::min(size_t(lastU) * size_t(lastV), lines.MostRows(6));
    for (auto* table : {&data.magnitude1, &data.phase1, &data.magnitude2, &data.phase2})
        table->reserve(nodes);
    // Node lines must come with v running fastest, since push_back alone decides where a node
    // lands. With lastV = 5, node (2, 3) is the eighth line and so at index 7, which is what
    // PlotData::Node computes.
    for (int u = 1; u <= lastU; ++u)
        for (int v = 1; v <= lastV; ++v) {
            int nu = 0, nv = 0;
            float values[4];
            if (!lines.Next(t) || t.size() != 6 || !ParseIntToken(t[0], nu) || !ParseIntToken(t[1], nv) || nu != u ||
                nv != v || !Finite(t[2], values[0]) || !Finite(t[3], values[1]) || !Finite(t[4], values[2]) ||
                !Finite(t[5], values[3])) {
                message = Bad(data.file, Fmt("the line of node %d %d is missing or does not parse", u, v));
                return PlotStatus::Failed;
            }
            data.magnitude1.push_back(values[0]);
            data.phase1.push_back(values[1]);
            data.magnitude2.push_back(values[2]);
            data.phase2.push_back(values[3]);
        }
    if (!lines.AtEnd()) {
        message = Bad(data.file, "it holds more lines than its first line counts");
        return PlotStatus::Failed;
    }
    // A plane size of 0 in either direction passes the header test and reads no node. It is
    // reported as no rows, and isTable stays false.
    if (data.magnitude1.empty()) {
        message = data.file + " holds no rows: there is nothing to show.";
        return PlotStatus::NoRows;
    }
    data.isTable = true;
    return PlotStatus::Ready;
}

PlotStatus ReadData(PlotData& data, std::string& message)
{
    Lines lines(data.file);
    if (!lines.IsOpen()) {
        message = data.file + " cannot be read.";
        return PlotStatus::Failed;
    }
    return data.kind == "Current" ? ReadTable(lines, data, message) : ReadCurves(lines, data, message);
}

} // namespace

// The labels and file name are set before the data is read, so they stay available to the caller
// even when the status is Failed.
PlotStatus ReadPlotData(PlotData& data, std::string& message)
{
    std::string flag;
    if (!ReadWholeFile("PPflag.log", flag)) {
        message = "PPflag.log cannot be read: no post-processing data to show.";
        return PlotStatus::Failed;
    }
    const std::vector<std::string> words = SplitTokens(flag);
    const Kind* kind = nullptr;
    // The flag file must consist of exactly one word. With two words no entry matches and `kind`
    // stays null.
    for (const Kind& k : kKinds)
        if (words.size() == 1 && words[0] == k.kind)
            kind = &k;
    if (!kind) {
        message = "PPflag.log names no kind of post-processing data.";
        return PlotStatus::Failed;
    }
    data.kind = kind->kind;
    data.file = kind->file;
    data.xLabel = kind->xLabel;
    data.yLabel = kind->yLabel;
    // The status starts as Failed, so an exception thrown inside ReadData leaves it there and the
    // partial data is cleared below.
    PlotStatus status = PlotStatus::Failed;
    try {
        status = ReadData(data, message);
    } catch (const std::bad_alloc&) {
        message = data.file + " cannot be read: memory cannot hold it.";
    } catch (const std::length_error&) {
        message = data.file + " cannot be read: memory cannot hold it.";
    }
    // Nothing of a file that failed part-way is shown.
    if (status == PlotStatus::Failed) {
        data.x.clear();
        data.curves.clear();
        for (auto* table : {&data.magnitude1, &data.phase1, &data.magnitude2, &data.phase2})
            table->clear();
    }
    return status;
}

// The first of the two files with a usable header wins, and a bad header in the first does not
// stop the second from being tried. With neither, `known` stays false.
ResultTiming ReadResultTiming()
{
    ResultTiming timing;
    for (const char* file : {"output_m.dat", "output_r.dat"}) {
        SolverOutputReader reader(file, 0);
        ResultFileHeader h;
        if (!reader.IsOpen() || !reader.ReadResultHeader(h))
            continue;
        // Written as !(x > 0) and not x <= 0, so that NaN fails too. T and f0 may be 0, which
        // SourceBand and the low-pass case handle.
        if (!(h.dt > 0) || !std::isfinite(h.dt) || !(h.T >= 0) || !std::isfinite(h.T) || !(h.f0 >= 0) ||
            !std::isfinite(h.f0))
            continue;
        timing.known = true;
        timing.dt = h.dt;
        timing.T = h.T;
        timing.f0 = h.f0;
        break;
    }
    return timing;
}

// With T = 0.1 ns, B is about 8.37 GHz, so f0 = 10 gives roughly 1.63 to 18.37 GHz. For a smaller
// f0 the lower end can be negative; the caller clips it to its data. The bounds may have been
// written even when the answer is false.
bool SourceBand(const ResultTiming& timing, double& lo, double& hi)
{
    if (!timing.known || !(timing.T > 0))
        return false;
    const double B = PulseBandHalfWidth(timing.T);
    lo = timing.f0 == 0 ? 0.0 : double(timing.f0) - B;
    hi = timing.f0 == 0 ? B : double(timing.f0) + B;
    return std::isfinite(lo) && std::isfinite(hi) && hi > lo;
}

namespace {

// The level "radpat.dat" holds for a magnitude of "pattern.dat", as the conversion makes it.
float PatternLevel(float magnitude)
{
    // The logarithm of 0 is minus infinity, so -400 dB stands in for it. Tests elsewhere compare
    // against -399 to recognise this level.
    if (!(magnitude > 0))
        return -400.0f;
    return float(20.0 * std::log10(double(magnitude)));
}

// Whether a level read back from "radpat.dat" (printed with five digits) is `level`.
bool SameLevel(float printed, float level)
{
    // The tolerance is relative for large levels and absolute below 1 dB: -25 dB may differ by
    // 0.025, and 0.3 dB by 0.001.
    return std::fabs(double(printed) - double(level)) <= 1e-3 * std::max(1.0, std::fabs(double(level)));
}

// Splits "pattern.dat" into sweeps of 181 lines, one per degree. It is all or nothing: a bad line,
// a sweep that is cut short or a read error gives an empty list.
std::vector<PatternSweep> ReadSweeps()
{
    std::vector<PatternSweep> sweeps;
    LineFile in("pattern.dat");
    if (!in.IsOpen())
        return {};
    std::string line;
    PatternSweep sweep;
    std::vector<std::string> t;
    while (in.ReadLine(line)) {
        SplitAtMost(line, 5, t);
        if (t.empty())
            continue;
        float frequency = 0, eTheta = 0, ePhi = 0;
        int phi = 0, theta = 0;
        if (t.size() != 5 || !Finite(t[0], frequency) || !ParseIntToken(t[1], phi) || !ParseIntToken(t[2], theta) ||
            !Finite(t[3], eTheta) || !Finite(t[4], ePhi) || eTheta < 0 || ePhi < 0)
            return {};
        // The number of levels stored so far is also the angle the next line must carry, so the
        // angles have to run 0, 1, ... 180 without a gap.
        const int row = int(sweep.eTheta.size());
        if (row == 0) {
            sweep.frequency = frequency;
            sweep.phi = phi;
        } else if (frequency != sweep.frequency || phi != sweep.phi) {
            return {};
        }
        if (theta != row)
            return {};
        sweep.eTheta.push_back(PatternLevel(eTheta));
        sweep.ePhi.push_back(PatternLevel(ePhi));
        if (sweep.eTheta.size() == 181) {
            sweep.named = true;
            // The finished sweep is moved out, so a fresh one has to replace it before its vectors
            // are used again.
            sweeps.push_back(std::move(sweep));
            sweep = PatternSweep();
        }
    }
    if (!sweep.eTheta.empty() || in.Failed())
        return {};
    return sweeps;
}

} // namespace

std::vector<PatternSweep> ReadPatternSweeps(const PlotData& data)
{
    // This unnamed sweep is the fallback, and a missing column becomes an empty vector.
    PatternSweep own;
    own.eTheta = data.curves.size() > 0 ? data.curves[0] : std::vector<float>();
    own.ePhi = data.curves.size() > 1 ? data.curves[1] : std::vector<float>();
    std::vector<PatternSweep> sweeps;
    try {
        sweeps = ReadSweeps();
    } catch (const std::bad_alloc&) {
        sweeps.clear();
    }
    // "pattern.dat" names the sweeps only when its first one is what "radpat.dat" shows.
    bool same = !sweeps.empty() && own.eTheta.size() == 181 && own.ePhi.size() == 181 && data.x.size() == 181;
    // Whole degrees up to 180 are exact in float, so x may be compared with ==. The levels went
    // through printing and need SameLevel.
    for (size_t p = 0; same && p < 181; ++p)
        same = data.x[p] == float(p) && SameLevel(own.eTheta[p], sweeps[0].eTheta[p]) &&
               SameLevel(own.ePhi[p], sweeps[0].ePhi[p]);
    if (same)
        return sweeps;
    return {own};
}

CurrentPlane ReadCurrentPlane(const PlotData& data)
{
    CurrentPlane plane;
    LineFile in("current.dat");
    std::string line;
    std::vector<std::string> t;
    auto next = [&]() {
        while (in.ReadLine(line)) {
            SplitAtMost(line, 9, t);
            if (!t.empty())
                return true;
        }
        return false;
    };
    int A = 0, B = 0, R1 = 0, R2 = 0;
    // "current.dat" states sizes one larger than the last node, so lastU = 20 needs 21 here. The
    // segment counts must agree as well before the file is taken to describe the same plane.
    if (!in.IsOpen() || !next() || t.size() != 2 || !ParseIntToken(t[0], A) || !ParseIntToken(t[1], B) || A != data.lastU + 1 ||
        B != data.lastV + 1 || !next() || t.size() != 2 || !ParseIntToken(t[0], R1) || !ParseIntToken(t[1], R2) ||
        R1 != int(data.firstSegments.size()) || R2 != int(data.secondSegments.size()))
        return plane;
    // The segment lines only have to be passed over here, so their token count is checked but
    // their values are not parsed.
    for (int s = 0; s < R1 + R2; ++s)
        if (!next() || t.size() != 3)
            return plane;
    int u = 0, v = 0;
    // Parsing may already have filled some members of `plane` when a later test fails, so a new
    // object is returned then. The first node line must be node (1, 1).
    if (!next() || t.size() != 9 || !ParseIntToken(t[0], plane.axis) || !ParseIntToken(t[1], plane.index) ||
        !Finite(t[2], plane.frequency) || !ParseIntToken(t[3], u) || !ParseIntToken(t[4], v) || u != 1 || v != 1 ||
        plane.axis < 1 || plane.axis > 3)
        return CurrentPlane();
    plane.known = true;
    return plane;
}

void InPlaneAxisNames(int axis, std::string& first, std::string& second)
{
    switch (axis) {
    case 1: first = "y", second = "z"; break;
    case 2: first = "x", second = "z"; break;
    case 3: first = "x", second = "y"; break;
    default: first = "u", second = "v"; break;
    }
}

// Cell i lies between lines i and i + 1, and each cell must be covered exactly once. Segments 0-2
// of 0.001 m and 2-3 of 0.002 m give lines at 0, 1, 2 and 4 mm.
bool GridLinePositions(const std::vector<PlotSegment>& segments, int last, std::vector<double>& mm)
{
    mm.clear();
    if (last < 1)
        return false;
    std::vector<double> cell(size_t(last), 0.0);
    std::vector<bool> seen(size_t(last), false);
    for (const PlotSegment& s : segments) {
        if (s.start < 0 || s.end > last || s.start >= s.end || !(s.size > 0))
            return false;
        for (int i = s.start; i < s.end; ++i) {
            // A cell seen twice means overlapping segments; the search below finds cells that no
            // segment covers.
            if (seen[size_t(i)])
                return false;
            seen[size_t(i)] = true;
            cell[size_t(i)] = double(s.size) * 1e3;
        }
    }
    if (std::find(seen.begin(), seen.end(), false) != seen.end())
        return false;
    // `mm` is filled only after the last test, so a caller that gets false finds it empty.
    mm.assign(size_t(last) + 1, 0.0);
    for (int i = 0; i < last; ++i)
        mm[size_t(i) + 1] = mm[size_t(i)] + cell[size_t(i)];
    return true;
}

// yMin and yMax are left untouched when no value passes. Callers rely on this to keep the defaults
// they set before the call.
bool DetailBounds(const std::vector<double>& xs, const std::vector<std::vector<float>>& curves, double lo, double hi,
                  bool skipZeroX, bool dbFloors, double& yMin, double& yMax)
{
    bool any = false;
    for (const auto& curve : curves)
        for (size_t p = 0; p < xs.size() && p < curve.size(); ++p) {
            const double x = xs[p];
            const double y = curve[p];
            // The limit is 399 and not 400, so that printed and reread floor levels are still
            // recognised.
            if (x < lo || x > hi || (skipZeroX && x == 0.0) || (dbFloors && (y <= -399.0 || y >= 399.0)))
                continue;
            if (!any)
                yMin = yMax = y;
            yMin = std::min(yMin, y);
            yMax = std::max(yMax, y);
            any = true;
        }
    return any;
}

// A bucket gives up to four indices. With 20000 points and 2000 buckets, each bucket covers ten
// points and the result has at most 8000.
std::vector<size_t> EnvelopePoints(const std::vector<float>& y, size_t from, size_t to, size_t buckets)
{
    std::vector<size_t> points;
    to = std::min(to, y.size());
    if (from >= to)
        return points;
    const size_t n = to - from;
    // Thinning would gain nothing here. Past this test n exceeds 4 * buckets, so no bucket below
    // can be empty.
    if (buckets == 0 || n <= 4 * buckets) {
        for (size_t i = from; i < to; ++i)
            points.push_back(i);
        return points;
    }
    for (size_t b = 0; b < buckets; ++b) {
        // Each bucket starts right after the end of the one before. For from = 0, n = 10 and two
        // buckets they are 0-4 and 5-9.
        const size_t first = from + n * b / buckets;
        const size_t last = from + n * (b + 1) / buckets - 1;
        size_t low = first, high = first;
        for (size_t i = first; i <= last; ++i) {
            if (y[i] < y[low])
                low = i;
            if (y[i] > y[high])
                high = i;
        }
        // Low and high are put in order of position, and an index equal to the one before is
        // skipped. The list therefore rises strictly, even in a flat bucket where all four roles
        // share few points.
        size_t four[4] = {first, std::min(low, high), std::max(low, high), last};
        for (size_t i : four)
            if (points.empty() || points.back() < i)
                points.push_back(i);
    }
    return points;
}
