// The modeless Circuit View Control dialog: it steers which plane of the grid the main view shows
// (axis, index), the zoom, five display switches and the circuit shown, writing each change into
// the project document through its host and having the view repainted. Three navigator panes
// show where the plane cuts the domain. The dialog deletes itself when its window is gone.
#pragma once

#include <vector>

#include "Dialog.h"
#include "PlaneNavigator.h"
#include "Resource.h"

// The view's messages to the dialog, both parameters 0; sent or posted only while it exists.
inline constexpr UINT WM_LAYER_CHANGED = WM_USER + 0x2DF;        // posted after Change Layer
inline constexpr UINT WM_CIRCUIT_CHANGED = WM_USER + 0x2E0;      // sent after a circuit switch
inline constexpr UINT WM_DISABLE_VIEW_CONTROL = WM_USER + 0x2E1; // sent before the switch's reload
inline constexpr UINT WM_ENABLE_VIEW_CONTROL = WM_USER + 0x2E2;  // sent last

// The display switches of the document.
enum class DisplaySwitch { Grid, PECCells, PECOutline, Dielectrics, DielectricsOutline };

// What the dialog needs of the document, the view and the frame: the program implements it over
// its document (read at every use, so a switch, New or Open is always seen).
class CircuitViewHost {
public:
    virtual ~CircuitViewHost() = default;

    virtual int PlaneAxis() const = 0;          // 1 normal to X, 2 Y, 3 Z
    virtual void SetPlaneAxis(int axis) = 0;
    virtual int PlaneIndex(int axis) const = 0; // m_planeI, m_planeJ, m_planeK
    virtual void SetPlaneIndex(int axis, int index) = 0;
    virtual int GridSize(int axis) const = 0;   // imax, jmax, kmax of the circuit shown
    virtual std::vector<int> ZoomTable() const = 0;
    virtual int ZoomIndex() const = 0;
    // Takes the zoom index and recentres the view on it.
    virtual void Zoom(int index) = 0;
    virtual int Display(DisplaySwitch which) const = 0;
    virtual void SetDisplay(DisplaySwitch which, int on) = 0;
    virtual int Circuit() const = 0; // 0 main, 1 reference
    virtual bool AcceptsInput() const = 0;

    // The cell map and the screen tables of the current plane of an axis.
    virtual void RebuildPlane(int axis) = 0;
    // Empties the selection: a plane or axis change leaves no strip selected.
    virtual void ClearSelection() = 0;
    virtual void SetPlaneTitle(const CString& title) = 0;
    // The status bar's layer pane, then the panes are updated.
    virtual void SetLayerPane(const CString& text) = 0;
    virtual void RedrawView() = 0;
    // Switches the view to the other circuit (the view sends the three circuit messages).
    virtual void SwitchCircuit() = 0;

    // The dialog's window exists (its handle) and is gone.
    virtual void Opened(HWND dialog) = 0;
    virtual void Closed() = 0;
    // The parent of the dialog's window.
    virtual CWnd* Parent() = 0;
};

class CCircuitViewControlDlg : public CDialog {
public:
    enum { IDD = IDD_CIRCUIT_VIEW_CONTROL };

    explicit CCircuitViewControlDlg(CircuitViewHost& host);

    // Makes the modeless window (shown at once); nonzero when it exists.
    BOOL Create();

    CDrawNormalZView m_navZ;
    CDrawNormalYView m_navY;
    CDrawNormalXView m_navX;
    CComboBox m_zoomList;
    CButton m_gridCheck, m_pecCellsCheck, m_pecOutlineCheck, m_dielectricsCheck, m_dielectricsOutlineCheck;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;

    void OnClose();
    void OnCloseupZoom();
    void OnPlaneXLeft() { Step(1, -1); }
    void OnPlaneXRight() { Step(1, +1); }
    void OnPlaneYUp() { Step(2, +1); }
    void OnPlaneYDown() { Step(2, -1); }
    void OnPlaneZDown() { Step(3, -1); }
    void OnPlaneZUp() { Step(3, +1); }
    void OnViewX() { View(1); }
    void OnViewY() { View(2); }
    void OnViewZ() { View(3); }
    void OnDielectrics() { Toggle(m_dielectricsCheck, DisplaySwitch::Dielectrics); }
    void OnDielectricsOutline() { Toggle(m_dielectricsOutlineCheck, DisplaySwitch::DielectricsOutline); }
    void OnPECCells() { Toggle(m_pecCellsCheck, DisplaySwitch::PECCells); }
    void OnPECOutline() { Toggle(m_pecOutlineCheck, DisplaySwitch::PECOutline); }
    void OnGrid() { Toggle(m_gridCheck, DisplaySwitch::Grid); }
    void OnSwitchCircuit();
    LRESULT OnLayerChanged(WPARAM, LPARAM);
    LRESULT OnCircuitChanged(WPARAM, LPARAM);
    LRESULT OnDisableViewControl(WPARAM, LPARAM);
    LRESULT OnEnableViewControl(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    CPlaneNavigatorView& Navigator(int axis);
    void Step(int axis, int delta);
    void View(int axis);
    void Toggle(CButton& box, DisplaySwitch which);
    CButton& Check(DisplaySwitch which);
    // The enable states of the step group of the axis shown; the others are disabled.
    void EnableStepGroup(int axis);
    // The size boxes and the panes' bounds from the grid of the circuit shown.
    void ShowGridSizes();
    // The title of the axis's plane, the layer pane with its circuit label, the view repainted.
    void ShowPlane(int axis);
    void EndDialogWindow();

    CircuitViewHost& host_;
    bool closed_ = false;
};
