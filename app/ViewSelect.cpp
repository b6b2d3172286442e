// The view's selection editing: hit tests, the selection at button-down and button-up, resize
// and move with their feedback, Delete, Copy, Paste and Change Layer. It works on the strips of
// the shown axis whose plane index is the current plane's.
#include <algorithm>

#include "AxisTables.h"
#include "Capacities.h"
#include "CircuitViewControlDlg.h"
#include "Cursor.h"
#include "Gdi.h"
#include "LayerChangeDlg.h"
#include "PlaneEdit.h"
#include "QuintaraDoc.h"
#include "QuintaraView.h"
#include "RubberBand.h"

namespace {

// Turns a handle code into a cursor id. Two handles share each double arrow, and 0, which stands
// for no handle, gets the plain arrow like an unknown code.
int HandleCursor(int handle)
{
    switch (handle) {
    case 1:
    case 2: return IDC_SIZEWE;
    case 3:
    case 4: return IDC_SIZENS;
    case 5:
    case 8: return IDC_SIZENESW;
    case 6:
    case 7: return IDC_SIZENWSE;
    default: return IDC_ARROW;
    }
}

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A rectangle whose grid lines all exist in a plane of hmax x vmax cells.
bool InsidePlane(const CRect& r, int hmax, int vmax)
{
    return r.left >= 0 && r.left < r.right && r.right <= hmax && r.bottom >= 0 && r.bottom < r.top &&
           r.top <= vmax;
}

// Where the drag by (dx, dy) grid lines puts the selected strips: the one strip resized by its
// handle, or the group moved together. Empty when a selected position is no strip.
std::vector<CRect> DraggedStrips(const CQuintaraDoc& doc, const AxisTables& strips, int handle, int dx, int dy)
{
    // All or nothing: one bad position empties the result, so the callers draw and commit nothing.
    // Otherwise entry n belongs to m_hitList[n], which both callers rely on.
    std::vector<CRect> group;
    const int count = int(strips.stripRects->size());
    for (int s : doc.m_hitList) {
        if (s < 0 || s >= count)
            return {};
        group.push_back((*strips.stripRects)[s]);
    }
    if (group.size() == 1 && handle != 0)
        return {ResizedStrip(group[0], handle, dx, dy, strips.hmax, strips.vmax)};
    // A group moves whatever handle an earlier hover left behind.
    return MovedStrips(group, dx, dy, strips.hmax, strips.vmax);
}

} // namespace

// ---- hit tests and outlines ----

void CQuintaraView::HitTestStrips(int left, int top, int right, int bottom)
{
    CQuintaraDoc* doc = GetDocument();
    // Emptied first, so without strips or a valid plane the result is an empty list and m_hitIndex
    // -1.
    doc->m_hitList.clear();
    const AxisTables strips = TablesOf(*doc, doc->m_planeAxis);
    const PlaneScreen plane = CurrentPlaneScreen(*doc);
    if (strips.stripRects && plane.Valid()) {
        const int count = int(strips.stripRects->size());
        auto inPlane = [&](int s) {
            return s >= 0 && s < count && size_t(s) < strips.stripPlanes->size() &&
                   (*strips.stripPlanes)[s] == *strips.planeIndex;
        };
        // Equal corners mean a point test, anything else an area test.
        if (left == right && top == bottom) {
            const int x = left, y = top;
            auto test = [&](int s) {
                if (!inPlane(s))
                    return;
                const CRect& r = (*strips.stripRects)[s];
                // The borders do not count: a strip from pixel 100 to 140 is missed at x = 100 and
                // hit at 101. V(r.top) is the smaller pixel, as the higher grid line lies further
                // up the window.
                if (plane.H(r.left) < x && x < plane.H(r.right) && plane.V(r.top) < y && y < plane.V(r.bottom))
                    doc->m_hitList.push_back(s);
            };
            // During a press on an existing selection only the strips of that selection are tried.
            // Pressing another strip therefore gives an empty list, and a click selects that strip
            // at button-up, when all strips are tested.
            if (doc->m_selectionState != 0 && m_clickOnSelection == 1) {
                for (int s : doc->m_selectedList)
                    test(s);
            } else {
                for (int s = 0; s < count; ++s)
                    test(s);
            }
        } else {
            for (int s = 0; s < count; ++s) {
                if (!inPlane(s))
                    continue;
                // A strip must lie wholly inside the area, borders included: one from 100 to 140
                // is taken by an area from 100 to 140, but not by one from 101.
                const CRect& r = (*strips.stripRects)[s];
                if (plane.H(r.left) >= left && plane.H(r.right) <= right && plane.V(r.top) >= top &&
                    plane.V(r.bottom) <= bottom)
                    doc->m_hitList.push_back(s);
            }
        }
    }
    // The first hit stands for the whole list wherever a single strip is asked for.
    doc->m_hitIndex = doc->m_hitList.empty() ? -1 : doc->m_hitList.front();
}

