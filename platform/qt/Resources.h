// Resource tables the program supplies to the layer: menus, accelerators, toolbars, strings and
// dialog templates. Standard C++ only; the frame and the dialogs turn them into Qt objects.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "DlgTemplate.h"
#include "WinDef.h"

// A menu as a flat list: a popup's items follow it up to its EndPopup.
struct MENUITEMDEF {
    enum Kind { Item, Separator, Popup, EndPopup };
    Kind kind;
    const char* text = ""; // with '&' before the mnemonic and "\t" before the accelerator text
    UINT id = 0;
};
using MENUDEF = std::vector<MENUITEMDEF>;

// One accelerator: a key in Qt's portable key-sequence notation ("Ctrl+N", "Shift+Del", "F6").
struct ACCELDEF {
    const char* key;
    UINT id;
};
using ACCELTABLE = std::vector<ACCELDEF>;

// A toolbar: button command ids (0 for a separator) and one picture per button, rows of
// characters keyed by `palette` ('.' is the button face).
struct TOOLBARDEF {
    int cx = 16;
    int cy = 15;
    std::vector<UINT> buttons;
    std::vector<std::vector<const char*>> pictures; // one per non-separator button, cy rows of cx
    std::map<char, COLORREF> palette;
};

// The string table: id to text. Command prompts are "status-bar prompt\ntool tip".
using STRINGTABLE = std::map<UINT, std::string>;

// A bitmap of the program: drawn for it by a painter at the size of the picture that shows it.
class CDC;
using BITMAPPAINTER = void (*)(CDC& dc, int width, int height);

// The frame and the toolbar find their tables here by resource id.
void AfxRegisterMenu(UINT id, const MENUDEF& menu);
void AfxRegisterAccelerators(UINT id, const ACCELTABLE& table);
void AfxRegisterToolBar(UINT id, const TOOLBARDEF& bar);
// Dialogs find their template here by the id they are made with; a later registration of the
// same id replaces the earlier one. The table must outlive every dialog made from it.
void AfxRegisterDialogTemplate(const DLGTEMPLATE& tmpl);
// Pictures of dialogs find their bitmap here by the id in their template line.
// A bitmap may have its own size in pixels: a picture of no size in its template line shows it
// at that size (0 x 0 when it has none).
void AfxRegisterBitmap(UINT id, BITMAPPAINTER painter, int width = 0, int height = 0);
BITMAPPAINTER AfxFindBitmap(UINT id); // null when none is registered
SIZE AfxBitmapSize(UINT id);
// The template registered under the id, or null.
const DLGTEMPLATE* AfxFindDialogTemplate(UINT id);
// Every template registered, in the order of their ids.
std::vector<const DLGTEMPLATE*> AfxDialogTemplates();
