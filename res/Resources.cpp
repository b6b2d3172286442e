/*
 * Holds the main frame's menu, shortcut keys, toolbar pictures and string table as plain data, and
 * hands them to the framework at start-up. RegisterResources is the entry point: it passes the
 * menu, accelerators and toolbar on under one shared id, then calls the registration functions of
 * the other resource groups. The strings take another path: LoadResString looks them up in
 * StringTable on demand. The tables are tied together by command ids, so a command's menu item,
 * key, button and prompt agree only while they use the same id. Each table is a function-local
 * static, built on the first call and then shared by reference.
 */
#include "QuintaraRes.h"

// The menu tree is written as a flat list: Popup opens a level, EndPopup closes the innermost open
// one, and the entries between them belong to that level. Export shows the nesting: its Popup
// comes inside File, its EndPopup returns to File, and Exit is therefore still a File item. Adding
// or removing a Popup without its EndPopup would shift the entries after it to another level.
const MENUDEF& MainMenu()
{
    using M = MENUITEMDEF;
    // An ampersand marks the mnemonic letter, and the text after \t is only the shortcut's label.
    // The key itself works through MainAccelerators, so a changed shortcut has to be edited in
    // both tables.
    static const MENUDEF menu = {
        {M::Popup, "&File"},
        {M::Item, "&New\tCtrl+N", ID_FILE_NEW},
        {M::Item, "&Open...\tCtrl+O", ID_FILE_OPEN},
        {M::Item, "&Save\tCtrl+S", ID_FILE_SAVE},
        {M::Item, "Save &As...", ID_FILE_SAVE_AS},
        {M::Separator},
        {M::Item, "&Print...\tCtrl+P", ID_FILE_PRINT},
        {M::Item, "Print Pre&view", ID_FILE_PRINT_PREVIEW},
        {M::Item, "P&rint Setup...", ID_FILE_PRINT_SETUP},
        {M::Separator},
        {M::Popup, "&Export"},
        {M::Item, "Autocad DXF", ID_FILE_EXPORT_AUTOCAD_DXF},
        {M::EndPopup},
        {M::Separator},
        {M::Item, "Recent File", ID_FILE_MRU_FILE1},
        {M::Separator},
        {M::Item, "E&xit", ID_APP_EXIT},
        {M::EndPopup},

        {M::Popup, "&Edit"},
        {M::Item, "&Undo\tCtrl+Z", ID_EDIT_UNDO},
        {M::Separator},
        {M::Item, "Cu&t\tCtrl+X", ID_EDIT_CUT},
        {M::Item, "&Copy\tCtrl+C", ID_EDIT_COPY},
        {M::Item, "&Paste\tCtrl+V", ID_EDIT_PASTE},
        {M::EndPopup},

        {M::Popup, "&Parameter"},
        {M::Popup, "&Main"},
        {M::Item, "&Edit", ID_PARAMETER_MAIN_EDIT},
        {M::Item, "&View", ID_PARAMETER_MAIN_VIEW},
        {M::EndPopup},
        {M::Separator},
        {M::Popup, "&Reference"},
        {M::Item, "&Copy", ID_PARAMETER_REFERENCE_COPY},
        {M::Item, "&Edit", ID_PARAMETER_REFERENCE_EDIT},
        {M::Item, "V&iew", ID_PARAMETER_REFERENCE_VIEW},
        {M::EndPopup},
        {M::EndPopup},

        {M::Popup, "&View"},
        {M::Item, "&Circuit View Control", ID_VIEW_CIRCUIT_VIEW_CONTROL},
        {M::Separator},
        {M::Item, "&Toolbar", ID_VIEW_TOOLBAR},
        {M::Item, "&Status Bar", ID_VIEW_STATUS_BAR},
        {M::Separator},
        {M::Item, "&Zoom", ID_VIEW_ZOOM},
        {M::Item, "Zoom &In", ID_VIEW_ZOOM_IN},
        {M::Item, "Zoom &Out", ID_VIEW_ZOOM_OUT},
        {M::EndPopup},

        {M::Popup, "&Draw"},
        {M::Item, "&Rectangle", ID_DRAW_RECTANGLE},
        {M::Item, "&Triangle", ID_DRAW_TRIANGLE},
        {M::Item, "&Polygon", ID_DRAW_POLYGON},
        {M::Item, "&Circle", ID_DRAW_CIRCLE},
        {M::Item, "&Line", ID_DRAW_LINE},
        {M::Separator},
        {M::Item, "C&hange Layer", ID_DRAW_CHANGE_LAYER},
        {M::EndPopup},

        {M::Popup, "&Simulation"},
        {M::Item, "S&tart", ID_SIMULATION_START},
        {M::EndPopup},

        {M::Popup, "P&ost Processing"},
        {M::Item, "&Time Domain Waveform", ID_POST_TIME_DOMAIN_WAVEFORM},
        {M::Item, "&S Parameters", ID_POST_S_PARAMETERS},
        {M::Item, "&Radiation Pattern", ID_POST_RADIATION_PATTERN},
        {M::Item, "&Current", ID_POST_CURRENT},
        {M::EndPopup},

        {M::Popup, "&Help"},
        {M::Item, "&About Quintara...", ID_APP_ABOUT},
        {M::EndPopup},
    };
    return menu;
}

