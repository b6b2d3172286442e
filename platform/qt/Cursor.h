// The mouse cursor: the standard shapes a window chooses while the pointer is over it, and the
// show count that painting lowers and raises again.
#pragma once

#include "WinDef.h"

struct CCursorData;
using HCURSOR = const CCursorData*;

// Standard cursor ids.
inline constexpr int IDC_ARROW = 32512;
inline constexpr int IDC_SIZENWSE = 32642;
inline constexpr int IDC_SIZENESW = 32643;
inline constexpr int IDC_SIZEWE = 32644;
inline constexpr int IDC_SIZENS = 32645;

// Hit-test code of WM_SETCURSOR's lParam low word: the pointer is over the client area.
inline constexpr UINT HTCLIENT = 1;

// One of the standard cursors (the instance must be null); null for an unknown id.
HCURSOR LoadCursor(const void* hInstance, int nCursorId);
// Makes the cursor the one shown over the window under the pointer (or the capturing
// window) and answers the previous one; the arrow when none was set.
HCURSOR SetCursor(HCURSOR hCursor);
HCURSOR GetCursor();
// The id the cursor was loaded by (0 for null).
int CursorId(HCURSOR hCursor);
// Lowers (FALSE) or raises (TRUE) the show count and answers the new count; the cursor shows
// while it is 0 or more.
int ShowCursor(BOOL bShow);
