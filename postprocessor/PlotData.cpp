#include "PlotData.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "FileUtil.h"
#include "Format.h"
#include "SolverOutput.h"

namespace {

struct Kind {
    const char* kind;
    const char* file;
    const char* xLabel;
    const char* yLabel;
};

const Kind kKinds[] = {
    {"TimeDomainWaveforms", "time.dat", "Time step", "V"},
    {"SParameters", "Spar.dat", "Frequency (GHz)", "dB"},
    {"RadiationPattern", "radpat.dat", "Theta (deg)", "dB"},
    {"Current", "fieldcur.dat", "", ""},
};

// The file's lines that hold something, as tokens.
class Lines {
public:
    explicit Lines(const std::string& text)
    {
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (auto t = SplitTokens(line); !t.empty())
                lines_.push_back(std::move(t));
    }
    bool Next(std::vector<std::string>& tokens)
    {
        if (next_ >= lines_.size())
            return false;
        tokens = lines_[next_++];
        return true;
    }
    bool AtEnd() const { return next_ >= lines_.size(); }

private:
    std::vector<std::vector<std::string>> lines_;
    size_t next_ = 0;
};

bool Finite(const std::string& token, float& v)
{
    return ParseFloatToken(token, v) && std::isfinite(v);
}

std::string Bad(const std::string& file, const std::string& why)
{
    return file + " cannot be shown: " + why + ".";
}

std::vector<std::string> CurveNames(const std::string& kind, int curves)
{
    std::vector<std::string> names;
    for (int q = 0; q < curves; ++q) {
        if (kind == "TimeDomainWaveforms")
            names.push_back(q == 0 ? "incident" : q == 1 ? "reflected" : Fmt("V%d", q));
        else if (kind == "SParameters")
            names.push_back(Fmt("|S%d1|", q + 1));
        else
            names.push_back(q == 0 ? "E_theta" : "E_phi");
    }
    return names;
}

PlotStatus ReadCurves(Lines& lines, PlotData& data, std::string& message)
{
    std::vector<std::string> t;
    int lastRow = 0, lastColumn = 0;
    if (!lines.Next(t) || t.size() != 2 || !ParseIntToken(t[0], lastRow) || !ParseIntToken(t[1], lastColumn) ||
        lastRow < -1 || lastColumn < 0 || lastColumn > 1000) {
        message = Bad(data.file, "its first line does not hold the two counts");
        return PlotStatus::Failed;
    }
    const int values = lastColumn + 1;
    if (lastRow == -1) {
        if (!lines.AtEnd()) {
            message = Bad(data.file, "it holds rows that its first line does not count");
            return PlotStatus::Failed;
        }
        message = data.file + " holds no rows: there is nothing to show.";
        return PlotStatus::NoRows;
    }
    for (int r = 0; r <= lastRow; ++r) {
        float x = 0;
        if (!lines.Next(t) || int(t.size()) != values + 1 || !Finite(t[0], x)) {
            message = Bad(data.file, Fmt("row %d is missing or does not hold %d values", r, values));
            return PlotStatus::Failed;
        }
        std::vector<float> row(static_cast<size_t>(values));
        for (int c = 0; c < values; ++c)
            if (!Finite(t[size_t(c) + 1], row[size_t(c)])) {
                message = Bad(data.file, Fmt("row %d holds a value that is not a number", r));
                return PlotStatus::Failed;
            }
        data.x.push_back(x);
        data.y.push_back(std::move(row));
    }
    if (!lines.AtEnd()) {
        message = Bad(data.file, "it holds more rows than its first line counts");
        return PlotStatus::Failed;
    }
    // One point alone has no extent: a short level line around it shows its values.
    if (data.x.size() == 1) {
        data.x = {data.x[0] - 0.5f, data.x[0] + 0.5f};
        data.y.push_back(data.y[0]);
        data.widened = true;
    }
    data.curveNames = CurveNames(data.kind, values);
    return PlotStatus::Ready;
}

PlotStatus ReadTable(Lines& lines, PlotData& data, std::string& message)
{
    std::vector<std::string> t;
    int lastU = 0, lastV = 0, R1 = 0, R2 = 0;
    if (!lines.Next(t) || t.size() != 2 || !ParseIntToken(t[0], lastU) || !ParseIntToken(t[1], lastV) || lastU < 0 ||
        lastV < 0 || lastU > 1000 || lastV > 1000 || !lines.Next(t) || t.size() != 2 || !ParseIntToken(t[0], R1) ||
        !ParseIntToken(t[1], R2) || R1 < 0 || R2 < 0) {
        message = Bad(data.file, "its first lines do not hold the plane size and the segment counts");
        return PlotStatus::Failed;
    }
    std::string note = "Segments (start, end, size in m):";
    for (int s = 0; s < R1 + R2; ++s) {
        int start = 0, end = 0;
        float size = 0;
        if (!lines.Next(t) || t.size() != 3 || !ParseIntToken(t[0], start) || !ParseIntToken(t[1], end) ||
            !Finite(t[2], size)) {
            message = Bad(data.file, Fmt("segment line %d is missing or does not parse", s + 1));
            return PlotStatus::Failed;
        }
        note += Fmt(" %s %d-%d %.3e", s == 0 ? "first axis" : s == R1 ? "; second axis" : ",", start, end, double(size));
    }
    data.tableNote = note;
    data.columns = {"u", "v", "|J1|", "phase 1 (deg)", "|J2|", "phase 2 (deg)"};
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
            data.rows.push_back({t[0], t[1], t[2], t[3], t[4], t[5]});
        }
    if (!lines.AtEnd()) {
        message = Bad(data.file, "it holds more lines than its first line counts");
        return PlotStatus::Failed;
    }
    if (data.rows.empty()) {
        message = data.file + " holds no rows: there is nothing to show.";
        return PlotStatus::NoRows;
    }
    data.isTable = true;
    return PlotStatus::Ready;
}

} // namespace

PlotStatus ReadPlotData(PlotData& data, std::string& message)
{
    std::string flag;
    if (!ReadWholeFile("PPflag.log", flag)) {
        message = "PPflag.log cannot be read: no post-processing data to show.";
        return PlotStatus::Failed;
    }
    const std::vector<std::string> words = SplitTokens(flag);
    const Kind* kind = nullptr;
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
    std::string text;
    if (!ReadWholeFile(data.file, text)) {
        message = data.file + " cannot be read.";
        return PlotStatus::Failed;
    }
    Lines lines(text);
    const PlotStatus status = data.kind == "Current" ? ReadTable(lines, data, message) : ReadCurves(lines, data, message);
    // Nothing of a file that failed part-way is shown.
    if (status == PlotStatus::Failed) {
        data.x.clear();
        data.y.clear();
        data.rows.clear();
    }
    return status;
}
