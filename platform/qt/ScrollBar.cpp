// A window's own scroll bars: Qt scroll bars along the right and bottom edges of the window's
// widget. Their range, page and position are what the program set; a user request is turned
// into WM_HSCROLL or WM_VSCROLL and the bar is put back where it was, so that only the
// handler moves it. The rules of the stored state and the mapping of Qt's slider actions to
// requests are shared with the scroll-bar and trackbar controls.
#include <QCoreApplication>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>

#include "LayerImpl.h"

namespace layer {

// State of a window's own bars, made by MakeBar at the first call that sets or shows one. The
// index is SB_HORZ (0) or SB_VERT (1). The widget is a child of the window's widget and is deleted
// with it; the QPointer then reads as null, so it is tested before use.
struct ScrollBarState {
    struct Bar {
        SCROLLINFO info;
        bool shown = false;
        QPointer<QScrollBar> widget;
    };
    Bar bars[2]; // SB_HORZ, SB_VERT
};

// The window less the bars shown, never negative: a window 10 pixels wide with a vertical bar of
// 16 has a client width of 0, not -6.
QSize ClientSize(const WndState& s)
{
    if (!s.widget)
        return QSize();
    QSize size = s.widget->size();
    if (s.scrollBars) {
        if (s.scrollBars->bars[SB_VERT].shown)
            size.rwidth() -= kScrollBarThickness;
        if (s.scrollBars->bars[SB_HORZ].shown)
            size.rheight() -= kScrollBarThickness;
    }
    return size.expandedTo(QSize(0, 0));
}

void LayoutScrollBars(CWnd* wnd)
{
    WndState* s = State(wnd);
    if (!s || !s->widget || !s->scrollBars)
        return;
    const QSize client = ClientSize(*s);
    for (int bar = SB_HORZ; bar <= SB_VERT; ++bar) {
        ScrollBarState::Bar& b = s->scrollBars->bars[bar];
        if (!b.widget)
            continue;
        // Each bar ends where the client area ends, so with both shown neither covers the square
        // in the bottom right corner.
        if (bar == SB_HORZ)
            b.widget->setGeometry(0, client.height(), client.width(), kScrollBarThickness);
        else
            b.widget->setGeometry(client.width(), 0, kScrollBarThickness, client.height());
        b.widget->setVisible(b.shown);
    }
}

// The last position still shows a full page: range 0..99 with page 10 ends at 90 (99 - 10 + 1). A
// page of 0 counts as 1 and gives 99.
int LastScrollPosition(const SCROLLINFO& info)
{
    return std::max(info.nMin, info.nMax - std::max(1, int(info.nPage)) + 1);
}

// Merges the fields named by the mask into the stored state, in a fixed order: the page is limited
// by the new range, and the position by both. The limits apply even to fields not given: with page
// 10 and position 90, a new range of 0..49 alone moves the position to 40.
int ApplyScrollInfo(SCROLLINFO& info, const SCROLLINFO& given)
{
    const UINT mask = given.fMask;
    if (mask & SIF_RANGE) {
        info.nMin = given.nMin;
        info.nMax = std::max(given.nMin, given.nMax);
    }
    if (mask & SIF_PAGE)
        info.nPage = given.nPage;
    info.nPage = std::min(info.nPage, UINT(info.nMax - info.nMin + 1));
    if (mask & SIF_POS)
        info.nPos = given.nPos;
    info.nPos = std::clamp(info.nPos, info.nMin, LastScrollPosition(info));
    info.nTrackPos = info.nPos;
    return info.nPos;
}

// Fields outside the mask keep what the caller had in them.
void CopyScrollInfo(const SCROLLINFO& info, SCROLLINFO& out, UINT mask)
{
    out.fMask = mask;
    if (mask & SIF_RANGE) {
        out.nMin = info.nMin;
        out.nMax = info.nMax;
    }
    if (mask & SIF_PAGE)
        out.nPage = info.nPage;
    if (mask & SIF_POS)
        out.nPos = info.nPos;
    if (mask & SIF_TRACKPOS)
        out.nTrackPos = info.nTrackPos;
}

void ShowScrollState(QAbstractSlider& bar, const SCROLLINFO& info)
{
    // Setting a range can itself change the slider's value, so signals are blocked: a change made
    // by the program must not look like a user's. The range goes first because Qt limits the value
    // to it.
    const QSignalBlocker block(&bar);
    bar.setRange(info.nMin, LastScrollPosition(info));
    bar.setPageStep(std::max(1, int(info.nPage)));
    bar.setSingleStep(1);
    bar.setValue(info.nPos);
    bar.setSliderPosition(info.nPos);
}

// Turns Qt's slider actions into request codes. The request callback answers false when its
// receiver is gone, and then nothing more is sent.
void ConnectScrollRequests(QAbstractSlider* slider, bool movesItself, std::function<bool(UINT, int)> request)
{
    QObject::connect(slider, &QAbstractSlider::actionTriggered, slider, [slider, movesItself, request](int action) {
        // Qt emits this signal with the slider position already moved but the value still old.
        // From value 10 with page step 5, a page forward proposes 15; the bar returns to 10 and
        // the request carries 15.
        const int proposed = slider->sliderPosition();
        // The value is the position the program set; a bar that does not move by itself goes
        // back there, and the handler moves it.
        if (!movesItself)
            slider->setSliderPosition(slider->value());
        UINT code = SB_ENDSCROLL;
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub: code = SB_LINELEFT; break;
        case QAbstractSlider::SliderSingleStepAdd: code = SB_LINERIGHT; break;
        case QAbstractSlider::SliderPageStepSub: code = SB_PAGELEFT; break;
        case QAbstractSlider::SliderPageStepAdd: code = SB_PAGERIGHT; break;
        case QAbstractSlider::SliderToMinimum: code = SB_LEFT; break;
        case QAbstractSlider::SliderToMaximum: code = SB_RIGHT; break;
        case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
        default: return;
        }
        // A drag sends SB_THUMBTRACK for every move, so its SB_ENDSCROLL waits for the release
        // below; the other requests are complete at once.
        if (request(code, proposed) && code != SB_THUMBTRACK)
            request(SB_ENDSCROLL, 0);
    });
    QObject::connect(slider, &QAbstractSlider::sliderReleased, slider, [slider, request]() {
        if (request(SB_THUMBPOSITION, slider->sliderPosition()))
            request(SB_ENDSCROLL, 0);
    });
}

