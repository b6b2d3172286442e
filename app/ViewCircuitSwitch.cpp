// Parameter > Main > View and Reference > View: the drawn layout of the circuit shown goes into
// its own file, the other circuit's grid and geometry are loaded, and the status pane names it.
// The Circuit View Control, when open, is disabled while the switch runs.
#include "AxisTables.h"
#include "CircuitViewControlDlg.h"
#include "MainFrm.h"
#include "PlaneBuilder.h"
#include "QuintaraDoc.h"
#include "QuintaraView.h"

// One direction of the switch.
struct CircuitSwitchRow {
    int from;           // the circuit shown for the switch to run
    const char* saved;  // its file
    const char* loaded; // the target circuit's file
    const char* prefix; // of the status pane
    int CQuintaraDoc::*targetFlag;
    int CQuintaraDoc::*otherFlag;
};

namespace {

const CircuitSwitchRow kToMain = {1, "in_par_r.dat", "in_par_m.dat", "Main Circuit | ", &CQuintaraDoc::m_enableMainView,
                           &CQuintaraDoc::m_enableReferenceView};
const CircuitSwitchRow kToReference = {0, "in_par_m.dat", "in_par_r.dat", "Reference Circuit | ",
                                &CQuintaraDoc::m_enableReferenceView, &CQuintaraDoc::m_enableMainView};

} // namespace

void CQuintaraView::SwitchCircuit(const CircuitSwitchRow& row)
{
    CQuintaraDoc* doc = GetDocument();
    const int otherFlag = doc->*row.otherFlag;
    if (doc->m_circuit != row.from)
        return;
    doc->m_acceptInput = 0;
    SendToCircuitViewControl(WM_DISABLE_VIEW_CONTROL);
    const int targetFlag = doc->*row.targetFlag;
    doc->m_enableMainView = doc->m_enableReferenceView = 0;

    // The strips drawn on the circuit shown exist only in the document until its file holds
    // them: when that save fails (its message is shown) the circuit stays as it is.
    if (!doc->SaveLayout(row.saved)) {
        doc->*row.targetFlag = targetFlag;
        doc->*row.otherFlag = otherFlag;
        SendToCircuitViewControl(WM_ENABLE_VIEW_CONTROL);
        doc->m_acceptInput = 1;
        return;
    }

    doc->m_hitIndex = -1;
    doc->m_hitList.clear();
    doc->m_selectionState = 0;
    for (int axis = 1; axis <= 3; ++axis) {
        const AxisTables t = TablesOf(*doc, axis);
        t.stripRects->clear();
        t.stripPlanes->clear();
    }
    doc->m_cellPolygonPoints.clear();
    doc->m_cellPolygonCounts.clear();
    for (int axis = 1; axis <= 3; ++axis) {
        TablesOf(*doc, axis).planeStrips->clear();
        TablesOf(*doc, axis).planeStripPlanes->clear();
    }

    if (doc->m_arraysNotAllocated == 0)
        doc->FreeLayoutArrays();
    doc->ReadLayoutSizes(row.loaded);
    doc->AllocateLayoutArrays();
    doc->LoadLayout(row.loaded);
    doc->m_arraysNotAllocated = 0;
    doc->m_projectOpen = 1;
    doc->PrepareCircuitView();
    OnRedrawView();

    // The load keeps the plane indices inside the new grid; the title follows them.
    const int axis = doc->m_planeAxis;
    if (axis >= 1 && axis <= 3)
        doc->m_planeTitle = PlaneTitleOf(axis, *TablesOf(*doc, axis).planeIndex);
    if (CMainFrame* frame = GetMainFrame()) {
        frame->m_strLayerPane = row.prefix + doc->m_planeTitle;
        frame->UpdateStatusPanes();
    }
    doc->m_circuit = row.from == 0 ? 1 : 0;
    doc->*row.targetFlag = 1;
    doc->*row.otherFlag = otherFlag;
    SendToCircuitViewControl(WM_CIRCUIT_CHANGED);
    SendToCircuitViewControl(WM_ENABLE_VIEW_CONTROL);
    doc->m_acceptInput = 1;
}

void CQuintaraView::OnParameterMainView()
{
    SwitchCircuit(kToMain);
}

void CQuintaraView::OnParameterReferenceView()
{
    SwitchCircuit(kToReference);
}

void CQuintaraView::SwitchToMainCircuit()
{
    OnParameterMainView();
}

void CQuintaraView::SwitchToReferenceCircuit()
{
    OnParameterReferenceView();
}
