/*
 * Builds the main window from registered tables and sends each command to the object that handles
 * it. LoadFrame creates the window; during that creation OnCreate builds the menu and accelerators
 * and then the view. Menu items, shortcuts and toolbar buttons all end in ExecuteCommand, which
 * asks IsCommandEnabled before OnCmdMsg passes the command along the route. Control bars enter
 * themselves in the frame's list, from which RecalcLayout places them and leaves the rest to the
 * view. A menu's state is worked out when it opens, the toolbar's by a timer and after commands.
 */
#include "Frame.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>

#include <map>

#include "AfxRes.h"
#include "Document.h"
#include "Gdi.h"
#include "LayerImpl.h"
#include "Resources.h"
#include "View.h"
#include "WinApp.h"

// ---- resources the program registers ----

namespace {

// The map is a function-local static, made on first use, so a table can be registered from another
// file's static initialiser whatever the initialisation order. The accelerator and toolbar maps
// work the same way.
std::map<UINT, const MENUDEF*>& Menus()
{
    static std::map<UINT, const MENUDEF*> m;
    return m;
}
std::map<UINT, const ACCELTABLE*>& Accels()
{
    static std::map<UINT, const ACCELTABLE*> m;
    return m;
}
std::map<UINT, const TOOLBARDEF*>& ToolBars()
{
    static std::map<UINT, const TOOLBARDEF*> m;
    return m;
}

// The first line of a command's string is its status-bar prompt, the second its tool tip.
std::string PromptLine(const std::string& s, int line)
{
    const size_t cut = s.find('\n');
    if (line == 0)
        return s.substr(0, cut);
    return cut == std::string::npos ? std::string() : s.substr(cut + 1);
}

} // namespace

// Only the address is stored, here and in the next two functions, so the table must outlive each
// frame or toolbar that loads it. Registering an id again replaces the earlier table.
void AfxRegisterMenu(UINT id, const MENUDEF& menu) { Menus()[id] = &menu; }
void AfxRegisterAccelerators(UINT id, const ACCELTABLE& table) { Accels()[id] = &table; }
void AfxRegisterToolBar(UINT id, const TOOLBARDEF& bar) { ToolBars()[id] = &bar; }

// ---- frame ----

struct CFrameWnd::Impl {
    QMenuBar* menuBar = nullptr;
    // Every menu action with its command id; popups and separators are not listed.
    std::vector<std::pair<QAction*, UINT>> actions;
    // The titles are joined with "/" exactly as the table spells them, including any "&".
    std::map<std::string, QMenu*> popups; // by path of titles
    // The recent-file placeholder and the entries shown in its place.
    QMenu* recentMenu = nullptr;
    // This action is also listed in actions, under ID_FILE_MRU_FILE1, so code that walks the list
    // must tell it apart by pointer.
    QAction* recentPlaceholder = nullptr;
    // Replaced at each refresh of the recent menu; every entry here also has one in actions.
    std::vector<QAction*> recentActions;
    std::vector<QShortcut*> shortcuts;
    // Key text and command id, kept beside the shortcuts so that TranslateAccelerator can look a
    // key up.
    std::vector<std::pair<std::string, UINT>> accelerators;
    QTimer* idleTimer = nullptr;
};

// Both bar commands share one update handler and one command handler, which tell them apart by the
// id they receive.
BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() : m_impl(std::make_unique<Impl>()) {}

CFrameWnd::~CFrameWnd()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

BOOL CFrameWnd::Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd)
{
    // WS_CHILD is removed, so the frame is a top-level window even when it has a parent.
    return CWnd::Create(lpszClassName, lpszWindowName, dwStyle & ~WS_CHILD, rect, pParentWnd, 0);
}

void CFrameWnd::PostNcDestroy()
{
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        // The application's pointer is cleared before the object can go, and the quit message then
        // ends the message loop.
        app->m_pMainWnd = nullptr;
        AfxPostQuitMessage(0);
    }
    // This must stay the last step, because no member may be touched after the delete.
    if (m_bAutoDelete)
        delete this;
}

