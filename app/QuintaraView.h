// The main view: it paints the current plane of the circuit being edited from the document's
// cell map and screen tables, and carries the layout-editing, parameter, simulation and
// post-processing commands on its message map.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Cursor.h"
#include "ParameterErrors.h"
#include "ScrollBar.h"
#include "SimulationStart.h"
#include "View.h"
#include "WinDef.h"

class CQuintaraDoc;
class CCircuitViewControlDlg;
class CircuitViewHost;
class CShape;
struct CircuitSwitchRow;

class CQuintaraView : public CView, public CParameterErrors {
public:
    CQuintaraView();
    ~CQuintaraView() override;

    CQuintaraDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, void* pHint) override;
    void OnDraw(CDC* pDC) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Handler of WM_REDRAW_VIEW; also called directly: the whole client is repainted.
    LRESULT OnRedrawView(WPARAM wParam = 0, LPARAM lParam = 0);
    // Handler of WM_EDIT_MAIN_PARAMETERS: Parameter > Main > Edit at once.
    LRESULT OnEditMainParameters(WPARAM wParam = 0, LPARAM lParam = 0);

    int m_sheetCancelled = 0;
    HCURSOR m_hCursor = nullptr;
    int m_notPolygonTool = 0;
    int m_resizeHandle = 0;
    HWND m_hCircuitViewControl = 0;
    int m_feedbackShown = 0;
    int m_clickOnSelection = 0;
    int m_dragging = 0;

    // The pending errors of the parameter sheet (m_errDomain ... m_strDeltaZExpectedEnd) are
    // the members of CParameterErrors.

    int m_firstPaint = 0;
    int m_initialUpdateDone = 0;
    CCircuitViewControlDlg* m_pCircuitViewControl = nullptr;
    CPoint m_downPoint;
    CPoint m_mousePoint;
    CPoint m_anchorPixel;
    CPoint m_currentPixel;
    CPoint m_lastSnapIndex;
    CPoint m_feedbackCorner1;
    CPoint m_feedbackCorner2;
    CPoint m_anchorIndex;
    CPoint m_currentIndex;
    CPoint m_commitCorner1;
    CPoint m_commitCorner2;
    CPoint m_dragPixelOffset;
    CPoint m_dragIndexOffset;
    // The rubber-band shape on screen; the view deletes a shape whenever it replaces or drops it.
    CShape* m_pRubberBandShape = nullptr;
    int m_polygonDone = 0;
    int m_polygonVertexCount = 0;
    CPoint m_polygonVertex[4];

    // ---- Post Processing ----
    // The four commands (ViewPostProcessingHost.cpp, the commands in postproc/). Time Domain
    // Waveform and S Parameters are enabled by their document flags; Radiation Pattern and
    // Current have no update handler and stay enabled.
    void OnPostTimeDomainWaveform();
    void OnPostSParameters();
    void OnPostRadiationPattern();
    void OnPostCurrent();
    // Where the post-processor is looked for; empty: our own executable's folder and PATH.
    struct PostProcessorSearch {
        std::optional<std::string> programDir;
        std::optional<std::string> searchPath;
    } m_postProcessorSearch;
    // ---- end of Post Processing ----

    // ---- Parameter edit ----
    // Parameter > Main > Edit (ViewParameterHost.cpp, the command in sheetcmd/MainEdit.cpp).
    void OnParameterMainEdit();
    // Parameter > Reference > Edit and Copy (ViewParameterHost.cpp, the commands in sheetcmd/).
    void OnParameterReferenceEdit();
    void OnParameterReferenceCopy();
    // ---- end of Parameter edit ----

    // ---- Simulation Start ----
    // Simulation > Start (ViewSimulationHost.cpp, the command in run/SimulationStart.cpp).
    void OnSimulationStart();
    SimulationStartOptions m_simulationStartOptions;
    // ---- end of Simulation Start ----

    // ---- drawing, selection and zoom ----
    // Drawing tools: the shape of the current tool (the caller owns it), snapping to the
    // visible grid (writes the document's snap members and cursor text) and pixel to grid lines
    // over the whole plane.
    CShape* CreateRubberBandShape();
    void SnapPointToGrid(int x, int y);
    CPoint PixelToGridIndex(int x, int y);
    // Selection editing on the strips of the shown axis in the current plane.
    void HitTestStrips(int left, int top, int right, int bottom);
    int HitTestResizeHandle(int s, int x, int y);
    CPoint SnapMoveDelta(int dx, int dy, int ax, int ay);
    void HighlightStrip(int s, int selected);
    // Zoom: applies m_zoomIndex keeping the window's centre; called by the dialog's zoom list.
    void RecentreAfterZoom();
    // The Circuit View Control dialog tells the view that it closes.
    void CircuitViewControlClosed();
    // Sends a message to the Circuit View Control while it is open; nothing otherwise.
    void SendToCircuitViewControl(UINT message);

    // ---- circuit switch (ViewCircuitSwitch.cpp) ----
    // Parameter > Main > View and Reference > View, also called by the Circuit View Control.
    void OnParameterMainView();
    void OnParameterReferenceView();
    void SwitchToMainCircuit();
    void SwitchToReferenceCircuit();

protected:
    void OnDrawRectangle();
    void OnDrawPolygon();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnEditCopy();
    void OnEditPaste();
    void OnDrawChangeLayer();
    void OnViewZoomIn();
    void OnViewZoomOut();
    void OnViewZoom();
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnSize(UINT nType, int cx, int cy);
    void OnViewCircuitViewControl();

private:
    void SwitchCircuit(const CircuitSwitchRow& row);
    // The dialog's window onto the document, made with the first dialog and kept with the view.
    std::unique_ptr<CircuitViewHost> m_circuitViewHost;
    bool IsEditable() const;
    void ShowToolPane();
    void ShowCursorPane();
    // Deletes the held shape, drawing it once more first on pEraseDC (null: not erased).
    void DropRubberBand(CDC* pEraseDC);
    void RubberBandStep(CPoint point);
    void AddPolygonVertex();
    void AddDrawnStrip();
    void PointerButtonDown(CPoint point);
    void SelectionStateFromHitList();
    void SelectFromHitTest();
    void ClickSelection();
    void AreaSelection();
    void SetResizeHandle(int handle);
    void HoverResizeHandles(CPoint point);
    void ResizeOrMoveStep(CPoint point);
    void DrawFeedback(CDC& dc, size_t n, const CRect& strip);
    void EraseFeedback(CDC& dc, size_t n);
    void CommitResizeOrMove(CDC& dc);
    void ScrollBy(int bar, UINT code, UINT position);

    // Deletes the held rubber-band shape when the view goes.
    struct RubberBandOwner {
        CShape*& shape;
        ~RubberBandOwner();
    } m_rubberBandOwner{m_pRubberBandShape};

public:
    // ---- end of drawing, selection and zoom ----

protected:
    void OnPaint();
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    // The framework view's print commands; the document keeps them disabled.
    void OnFilePrint() {}
    void OnFilePrintPreview() {}

    DECLARE_MESSAGE_MAP()

private:
    void PaintPlane(CDC& paintDC, int width, int height);
    void PaintEmpty(CDC& paintDC);
};
