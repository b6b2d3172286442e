// The view's drawing tools: the tool commands, snapping to the grid, the rubber band and the
// three mouse handlers, with what drawing a strip or a polygon adds to the document.
#include <algorithm>

#include "AxisTables.h"
#include "Capacities.h"
#include "Format.h"
#include "Gdi.h"
#include "MainFrm.h"
#include "PlaneEdit.h"
#include "PolygonPec.h"
#include "QuintaraDoc.h"
#include "QuintaraView.h"
#include "RubberBand.h"

// Turns mouse presses, drags and releases into strips, polygons and selections. Button-down snaps
// the press to the grid and keeps it as the anchor, mouse moves redraw an inverted band or the
// resize feedback, and button-up turns the anchor and the current point into geometry or a hit
// test. Snapping hands its result over through the document's m_snapIndexH/V and m_snapPixelH/V,
// so SnapPointToGrid must run before they are copied. m_selectionState (0 none, 1 one strip, 2
// several) decides between rubber band and resize or move.
bool CQuintaraView::IsEditable() const
{
    const CQuintaraDoc* doc = GetDocument();
    return doc && doc->m_projectOpen != 0 && doc->m_geometryLoaded != 0;
}

void CQuintaraView::ShowToolPane()
{
    if (CMainFrame* frame = GetMainFrame()) {
        frame->m_strToolPane = GetDocument()->m_toolName;
        frame->UpdateStatusPanes();
    }
}

void CQuintaraView::ShowCursorPane()
{
    if (CMainFrame* frame = GetMainFrame()) {
        frame->m_strCursorPane = GetDocument()->m_cursorText;
        frame->UpdateStatusPanes();
    }
}

// m_hitList is left alone here: the next button-down still needs it to draw those strips as
// unselected.
void CQuintaraView::OnDrawRectangle()
{
    CQuintaraDoc* doc = GetDocument();
    doc->m_tool = TOOL_RECTANGLE;
    doc->m_selectionState = 0;
    doc->m_enableChangeLayer = 0;
    doc->m_toolName = "Rectangle";
    ShowToolPane();
}

// Choosing the tool again drops the vertices collected so far.
void CQuintaraView::OnDrawPolygon()
{
    m_polygonVertexCount = 0;
    m_polygonDone = 0;
    CQuintaraDoc* doc = GetDocument();
    doc->m_tool = TOOL_POLYGON;
    doc->m_selectionState = 0;
    doc->m_enableChangeLayer = 0;
    doc->m_toolName = "Polygon";
    ShowToolPane();
}

// The caller owns the returned shape and must expect nullptr for another tool. Resize and move
// take their corners from m_feedbackCorner1 and m_feedbackCorner2, which must be set before the
// call; the other tools use the anchor and current pixels.
CShape* CQuintaraView::CreateRubberBandShape()
{
    CQuintaraDoc* doc = GetDocument();
    const COLORREF color = doc->GetShapeColor();
    switch (doc->GetTool()) {
    case TOOL_POINTER:
    case TOOL_RECTANGLE:
        return new CCornerRectShape(m_anchorPixel, m_currentPixel, color);
    case TOOL_LINE:
    case TOOL_POLYGON:
        return new CLineShape(m_anchorPixel.x, m_anchorPixel.y, m_currentPixel.x, m_currentPixel.y, color);
    case TOOL_CIRCLE:
        return new CCircleShape(m_anchorPixel.x, m_anchorPixel.y, m_currentPixel.x, m_currentPixel.y, color);
    case TOOL_RESIZE:
    case TOOL_MOVE:
        return new CEdgeRectShape(m_feedbackCorner1.x, m_feedbackCorner1.y, m_feedbackCorner2.x,
                                  m_feedbackCorner2.y, color);
    default:
        return nullptr;
    }
}

void CQuintaraView::SnapPointToGrid(int x, int y)
{
    CQuintaraDoc* doc = GetDocument();
    const PlaneScreen plane = CurrentPlaneScreen(*doc);
    const SnapResult snap = SnapToVisibleGrid(plane, x, y, doc->m_clientWidth, doc->m_clientHeight);
    CString h = " ", v = " ";
    if (snap.hasH) {
        doc->m_snapIndexH = snap.indexH;
        doc->m_snapPixelH = plane.H(snap.indexH);
        h = Fmt("%d", snap.indexH);
    }
    if (snap.hasV) {
        doc->m_snapIndexV = snap.indexV;
        doc->m_snapPixelV = plane.V(snap.indexV);
        v = Fmt("%d", snap.indexV);
    }
    doc->m_cursorText = "(" + h + ", " + v + ")";
}

CPoint CQuintaraView::PixelToGridIndex(int x, int y)
{
    // The :: is needed: inside the class the plain name finds this two-argument member, and the
    // call would not compile.
    return ::PixelToGridIndex(CurrentPlaneScreen(*GetDocument()), x, y);
}

