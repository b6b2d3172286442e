/*
 * Turns a dialog template line into a live control and routes messages to the unit of its kind.
 * CreateControl picks the unit, has it make the widget, records both in the window's WndState and
 * then registers and connects the control. Later messages go through ToControl or ControlProc to
 * that unit's Handle, and a kind that does not know a message passes it down to the base version
 * here. Notifications go the other way, from widget signals through NotifyParent to the parent.
 */
#include "controls/ControlKind.h"

#include <QWidget>

#include <algorithm>
#include <cstring>

#include "LayerImpl.h"

namespace layer {

QRect ControlKind::Placement(const QWidget&, const QRect& templateRect) const
{
    return templateRect;
}

void ControlKind::Connect(QWidget&, HWND) const {}

void ControlKind::SetText(CWnd&, QWidget&, const QString&) const {}

CString ControlKind::GetText(const CWnd& control, const QWidget&) const
{
    return State(&control)->text;
}

bool ControlKind::Handle(CWnd& control, QWidget&, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) const
{
    switch (message) {
    case WM_SETTEXT:
        // Goes through the window rather than the widget, so the stored text changes too; a null
        // lParam sets an empty text.
        control.SetWindowText(lParam ? reinterpret_cast<const char*>(lParam) : "");
        result = TRUE;
        return true;
    case WM_GETTEXT:
        result = CopyToBuffer(control.GetWindowText(), reinterpret_cast<char*>(lParam), size_t(wParam));
        return true;
    case WM_GETTEXTLENGTH:
        result = LRESULT(control.GetWindowText().size());
        return true;
    default:
        return false;
    }
}

const ControlKind& ControlKindOf(DlgCtrl kind)
{
    switch (kind) {
    case DlgCtrl::PushButton: return PushButtonKind();
    case DlgCtrl::DefPushButton: return DefPushButtonKind();
    case DlgCtrl::AutoCheckBox: return CheckBoxKind();
    case DlgCtrl::GroupBox: return GroupBoxKind();
    case DlgCtrl::LText:
    case DlgCtrl::CText:
    // The three alignments share one function, which gets the kind to tell them apart.
    case DlgCtrl::RText: return StaticTextKind(kind);
    case DlgCtrl::Frame: return FrameKind();
    case DlgCtrl::Icon: return IconKind();
    case DlgCtrl::Edit: return EditKind();
    case DlgCtrl::ComboBox: return ComboBoxKind();
    case DlgCtrl::AutoRadioButton: return RadioButtonKind();
    case DlgCtrl::Bitmap: return BitmapKind();
    case DlgCtrl::TabControl: return TabControlKind();
    case DlgCtrl::Trackbar: return TrackbarKind();
    case DlgCtrl::ListView: return ListViewKind();
    case DlgCtrl::ScrollBar: return ScrollBarKind();
    case DlgCtrl::ListBox: return ListBoxKind();
    }
    return PushButtonKind(); // not reached: every kind has its row above
}

void CreateControl(CWnd& wnd, DlgCtrl kind, const char* text, DWORD style, const QRect& px, CWnd* parent, int id)
{
    const ControlKind& unit = ControlKindOf(kind);
    WndState& s = *wnd.LayerState();
    QWidget* widget = unit.Create(ToQString(text ? text : ""), style, State(parent)->widget);
    // The state is filled before the window is registered and connected, because a unit's Connect
    // may look the control up by its handle and read its style, as the list box does for
    // LBS_NOTIFY.
    s.kind = Kind::Control;
    s.unit = &unit;
    s.style = style;
    s.id = UINT(id);
    s.text = text ? text : "";
    s.parent = parent;
    s.widget = widget;
    widget->setGeometry(unit.Placement(*widget, px));
    if (style & WS_DISABLED)
        widget->setEnabled(false);
    RegisterWindow(&wnd);
    BindWidget(widget, &wnd);
    State(parent)->children.push_back(&wnd);
    unit.Connect(*widget, wnd.m_hWnd);
    widget->show();
}

bool ControlProc(CWnd& control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    WndState* s = State(&control);
    if (!s || !s->unit || !s->widget)
        return false;
    return s->unit->Handle(control, *s->widget, message, wParam, lParam, result);
}

void NotifyParent(HWND control, int code)
{
    CWnd* c = Lookup(control);
    if (!c)
        return;
    WndState* s = State(c);
    // The control's id goes in the low word and the notification code in the high word.
    if (s && s->parent)
        DispatchToWindow(s->parent, WM_COMMAND, MAKEWPARAM(s->id, unsigned(code)), LPARAM(control));
}

LRESULT CopyToBuffer(const CString& text, char* buffer, size_t size)
{
    if (!buffer || size == 0)
        return 0;
    // Keeps one place for the terminator: a text of 5 characters with size 4 copies 3, ends with
    // '\0' and answers 3.
    const size_t n = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return LRESULT(n);
}

LRESULT ToControl(const CWnd* control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT none)
{
    LRESULT result = none;
    // When no unit answers, the result is `none`, whatever was left in `result` on the way.
    return ControlProc(*const_cast<CWnd*>(control), message, wParam, lParam, result) ? result : none;
}

} // namespace layer