// Maps key names to the command ids that the menu and toolbar also use, so a key press takes the
// same route as a click on the matching item.
const ACCELTABLE& MainAccelerators()
{
    // Several keys may share one command: Ctrl+Z and Alt+Backspace both give ID_EDIT_UNDO, and
    // cut, copy and paste have a second key in the same way. The two pane commands have no menu
    // item, so F6 and Shift+F6 are their entries here.
    static const ACCELTABLE table = {
        {"Ctrl+N", ID_FILE_NEW},       {"Ctrl+O", ID_FILE_OPEN},     {"Ctrl+S", ID_FILE_SAVE},
        {"Ctrl+P", ID_FILE_PRINT},     {"Ctrl+Z", ID_EDIT_UNDO},     {"Alt+Backspace", ID_EDIT_UNDO},
        {"Ctrl+X", ID_EDIT_CUT},       {"Shift+Del", ID_EDIT_CUT},   {"Ctrl+C", ID_EDIT_COPY},
        {"Ctrl+Ins", ID_EDIT_COPY},    {"Ctrl+V", ID_EDIT_PASTE},    {"Shift+Ins", ID_EDIT_PASTE},
        {"F6", ID_NEXT_PANE},          {"Shift+F6", ID_PREV_PANE},
    };
    return table;
}

