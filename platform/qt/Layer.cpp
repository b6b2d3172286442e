#include "LayerImpl.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyleFactory>
#include <QThread>

#include <cmath>
#include <deque>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "Cursor.h"
#include "Gdi.h"
#include "WinApp.h"

namespace layer {
namespace {

const char* const kHandleProperty = "quintaraHwnd";

struct Posted {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

QEvent::Type WakeEventType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

QEvent::Type PaintEventType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

// Serves the posted-message queue on the GUI thread. Every post sends it a wake-up event; the
// paints wait in a low-priority event, so they run once the posted messages are delivered.
class Dispatcher : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == WakeEventType()) {
            DeliverPosted();
            return true;
        }
        if (e->type() == PaintEventType()) {
            DeliverPosted();
            PaintPending();
            return true;
        }
        return QObject::event(e);
    }
};

// Keyboard input goes to the pre-translation of the window and its parents first (dialogs take
// Enter and Esc there); custom windows then get it as WM_KEYDOWN / WM_KEYUP.
class KeyFilter : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override;
};

std::mutex g_queueMutex;
std::deque<Posted> g_queue;
Dispatcher* g_dispatcher = nullptr; // guarded by g_queueMutex
KeyFilter* g_keyFilter = nullptr;
// The modifiers of the key event being translated; GetKeyState reads them.
std::optional<Qt::KeyboardModifiers> g_translatedModifiers;
std::unordered_map<HWND, CWnd*> g_windows;
std::vector<HWND> g_paintQueue;
bool g_paintEventPosted = false;
std::vector<CDialog*> g_modal;
CWnd* g_capture = nullptr;

UINT VirtualKey(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return UINT('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return UINT('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + UINT(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
    default:
        return 0;
    }
}

bool KeyFilter::eventFilter(QObject* object, QEvent* event)
{
    const bool shortcut = event->type() == QEvent::ShortcutOverride;
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease && !shortcut)
        return false;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return false;
    // An ignored key event travels on from the focus widget to its parents; it is translated
    // once, where it started.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != widget && widget->isAncestorOf(focus))
        return false;
    CWnd* target = FromWidget(widget);
    if (!target)
        return false;
    // While a modal loop runs, keys go to the window holding the innermost one or nowhere: a
    // window it keeps from input takes none, whatever has the keyboard focus (a claimed
    // shortcut override keeps the frame's accelerators from firing too).
    const CWnd* top = target->GetTopLevelParent();
    if (BlockedByModalLoop(top ? top : target)) {
        event->accept();
        return true;
    }
    if (shortcut)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const UINT vk = VirtualKey(key->key());
    if (vk == 0)
        return false;
    const bool down = event->type() == QEvent::KeyPress;
    MSG msg;
    msg.hwnd = target->m_hWnd;
    msg.message = down ? WM_KEYDOWN : WM_KEYUP;
    msg.wParam = vk;
    msg.lParam = 1 | (key->isAutoRepeat() || !down ? (1 << 30) : 0) | (down ? 0 : (1u << 31));
    const HWND targetHandle = target->m_hWnd;
    struct Translating {
        explicit Translating(Qt::KeyboardModifiers m) { g_translatedModifiers = m; }
        ~Translating() { g_translatedModifiers.reset(); }
    } translating(key->modifiers());
    for (CWnd* w = target; w; w = w->GetParent()) {
        const bool top = State(w) && State(w)->topLevel;
        if (w->PreTranslateMessage(&msg))
            return true;
        if (top)
            break;
    }
    CWnd* still = Lookup(targetHandle);
    if (still && State(still)->kind == Kind::Custom) {
        Dispatch(still, msg.message, msg.wParam, msg.lParam);
        return true;
    }
    return false;
}

