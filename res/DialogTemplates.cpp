// Every dialog template of the program, by id.
#include "QuintaraRes.h"
#include "ScrollControls.h"

namespace {

// Holds the fixed layouts of the program's dialogs as constants and submits them in one pass
// through RegisterDialogTemplates, along with three templates obtained from functions. Each entry
// gives id, caption, width, height, style, font, font size and then the controls, with positions
// and sizes in dialog units that scale with the font. Controls with id -1 are decoration that code
// does not address, while the others are reached by id. The order of the controls is also their
// tab order, so rearranging entries changes keyboard navigation.
const DLGTEMPLATE kAboutTemplate = {
    IDD_ABOUTBOX,
    "About Quintara",
    235,
    75,
    WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    {
        {DlgCtrl::Icon, -1, "128", 11, 17, 20, 20},
        {DlgCtrl::LText, -1, "Quintara Version 0.2", 40, 10, 119, 8},
        {DlgCtrl::LText, -1, "Advanced Time-Domain Full-Wave Electromagnetic simulator", 40, 25, 188, 8},
        {DlgCtrl::LText, -1, "Warning!! This software is not bug free!!", 40, 40, 188, 8},
        {DlgCtrl::DefPushButton, IDOK, "OK", 178, 54, 50, 14, WS_GROUP | WS_TABSTOP},
    },
};

// The scale under the graph is fixed text, so whatever draws in the frame has to spread 0 to 100
// percent over its full width. The frame runs from 22 to 176, which puts 25 percent at 60.5, where
// the label starting at 58 sits; the left-hand 0 at y 69 marks the middle of the 90-unit height.
// Parameter starts disabled and stays so until code enables it.
const DLGTEMPLATE kProgressTemplate = {
    IDD_PROGRESS,
    "Computation Progress",
    204,
    159,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    {
        {DlgCtrl::PushButton, IDC_STOP, "Stop", 41, 136, 39, 14},
        {DlgCtrl::PushButton, IDC_PARAMETER, "Parameter", 120, 136, 39, 14, WS_DISABLED},
        {DlgCtrl::Frame, IDC_GRAPH_FRAME, "", 22, 25, 154, 90, SS_ETCHEDFRAME},
        {DlgCtrl::LText, -1, "0", 13, 69, 8, 8},
        {DlgCtrl::LText, -1, "0", 23, 117, 8, 8},
        {DlgCtrl::LText, -1, "25", 58, 117, 8, 8},
        {DlgCtrl::LText, -1, "50", 95, 117, 8, 8},
        {DlgCtrl::LText, -1, "75", 134, 117, 8, 8},
        {DlgCtrl::LText, -1, "100", 166, 117, 12, 8},
        {DlgCtrl::LText, -1, "%", 183, 117, 8, 8},
        {DlgCtrl::Edit, IDC_CIRCUIT, "", 73, 6, 58, 12, ES_CENTER | ES_READONLY | WS_DISABLED},
    },
};

// The two check boxes toggle by themselves and independently, so the user can confirm with both,
// one or neither ticked. The template sets no initial ticks; the dialog's code has to supply them
// and interpret the combination.
const DLGTEMPLATE kSimulationOptionTemplate = {
    IDD_SIMULATION_OPTION,
    "Simulation Option",
    239,
    145,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    {
        {DlgCtrl::LText, -1, "You are about to start simulation. Choose how you want to do the simulation ....", 27,
         22, 184, 27},
        {DlgCtrl::AutoCheckBox, IDC_REFERENCE_CIRCUIT, "Reference Circuit", 54, 69, 71, 10, WS_TABSTOP},
        {DlgCtrl::AutoCheckBox, IDC_MAIN_CIRCUIT, "Main Circuit", 54, 85, 53, 10, WS_TABSTOP},
        {DlgCtrl::DefPushButton, IDOK, "OK", 63, 120, 50, 14, WS_TABSTOP},
        {DlgCtrl::PushButton, IDCANCEL, "Cancel", 157, 120, 50, 14, WS_TABSTOP},
    },
};

// OK is the default button, so pressing Enter confirms quitting, while Escape and the close box
// arrive as IDCANCEL.
const DLGTEMPLATE kQuitTemplate = {
    IDD_QUIT,
    "Quiting",
    186,
    71,
    WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    {
        {DlgCtrl::CText, -1, "Do you really want to quit ?", 18, 16, 150, 10},
        {DlgCtrl::DefPushButton, IDOK, "OK", 29, 44, 50, 14, WS_TABSTOP},
        {DlgCtrl::PushButton, IDCANCEL, "Cancel", 107, 44, 50, 14, WS_TABSTOP},
    },
};

// The buttons read Yes and No but report IDOK and IDCANCEL, so a caller must test for IDOK and not
// IDYES. Escape and the close box also give IDCANCEL, which means that by the result alone a
// dismissed question looks the same as an answer of No.
const DLGTEMPLATE kSaveChangeTemplate = {
    IDD_SAVE_CHANGE,
    "Save change",
    186,
    71,
    WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    {
        {DlgCtrl::CText, -1, "Save current project ?", 18, 16, 150, 10},
        {DlgCtrl::DefPushButton, IDOK, "Yes", 29, 44, 50, 14, WS_TABSTOP},
        {DlgCtrl::PushButton, IDCANCEL, "No", 107, 44, 50, 14, WS_TABSTOP},
    },
};

// Enter takes the default OK and so confirms the stop; Cancel, Escape and the close box all report
// IDCANCEL.
const DLGTEMPLATE kSimulationStopTemplate = {
    IDD_SIMULATION_STOP,
    "Stop Simulation",
    188,
    105,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    {
        {DlgCtrl::CText, -1, "Really want to stop ?", 24, 32, 140, 10},
        {DlgCtrl::DefPushButton, IDOK, "OK", 34, 68, 50, 14},
        {DlgCtrl::PushButton, IDCANCEL, "Cancel", 104, 68, 50, 14},
    },
};

// The current and maximum layer are disabled edits, filled by code and only for display. The new
// layer can only be picked from the combo's list, not typed, so the code must fill that list
// before a choice is possible. The combo's height of 58 covers the dropped list as well as the
// closed box; reducing it to the height of an edit would leave no room for entries.
const DLGTEMPLATE kLayerChangeTemplate = {
    IDD_LAYER_CHANGE,
    "Change Layer",
    133,
    98,
    WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    {
        {DlgCtrl::DefPushButton, IDOK, "OK", 7, 71, 50, 14, WS_TABSTOP},
        {DlgCtrl::PushButton, IDCANCEL, "Cancel", 76, 71, 50, 14, WS_TABSTOP},
        {DlgCtrl::ComboBox, IDC_LAYER_NO, "", 77, 19, 39, 58, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {DlgCtrl::Edit, IDC_CURRENT_LAYER, "", 15, 19, 34, 12, WS_DISABLED},
        {DlgCtrl::LText, -1, "Current Layer", 13, 9, 43, 8},
        {DlgCtrl::LText, -1, "Layer No", 83, 9, 30, 8},
        {DlgCtrl::Edit, IDC_MAX_LAYER, "", 15, 50, 34, 12, WS_DISABLED},
        {DlgCtrl::LText, -1, "Maximum Layer", 7, 39, 50, 8},
    },
};

// Pages of the parameter sheet are child dialogs; the caption is the tab's text.
const DLGTEMPLATE kDomainTemplate = {
    IDD_DOMAIN,
    "Domain",
    331,
    242,
    WS_CHILD | WS_CAPTION,
    "MS Sans Serif",
    8,
    {
        {DlgCtrl::GroupBox, -1, "Domain Size", 20, 7, 297, 148},
        {DlgCtrl::LText, -1, "imax", 31, 49, 18, 8},
        {DlgCtrl::Edit, IDC_IMAX, "", 51, 48, 27, 12, ES_AUTOHSCROLL | WS_TABSTOP},
        {DlgCtrl::LText, -1, "jmax", 31, 67, 18, 8},
        {DlgCtrl::Edit, IDC_JMAX, "", 51, 66, 27, 12, ES_AUTOHSCROLL | WS_TABSTOP},
        {DlgCtrl::LText, -1, "kmax", 31, 85, 18, 8},
        {DlgCtrl::Edit, IDC_KMAX, "", 51, 84, 27, 12, ES_AUTOHSCROLL | WS_TABSTOP},
        {DlgCtrl::LText, -1, "nmax", 31, 103, 18, 8},
        {DlgCtrl::Edit, IDC_NMAX, "", 51, 102, 27, 12, ES_AUTOHSCROLL | WS_TABSTOP},
        {DlgCtrl::Bitmap, -1, "195", 93, 15, 216, 130},
        {DlgCtrl::GroupBox, IDC_ABC_GROUP, "ABC", 20, 164, 104, 65},
        {DlgCtrl::AutoRadioButton, IDC_MUR, "Mur", 31, 180, 27, 10, WS_GROUP | WS_TABSTOP},
        {DlgCtrl::AutoRadioButton, IDC_PML, "PML", 31, 196, 30, 10, WS_DISABLED},
        {DlgCtrl::LText, -1, "PML Layers", 73, 185, 40, 8, WS_GROUP},
        {DlgCtrl::Edit, IDC_PML_LAYERS, "", 78, 198, 27, 12, ES_AUTOHSCROLL | WS_DISABLED | WS_TABSTOP},
        {DlgCtrl::AutoCheckBox, IDC_DEBUG_FLAG, "Write out debug flag", 189, 174, 76, 10, WS_TABSTOP},
    },
};

// Each axis has the same set: an empty static for its navigator, two buttons to move the plane, an
// editable index, a disabled maximum and a View button. The navigator and plane button ids also
// appear in the Structural View template; that works because ids need to be unique only within one
// dialog, but renumbering one affects both. The circuit button has no caption here, so code has to
// set its text. Close is the default button with IDOK, so Enter pressed in an index box ends up as
// IDOK unless the dialog intercepts it.
const DLGTEMPLATE kCircuitViewControlTemplate = {
    IDD_CIRCUIT_VIEW_CONTROL,
    "Circuit View Control",
    455,
    82,
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    {
        {DlgCtrl::DefPushButton, IDOK, "&Close", 398, 61, 50, 14, WS_TABSTOP},
        {DlgCtrl::LText, IDC_NAVIGATOR_X, "", 7, 11, 53, 32},
        {DlgCtrl::LText, IDC_NAVIGATOR_Y, "", 80, 12, 53, 31},
        {DlgCtrl::LText, IDC_NAVIGATOR_Z, "", 155, 12, 53, 31},
        {DlgCtrl::LText, -1, "Normal - to - X", 10, 2, 48, 8},
        {DlgCtrl::LText, -1, "Normal - to - Y", 86, 2, 48, 8},
        {DlgCtrl::LText, -1, "Normal - to - Z", 161, 2, 49, 8},
        {DlgCtrl::PushButton, IDC_PLANE_X_LEFT, "<", 22, 43, 7, 8},
        {DlgCtrl::PushButton, IDC_PLANE_X_RIGHT, ">", 40, 43, 7, 8},
        {DlgCtrl::PushButton, IDC_PLANE_Y_DOWN, "v", 124, 43, 7, 8},
        {DlgCtrl::PushButton, IDC_PLANE_Y_UP, "^", 135, 31, 7, 8},
        {DlgCtrl::PushButton, IDC_PLANE_Z_DOWN, "v", 210, 29, 7, 8},
        {DlgCtrl::PushButton, IDC_PLANE_Z_UP, "^", 210, 13, 7, 8},
        {DlgCtrl::LText, -1, "i", 15, 52, 8, 8},
        {DlgCtrl::LText, -1, "imax", 31, 52, 18, 8},
        {DlgCtrl::LText, -1, "j", 89, 52, 8, 8},
        {DlgCtrl::LText, -1, "jmax", 105, 52, 18, 8},
        {DlgCtrl::LText, -1, "k", 163, 52, 8, 8},
        {DlgCtrl::LText, -1, "kmax", 179, 52, 18, 8},
        {DlgCtrl::Edit, IDC_CVC_INDEX_I, "", 7, 63, 21, 12, ES_AUTOHSCROLL | WS_TABSTOP},
        {DlgCtrl::Edit, IDC_CVC_IMAX, "", 29, 63, 21, 12, ES_AUTOHSCROLL | WS_DISABLED},
        {DlgCtrl::PushButton, IDC_CVC_VIEW_X, "View", 51, 63, 19, 12, WS_TABSTOP},
        {DlgCtrl::Edit, IDC_CVC_INDEX_J, "", 81, 63, 21, 12, ES_AUTOHSCROLL | WS_TABSTOP},
        {DlgCtrl::Edit, IDC_CVC_JMAX, "", 103, 63, 21, 12, ES_AUTOHSCROLL | WS_DISABLED},
        {DlgCtrl::PushButton, IDC_CVC_VIEW_Y, "View", 125, 63, 19, 12, WS_TABSTOP},
        {DlgCtrl::Edit, IDC_CVC_INDEX_K, "", 155, 63, 21, 12, ES_AUTOHSCROLL | WS_TABSTOP},
        {DlgCtrl::Edit, IDC_CVC_KMAX, "", 177, 63, 21, 12, ES_AUTOHSCROLL | WS_DISABLED},
        {DlgCtrl::PushButton, IDC_CVC_VIEW_Z, "View", 199, 63, 19, 12, WS_TABSTOP},
        {DlgCtrl::GroupBox, -1, "", 230, 0, 153, 75},
        {DlgCtrl::AutoCheckBox, IDC_CVC_PEC_CELLS, "PEC Cells", 239, 8, 47, 10, WS_TABSTOP},
        {DlgCtrl::AutoCheckBox, IDC_CVC_PEC_OUTLINE, "PEC Outline", 239, 24, 54, 10, WS_TABSTOP},
        {DlgCtrl::AutoCheckBox, IDC_CVC_GRID, "Grid", 239, 40, 29, 10, WS_TABSTOP},
        {DlgCtrl::AutoCheckBox, IDC_CVC_DIELECTRICS, "Dielectrics", 305, 10, 49, 10, WS_TABSTOP},
        {DlgCtrl::AutoCheckBox, IDC_CVC_DIELECTRICS_OUTLINE, "Dielectrics Outline", 305, 24, 73, 10, WS_TABSTOP},
        {DlgCtrl::LText, -1, "Viewing", 404, 6, 26, 8},
        {DlgCtrl::PushButton, IDC_CVC_CIRCUIT, "", 401, 16, 35, 12, WS_TABSTOP},
        {DlgCtrl::LText, -1, "Zoom", 406, 32, 19, 8},
        {DlgCtrl::ComboBox, IDC_CVC_ZOOM, "", 402, 42, 25, 88, CBS_DROPDOWNLIST | WS_TABSTOP},
    },
};

// The large view occupies 9 to 286 across and 4 to 178 down, with the scroll bars along its bottom
// and right edges and the cursor sliders outside them. The sliders are longer than the view: the
// horizontal one runs from 3 to 288 and the vertical one from 0 to 182, so a thumb's position on
// screen is not directly a position in the view. Moving or resizing the view means moving these
// four controls with it. The H and V boxes are disabled and only display the cursor, and the
// navigators below run Z, Y, X from left to right.
const DLGTEMPLATE kParameterViewTemplate = {
    IDD_PARAMETER_VIEW,
    "Structural View",
    312,
    345,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    {
        {DlgCtrl::DefPushButton, IDOK, "Close", 142, 328, 29, 14, WS_TABSTOP},
        {DlgCtrl::LText, IDC_BIG_VIEW_FRAME, "", 9, 4, 277, 174},
        {DlgCtrl::ScrollBar, IDC_SVIEW_SCROLL_H, "", 9, 178, 275, 8, SBS_HORZ},
        {DlgCtrl::ScrollBar, IDC_SVIEW_SCROLL_V, "", 287, 5, 8, 174, SBS_VERT},
        {DlgCtrl::Trackbar, IDC_CURSOR_SLIDER_H, "Slider1", 3, 186, 285, 11, TBS_HORZ | TBS_NOTICKS | WS_TABSTOP},
        {DlgCtrl::Trackbar, IDC_CURSOR_SLIDER_V, "Slider2", 295, 0, 12, 182, TBS_VERT | TBS_NOTICKS | WS_TABSTOP},
        {DlgCtrl::GroupBox, -1, "", 9, 199, 157, 40},
        {DlgCtrl::AutoCheckBox, IDC_SVIEW_PEC_CELLS, "PEC Cells", 18, 208, 47, 10, WS_TABSTOP},
        {DlgCtrl::AutoCheckBox, IDC_SVIEW_PEC_OUTLINE, "PEC Outline", 18, 224, 54, 10, WS_TABSTOP},
        {DlgCtrl::AutoCheckBox, IDC_SVIEW_DIELECTRICS, "Dielectrics", 85, 209, 49, 10, WS_TABSTOP},
        {DlgCtrl::AutoCheckBox, IDC_SVIEW_DIELECTRICS_OUTLINE, "Dielectrics Outline", 85, 224, 73, 10, WS_TABSTOP},
        {DlgCtrl::CText, -1, "H", 197, 200, 21, 8},
        {DlgCtrl::Edit, IDC_CURSOR_H, "", 197, 209, 21, 12, ES_CENTER | WS_DISABLED},
        {DlgCtrl::CText, -1, "V", 221, 200, 21, 8},
        {DlgCtrl::Edit, IDC_CURSOR_V, "", 221, 209, 21, 12, ES_CENTER | WS_DISABLED},
        {DlgCtrl::LText, -1, "Zoom", 269, 200, 25, 8},
        {DlgCtrl::ComboBox, IDC_SVIEW_ZOOM, "", 269, 210, 25, 88, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {DlgCtrl::CText, -1, "Normal - to - Z", 39, 246, 53, 8},
        {DlgCtrl::LText, IDC_NAVIGATOR_Z, "", 39, 256, 53, 31},
        {DlgCtrl::CText, -1, "Normal - to - Y", 126, 246, 53, 8},
        {DlgCtrl::LText, IDC_NAVIGATOR_Y, "", 126, 256, 53, 31},
        {DlgCtrl::CText, -1, "Normal - to - X", 214, 246, 53, 8},
        {DlgCtrl::LText, IDC_NAVIGATOR_X, "", 214, 256, 53, 32},
        {DlgCtrl::PushButton, IDC_PLANE_Z_UP, "^", 93, 259, 7, 8},
        {DlgCtrl::PushButton, IDC_PLANE_Z_DOWN, "v", 93, 274, 7, 8},
        {DlgCtrl::PushButton, IDC_PLANE_Y_UP, "^", 180, 276, 7, 8},
        {DlgCtrl::PushButton, IDC_PLANE_Y_DOWN, "v", 169, 288, 7, 8},
        {DlgCtrl::PushButton, IDC_PLANE_X_LEFT, "<", 229, 289, 7, 8},
        {DlgCtrl::PushButton, IDC_PLANE_X_RIGHT, ">", 247, 289, 7, 8},
        {DlgCtrl::CText, -1, "k", 37, 302, 21, 8},
        {DlgCtrl::Edit, IDC_SVIEW_K, "", 37, 311, 21, 12, ES_CENTER | WS_TABSTOP},
        {DlgCtrl::CText, -1, "kmax", 59, 302, 21, 8},
        {DlgCtrl::Edit, IDC_SVIEW_KMAX, "", 59, 311, 21, 12, ES_CENTER},
        {DlgCtrl::PushButton, IDC_SVIEW_VIEW_Z, "View", 81, 311, 19, 12, WS_TABSTOP},
        {DlgCtrl::CText, -1, "j", 125, 302, 21, 8},
        {DlgCtrl::Edit, IDC_SVIEW_J, "", 125, 311, 21, 12, ES_CENTER | WS_TABSTOP},
        {DlgCtrl::CText, -1, "jmax", 147, 302, 21, 8},
        {DlgCtrl::Edit, IDC_SVIEW_JMAX, "", 147, 311, 21, 12, ES_CENTER},
        {DlgCtrl::PushButton, IDC_SVIEW_VIEW_Y, "View", 169, 311, 19, 12, WS_TABSTOP},
        {DlgCtrl::CText, -1, "i", 213, 302, 21, 8},
        {DlgCtrl::Edit, IDC_SVIEW_I, "", 213, 311, 21, 12, ES_CENTER | WS_TABSTOP},
        {DlgCtrl::CText, -1, "imax", 235, 302, 21, 8},
        {DlgCtrl::Edit, IDC_SVIEW_IMAX, "", 235, 311, 21, 12, ES_CENTER},
        {DlgCtrl::PushButton, IDC_SVIEW_VIEW_X, "View", 257, 311, 19, 12, WS_TABSTOP},
    },
};

} // namespace

// Must run after this file's constants have been initialised, so it should be called from running
// code and not from another file's static initialiser, where the order is not defined. The Delta
// and Device pages are not included: RegisterDeltaResources and RegisterDeviceResources submit
// those, so calling this function alone leaves them unregistered.
void RegisterDialogTemplates()
{
    // The list holds addresses so that looping does not copy the templates and their control
    // lists. A constant added above is not registered until its address is added here too.
    for (const DLGTEMPLATE* t : {&kAboutTemplate, &kProgressTemplate, &kSimulationOptionTemplate, &kQuitTemplate,
                                 &kSaveChangeTemplate, &kSimulationStopTemplate, &kLayerChangeTemplate,
                                 &kDomainTemplate, &kCircuitViewControlTemplate, &kParameterViewTemplate})
        AfxRegisterDialogTemplate(*t);
    // The Post Processing and FDTD Parameters templates are statics inside their functions, built
    // on the first call, so they do not depend on the order of start-up initialisation.
    AfxRegisterDialogTemplate(PostProcessingTemplate());
    AfxRegisterDialogTemplate(ReferenceCopyTemplate());
    AfxRegisterDialogTemplate(FDTDParameterTemplate());
}
