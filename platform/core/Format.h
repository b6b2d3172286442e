// printf-style formatting into std::string.
#pragma once

#include <cstdarg>
#include <string>

std::string Fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string VFmt(const char* format, va_list args);

// Appends printf-style output to an existing string.
void AppendFmt(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
