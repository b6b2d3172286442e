#include "SolverOutput.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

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

SolverOutputReader::SolverOutputReader(const std::string& path, int values)
    : in_(path, std::ios::binary), values_(values > 0 ? values : 0)
{
    if (!in_)
        status_ = Status::Unreadable;
}

bool SolverOutputReader::Next(SolverOutputRow& row)
{
    if (status_ != Status::Reading)
        return false;
    std::string text;
    while (std::getline(in_, text)) {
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
        row.values.resize(size_t(values_));
        for (float& v : row.values) {
            token = NextToken(text, pos);
            if (token.empty()) {
                status_ = Status::ShortRow;
                return false;
            }
            if (!ParseFloat(token, v)) {
                status_ = Status::NotANumber;
                return false;
            }
        }
        if (!NextToken(text, pos).empty()) {
            status_ = Status::LongRow;
            return false;
        }
        return true;
    }
    status_ = in_.bad() ? Status::Unreadable : Status::End;
    return false;
}

bool ResetLastStep(const std::string& file)
{
    FILE* f = std::fopen(file.c_str(), "w");
    if (!f)
        return false;
    const bool written = std::fputs("-1", f) >= 0;
    return std::fclose(f) == 0 && written;
}

bool ReadLastStep(const std::string& file, int& step)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t pos = 0;
    int value = 0;
    if (!ParseInt(NextToken(text, pos), value) || !NextToken(text, pos).empty())
        return false;
    step = value;
    return true;
}
