// One unit per kind of dialog control: it makes the Qt widget of a template line, connects the
// widget's signals to the notifications the parent gets, reads and writes the control's text and
// answers the messages sent to the control. The rest of the layer reaches a control only through
// its unit, so a new kind is one more file and one more row in the table (ControlKind.cpp).
// Inside the window layer only.
#pragma once

#include <QRect>
#include <QString>

#include "DlgTemplate.h"
#include "Wnd.h"

class QWidget;

namespace layer {

class ControlKind {
public:
    virtual ~ControlKind() = default;

    // The widget of a template line (or of a wrapper's Create), a child of `parent`.
    virtual QWidget* Create(const QString& caption, DWORD style, QWidget* parent) const = 0;
    // Where the widget goes for the rectangle its template line gives.
    virtual QRect Placement(const QWidget& widget, const QRect& templateRect) const;
    // Ties the widget's signals to the notifications of the control `control`.
    virtual void Connect(QWidget& widget, HWND control) const;
    // Shows a text the program set; the window's stored text is already updated.
    virtual void SetText(CWnd& control, QWidget& widget, const QString& text) const;
    // The text the control shows; by default the text last set.
    virtual CString GetText(const CWnd& control, const QWidget& widget) const;
    // A message sent to the control. False when the kind does not know it; the base knows
    // WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH.
    virtual bool Handle(CWnd& control, QWidget& widget, UINT message, WPARAM wParam, LPARAM lParam,
                        LRESULT& result) const;
};

// The unit of a kind; every DlgCtrl has one.
const ControlKind& ControlKindOf(DlgCtrl kind);

// Makes the control `wnd` of a template line (or of a wrapper's Create) inside `parent`, at `px`
// in the parent's client pixels, and registers it.
void CreateControl(CWnd& wnd, DlgCtrl kind, const char* text, DWORD style, const QRect& px, CWnd* parent, int id);

// A message to a control through its kind's unit, past the window's message map. False when the
// window is no live control or its kind does not know the message.
bool ControlProc(CWnd& control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// What the wrappers ask of their control: the answer of its kind's unit, or `none` when the
// window is no live control or its kind does not know the message.
LRESULT ToControl(const CWnd* control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT none = 0);

// Sends a control's notification to its parent, found again when it is sent (a member wrapper
// may have taken the control over meanwhile).
void NotifyParent(HWND control, int code);

// Copies `text` into a caller's buffer of `size` characters with its terminator, as WM_GETTEXT
// and CB_GETLBTEXT do; answers the characters copied.
LRESULT CopyToBuffer(const CString& text, char* buffer, size_t size);

// The units, one per file.
const ControlKind& PushButtonKind();
const ControlKind& DefPushButtonKind();
const ControlKind& CheckBoxKind();
const ControlKind& GroupBoxKind();
const ControlKind& StaticTextKind(DlgCtrl kind); // LText, CText or RText
const ControlKind& FrameKind();
const ControlKind& IconKind();
const ControlKind& EditKind();
const ControlKind& ComboBoxKind();
const ControlKind& RadioButtonKind();
const ControlKind& BitmapKind();
const ControlKind& TabControlKind();
const ControlKind& TrackbarKind();
const ControlKind& ListViewKind();
const ControlKind& ScrollBarKind();
const ControlKind& ListBoxKind();

} // namespace layer
