// What push buttons and check boxes share: a click is BN_CLICKED, the caption is the button's
// text, and BM_GETCHECK / BM_SETCHECK read and set the check state (no notification).
#pragma once

#include "controls/ControlKind.h"

namespace layer {

class ButtonControl : public ControlKind {
public:
    void Connect(QWidget& widget, HWND control) const override;
    void SetText(CWnd& control, QWidget& widget, const QString& text) const override;
    bool Handle(CWnd& control, QWidget& widget, UINT message, WPARAM wParam, LPARAM lParam,
                LRESULT& result) const override;
};

} // namespace layer
