// Dialog templates: a table of controls in dialog units, registered by id (Resources.h) and
// looked up when a dialog is made. Standard C++ only, so resource tables need no Qt.
#pragma once

#include <vector>

#include "WinDef.h"

enum class DlgCtrl {
    PushButton,
    DefPushButton,
    AutoCheckBox,
    GroupBox,
    LText,    // static text, left aligned (word-wrapped)
    CText,    // static text, centred
    RText,    // static text, right aligned
    Frame,    // static frame (SS_BLACKFRAME or SS_ETCHEDFRAME in the style)
    Icon,     // static picture of an icon resource (the text is unused)
    Edit,     // single-line edit (ES_CENTER, ES_READONLY, ...)
    ComboBox, // drop-down list
    AutoRadioButton, // one of a group: the group runs from a WS_GROUP control to the next one
    Bitmap,   // static picture of a bitmap resource, its id as the text ("195")
    TabControl, // the tabs of a property sheet with the frame of its pages
    Trackbar, // slider (TBS_VERT, TBS_NOTICKS in the style)
    ListView, // list view (LVS_SMALLICON, LVS_SINGLESEL, LVS_SHOWSELALWAYS)
    ScrollBar, // scroll-bar control (SBS_HORZ, SBS_VERT)
    ListBox,   // unsorted list box (LBS_USETABSTOPS, LBS_NOTIFY, WS_VSCROLL)
};

struct DLGCONTROL {
    DlgCtrl kind;
    int id;           // -1 for controls no code reaches
    const char* text; // caption; for Icon the resource id as text is not used
    int x, y, cx, cy; // dialog units
    DWORD style = 0;  // WS_DISABLED, WS_TABSTOP, WS_GROUP and the control's own styles
};

struct DLGTEMPLATE {
    UINT id;
    const char* caption;
    int cx, cy;      // client size in dialog units
    DWORD style;     // WS_CAPTION, WS_SYSMENU, WS_MINIMIZEBOX, DS_MODALFRAME, WS_VISIBLE, ...
    const char* fontName;
    int fontSize;
    std::vector<DLGCONTROL> controls;
};
