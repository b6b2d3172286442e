/*
 * Formats printf-style text into strings; both variadic functions hand their arguments to VFmt,
 * which measures and formats.
 */
#include "Format.h"

#include <cstdio>
#include <vector>

std::string VFmt(const char* format, va_list args)
{
    char small[256];
    va_list copy;
    // A pass uses up its argument list, so the first works on a copy.
    va_copy(copy, args);
    const int needed = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (needed < 0)
        return std::string();
    // The count excludes the terminator: 255 characters fit in `small`, 256 go to a 257-byte
    // vector.
    if (static_cast<size_t>(needed) < sizeof small)
        return std::string(small, static_cast<size_t>(needed));
    std::vector<char> big(static_cast<size_t>(needed) + 1);
    std::vsnprintf(big.data(), big.size(), format, args);
    return std::string(big.data(), static_cast<size_t>(needed));
}

std::string Fmt(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string s = VFmt(format, args);
    va_end(args);
    return s;
}

void AppendFmt(std::string& out, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    out += VFmt(format, args);
    va_end(args);
}
