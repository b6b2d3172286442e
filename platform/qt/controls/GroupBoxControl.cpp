// Group boxes: a titled frame that takes no input.
#include <QGroupBox>

#include "LayerImpl.h"
#include "controls/ControlKind.h"

namespace layer {
namespace {

class GroupBoxControl : public ControlKind {
public:
    QWidget* Create(const QString& caption, DWORD, QWidget* parent) const override
    {
        auto* g = new QGroupBox(StripMnemonics(caption), parent);
        // Clicks fall through to the controls it surrounds.
        g->setAttribute(Qt::WA_TransparentForMouseEvents);
        return g;
    }
    void SetText(CWnd&, QWidget& widget, const QString& text) const override
    {
        if (auto* g = qobject_cast<QGroupBox*>(&widget))
            g->setTitle(text);
    }
};

} // namespace

const ControlKind& GroupBoxKind()
{
    static const GroupBoxControl unit;
    return unit;
}

} // namespace layer
