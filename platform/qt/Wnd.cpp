/*
 * Implements CWnd on top of Qt widgets. Create builds a WndState with its widget and registers the
 * window; DestroyQuietly undoes this, and methods that need the widget do nothing or give a
 * neutral answer once it is gone. A message passes through DispatchToWindow to WindowProc and the
 * message map, and DefWindowProc takes what no handler wanted. InvalidateRect gathers a region
 * that the layer paints later. Messages sent from other threads run on the GUI thread while the
 * sender waits.
 */
#include "Wnd.h"

#include <QApplication>
#include <QMetaObject>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>

#include "CommonCtrl.h"
#include "Cursor.h"
#include "Gdi.h"
#include "LayerImpl.h"
#include "WinApp.h"
#include "controls/ControlKind.h"

using layer::Kind;
using layer::State;
using layer::WndState;

namespace {

// The message being handled, innermost last, for Default().
thread_local std::vector<MSG> t_messages;

// Screen position of a widget's client origin.
QPoint ScreenOrigin(const QWidget* w)
{
    // Adds up offsets as far as the enclosing window: a widget at (10,5) inside one at (20,30), in
    // a window whose geometry starts at (100,100), gives (130,135). For the window itself
    // geometry() is used, because pos() would include the frame.
    QPoint origin(0, 0);
    for (; w; w = w->parentWidget()) {
        if (w->isWindow()) {
            origin += w->geometry().topLeft();
            break;
        }
        origin += w->pos();
    }
    return origin;
}

} // namespace

// Keeps the message on the stack while it is handled, so Default() can find its parameters. A
// nested send goes on top and is popped again, which uncovers the outer message. The handler may
// have deleted the window, so wnd is not touched after WindowProc.
LRESULT DispatchToWindow(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    t_messages.push_back({wnd->m_hWnd, message, wParam, lParam});
    const LRESULT result = wnd->WindowProc(message, wParam, lParam);
    t_messages.pop_back();
    return result;
}

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() = default;

// Sends no WM_DESTROY for this window: in a destructor the derived part is already gone, so its
// overrides could not be reached.
CWnd::~CWnd()
{
    DestroyQuietly();
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    return hWnd ? layer::Lookup(hWnd) : nullptr;
}

WndState& CWnd::MakeState()
{
    m_state = std::make_unique<WndState>();
    return *m_state;
}

void CWnd::DropState()
{
    m_state.reset();
}