QWidget* CFrameWnd::FrameWidget() const
{
    // Null until the window exists; the layout and the menu and accelerator builders test for
    // that.
    layer::WndState* s = layer::State(this);
    return s ? s->widget.data() : nullptr;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    // Both members are set before the window is created, because OnCreate runs during the creation
    // and reads them.
    m_nIDResource = nIDResource;
    m_pContext = pContext;
    CREATESTRUCT cs;
    cs.style = dwDefaultStyle;
    // Default place and size, which a PreCreateWindow override can change or refuse. Unchanged,
    // they give the rectangle 60, 40 to 1020, 760.
    cs.x = 60, cs.y = 40, cs.cx = 960, cs.cy = 720;
    if (!PreCreateWindow(cs))
        return FALSE;
    const CRect rect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
    const std::string title = m_loadString ? m_loadString(AFX_IDS_APP_TITLE) : std::string();
    // WS_VISIBLE is taken out, so the frame starts hidden and showing it is left to the caller.
    const BOOL made = CWnd::Create(nullptr, title.c_str(), cs.style & ~(WS_VISIBLE | WS_CHILD), rect, pParentWnd, 0);
    // The context belongs to the caller and may be gone after this call, so the pointer is dropped
    // on success and failure alike.
    m_pContext = nullptr;
    if (!made)
        return FALSE;
    // The timer needs the frame's widget as its parent, so it can only be made after the creation.
    // It refreshes the toolbar five times a second.
    m_impl->idleTimer = new QTimer(FrameWidget());
    m_impl->idleTimer->setInterval(200);
    QObject::connect(m_impl->idleTimer, &QTimer::timeout, [this] { OnIdleUpdateCmdUI(); });
    m_impl->idleTimer->start();
    RecalcLayout();
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT)
{
    BuildMenu();
    BuildAccelerators();
    if (m_pContext && m_pContext->m_newView) {
        // The callback makes the view object and ties it to its document; Create then gives it a
        // window. An answer of -1 makes the creation fail, and LoadFrame returns FALSE.
        CView* view = m_pContext->m_newView();
        if (!view || !view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), this,
                                   AFX_IDW_PANE_FIRST))
            return -1;
        // Until this assignment GetActiveDocument answers null, and commands skip the view and its
        // document.
        m_pViewActive = view;
    }
    return 0;
}

void CFrameWnd::OnDestroy()
{
    // The timer stops and the view pointer is cleared first, so that neither the periodic update
    // nor command routing reaches windows that are being destroyed.
    if (m_impl->idleTimer)
        m_impl->idleTimer->stop();
    m_pViewActive = nullptr;
    Default();
}

void CFrameWnd::OnClose()
{
    // Closing the main frame closes its document (and with it the frame and the view); the
    // program then ends.
    if (CDocument* doc = GetActiveDocument())
        doc->OnCloseDocument();
    else
        DestroyWindow();
}

