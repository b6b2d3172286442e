// Windows of the program. Every window object has a handle from the registry and a message map;
// SendMessage runs the handler at once on the caller's thread (a sender on another thread waits
// while the GUI thread runs it), PostMessage queues the message for the GUI thread, in order, and
// the queue is also served inside modal loops. A window that paints itself draws into its own
// backing image; the screen only shows a copy of it.
#pragma once

#include <memory>

#include "MsgMap.h"
#include "ScrollBar.h"

class CDC;
class CFont;
namespace layer {
struct WndState;
}

struct CREATESTRUCT {
    void* lpCreateParams = nullptr;
    HWND hwndParent = 0;
    UINT id = 0;
    int cy = 0, cx = 0, y = 0, x = 0;
    DWORD style = 0;
    const char* lpszName = nullptr;
};
using LPCREATESTRUCT = CREATESTRUCT*;

struct MSG {
    HWND hwnd = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    HWND m_hWnd = 0;
    HWND GetSafeHwnd() const { return m_hWnd; }
    // The window object that holds a handle (GUI thread); null for none.
    static CWnd* FromHandle(HWND hWnd);

    // A window of the layer's own drawing (a pane, a view, a frame). With WS_CHILD it lies in
    // the parent's client area at `rect`; without, it is a top-level window at `rect` on the
    // screen. The class name is ignored: every such window has a white background.
    virtual BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle,
                        const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Destroys the children first, then the window; afterwards PostNcDestroy runs (which may
    // delete the object). Messages still queued for the handle are dropped.
    virtual BOOL DestroyWindow();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // A box owned by this window; the caption is the program's title when none is given.
    int MessageBox(const char* lpszText, const char* lpszCaption = nullptr, UINT nType = MB_OK);

    // Geometry: window rectangles are in screen coordinates; a top-level window's window
    // rectangle is its client area (the frame around it belongs to the desktop).
    void GetWindowRect(LPRECT lpRect) const;
    void GetClientRect(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    // Position in the parent's client area (top-level: on the screen) and size.
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    void CenterWindow(CWnd* pAlternateOwner = nullptr);

    // State.
    BOOL EnableWindow(BOOL bEnable = TRUE); // answers TRUE when the window was disabled
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int nCmdShow);          // answers TRUE when the window was visible
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetActiveWindow();
    // While captured, mouse input goes to this window in its client coordinates, also from
    // outside it; without capture, moves outside the client area are not delivered.
    CWnd* SetCapture();
    static CWnd* GetCapture();

    // Text: the caption of a top-level window, the text of a control.
    void SetWindowText(const CString& text);
    int GetWindowText(CString& text) const;
    CString GetWindowText() const;
    int GetWindowTextLength() const;
    // The window's font: the one it was given, else the dialog font that every window uses.
    CFont* GetFont() const;
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);

    // Relations.
    CWnd* GetParent() const;
    CWnd* GetTopLevelParent() const;
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    DWORD GetStyle() const;

    // Painting: the update region collects invalidated parts; the paint runs once no posted
    // message waits (or at once from UpdateWindow).
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    void UpdateWindow();
    BOOL GetUpdateRect(LPRECT lpRect, BOOL bErase = FALSE);

    // Called before a keyboard message is dispatched to this window or a child of it; TRUE
    // when the message was handled here (dialogs take Enter and Esc here).
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // The window's own scroll bars (ScrollBar.cpp). Setting a bar shows it; a bar shown takes
    // its thickness from the client area (WM_SIZE follows at once). SetScrollInfo keeps the
    // position within min..max - page + 1 and answers it.
    int SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);
    int GetScrollPos(int nBar) const;

    layer::WndState* LayerState() const { return m_state.get(); }

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // What a window does with a message it has no handler for.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default processing of the message being handled.
    LRESULT Default();
    // WM_COMMAND: a control's notification or a command; routed through OnCmdMsg.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual void PostNcDestroy();

    // Default handlers of the standard messages (each does the default processing).
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnClose();
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    // The default shows the arrow and answers FALSE.
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

    // For the layer's window kinds: makes the state of a new window.
    layer::WndState& MakeState();
    void DropState();

    DECLARE_MESSAGE_MAP()

private:
    // Removes the window without messages (the object is going away).
    void DestroyQuietly();

    std::unique_ptr<layer::WndState> m_state;

    friend LRESULT DispatchToWindow(CWnd*, UINT, WPARAM, LPARAM);
    friend class CDialog;
    friend class CDataExchange;
    friend class CPaintDC;
    friend void AttachControl(CWnd&, CWnd&);
};

// The window procedure entry used by the layer (records the message for Default()).
LRESULT DispatchToWindow(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam);

BOOL IsWindow(HWND hWnd);
BOOL ReleaseCapture();
// Whether VK_SHIFT, VK_CONTROL or VK_MENU was held with the key being translated (the high bit
// of the answer set), or is held now outside a key's translation.
std::int16_t GetKeyState(int nVirtKey);
// Runs the handler at once; from another thread the caller waits while the GUI thread runs it.
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