UINT MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    UINT flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (modifiers & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

// Mouse input goes to the window under the pointer, or to the capturing window in its own
// client coordinates (which may lie outside it).
void SendMouse(CWnd* owner, UINT message, QMouseEvent* event, Qt::MouseButtons buttons)
{
    CWnd* target = owner;
    QPoint pos = event->position().toPoint();
    if (g_capture && g_capture != owner && State(g_capture) && State(g_capture)->widget) {
        target = g_capture;
        pos = State(g_capture)->widget->mapFromGlobal(event->globalPosition().toPoint());
    }
    if (!target || !target->m_hWnd)
        return;
    if (message == WM_MOUSEMOVE && !g_capture) {
        const QWidget* w = State(target)->widget;
        if (!w || !w->rect().contains(pos))
            return;
    }
    // Without capture the window under the pointer chooses the cursor before every mouse
    // message.
    SetPointerWindow(target);
    if (!g_capture) {
        const HWND handle = target->m_hWnd;
        Dispatch(target, WM_SETCURSOR, handle, MAKELPARAM(int(HTCLIENT), int(message)));
        target = Lookup(handle);
        if (!target)
            return;
    }
    Dispatch(target, message, MouseFlags(buttons, event->modifiers()), MAKELPARAM(pos.x(), pos.y()));
}

// The backing image follows the client size: old pixels stay where they fit, the rest is white,
// the whole client is invalidated with erase, then WM_SIZE is sent.
void FollowSize(CWnd* wnd, QSize size)
{
    WndState* s = State(wnd);
    if (!s || s->kind != Kind::Custom || s->backing.size() == size)
        return;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!s->backing.isNull() && !image.isNull()) {
        QPainter p(&image);
        p.drawImage(0, 0, s->backing);
    }
    s->backing = image;
    wnd->Invalidate(TRUE);
    Dispatch(wnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(size.width(), size.height()));
}

} // namespace

// ---- WindowWidget ----

WindowWidget::WindowWidget(CWnd* owner_, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), owner(owner_)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void WindowWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    WndState* s = owner ? State(owner) : nullptr;
    const QColor fill = s ? ToQColor(s->background) : QColor(Qt::white);
    if (!s || s->backing.isNull()) {
        p.fillRect(rect(), fill);
        return;
    }
    p.drawImage(0, 0, s->backing);
    if (s->backing.width() < width())
        p.fillRect(s->backing.width(), 0, width() - s->backing.width(), height(), fill);
    if (s->backing.height() < height())
        p.fillRect(0, s->backing.height(), width(), height() - s->backing.height(), fill);
}

void WindowWidget::resizeEvent(QResizeEvent* event)
{
    if (!owner)
        return;
    WndState* s = State(owner);
    if (s && s->scrollBars) {
        LayoutScrollBars(owner);
        FollowSize(owner, ClientSize(*s));
        return;
    }
    FollowSize(owner, event->size());
}

void WindowWidget::mousePressEvent(QMouseEvent* event)
{
    if (owner && event->button() == Qt::LeftButton)
        SendMouse(owner, WM_LBUTTONDOWN, event, event->buttons());
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (owner && event->button() == Qt::LeftButton)
        SendMouse(owner, WM_LBUTTONUP, event, event->buttons());
}

void WindowWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click arrives as WM_LBUTTONDBLCLK in place of a button-down.
    if (owner && event->button() == Qt::LeftButton)
        SendMouse(owner, WM_LBUTTONDBLCLK, event, event->buttons());
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (owner)
        SendMouse(owner, WM_MOUSEMOVE, event, event->buttons());
}

void WindowWidget::closeEvent(QCloseEvent* event)
{
    // The close box asks the window; its WM_CLOSE handler decides whether anything closes.
    // While a modal loop runs, only the window holding it may be asked.
    event->ignore();
    if (owner && owner->m_hWnd && !BlockedByModalLoop(owner))
        ::PostMessage(owner->m_hWnd, WM_CLOSE, 0, 0);
}

void WindowWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && owner && owner->m_hWnd)
        owner->Invalidate(TRUE);
    QWidget::changeEvent(event);
}

// ---- registry ----

void RegisterWindow(CWnd* wnd)
{
    const HWND h = RegisterHandle([](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        EnqueuePosted(hwnd, message, wParam, lParam);
    });
    wnd->m_hWnd = h;
    g_windows[h] = wnd;
}

void RebindWindow(CWnd* from, CWnd* to)
{
    const HWND h = from->m_hWnd;
    to->m_hWnd = h;
    from->m_hWnd = 0;
    g_windows[h] = to;
    if (WndState* s = State(to))
        if (auto* w = dynamic_cast<WindowWidget*>(s->widget.data()))
            w->owner = to;
}

void UnregisterWindow(CWnd* wnd)
{
    if (!wnd->m_hWnd)
        return;
    UnregisterHandle(wnd->m_hWnd);
    g_windows.erase(wnd->m_hWnd);
    if (g_capture == wnd)
        g_capture = nullptr;
    wnd->m_hWnd = 0;
}

CWnd* Lookup(HWND hwnd)
{
    auto it = g_windows.find(hwnd);
    return it == g_windows.end() ? nullptr : it->second;
}

void BindWidget(QWidget* widget, CWnd* wnd)
{
    widget->setProperty(kHandleProperty, QVariant::fromValue<qulonglong>(wnd->m_hWnd));
}

