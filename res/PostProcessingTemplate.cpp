// The Post Processing dialog's template (168): the result graph over the frame 1121, the plot
// window's boxes around it, the cursor slider, the window entries and the curve list.
#include "CommonCtrl.h"
#include "QuintaraRes.h"

// Lays out the result graph with its axis boxes, cursor slider, range entries and curve list, and
// hands out the one shared template for registration. The graph area runs from 39 to 306 across
// and 13 to 198 down; the disabled edits around it only display the limits and labels of the
// plotted window. New limits are typed into the separate Min and Max boxes, next to the View and
// Reset buttons. The slider runs from 35 to 309, slightly beyond the graph at both ends, and the
// curve list allows one selection, which stays visible without focus.
const DLGTEMPLATE& PostProcessingTemplate()
{
    static const DLGTEMPLATE t = {
        IDD_POST_PROCESSING,
        "Post Processing Dialog",
        323,
        314,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME,
        "MS Sans Serif",
        8,
        {
            {DlgCtrl::LText, IDC_PP_GRAPH_FRAME, "", 39, 13, 267, 185},
            {DlgCtrl::Edit, IDC_PP_WINDOW_Y_MAX, "", 4, 13, 31, 12, WS_DISABLED},
            {DlgCtrl::Edit, IDC_PP_Y_LABEL, "", 4, 87, 21, 14, WS_DISABLED},
            {DlgCtrl::Edit, IDC_PP_WINDOW_Y_MIN, "", 4, 189, 33, 12, WS_DISABLED},
            {DlgCtrl::Edit, IDC_PP_WINDOW_X_MIN, "", 39, 199, 38, 12, WS_DISABLED},
            {DlgCtrl::Edit, IDC_PP_X_LABEL, "", 149, 200, 71, 12, WS_DISABLED},
            {DlgCtrl::Edit, IDC_PP_WINDOW_X_MAX, "", 289, 198, 30, 12, WS_DISABLED},
            {DlgCtrl::Trackbar, IDC_PP_CURSOR, "Slider1", 35, 210, 274, 11, TBS_HORZ | TBS_NOTICKS | WS_TABSTOP},
            {DlgCtrl::GroupBox, -1, "", 11, 227, 110, 72},
            {DlgCtrl::LText, -1, "Min", 45, 237, 12, 8},
            {DlgCtrl::LText, -1, "Max", 87, 237, 14, 8},
            {DlgCtrl::LText, -1, "X", 17, 249, 8, 8},
            {DlgCtrl::Edit, IDC_PP_X_MIN, "", 33, 247, 36, 12, ES_AUTOHSCROLL | WS_TABSTOP},
            {DlgCtrl::Edit, IDC_PP_X_MAX, "", 73, 247, 36, 12, ES_AUTOHSCROLL | WS_TABSTOP},
            {DlgCtrl::LText, -1, "Y", 17, 266, 8, 8},
            {DlgCtrl::Edit, IDC_PP_Y_MIN, "", 33, 263, 36, 12, ES_AUTOHSCROLL | WS_TABSTOP},
            {DlgCtrl::Edit, IDC_PP_Y_MAX, "", 73, 263, 36, 12, ES_AUTOHSCROLL | WS_TABSTOP},
            {DlgCtrl::PushButton, IDC_PP_VIEW, "View", 39, 279, 22, 14, WS_TABSTOP},
            {DlgCtrl::PushButton, IDC_PP_RESET, "Reset", 83, 279, 22, 14, WS_TABSTOP},
            {DlgCtrl::LText, -1, "H", 145, 222, 8, 8},
            {DlgCtrl::LText, -1, "V", 185, 222, 8, 8},
            {DlgCtrl::Edit, IDC_PP_CURSOR_H, "", 131, 234, 36, 12, ES_AUTOHSCROLL | WS_TABSTOP},
            {DlgCtrl::Edit, IDC_PP_CURSOR_V, "", 171, 234, 36, 12, ES_AUTOHSCROLL | WS_TABSTOP},
            {DlgCtrl::LText, -1, "Curve List", 268, 225, 32, 8},
            {DlgCtrl::ListView, IDC_PP_CURVE_LIST, "List1", 215, 234, 97, 64,
             LVS_SMALLICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
            {DlgCtrl::DefPushButton, IDOK, "Close", 154, 293, 28, 14, WS_TABSTOP},
        },
    };
    // The reference stays valid for the rest of the run because the template is static; later
    // calls return the same object without rebuilding it.
    return t;
}
