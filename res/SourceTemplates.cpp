// The templates of the Source page (163) and the Observation page (154), each with its delete
// confirmation (161, 150).
#include "QuintaraRes.h"

namespace {

// Lays out the Source page in dialog units, each control given as x, y, width and height. One row
// of entry fields at y 36 has its labels above at y 26, and the list of entries starts below at y
// 51. Labels use the id -1 because no code needs to address them.
std::vector<DLGCONTROL> SourceControls()
{
    // ES_AUTOHSCROLL lets a value longer than these narrow boxes be typed; without it an edit
    // control stops taking characters at its right edge.
    const DWORD edit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    // LBS_NOTIFY makes a list report selection changes to its dialog. LBS_NOINTEGRALHEIGHT keeps
    // the given height, where a list box would otherwise shrink to a whole number of rows, which
    // matters for the pickers that are just 12 units high.
    const DWORD selector = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
    // The six index boxes stand 20 units apart and are 19 wide: "is" covers 95 to 114 and "ie"
    // starts at 115. The large list adds LBS_USETABSTOPS so that tab characters in a row line up
    // as columns. Two buttons read "Change", one for the entry row and one for the Number box, and
    // only their ids tell them apart.
    std::vector<DLGCONTROL> c = {
        {DlgCtrl::GroupBox, -1, "", 7, 7, 374, 188},
        {DlgCtrl::LText, -1, "No", 17, 26, 10, 8, WS_GROUP},
        {DlgCtrl::Edit, IDC_SOURCE_NO, "", 14, 36, 16, 12, edit},
        {DlgCtrl::LText, -1, "Type", 39, 26, 17, 8, WS_GROUP},
        {DlgCtrl::ListBox, IDC_SOURCE_TYPE, "", 32, 36, 32, 12, selector},
        {DlgCtrl::LText, -1, "PO", 71, 26, 11, 8, WS_GROUP},
        {DlgCtrl::ListBox, IDC_SOURCE_PO, "", 64, 36, 31, 12, selector},
        {DlgCtrl::LText, -1, "is", 103, 26, 8, 8, WS_GROUP},
        {DlgCtrl::LText, -1, "ie", 123, 26, 8, 8, WS_GROUP},
        {DlgCtrl::LText, -1, "js", 143, 26, 8, 8, WS_GROUP},
        {DlgCtrl::LText, -1, "je", 163, 26, 8, 8, WS_GROUP},
        {DlgCtrl::LText, -1, "ks", 181, 26, 8, 8, WS_GROUP},
        {DlgCtrl::LText, -1, "ke", 201, 26, 8, 8, WS_GROUP},
        {DlgCtrl::Edit, IDC_SOURCE_IS, "", 95, 36, 19, 12, edit},
        {DlgCtrl::Edit, IDC_SOURCE_IE, "", 115, 36, 19, 12, edit},
        {DlgCtrl::Edit, IDC_SOURCE_JS, "", 135, 36, 19, 12, edit},
        {DlgCtrl::Edit, IDC_SOURCE_JE, "", 155, 36, 19, 12, edit},
        {DlgCtrl::Edit, IDC_SOURCE_KS, "", 175, 36, 19, 12, edit},
        {DlgCtrl::Edit, IDC_SOURCE_KE, "", 195, 36, 19, 12, edit},
        {DlgCtrl::LText, -1, "Waveform", 218, 26, 34, 9, WS_GROUP},
        {DlgCtrl::ListBox, IDC_SOURCE_WAVEFORM, "", 215, 36, 37, 12, selector},
        {DlgCtrl::LText, -1, "Start Freq", 263, 17, 20, 17, WS_GROUP},
        {DlgCtrl::Edit, IDC_SOURCE_START, "", 256, 36, 31, 12, edit},
        {DlgCtrl::LText, -1, "Stop Freq", 295, 18, 17, 17, WS_GROUP},
        {DlgCtrl::Edit, IDC_SOURCE_STOP, "", 288, 36, 30, 12, edit},
        {DlgCtrl::LText, -1, "(GHz)", 319, 39, 19, 8, WS_GROUP},
        {DlgCtrl::PushButton, IDC_SOURCE_CHANGE, "Change", 348, 34, 27, 14, WS_TABSTOP},
        {DlgCtrl::PushButton, IDC_SOURCE_DELETE, "Delete", 348, 50, 27, 14, WS_TABSTOP},
        {DlgCtrl::ListBox, IDC_SOURCE_LIST, "", 14, 51, 319, 134, selector | LBS_USETABSTOPS},
        {DlgCtrl::LText, -1, "Number", 342, 98, 25, 8, WS_GROUP},
        {DlgCtrl::Edit, IDC_SOURCE_NUMBER, "", 343, 110, 21, 12, edit},
        {DlgCtrl::PushButton, IDC_SOURCE_NUMBER_CHANGE, "Change", 340, 129, 27, 14, WS_TABSTOP},
    };
    return c;
}

// Follows the same pattern as SourceControls, with a Progress check box in place of the type,
// waveform and frequency fields. The index boxes stand 25 units apart and are 23 wide, and the
// list comes ahead of the entry fields in the order of controls.
std::vector<DLGCONTROL> ObservationControls()
{
    // These two style sets repeat those in SourceControls, so a change of style meant for both
    // pages has to be made twice.
    const DWORD edit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    const DWORD selector = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
    return {
        {DlgCtrl::GroupBox, -1, "", 7, 14, 338, 184},
        {DlgCtrl::ListBox, IDC_OBSERVATION_LIST, "", 62, 52, 241, 136, selector | LBS_USETABSTOPS},
        {DlgCtrl::LText, -1, "Number", 22, 120, 25, 8},
        {DlgCtrl::Edit, IDC_OBSERVATION_NUMBER, "", 23, 132, 21, 12, edit},
        {DlgCtrl::PushButton, IDC_OBSERVATION_NUMBER_CHANGE, "Change", 20, 148, 27, 14, WS_TABSTOP},
        {DlgCtrl::LText, -1, "No", 68, 25, 10, 8},
        {DlgCtrl::Edit, IDC_OBSERVATION_NO, "", 62, 36, 20, 12, edit},
        {DlgCtrl::LText, -1, "PO", 94, 25, 11, 8},
        {DlgCtrl::ListBox, IDC_OBSERVATION_PO, "", 85, 36, 29, 12, selector},
        {DlgCtrl::LText, -1, "is", 128, 25, 8, 8},
        {DlgCtrl::LText, -1, "ie", 152, 25, 8, 8},
        {DlgCtrl::LText, -1, "js", 179, 25, 8, 8},
        {DlgCtrl::LText, -1, "je", 203, 25, 8, 8},
        {DlgCtrl::LText, -1, "ks", 229, 25, 8, 8},
        {DlgCtrl::LText, -1, "ke", 251, 26, 8, 8},
        {DlgCtrl::Edit, IDC_OBSERVATION_IS, "", 119, 36, 23, 12, edit},
        {DlgCtrl::Edit, IDC_OBSERVATION_IE, "", 144, 36, 23, 12, edit},
        {DlgCtrl::Edit, IDC_OBSERVATION_JS, "", 169, 36, 23, 12, edit},
        {DlgCtrl::Edit, IDC_OBSERVATION_JE, "", 194, 36, 23, 12, edit},
        {DlgCtrl::Edit, IDC_OBSERVATION_KS, "", 219, 36, 23, 12, edit},
        {DlgCtrl::Edit, IDC_OBSERVATION_KE, "", 244, 36, 23, 12, edit},
        {DlgCtrl::LText, -1, "Progress", 270, 25, 29, 8},
        {DlgCtrl::AutoCheckBox, IDC_OBSERVATION_PROGRESS, "", 277, 38, 8, 8, WS_TABSTOP},
        {DlgCtrl::PushButton, IDC_OBSERVATION_CHANGE, "Change", 311, 34, 27, 14, WS_TABSTOP},
        {DlgCtrl::PushButton, IDC_OBSERVATION_DELETE, "Delete", 311, 51, 27, 14, WS_TABSTOP},
    };
}

// The Source and Observation delete confirmations, each with its own layout.
const DLGTEMPLATE kSourceDeleteTemplate = {
    IDD_SOURCE_DELETE, "Source Deleting", 187, 98, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif", 8,
    {
        {DlgCtrl::DefPushButton, IDOK, "OK", 35, 65, 50, 14, WS_TABSTOP},
        {DlgCtrl::PushButton, IDCANCEL, "Cancel", 109, 65, 50, 14, WS_TABSTOP},
        {DlgCtrl::LText, -1, "Warning !! You are deleting some of the data from the list.", 42, 18, 107, 21},
        {DlgCtrl::LText, -1, "Proceed ?", 41, 44, 32, 8},
    },
};

// Has the same size, buttons and wording as kSourceDeleteTemplate; the id and the caption differ.
// OK is the default button, so Enter confirms the deletion, while Escape counts as Cancel.
const DLGTEMPLATE kObservationDeleteTemplate = {
    IDD_OBSERVATION_DELETE, "Observation Deleting !!", 187, 98, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif", 8,
    {
        {DlgCtrl::DefPushButton, IDOK, "OK", 35, 65, 50, 14, WS_TABSTOP},
        {DlgCtrl::PushButton, IDCANCEL, "Cancel", 109, 65, 50, 14, WS_TABSTOP},
        {DlgCtrl::LText, -1, "Warning !! You are deleting some of the data from the list.", 42, 18, 107, 21},
        {DlgCtrl::LText, -1, "Proceed ?", 41, 44, 32, 8},
    },
};

} // namespace

// Registers both pages and both confirmations. The confirmations are constants at namespace scope,
// so this should be called after static initialisation, not from another global's constructor,
// where they might not be built yet.
void RegisterSourceResources()
{
    // WS_CHILD makes the page live inside a parent window, while the confirmations are WS_POPUP
    // windows of their own. The group box ends at 381 by 195, which leaves a margin of 7 units
    // inside the 388 by 202 page.
    static const DLGTEMPLATE page = {IDD_SOURCE, "Source", 388, 202, WS_CHILD | WS_CAPTION, "MS Sans Serif", 8,
                                     SourceControls()};
    AfxRegisterDialogTemplate(page);
    AfxRegisterDialogTemplate(kSourceDeleteTemplate);
    // Being static, the template is built once and stays alive after this function returns, so its
    // controls are not assembled again on a second call.
    static const DLGTEMPLATE observation = {IDD_OBSERVATION, "Observation", 352, 215, WS_CHILD | WS_CAPTION,
                                            "MS Sans Serif", 8, ObservationControls()};
    AfxRegisterDialogTemplate(observation);
    AfxRegisterDialogTemplate(kObservationDeleteTemplate);
}
