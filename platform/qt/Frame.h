// The main frame of a single-document program: a top-level window with the menu bar and the
// accelerators of its resource set, control bars (toolbar at the top, status bar at the bottom)
// and the view in between. Commands from the menu, the toolbar and the accelerators go through
// one guard: their update handlers are asked first, and a disabled command is dropped. Routing
// is view (then its document), frame, application.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Wnd.h"

class CDocument;
class CView;
class CControlBar;
class CStatusBar;
class CToolBar;
class QWidget;

// What the frame makes its view from (given by the document template).
struct CCreateContext {
    CDocument* m_pCurrentDoc = nullptr;
    std::function<CView*()> m_newView;
};

// Bar styles (kept for the program's calls; the bars do not float).
inline constexpr DWORD CBRS_TOP = 0x2000;
inline constexpr DWORD CBRS_BOTTOM = 0x8000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010;
inline constexpr DWORD CBRS_FLYBY = 0x0020;
inline constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0040;
inline constexpr DWORD TBSTYLE_FLAT = 0x0800;

class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // A top-level frame window without menu or bars; its client area is the rectangle given.
    BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = RECT{0, 0, 640, 480}, CWnd* pParentWnd = nullptr);
    // Makes the window with the menu and accelerators of the resource set; OnCreate makes the
    // view from the context.
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pView) { m_pViewActive = pView; }
    CDocument* GetActiveDocument() const;

    // Docking is fixed: the toolbar lies at the top, the status bar at the bottom.
    void EnableDocking(DWORD) {}
    void DockControlBar(CControlBar*) {}
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    virtual void RecalcLayout();

    // The message pane of the status bar (the idle text "Ready" when empty).
    void SetMessageText(const CString& text);
    void SetIdleMessage();
    // The status-bar prompt of a command under the mouse.
    void ShowPrompt(UINT nID);
    CStatusBar* GetMessageBar() const;

    // The caption: the document's title, " - ", the program's title.
    void OnUpdateFrameTitle();

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // The state the menus and the toolbar show: what the update handlers say, else enabled
    // when some target of the route handles the command, disabled when none does.
    BOOL IsCommandEnabled(UINT nID, int* pCheck = nullptr);
    // A command from the menu, a toolbar button or an accelerator: dropped when disabled.
    // TRUE when a handler ran.
    BOOL ExecuteCommand(UINT nID);
    // The command of an accelerator key ("Ctrl+N"), through the same guard; FALSE when the
    // key is no accelerator or its command is disabled.
    BOOL TranslateAccelerator(const std::string& key);
    // The toolbar buttons take their state (done at idle and after every command).
    void OnIdleUpdateCmdUI();

    // A menu item as it shows now, for a popup given by its path of titles ("&File",
    // "&Parameter/&Main").
    struct MenuItemState {
        UINT id = 0;
        std::string text;
        bool separator = false;
        bool popup = false;
        bool enabled = false;
        bool checked = false;
    };
    std::vector<MenuItemState> GetMenuItems(const std::string& popupPath);
    // Tool tip and enable state of a toolbar button.
    bool IsToolBarButtonEnabled(UINT nID);
    std::string GetToolBarButtonTip(UINT nID);

    // The recent-file entries shown in place of the "Recent File" item (set by the program).
    std::function<std::vector<std::string>()> m_recentFiles;
    // Strings of command prompts and the idle text (set by the program).
    std::function<std::string(UINT)> m_loadString;

    QWidget* FrameWidget() const;

    // A frame made with new deletes itself once its window is gone.
    BOOL m_bAutoDelete = FALSE;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The main window's end ends the program's message loop.
    void PostNcDestroy() override;
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    BOOL OnBarCheck(UINT nID);

    CView* m_pViewActive = nullptr;
    CCreateContext* m_pContext = nullptr;
    UINT m_nIDResource = 0;

    DECLARE_MESSAGE_MAP()

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::vector<CControlBar*> m_bars;

    void BuildMenu();
    void BuildAccelerators();
    void RefreshMenu(void* menu);

    friend class CControlBar;
};

// A bar of the frame: a child window docked at the top or the bottom.
class CControlBar : public CWnd {
public:
    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    void EnableDocking(DWORD) {}
    // Height the bar takes in the frame.
    virtual int BarHeight() const = 0;
    // Shown in the frame (also while the frame itself is hidden).
    BOOL IsBarVisible() const { return m_bShown; }

protected:
    BOOL CreateBar(CFrameWnd* pParentWnd, DWORD dwStyle, UINT nID);
    DWORD m_dwStyle = 0;
    BOOL m_bShown = FALSE;
    CFrameWnd* m_pFrame = nullptr;

    friend class CFrameWnd;
};

class CToolBar : public CControlBar {
public:
    CToolBar();
    ~CToolBar() override;
    BOOL CreateEx(CFrameWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, const RECT& borders, UINT nID);
    // The buttons and pictures of a toolbar resource.
    BOOL LoadToolBar(UINT nIDResource);
    int BarHeight() const override;
    // The command ids of the buttons in order (0 for a separator).
    std::vector<UINT> GetButtons() const;
    bool IsButtonEnabled(UINT nID) const;
    std::string GetButtonTip(UINT nID) const;
    // The button pictures as drawn, for tests.
    std::vector<std::vector<COLORREF>> ButtonPixels(UINT nID) const;
    void UpdateButtons(CFrameWnd* frame);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

inline constexpr UINT SBPS_NORMAL = 0x0000;
inline constexpr UINT SBPS_STRETCH = 0x0800;

class CStatusBar : public CControlBar {
public:
    CStatusBar() = default;
    BOOL Create(CFrameWnd* pParentWnd, DWORD dwStyle, UINT nID);
    // Pane 0 is the message pane (ID_SEPARATOR); the others show their indicator's string.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    BOOL SetPaneText(int nIndex, const CString& text, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;
    int CommandToIndex(UINT nIDFind) const;
    int GetCount() const { return int(m_panes.size()); }
    // Where a pane lies in the bar, in client pixels.
    CRect GetItemRect(int nIndex) const;
    int BarHeight() const override;

protected:
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    struct Pane {
        UINT id = 0;
        UINT style = 0;
        int width = 0;
        CString text;
    };
    std::vector<Pane> m_panes;
};