BOOL CWnd::Create(const char*, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID)
{
    if (m_hWnd)
        return FALSE;
    // A child needs a parent with a live widget. Any other window takes pParentWnd merely as its
    // owner: it gets no Qt parent, is not listed among the owner's children, and its rectangle is
    // in screen coordinates.
    const bool child = (dwStyle & WS_CHILD) != 0;
    if (child && (!pParentWnd || !State(pParentWnd) || !State(pParentWnd)->widget))
        return FALSE;

    WndState& s = MakeState();
    s.kind = Kind::Custom;
    s.style = dwStyle;
    s.id = nID;
    s.topLevel = !child;
    s.text = lpszWindowName ? lpszWindowName : "";
    Qt::WindowFlags flags = Qt::Widget;
    if (!child) {
        flags = Qt::Window;
        s.owner = pParentWnd;
    }
    auto* widget = new layer::WindowWidget(this, child ? State(pParentWnd)->widget.data() : nullptr, flags);
    s.widget = widget;
    const CRect r(rect);
    // A reversed rectangle counts as empty: left 50 and right 20 give width 0. An empty window
    // gets no backing image here.
    const QSize size(std::max(0, r.Width()), std::max(0, r.Height()));
    widget->setGeometry(r.left, r.top, size.width(), size.height());
    if (!size.isEmpty()) {
        s.backing = QImage(size, QImage::Format_RGB32);
        s.backing.fill(layer::ToQColor(s.background));
    }
    if (!child)
        widget->setWindowTitle(layer::ToQString(s.text));
    // Registration and the link to the parent come before WM_CREATE, so the handler can already
    // use the window, its widget and its parent.
    layer::RegisterWindow(this);
    layer::BindWidget(widget, this);
    if (child) {
        s.parent = pParentWnd;
        State(pParentWnd)->children.push_back(this);
    }

    // Lives on the stack for the duration of WM_CREATE; a handler must not keep the pointer.
    CREATESTRUCT cs;
    cs.hwndParent = pParentWnd ? pParentWnd->m_hWnd : 0;
    cs.id = nID;
    cs.x = r.left, cs.y = r.top, cs.cx = size.width(), cs.cy = size.height();
    cs.style = dwStyle;
    cs.lpszName = lpszWindowName;
    // A handler refuses the window by answering -1. It is then taken down through DestroyWindow,
    // so it still gets WM_DESTROY.
    if (DispatchToWindow(this, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    if (dwStyle & WS_DISABLED)
        widget->setEnabled(false);
    Invalidate(TRUE);
    // Shown last, so this call does not bring a refused window to the screen.
    if (dwStyle & WS_VISIBLE)
        widget->show();
    return TRUE;
}

// Tears the window down without sending it a message; DestroyWindow sends WM_DESTROY first.
// Calling it again is harmless, as the state is then gone.
void CWnd::DestroyQuietly()
{
    WndState* s = m_state.get();
    if (!s)
        return;
    // Children go from the last to the first. The list is read afresh in each round because a
    // destroyed child removes itself from it.
    while (!s->children.empty()) {
        CWnd* child = s->children.back();
        child->DestroyWindow();
        // A child whose DestroyWindow returned without removing it is dropped here; otherwise the
        // loop would never end.
        if (!s->children.empty() && s->children.back() == child)
            s->children.pop_back();
    }
    s->owned.clear();
    if (s->parent) {
        if (WndState* ps = State(s->parent)) {
            auto& siblings = ps->children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        }
    }
    // The widget lives on until the event loop deletes it, so its links back to this object are
    // cut now and late events cannot reach a dead window.
    if (QWidget* w = s->widget.data()) {
        if (auto* ww = dynamic_cast<layer::WindowWidget*>(w))
            ww->owner = nullptr;
        w->setProperty("quintaraHwnd", QVariant());
        w->hide();
        // Deferred: the widget may be running the handler that destroys it.
        w->deleteLater();
    }
    layer::UnregisterWindow(this);
    m_state.reset();
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd || !m_state)
        return FALSE;
    // The WM_DESTROY handler may destroy or even delete this object. The saved handle lets the
    // check below run without reading a member; if the lookup no longer gives this window, the
    // work is already done.
    const HWND h = m_hWnd;
    DispatchToWindow(this, WM_DESTROY, 0, 0);
    if (layer::Lookup(h) != this)
        return TRUE;
    DestroyQuietly();
    // Must stay the last use of the object, since an override may delete it.
    PostNcDestroy();
    return TRUE;
}

void CWnd::PostNcDestroy() {}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

int CWnd::MessageBox(const char* lpszText, const char* lpszCaption, UINT nType)
{
    return AppMessageBox(lpszText ? lpszText : "", lpszCaption ? lpszCaption : "", nType);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

// TRUE means handled, with the answer in pResult; FALSE sends the message on to DefWindowProc.
// Commands are routed through OnCommand and answer 1, while notifications are looked up by code
// and control id. For other messages both keys are 0.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        if (OnCommand(wParam, lParam)) {
            *pResult = 1;
            return TRUE;
        }
        return FALSE;
    }
    if (message == WM_NOTIFY) {
        // The header names the control and the notification.
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        const AFX_MSGMAP_ENTRY* entry = header ? FindMessageEntry(message, header->code, UINT(header->idFrom)) : nullptr;
        if (!entry)
            return FALSE;
        *pResult = entry->pfn(this, UINT(header->idFrom), wParam, lParam);
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, 0, 0);
    if (!entry)
        return FALSE;
    *pResult = entry->pfn(this, 0, wParam, lParam);
    return TRUE;
}

// A zero lParam marks a menu or accelerator, so the high word is ignored: wParam 0x00010065 is
// command 0x65 with CN_COMMAND. With a control in lParam, a high word of 0x0300 is passed on as
// EN_CHANGE.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // Menus send code 0 and accelerators 1; both are commands.
    const int code = lParam == 0 ? CN_COMMAND : int(HIWORD(wParam));
    return OnCmdMsg(id, code, nullptr, nullptr);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A control answers through its kind what the message map left.
    LRESULT controlResult = 0;
    if (layer::ControlProc(*this, message, wParam, lParam, controlResult))
        return controlResult;
    switch (message) {
    case WM_PAINT: {
        CPaintDC dc(this);
        return 0;
    }
    case WM_SETCURSOR:
        // The class cursor of every window is the arrow.
        ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
        return FALSE;
    case WM_ERASEBKGND:
    case WM_ICONERASEBKGND: {
        // wParam carries a CDC pointer here, not a handle, so a sender must pass one or 0. The
        // fill covers the whole backing image.
        auto* dc = reinterpret_cast<CDC*>(wParam);
        WndState* s = State(this);
        if (dc && s) {
            CBrush brush(s->background);
            CRect all(0, 0, s->backing.width(), s->backing.height());
            dc->FillRect(&all, &brush);
        }
        return 1;
    }
    case WM_CLOSE:
        // PostNcDestroy may delete the object during this call, so no member is read afterwards.
        DestroyWindow();
        return 0;
    default:
        return 0;
    }
}

