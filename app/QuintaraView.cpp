/*
 * Routes window messages and commands to the view's handlers and puts view and document into a
 * known state when a document is first shown. OnInitialUpdate clears the selection, drag and
 * polygon state, raises m_firstPaint and then calls the base class, whose update notification
 * reaches OnUpdate while that flag is up. The scroll bars and the frame's layer pane are then
 * filled from the document. Much of the editing state lives in the document, and its m_acceptInput
 * also gates message pre-translation here.
 */
#include "QuintaraView.h"

#include <algorithm>

#include "AfxRes.h"
#include "CircuitViewControlDlg.h"
#include "MainFrm.h"
#include "QuintaraDoc.h"
#include "Resource.h"

BEGIN_MESSAGE_MAP(CQuintaraView, CView)
    ON_WM_PAINT()
    ON_COMMAND(ID_SIMULATION_START, OnSimulationStart)
    ON_COMMAND(ID_POST_S_PARAMETERS, OnPostSParameters)
    ON_COMMAND(ID_POST_TIME_DOMAIN_WAVEFORM, OnPostTimeDomainWaveform)
    ON_COMMAND(ID_PARAMETER_MAIN_EDIT, OnParameterMainEdit)
    ON_COMMAND(ID_PARAMETER_REFERENCE_COPY, OnParameterReferenceCopy)
    ON_COMMAND(ID_PARAMETER_REFERENCE_EDIT, OnParameterReferenceEdit)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_LBUTTONDOWN()
    ON_WM_SIZE()
    ON_COMMAND(ID_VIEW_CIRCUIT_VIEW_CONTROL, OnViewCircuitViewControl)
    ON_COMMAND(ID_VIEW_ZOOM, OnViewZoom)
    ON_COMMAND(ID_VIEW_ZOOM_IN, OnViewZoomIn)
    ON_COMMAND(ID_VIEW_ZOOM_OUT, OnViewZoomOut)
    ON_WM_MOUSEMOVE()
    ON_COMMAND(ID_DRAW_RECTANGLE, OnDrawRectangle)
    ON_WM_LBUTTONUP()
    ON_WM_KEYUP()
    ON_COMMAND(ID_POST_RADIATION_PATTERN, OnPostRadiationPattern)
    ON_COMMAND(ID_POST_CURRENT, OnPostCurrent)
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDBLCLK()
    ON_COMMAND(ID_DRAW_CHANGE_LAYER, OnDrawChangeLayer)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_COMMAND(ID_PARAMETER_MAIN_VIEW, OnParameterMainView)
    ON_COMMAND(ID_PARAMETER_REFERENCE_VIEW, OnParameterReferenceView)
    ON_COMMAND(ID_DRAW_POLYGON, OnDrawPolygon)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
    ON_MESSAGE(WM_REDRAW_VIEW, OnRedrawView)
    ON_MESSAGE(WM_EDIT_MAIN_PARAMETERS, OnEditMainParameters)
END_MESSAGE_MAP()

CQuintaraView::CQuintaraView() = default;
// Members are destroyed after this body, so the host that the dialog was constructed with is still
// alive during DestroyWindow.
CQuintaraView::~CQuintaraView()
{
    // The dialog reaches the document through this view: it goes first.
    if (m_pCircuitViewControl && m_pCircuitViewControl->GetSafeHwnd())
        m_pCircuitViewControl->DestroyWindow();
}

CQuintaraDoc* CQuintaraView::GetDocument() const
{
    // Unchecked cast: the attached document must be a CQuintaraDoc. A null pointer stays null.
    return static_cast<CQuintaraDoc*>(m_pDocument);
}

void CQuintaraView::OnInitialUpdate()
{
    CQuintaraDoc* doc = GetDocument();
    doc->m_acceptInput = 1;
    doc->m_enableChangeLayer = 0;
    doc->m_areaSelectList1.clear();
    doc->m_areaSelectList2.clear();
    doc->m_moveOffsetList1.clear();
    doc->m_moveOffsetList2.clear();
    doc->m_polygonPoints.clear();
    doc->m_polygonAxes.clear();

    m_resizeHandle = 0;
    // -1 stands for no hit and goes with m_selectionState 0; the circuit switch resets the same
    // pair.
    doc->m_prevHitIndex = -1;
    doc->m_hitIndex = -1;
    doc->m_selectionState = 0;
    m_dragging = 0;
    // An open Circuit View Control stays the view's: forgetting it would let a second one open.
    if (!m_hCircuitViewControl)
        m_pCircuitViewControl = nullptr;
    m_initialUpdateDone = 1;
    // Must be set before the base call below: CView::OnInitialUpdate calls OnUpdate, which zeroes
    // the extents only while this is 1.
    m_firstPaint = 1;

    CView::OnInitialUpdate();

    SCROLLINFO horizontal;
    horizontal.fMask = SIF_ALL;
    horizontal.nMin = doc->m_scrollMinH;
    horizontal.nMax = doc->m_scrollMaxH;
    // A negative page would wrap when converted to UINT, -1 becoming 4294967295, so it is held at
    // 0.
    horizontal.nPage = UINT(std::max(doc->m_scrollPageH, 0));
    horizontal.nPos = doc->m_scrollPosH;
    SetScrollInfo(SB_HORZ, &horizontal, TRUE);
    SCROLLINFO vertical;
    vertical.fMask = SIF_ALL;
    vertical.nMin = doc->m_scrollMinV;
    vertical.nMax = doc->m_scrollMaxV;
    vertical.nPage = UINT(std::max(doc->m_scrollPageV, 0));
    vertical.nPos = doc->m_scrollPosV;
    SetScrollInfo(SB_VERT, &vertical, TRUE);
    // The current positions start at what the bars were just given, so both agree before the first
    // scroll.
    doc->m_curScrollH = doc->m_scrollPosH;
    doc->m_curScrollV = doc->m_scrollPosV;
    ShowScrollBar(SB_BOTH, TRUE);

    doc->m_hViewWnd = GetSafeHwnd();
    doc->m_planeTitle = "";
    // At start-up the frame is not yet the program's main window: reach it as the parent.
    if (auto* frame = dynamic_cast<CMainFrame*>(GetParent())) {
        frame->m_strLayerPane = doc->LayerPaneText();
        frame->UpdateStatusPanes();
    }
}

void CQuintaraView::OnUpdate(CView*, LPARAM, void*)
{
    if (m_firstPaint == 1) {
        GetDocument()->m_extentH = 0;
        GetDocument()->m_extentV = 0;
    }
}

// Stays empty because OnPaint handles WM_PAINT itself, so CView's own paint handler, which would
// call this, is not reached.
void CQuintaraView::OnDraw(CDC*) {}

BOOL CQuintaraView::PreTranslateMessage(MSG* pMsg)
{
    // FALSE does not swallow the message: it is still dispatched, and just the base view's
    // pre-translation is skipped. SwitchCircuit holds the flag at 0 while it runs.
    if (GetDocument()->m_acceptInput == 0)
        return FALSE;
    return CView::PreTranslateMessage(pMsg);
}

LRESULT CQuintaraView::OnRedrawView(WPARAM, LPARAM)
{
    // Marks the client area for repainting; the painting itself comes with a later WM_PAINT.
    Invalidate(TRUE);
    return 0;
}

LRESULT CQuintaraView::OnEditMainParameters(WPARAM, LPARAM)
{
    OnParameterMainEdit();
    return 0;
}

void CQuintaraView::OnLButtonDblClk(UINT, CPoint)
{
    if (GetDocument()->m_geometryLoaded != 0)
        Default();
}
