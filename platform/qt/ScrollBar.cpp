// A window's own scroll bars: Qt scroll bars along the right and bottom edges of the window's
// widget. Their range, page and position are what the program set; a user request is turned
// into WM_HSCROLL or WM_VSCROLL and the bar is put back where it was, so that only the
// handler moves it.
#include <QCoreApplication>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>

#include "LayerImpl.h"

namespace layer {

struct ScrollBarState {
    struct Bar {
        SCROLLINFO info;
        bool shown = false;
        QPointer<QScrollBar> widget;
    };
    Bar bars[2]; // SB_HORZ, SB_VERT
};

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
        if (bar == SB_HORZ)
            b.widget->setGeometry(0, client.height(), client.width(), kScrollBarThickness);
        else
            b.widget->setGeometry(client.width(), 0, kScrollBarThickness, client.height());
        b.widget->setVisible(b.shown);
    }
}

namespace {

int LastPosition(const SCROLLINFO& info)
{
    return std::max(info.nMin, info.nMax - std::max(1, int(info.nPage)) + 1);
}

// The Qt bar shows the stored state; its own moves are undone here.
void ShowState(ScrollBarState::Bar& b)
{
    if (!b.widget)
        return;
    const QSignalBlocker block(b.widget.data());
    b.widget->setRange(b.info.nMin, LastPosition(b.info));
    b.widget->setPageStep(std::max(1, int(b.info.nPage)));
    b.widget->setSingleStep(1);
    b.widget->setValue(b.info.nPos);
    b.widget->setSliderPosition(b.info.nPos);
}

void Request(CWnd* wnd, int bar, UINT code, int position)
{
    if (!wnd->m_hWnd)
        return;
    Dispatch(wnd, bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(code, unsigned(position)), 0);
}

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
        const HWND handle = wnd->m_hWnd;
        QObject::connect(widget, &QAbstractSlider::actionTriggered, widget, [handle, bar](int action) {
            CWnd* target = Lookup(handle);
            WndState* ts = State(target);
            if (!ts || !ts->scrollBars)
                return;
            ScrollBarState::Bar& tb = ts->scrollBars->bars[bar];
            const int proposed = tb.widget ? tb.widget->sliderPosition() : tb.info.nPos;
            if (tb.widget)
                tb.widget->setSliderPosition(tb.info.nPos);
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
            Request(target, bar, code, proposed);
            if (code != SB_THUMBTRACK)
                if (CWnd* still = Lookup(handle))
                    Request(still, bar, SB_ENDSCROLL, 0);
        });
        QObject::connect(widget, &QAbstractSlider::sliderReleased, widget, [handle, bar]() {
            CWnd* target = Lookup(handle);
            WndState* ts = State(target);
            if (!ts || !ts->scrollBars || !ts->scrollBars->bars[bar].widget)
                return;
            const int position = ts->scrollBars->bars[bar].widget->sliderPosition();
            Request(target, bar, SB_THUMBPOSITION, position);
            if (CWnd* still = Lookup(handle))
                Request(still, bar, SB_ENDSCROLL, 0);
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
    if (s->kind == Kind::Custom && s->backing.size() != ClientSize(*s)) {
        QResizeEvent e(s->widget->size(), s->widget->size());
        QCoreApplication::sendEvent(s->widget, &e);
    }
}

} // namespace
} // namespace layer

using layer::State;
using layer::WndState;

int CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    WndState* s = State(this);
    if (!s || !lpScrollInfo || (nBar != SB_HORZ && nBar != SB_VERT))
        return 0;
    layer::ScrollBarState::Bar& b = layer::MakeBar(this, nBar);
    SCROLLINFO& info = b.info;
    const UINT mask = lpScrollInfo->fMask;
    if (mask & SIF_RANGE) {
        info.nMin = lpScrollInfo->nMin;
        info.nMax = std::max(lpScrollInfo->nMin, lpScrollInfo->nMax);
    }
    if (mask & SIF_PAGE)
        info.nPage = lpScrollInfo->nPage;
    info.nPage = std::min(info.nPage, UINT(info.nMax - info.nMin + 1));
    if (mask & SIF_POS)
        info.nPos = lpScrollInfo->nPos;
    info.nPos = std::clamp(info.nPos, info.nMin, layer::LastPosition(info));
    info.nTrackPos = info.nPos;
    layer::ShowState(b);
    const bool wasShown = b.shown;
    b.shown = true;
    if (!wasShown)
        layer::FollowBars(this);
    if (bRedraw && b.widget)
        b.widget->update();
    return info.nPos;
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    const WndState* s = State(this);
    if (!s || !lpScrollInfo || !s->scrollBars || (nBar != SB_HORZ && nBar != SB_VERT))
        return FALSE;
    const SCROLLINFO& info = s->scrollBars->bars[nBar].info;
    lpScrollInfo->fMask = nMask;
    if (nMask & SIF_RANGE) {
        lpScrollInfo->nMin = info.nMin;
        lpScrollInfo->nMax = info.nMax;
    }
    if (nMask & SIF_PAGE)
        lpScrollInfo->nPage = info.nPage;
    if (nMask & SIF_POS)
        lpScrollInfo->nPos = info.nPos;
    if (nMask & SIF_TRACKPOS)
        lpScrollInfo->nTrackPos = info.nTrackPos;
    return TRUE;
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow)
{
    if (!State(this))
        return;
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

void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
