// Single-line edits. Every change sends EN_UPDATE to the parent: one per user edit, and one for
// each text the program sets, before the setter returns and also when the text is the same (the
// list pages rely on it).
#include <QLineEdit>

#include <algorithm>

#include "LayerImpl.h"
#include "controls/ControlKind.h"

namespace layer {
namespace {

class EditControl : public ControlKind {
public:
    QWidget* Create(const QString& caption, DWORD style, QWidget* parent) const override
    {
        auto* e = new QLineEdit(caption, parent);
        e->setCursorPosition(0);
        const DWORD align = style & 0x3;
        e->setAlignment(align == ES_CENTER ? Qt::AlignHCenter : align == ES_RIGHT ? Qt::AlignRight : Qt::AlignLeft);
        e->setReadOnly((style & ES_READONLY) != 0);
        return e;
    }
    void Connect(QWidget& widget, HWND control) const override
    {
        if (auto* e = qobject_cast<QLineEdit*>(&widget))
            QObject::connect(e, &QLineEdit::textEdited, [control] { NotifyParent(control, EN_UPDATE); });
    }
    void SetText(CWnd& control, QWidget& widget, const QString& text) const override
    {
        if (auto* e = qobject_cast<QLineEdit*>(&widget)) {
            // A text the program sets shows from its first character, so a number too long for
            // its box keeps its sign and leading digits in view; the same text again leaves the
            // caret where the user has it.
            const bool keep = e->hasFocus() && e->text() == text;
            const int caret = e->cursorPosition();
            e->setText(text);
            e->setCursorPosition(keep ? caret : 0);
        }
        const WndState* s = State(&control);
        if (s->parent)
            DispatchToWindow(s->parent, WM_COMMAND, MAKEWPARAM(s->id, EN_UPDATE), LPARAM(control.m_hWnd));
    }
    CString GetText(const CWnd& control, const QWidget& widget) const override
    {
        if (auto* e = qobject_cast<const QLineEdit*>(&widget))
            return FromQString(e->text());
        return ControlKind::GetText(control, widget);
    }
    bool Handle(CWnd& control, QWidget& widget, UINT message, WPARAM wParam, LPARAM lParam,
                LRESULT& result) const override
    {
        if (message == EM_SETSEL) {
            if (auto* e = qobject_cast<QLineEdit*>(&widget)) {
                const int length = int(e->text().size());
                const int start = std::clamp(int(wParam), 0, length);
                const int end = int(lParam) < 0 ? length : std::clamp(int(lParam), 0, length);
                e->setSelection(start, end - start);
            }
            result = TRUE;
            return true;
        }
        if (message == EM_SETREADONLY) {
            if (auto* e = qobject_cast<QLineEdit*>(&widget))
                e->setReadOnly(wParam != 0);
            result = TRUE;
            return true;
        }
        return ControlKind::Handle(control, widget, message, wParam, lParam, result);
    }
};

} // namespace

const ControlKind& EditKind()
{
    static const EditControl unit;
    return unit;
}

} // namespace layer
