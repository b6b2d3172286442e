// Basic types shared by every layer; standard C++ only.
#pragma once

#include <cstdint>
#include <string>

using CString = std::string;
using UINT = unsigned int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using BOOL = int;

// A window handle is an opaque number handed out by the handle registry; 0 is no window.
using HWND = std::uintptr_t;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// The folder separator; a folder string ends in exactly one.
inline constexpr char kPathSep = '/';
