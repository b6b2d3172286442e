// Drop-down lists. The list closing is CBN_CLOSEUP, sent once the choice is taken; setting the
// selection from code sends nothing.
#include <QAbstractItemView>
#include <QComboBox>
#include <QMetaObject>

#include <algorithm>
#include <cstring>
#include <functional>

#include "Dialog.h"
#include "LayerImpl.h"
#include "controls/ControlKind.h"

namespace layer {
namespace {

// A drop-down list that tells its dialog when the list closes, after the selection is taken.
class CloseUpComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> onCloseUp;
    void hidePopup() override
    {
        // Qt may close a closed list again; only a list that was open closes up.
        const bool wasOpen = view() && view()->window()->isVisible();
        QComboBox::hidePopup();
        // Qt takes a chosen item only after closing the list; the notice follows that.
        if (wasOpen && onCloseUp)
            QMetaObject::invokeMethod(this, [this] { onCloseUp(); }, Qt::QueuedConnection);
    }
};

// The first item from `start` on (wrapping; -1: from the top) that begins with `prefix`,
// letter case aside, or CB_ERR.
int FindPrefix(const QComboBox& c, int start, const QString& prefix)
{
    const int n = c.count();
    const int first = start < 0 || start >= n ? 0 : start + 1;
    for (int k = 0; k < n; ++k) {
        const int i = (first + k) % n;
        if (c.itemText(i).startsWith(prefix, Qt::CaseInsensitive))
            return i;
    }
    return CB_ERR;
}

class ComboBoxControl : public ControlKind {
public:
    QWidget* Create(const QString&, DWORD, QWidget* parent) const override { return new CloseUpComboBox(parent); }
    QRect Placement(const QWidget& widget, const QRect& templateRect) const override
    {
        // The template height includes the dropped list.
        QRect r = templateRect;
        r.setHeight(std::min(templateRect.height(), widget.sizeHint().height()));
        return r;
    }
    void Connect(QWidget& widget, HWND control) const override
    {
        if (auto* c = dynamic_cast<CloseUpComboBox*>(&widget))
            c->onCloseUp = [control] { NotifyParent(control, CBN_CLOSEUP); };
    }
    CString GetText(const CWnd& control, const QWidget& widget) const override
    {
        if (auto* c = qobject_cast<const QComboBox*>(&widget))
            return FromQString(c->currentText());
        return ControlKind::GetText(control, widget);
    }
    bool Handle(CWnd& control, QWidget& widget, UINT message, WPARAM wParam, LPARAM lParam,
                LRESULT& result) const override
    {
        auto* c = qobject_cast<QComboBox*>(&widget);
        if (!c)
            return ControlKind::Handle(control, widget, message, wParam, lParam, result);
        const int index = int(wParam);
        switch (message) {
        case CB_ADDSTRING: {
            const bool wasEmpty = c->count() == 0;
            c->addItem(ToQString(lParam ? reinterpret_cast<const char*>(lParam) : ""));
            // A new list shows no selection until one is set.
            if (wasEmpty)
                c->setCurrentIndex(-1);
            result = c->count() - 1;
            return true;
        }
        case CB_GETCOUNT:
            result = c->count();
            return true;
        case CB_GETCURSEL:
            result = c->currentIndex();
            return true;
        case CB_SETCURSEL:
            // -1 clears; a bad index clears too and answers CB_ERR.
            if (index < -1 || index >= c->count()) {
                c->setCurrentIndex(-1);
                result = CB_ERR;
            } else {
                c->setCurrentIndex(index);
                result = index;
            }
            return true;
        case CB_GETLBTEXTLEN:
        case CB_GETLBTEXT: {
            if (index < 0 || index >= c->count()) {
                result = CB_ERR;
                return true;
            }
            const CString text = FromQString(c->itemText(index));
            // The caller's buffer holds CB_GETLBTEXTLEN characters and the terminator.
            if (message == CB_GETLBTEXT && lParam)
                std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), text.size() + 1);
            result = LRESULT(text.size());
            return true;
        }
        case CB_RESETCONTENT:
            c->clear();
            result = 0;
            return true;
        case CB_SELECTSTRING: {
            const int found = FindPrefix(*c, index, ToQString(lParam ? reinterpret_cast<const char*>(lParam) : ""));
            if (found != CB_ERR)
                c->setCurrentIndex(found);
            result = found;
            return true;
        }
        default:
            return ControlKind::Handle(control, widget, message, wParam, lParam, result);
        }
    }
};

} // namespace

const ControlKind& ComboBoxKind()
{
    static const ComboBoxControl unit;
    return unit;
}

} // namespace layer