// With a DC in R2_NOTXORPEN mode, drawing the held shape a second time restores the pixels under
// it. With nullptr the shape is only deleted and the screen stays as it is.
void CQuintaraView::DropRubberBand(CDC* pEraseDC)
{
    if (!m_pRubberBandShape)
        return;
    if (pEraseDC)
        m_pRubberBandShape->Draw(pEraseDC);
    delete m_pRubberBandShape;
    m_pRubberBandShape = nullptr;
}

void CQuintaraView::RubberBandStep(CPoint point)
{
    CQuintaraDoc* doc = GetDocument();
    m_dragging = 1;
    CClientDC dc(this);
    dc.SetROP2(R2_NOTXORPEN);
    SnapPointToGrid(point.x, point.y);
    ShowCursorPane();
    m_currentPixel = CPoint(doc->m_snapPixelH, doc->m_snapPixelV);
    m_currentIndex = CPoint(doc->m_snapIndexH, doc->m_snapIndexV);
    // Moves that stay on the same grid lines redraw nothing, which avoids flicker. The old band is
    // erased before the new one is made, because only the held shape knows which pixels to invert
    // back.
    if (m_currentIndex != m_lastSnapIndex) {
        DropRubberBand(&dc);
        m_pRubberBandShape = CreateRubberBandShape();
        if (m_pRubberBandShape)
            m_pRubberBandShape->Draw(&dc);
    }
    m_lastSnapIndex = m_currentIndex;
}

void CQuintaraView::OnLButtonDown(UINT, CPoint point)
{
    if (!IsEditable())
        return;
    CQuintaraDoc* doc = GetDocument();
    m_dragging = 0;
    m_feedbackShown = 0;
    doc->m_moveOffsetList1.clear();
    doc->m_moveOffsetList2.clear();
    SnapPointToGrid(point.x, point.y);
    m_anchorPixel = CPoint(doc->m_snapPixelH, doc->m_snapPixelV);
    m_anchorIndex = CPoint(doc->m_snapIndexH, doc->m_snapIndexV);
    m_lastSnapIndex = m_anchorIndex;
    doc->m_selectedList.clear();

    const std::uint16_t tool = doc->GetTool();
    if (tool == TOOL_POLYGON)
        m_polygonDone = 0;
    if (tool == TOOL_RECTANGLE || tool == TOOL_POLYGON) {
        doc->m_selectionState = 0;
        // With this at 0 OnMouseMove resolves the state to 0 even though m_hitList still holds
        // strips, so a rectangle drag gets a rubber band and not a move.
        m_clickOnSelection = 0;
        const std::vector<int> unselect = doc->m_hitList;
        for (int s : unselect)
            HighlightStrip(s, 0);
        return;
    }

    // PointerButtonDown decides by the m_selectionState of the previous selection, so the state is
    // derived from the new hit list only after it.
    PointerButtonDown(point);
    DropRubberBand(nullptr);
    SelectionStateFromHitList();
    // One slot per selected strip; DrawFeedback skips a strip that has none.
    doc->m_moveOffsetList1.assign(doc->m_hitList.size(), CPoint(0, 0));
    doc->m_moveOffsetList2.assign(doc->m_hitList.size(), CPoint(0, 0));
    SetCapture();
}

void CQuintaraView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!IsEditable())
        return;
    CQuintaraDoc* doc = GetDocument();
    const std::uint16_t tool = doc->GetTool();
    m_mousePoint = point;
    m_notPolygonTool = tool != TOOL_POLYGON ? 1 : 0;

    if ((nFlags & MK_LBUTTON) && tool != TOOL_POLYGON) {
        const size_t selected = doc->m_hitList.size();
        // One strip in the list gives 1 only if the press was on the selection; otherwise the
        // result is 0 and the drag spans an area.
        doc->m_selectionState = selected == 0 || m_clickOnSelection == 0 ? 0 : selected == 1 ? 1 : 2;
        if (doc->m_selectionState == 0)
            RubberBandStep(point);
        else
            ResizeOrMoveStep(point);
    } else if (tool == TOOL_POLYGON && m_polygonVertexCount > 0) {
        // No button is needed here: once a vertex is placed, the line follows the mouse from it.
        RubberBandStep(point);
    } else if (doc->m_selectionState == 0) {
        SnapPointToGrid(point.x, point.y);
        ShowCursorPane();
    } else if (doc->m_selectionState == 1) {
        SnapPointToGrid(point.x, point.y);
        ShowCursorPane();
        HoverResizeHandles(point);
    }
    Default();
}

