/*
 * Turns button clicks, list choices and typed plane indices into calls on host_, and shows the
 * host's answers in the controls and the three navigator panes. The dialog keeps no plane, zoom or
 * circuit of its own apart from the copies the panes draw from. Step and View follow one path:
 * store the index, rebuild the plane's tables, then let ShowPlane set the titles and repaint. A
 * circuit switch comes back as messages that refresh the controls. OK, Cancel and Close all end in
 * EndDialogWindow, after which the object no longer exists.
 */
#include "CircuitViewControlDlg.h"

#include <algorithm>
#include <cstdlib>

#include "Format.h"
#include "Gdi.h"
#include "PlaneBuilder.h"

namespace {

// Per axis: index box, size box, decrease and increase buttons.
struct AxisControls {
    // Control ids, in the order the braces in ControlsOf fill them; down lowers the index and up
    // raises it, whatever the button's own name says about direction.
    int index, size, down, up;
};

// An axis other than 1 or 2 yields the Z controls, so callers that may hold another value have to
// check it first, as OnLayerChanged does.
AxisControls ControlsOf(int axis)
{
    switch (axis) {
    case 1: return {IDC_CVC_INDEX_I, IDC_CVC_IMAX, IDC_PLANE_X_LEFT, IDC_PLANE_X_RIGHT};
    case 2: return {IDC_CVC_INDEX_J, IDC_CVC_JMAX, IDC_PLANE_Y_DOWN, IDC_PLANE_Y_UP};
    default: return {IDC_CVC_INDEX_K, IDC_CVC_KMAX, IDC_PLANE_Z_DOWN, IDC_PLANE_Z_UP};
    }
}

// A control missing from the dialog template is skipped without a message.
void SetText(const CWnd& dlg, int id, const CString& text)
{
    if (CWnd* w = dlg.GetDlgItem(id))
        w->SetWindowText(text);
}

// A missing control reads as empty text, which std::atoi in View turns into plane 0.
CString TextOf(const CWnd& dlg, int id)
{
    CWnd* w = dlg.GetDlgItem(id);
    return w ? w->GetWindowText() : CString();
}

const char* CircuitLabel(int circuit)
{
    return circuit == 1 ? "Reference circuit | " : "Main circuit | ";
}

} // namespace

BEGIN_MESSAGE_MAP(CCircuitViewControlDlg, CDialog)
    ON_WM_CLOSE()
    ON_CBN_CLOSEUP(IDC_CVC_ZOOM, OnCloseupZoom)
    ON_BN_CLICKED(IDC_PLANE_X_LEFT, OnPlaneXLeft)
    ON_BN_CLICKED(IDC_PLANE_X_RIGHT, OnPlaneXRight)
    ON_BN_CLICKED(IDC_PLANE_Y_UP, OnPlaneYUp)
    ON_BN_CLICKED(IDC_PLANE_Y_DOWN, OnPlaneYDown)
    ON_BN_CLICKED(IDC_PLANE_Z_DOWN, OnPlaneZDown)
    ON_BN_CLICKED(IDC_PLANE_Z_UP, OnPlaneZUp)
    ON_BN_CLICKED(IDC_CVC_VIEW_X, OnViewX)
    ON_BN_CLICKED(IDC_CVC_VIEW_Y, OnViewY)
    ON_BN_CLICKED(IDC_CVC_VIEW_Z, OnViewZ)
    ON_BN_CLICKED(IDC_CVC_DIELECTRICS, OnDielectrics)
    ON_BN_CLICKED(IDC_CVC_DIELECTRICS_OUTLINE, OnDielectricsOutline)
    ON_BN_CLICKED(IDC_CVC_PEC_CELLS, OnPECCells)
    ON_BN_CLICKED(IDC_CVC_PEC_OUTLINE, OnPECOutline)
    ON_BN_CLICKED(IDC_CVC_GRID, OnGrid)
    ON_BN_CLICKED(IDC_CVC_CIRCUIT, OnSwitchCircuit)
    ON_MESSAGE(WM_LAYER_CHANGED, OnLayerChanged)
    ON_MESSAGE(WM_CIRCUIT_CHANGED, OnCircuitChanged)
    ON_MESSAGE(WM_DISABLE_VIEW_CONTROL, OnDisableViewControl)
    ON_MESSAGE(WM_ENABLE_VIEW_CONTROL, OnEnableViewControl)