int CQuintaraView::HitTestResizeHandle(int s, int x, int y)
{
    CQuintaraDoc* doc = GetDocument();
    const AxisTables strips = TablesOf(*doc, doc->m_planeAxis);
    const PlaneScreen plane = CurrentPlaneScreen(*doc);
    // Also covers m_hitIndex being -1, a strip since deleted and one on another plane, so
    // HoverResizeHandles can pass the index unchecked.
    if (!strips.stripRects || !plane.Valid() || s < 0 || size_t(s) >= strips.stripRects->size() ||
        size_t(s) >= strips.stripPlanes->size() || (*strips.stripPlanes)[s] != *strips.planeIndex)
        return 0;
    const CRect& r = (*strips.stripRects)[s];
    return ResizeHandleAt(plane.H(r.left), plane.H(r.right), plane.V(r.top), plane.V(r.bottom), x, y);
}

CPoint CQuintaraView::SnapMoveDelta(int dx, int dy, int ax, int ay)
{
    const PlaneScreen plane = CurrentPlaneScreen(*GetDocument());
    const CPoint g0 = ::PixelToGridIndex(plane, ax, ay);
    const CPoint g1 = ::PixelToGridIndex(plane, dx + plane.H(g0.x), dy + plane.V(g0.y));
    return g1 - g0;
}

// Draws the outline straight to the window, then asks for a repaint without erasing the
// background. The strip's data and the hit list stay unchanged.
void CQuintaraView::HighlightStrip(int s, int selected)
{
    CQuintaraDoc* doc = GetDocument();
    const AxisTables strips = TablesOf(*doc, doc->m_planeAxis);
    const PlaneScreen plane = CurrentPlaneScreen(*doc);
    if (!strips.stripRects || !plane.Valid() || s < 0 || size_t(s) >= strips.stripRects->size())
        return;
    const CRect& r = (*strips.stripRects)[s];
    {
        CClientDC dc(this);
        CPen pen(PS_SOLID, 2, selected ? RGB(255, 0, 0) : RGB(128, 144, 224));
        CPen* oldPen = dc.SelectObject(&pen);
        // Rectangle also fills its inside with the current brush; the null brush keeps the strip's
        // hatching visible.
        CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(plane.H(r.left) + 1, plane.V(r.top) + 1, plane.H(r.right) + 1, plane.V(r.bottom) + 1);
        // The pen is destroyed at the end of this block, and a GDI pen must not be deleted while
        // still selected into a DC.
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);
    }
    Invalidate(FALSE);
}

// Hovering calls this on mouse moves, so an unchanged handle returns before a cursor is loaded.
// The stored handle also tells DraggedStrips which side to resize, or with 0 to move the strip.
void CQuintaraView::SetResizeHandle(int handle)
{
    if (handle == m_resizeHandle)
        return;
    m_resizeHandle = handle;
    m_hCursor = LoadCursor(nullptr, HandleCursor(handle));
    ::SetCursor(m_hCursor);
}