// A click adds one vertex, a drag adds both its ends. Drag, click, click therefore gives 2, 3,
// then 4 vertices, and the fourth closes the polygon.
void CQuintaraView::AddPolygonVertex()
{
    CQuintaraDoc* doc = GetDocument();
    if (m_anchorIndex == m_currentIndex || m_dragging == 0 || m_polygonVertexCount >= 3) {
        // A drag with three vertices placed would give a fifth: its start completes the polygon.
        m_polygonVertex[m_polygonVertexCount++] = m_anchorIndex;
    } else {
        m_polygonVertex[m_polygonVertexCount++] = m_anchorIndex;
        m_polygonVertex[m_polygonVertexCount++] = m_currentIndex;
        // The following line now starts at the drag's end. Equal pixels also send OnLButtonUp down
        // its click branch.
        m_anchorPixel = m_currentPixel;
        m_anchorIndex = m_currentIndex;
    }
    if (m_polygonVertexCount == 4) {
        // Reset before the checks, so a refused polygon starts afresh too.
        m_polygonVertexCount = 0;
        const AxisTables plane = TablesOf(*doc, doc->m_planeAxis);
        const int p = plane.planeIndex ? *plane.planeIndex : 0;
        // The file holds a polygon as a PEC item: one it cannot hold is refused now, not at Save.
        int h[4], v[4];
        for (int c = 0; c < 4; ++c)
            h[c] = m_polygonVertex[c].x, v[c] = m_polygonVertex[c].y;
        const PolygonPec item = PolygonPecOf(doc->m_planeAxis, p, h, v);
        if (!item.ok) {
            AfxMessageBox(kPolygonShapeMessage, MB_OK);
        } else if (doc->PolygonFits(item, doc->m_planeAxis)) {
            m_polygonDone = 1;
            // Five points are stored per polygon: (p, p) for the plane, then the four vertices.
            // The second polygon starts at point 5, with vertices at 6 to 9. m_polygonAxes gets
            // one entry per polygon and must stay in step.
            doc->m_polygonPoints.emplace_back(p, p);
            for (const CPoint& vertex : m_polygonVertex)
                doc->m_polygonPoints.push_back(vertex);
            doc->m_polygonAxes.push_back(doc->m_planeAxis);
        }
    }
    // The repaint that follows covers the rubber line on screen; drawing the held line again
    // over the new picture would leave it inverted there instead of erasing it.
    DropRubberBand(nullptr);
    Invalidate(FALSE);
}

void CQuintaraView::AddDrawnStrip()
{
    CQuintaraDoc* doc = GetDocument();
    if (m_anchorIndex.x == m_currentIndex.x || m_anchorIndex.y == m_currentIndex.y)
        return;
    const AxisTables plane = TablesOf(*doc, doc->m_planeAxis);
    if (!plane.stripRects)
        return;
    // The parameter file holds no more strips of an axis than this, the rectangles drawn as
    // polygons and not saved yet among them.
    if (plane.stripRects->size() + doc->DrawnPolygonStrips(doc->m_planeAxis) >= size_t(kPecStripCapacity)) {
        AfxMessageBox(PecStripCapacityMessage(doc->m_planeAxis), MB_OK);
        return;
    }
    // Vertical grid indices grow upwards, so top is the larger one, unlike in a window rectangle.
    // A drag from (7, 2) to (3, 9) is stored as left 3, top 9, right 7, bottom 2.
    const int left = std::min(m_anchorIndex.x, m_currentIndex.x);
    const int right = std::max(m_anchorIndex.x, m_currentIndex.x);
    const int bottom = std::min(m_anchorIndex.y, m_currentIndex.y);
    const int top = std::max(m_anchorIndex.y, m_currentIndex.y);
    plane.stripRects->emplace_back(left, top, right, bottom);
    // stripPlanes runs parallel to stripRects: both grow together or positions stop matching.
    plane.stripPlanes->push_back(*plane.planeIndex);
}

void CQuintaraView::OnLButtonUp(UINT, CPoint)
{
    if (!IsEditable())
        return;
    CQuintaraDoc* doc = GetDocument();
    // Rectangle and polygon presses return before SetCapture, so the view may not hold it.
    if (GetCapture() == this)
        ReleaseCapture();
    CClientDC dc(this);
    dc.SetROP2(R2_NOTXORPEN);

    const std::uint16_t tool = doc->GetTool();
    if (tool == TOOL_POLYGON && m_polygonVertexCount <= 4)
        AddPolygonVertex();

    // A drag that ends back on its anchor counts as a click.
    if (m_dragging == 1 && m_currentPixel != m_anchorPixel) {
        DropRubberBand(&dc);
        const int state = doc->m_selectionState;
        if (state == 0 && tool == TOOL_POINTER) {
            AreaSelection();
            // An area selection changes no strip, so the cell map is not rebuilt;
            // SelectFromHitTest has already called Default.
            return;
        }
        if (state == 0 && tool == TOOL_RECTANGLE)
            AddDrawnStrip();
        if (state == 1 || state == 2)
            CommitResizeOrMove(dc);
        doc->BuildPlaneCellMap(doc->m_planeAxis);
        if (state == 1)
            doc->m_tool = TOOL_RESIZE;
        else if (state == 2)
            doc->m_tool = TOOL_MOVE;
        else if (tool != TOOL_RECTANGLE && tool != TOOL_POLYGON)
            doc->m_tool = TOOL_POINTER;
        Invalidate(TRUE);
    } else {
        m_currentPixel = m_anchorPixel;
        // A press on the selection has set TOOL_RESIZE or TOOL_MOVE, so a plain click there skips
        // the new hit test and keeps the selection.
        if (tool == TOOL_POINTER) {
            ClickSelection();
            return;
        }
    }
    Default();
}

CQuintaraView::RubberBandOwner::~RubberBandOwner()
{
    delete shape;
    shape = nullptr;
}
