// Message maps: each class that handles messages or commands keeps a static table from message id
// (or command id and notification code) to a member function, chained to its base class's table.
//
//     BEGIN_MESSAGE_MAP(CProgressDlg, CDialog)
//         ON_MESSAGE(WM_SOLVER_PROGRESS, OnSolverProgress)
//         ON_BN_CLICKED(1090, OnStop)
//         ON_WM_CLOSE()
//     END_MESSAGE_MAP()
//
// The class declares DECLARE_MESSAGE_MAP() in its body. Handlers may be private or protected.
#pragma once

#include "WinDef.h"

class CCmdTarget;
class CCmdUI;
class CDC;
class CScrollBar;
class CWnd;
struct CREATESTRUCT;

using AFX_PMSG_THUNK = LRESULT (*)(CCmdTarget* target, UINT id, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage; // window message; WM_COMMAND for commands, notifications and update queries
    UINT nCode;    // notification code for WM_COMMAND entries (CN_COMMAND, BN_CLICKED, ...)
    UINT nID;      // first command or control id
    UINT nLastID;  // last id of a range
    AFX_PMSG_THUNK pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Filled by a probe of the command routing: where a command would go, without running it.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
};

// The state of one command while its update handlers run (enable, check).
class CCmdUI {
public:
    UINT m_nID = 0;
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
    BOOL m_bEnableChanged = FALSE; // an update handler answered for the command
    BOOL m_bContinueRouting = FALSE;

    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    // Asks `target` (and its routing) for the command's state; TRUE when some handler answered.
    BOOL DoUpdate(CCmdTarget* target);
};

class CCmdTarget {
public:
    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Routes a command (nCode CN_COMMAND or a control notification) or an update query
    // (CN_UPDATE_COMMAND_UI with the CCmdUI in pExtra). With pHandlerInfo it only finds the
    // handler. TRUE when a handler took it. Derived classes extend the route.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // The first entry for the message (and, for WM_COMMAND, the code and id) from the most
    // derived table towards the base tables.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, UINT code, UINT id) const;
    // Runs a command entry's handler (commands and notifications: TRUE unless an _EX handler
    // declines and lets the routing go on).
    BOOL DispatchCmdMsg(const AFX_MSGMAP_ENTRY& entry, UINT nID, int nCode, void* pExtra);

    friend class CWnd;
};

#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const AFX_MSGMAP* GetThisMessageMap();                                                  \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }              \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                \
    {                                                                                              \
        using ThisClass [[maybe_unused]] = theClass;                                               \
        using TheBaseClass = baseClass;                                                            \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {

#define END_MESSAGE_MAP()                                                                          \
            {0, 0, 0, 0, nullptr}                                                                  \
        };                                                                                         \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &messageEntries[0]}; \
        return &messageMap;                                                                        \
    }

#define AFX_THUNK(body) [](CCmdTarget* target, UINT id, WPARAM wParam, LPARAM lParam) -> LRESULT { \
        [[maybe_unused]] ThisClass* self = static_cast<ThisClass*>(target);                       \
        (void)id, (void)wParam, (void)lParam;                                                      \
        body                                                                                       \
    }

// LRESULT fn(WPARAM, LPARAM)
#define ON_MESSAGE(message, memberFxn)                                                             \
    {UINT(message), 0, 0, 0, AFX_THUNK(return self->memberFxn(wParam, lParam);)},

// void fn()
#define ON_COMMAND(id, memberFxn)                                                                  \
    {WM_COMMAND, UINT(CN_COMMAND), UINT(id), UINT(id), AFX_THUNK(self->memberFxn(); return TRUE;)},
// void fn(UINT id)
#define ON_COMMAND_RANGE(idFirst, idLast, memberFxn)                                               \
    {WM_COMMAND, UINT(CN_COMMAND), UINT(idFirst), UINT(idLast),                                    \
     AFX_THUNK(self->memberFxn(id); return TRUE;)},
// BOOL fn(UINT id): FALSE lets the routing go on to the next target.
#define ON_COMMAND_EX(id, memberFxn)                                                               \
    {WM_COMMAND, UINT(CN_COMMAND), UINT(id), UINT(id), AFX_THUNK(return self->memberFxn(id);)},