CWnd* FromWidget(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(kHandleProperty);
        if (v.isValid())
            return Lookup(HWND(v.toULongLong()));
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// ---- posted messages ----

bool IsGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

QObject* DispatcherObject()
{
    std::lock_guard<std::mutex> lock(g_queueMutex);
    return g_dispatcher;
}

void EnqueuePosted(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    std::lock_guard<std::mutex> lock(g_queueMutex);
    g_queue.push_back({hwnd, message, wParam, lParam});
    if (g_dispatcher)
        QCoreApplication::postEvent(g_dispatcher, new QEvent(WakeEventType()));
}

int DeliverPosted()
{
    int delivered = 0;
    for (;;) {
        Posted p;
        {
            std::lock_guard<std::mutex> lock(g_queueMutex);
            if (g_queue.empty())
                break;
            p = g_queue.front();
            g_queue.pop_front();
        }
        // A message for a window that is gone is dropped.
        if (CWnd* w = Lookup(p.hwnd))
            Dispatch(w, p.message, p.wParam, p.lParam);
        ++delivered;
    }
    return delivered;
}

bool HasPendingWork()
{
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        if (!g_queue.empty())
            return true;
    }
    return !g_paintQueue.empty();
}

LRESULT Dispatch(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DispatchToWindow(wnd, message, wParam, lParam);
}

// ---- painting ----

void SchedulePaint(CWnd* wnd)
{
    WndState* s = State(wnd);
    if (!s || s->paintQueued || !wnd->m_hWnd)
        return;
    s->paintQueued = true;
    g_paintQueue.push_back(wnd->m_hWnd);
    if (!g_paintEventPosted) {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        if (g_dispatcher) {
            QCoreApplication::postEvent(g_dispatcher, new QEvent(PaintEventType()), Qt::LowEventPriority);
            g_paintEventPosted = true;
        }
    }
}

void PaintPending()
{
    g_paintEventPosted = false;
    std::vector<HWND> list;
    list.swap(g_paintQueue);
    for (HWND h : list) {
        CWnd* w = Lookup(h);
        if (!w)
            continue;
        if (WndState* s = State(w))
            s->paintQueued = false;
        PaintNow(w);
    }
    if (!g_paintQueue.empty() && !g_paintEventPosted) {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        if (g_dispatcher) {
            QCoreApplication::postEvent(g_dispatcher, new QEvent(PaintEventType()), Qt::LowEventPriority);
            g_paintEventPosted = true;
        }
    }
}

void PaintNow(CWnd* wnd)
{
    WndState* s = State(wnd);
    if (!s || s->kind != Kind::Custom || s->invalid.isEmpty())
        return;
    const HWND h = wnd->m_hWnd;
    Dispatch(wnd, WM_PAINT, 0, 0);
    // A handler that drew nothing still validates its window.
    if (CWnd* still = Lookup(h)) {
        WndState* st = State(still);
        st->invalid = QRegion();
        st->erase = false;
        ShowBacking(still);
    }
}

void ShowBacking(CWnd* wnd)
{
    if (WndState* s = State(wnd))
        if (s->widget)
            s->widget->update();
}

// ---- look ----

const QFont& DialogFont()
{
    // Liberation Sans, which the program's dependencies install, at 12 px: its letters average
    // a whole 7 px and a line takes 14, so the dialog units it gives hold every caption with the
    // room the templates were made with. Another sans takes its place where it is missing, and
    // the dialog units follow whichever font is found.
    static const QFont font = [] {
        QFont f;
        f.setFamilies({"Liberation Sans", "Arimo", "Arial", "Helvetica", "Nimbus Sans", "DejaVu Sans"});
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(12);
        return f;
    }();
    return font;
}

QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

