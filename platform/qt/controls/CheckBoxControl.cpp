// Check boxes that toggle themselves on a click.
#include <QCheckBox>

#include <algorithm>

#include "controls/ButtonControl.h"

namespace layer {
namespace {

class CheckBoxControl : public ButtonControl {
public:
    QWidget* Create(const QString& caption, DWORD, QWidget* parent) const override
    {
        return new QCheckBox(caption, parent);
    }
    // The caption is never cut: the layer's font may be wider than the template's.
    QRect Placement(const QWidget& widget, const QRect& templateRect) const override
    {
        QRect r = templateRect;
        r.setWidth(std::max(r.width(), widget.sizeHint().width()));
        return r;
    }
};

} // namespace

const ControlKind& CheckBoxKind()
{
    static const CheckBoxControl unit;
    return unit;
}

} // namespace layer