namespace {

// The Qt bar shows the stored state; its own moves are undone by ConnectScrollRequests.
void ShowState(ScrollBarState::Bar& b)
{
    if (b.widget)
        ShowScrollState(*b.widget, b.info);
}

// The zero lParam tells the handler that the message comes from the window's own bar and not from
// a control.
void Request(CWnd* wnd, int bar, UINT code, int position)
{
    if (!wnd->m_hWnd)
        return;
    Dispatch(wnd, bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(code, unsigned(position)), 0);
}

// The caller must have checked that the window has a state. Without a Qt widget only the stored
// state is made; a later call adds the bar and ShowState then fills it.
ScrollBarState::Bar& MakeBar(CWnd* wnd, int bar)
{
    WndState* s = State(wnd);
    if (!s->scrollBars)
        s->scrollBars = std::make_shared<ScrollBarState>();
    ScrollBarState::Bar& b = s->scrollBars->bars[bar];
    if (!b.widget && s->widget) {
        auto* widget = new QScrollBar(bar == SB_HORZ ? Qt::Horizontal : Qt::Vertical, s->widget);
        widget->setFocusPolicy(Qt::NoFocus);
        b.widget = widget;
        // The handle is captured, not the window's pointer, because a scroll handler may destroy
        // the window. It is looked up before the request and again after it, to tell
        // ConnectScrollRequests whether SB_ENDSCROLL can still be sent.
        const HWND handle = wnd->m_hWnd;
        ConnectScrollRequests(widget, false, [handle, bar](UINT code, int position) {
            CWnd* target = Lookup(handle);
            if (!target)
                return false;
            Request(target, bar, code, position);
            return Lookup(handle) != nullptr;
        });
    }
    return b;
}

// A bar shown or hidden changes the client area: the window follows at once (WM_SIZE).
void FollowBars(CWnd* wnd)
{
    WndState* s = State(wnd);
    if (!s || !s->widget)
        return;
    LayoutScrollBars(wnd);
    // The widget keeps its size, so Qt sends no resize event of its own; one with equal old and
    // new sizes is sent by hand. A backing that already fits the client area needs none.
    if (s->kind == Kind::Custom && s->backing.size() != ClientSize(*s)) {
        QResizeEvent e(s->widget->size(), s->widget->size());
        QCoreApplication::sendEvent(s->widget, &e);
    }
}

} // namespace
} // namespace layer

using layer::State;
using layer::WndState;

// Setting any of the values also shows the bar. The range starts as 0..0, so a position given
// before any range ends up as 0.
int CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    WndState* s = State(this);
    if (!s || !lpScrollInfo || (nBar != SB_HORZ && nBar != SB_VERT))
        return 0;
    layer::ScrollBarState::Bar& b = layer::MakeBar(this, nBar);
    const SCROLLINFO& info = b.info;
    layer::ApplyScrollInfo(b.info, *lpScrollInfo);
    layer::ShowState(b);
    // The bar is marked as shown before FollowBars, which measures the client area by that flag. A
    // WM_SIZE handler that calls back here finds it set and does not start another resize.
    const bool wasShown = b.shown;
    b.shown = true;
    if (!wasShown)
        layer::FollowBars(this);
    if (bRedraw && b.widget)
        b.widget->update();
    return info.nPos;
}

// Fails until MakeBar has run for either bar; after that, a bar never set answers zeros.
BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    const WndState* s = State(this);
    if (!s || !lpScrollInfo || !s->scrollBars || (nBar != SB_HORZ && nBar != SB_VERT))
        return FALSE;
    layer::CopyScrollInfo(s->scrollBars->bars[nBar].info, *lpScrollInfo, nMask);
    return TRUE;
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow)
{
    if (!State(this))
        return;
    // Changes of both bars are gathered first, so that SB_BOTH resizes the window once and not
    // once per bar.
    bool changed = false;
    for (int bar = SB_HORZ; bar <= SB_VERT; ++bar) {
        if (!(int(nBar) == bar || nBar == UINT(SB_BOTH)))
            continue;
        layer::ScrollBarState::Bar& b = layer::MakeBar(this, bar);
        changed = changed || b.shown != bool(bShow);
        b.shown = bShow != FALSE;
        layer::ShowState(b);
    }
    if (changed)
        layer::FollowBars(this);
    else
        layer::LayoutScrollBars(this);
}

int CWnd::GetScrollPos(int nBar) const
{
    const WndState* s = State(this);
    if (!s || !s->scrollBars || (nBar != SB_HORZ && nBar != SB_VERT))
        return 0;
    return s->scrollBars->bars[nBar].info.nPos;
}

// Neither sets a position itself; moving the bar is left to the window's own handler.
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