END_MESSAGE_MAP()

CCircuitViewControlDlg::CCircuitViewControlDlg(CircuitViewHost& host) : CDialog(IDD, host.Parent()), host_(host) {}

BOOL CCircuitViewControlDlg::Create()
{
    return CDialog::Create(host_.Parent());
}

// Returns the common base of the three pane types, so loops over the axes need no case of their
// own. As in ControlsOf, any value but 1 and 2 means Z.
CPlaneNavigatorView& CCircuitViewControlDlg::Navigator(int axis)
{
    if (axis == 1)
        return m_navX;
    if (axis == 2)
        return m_navY;
    return m_navZ;
}

void CCircuitViewControlDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CVC_ZOOM, m_zoomList);
    DDX_Control(pDX, IDC_CVC_GRID, m_gridCheck);
    DDX_Control(pDX, IDC_CVC_PEC_CELLS, m_pecCellsCheck);
    DDX_Control(pDX, IDC_CVC_PEC_OUTLINE, m_pecOutlineCheck);
    DDX_Control(pDX, IDC_CVC_DIELECTRICS, m_dielectricsCheck);
    DDX_Control(pDX, IDC_CVC_DIELECTRICS_OUTLINE, m_dielectricsOutlineCheck);
}

// Pairs a display switch with its check box for the first fill in OnInitDialog; the click handlers
// name their box directly.
CButton& CCircuitViewControlDlg::Check(DisplaySwitch which)
{
    switch (which) {
    case DisplaySwitch::Grid: return m_gridCheck;
    case DisplaySwitch::PECCells: return m_pecCellsCheck;
    case DisplaySwitch::PECOutline: return m_pecOutlineCheck;
    case DisplaySwitch::Dielectrics: return m_dielectricsCheck;
    default: return m_dielectricsOutlineCheck;
    }
}

// The base call comes first because it attaches the list and check box members to their controls,
// and the code below uses them.
BOOL CCircuitViewControlDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    // Centred at the bottom of the area a maximized window takes.
    CRect outer;
    GetWindowRect(&outer);
    // With a maximized size of 1936 x 1056 and a dialog of 600 x 200, the corner lands at (1936 -
    // 600) / 2 = 668 and 1056 - 200 = 856.
    MoveWindow((GetSystemMetrics(SM_CXMAXIMIZED) - outer.Width()) / 2, GetSystemMetrics(SM_CYMAXIMIZED) - outer.Height(),
               outer.Width(), outer.Height(), TRUE);
    host_.Opened(GetSafeHwnd());

    // The rows must stay in the order of ZoomTable, because OnCloseupZoom hands the row number to
    // the host as the zoom index.
    for (int factor : host_.ZoomTable())
        m_zoomList.AddString(Fmt("%d", factor).c_str());
    m_zoomList.SetCurSel(host_.ZoomIndex());
    for (DisplaySwitch which : {DisplaySwitch::Grid, DisplaySwitch::PECCells, DisplaySwitch::PECOutline,
                                DisplaySwitch::Dielectrics, DisplaySwitch::DielectricsOutline})
        Check(which).SetCheck(host_.Display(which) == 1 ? BST_CHECKED : BST_UNCHECKED);

    // Listed from Z to X to match axis = 3 - n: n = 0 gives axis 3, n = 2 gives axis 1. Changing
    // one order without the other would put panes in the wrong places.
    const int places[3] = {IDC_NAVIGATOR_Z, IDC_NAVIGATOR_Y, IDC_NAVIGATOR_X};
    for (int n = 0; n < 3; ++n) {
        const int axis = 3 - n;
        CRect r;
        // The placeholder control only marks a position; its screen rectangle is converted to
        // client coordinates because a child window is placed in those.
        if (CWnd* place = GetDlgItem(places[n])) {
            place->GetWindowRect(&r);
            ScreenToClient(&r);
        }
        CPlaneNavigatorView& pane = Navigator(axis);
        pane.Create(nullptr, "", WS_CHILD | WS_VISIBLE, r, this, 0);
        pane.m_planeIndex = host_.PlaneIndex(axis);
        pane.m_planeAxis = host_.PlaneAxis();
    }
    // Runs after the panes are created, since it hands each its bound and repaints it.
    ShowGridSizes();
    for (int axis = 1; axis <= 3; ++axis)
        SetText(*this, ControlsOf(axis).index, Fmt("%d", host_.PlaneIndex(axis)));
    // The step group of the axis shown, so that a step acts on the plane the view shows.
    EnableStepGroup(host_.PlaneAxis());
    SetText(*this, IDC_CVC_CIRCUIT, host_.Circuit() == 0 ? "Main" : "Ref");
    return TRUE;
}

