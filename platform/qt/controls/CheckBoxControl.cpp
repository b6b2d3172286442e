// Check boxes that toggle themselves on a click.
#include <QCheckBox>

#include "controls/ButtonControl.h"

namespace layer {
namespace {

class CheckBoxControl : public ButtonControl {
public:
    QWidget* Create(const QString& caption, DWORD, QWidget* parent) const override
    {
        return new QCheckBox(caption, parent);
    }
};

} // namespace

const ControlKind& CheckBoxKind()
{
    static const CheckBoxControl unit;
    return unit;
}

} // namespace layer