// The two numbers are the width and height of a picture in pixels, followed by the button ids, the
// pictures and the colour key. A 0 among the ids is a gap between buttons and has no picture: ten
// entries with two zeros leave eight buttons, matched by eight pictures in the same order. A new
// button therefore needs its picture inserted at the same place among the non-zero ids. The colour
// key has no entry for '.', the button face, and lists 'K' as a second black, which the About
// picture uses at some of its corners.
const TOOLBARDEF& MainToolBar()
{
    // 16 x 15 pictures drawn for this program: '.' face, k black, w white, g grey, d dark grey,
    // y yellow, o dark yellow, b blue, c cyan, r red.
    static const TOOLBARDEF bar = {
        16,
        15,
        {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0, ID_FILE_PRINT,
         ID_APP_ABOUT},
        {
            {// New: a sheet with a folded corner
             "................", "...kkkkkkk......", "...kwwwwwkk.....", "...kwwwwwkwk....", "...kwwwwwkkkk...",
             "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kwwwwwwwwk...",
             "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kkkkkkkkkk...", "................"},
            {// Open: an opening folder
             "................", "..........kkk...", ".........k...k.k", "..............kk", ".kkk.........kkk",
             "kyoykkkkkkk.....", "kowoyoyoyok.....", "kwoyoyoyoyk.....", "kowokkkkkkkkkkk.", "kwokoooooooooook",
             "kokoooooooooook.", "kkoooooooooook..", "koooooooooook...", "kkkkkkkkkkkk....", "................"},
            {// Save: a disk with its label and shutter
             "................", ".kkkkkkkkkkkkkk.", ".kbkwwwwwwwwkbk.", ".kbkwwwwwwwwkbk.", ".kbkwwwwwwwwkbk.",
             ".kbkwwwwwwwwkbk.", ".kbbkkkkkkkkbbk.", ".kbbbbbbbbbbbbk.", ".kbbkkkkkkkkbbk.", ".kbbkggkkddkbbk.",
             ".kbbkggkkddkbbk.", ".kbbkggkkddkbbk.", "..kbkkkkkkkkkbk.", "...kkkkkkkkkkkk.", "................"},
            {// Cut: scissors
             "................", "....k.....k.....", "....k.....k.....", "....k.....k.....", "....kk...kk.....",
             ".....k...k......", ".....kk.kk......", "......kkk.......", ".......k........", "......rkr.......",
             "....rrr.rrr.....", "...r..r.r..r....", "...r..r.r..r....", "...r..r.r..r....", "....rr...rr....."},
            {// Copy: two sheets
             "................", "kkkkkk..........", "kwwwwkk.........", "kwkkwkwk........", "kwwwwkkkkkkk....",
             "kwkkkwwkwwwkk...", "kwwwwwwkwkkkwk..", "kwkkkkwkwwwwkkk.", "kwwwwwwkwkkkwwk.", "kkkkkkkkwwwwwwk.",
             ".......kwkkkkwk.", ".......kwwwwwwk.", ".......kkkkkkkk.", "................", "................"},
            {// Paste: a clipboard with a sheet
             "................", ".....kkkk.......", ".kkkkyyyykkkk...", "kooky....kook...", "kokkkkkkkkkok...",
             "kokoooooooook...", "kokoooookkkkkk..", "kokooookwwwwkwk.", "kokooookwkkwkkkk", "kokooookwwwwwwwk",
             "kokooookwkkkkkwk", "kokooookwwwwwwwk", ".kkkkkkkwkkkkkwk", "........kkkkkkkk", "................"},
            {// Print: a printer with a sheet
             "................", "....kkkkkkkk....", "....kwwwwwwk....", "....kwkkkkwk....", "....kwwwwwwk....",
             "..kkkkkkkkkkkk..", ".kggggggggggggk.", ".kgggggggggybgk.", ".kggggggggggggk.", ".kkkkkkkkkkkkkk.",
             ".kgkwwwwwwwwkgk.", "..kkwkkkkkkwkk..", "....kwwwwwwk....", "....kkkkkkkk....", "................"},
            {// About: a question mark in a bubble
             "................", ".....kkkkkk.....", "...kkccccccKk...", "..kcccbbbbccck..", "..kccbbccbbcck..",
             ".kccccccccbbcck.", ".kcccccccbbccck.", ".kccccccbbcccck.", ".kccccccbbcccck.", "..kcccccccccck..",
             "..kccccbbcccck..", "...kkccbbccKk...", ".....kkkkkkk....", ".......kk.......", "........k......."},
        },
        {{'k', RGB(0, 0, 0)},
         {'K', RGB(0, 0, 0)},
         {'w', RGB(255, 255, 255)},
         {'g', RGB(192, 192, 192)},
         {'d', RGB(128, 128, 128)},
         {'y', RGB(255, 255, 0)},
         {'o', RGB(128, 128, 0)},
         {'b', RGB(0, 0, 128)},
         {'c', RGB(0, 255, 255)},
         {'r', RGB(192, 0, 0)}},
    };
    return bar;
}

