// Scroll-bar controls. The bar keeps the state the program set and never moves by itself: a
// user request goes to the parent as WM_HSCROLL or WM_VSCROLL (lParam: the control's handle)
// and the bar is put back until the handler sets a position. A bar whose page covers its whole
// range is disabled.
#include <QScrollBar>

#include "LayerImpl.h"
#include "ScrollControls.h"
#include "controls/ControlKind.h"

namespace layer {
namespace {

class ControlScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;
    // The state the program set. Queries are answered from here and not from the QScrollBar, whose
    // own value is only what is shown.
    SCROLLINFO info;
};

// Shows the stored state; only a bar with somewhere to go is enabled.
void Show(ControlScrollBar& bar, bool redraw)
{
    ShowScrollState(bar, bar.info);
    bar.setEnabled(LastScrollPosition(bar.info) > bar.info.nMin);
    if (redraw)
        bar.update();
}

class ScrollBarControl : public ControlKind {
public:
    QWidget* Create(const QString&, DWORD style, QWidget* parent) const override
    {
        auto* bar = new ControlScrollBar((style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
        ShowScrollState(*bar, bar->info);
        return bar;
    }
    void Connect(QWidget& widget, HWND control) const override
    {
        auto* bar = dynamic_cast<ControlScrollBar*>(&widget);
        if (!bar)
            return;
        // The orientation is fixed by SBS_VERT at creation, so the message can be chosen once.
        const UINT message = bar->orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL;
        ConnectScrollRequests(bar, false, [control, message](UINT code, int position) {
            CWnd* c = Lookup(control);
            WndState* s = State(c);
            if (!s || !s->parent)
                return false;
            DispatchToWindow(s->parent, message, MAKEWPARAM(code, unsigned(position)), LPARAM(control));
            // The parent's handler may have destroyed the control, so the handle is looked up
            // again and the answer says whether it still exists.
            return Lookup(control) != nullptr;
        });
    }
    bool Handle(CWnd& control, QWidget& widget, UINT message, WPARAM wParam, LPARAM lParam,
                LRESULT& result) const override
    {
        auto* bar = dynamic_cast<ControlScrollBar*>(&widget);
        if (!bar)
            return ControlKind::Handle(control, widget, message, wParam, lParam, result);
        SCROLLINFO& info = bar->info;
        switch (message) {
        case SBM_SETSCROLLINFO:
            // A null lParam changes nothing stored but still shows the state again and answers the
            // current position.
            if (auto* given = reinterpret_cast<const SCROLLINFO*>(lParam))
                ApplyScrollInfo(info, *given);
            Show(*bar, wParam != 0);
            result = info.nPos;
            return true;
        case SBM_GETSCROLLINFO:
            if (auto* out = reinterpret_cast<SCROLLINFO*>(lParam)) {
                // The caller's own fMask chooses the fields to copy, so it has to be set before
                // the message is sent.
                CopyScrollInfo(info, *out, out->fMask);
                result = TRUE;
            } else {
                result = FALSE;
            }
            return true;
        case SBM_SETPOS: {
            // Read before the change, because this message answers the old position: moving from 5
            // to 8 answers 5. SBM_SETSCROLLINFO, by contrast, answers the position after the
            // change.
            result = info.nPos;
            SCROLLINFO given;
            // Only the position is marked as given, so the range and page stay as they are.
            given.fMask = SIF_POS;
            given.nPos = int(wParam);
            ApplyScrollInfo(info, given);
            Show(*bar, lParam != 0);
            return true;
        }
        case SBM_GETPOS:
            result = info.nPos;
            return true;
        case SBM_GETRANGE:
            // The two addresses travel in wParam and lParam, and either may be null when only one
            // end is wanted.
            if (auto* lo = reinterpret_cast<int*>(wParam))
                *lo = info.nMin;
            if (auto* hi = reinterpret_cast<int*>(lParam))
                *hi = info.nMax;
            result = 0;
            return true;
        default:
            return ControlKind::Handle(control, widget, message, wParam, lParam, result);
        }
    }
};

} // namespace

const ControlKind& ScrollBarKind()
{
    static const ScrollBarControl unit;
    return unit;
}

} // namespace layer

int CScrollBar::SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    // Answers 0 when there is no live control, which looks the same as a position of 0; this holds
    // for SetScrollPos and GetScrollPos too.
    return int(layer::ToControl(this, SBM_SETSCROLLINFO, WPARAM(bRedraw != FALSE), LPARAM(lpScrollInfo)));
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    if (!lpScrollInfo)
        return FALSE;
    // The mask goes into the caller's structure because the message has no other place for it;
    // whatever fMask held before is overwritten.
    lpScrollInfo->fMask = nMask;
    return BOOL(layer::ToControl(this, SBM_GETSCROLLINFO, 0, LPARAM(lpScrollInfo)));
}

int CScrollBar::SetScrollPos(int nPos, BOOL bRedraw)
{
    // A negative position survives the trip through WPARAM, since the handler casts it back to
    // int.
    return int(layer::ToControl(this, SBM_SETPOS, WPARAM(nPos), LPARAM(bRedraw != FALSE)));
}

int CScrollBar::GetScrollPos() const
{
    return int(layer::ToControl(this, SBM_GETPOS, 0, 0));
}

void CScrollBar::GetScrollRange(int* lpMinPos, int* lpMaxPos) const
{
    // Starting from 0 gives callers the range 0 to 0 when no control answers, and the locals let
    // either pointer be null.
    int lo = 0, hi = 0;
    layer::ToControl(this, SBM_GETRANGE, WPARAM(&lo), LPARAM(&hi));
    if (lpMinPos)
        *lpMinPos = lo;
    if (lpMaxPos)
        *lpMaxPos = hi;
}