void CFrameWnd::OnSize(UINT, int, int)
{
    RecalcLayout();
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

// Cuts strips off the client area: the menu bar at the top, then each visible bar in the order of
// creation, from the top or the bottom by its style. With a height of 720, a menu of 24, a toolbar
// of 30 and a status bar of 22, the view lies from 54 to 698 and is 644 high. Hidden bars take no
// room.
void CFrameWnd::RecalcLayout()
{
    QWidget* w = FrameWidget();
    if (!w)
        return;
    const int width = w->width();
    int top = 0;
    int bottom = w->height();
    if (m_impl->menuBar) {
        const int h = m_impl->menuBar->sizeHint().height();
        m_impl->menuBar->setGeometry(0, 0, width, h);
        top += h;
    }
    for (CControlBar* bar : m_bars) {
        if (!bar->m_hWnd || !bar->IsBarVisible())
            continue;
        const int h = bar->BarHeight();
        if (bar->GetBarStyle() & CBRS_BOTTOM) {
            bottom -= h;
            bar->MoveWindow(0, bottom, width, h);
        } else {
            bar->MoveWindow(0, top, width, h);
            top += h;
        }
    }
    // The height is held at zero when the bars need more room than the frame has.
    if (m_pViewActive && m_pViewActive->m_hWnd)
        m_pViewActive->MoveWindow(0, top, width, std::max(0, bottom - top));
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL)
{
    if (!pBar || !pBar->m_hWnd)
        return;
    pBar->m_bShown = bShow ? TRUE : FALSE;
    pBar->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    // The layout runs after the bar's state has changed, so that the view takes over the freed
    // strip or gives it back.
    RecalcLayout();
}

CStatusBar* CFrameWnd::GetMessageBar() const
{
    for (CControlBar* bar : m_bars)
        if (auto* status = dynamic_cast<CStatusBar*>(bar))
            return status;
    return nullptr;
}

void CFrameWnd::SetMessageText(const CString& text)
{
    // Without a status bar the text is dropped.
    if (CStatusBar* bar = GetMessageBar())
        bar->SetPaneText(0, text, TRUE);
}

void CFrameWnd::SetIdleMessage()
{
    // "Ready" stands in only when no string loader is set; an empty string from the loader is
    // shown as it is.
    SetMessageText(m_loadString ? m_loadString(AFX_IDS_IDLEMESSAGE) : std::string("Ready"));
}

void CFrameWnd::ShowPrompt(UINT nID)
{
    const std::string prompt = m_loadString ? PromptLine(m_loadString(nID), 0) : std::string();
    // Commands without a prompt show nothing in the pane while their item is under the mouse.
    SetMessageText(prompt);
}

void CFrameWnd::OnUpdateFrameTitle()
{
    const std::string app = m_loadString ? m_loadString(AFX_IDS_APP_TITLE) : std::string();
    CDocument* doc = GetActiveDocument();
    // A document titled "Untitled" gives "Untitled - " and the program's title; without an active
    // document the program's title stands alone.
    SetWindowText(doc ? doc->GetTitle() + " - " + app : app);
}

// The first object to answer TRUE ends the route. The view comes first, so it can take over a
// command that the frame or the application also handles. Update requests and handler probes from
// IsCommandEnabled take the same route as the commands themselves.
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWinApp* app = AfxGetApp())
        return app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    return FALSE;
}