// Texts by id. A command's text has two parts split by \n, the status bar prompt and then the
// tooltip, as MFC expects. ID_POST_TIME_DOMAIN_WAVEFORM has a prompt alone, and the other Post
// Processing commands have no entry.
const STRINGTABLE& StringTable()
{
    // The IDR_QUINTATYPE text is MFC's document template string: six newlines separate seven
    // fields that are told apart by position alone, so the newlines around an empty field must
    // stay. The recent-file prompts are keyed by ID_FILE_MRU_FILE1 plus 0 to 3, which gives four
    // consecutive ids the same text although MainMenu lists just the first.
    static const STRINGTABLE table = {
        {IDR_QUINTATYPE, "Quintara\n\nQuinta\n\n\nQuintara.Document\nQuinta Document"},
        {AFX_IDS_APP_TITLE, "Quintara"},
        {AFX_IDS_IDLEMESSAGE, "Ready"},
        {AFX_IDS_UNTITLED, "Untitled"},
        {ID_INDICATOR_LAYER, "Layer_"},
        {ID_INDICATOR_CURSOR, "(x, y)"},
        {ID_INDICATOR_TOOL, "Tool"},
        {ID_INDICATOR_ZOOM, "_X"},
        {IDS_PARAMETER_SHEET, "FDTD Parameters"},
        {ID_POST_TIME_DOMAIN_WAVEFORM, "Plot time domain waveform at each port"},
        // The prompts of the standard commands.
        {ID_FILE_NEW, "Start a new project\nNew"},
        {ID_FILE_OPEN, "Open a project\nOpen"},
        {ID_FILE_SAVE, "Save the project\nSave"},
        {ID_FILE_SAVE_AS, "Save the project under a new name\nSave As"},
        {ID_FILE_PRINT, "Print the picture\nPrint"},
        {ID_FILE_PRINT_PREVIEW, "Show the printed pages\nPrint Preview"},
        {ID_FILE_PRINT_SETUP, "Choose a printer and its options\nPrint Setup"},
        {ID_FILE_MRU_FILE1, "Open this project"},
        {ID_FILE_MRU_FILE1 + 1, "Open this project"},
        {ID_FILE_MRU_FILE1 + 2, "Open this project"},
        {ID_FILE_MRU_FILE1 + 3, "Open this project"},
        {ID_APP_EXIT, "Quit the program\nExit"},
        {ID_APP_ABOUT, "Show the program's version\nAbout"},
        {ID_EDIT_UNDO, "Undo the last change\nUndo"},
        {ID_EDIT_CUT, "Cut the selection\nCut"},
        {ID_EDIT_COPY, "Copy the selection\nCopy"},
        {ID_EDIT_PASTE, "Paste what was copied\nPaste"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToolbar"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nStatus Bar"},
        {ID_NEXT_PANE, "Go to the next pane\nNext Pane"},
        {ID_PREV_PANE, "Go to the previous pane\nPrevious Pane"},
    };
    return table;
}

// Returns a copy of the whole text, newline included, so a caller who wants only the prompt or the
// tooltip has to split it. ID_APP_EXIT, for example, yields "Quit the program\nExit".
std::string LoadResString(UINT id)
{
    const STRINGTABLE& t = StringTable();
    auto it = t.find(id);
    // An unknown id is not an error: ID_POST_CURRENT has no entry and gives an empty string, which
    // a caller can't tell from an entry whose text is empty.
    return it == t.end() ? std::string() : it->second;
}

// Has to run before a window or dialog that relies on these resources is created.
void RegisterResources()
{
    // Menu, accelerators and toolbar share IDR_QUINTATYPE, which is also the key of the document
    // string in StringTable. MFC loads a frame's resources by a single id, so these uses have to
    // change together.
    AfxRegisterMenu(IDR_QUINTATYPE, MainMenu());
    AfxRegisterAccelerators(IDR_QUINTATYPE, MainAccelerators());
    AfxRegisterToolBar(IDR_QUINTATYPE, MainToolBar());
    RegisterDialogTemplates();
    RegisterBitmaps();
    RegisterDeltaResources();
    RegisterSourceResources();
    RegisterDeviceResources();
    RegisterRadiationPatternResources();
    RegisterStructureResources();
}
