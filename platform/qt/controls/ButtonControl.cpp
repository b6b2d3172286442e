/*
 * Translates between Qt's button signals and state and the window messages, leaving messages it
 * does not know to ControlKind.
 */
#include "controls/ButtonControl.h"

#include <QAbstractButton>

namespace layer {

void ButtonControl::Connect(QWidget& widget, HWND control) const
{
    // The lambda keeps the handle by value; the connection ends with the button.
    if (auto* b = qobject_cast<QAbstractButton*>(&widget))
        QObject::connect(b, &QAbstractButton::clicked, [control] { NotifyParent(control, BN_CLICKED); });
}

void ButtonControl::SetText(CWnd&, QWidget& widget, const QString& text) const
{
    if (auto* b = qobject_cast<QAbstractButton*>(&widget))
        b->setText(text);
}

bool ButtonControl::Handle(CWnd& control, QWidget& widget, UINT message, WPARAM wParam, LPARAM lParam,
                           LRESULT& result) const
{
    auto* b = qobject_cast<QAbstractButton*>(&widget);
    switch (message) {
    case BM_GETCHECK:
        result = b && b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
        return true;
    case BM_SETCHECK:
        if (b) {
            // Qt ignores setChecked on a button that is not checkable, so this goes first.
            // setChecked does not emit clicked, hence no BN_CLICKED.
            b->setCheckable(true);
            b->setChecked(int(wParam) != BST_UNCHECKED);
        }
        result = 0;
        return true;
    default:
        return ControlKind::Handle(control, widget, message, wParam, lParam, result);
    }
}

} // namespace layer
