// Zoom and scrolling on the offscreen view: Zoom In and Out keep the page and the positions,
// the recentring keeps the centre (the worked examples as rows), the scroll requests, the size
// handler.
#include "EditTestSupport.h"
#include "Resource.h"
#include "ScrollBar.h"

namespace {

// Drives zooming and scrolling through the view's commands and messages and reads the result from
// the document's fields, the scroll bars and the pixel positions of grid points. Two paths change
// the factor: the Zoom commands, which leave page and position alone, and Recentre, which sets the
// index and lets the view derive page, position and pane text. On the second path the page is 120
// divided by the factor, and the last position is 120 less the page. Recentre ends by pumping, so
// a pending repaint seen afterwards comes from a later request.
class ZoomTest : public EditTest {
protected:
    SCROLLINFO Bar(int bar) const
    {
        SCROLLINFO info;
        info.fMask = SIF_ALL;
        view()->GetScrollInfo(bar, &info, SIF_ALL);
        return info;
    }
    void Recentre(int index)
    {
        doc()->m_zoomIndex = index;
        view()->RecentreAfterZoom();
        Pump();
    }
    void Scroll(UINT message, UINT code, UINT position = 0)
    {
        // The code is the low word and the thumb position the high word of wParam, as WM_HSCROLL
        // and WM_VSCROLL define them.
        view()->SendMessage(message, MAKEWPARAM(code, position), 0);
    }
    CString ZoomPane() const { return frame()->m_wndStatusBar.GetPaneText(4); }
};

TEST_F(ZoomTest, ZoomInAndOutKeepThePageThePositionsAndThePane)
{
    const CString pane = ZoomPane();
    const CPoint corner = Pixel(0, 0);
    const int width = Pixel(12, 0).x - corner.x;
    ASSERT_TRUE(Command(ID_VIEW_ZOOM_IN));
    EXPECT_EQ(doc()->m_zoomIndex, 1);
    EXPECT_EQ(doc()->m_zoomFactor, 2);
    EXPECT_EQ(doc()->m_scrollPageH, 120);
    EXPECT_EQ(doc()->m_scrollPosH, 0);
    EXPECT_EQ(doc()->m_scrollPosV, 0);
    EXPECT_EQ(Pixel(0, 0), corner) << "the lower left corner stays";
    // Both ends are rounded to pixels, hence the tolerance of 2.
    EXPECT_NEAR(Pixel(12, 0).x - corner.x, 2 * width, 2) << "the plane grows to the right";
    EXPECT_EQ(ZoomPane(), pane);

    ASSERT_TRUE(Command(ID_VIEW_ZOOM_OUT));
    ASSERT_TRUE(Command(ID_VIEW_ZOOM_OUT));
    EXPECT_EQ(doc()->m_zoomIndex, 0) << "factor 1 is the smallest";
    EXPECT_EQ(Pixel(12, 0).x - corner.x, width);
    // More presses than there are steps: index 9 already has factor 20, so the last ones must
    // leave it there.
    for (int n = 0; n < 12; ++n)
        ASSERT_TRUE(Command(ID_VIEW_ZOOM_IN));
    EXPECT_EQ(doc()->m_zoomFactor, 20) << "factor 20 is the largest";
    EXPECT_EQ(doc()->m_zoomBusy, 0);
    EXPECT_TRUE(Command(ID_VIEW_ZOOM)) << "View > Zoom does nothing";
    EXPECT_EQ(doc()->m_zoomFactor, 20);
}

TEST_F(ZoomTest, ZoomInRescalesTheYzPlaneWhenItIsShown)
{
    ShowPlane(1, 3);
    const int width = Pixel(10, 0).x - Pixel(0, 0).x;
    ASSERT_TRUE(Command(ID_VIEW_ZOOM_IN));
    EXPECT_NEAR(Pixel(10, 0).x - Pixel(0, 0).x, 2 * width, 2);
}

TEST_F(ZoomTest, RecentringKeepsTheCentre)
{
    Recentre(1);
    EXPECT_EQ(doc()->m_scrollPageH, 60);
    EXPECT_EQ(doc()->m_scrollPageV, 60);
    EXPECT_EQ(doc()->m_scrollPosH, 30);
    EXPECT_EQ(doc()->m_scrollPosV, 30);
    EXPECT_EQ(doc()->m_curScrollH, 30);
    EXPECT_EQ(ZoomPane(), "2 X");
    EXPECT_EQ(doc()->m_zoomText, "2 X");
    const SCROLLINFO h = Bar(SB_HORZ);
    EXPECT_EQ(h.nMin, 0);
    // The range is inclusive, 0 to 119; with a page of 60 the thumb can reach 119 - 60 + 1 = 60.
    EXPECT_EQ(h.nMax, 119);
    EXPECT_EQ(int(h.nPage), 60);
    EXPECT_EQ(h.nPos, 30);

    // The centre was 30 + 60 / 2 = 60; the new page of 40 puts the position at 60 - 20 = 40.
    Recentre(2);
    EXPECT_EQ(doc()->m_scrollPageH, 40);
    EXPECT_EQ(doc()->m_scrollPosH, 40) << "the centre, position + page / 2, stays at 60";

    // From factor 20 at the last horizontal position back to factor 1.
    Recentre(9);
    EXPECT_EQ(doc()->m_scrollPageH, 6);
    Scroll(WM_HSCROLL, SB_RIGHT);
    ASSERT_EQ(doc()->m_scrollPosH, 114);
    // The centre 114 + 6 / 2 = 117 would ask for position 117 - 60 = 57, but a page of 120 leaves
    // only position 0.
    Recentre(0);
    EXPECT_EQ(doc()->m_scrollPageH, 120);
    EXPECT_EQ(doc()->m_scrollPosH, 0);
    EXPECT_EQ(ZoomPane(), "1 X");
}

TEST_F(ZoomTest, ScrollRequestsSwitchTheColumnAndRepaint)
{
    // At page 120 only position 0 exists: nothing moves and nothing is repainted.
    Pump();
    Scroll(WM_HSCROLL, SB_RIGHT);
    Scroll(WM_VSCROLL, SB_BOTTOM);
    EXPECT_EQ(doc()->m_scrollPosH, 0);
    EXPECT_EQ(doc()->m_scrollPosV, 0);
    EXPECT_FALSE(view()->GetUpdateRect(nullptr));

    Recentre(1);
    const CPoint centred = Pixel(0, 0);
    Scroll(WM_HSCROLL, SB_RIGHT);
    EXPECT_EQ(doc()->m_scrollPosH, 60);
    EXPECT_EQ(doc()->m_curScrollH, 60);
    EXPECT_EQ(Bar(SB_HORZ).nPos, 60);
    EXPECT_TRUE(view()->GetUpdateRect(nullptr));
    EXPECT_LT(Pixel(0, 0).x, centred.x) << "the picture moved left";
    Scroll(WM_VSCROLL, SB_BOTTOM);
    EXPECT_EQ(doc()->m_scrollPosV, 60);
    EXPECT_LT(Pixel(0, 0).y, centred.y) << "the bottom of the plane came up";
    Scroll(WM_HSCROLL, SB_LEFT);
    Scroll(WM_VSCROLL, SB_TOP);
    EXPECT_EQ(doc()->m_scrollPosH, 0);
    EXPECT_EQ(doc()->m_scrollPosV, 0);
    Scroll(WM_HSCROLL, SB_THUMBTRACK, 17);
    EXPECT_EQ(doc()->m_scrollPosH, 17);
    Scroll(WM_HSCROLL, SB_LINELEFT);
    EXPECT_EQ(doc()->m_scrollPosH, 16);
    // SB_ENDSCROLL only reports that a scroll has ended, so the position must stay.
    Scroll(WM_HSCROLL, SB_ENDSCROLL);
    EXPECT_EQ(doc()->m_scrollPosH, 16);

    Recentre(3); // page 30, last position 90
    Scroll(WM_HSCROLL, SB_THUMBPOSITION, 70);
    // A page step is the page less one, 29: 70 + 29 = 99 stops at the last position 90, while 10 +
    // 29 further down gives 39.
    Scroll(WM_HSCROLL, SB_PAGERIGHT);
    EXPECT_EQ(doc()->m_scrollPosH, 90);
    Scroll(WM_HSCROLL, SB_THUMBPOSITION, 10);
    Scroll(WM_HSCROLL, SB_PAGERIGHT);
    EXPECT_EQ(doc()->m_scrollPosH, 39);
}

TEST_F(ZoomTest, ASizeDuringAZoomIsIgnoredAndAnyOtherRecentres)
{
    Recentre(1);
    const int width = doc()->m_clientWidth;
    // Set by hand to stand for a zoom in progress; the handler must return before it stores
    // anything.
    doc()->m_zoomBusy = 1;
    view()->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
    EXPECT_EQ(doc()->m_clientWidth, width) << "not even the size is stored";
    doc()->m_zoomBusy = 0;
    view()->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
    EXPECT_EQ(doc()->m_clientWidth, 300);
    EXPECT_EQ(doc()->m_clientHeight, 200);
    EXPECT_EQ(doc()->m_scrollPageH, 60) << "the page fits the factor and stays";
    EXPECT_EQ(doc()->m_scrollPosH, 30);
    EXPECT_LT(Pixel(12, 0).x - Pixel(0, 0).x, 2 * 300) << "the tables follow the new size";
}

TEST_F(AppTest, ASizeWithNoProjectSizesTheEmptyPicture)
{
    // Started without opening a project, so the extents come straight from the width and height in
    // the message.
    StartApp();
    CView* v = app->GetDocTemplate()->GetView();
    v->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(321, 123));
    EXPECT_EQ(doc()->m_extentH, 321);
    EXPECT_EQ(doc()->m_extentV, 123);
}

} // namespace