void CCircuitViewControlDlg::ShowGridSizes()
{
    for (int axis = 1; axis <= 3; ++axis) {
        const int size = host_.GridSize(axis);
        SetText(*this, ControlsOf(axis).size, Fmt("%d", size));
        // The size boxes only display the grid, so they are disabled against typing.
        if (CWnd* box = GetDlgItem(ControlsOf(axis).size))
            box->EnableWindow(FALSE);
        CPlaneNavigatorView& pane = Navigator(axis);
        pane.m_maxIndex = size;
        // A pane without a window still takes its bound; only the painting is left out.
        if (pane.GetSafeHwnd()) {
            pane.Invalidate(TRUE);
            pane.UpdateWindow();
        }
    }
}

// An axis outside 1 to 3 matches no group and leaves all three disabled.
void CCircuitViewControlDlg::EnableStepGroup(int axis)
{
    for (int a = 1; a <= 3; ++a) {
        const AxisControls c = ControlsOf(a);
        for (int id : {c.down, c.up, c.index})
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(a == axis);
    }
}

// Reads the index back from the host, so the caller must have stored the new one and rebuilt the
// plane before. The repaint comes last, when selection and titles already fit the new plane.
void CCircuitViewControlDlg::ShowPlane(int axis)
{
    host_.ClearSelection();
    const CString title = PlaneTitleOf(axis, host_.PlaneIndex(axis));
    host_.SetPlaneTitle(title);
    host_.SetLayerPane(CircuitLabel(host_.Circuit()) + title);
    host_.RedrawView();
}

// Planes lie on grid lines, so 0 and N are both valid: a size of 10 gives the eleven planes 0 to
// 10. At 10 a step up does nothing and a step down gives 9. The step starts from the host's index,
// so text typed in the box is overwritten, not read.
void CCircuitViewControlDlg::Step(int axis, int delta)
{
    const int n = host_.PlaneIndex(axis);
    // The bound is the grid of the circuit shown now, which a switch may have changed.
    const int N = host_.GridSize(axis);
    if ((delta < 0 && n <= 0) || (delta > 0 && n >= N))
        return;
    const int index = n + delta;
    // Stored before RebuildPlane, which is given only the axis and works on the host's current
    // plane.
    host_.SetPlaneIndex(axis, index);
    SetText(*this, ControlsOf(axis).index, Fmt("%d", index));
    host_.RebuildPlane(axis);
    CPlaneNavigatorView& pane = Navigator(axis);
    pane.m_planeIndex = index;
    pane.Invalidate(TRUE);
    pane.UpdateWindow();
    ShowPlane(axis);
}

void CCircuitViewControlDlg::View(int axis)
{
    // With a grid size of 40, "99" becomes 40, while "-3" and text without digits become 0. The
    // result is written back to the box, so it shows the plane really taken.
    const CString text = TextOf(*this, ControlsOf(axis).index);
    // A typed index outside the grid shown is taken at its nearest plane.
    const int index = std::clamp(std::atoi(text.c_str()), 0, std::max(host_.GridSize(axis), 0));
    host_.SetPlaneIndex(axis, index);
    SetText(*this, ControlsOf(axis).index, Fmt("%d", index));
    host_.SetPlaneAxis(axis);
    EnableStepGroup(axis);
    Navigator(axis).m_planeIndex = index;
    // Each of the three panes needs the new axis, not only the one chosen, because a pane also
    // held the axis shown before.
    for (int a = 1; a <= 3; ++a)
        Navigator(a).m_planeAxis = axis;
    host_.RebuildPlane(axis);
    ShowPlane(axis);
    for (int a = 1; a <= 3; ++a) {
        Navigator(a).Invalidate(TRUE);
        Navigator(a).UpdateWindow();
    }
}

