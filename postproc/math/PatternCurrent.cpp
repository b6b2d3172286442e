/*
 * Turns solver text output into plot tables and writes those tables as text files. Each reader
 * takes its input line by line through LineReader, which fixes the number of tokens per line, and
 * stops at the first line that does not fit, so a table is complete only when the returned message
 * is empty. Text building is separate from file writing, and both writers hand the finished text
 * to WriteDataFile. Callers read first, check the message, then write.
 */
#include "PatternCurrent.h"

#include <cmath>

#include "FileUtil.h"
#include "Format.h"
#include "PostFiles.h"
#include "SolverOutput.h"

namespace {

// The lines of a text file that hold something, as tokens; CR LF reads as LF.
class LineReader {
public:
    explicit LineReader(const char* file) : in_(file) {}
    bool IsOpen() const { return in_.IsOpen(); }
    unsigned long long Bytes() const { return in_.Size(); }
    // The next line that is not blank, with exactly `count` tokens.
    bool Next(size_t count)
    {
        // End of file and a wrong token count both answer false. Int and Float index the tokens
        // unchecked, so they may run only after Next has succeeded with a count above their index,
        // which the callers' || chains ensure.
        std::string text;
        while (in_.ReadLine(text)) {
            tokens_ = SplitTokens(text);
            if (!tokens_.empty())
                return tokens_.size() == count;
        }
        return false;
    }
    bool Int(size_t t, int& v) const { return ParseIntToken(tokens_[t], v); }
    // A finite number.
    bool Float(size_t t, float& v) const { return ParseFloatToken(tokens_[t], v) && std::isfinite(v); }

private:
    LineFile in_;
    std::vector<std::string> tokens_;
};

float PatternLevel(float magnitude)
{
    // Against a denominator of 1 the ratio is the magnitude itself: 0.1 gives -20 dB, and 0 gives
    // the -400 dB floor.
    return float(LevelDb(double(magnitude), 1.0));
}

} // namespace

std::string ReadPattern(PatternTable& table)
{
    LineReader in(kPatternFile);
    if (!in.IsOpen())
        return MissingInputMessage(kPatternFile);
    for (int p = 0; p < kPatternRows; ++p) {
        float frequency = 0, eTheta = 0, ePhi = 0;
        int phi = 0, theta = 0;
        if (!in.Next(5) || !in.Float(0, frequency) || !in.Int(1, phi) || !in.Int(2, theta) || !in.Float(3, eTheta) ||
            !in.Float(4, ePhi))
            return kCorruptedMessage;
        // A magnitude below zero is no magnitude; its logarithm would be nan.
        if (eTheta < 0 || ePhi < 0)
            return kCorruptedMessage;
        // The row's position sets its index; the frequency and angles read with it must parse but
        // are not stored or compared with p.
        table.theta[size_t(p)] = PatternLevel(eTheta);
        table.phi[size_t(p)] = PatternLevel(ePhi);
    }
    return {};
}

std::string RadpatFileText(const PatternTable& table)
{
    std::string text = Fmt("%d  %d\n", kPatternRows - 1, 1);
    for (int p = 0; p < kPatternRows; ++p)
        AppendFmt(text, "%d  %8.4e  %8.4e  \n", p, double(table.theta[size_t(p)]), double(table.phi[size_t(p)]));
    return text;
}

std::string WriteRadpatFile(const PatternTable& table)
{
    return WriteDataFile(kRadpatFile, RadpatFileText(table));
}

float CurrentMagnitude(float re, float im)
{
    // Squaring in double keeps large floats in range: 1e30 squared overflows a float but not a
    // double.
    return float(std::sqrt(double(re) * double(re) + double(im) * double(im)));
}

float CurrentPhase(float re, float im)
{
    // atan2 keeps the quadrant and accepts re = 0: (0, -2) gives -90, (-1, 0) gives 180 and (0, 0)
    // gives 0.
    return float(std::atan2(double(im), double(re)) / 3.141592654 * 180.0);
}

