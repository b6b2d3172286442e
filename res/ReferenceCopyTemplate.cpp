// The Copy Main -> Reference dialog's template (203): a check box per group of structure, the
// Copy All and Copy None buttons, OK and Cancel.
#include "QuintaraRes.h"

// Returns the one template of the copy dialog, built on the first call and shared by later ones.
// It only describes layout, styles and ids; which boxes start checked and what the two copy
// buttons do is not set here. OK is the default button, so Enter normally chooses it.
const DLGTEMPLATE& ReferenceCopyTemplate()
{
    // The static makes the returned reference valid after the call. Check boxes stand in three
    // columns at x = 13, 103 and 230, inside a frame that ends at 273 x 132. Their ids are not one
    // unbroken run: 1292 is Copy All, between the boxes 1291 and 1294, so a loop over the range
    // would hit the button. Some numbers also serve other dialogs, which works because an id is
    // looked up within its own dialog.
    static const DLGTEMPLATE t = {
        IDD_REFERENCE_COPY,
        "Copy Main -> Reference",
        280,
        192,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        "MS Sans Serif",
        8,
        {
            {DlgCtrl::AutoCheckBox, IDC_COPY_DOMAIN_SIZE, "Domain Size", 13, 16, 54, 10, WS_TABSTOP},
            {DlgCtrl::AutoCheckBox, IDC_COPY_NORMAL_DIELECTRIC, "Normal Dielectric", 13, 35, 68, 10, WS_TABSTOP},
            {DlgCtrl::AutoCheckBox, IDC_COPY_PEC_STRIP_X, "PEC Strip (Normal-to-X)", 13, 53, 86, 10, WS_TABSTOP},
            {DlgCtrl::AutoCheckBox, IDC_COPY_PEC_STRIP_Y, "PEC Strip (Normal-to-Y)", 13, 72, 86, 10, WS_TABSTOP},
            {DlgCtrl::AutoCheckBox, IDC_COPY_PEC_STRIP_Z, "PEC Strip (Normal-to-Z)", 13, 91, 86, 10, WS_TABSTOP},
            {DlgCtrl::AutoCheckBox, IDC_COPY_NORMAL_PEC, "Normal PEC", 13, 111, 53, 10, WS_TABSTOP},
            {DlgCtrl::AutoCheckBox, IDC_COPY_CYLINDRICAL_PEC_X, "Cylindrical PEC (Normal-to-X)", 103, 16, 103, 10,
             WS_TABSTOP},
            {DlgCtrl::AutoCheckBox, IDC_COPY_CYLINDRICAL_PEC_Y, "Cylindrical PEC (Normal-to-Y)", 103, 33, 104, 10,
             WS_TABSTOP},
            {DlgCtrl::AutoCheckBox, IDC_COPY_CYLINDRICAL_PEC_Z, "Cylindrical PEC (Normal-to-Z)", 103, 54, 103, 10,
             WS_TABSTOP},
            {DlgCtrl::AutoCheckBox, IDC_COPY_CYLINDRICAL_DIELECTRIC_X, "Cylindrical Dielectric (Normal-to-X)", 103, 73,
             118, 10, WS_TABSTOP},
            {DlgCtrl::AutoCheckBox, IDC_COPY_CYLINDRICAL_DIELECTRIC_Y, "Cylindrical Dielectric (Normal-to-Y)", 103, 91,
             118, 10, WS_TABSTOP},
            {DlgCtrl::AutoCheckBox, IDC_COPY_CYLINDRICAL_DIELECTRIC_Z, "Cylindrical Dielectric (Normal-to-Z)", 103,
             111, 118, 10, WS_TABSTOP},
            {DlgCtrl::AutoCheckBox, IDC_COPY_DEVICE, "Device", 230, 16, 38, 10, WS_TABSTOP},
            {DlgCtrl::PushButton, IDC_COPY_ALL, "Copy All", 38, 140, 40, 14, WS_TABSTOP},
            {DlgCtrl::PushButton, IDC_COPY_NONE, "Copy None", 38, 158, 40, 14, WS_TABSTOP},
            {DlgCtrl::GroupBox, -1, "", 7, 7, 266, 125},
            {DlgCtrl::DefPushButton, IDOK, "OK", 115, 171, 40, 14, WS_TABSTOP},
            {DlgCtrl::PushButton, IDCANCEL, "Cancel", 168, 171, 40, 14, WS_TABSTOP},
        },
    };
    return t;
}