// Repeats the message being handled with its original parameters, so values a handler changed in
// its own arguments have no effect. Outside a dispatch it answers 0.
LRESULT CWnd::Default()
{
    if (t_messages.empty())
        return 0;
    // Copied rather than referenced: a nested dispatch may grow the vector and move its elements.
    const MSG m = t_messages.back();
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

// These base handlers ignore their arguments and fall back on the stored message, so an override
// can call its base version with any values.
int CWnd::OnCreate(LPCREATESTRUCT) { return int(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return BOOL(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

// ---- geometry ----

void CWnd::GetClientRect(LPRECT lpRect) const
{
    // The rectangle starts at (0,0) and is all zero when there is no widget, so callers never read
    // old contents.
    const WndState* s = State(this);
    const QWidget* w = s ? s->widget.data() : nullptr;
    *lpRect = RECT{};
    if (w) {
        const QSize size = layer::ClientSize(*s);
        lpRect->right = size.width();
        lpRect->bottom = size.height();
    }
}

// Position and size both leave out the title bar and frame that the system draws around a
// top-level window.
void CWnd::GetWindowRect(LPRECT lpRect) const
{
    const WndState* s = State(this);
    const QWidget* w = s ? s->widget.data() : nullptr;
    *lpRect = RECT{};
    if (w)
        *lpRect = layer::FromQRect(QRect(ScreenOrigin(w), w->size()));
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const
{
    const WndState* s = State(this);
    if (!s || !s->widget)
        return;
    const QPoint o = ScreenOrigin(s->widget);
    lpPoint->x -= o.x();
    lpPoint->y -= o.y();
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    // The corners are shifted separately and not reordered, so a reversed rectangle stays
    // reversed.
    POINT a{lpRect->left, lpRect->top}, b{lpRect->right, lpRect->bottom};
    ScreenToClient(&a);
    ScreenToClient(&b);
    *lpRect = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const
{
    const WndState* s = State(this);
    if (!s || !s->widget)
        return;
    const QPoint o = ScreenOrigin(s->widget);
    lpPoint->x += o.x();
    lpPoint->y += o.y();
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
    POINT a{lpRect->left, lpRect->top}, b{lpRect->right, lpRect->bottom};
    ClientToScreen(&a);
    ClientToScreen(&b);
    *lpRect = RECT{a.x, a.y, b.x, b.y};
}

// Coordinates are relative to the parent for a child and to the screen for a top-level window.
// Negative sizes become 0.
void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    WndState* s = State(this);
    if (!s || !s->widget)
        return;
    s->widget->setGeometry(x, y, std::max(0, nWidth), std::max(0, nHeight));
    // A hidden widget gets its resize event only when shown; the window hears of it now.
    if (s->kind == Kind::Custom && s->backing.size() != layer::ClientSize(*s)) {
        QResizeEvent e(s->widget->size(), s->backing.size());
        QCoreApplication::sendEvent(s->widget, &e);
    }
    if (bRepaint)
        Invalidate(TRUE);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    WndState* s = State(this);
    if (!s || !s->widget)
        return;
    // The window to centre over: the given one, else the owner of a top-level window or the parent
    // of a child. If that one is missing, hidden or minimized, the free area of the primary screen
    // is used.
    CWnd* over = pAlternateOwner ? pAlternateOwner : (s->topLevel ? s->owner : s->parent);
    QRect area;
    if (over && State(over) && State(over)->widget && State(over)->widget->isVisible() && !over->IsIconic()) {
        RECT r;
        over->GetWindowRect(&r);
        area = layer::ToQRect(r);
        if (!s->topLevel) {
            // A child is placed in its parent's coordinates, so the screen rectangle has to be
            // converted first.
            CRect pr(r);
            s->parent->ScreenToClient(&pr);
            area = layer::ToQRect(pr);
        }
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    const QSize size = s->widget->size();
    // With an area at x 100 and width 400, a window 200 wide lands at 100 + (400 - 200) / 2 = 200.
    MoveWindow(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
               size.width(), size.height(), FALSE);
}

// ---- state ----

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    // Answers whether the window was disabled before the call, not whether the call worked.
    WndState* s = State(this);
    if (!s || !s->widget)
        return FALSE;
    const bool wasDisabled = s->widget->testAttribute(Qt::WA_Disabled);
    s->widget->setEnabled(bEnable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    const WndState* s = State(this);
    // Qt sets this attribute on the children of a disabled widget too, so a child of a disabled
    // window counts as disabled.
    return s && s->widget && !s->widget->testAttribute(Qt::WA_Disabled);
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    WndState* s = State(this);
    if (!s || !s->widget)
        return FALSE;
    QWidget* w = s->widget;
    // isHidden() tells whether this widget itself was hidden, even while its parent is not on
    // screen; IsWindowVisible needs the ancestors to be shown as well.
    const bool wasVisible = !w->isHidden();
    switch (nCmdShow) {
    case SW_HIDE:
        w->hide();
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
        if (s->topLevel)
            w->showMinimized();
        break;
    case SW_SHOWMAXIMIZED:
        if (s->topLevel)
            w->showMaximized();
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        if (s->topLevel)
            w->showNormal();
        else
            w->show();
        break;
    // SW_SHOW and codes not listed show the window without asking for a normal, minimized or
    // maximized state.
    default:
        w->show();
        break;
    }
    Invalidate(TRUE);
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    const WndState* s = State(this);
    return s && s->widget && s->widget->isVisible();
}

BOOL CWnd::IsIconic() const
{
    const WndState* s = State(this);
    return s && s->topLevel && s->widget && s->widget->isMinimized();
}

CWnd* CWnd::SetFocus()
{
    // Read before the focus moves; nullptr when no widget of the program has it.
    CWnd* previous = GetFocus();
    if (WndState* s = State(this))
        if (s->widget)
            s->widget->setFocus(Qt::OtherFocusReason);
    return previous;
}

CWnd* CWnd::GetFocus()
{
    QWidget* w = QApplication::focusWidget();
    return w ? layer::FromWidget(w) : nullptr;
}

// Raises the top-level window that contains this one. The answer is nullptr whatever was active
// before.
CWnd* CWnd::SetActiveWindow()
{
    WndState* s = State(this);
    if (s && s->widget) {
        layer::RaiseWindow(s->widget->window());
    }
    return nullptr;
}

CWnd* CWnd::SetCapture()
{
    CWnd* previous = layer::Capture();
    layer::SetCaptureWindow(this);
    return previous;
}

CWnd* CWnd::GetCapture()
{
    return layer::Capture();
}

BOOL ReleaseCapture()
{
    layer::SetCaptureWindow(nullptr);
    return TRUE;
}

// ---- text ----

void CWnd::SetWindowText(const CString& text)
{
    WndState* s = State(this);
    if (!s)
        return;
    // The text is stored even without a widget. A custom child window shows it nowhere by itself,
    // while a control passes it to its unit.
    s->text = text;
    QWidget* w = s->widget;
    if (!w)
        return;
    const QString q = layer::ToQString(text);
    if (s->kind == Kind::Custom) {
        if (s->topLevel)
            w->setWindowTitle(q);
        return;
    }
    if (s->unit)
        s->unit->SetText(*this, *w, q);
}

int CWnd::GetWindowText(CString& text) const
{
    text = GetWindowText();
    return int(text.size());
}

CString CWnd::GetWindowText() const
{
    const WndState* s = State(this);
    if (!s)
        return CString();
    // A control is asked directly, because the user may have edited its text since SetWindowText.
    if (s->unit && s->widget)
        return s->unit->GetText(*this, *s->widget);
    return s->text;
}

int CWnd::GetWindowTextLength() const
{
    return int(GetWindowText().size());
}

CFont* CWnd::GetFont() const
{
    const WndState* s = State(this);
    if (s && s->font)
        return s->font;
    // One shared font for windows without their own, so the answer is never nullptr.
    static CFont dialogFont;
    return &dialogFont;
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    WndState* s = State(this);
    if (!s || !pFont)
        return;
    // Stores the pointer, not a copy: the font must outlive its use by this window.
    s->font = pFont;
    if (QWidget* w = s->widget) {
        // The dialog font stands for the templates' face and size, which this platform lacks.
        QFont f = layer::DialogFont();
        // Face and size are replaced independently, and just where they differ from the templates'
        // values. Sizes are in tenths of a point: 120 gives 12.0, while 80 keeps the dialog font's
        // size.
        if (pFont->m_faceName != "MS Sans Serif")
            f.setFamily(layer::ToQString(pFont->m_faceName));
        if (pFont->m_pointSize != 80)
            f.setPointSizeF(pFont->m_pointSize / 10.0);
        w->setFont(f);
        if (bRedraw)
            w->update();
    }
}

// ---- relations ----

CWnd* CWnd::GetParent() const
{
    const WndState* s = State(this);
    if (!s)
        return nullptr;
    // A top-level window has no parent, so its owner is given instead.
    return s->parent ? s->parent : s->owner;
}

CWnd* CWnd::GetTopLevelParent() const
{
    const CWnd* w = this;
    while (w && State(w) && !State(w)->topLevel)
        w = State(w)->parent;
    return const_cast<CWnd*>(w);
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    const WndState* s = State(this);
    if (!s)
        return nullptr;
    // Looks at direct children, not deeper ones; if two share an id, the one created first wins.
    for (CWnd* c : s->children)
        if (State(c) && int(State(c)->id) == nID)
            return c;
    return nullptr;
}

int CWnd::GetDlgCtrlID() const
{
    const WndState* s = State(this);
    return s ? int(s->id) : 0;
}

DWORD CWnd::GetStyle() const
{
    const WndState* s = State(this);
    if (!s)
        return 0;
    // The visible and disabled bits from creation may be out of date, so both are taken from the
    // widget.
    DWORD style = s->style & ~(WS_VISIBLE | WS_DISABLED);
    if (s->widget && !s->widget->isHidden())
        style |= WS_VISIBLE;
    if (s->widget && s->widget->testAttribute(Qt::WA_Disabled))
        style |= WS_DISABLED;
    return style;
}

// ---- painting ----

void CWnd::Invalidate(BOOL bErase)
{
    InvalidateRect(nullptr, bErase);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase)
{
    WndState* s = State(this);
    if (!s)
        return;
    // Controls have no invalid region here; Qt repaints the whole widget and the rectangle is
    // ignored.
    if (s->kind != Kind::Custom) {
        if (s->widget)
            s->widget->update();
        return;
    }
    const QRect all(QPoint(0, 0), s->backing.size());
    // A null rectangle means the whole window. Others are put in order and clipped to the backing
    // image; what lies outside schedules nothing.
    const QRect part = lpRect ? layer::ToQRect(*lpRect).normalized().intersected(all) : all;
    if (part.isEmpty())
        return;
    s->invalid += part;
    // Set but never cleared here, so a later call with FALSE does not cancel an erase that is
    // still due.
    if (bErase)
        s->erase = true;
    layer::SchedulePaint(this);
}

void CWnd::ValidateRect(LPCRECT lpRect)
{
    WndState* s = State(this);
    if (!s)
        return;
    if (!lpRect) {
        s->invalid = QRegion();
        s->erase = false;
    } else {
        // The erase flag stays set, as the rest of the region may still need it.
        s->invalid -= layer::ToQRect(*lpRect).normalized();
    }
}

void CWnd::UpdateWindow()
{
    layer::PaintNow(this);
}

BOOL CWnd::GetUpdateRect(LPRECT lpRect, BOOL)
{
    WndState* s = State(this);
    // The bounding box of the region: two small invalid corners give one rectangle that spans
    // both.
    const QRect r = s ? s->invalid.boundingRect() : QRect();
    if (lpRect)
        *lpRect = layer::FromQRect(r);
    return !r.isEmpty();
}

// ---- free functions ----

BOOL IsWindow(HWND hWnd)
{
    // The window lookup is used on the GUI thread; other threads ask for the registration of the
    // handle, without getting at the window object.
    if (layer::IsGuiThread())
        return layer::Lookup(hWnd) != nullptr;
    return IsHandleRegistered(hWnd);
}

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (hWnd == 0)
        return 0;
    if (layer::IsGuiThread()) {
        CWnd* w = layer::Lookup(hWnd);
        return w ? DispatchToWindow(w, message, wParam, lParam) : 0;
    }
    QObject* dispatcher = layer::DispatcherObject();
    if (!dispatcher)
        return 0;
    LRESULT result = 0;
    // The lookup runs on the GUI thread at the time of the call, so a window destroyed while the
    // request was queued gives 0. As the sender blocks, result and anything lParam points to on
    // its stack stay valid.
    QMetaObject::invokeMethod(
        dispatcher,
        [&] {
            if (CWnd* w = layer::Lookup(hWnd))
                result = DispatchToWindow(w, message, wParam, lParam);
        },
        Qt::BlockingQueuedConnection);
    return result;
}
