// Window scroll bars: a window's own horizontal and vertical bars, set and read by range,
// page and position. A bar never moves by itself: a user request reaches the window as
// WM_HSCROLL or WM_VSCROLL, and the handler sets the position it wants.
#pragma once

#include "WinDef.h"

// Which bar.
inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;
inline constexpr int SB_CTL = 2;
inline constexpr int SB_BOTH = 3;

// Request codes, the low word of WM_HSCROLL's and WM_VSCROLL's wParam (the high word is the
// thumb position for SB_THUMBPOSITION and SB_THUMBTRACK).
inline constexpr UINT SB_LINELEFT = 0;
inline constexpr UINT SB_LINEUP = 0;
inline constexpr UINT SB_LINERIGHT = 1;
inline constexpr UINT SB_LINEDOWN = 1;
inline constexpr UINT SB_PAGELEFT = 2;
inline constexpr UINT SB_PAGEUP = 2;
inline constexpr UINT SB_PAGERIGHT = 3;
inline constexpr UINT SB_PAGEDOWN = 3;
inline constexpr UINT SB_THUMBPOSITION = 4;
inline constexpr UINT SB_THUMBTRACK = 5;
inline constexpr UINT SB_LEFT = 6;
inline constexpr UINT SB_TOP = 6;
inline constexpr UINT SB_RIGHT = 7;
inline constexpr UINT SB_BOTTOM = 7;
inline constexpr UINT SB_ENDSCROLL = 8;

// SCROLLINFO masks.
inline constexpr UINT SIF_RANGE = 0x0001;
inline constexpr UINT SIF_PAGE = 0x0002;
inline constexpr UINT SIF_POS = 0x0004;
inline constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
inline constexpr UINT SIF_TRACKPOS = 0x0010;
inline constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

struct SCROLLINFO {
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};
using LPSCROLLINFO = SCROLLINFO*;

// Thickness in pixels of a window scroll bar; the client area is the window less the bars shown.
inline constexpr int kScrollBarThickness = 16;

// A scroll-bar control; WM_HSCROLL and WM_VSCROLL from a window's own bars carry none (null).
class CScrollBar;
