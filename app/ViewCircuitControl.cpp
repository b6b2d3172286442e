// The view's side of the Circuit View Control dialog: the host through which the dialog reads
// and writes the document, and the command that opens it.
#include <memory>

#include "CircuitViewControlDlg.h"
#include "MainFrm.h"
#include "QuintaraDoc.h"
#include "QuintaraView.h"

namespace {

// Returns the address, so PlaneIndex and SetPlaneIndex share one mapping. Axis 1 is I, 2 is J, and
// any other value falls to K without a range check.
int* IndexOf(CQuintaraDoc& d, int axis)
{
    return axis == 1 ? &d.m_planeI : axis == 2 ? &d.m_planeJ : &d.m_planeK;
}

int* FlagOf(CQuintaraDoc& d, DisplaySwitch which)
{
    switch (which) {
    case DisplaySwitch::Grid: return &d.m_showGrid;
    case DisplaySwitch::PECCells: return &d.m_showPECCells;
    case DisplaySwitch::PECOutline: return &d.m_showPECOutline;
    case DisplaySwitch::Dielectrics: return &d.m_showDielectrics;
    default: return &d.m_showDielectricsOutline;
    }
}

// Holds the view and asks it for the document on every call, so no document pointer is cached
// between calls.
class ViewCircuitViewHost final : public CircuitViewHost {
public:
    explicit ViewCircuitViewHost(CQuintaraView& view) : view_(view) {}

    int PlaneAxis() const override { return doc().m_planeAxis; }
    void SetPlaneAxis(int axis) override { doc().m_planeAxis = axis; }
    int PlaneIndex(int axis) const override { return *IndexOf(doc(), axis); }
    void SetPlaneIndex(int axis, int index) override { *IndexOf(doc(), axis) = index; }
    int GridSize(int axis) const override
    {
        const CQuintaraDoc& d = doc();
        return axis == 1 ? d.m_imax : axis == 2 ? d.m_jmax : d.m_kmax;
    }
    std::vector<int> ZoomTable() const override
    {
        // A copy of kZoomSteps entries: later changes to the document's table do not reach it.
        return std::vector<int>(doc().m_zoomTable, doc().m_zoomTable + kZoomSteps);
    }
    int ZoomIndex() const override { return doc().m_zoomIndex; }
    void Zoom(int index) override
    {
        // The index goes in first because RecentreAfterZoom applies m_zoomIndex.
        doc().m_zoomIndex = index;
        view_.RecentreAfterZoom();
    }
    int Display(DisplaySwitch which) const override { return *FlagOf(doc(), which); }
    void SetDisplay(DisplaySwitch which, int on) override { *FlagOf(doc(), which) = on; }
    int Circuit() const override { return doc().m_circuit; }
    bool AcceptsInput() const override { return doc().m_acceptInput != 0; }

    void RebuildPlane(int axis) override
    {
        // Works on the axis passed in, which need not be m_planeAxis. Repainting is a separate
        // call, RedrawView.
        doc().BuildPlaneCellMap(axis);
        doc().ScalePlaneView(axis);
    }
    void ClearSelection() override
    {
        CQuintaraDoc& d = doc();
        d.m_selectionState = 0;
        d.m_hitIndex = -1;
        d.m_hitList.clear();
        d.m_selectedList.clear();
        // With nothing selected, cut, copy and change layer have no target. The paste state is
        // left alone.
        d.m_enableCut = d.m_enableCopy = d.m_enableChangeLayer = 0;
    }
    void SetPlaneTitle(const CString& title) override { doc().m_planeTitle = title; }
    void SetLayerPane(const CString& text) override
    {
        if (CMainFrame* frame = GetMainFrame()) {
            frame->m_strLayerPane = text;
            frame->UpdateStatusPanes();
        }
    }
    void RedrawView() override { view_.OnRedrawView(); }
    void SwitchCircuit() override
    {
        // The direction follows the circuit shown: from 0 the switch goes to the reference circuit
        // and leaves m_circuit at 1, so the next call goes back. If saving the layout fails,
        // m_circuit stays 0 and the next call tries the same direction again.
        if (doc().m_circuit == 0)
            view_.SwitchToReferenceCircuit();
        else
            view_.SwitchToMainCircuit();
    }
    void Opened(HWND dialog) override { view_.m_hCircuitViewControl = dialog; }
    void Closed() override { view_.CircuitViewControlClosed(); }
    CWnd* Parent() override { return &view_; }

private:
    CQuintaraDoc& doc() const { return *view_.GetDocument(); }
    CQuintaraView& view_;
};

} // namespace

void CQuintaraView::OnViewCircuitViewControl()
{
    // One dialog at a time: a repeated command activates the open one.
    if (m_pCircuitViewControl) {
        m_pCircuitViewControl->SetActiveWindow();
        return;
    }
    // Made once and reused by later dialogs; it must outlive each dialog that refers to it.
    if (!m_circuitViewHost)
        m_circuitViewHost = std::make_unique<ViewCircuitViewHost>(*this);
    m_pCircuitViewControl = new CCircuitViewControlDlg(*m_circuitViewHost);
    if (m_pCircuitViewControl->Create()) {
        GetDocument()->m_enableCircuitViewControl = 0;
    } else {
        // A dialog without its window is not kept.
        delete m_pCircuitViewControl;
        m_pCircuitViewControl = nullptr;
        // Opened may already have stored a handle before creation failed; left set, it would make
        // OnInitialUpdate and SendToCircuitViewControl treat the dialog as open.
        m_hCircuitViewControl = 0;
    }
}

void CQuintaraView::CircuitViewControlClosed()
{
    // Pointer and handle are cleared together: a leftover pointer would make the open command
    // activate a closed dialog, a leftover handle would still be sent messages.
    m_pCircuitViewControl = nullptr;
    m_hCircuitViewControl = 0;
    GetDocument()->m_enableCircuitViewControl = 1;
}

// SendMessage returns after the dialog has handled the message, so SwitchCircuit has it disabled
// before the layout is saved.
void CQuintaraView::SendToCircuitViewControl(UINT message)
{
    // Only while the dialog exists: its handle is cleared with the pointer when it closes.
    if (m_hCircuitViewControl)
        ::SendMessage(m_hCircuitViewControl, message, 0, 0);
}
