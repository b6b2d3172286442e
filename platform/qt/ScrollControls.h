// Scroll-bar controls and trackbars of dialogs, with their wrappers.
//
// A scroll-bar control (SBS_HORZ or SBS_VERT) never moves by itself: a user request reaches the
// parent as WM_HSCROLL or WM_VSCROLL with the request code (SB_LINELEFT ... SB_ENDSCROLL) and
// the handler sets the position, as with a window's own bars. A bar whose page covers its
// whole range is disabled, never hidden.
//
// A trackbar (TBS_HORZ or TBS_VERT, no ticks) moves its thumb by itself and tells the parent of
// every move with WM_HSCROLL or WM_VSCROLL; the handler reads GetPos. A vertical trackbar has its
// minimum at the top. Setting the range or the position from code sends nothing.
//
// Both carry the control's handle in lParam; the handler's CScrollBar* is the wrapper that holds
// it (AfxScrollSource tells which window it is, also for a trackbar).
#pragma once

#include "Wnd.h"

inline constexpr DWORD SBS_HORZ = 0x0000;
inline constexpr DWORD SBS_VERT = 0x0001;
inline constexpr DWORD TBS_HORZ = 0x0000;
inline constexpr DWORD TBS_VERT = 0x0002;
inline constexpr DWORD TBS_NOTICKS = 0x0010;

// Messages to a scroll-bar control.
inline constexpr UINT SBM_SETPOS = 0x00E0;        // wParam: position, lParam: redraw; answers the old one
inline constexpr UINT SBM_GETPOS = 0x00E1;
inline constexpr UINT SBM_GETRANGE = 0x00E4;      // wParam: int* min, lParam: int* max
inline constexpr UINT SBM_SETSCROLLINFO = 0x00E9; // wParam: redraw, lParam: SCROLLINFO*; answers the position
inline constexpr UINT SBM_GETSCROLLINFO = 0x00EA; // lParam: SCROLLINFO* with the mask to read

// Messages to a trackbar.
inline constexpr UINT TBM_GETPOS = 0x0400;
inline constexpr UINT TBM_GETRANGEMIN = 0x0401;
inline constexpr UINT TBM_GETRANGEMAX = 0x0402;
inline constexpr UINT TBM_SETPOS = 0x0405;      // wParam: redraw, lParam: position
inline constexpr UINT TBM_SETRANGEMIN = 0x0407; // wParam: redraw, lParam: minimum
inline constexpr UINT TBM_SETRANGEMAX = 0x0408; // wParam: redraw, lParam: maximum
inline constexpr UINT TBM_SETPAGESIZE = 0x0415; // lParam: size; answers the old one
inline constexpr UINT TBM_GETPAGESIZE = 0x0416;
inline constexpr UINT TBM_SETLINESIZE = 0x0417; // lParam: size; answers the old one
inline constexpr UINT TBM_GETLINESIZE = 0x0418;

// Trackbar request codes: the same values as the scroll-bar ones.
inline constexpr UINT TB_LINEUP = 0;
inline constexpr UINT TB_LINEDOWN = 1;
inline constexpr UINT TB_PAGEUP = 2;
inline constexpr UINT TB_PAGEDOWN = 3;
inline constexpr UINT TB_THUMBPOSITION = 4;
inline constexpr UINT TB_THUMBTRACK = 5;
inline constexpr UINT TB_TOP = 6;
inline constexpr UINT TB_BOTTOM = 7;
inline constexpr UINT TB_ENDTRACK = 8;

class CScrollBar : public CWnd {
public:
    // Range, page and position by the mask; the position is kept within min..max - page + 1.
    // Answers the position.
    int SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    // Answers the previous position.
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE);
    int GetScrollPos() const;
    void GetScrollRange(int* lpMinPos, int* lpMaxPos) const;
};

class CSliderCtrl : public CWnd {
public:
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
    void GetRange(int& nMin, int& nMax) const;
    int GetRangeMin() const;
    int GetRangeMax() const;
    int SetLineSize(int nSize); // answers the previous size
    int GetLineSize() const;
    int SetPageSize(int nSize); // answers the previous size
    int GetPageSize() const;
    // Kept within the range; sends nothing.
    void SetPos(int nPos);
    int GetPos() const;
};

// The window that sent a scroll message: the wrapper of the control, whatever its kind; null for
// a window's own bars.
inline CWnd* AfxScrollSource(CScrollBar* pScrollBar)
{
    return reinterpret_cast<CWnd*>(pScrollBar);
}