std::string ReadCurrent(CurrentTables& t)
{
    LineReader in(kCurrentFile);
    if (!in.IsOpen())
        return MissingInputMessage(kCurrentFile);
    int R1 = 0, R2 = 0;
    if (!in.Next(2) || !in.Int(0, t.A) || !in.Int(1, t.B) || !in.Next(2) || !in.Int(0, R1) || !in.Int(1, R2))
        return kCorruptedMessage;
    // The sizes bound every table before anything is made from them.
    if (t.A < 1 || t.A > kMaxPlaneIndex || t.B < 1 || t.B > kMaxPlaneIndex || R1 < 0 || R2 < 0)
        return kCorruptedMessage;

    // Segment lists grow as lines are read, so a count that the file does not hold makes nothing.
    for (int list = 0; list < 2; ++list) {
        std::vector<CurrentSegment>& segments = list == 0 ? t.first : t.second;
        segments.clear();
        for (int n = 0; n < (list == 0 ? R1 : R2); ++n) {
            CurrentSegment s;
            if (!in.Next(3) || !in.Int(0, s.start) || !in.Int(1, s.end) || !in.Float(2, s.size))
                return kCorruptedMessage;
            segments.push_back(s);
        }
    }

    // A node line holds nine numbers, at least two bytes each with its blank or line end: a
    // file that cannot hold the nodes its header announces sizes no table.
    const unsigned long long nodes = static_cast<unsigned long long>(t.A - 1) * (t.B - 1);
    if (nodes * 18 > in.Bytes() + 1)
        return kCorruptedMessage;

    // Nodes count from 1, so row 0 and column 0 stay zero. With A = 3 and B = 4 the last node (2,
    // 3) lands at 2 * 4 + 3 = 11, the last of 12 cells.
    const size_t cells = size_t(t.A) * size_t(t.B);
    for (std::vector<float>* table : {&t.magnitude1, &t.phase1, &t.magnitude2, &t.phase2}) {
        const std::string failed = Allocate(*table, cells, "the current tables");
        if (!failed.empty())
            return failed;
    }
    for (int u = 1; u <= t.A - 1; ++u)
        for (int v = 1; v <= t.B - 1; ++v) {
            int axis = 0, index = 0, nu = 0, nv = 0;
            float frequency = 0, re1 = 0, im1 = 0, re2 = 0, im2 = 0;
            if (!in.Next(9) || !in.Int(0, axis) || !in.Int(1, index) || !in.Float(2, frequency) || !in.Int(3, nu) ||
                !in.Int(4, nv) || !in.Float(5, re1) || !in.Float(6, im1) || !in.Float(7, re2) || !in.Float(8, im2))
                return kCorruptedMessage;
            // The loop counters place the node, v running fastest; the indices on the line itself
            // are only parsed, so the order of lines matters.
            const size_t i = t.Index(u, v);
            t.magnitude1[i] = CurrentMagnitude(re1, im1);
            t.phase1[i] = CurrentPhase(re1, im1);
            t.magnitude2[i] = CurrentMagnitude(re2, im2);
            t.phase2[i] = CurrentPhase(re2, im2);
        }
    return {};
}

std::string FieldcurFileText(const CurrentTables& t, std::string& text)
{
    // Running out of memory while the text grows is reported as a failed write; the caller then
    // returns before the target is touched.
    try {
        text = Fmt("%d  %d\n", t.A - 1, t.B - 1);
        AppendFmt(text, "%d  %d\n", int(t.first.size()), int(t.second.size()));
        for (const auto* segments : {&t.first, &t.second})
            for (const CurrentSegment& s : *segments)
                AppendFmt(text, "%d  %d  %8.3e\n", s.start, s.end, double(s.size));
        for (int u = 1; u <= t.A - 1; ++u) {
            for (int v = 1; v <= t.B - 1; ++v) {
                const size_t i = t.Index(u, v);
                AppendFmt(text, "%d %d %8.4e %6.2f %8.4e %6.2f\n", u, v, double(t.magnitude1[i]), double(t.phase1[i]),
                          double(t.magnitude2[i]), double(t.phase2[i]));
            }
            // A blank line closes each u group.
            text += "\n";
        }
    } catch (const std::bad_alloc&) {
        return NotWrittenMessage(kFieldcurFile);
    }
    return {};
}

std::string WriteFieldcurFile(const CurrentTables& t)
{
    std::string text;
    const std::string failed = FieldcurFileText(t, text);
    if (!failed.empty())
        return failed;
    return WriteDataFile(kFieldcurFile, text);
}