// Asks the update handlers first. Their answer decides even when no command handler exists, and
// the check state stays 0 unless one of them sets it.
BOOL CFrameWnd::IsCommandEnabled(UINT nID, int* pCheck)
{
    CCmdUI ui;
    ui.m_nID = nID;
    ui.m_bEnabled = TRUE;
    ui.m_nCheck = 0;
    BOOL enabled;
    if (ui.DoUpdate(this)) {
        enabled = ui.m_bEnabled;
    } else {
        // No update handler: enabled exactly when something handles the command.
        AFX_CMDHANDLERINFO info;
        // Passing a handler info makes this a probe: the route reports whether a handler exists
        // without running it.
        enabled = OnCmdMsg(nID, CN_COMMAND, nullptr, &info);
    }
    if (pCheck)
        *pCheck = ui.m_nCheck;
    return enabled;
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Menus, accelerators and toolbar buttons: a command that its update state disables is not
    // executed, whichever way it came.
    if (lParam == 0) {
        // A zero lParam means that no control sent the message. The answer is TRUE even when the
        // command was disabled and dropped, so nothing else tries it again.
        ExecuteCommand(LOWORD(wParam));
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CFrameWnd::ExecuteCommand(UINT nID)
{
    if (!IsCommandEnabled(nID))
        return FALSE;
    // The command may destroy the frame, and with m_bAutoDelete the object too, so the handle is
    // copied while the object is certain to exist.
    const HWND self = m_hWnd;
    const BOOL ran = OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
    // Compares pointers without reading a member, so the test works even if this object is gone.
    // If the frame still exists, the toolbar shows the command's effect at once instead of at the
    // next timer tick.
    if (self && CWnd::FromHandle(self) == this)
        OnIdleUpdateCmdUI();
    return ran;
}

// Compares parsed key sequences, not text, so "ctrl+n" matches a table entry "Ctrl+N". The first
// match decides; FALSE can mean an unknown key, a disabled command or one that nothing handled.
BOOL CFrameWnd::TranslateAccelerator(const std::string& key)
{
    const QKeySequence wanted(QString::fromStdString(key));
    for (const auto& [text, id] : m_impl->accelerators)
        if (QKeySequence(QString::fromStdString(text)) == wanted)
            return ExecuteCommand(id);
    return FALSE;
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    for (CControlBar* bar : m_bars)
        if (auto* tb = dynamic_cast<CToolBar*>(bar))
            tb->UpdateButtons(this);
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    for (CControlBar* bar : m_bars) {
        const bool isTool = dynamic_cast<CToolBar*>(bar) != nullptr;
        // For the toolbar command this picks the first toolbar; for the status bar command the
        // left side is false, so it picks the first bar that is not a toolbar. OnBarCheck chooses
        // in the same way, so the check mark and the command act on the same bar.
        if ((pCmdUI->m_nID == ID_VIEW_TOOLBAR) == isTool) {
            pCmdUI->Enable(TRUE);
            pCmdUI->SetCheck(bar->IsBarVisible() ? 1 : 0);
            return;
        }
    }
    // There is no such bar, so later objects on the route may still answer the update.
    pCmdUI->m_bContinueRouting = TRUE;
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    for (CControlBar* bar : m_bars) {
        const bool isTool = dynamic_cast<CToolBar*>(bar) != nullptr;
        if ((nID == ID_VIEW_TOOLBAR) == isTool) {
            // The command carries no wanted state; it turns the present one round.
            ShowControlBar(bar, !bar->IsBarVisible(), FALSE);
            return TRUE;
        }
    }
    // FALSE from an extended command handler lets the command travel on along the route.
    return FALSE;
}

// ---- menus ----

void CFrameWnd::BuildMenu()
{
    // A frame whose id has no registered menu gets no menu bar, and RecalcLayout then starts its
    // bars at the top edge.
    auto it = Menus().find(m_nIDResource);
    QWidget* w = FrameWidget();
    if (it == Menus().end() || !w)
        return;
    auto* bar = new QMenuBar(w);
    // Keeps the menu bar inside the frame on platforms with a global one, since RecalcLayout
    // places it and counts its height.
    bar->setNativeMenuBar(false);
    m_impl->menuBar = bar;
    // The open popups and their titles grow and shrink together. The sequence Popup "File", Popup
    // "Recent", EndPopup, EndPopup registers "File" and "File/Recent".
    std::vector<QMenu*> stack;
    std::vector<std::string> path;
    for (const MENUITEMDEF& item : *it->second) {
        QMenu* current = stack.empty() ? nullptr : stack.back();
        switch (item.kind) {
        case MENUITEMDEF::Popup: {
            QMenu* menu = current ? current->addMenu(QString::fromUtf8(item.text))
                                  : bar->addMenu(QString::fromUtf8(item.text));
            path.push_back(item.text);
            std::string key;
            for (size_t i = 0; i < path.size(); ++i)
                key += (i ? "/" : "") + path[i];
            m_impl->popups[key] = menu;
            // Enabled and checked states are worked out just before the menu is shown, so they
            // need no upkeep while it is closed.
            QObject::connect(menu, &QMenu::aboutToShow, [this, menu] { RefreshMenu(menu); });
            QObject::connect(menu, &QMenu::aboutToHide, [this] { SetIdleMessage(); });
            stack.push_back(menu);
            break;
        }
        case MENUITEMDEF::EndPopup:
            // An EndPopup without an open popup is ignored.
            if (!stack.empty()) {
                stack.pop_back();
                path.pop_back();
            }
            break;
        case MENUITEMDEF::Separator:
            if (current)
                current->addSeparator();
            break;
        case MENUITEMDEF::Item: {
            // An item outside every popup is skipped, as a separator is.
            if (!current)
                break;
            QAction* action = current->addAction(QString::fromUtf8(item.text));
            const UINT id = item.id;
            QObject::connect(action, &QAction::triggered, [this, id] { ExecuteCommand(id); });
            QObject::connect(action, &QAction::hovered, [this, id] { ShowPrompt(id); });
            m_impl->actions.emplace_back(action, id);
            // The item with this id marks the place of the recent files; RefreshMenu fills it in.
            if (id == ID_FILE_MRU_FILE1) {
                m_impl->recentMenu = current;
                m_impl->recentPlaceholder = action;
            }
            break;
        }
        }
    }
}

void CFrameWnd::BuildAccelerators()
{
    auto it = Accels().find(m_nIDResource);
    QWidget* w = FrameWidget();
    if (it == Accels().end() || !w)
        return;
    // Each entry is stored twice: as text for TranslateAccelerator and as a live shortcut. Both
    // lead to ExecuteCommand.
    for (const ACCELDEF& a : *it->second) {
        m_impl->accelerators.emplace_back(a.key, a.id);
        // Active while the frame is the active window: never inside a modal dialog.
        auto* shortcut = new QShortcut(QKeySequence(QString::fromUtf8(a.key)), w);
        shortcut->setContext(Qt::WindowShortcut);
        const UINT id = a.id;
        QObject::connect(shortcut, &QShortcut::activated, [this, id] { ExecuteCommand(id); });
        m_impl->shortcuts.push_back(shortcut);
    }
}

// Brings one menu up to date, either as it opens or for GetMenuItems. The recent-file entries are
// rebuilt first, so the state loop below covers the new ones too.
void CFrameWnd::RefreshMenu(void* menuPtr)
{
    auto* menu = static_cast<QMenu*>(menuPtr);
    if (menu == m_impl->recentMenu && m_impl->recentPlaceholder) {
        for (QAction* a : m_impl->recentActions) {
            // The entry leaves the list before its action is deleted; otherwise the state loop
            // below would use a dangling pointer.
            for (auto e = m_impl->actions.begin(); e != m_impl->actions.end(); ++e)
                if (e->first == a) {
                    m_impl->actions.erase(e);
                    break;
                }
            menu->removeAction(a);
            delete a;
        }
        m_impl->recentActions.clear();
        const std::vector<std::string> files = m_recentFiles ? m_recentFiles() : std::vector<std::string>();
        // The placeholder shows only when there are no recent files, and it cannot be chosen.
        m_impl->recentPlaceholder->setVisible(files.empty());
        m_impl->recentPlaceholder->setEnabled(false);
        for (size_t i = 0; i < files.size(); ++i) {
            // Ids count up from the first one: the third file, with i = 2, gets ID_FILE_MRU_FILE1
            // + 2 and a text starting with "&3".
            const UINT id = ID_FILE_MRU_FILE1 + UINT(i);
            auto* action = new QAction(QString("&%1 %2").arg(i + 1).arg(QString::fromStdString(files[i])), menu);
            // Inserting each entry before the placeholder keeps the files in list order.
            menu->insertAction(m_impl->recentPlaceholder, action);
            QObject::connect(action, &QAction::triggered, [this, id] { ExecuteCommand(id); });
            QObject::connect(action, &QAction::hovered, [this, id] { ShowPrompt(id); });
            m_impl->recentActions.push_back(action);
            m_impl->actions.emplace_back(action, id);
        }
    }
    for (auto& [action, id] : m_impl->actions) {
        // Only direct items of this menu are updated; a submenu does its own when it opens.
        if (!menu->actions().contains(action))
            continue;
        // Its id is also that of the first recent file, so the command's state would enable it
        // again.
        if (action == m_impl->recentPlaceholder)
            continue;
        int check = 0;
        action->setEnabled(IsCommandEnabled(id, &check));
        // Checkable comes first because Qt ignores a check on an action that is not checkable. An
        // item without a mark is made uncheckable, so that a click does not toggle one by itself.
        action->setCheckable(check != 0);
        action->setChecked(check != 0);
    }
}

// Lists a popup as the user would see it, after the same refresh as on opening and without hidden
// items. An unknown path gives an empty list; separators and submenus keep the default id.
std::vector<CFrameWnd::MenuItemState> CFrameWnd::GetMenuItems(const std::string& popupPath)
{
    std::vector<MenuItemState> out;
    auto it = m_impl->popups.find(popupPath);
    if (it == m_impl->popups.end())
        return out;
    QMenu* menu = it->second;
    RefreshMenu(menu);
    for (QAction* a : menu->actions()) {
        if (!a->isVisible())
            continue;
        MenuItemState s;
        s.text = a->text().toStdString();
        s.separator = a->isSeparator();
        s.popup = a->menu() != nullptr;
        s.enabled = a->isEnabled();
        s.checked = a->isChecked();
        for (auto& [action, id] : m_impl->actions)
            if (action == a)
                s.id = id;
        out.push_back(s);
    }
    return out;
}

bool CFrameWnd::IsToolBarButtonEnabled(UINT nID)
{
    for (CControlBar* bar : m_bars)
        if (auto* tb = dynamic_cast<CToolBar*>(bar)) {
            // Refreshed first, so the answer does not depend on when the timer last ran. Only the
            // first toolbar is asked.
            tb->UpdateButtons(this);
            return tb->IsButtonEnabled(nID);
        }
    return false;
}

std::string CFrameWnd::GetToolBarButtonTip(UINT nID)
{
    for (CControlBar* bar : m_bars)
        if (auto* tb = dynamic_cast<CToolBar*>(bar))
            return tb->GetButtonTip(nID);
    return {};
}

// ---- control bars ----

BOOL CControlBar::CreateBar(CFrameWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (!pParentWnd)
        return FALSE;
    m_pFrame = pParentWnd;
    // The low 16 bits hold the bar styles such as CBRS_TOP. WS_VISIBLE lies above them and is kept
    // in m_bShown instead.
    m_dwStyle = dwStyle & 0xFFFF;
    if (!Create(nullptr, "", WS_CHILD | (dwStyle & WS_VISIBLE), CRect(0, 0, 100, 24), pParentWnd, nID))
        return FALSE;
    m_bShown = (dwStyle & WS_VISIBLE) ? TRUE : FALSE;
    // The bar is listed only once it has a window. The frame keeps a plain pointer, so the bar
    // must stay alive as long as the frame uses its list, and the order of creation is the order
    // of layout.
    pParentWnd->m_bars.push_back(this);
    return TRUE;
}

struct CToolBar::Impl {
    QToolBar* bar = nullptr;
    // In table order, with 0 for a separator; the two maps below hold real buttons only.
    std::vector<UINT> buttons;
    std::map<UINT, QAction*> actions;
    std::map<UINT, QImage> pictures;
};

CToolBar::CToolBar() : m_impl(std::make_unique<Impl>()) {}
CToolBar::~CToolBar() = default;

BOOL CToolBar::CreateEx(CFrameWnd* pParentWnd, DWORD, DWORD dwStyle, const RECT&, UINT nID)
{
    if (!CreateBar(pParentWnd, dwStyle | CBRS_TOP, nID))
        return FALSE;
    // The Qt toolbar sits inside the bar's own widget, which exists only after CreateBar has
    // succeeded.
    QWidget* host = layer::State(this)->widget;
    m_impl->bar = new QToolBar(host);
    m_impl->bar->setMovable(false);
    m_impl->bar->setFloatable(false);
    m_impl->bar->setIconSize(QSize(16, 15));
    m_impl->bar->show();
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    auto it = ToolBars().find(nIDResource);
    if (it == ToolBars().end() || !m_impl->bar)
        return FALSE;
    const TOOLBARDEF& def = *it->second;
    // Advances for real buttons only: the ids {A, 0, B} use pictures 0 and 1.
    size_t picture = 0;
    for (UINT id : def.buttons) {
        m_impl->buttons.push_back(id);
        if (id == 0) {
            m_impl->bar->addSeparator();
            continue;
        }
        // A table with fewer pictures than buttons ends the load here; the buttons already added
        // stay.
        if (picture >= def.pictures.size())
            return FALSE;
        QImage image(def.cx, def.cy, QImage::Format_ARGB32);
        // Characters missing from the palette, and pixels beyond a short row or a short picture,
        // stay transparent.
        image.fill(Qt::transparent);
        const std::vector<const char*>& rows = def.pictures[picture++];
        for (int y = 0; y < def.cy && y < int(rows.size()); ++y)
            for (int x = 0; x < def.cx && rows[size_t(y)][x] != '\0'; ++x) {
                auto c = def.palette.find(rows[size_t(y)][x]);
                if (c != def.palette.end())
                    image.setPixel(x, y, QColor(GetRValue(c->second), GetGValue(c->second), GetBValue(c->second)).rgb());
            }
        m_impl->pictures[id] = image;
        QAction* action = m_impl->bar->addAction(QIcon(QPixmap::fromImage(image)), QString());
        std::string tip;
        if (m_pFrame && m_pFrame->m_loadString)
            tip = PromptLine(m_pFrame->m_loadString(id), 1);
        action->setToolTip(QString::fromStdString(tip));
        CFrameWnd* frame = m_pFrame;
        QObject::connect(action, &QAction::triggered, [frame, id] { frame->ExecuteCommand(id); });
        QObject::connect(action, &QAction::hovered, [frame, id] { frame->ShowPrompt(id); });
        m_impl->actions[id] = action;
    }
    m_impl->bar->adjustSize();
    return TRUE;
}

int CToolBar::BarHeight() const
{
    return m_impl->bar ? m_impl->bar->sizeHint().height() : 0;
}

std::vector<UINT> CToolBar::GetButtons() const
{
    return m_impl->buttons;
}

bool CToolBar::IsButtonEnabled(UINT nID) const
{
    auto it = m_impl->actions.find(nID);
    return it != m_impl->actions.end() && it->second->isEnabled();
}

std::string CToolBar::GetButtonTip(UINT nID) const
{
    auto it = m_impl->actions.find(nID);
    return it == m_impl->actions.end() ? std::string() : it->second->toolTip().toStdString();
}

// Transparent pixels come back as 0xFFFFFFFF, which cannot be mistaken for a colour because RGB
// leaves the top byte zero. An unknown id gives an empty result.
std::vector<std::vector<COLORREF>> CToolBar::ButtonPixels(UINT nID) const
{
    std::vector<std::vector<COLORREF>> out;
    auto it = m_impl->pictures.find(nID);
    if (it == m_impl->pictures.end())
        return out;
    const QImage& image = it->second;
    for (int y = 0; y < image.height(); ++y) {
        std::vector<COLORREF> row;
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            row.push_back(c.alpha() == 0 ? COLORREF(0xFFFFFFFF) : RGB(c.red(), c.green(), c.blue()));
        }
        out.push_back(row);
    }
    return out;
}

void CToolBar::UpdateButtons(CFrameWnd* frame)
{
    // RecalcLayout moves only the host widget, so the Qt toolbar inside it takes over the new size
    // here.
    if (m_impl->bar && layer::State(this)->widget)
        m_impl->bar->resize(layer::State(this)->widget->size());
    for (auto& [id, action] : m_impl->actions)
        action->setEnabled(frame->IsCommandEnabled(id));
}

// ---- status bar ----

namespace {
// The sum of both sides: GetItemRect adds all 8 to a pane's width, and OnPaint starts the text 4
// from the left edge.
constexpr int kPanePadding = 8; // around each pane's text
constexpr int kPaneGap = 2;
constexpr COLORREF kFace = RGB(236, 236, 236);
} // namespace

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_PAINT()
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CStatusBar::Create(CFrameWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (!CreateBar(pParentWnd, dwStyle | CBRS_BOTTOM, nID))
        return FALSE;
    if (layer::WndState* s = layer::State(this))
        s->background = kFace;
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    // The old panes go first, so after a failure only the panes before the missing string are
    // left.
    m_panes.clear();
    CClientDC dc(this);
    for (int i = 0; i < nIDCount; ++i) {
        Pane p;
        p.id = lpIDArray[i];
        if (p.id == ID_SEPARATOR) {
            p.style = SBPS_STRETCH;
        } else {
            p.text = m_pFrame && m_pFrame->m_loadString ? m_pFrame->m_loadString(p.id) : std::string();
            if (p.text.empty())
                return FALSE;
            // A fixed pane is as wide as its first text. SetPaneText does not measure again;
            // SetPaneInfo can set another width.
            p.width = dc.GetTextExtent(p.text).cx;
        }
        m_panes.push_back(p);
    }
    // A leading separator is the message pane, and it starts with the idle message.
    if (!m_panes.empty() && m_panes[0].id == ID_SEPARATOR && m_pFrame && m_pFrame->m_loadString)
        m_panes[0].text = m_pFrame->m_loadString(AFX_IDS_IDLEMESSAGE);
    Invalidate(TRUE);
    return TRUE;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    Pane& p = m_panes[size_t(nIndex)];
    p.id = nID;
    p.style = nStyle;
    p.width = cxWidth;
    Invalidate(TRUE);
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    // A bad index leaves the three results untouched, so the caller should set them beforehand.
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    const Pane& p = m_panes[size_t(nIndex)];
    nID = p.id;
    nStyle = p.style;
    cxWidth = p.width;
}

BOOL CStatusBar::SetPaneText(int nIndex, const CString& text, BOOL bUpdate)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    m_panes[size_t(nIndex)].text = text;
    Invalidate(TRUE);
    // Paints at once, so the text appears even if the program is busy afterwards.
    if (bUpdate)
        UpdateWindow();
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[size_t(nIndex)].text : CString();
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    // Returns the first match when several panes share an id, and -1 when there is none.
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[size_t(i)].id == nIDFind)
            return i;
    return -1;
}

