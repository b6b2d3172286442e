// Trackbars without ticks. The thumb moves by itself; every move the user makes goes to the
// parent as WM_HSCROLL or WM_VSCROLL (lParam: the control's handle), and GetPos already answers
// the new position there. A vertical trackbar has its minimum at the top. Range, sizes and
// position set from code send nothing.
#include <QSlider>

#include "LayerImpl.h"
#include "ScrollControls.h"
#include "controls/ControlKind.h"

namespace layer {
namespace {

// Holds no state of its own: range, position and step sizes live in the QSlider, which is why one
// const object can serve many trackbars.
class TrackbarControl : public ControlKind {
public:
    QWidget* Create(const QString&, DWORD style, QWidget* parent) const override
    {
        const bool vertical = (style & TBS_VERT) != 0;
        auto* t = new QSlider(vertical ? Qt::Vertical : Qt::Horizontal, parent);
        t->setTickPosition(QSlider::NoTicks);
        // Minimum at the top, and the up key moves the thumb up.
        t->setInvertedAppearance(vertical);
        // Goes with the inverted appearance: with that alone, the up key would still raise the
        // value and so move the thumb down.
        t->setInvertedControls(vertical);
        t->setRange(0, 100);
        t->setSingleStep(1);
        t->setPageStep(20);
        return t;
    }
    void Connect(QWidget& widget, HWND control) const override
    {
        auto* t = qobject_cast<QSlider*>(&widget);
        if (!t)
            return;
        // Chosen once from the orientation that Create set; the handler below keeps its own copy.
        const UINT message = t->orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL;
        // The handler keeps the handle, not a pointer, and looks the window up at each move,
        // because the control may be gone by then.
        ConnectScrollRequests(t, true, [control, message](UINT code, int position) {
            CWnd* c = Lookup(control);
            WndState* s = State(c);
            if (!s || !s->parent)
                return false;
            // Only the low 16 bits of the position fit in wParam: 70000 arrives as 4464.
            // TBM_GETPOS returns the full int.
            DispatchToWindow(s->parent, message, MAKEWPARAM(code, unsigned(position)), LPARAM(control));
            // The parent's handler may destroy the control during the dispatch, so a second lookup
            // reports whether it still exists.
            return Lookup(control) != nullptr;
        });
    }
    bool Handle(CWnd& control, QWidget& widget, UINT message, WPARAM wParam, LPARAM lParam,
                LRESULT& result) const override
    {
        auto* t = qobject_cast<QSlider*>(&widget);
        if (!t)
            return ControlKind::Handle(control, widget, message, wParam, lParam, result);
        // Blocked until this method returns. Changing a limit can also move the value, so the
        // range messages need this as much as TBM_SETPOS does.
        const QSignalBlocker block(t);
        const int value = int(lParam);
        switch (message) {
        case TBM_GETPOS:
            // The thumb's position, which can run ahead of value() during a drag when tracking is
            // off.
            result = t->sliderPosition();
            return true;
        case TBM_SETPOS: {
            // In a range of 0 to 100, 150 becomes 100 and -5 becomes 0. QSlider keeps its minimum
            // at or below its maximum, as std::clamp requires.
            const int pos = std::clamp(value, t->minimum(), t->maximum());
            t->setValue(pos);
            t->setSliderPosition(pos);
            result = 0;
            return true;
        }
        case TBM_GETRANGEMIN:
            result = t->minimum();
            return true;
        case TBM_GETRANGEMAX:
            result = t->maximum();
            return true;
        case TBM_SETRANGEMIN:
            // QSlider raises the maximum when the new minimum lies above it, and pulls the value
            // into the new range.
            t->setMinimum(value);
            result = 0;
            return true;
        case TBM_SETRANGEMAX:
            t->setMaximum(value);
            result = 0;
            return true;
        case TBM_SETPAGESIZE:
            // The old size is the result, so it has to be read before the new one is set; the line
            // size works the same way.
            result = t->pageStep();
            t->setPageStep(value);
            return true;
        case TBM_GETPAGESIZE:
            result = t->pageStep();
            return true;
        case TBM_SETLINESIZE:
            result = t->singleStep();
            t->setSingleStep(value);
            return true;
        case TBM_GETLINESIZE:
            result = t->singleStep();
            return true;
        default:
            return ControlKind::Handle(control, widget, message, wParam, lParam, result);
        }
    }
};

} // namespace

const ControlKind& TrackbarKind()
{
    static const TrackbarControl unit;
    return unit;
}

} // namespace layer

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw)
{
    // The limits go one at a time and the range is valid in between: from 0..100, SetRange(200,
    // 300) passes through 200..200 and ends at 200..300. A position of 40 ends at 200.
    layer::ToControl(this, TBM_SETRANGEMIN, FALSE, LPARAM(nMin));
    layer::ToControl(this, TBM_SETRANGEMAX, WPARAM(bRedraw != FALSE), LPARAM(nMax));
}

void CSliderCtrl::GetRange(int& nMin, int& nMax) const
{
    nMin = int(layer::ToControl(this, TBM_GETRANGEMIN, 0, 0));
    nMax = int(layer::ToControl(this, TBM_GETRANGEMAX, 0, 0));
}

int CSliderCtrl::GetRangeMin() const
{
    return int(layer::ToControl(this, TBM_GETRANGEMIN, 0, 0));
}

int CSliderCtrl::GetRangeMax() const
{
    return int(layer::ToControl(this, TBM_GETRANGEMAX, 0, 0));
}

int CSliderCtrl::SetLineSize(int nSize)
{
    return int(layer::ToControl(this, TBM_SETLINESIZE, 0, LPARAM(nSize)));
}

int CSliderCtrl::GetLineSize() const
{
    return int(layer::ToControl(this, TBM_GETLINESIZE, 0, 0));
}

int CSliderCtrl::SetPageSize(int nSize)
{
    return int(layer::ToControl(this, TBM_SETPAGESIZE, 0, LPARAM(nSize)));
}

int CSliderCtrl::GetPageSize() const
{
    return int(layer::ToControl(this, TBM_GETPAGESIZE, 0, 0));
}

void CSliderCtrl::SetPos(int nPos)
{
    layer::ToControl(this, TBM_SETPOS, TRUE, LPARAM(nPos));
}

int CSliderCtrl::GetPos() const
{
    return int(layer::ToControl(this, TBM_GETPOS, 0, 0));
}