void CQuintaraView::HoverResizeHandles(CPoint point)
{
    SetResizeHandle(HitTestResizeHandle(GetDocument()->m_hitIndex, point.x, point.y));
}

BOOL CQuintaraView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // The resize cursor chosen by the last mouse move stays while a handle is under the mouse.
    if (m_resizeHandle != 0)
        return TRUE;
    return CView::OnSetCursor(pWnd, nHitTest, message);
}

// ---- the selection at button-down and button-up ----

void CQuintaraView::PointerButtonDown(CPoint point)
{
    CQuintaraDoc* doc = GetDocument();
    // Both are saved before the hit test, which overwrites m_hitIndex and m_hitList and itself
    // reads m_selectedList.
    doc->m_prevHitIndex = doc->m_hitIndex;
    doc->m_selectedList = doc->m_hitList;
    // Raised only for the hit test, to limit it to the old selection. It is lowered right after
    // and raised again below once the press is known to be on that selection.
    m_clickOnSelection = 1;
    HitTestStrips(point.x, point.y, point.x, point.y);
    m_downPoint = point;
    doc->m_areaSelectList1.clear();
    doc->m_areaSelectList2.clear();
    m_clickOnSelection = 0;

    auto toArrow = [this] {
        m_hCursor = LoadCursor(nullptr, IDC_ARROW);
        ::SetCursor(m_hCursor);
    };
    switch (doc->m_selectionState) {
    case 1:
        // The test for >= 0 matters: with nothing hit now or before, both indices are -1 and would
        // compare equal.
        if (doc->m_hitIndex >= 0 && doc->m_hitIndex == doc->m_prevHitIndex) {
            doc->m_tool = TOOL_RESIZE;
            m_clickOnSelection = 1;
        } else {
            doc->m_tool = TOOL_POINTER;
            toArrow();
            HighlightStrip(doc->m_prevHitIndex, 0);
        }
        break;
    case 2:
        if (Contains(doc->m_selectedList, doc->m_hitIndex)) {
            doc->m_tool = TOOL_MOVE;
            m_clickOnSelection = 1;
            // The hit test left only the pressed strip in the list, so the whole group is put
            // back. With 4, 6 and 9 selected, pressing 6 gives the list 6 alone, which becomes 4,
            // 6, 9 again, and m_hitIndex returns to its earlier value.
            doc->m_hitList = doc->m_selectedList;
            doc->m_hitIndex = doc->m_prevHitIndex;
        } else {
            doc->m_tool = TOOL_POINTER;
            toArrow();
            const std::vector<int> unselect = doc->m_selectedList;
            for (int s : unselect)
                HighlightStrip(s, 0);
        }
        break;
    default:
        doc->m_tool = TOOL_POINTER;
        break;
    }
    // A handle counts only on the one selected strip under the press: one kept from an earlier
    // hover (of another selection, or before a Paste or Delete) would resize what it never was.
    if (doc->m_tool == TOOL_RESIZE)
        SetResizeHandle(HitTestResizeHandle(doc->m_hitIndex, point.x, point.y));
    else
        SetResizeHandle(0);
}

// Applied at button-down. An empty list also switches Cut, Copy and Change Layer off.
void CQuintaraView::SelectionStateFromHitList()
{
    CQuintaraDoc* doc = GetDocument();
    const size_t count = doc->m_hitList.size();
    const int flag = count == 0 ? 0 : 1;
    doc->m_selectionState = count == 0 ? 0 : count == 1 ? 1 : 2;
    doc->m_enableCut = doc->m_enableCopy = doc->m_enableChangeLayer = flag;
}

void CQuintaraView::SelectFromHitTest()
{
    CQuintaraDoc* doc = GetDocument();
    const size_t count = doc->m_hitList.size();
    if (count == 0) {
        doc->m_selectionState = 0;
        doc->m_tool = TOOL_POINTER;
    } else {
        doc->m_selectionState = count == 1 ? 1 : 2;
        // TOOL_RESIZE serves for moving a single strip as well: a press away from its handles
        // leaves m_resizeHandle at 0, and DraggedStrips then moves it.
        doc->m_tool = count == 1 ? TOOL_RESIZE : TOOL_MOVE;
        doc->m_enableCut = doc->m_enableCopy = doc->m_enableChangeLayer = 1;
    }
    const std::vector<int> selected = doc->m_hitList;
    for (int s : selected)
        HighlightStrip(s, 1);
    // OnLButtonUp returns right after the selection calls, so the default handling has to happen
    // here.
    Default();
}

