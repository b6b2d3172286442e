// The "FDTD Parameters" dialog's template (149): a list box over the dialog and a Close button.
#include "QuintaraRes.h"

const DLGTEMPLATE& FDTDParameterTemplate()
{
    static const DLGTEMPLATE t = {
        IDD_FDTD_PARAMETER,
        "FDTD Parameters",
        238,
        220,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        "MS Sans Serif",
        8,
        {
            {DlgCtrl::ListBox, IDC_FDTD_PARAMETER_LIST, "", 7, 7, 224, 184, WS_VSCROLL | WS_TABSTOP},
            {DlgCtrl::PushButton, IDC_FDTD_PARAMETER_CLOSE, "Close", 94, 199, 50, 14, WS_TABSTOP},
        },
    };
    return t;
}
