// The view's zoom and scrolling: Zoom In and Out, the recentring after a zoom chosen in the
// Circuit View Control or a change of size, the two scroll bars, and opening that dialog.
#include <algorithm>

#include "Format.h"
#include "MainFrm.h"
#include "PlaneEdit.h"
#include "QuintaraDoc.h"
#include "QuintaraView.h"

namespace {

// Zoom In and Out keep the page and the positions: only the factor and the tables change.
void StepZoom(CQuintaraView& view, CQuintaraDoc& doc, int step)
{
    doc.m_zoomIndex = std::clamp(doc.m_zoomIndex + step, 0, kZoomSteps - 1);
    doc.m_zoomFactor = doc.m_zoomTable[doc.m_zoomIndex];
    doc.m_zoomBusy = 1;
    doc.ScalePlaneView(doc.m_planeAxis);
    view.Invalidate(TRUE);
    doc.m_zoomBusy = 0;
}

SCROLLINFO BarInfo(int min, int max, int page, int position)
{
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    info.nMin = min;
    info.nMax = max;
    info.nPage = UINT(page);
    info.nPos = position;
    return info;
}

} // namespace

void CQuintaraView::OnViewZoomIn()
{
    StepZoom(*this, *GetDocument(), +1);
}

void CQuintaraView::OnViewZoomOut()
{
    StepZoom(*this, *GetDocument(), -1);
}

void CQuintaraView::OnViewZoom() {}

void CQuintaraView::RecentreAfterZoom()
{
    CQuintaraDoc* doc = GetDocument();
    // The index comes from the dialog's list too.
    doc->m_zoomIndex = std::clamp(doc->m_zoomIndex, 0, kZoomSteps - 1);
    doc->m_zoomFactor = doc->m_zoomTable[doc->m_zoomIndex];
    doc->m_zoomBusy = 1;
    const int pageH = doc->m_scrollPageH;
    const int pageV = doc->m_scrollPageV;
    doc->m_scrollPageH = ZoomPage(doc->m_scrollMinH, doc->m_scrollMaxH, doc->m_zoomFactor);
    doc->m_scrollPageV = ZoomPage(doc->m_scrollMinV, doc->m_scrollMaxV, doc->m_zoomFactor);
    doc->m_scrollPosH =
        RecentredPosition(pageH, doc->m_scrollPosH, doc->m_scrollPageH, doc->m_scrollMinH, doc->m_scrollMaxH);
    doc->m_scrollPosV =
        RecentredPosition(pageV, doc->m_scrollPosV, doc->m_scrollPageV, doc->m_scrollMinV, doc->m_scrollMaxV);

    SCROLLINFO h = BarInfo(doc->m_scrollMinH, doc->m_scrollMaxH, doc->m_scrollPageH, doc->m_scrollPosH);
    SetScrollInfo(SB_HORZ, &h, TRUE);
    SCROLLINFO v = BarInfo(doc->m_scrollMinV, doc->m_scrollMaxV, doc->m_scrollPageV, doc->m_scrollPosV);
    SetScrollInfo(SB_VERT, &v, TRUE);
    ShowScrollBar(SB_BOTH, TRUE);

    doc->ScalePlaneView(doc->m_planeAxis);
    Invalidate(TRUE);
    doc->m_zoomBusy = 0;

    doc->m_zoomText = Fmt("%d X", doc->m_zoomFactor);
    if (CMainFrame* frame = GetMainFrame()) {
        frame->m_strZoomPane = doc->m_zoomText;
        frame->UpdateStatusPanes();
    }
}

void CQuintaraView::ScrollBy(int bar, UINT code, UINT position)
{
    CQuintaraDoc* doc = GetDocument();
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    GetScrollInfo(bar, &info, SIF_ALL);
    const int wanted =
        ScrollRequestPosition(code, int(position), info.nMin, info.nMax, int(info.nPage), info.nPos);
    int& stored = bar == SB_HORZ ? doc->m_scrollPosH : doc->m_scrollPosV;
    if (wanted == stored) {
        Default();
        return;
    }
    info.fMask = SIF_ALL;
    info.nPos = wanted;
    SetScrollInfo(bar, &info, TRUE);
    if (bar == SB_HORZ) {
        doc->m_scrollMinH = info.nMin;
        doc->m_scrollMaxH = info.nMax;
        doc->m_scrollPosH = wanted;
        doc->m_curScrollH = wanted;
    } else {
        doc->m_scrollMinV = info.nMin;
        doc->m_scrollMaxV = info.nMax;
        doc->m_scrollPosV = wanted;
        doc->m_curScrollV = wanted;
    }
    // Every position has its table columns: scrolling only repaints.
    Invalidate(FALSE);
    Default();
}

void CQuintaraView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    ScrollBy(SB_HORZ, nSBCode, nPos);
}

void CQuintaraView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    ScrollBy(SB_VERT, nSBCode, nPos);
}

void CQuintaraView::OnSize(UINT, int cx, int cy)
{
    if (CQuintaraDoc* doc = GetDocument()) {
        if (doc->m_projectOpen == 1) {
            // The bar calls of a recentring may resize the client; that size is not taken.
            if (doc->m_zoomBusy != 1) {
                doc->m_clientWidth = cx;
                doc->m_clientHeight = cy;
                RecentreAfterZoom();
            }
        } else {
            doc->m_extentH = cx;
            doc->m_extentV = cy;
        }
    }
    Default();
}