CRect CStatusBar::GetItemRect(int nIndex) const
{
    CRect client;
    GetClientRect(&client);
    // The fixed panes lie at the right end in their order; the message pane takes the rest.
    int right = client.right - kPaneGap;
    // With a client area 400 wide and fixed panes of 30 and 40, the last pane runs from 350 to
    // 398, the one before it from 310 to 348, and pane 0 from 2 to 308. Pane 0 stretches because
    // of its position; the style is not consulted.
    std::vector<CRect> rects(m_panes.size());
    for (int i = GetCount() - 1; i >= 1; --i) {
        const int w = m_panes[size_t(i)].width + kPanePadding;
        rects[size_t(i)] = CRect(right - w, 2, right, client.bottom - 1);
        right -= w + kPaneGap;
    }
    // On a narrow bar the message pane shrinks to zero width instead of getting a negative one.
    if (!rects.empty())
        rects[0] = CRect(kPaneGap, 2, std::max(kPaneGap, right), client.bottom - 1);
    return nIndex >= 0 && nIndex < GetCount() ? rects[size_t(nIndex)] : CRect();
}

int CStatusBar::BarHeight() const
{
    // With this height GetItemRect places the panes from 2 to 21, which is 19 pixels high.
    return 22;
}

void CStatusBar::OnSize(UINT, int, int)
{
    // Pane positions depend on the width, so the whole bar is painted again.
    Invalidate(TRUE);
}

void CStatusBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CBrush face(kFace);
    dc.FillRect(&client, &face);
    CPen shadow(PS_SOLID, 1, RGB(160, 160, 160));
    CPen light(PS_SOLID, 1, RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    for (int i = 0; i < GetCount(); ++i) {
        const CRect r = GetItemRect(i);
        // Dark left and top edges with light right and bottom ones make the pane look sunken.
        CPen* old = dc.SelectObject(&shadow);
        dc.MoveTo(r.left, r.bottom - 1);
        dc.LineTo(r.left, r.top);
        dc.LineTo(r.right, r.top);
        dc.SelectObject(&light);
        dc.MoveTo(r.right - 1, r.top + 1);
        dc.LineTo(r.right - 1, r.bottom - 1);
        dc.LineTo(r.left, r.bottom - 1);
        // The first pen goes back because the two local pens are destroyed before dc, in reverse
        // order of declaration.
        dc.SelectObject(old);
        const CSize extent = dc.GetTextExtent(m_panes[size_t(i)].text);
        // Centres the text vertically: 13 high in a pane of 19 starts 3 down, while taller text
        // starts at the top edge.
        dc.TextOut(r.left + kPanePadding / 2, r.top + std::max(0, (r.Height() - extent.cy) / 2),
                   m_panes[size_t(i)].text);
    }
}
