// Trackbars. The thumb moves itself; every move the user makes reaches the parent as WM_HSCROLL
// (vertical: WM_VSCROLL) with the trackbar's window as the source, after the position changed.
// Positions set from code send nothing.
#include <QSignalBlocker>
#include <QSlider>

#include "CommonCtrl.h"
#include "LayerImpl.h"
#include "controls/ControlKind.h"

namespace layer {
namespace {

class TrackbarControl : public ControlKind {
public:
    QWidget* Create(const QString&, DWORD style, QWidget* parent) const override
    {
        auto* s = new QSlider((style & TBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
        s->setTickPosition(QSlider::NoTicks);
        // A vertical trackbar has its minimum at the top.
        if (style & TBS_VERT)
            s->setInvertedAppearance(true);
        return s;
    }
    void Connect(QWidget& widget, HWND control) const override
    {
        auto* s = qobject_cast<QSlider*>(&widget);
        if (!s)
            return;
        const bool vertical = s->orientation() == Qt::Vertical;
        QObject::connect(s, &QSlider::valueChanged, [control, vertical, s](int value) {
            CWnd* c = Lookup(control);
            WndState* st = State(c);
            if (!st || !st->parent)
                return;
            const UINT code = s->isSliderDown() ? SB_THUMBTRACK : SB_THUMBPOSITION;
            DispatchToWindow(st->parent, vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, unsigned(value)),
                             reinterpret_cast<LPARAM>(c));
        });
    }
    bool Handle(CWnd& control, QWidget& widget, UINT message, WPARAM wParam, LPARAM lParam,
                LRESULT& result) const override
    {
        auto* s = qobject_cast<QSlider*>(&widget);
        if (!s)
            return ControlKind::Handle(control, widget, message, wParam, lParam, result);
        const QSignalBlocker quiet(s);
        switch (message) {
        case TBM_GETPOS: result = s->value(); return true;
        case TBM_GETRANGEMIN: result = s->minimum(); return true;
        case TBM_GETRANGEMAX: result = s->maximum(); return true;
        case TBM_SETPOS: s->setValue(int(lParam)); result = 0; return true;
        case TBM_SETRANGE:
            s->setRange(std::int16_t(LOWORD(std::uintptr_t(lParam))), std::int16_t(HIWORD(std::uintptr_t(lParam))));
            result = 0;
            return true;
        case TBM_SETPAGESIZE: result = s->pageStep(); s->setPageStep(int(lParam)); return true;
        case TBM_GETPAGESIZE: result = s->pageStep(); return true;
        case TBM_SETLINESIZE: result = s->singleStep(); s->setSingleStep(int(lParam)); return true;
        case TBM_GETLINESIZE: result = s->singleStep(); return true;
        default: return ControlKind::Handle(control, widget, message, wParam, lParam, result);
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
