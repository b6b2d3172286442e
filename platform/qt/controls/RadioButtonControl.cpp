// Automatic radio buttons. A click checks the button and clears the other radio buttons of its
// group, then sends BN_CLICKED. A group runs from a control with WS_GROUP up to the next control
// with WS_GROUP, in the order of the parent's controls; BM_SETCHECK touches only its own button.
#include <QRadioButton>

#include <algorithm>

#include "LayerImpl.h"
#include "controls/ButtonControl.h"

namespace layer {
namespace {

// The radio buttons of the group that `control` belongs to, itself included.
std::vector<CWnd*> GroupOf(CWnd& control)
{
    std::vector<CWnd*> group;
    WndState* s = State(&control);
    if (!s || !s->parent)
        return group;
    const std::vector<CWnd*>& siblings = State(s->parent)->children;
    auto self = std::find(siblings.begin(), siblings.end(), &control);
    if (self == siblings.end())
        return group;
    auto first = self;
    while (first != siblings.begin() && !(State(*first)->style & WS_GROUP))
        --first;
    for (auto it = first; it != siblings.end(); ++it) {
        if (it != first && (State(*it)->style & WS_GROUP))
            break;
        if (State(*it)->unit == &RadioButtonKind())
            group.push_back(*it);
    }
    return group;
}

class RadioButtonControl : public ButtonControl {
public:
    QWidget* Create(const QString& caption, DWORD, QWidget* parent) const override
    {
        auto* b = new QRadioButton(caption, parent);
        // Groups follow the template, not Qt's parent widget.
        b->setAutoExclusive(false);
        return b;
    }
    void Connect(QWidget& widget, HWND control) const override
    {
        auto* b = qobject_cast<QRadioButton*>(&widget);
        if (!b)
            return;
        QObject::connect(b, &QAbstractButton::clicked, [control] {
            CWnd* self = Lookup(control);
            if (!self)
                return;
            for (CWnd* other : GroupOf(*self))
                if (auto* r = qobject_cast<QRadioButton*>(State(other)->widget.data()))
                    r->setChecked(other == self);
            NotifyParent(control, BN_CLICKED);
        });
    }
};

} // namespace

const ControlKind& RadioButtonKind()
{
    static const RadioButtonControl unit;
    return unit;
}

} // namespace layer