QRect ToQRect(const RECT& r)
{
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

RECT FromQRect(const QRect& r)
{
    RECT out;
    out.left = r.x();
    out.top = r.y();
    out.right = r.x() + r.width();
    out.bottom = r.y() + r.height();
    return out;
}

QString ToQString(const CString& s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

CString FromQString(const QString& s)
{
    return s.toStdString();
}

QString StripMnemonics(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
            if (text[i] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::vector<CDialog*>& ModalStack()
{
    return g_modal;
}

namespace {
// The window holding each running modal loop, innermost last (null for a box).
std::vector<const CWnd*> g_inputHolders;
} // namespace

ModalInputBlock::ModalInputBlock(CWnd* holder, CWnd* keep)
{
    g_inputHolders.push_back(holder);
    // Chosen first, disabled after: a disable sends events, and the registry must not change under
    // the walk.
    for (const auto& [handle, wnd] : g_windows) {
        WndState* s = State(wnd);
        if (wnd != holder && wnd != keep && s && s->topLevel && s->widget && wnd->IsWindowEnabled())
            disabled_.push_back(handle);
    }
    for (HWND handle : disabled_)
        if (CWnd* wnd = CWnd::FromHandle(handle))
            wnd->EnableWindow(FALSE);
}

ModalInputBlock::~ModalInputBlock()
{
    // A window that went during the loop is not looked for.
    for (HWND handle : disabled_)
        if (CWnd* wnd = CWnd::FromHandle(handle))
            wnd->EnableWindow(TRUE);
    g_inputHolders.pop_back();
}

bool BlockedByModalLoop(const CWnd* wnd)
{
    return !g_inputHolders.empty() && g_inputHolders.back() != wnd;
}

CWnd* ActiveOwnerWindow()
{
    for (auto it = g_modal.rbegin(); it != g_modal.rend(); ++it)
        if (WndState* s = State(*it))
            if (s->widget)
                return *it;
    if (CWnd* main = AfxGetMainWnd())
        if (WndState* s = State(main))
            if (s->widget)
                return main;
    return nullptr;
}

QWidget* ActiveOwnerWidget()
{
    CWnd* owner = ActiveOwnerWindow();
    return owner ? State(owner)->widget.data() : nullptr;
}

CWnd* Capture()
{
    return g_capture;
}

void SetCaptureWindow(CWnd* wnd)
{
    g_capture = wnd;
}

void RaiseWindow(QWidget* top)
{
    // The offscreen platform of the tests has no stacking order to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        top->raise();
    top->activateWindow();
}

void WakeUp()
{
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(QCoreApplication::instance()
                                                                             ? QCoreApplication::instance()->thread()
                                                                             : nullptr))
        d->wakeUp();
}

void StartLayer()
{
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        if (!g_dispatcher)
            g_dispatcher = new Dispatcher;
    }
    if (!g_keyFilter) {
        g_keyFilter = new KeyFilter;
        QCoreApplication::instance()->installEventFilter(g_keyFilter);
    }
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        app->setFont(DialogFont());
        app->setQuitOnLastWindowClosed(false);
        // The desktop shows it for a minimised window.
        if (HICON icon = AfxLoadIcon(IDR_MAINFRAME))
            app->setWindowIcon(QIcon(QPixmap::fromImage(icon->image)));
        if (QStyle* style = QStyleFactory::create("Fusion"))
            app->setStyle(style);
    }
}

void StopLayer()
{
    // Windows still open at the end are removed; their Qt widgets go with the deferred deletes.
    while (!g_windows.empty()) {
        CWnd* w = g_windows.begin()->second;
        const HWND h = w->m_hWnd;
        w->DestroyWindow();
        g_windows.erase(h);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (g_keyFilter) {
        QCoreApplication::instance()->removeEventFilter(g_keyFilter);
        delete g_keyFilter;
        g_keyFilter = nullptr;
    }
    Dispatcher* d = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        d = g_dispatcher;
        g_dispatcher = nullptr;
        g_queue.clear();
    }
    delete d;
    g_paintQueue.clear();
    g_paintEventPosted = false;
}

} // namespace layer

namespace {

struct BaseUnits {
    int x;
    int y;
};

BaseUnits MeasureDialogFont()
{
    // The height a line of text takes, its ascent and descent each as drawn.
    const QFontMetricsF fm(layer::DialogFont());
    const int letters = int(std::ceil(fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))));
    return {std::max(1, (letters / 26 + 1) / 2), std::max(1, int(std::ceil(fm.height())))};
}

BaseUnits DialogBaseUnits()
{
    // Without an application there is no font to measure yet: the units the templates were made
    // with stand in until there is one.
    if (!QGuiApplication::instance())
        return {6, 13};
    static const BaseUnits units = MeasureDialogFont();
    return units;
}

} // namespace

int DialogBaseUnitX()
{
    return DialogBaseUnits().x;
}

int DialogBaseUnitY()
{
    return DialogBaseUnits().y;
}

std::int16_t GetKeyState(int nVirtKey)
{
    const Qt::KeyboardModifiers held =
        layer::g_translatedModifiers ? *layer::g_translatedModifiers : QGuiApplication::keyboardModifiers();
    Qt::KeyboardModifier modifier = Qt::NoModifier;
    switch (UINT(nVirtKey)) {
    case VK_SHIFT: modifier = Qt::ShiftModifier; break;
    case VK_CONTROL: modifier = Qt::ControlModifier; break;
    case VK_MENU: modifier = Qt::AltModifier; break;
    default: return 0;
    }
    return held.testFlag(modifier) ? std::int16_t(0x8000) : std::int16_t(0);
}
