// Stand-in of the modeless Circuit View Control dialog until the structure viewers are built:
// it is made for the view and its window is never created, so the view keeps no pointer to it
// and the command shows nothing.
#pragma once

#include "WinDef.h"

// Posted by the view after Change Layer so that the dialog shows the new plane (0x6DF).
inline constexpr UINT WM_LAYER_CHANGED = WM_USER + 0x2DF;

class CQuintaraView;
class CWnd;

class CCircuitViewControlDlg {
public:
    explicit CCircuitViewControlDlg(CQuintaraView* pView);

    // Answers 1 when the modeless window was created: never, for the stand-in.
    BOOL Create();
    CWnd* SetActiveWindow();

    CQuintaraView* m_pView;
};