#define ON_COMMAND_EX_RANGE(idFirst, idLast, memberFxn)                                            \
    {WM_COMMAND, UINT(CN_COMMAND), UINT(idFirst), UINT(idLast),                                    \
     AFX_THUNK(return self->memberFxn(id);)},
// void fn(CCmdUI*)
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                        \
    {WM_COMMAND, UINT(CN_UPDATE_COMMAND_UI), UINT(id), UINT(id),                                   \
     AFX_THUNK(self->memberFxn(reinterpret_cast<CCmdUI*>(lParam)); return TRUE;)},
#define ON_UPDATE_COMMAND_UI_RANGE(idFirst, idLast, memberFxn)                                     \
    {WM_COMMAND, UINT(CN_UPDATE_COMMAND_UI), UINT(idFirst), UINT(idLast),                          \
     AFX_THUNK(self->memberFxn(reinterpret_cast<CCmdUI*>(lParam)); return TRUE;)},

// Control notifications: void fn()
#define ON_CONTROL(code, id, memberFxn)                                                            \
    {WM_COMMAND, UINT(code), UINT(id), UINT(id), AFX_THUNK(self->memberFxn(); return TRUE;)},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)

// Standard messages with their arguments unpacked; each calls the handler of the fixed name.
#define ON_WM_CREATE()                                                                             \
    {WM_CREATE, 0, 0, 0, AFX_THUNK(return self->OnCreate(reinterpret_cast<CREATESTRUCT*>(lParam));)},
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, AFX_THUNK(self->OnDestroy(); return 0;)},
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, 0, AFX_THUNK(self->OnClose(); return 0;)},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, AFX_THUNK(self->OnPaint(); return 0;)},
#define ON_WM_ERASEBKGND()                                                                         \
    {WM_ERASEBKGND, 0, 0, 0, AFX_THUNK(return self->OnEraseBkgnd(reinterpret_cast<CDC*>(wParam));)},
#define ON_WM_SIZE()                                                                               \
    {WM_SIZE, 0, 0, 0,                                                                             \
     AFX_THUNK(self->OnSize(UINT(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;)},
#define AFX_MOUSE_ENTRY(message, memberFxn)                                                        \
    {message, 0, 0, 0,                                                                             \
     AFX_THUNK(self->memberFxn(UINT(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));  \
               return 0;)},
#define ON_WM_LBUTTONDOWN() AFX_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_MOUSEMOVE() AFX_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
#define AFX_KEY_ENTRY(message, memberFxn)                                                          \
    {message, 0, 0, 0,                                                                             \
     AFX_THUNK(self->memberFxn(UINT(wParam), UINT(lParam & 0xFFFF), UINT((lParam >> 16) & 0xFFFF)); \
               return 0;)},
#define ON_WM_KEYDOWN() AFX_KEY_ENTRY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() AFX_KEY_ENTRY(WM_KEYUP, OnKeyUp)
// void fn(UINT code, UINT position, CScrollBar* bar): lParam is the handle of the control that
// sent it and bar its wrapper (a trackbar's too: AfxScrollSource reads it as the window it is);
// a window's own bars carry no bar (null).
#define AFX_SCROLL_ENTRY(message, memberFxn)                                                       \
    {message, 0, 0, 0,                                                                             \
     AFX_THUNK(self->memberFxn(UINT(LOWORD(wParam)), UINT(HIWORD(wParam)),                         \
                               reinterpret_cast<CScrollBar*>(CWnd::FromHandle(HWND(lParam))));     \
               return 0;)},
#define ON_WM_HSCROLL() AFX_SCROLL_ENTRY(WM_HSCROLL, OnHScroll)
#define ON_WM_VSCROLL() AFX_SCROLL_ENTRY(WM_VSCROLL, OnVScroll)
// BOOL fn(CWnd* window, UINT hitTest, UINT mouseMessage)
#define ON_WM_SETCURSOR()                                                                          \
    {WM_SETCURSOR, 0, 0, 0,                                                                        \
     AFX_THUNK(return self->OnSetCursor(CWnd::FromHandle(HWND(wParam)), UINT(LOWORD(lParam)),      \
                                        UINT(HIWORD(lParam)));)},