void CQuintaraView::ClickSelection()
{
    HitTestStrips(m_downPoint.x, m_downPoint.y, m_mousePoint.x, m_mousePoint.y);
    SelectFromHitTest();
}

void CQuintaraView::AreaSelection()
{
    // The drag may run in any direction, while the area test needs the smaller pixels first. A
    // drag from (300, 200) to (100, 250) becomes left 100, top 200, right 300, bottom 250.
    HitTestStrips(std::min(m_anchorPixel.x, m_currentPixel.x), std::min(m_anchorPixel.y, m_currentPixel.y),
                  std::max(m_anchorPixel.x, m_currentPixel.x), std::max(m_anchorPixel.y, m_currentPixel.y));
    SelectFromHitTest();
}

// ---- resize and move ----

void CQuintaraView::DrawFeedback(CDC& dc, size_t n, const CRect& strip)
{
    CQuintaraDoc* doc = GetDocument();
    const PlaneScreen plane = CurrentPlaneScreen(*doc);
    if (n >= doc->m_moveOffsetList1.size() || n >= doc->m_moveOffsetList2.size())
        return;
    // The old outline is erased before the new corners are set, because EraseFeedback writes its
    // stored corners into the same two members.
    if (m_feedbackShown == 1)
        EraseFeedback(dc, n);
    m_feedbackCorner1 = CPoint(plane.H(strip.left), plane.V(strip.top));
    m_feedbackCorner2 = CPoint(plane.H(strip.right), plane.V(strip.bottom));
    if (CShape* shape = CreateRubberBandShape()) {
        shape->Draw(&dc);
        delete shape;
    }
    // Kept in pixels so that the next step or the commit can invert exactly this outline.
    doc->m_moveOffsetList1[n] = m_feedbackCorner1;
    doc->m_moveOffsetList2[n] = m_feedbackCorner2;
}

// Erases by drawing the stored outline again. This needs a dc in R2_NOTXORPEN mode, the same tool
// as when it was drawn, and n within both offset lists, which the callers check.
void CQuintaraView::EraseFeedback(CDC& dc, size_t n)
{
    CQuintaraDoc* doc = GetDocument();
    m_feedbackCorner1 = doc->m_moveOffsetList1[n];
    m_feedbackCorner2 = doc->m_moveOffsetList2[n];
    if (CShape* shape = CreateRubberBandShape()) {
        shape->Draw(&dc);
        delete shape;
    }
}

void CQuintaraView::ResizeOrMoveStep(CPoint point)
{
    CQuintaraDoc* doc = GetDocument();
    m_dragging = 1;
    CClientDC dc(this);
    dc.SetROP2(R2_NOTXORPEN);
    SnapPointToGrid(point.x, point.y);
    ShowCursorPane();
    m_currentPixel = CPoint(doc->m_snapPixelH, doc->m_snapPixelV);
    m_currentIndex = CPoint(doc->m_snapIndexH, doc->m_snapIndexV);
    m_dragPixelOffset = m_currentPixel - m_anchorPixel;
    m_dragIndexOffset = SnapMoveDelta(m_dragPixelOffset.x, m_dragPixelOffset.y, m_anchorPixel.x, m_anchorPixel.y);
    DropRubberBand(m_dragPixelOffset != CPoint(0, 0) ? &dc : nullptr);

    const AxisTables strips = TablesOf(*doc, doc->m_planeAxis);
    if (strips.stripRects) {
        // Worked out afresh from the document's strips and the whole offset since the press. The
        // strips stay unchanged until button-up, so the steps do not add up.
        const std::vector<CRect> dragged =
            DraggedStrips(*doc, strips, m_resizeHandle, m_dragIndexOffset.x, m_dragIndexOffset.y);
        for (size_t n = 0; n < dragged.size(); ++n)
            DrawFeedback(dc, n, dragged[n]);
    }
    m_feedbackShown = m_dragIndexOffset != CPoint(0, 0) ? 1 : 0;
}

