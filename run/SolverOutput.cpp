#include "SolverOutput.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The next whitespace-separated token of `text` from `pos`; empty at the end.
std::string NextToken(const std::string& text, size_t& pos)
{
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    const size_t start = pos;
    while (pos < text.size() && !IsBlank(text[pos]))
        ++pos;
    return text.substr(start, pos - start);
}

bool ParseInt(const std::string& token, int& value)
{
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(token.c_str(), &end, 10);
    if (token.empty() || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return false;
    value = int(v);
    return true;
}

// As the solver's rows were always read: an underflow to a subnormal or zero is still the
// value the run wrote, so only a token that is not wholly a number is refused.
bool ParseFloat(const std::string& token, float& value)
{
    char* end = nullptr;
    const float v = std::strtof(token.c_str(), &end);
    if (token.empty() || *end != '\0')
        return false;
    value = v;
    return true;
}

} // namespace

std::vector<std::string> SplitTokens(const std::string& line)
{
    std::vector<std::string> tokens;
    size_t pos = 0;
    for (std::string t = NextToken(line, pos); !t.empty(); t = NextToken(line, pos))
        tokens.push_back(std::move(t));
    return tokens;
}

bool ParseIntToken(const std::string& token, int& value)
{
    return ParseInt(token, value);
}

bool ParseFloatToken(const std::string& token, float& value)
{
    return ParseFloat(token, value);
}

bool SolverOutputReader::ReadResultHeader(ResultFileHeader& header)
{
    if (status_ != Status::Reading)
        return false;
    std::string text;
    while (in_.ReadLine(text)) {
        ++line_;
        const std::vector<std::string> t = SplitTokens(text);
        if (t.empty())
            continue;
        if (t.size() < 5) {
            status_ = Status::ShortRow;
            return false;
        }
        if (t.size() > 5) {
            status_ = Status::LongRow;
            return false;
        }
        ResultFileHeader h;
        if (!ParseInt(t[0], h.nmaxRun) || !ParseInt(t[1], h.observeNo) || !ParseFloat(t[2], h.dt) ||
            !ParseFloat(t[3], h.T) || !ParseFloat(t[4], h.f0)) {
            status_ = Status::NotANumber;
            return false;
        }
        header = h;
        return true;
    }
    status_ = in_.Failed() ? Status::Unreadable : Status::ShortRow;
    return false;
}

SolverOutputReader::SolverOutputReader(const std::string& path, int values)
    : in_(path), values_(values > 0 ? values : 0)
{
    if (!in_.IsOpen())
        status_ = Status::Unreadable;
}

bool SolverOutputReader::Next(SolverOutputRow& row)
{
    if (status_ != Status::Reading)
        return false;
    std::string text;
    while (in_.ReadLine(text)) {
        ++line_;
        size_t pos = 0;
        std::string token = NextToken(text, pos);
        if (token.empty())
            continue;
        int step = 0;
        if (!ParseInt(token, step)) {
            status_ = Status::NotANumber;
            return false;
        }
        row.step = step;
        // The row grows with the values the line holds, so a count that the line cannot hold
        // (from a header that claims it) takes no memory beyond the line's own.
        row.values.clear();
        while (row.values.size() < size_t(values_)) {
            token = NextToken(text, pos);
            if (token.empty()) {
                status_ = Status::ShortRow;
                return false;
            }
            float v = 0;
            if (!ParseFloat(token, v)) {
                status_ = Status::NotANumber;
                return false;
            }
            row.values.push_back(v);
        }
        if (!NextToken(text, pos).empty()) {
            status_ = Status::LongRow;
            return false;
        }
        return true;
    }
    status_ = in_.Failed() ? Status::Unreadable : Status::End;
    return false;
}

bool ResetLastStep(const std::string& file)
{
    // Only a regular file: the open of a FIFO of the name would wait for a reader for ever.
    const int fd = OpenRegularFileDescriptor(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0)
        return false;
    FILE* f = ::fdopen(fd, "w");
    if (!f) {
        ::close(fd);
        return false;
    }
    const bool written = std::fputs("-1", f) >= 0;
    return std::fclose(f) == 0 && written;
}

bool ReadLastStep(const std::string& file, int& step)
{
    std::string text;
    if (!ReadWholeFile(file, text))
        return false;
    size_t pos = 0;
    int value = 0;
    if (!ParseInt(NextToken(text, pos), value) || !NextToken(text, pos).empty())
        return false;
    step = value;
    return true;
}
