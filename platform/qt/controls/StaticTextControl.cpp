// Static texts, left, centred or right aligned; long texts wrap at words.
#include <QLabel>

#include "LayerImpl.h"
#include "controls/ControlKind.h"

namespace layer {
namespace {

// The alignment is the only state and is fixed at construction, so one object can serve many
// labels.
class StaticTextControl : public ControlKind {
public:
    explicit StaticTextControl(Qt::Alignment alignment) : alignment_(alignment) {}

    QWidget* Create(const QString& caption, DWORD, QWidget* parent) const override
    {
        auto* l = new QLabel(StripMnemonics(caption), parent);
        l->setAlignment(alignment_ | Qt::AlignTop);
        l->setWordWrap(true);
        return l;
    }
    void SetText(CWnd&, QWidget& widget, const QString& text) const override
    {
        // A widget that is not a QLabel makes the cast null and keeps its text.
        if (auto* l = qobject_cast<QLabel*>(&widget))
            l->setText(StripMnemonics(text));
    }

private:
    Qt::Alignment alignment_;
};

} // namespace

const ControlKind& StaticTextKind(DlgCtrl kind)
{
    // These live until the program ends, so the returned reference stays valid. A kind other than
    // LText or CText gets the right-aligned one.
    static const StaticTextControl left(Qt::AlignLeft);
    static const StaticTextControl centre(Qt::AlignHCenter);
    static const StaticTextControl right(Qt::AlignRight);
    return kind == DlgCtrl::LText ? left : kind == DlgCtrl::CText ? centre : right;
}

} // namespace layer