void CQuintaraView::CommitResizeOrMove(CDC& dc)
{
    CQuintaraDoc* doc = GetDocument();
    const size_t entries =
        std::min({doc->m_hitList.size(), doc->m_moveOffsetList1.size(), doc->m_moveOffsetList2.size()});
    // The outlines are inverted away before the strips take their new places.
    for (size_t n = 0; n < entries; ++n) {
        doc->m_areaSelectList1.push_back(doc->m_moveOffsetList1[n]);
        doc->m_areaSelectList2.push_back(doc->m_moveOffsetList2[n]);
        if (m_feedbackShown == 1)
            EraseFeedback(dc, n);
    }
    const AxisTables strips = TablesOf(*doc, doc->m_planeAxis);
    if (!strips.stripRects)
        return;
    // The strips take the grid lines of the last drag step itself. Converting its pixels back
    // would give other lines wherever two grid lines share a pixel, down to a strip of no width.
    const std::vector<CRect> dragged =
        DraggedStrips(*doc, strips, m_resizeHandle, m_dragIndexOffset.x, m_dragIndexOffset.y);
    for (size_t o = 0; o < dragged.size(); ++o) {
        // With one strip selected, m_hitIndex names it; in a group, result o belongs to entry o of
        // the hit list.
        const int s = doc->m_selectionState == 1 ? doc->m_hitIndex : doc->m_hitList[o];
        if (s < 0 || size_t(s) >= strips.stripRects->size() || size_t(s) >= strips.stripPlanes->size())
            continue;
        const CRect& r = dragged[o];
        m_commitCorner1 = CPoint(r.left, r.top);
        m_commitCorner2 = CPoint(r.right, r.bottom);
        (*strips.stripRects)[s] = r;
        (*strips.stripPlanes)[s] = *strips.planeIndex;
    }
}

// ---- keys and edit commands ----

void CQuintaraView::OnKeyUp(UINT nChar, UINT, UINT)
{
    CQuintaraDoc* doc = GetDocument();
    // Escape changes the tool but leaves the selection as it is.
    if (nChar == VK_ESCAPE) {
        doc->m_tool = TOOL_POINTER;
        doc->m_toolName = "Pointer";
        ShowToolPane();
    } else if (nChar == VK_DELETE && doc->m_selectionState != 0) {
        const AxisTables strips = TablesOf(*doc, doc->m_planeAxis);
        if (strips.stripRects) {
            // The positions ascend: removing the highest first keeps the others valid.
            for (auto it = doc->m_hitList.rbegin(); it != doc->m_hitList.rend(); ++it) {
                const int s = *it;
                if (s >= 0 && size_t(s) < strips.stripRects->size() && size_t(s) < strips.stripPlanes->size()) {
                    // Both lists lose the same position, since they run in parallel. Deleting 2
                    // and 5 takes 5 first; the other way round, old strip 5 would already have
                    // moved to 4.
                    strips.stripRects->erase(strips.stripRects->begin() + s);
                    strips.stripPlanes->erase(strips.stripPlanes->begin() + s);
                }
            }
        }
        doc->BuildPlaneCellMap(doc->m_planeAxis);
        // The positions would now point at other strips or past the end.
        doc->m_hitList.clear();
        doc->m_hitIndex = -1;
        doc->m_selectionState = 0;
        doc->m_tool = TOOL_POINTER;
        // While this is not 0, OnSetCursor keeps the resize cursor, which would outlast the
        // deleted strip.
        m_resizeHandle = 0;
        m_hCursor = LoadCursor(nullptr, IDC_ARROW);
        ::SetCursor(m_hCursor);
        Invalidate(TRUE);
    }
    Default();
}

