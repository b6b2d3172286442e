// Inside the window layer: the Qt side of every window, the posted-message queue and the paint
// scheduling. Only the layer's own sources (and its test access header) include this.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "Dialog.h"
#include "Gdi.h"
#include "Wnd.h"

class QAbstractSlider;

// An icon of the layer's resources.
struct CIconData {
    QImage image;
};

namespace layer {

enum class Kind {
    Custom,  // drawn by the program through its backing image (frames, views, panes, dialogs)
    Control, // a Qt control made for a dialog template or by a control wrapper
};

struct ScrollBarState; // a window's own scroll bars (ScrollBar.cpp)
class ControlKind;     // the unit of a control's kind (controls/ControlKind.h)

struct WndState {
    Kind kind = Kind::Custom;
    const ControlKind* unit = nullptr; // for controls
    QPointer<QWidget> widget;
    CWnd* parent = nullptr;
    std::vector<CWnd*> children;
    // Template controls that no member wrapper took over; they go with the window.
    std::vector<std::unique_ptr<CWnd>> owned;
    UINT id = 0;
    DWORD style = 0;
    bool topLevel = false;

    // Custom windows: the picture the program drew, the update region and the erase request.
    QImage backing;
    QRegion invalid;
    CString text;      // caption of a custom window
    CFont* font = nullptr; // given with SetFont; null: the dialog font
    CWnd* owner = nullptr; // owner of a top-level window
    bool erase = false;
    bool paintQueued = false;
    COLORREF background = RGB(255, 255, 255);
    // The window's own scroll bars; null until one is set or shown.
    std::shared_ptr<ScrollBarState> scrollBars;
};

// The client size of a window: its widget less the scroll bars it shows.
QSize ClientSize(const WndState& s);
// Places the scroll bars of a window along its right and bottom edges (after a resize).
void LayoutScrollBars(CWnd* wnd);

// What a window's own bars and the scroll-bar and trackbar controls share (ScrollBar.cpp).
// The last position a page allows: max - page + 1, not below min.
int LastScrollPosition(const SCROLLINFO& info);
// SetScrollInfo's rules: the masked fields are taken, the page is kept within the range and
// the position within min..max - page + 1; answers the position.
int ApplyScrollInfo(SCROLLINFO& stored, const SCROLLINFO& given);
void CopyScrollInfo(const SCROLLINFO& stored, SCROLLINFO& out, UINT mask);
// The Qt slider shows a stored state (its range ends at the last position), sending nothing.
void ShowScrollState(QAbstractSlider& slider, const SCROLLINFO& info);
// Turns the user's actions on a Qt slider into requests (SB_LINELEFT ... SB_THUMBTRACK, with the
// position the action proposes); a released thumb is SB_THUMBPOSITION and every request but
// tracking is followed by SB_ENDSCROLL. A slider that does not move by itself is put back where
// the program set it before the request goes out. `request` answers false when the window that
// gets the requests is gone.
void ConnectScrollRequests(QAbstractSlider* slider, bool movesItself, std::function<bool(UINT code, int position)> request);

inline WndState* State(const CWnd* w) { return w ? w->LayerState() : nullptr; }

// The top-level Qt window of a custom window: paints its backing image and turns Qt's input
// into the window's messages.
class WindowWidget : public QWidget {
public:
    WindowWidget(CWnd* owner, QWidget* parent, Qt::WindowFlags flags);
    CWnd* owner = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// ---- the window registry (GUI thread) ----
void RegisterWindow(CWnd* wnd);   // gives wnd->m_hWnd
void RebindWindow(CWnd* from, CWnd* to); // a wrapper takes over a window (same handle)
void UnregisterWindow(CWnd* wnd);
CWnd* Lookup(HWND hwnd);
CWnd* FromWidget(const QWidget* widget); // nearest window that owns this widget or a parent of it
void BindWidget(QWidget* widget, CWnd* wnd);

// ---- posted messages ----
bool IsGuiThread();
// Called by every window's handle sink; safe from any thread.
void EnqueuePosted(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Delivers the posted messages in order; answers how many it delivered.
int DeliverPosted();
// Posted messages waiting, or windows waiting for their paint.
bool HasPendingWork();
// Sends a message through the window procedure, with the message recorded for Default().
LRESULT Dispatch(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam);

// ---- painting ----
void SchedulePaint(CWnd* wnd);
void PaintPending();
void PaintNow(CWnd* wnd);
void ShowBacking(CWnd* wnd); // the backing changed: let Qt copy it to the screen

// ---- the layer's fixed look ----
const QFont& DialogFont();
QColor ToQColor(COLORREF c);
QRect ToQRect(const RECT& r);
RECT FromQRect(const QRect& r);
QString ToQString(const CString& s);
CString FromQString(const QString& s);
// Text of a template control without its mnemonic marks ("&Close" shows "Close").
QString StripMnemonics(const QString& text);
// The Qt top-level widget to own a box or dialog: the innermost modal dialog or the main window.
QWidget* ActiveOwnerWidget();
// The window whose widget that is, or null.
CWnd* ActiveOwnerWindow();

// The modal dialogs running, innermost last.
std::vector<CDialog*>& ModalStack();

// While a modal loop of the program runs (a dialog, a message box, a file dialog), no other
// window of the program takes input: every other top-level window is disabled for the loop's
// time and enabled again after (those that were enabled), no key reaches any window but the one
// holding the innermost loop (and the controls and pages inside it), and the close box of any
// window but that one does nothing. `holder` is the modal dialog (null for a box or a file
// dialog, which are not windows of ours); `keep` is a window left enabled because the loop's
// Qt window is its child (Qt's own modality then blocks its input).
class ModalInputBlock {
public:
    explicit ModalInputBlock(CWnd* holder, CWnd* keep = nullptr);
    ~ModalInputBlock();
    ModalInputBlock(const ModalInputBlock&) = delete;
    ModalInputBlock& operator=(const ModalInputBlock&) = delete;

private:
    std::vector<HWND> disabled_;
};
// Whether a modal loop keeps this top-level window from taking input.
bool BlockedByModalLoop(const CWnd* wnd);

// The window that pointer messages go to now (the cursor set is shown over it).
void SetPointerWindow(CWnd* wnd);

CWnd* Capture();
void SetCaptureWindow(CWnd* wnd);
// Brings a top-level window to the front and activates it.
void RaiseWindow(QWidget* top);
// Makes a waiting modal loop look at its end flag again.
void WakeUp();
// The GUI-thread object that runs calls from other threads (null before StartLayer).
QObject* DispatcherObject();

void StartLayer();
void StopLayer();

} // namespace layer