void CCircuitViewControlDlg::Toggle(CButton& box, DisplaySwitch which)
{
    // The value is taken from the box and not by flipping the stored one, so box and document
    // cannot drift apart.
    host_.SetDisplay(which, box.GetCheck() == BST_CHECKED ? 1 : 0);
    host_.RedrawView();
}

void CCircuitViewControlDlg::OnCloseupZoom()
{
    // GetCurSel is negative when no row is selected; the zoom then stays as it was.
    const int index = m_zoomList.GetCurSel();
    if (index >= 0)
        host_.Zoom(index);
}

void CCircuitViewControlDlg::OnSwitchCircuit()
{
    // No control is refreshed here: that happens in OnCircuitChanged, when the view reports the
    // switch.
    host_.SwitchCircuit();
}

// The index was changed outside this dialog, so it is only read here and shown; nothing is rebuilt
// or stored.
LRESULT CCircuitViewControlDlg::OnLayerChanged(WPARAM, LPARAM)
{
    const int axis = host_.PlaneAxis();
    if (axis < 1 || axis > 3)
        return 0;
    const int index = host_.PlaneIndex(axis);
    SetText(*this, ControlsOf(axis).index, Fmt("%d", index));
    const CString title = PlaneTitleOf(axis, index);
    host_.SetPlaneTitle(title);
    host_.SetLayerPane(title);
    return 0;
}

LRESULT CCircuitViewControlDlg::OnCircuitChanged(WPARAM, LPARAM)
{
    SetText(*this, IDC_CVC_CIRCUIT, host_.Circuit() == 0 ? "Main" : "Ref");
    // The other circuit's grid bounds the steps from now on; the switch keeps the indices in it.
    ShowGridSizes();
    for (int axis = 1; axis <= 3; ++axis) {
        SetText(*this, ControlsOf(axis).index, Fmt("%d", host_.PlaneIndex(axis)));
        Navigator(axis).m_planeIndex = host_.PlaneIndex(axis);
    }
    return 0;
}

// A disabled window gets no mouse or keyboard input but still handles messages sent to it, so the
// later circuit and enable messages arrive. The button is disabled separately because disabling a
// parent does not grey its children.
LRESULT CCircuitViewControlDlg::OnDisableViewControl(WPARAM, LPARAM)
{
    EnableWindow(FALSE);
    if (CWnd* button = GetDlgItem(IDC_CVC_CIRCUIT))
        button->EnableWindow(FALSE);
    return 0;
}

LRESULT CCircuitViewControlDlg::OnEnableViewControl(WPARAM, LPARAM)
{
    EnableWindow(TRUE);
    if (CWnd* button = GetDlgItem(IDC_CVC_CIRCUIT))
        button->EnableWindow(TRUE);
    return 0;
}

// While the host refuses input, FALSE lets the message go on to normal dispatch without the
// dialog's own handling of keys such as Tab, Enter and Esc.
BOOL CCircuitViewControlDlg::PreTranslateMessage(MSG* pMsg)
{
    if (!host_.AcceptsInput())
        return FALSE;
    return CDialog::PreTranslateMessage(pMsg);
}

// The flag is set before the calls below, so a second close request arriving during them returns
// at once. The host is told first, because DestroyWindow leads to PostNcDestroy and the object is
// deleted: no member may be used after it.
void CCircuitViewControlDlg::EndDialogWindow()
{
    if (closed_)
        return;
    closed_ = true;
    host_.Closed();
    DestroyWindow(); // deletes this dialog
}

// The base handler would call EndDialog, which does not destroy a modeless dialog.
void CCircuitViewControlDlg::OnOK()
{
    EndDialogWindow();
}

// Esc closes as Close does: a hidden dialog would keep its command disabled for good.
void CCircuitViewControlDlg::OnCancel()
{
    EndDialogWindow();
}

void CCircuitViewControlDlg::OnClose()
{
    EndDialogWindow();
}

// The last call a window object gets, so deletion is possible here. It requires the dialog to have
// been made with new, never as a local or a member.
void CCircuitViewControlDlg::PostNcDestroy()
{
    delete this;
}