void CQuintaraView::OnEditCopy()
{
    CQuintaraDoc* doc = GetDocument();
    // Only grid rectangles are copied, without their plane, so a paste goes to whichever plane is
    // shown then.
    doc->m_clipboardRects.clear();
    const AxisTables strips = TablesOf(*doc, doc->m_planeAxis);
    if (strips.stripRects)
        for (int s : doc->m_hitList)
            if (s >= 0 && size_t(s) < strips.stripRects->size())
                doc->m_clipboardRects.push_back((*strips.stripRects)[s]);
    doc->m_enablePaste = 1;
}

void CQuintaraView::OnEditPaste()
{
    CQuintaraDoc* doc = GetDocument();
    // The old selection is drawn as unselected while its positions are still the current ones.
    const std::vector<int> unselect = doc->m_hitList;
    for (int s : unselect)
        HighlightStrip(s, 0);
    const AxisTables strips = TablesOf(*doc, doc->m_planeAxis);
    if (strips.stripRects) {
        // Pasted strips go to the end, so they take consecutive positions: with 7 strips present,
        // pasting 3 gives 7, 8 and 9.
        const int first = int(strips.stripRects->size());
        int pasted = 0;
        bool full = false;
        for (const CRect& r : doc->m_clipboardRects) {
            // Copied in another orientation or a larger grid, a rectangle may reach past the
            // plane's grid lines: it is left out.
            if (!InsidePlane(r, strips.hmax, strips.vmax))
                continue;
            // Tested before each strip is added, so those that still fit stay pasted and the
            // message follows once.
            if (strips.stripRects->size() >= size_t(kPecStripCapacity)) {
                full = true;
                break;
            }
            strips.stripRects->push_back(r);
            strips.stripPlanes->push_back(*strips.planeIndex);
            ++pasted;
        }
        if (full)
            AfxMessageBox(PecStripCapacityMessage(doc->m_planeAxis), MB_OK);
        // The pasted strips become the selection, ready to be dragged by the next press. If none
        // was pasted, the former hit list and state remain.
        if (pasted > 0) {
            doc->m_hitList.clear();
            for (int s = first; s < first + pasted; ++s)
                doc->m_hitList.push_back(s);
            doc->m_hitIndex = first;
            doc->m_selectionState = pasted == 1 ? 1 : 2;
            doc->m_tool = pasted == 1 ? TOOL_RESIZE : TOOL_MOVE;
        }
    }
    doc->BuildPlaneCellMap(doc->m_planeAxis);
    Invalidate(TRUE);
}

void CQuintaraView::OnDrawChangeLayer()
{
    CQuintaraDoc* doc = GetDocument();
    const AxisTables strips = TablesOf(*doc, doc->m_planeAxis);
    if (!strips.stripRects)
        return;
    const int current = *strips.planeIndex;
    CLayerChangeDlg dlg(this);
    dlg.m_maxLayer = strips.cellCount;
    dlg.m_layer = current;
    // The layer counts grid planes, not cells: with 20 cells, 0 to 20 are accepted. Cancel, the
    // same layer or one out of range changes nothing.
    if (dlg.DoModal() != IDOK || dlg.m_layer == current || dlg.m_layer < 0 || dlg.m_layer > strips.cellCount)
        return;
    // The selected strips and the shown plane go to the new layer together, so the strips stay in
    // view and selected.
    for (int s : doc->m_hitList)
        if (s >= 0 && size_t(s) < strips.stripPlanes->size())
            (*strips.stripPlanes)[s] = dlg.m_layer;
    *strips.planeIndex = dlg.m_layer;
    // Posted rather than sent, so this command does not wait for the other window to handle it.
    if (m_hCircuitViewControl)
        ::PostMessage(m_hCircuitViewControl, WM_LAYER_CHANGED, 0, 0);
    doc->BuildPlaneCellMap(doc->m_planeAxis);
    Invalidate(TRUE);
}
