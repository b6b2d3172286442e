// Push buttons; the default one differs only in the dialog's Enter key, which reads the template.
#include <QPushButton>

#include "controls/ButtonControl.h"

namespace layer {
namespace {

class PushButtonControl : public ButtonControl {
public:
    QWidget* Create(const QString& caption, DWORD, QWidget* parent) const override
    {
        auto* b = new QPushButton(caption, parent);
        // Enter belongs to the dialog, never to a focused button.
        b->setAutoDefault(false);
        return b;
    }
};

} // namespace

const ControlKind& PushButtonKind()
{
    static const PushButtonControl unit;
    return unit;
}

const ControlKind& DefPushButtonKind()
{
    static const PushButtonControl unit;
    return unit;
}

} // namespace layer
