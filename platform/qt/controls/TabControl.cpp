// The tab control of a property sheet: a row of tabs over the framed area where the sheet shows
// its pages. The pages are windows of the sheet laid over that area; the control only says
// where it is (TCM_ADJUSTRECT) and which tab the user chose (TCN_SELCHANGE).
#include <QFrame>
#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>

#include "LayerImpl.h"
#include "controls/ControlKind.h"

namespace layer {
namespace {

class TabWidget : public QWidget {
public:
    explicit TabWidget(QWidget* parent) : QWidget(parent), tabs(new QTabBar(this)), frame(new QFrame(this))
    {
        tabs->setDrawBase(false);
        tabs->setExpanding(false);
        // A tab stop of its dialog: the focus goes to the row of tabs, which the arrow keys step.
        setFocusPolicy(Qt::StrongFocus);
        setFocusProxy(tabs);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->lower();
    }
    QTabBar* tabs;
    QFrame* frame;

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const int h = tabs->sizeHint().height();
        tabs->setGeometry(0, 0, width(), h);
        frame->setGeometry(0, h - 1, width(), std::max(0, height() - h + 1));
    }
};

class TabControl : public ControlKind {
public:
    QWidget* Create(const QString&, DWORD, QWidget* parent) const override { return new TabWidget(parent); }
    void Connect(QWidget& widget, HWND control) const override
    {
        if (auto* t = dynamic_cast<TabWidget*>(&widget))
            QObject::connect(t->tabs, &QTabBar::currentChanged, [control] { NotifyParent(control, TCN_SELCHANGE); });
    }
    bool Handle(CWnd& control, QWidget& widget, UINT message, WPARAM wParam, LPARAM lParam,
                LRESULT& result) const override
    {
        auto* t = dynamic_cast<TabWidget*>(&widget);
        if (!t)
            return false;
        switch (message) {
        case TCM_GETITEMCOUNT:
            result = t->tabs->count();
            return true;
        case TCM_INSERTITEM: {
            const QSignalBlocker quiet(t->tabs);
            const char* text = reinterpret_cast<const char*>(lParam);
            result = t->tabs->insertTab(int(wParam), ToQString(text ? text : ""));
            return true;
        }
        case TCM_GETCURSEL:
            result = t->tabs->currentIndex();
            return true;
        case TCM_SETCURSEL: {
            const QSignalBlocker quiet(t->tabs);
            result = t->tabs->currentIndex();
            if (int(wParam) >= 0 && int(wParam) < t->tabs->count())
                t->tabs->setCurrentIndex(int(wParam));
            else
                result = -1;
            return true;
        }
        case TCM_ADJUSTRECT: {
            auto* r = reinterpret_cast<RECT*>(lParam);
            if (r && !wParam) {
                const int h = t->tabs->sizeHint().height();
                r->left += 4;
                r->right -= 4;
                r->top += h + 3;
                r->bottom -= 4;
            }
            result = 0;
            return true;
        }
        default:
            return ControlKind::Handle(control, widget, message, wParam, lParam, result);
        }
    }
};

} // namespace

const ControlKind& TabControlKind()
{
    static const TabControl unit;
    return unit;
}

} // namespace layer
