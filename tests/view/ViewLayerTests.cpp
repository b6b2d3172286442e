// What the view needs of the window layer: its own scroll bars, the cursor chosen before each
// mouse message, and the view's bars as the initial update sets them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWidget>

#include <vector>

#include "AppTestSupport.h"
#include "Cursor.h"
#include "Gdi.h"
#include "LayerAccess.h"
#include "QuintaraView.h"
#include "Resource.h"
#include "Wnd.h"

namespace {

// A window that records its scroll requests and the messages of the pointer.
class ScrollWnd : public CWnd {
public:
    // The bar comes from the handler that stores the request, SB_HORZ or SB_VERT, since code and
    // pos alone cannot tell the two apart.
    struct Request {
        int bar;
        UINT code, pos;
    };
    // Kept in order of arrival, and tests read it by index, so clear it before an action whose
    // requests are to start at 0.
    std::vector<Request> requests;
    // One list for both messages, so that it shows their order as well as their arrival.
    std::vector<UINT> pointerMessages;
    // Null leaves the choice to CWnd::OnSetCursor; a test sets a handle to take the other branch.
    HCURSOR cursor = nullptr;

    // Both scroll handlers record and return without setting a position. The test of user requests
    // depends on this: a handler that moved the bar would break its checks that the value stays at
    // 40.
    void OnHScroll(UINT code, UINT pos, CScrollBar*) { requests.push_back({SB_HORZ, code, pos}); }
    void OnVScroll(UINT code, UINT pos, CScrollBar*) { requests.push_back({SB_VERT, code, pos}); }
    // The expectations run inside the handler, so a message with another hit test or source
    // message fails whichever test caused it.
    BOOL OnSetCursor(CWnd*, UINT hitTest, UINT message)
    {
        EXPECT_EQ(hitTest, HTCLIENT);
        EXPECT_EQ(message, WM_MOUSEMOVE);
        pointerMessages.push_back(WM_SETCURSOR);
        if (!cursor)
            return CWnd::OnSetCursor(nullptr, hitTest, message);
        ::SetCursor(cursor);
        // TRUE reports the message as handled, which keeps default processing from replacing the
        // cursor just set.
        return TRUE;
    }
    void OnMouseMove(UINT, CPoint) { pointerMessages.push_back(WM_MOUSEMOVE); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ScrollWnd, CWnd)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

QScrollBar* Bar(const CWnd& wnd, Qt::Orientation orientation)
{
    // findChildren also searches nested children. The first bar of the wanted orientation is
    // returned, or null when there is none, so callers that dereference the result need the bar to
    // exist.
    for (QScrollBar* bar : AfxWidget(wnd)->findChildren<QScrollBar*>())
        if (bar->orientation() == orientation)
            return bar;
    return nullptr;
}

class LayerTest : public WindowTest {
protected:
    void SetUp() override
    {
        // A fatal assertion in SetUp keeps the test body from running on a window that was not
        // created.
        ASSERT_TRUE(wnd.Create(nullptr, "scroll", WS_OVERLAPPED, CRect(0, 0, 300, 200), nullptr, 0));
        AfxWidget(wnd)->show();
        Pump();
    }
    void TearDown() override { wnd.DestroyWindow(); }

    void SetBar(int bar, int min, int max, UINT page, int pos)
    {
        SCROLLINFO info;
        // Range, page and position go in with one call, so the position is judged against the new
        // range and page and not against those of an earlier call.
        info.fMask = SIF_ALL;
        info.nMin = min, info.nMax = max, info.nPage = page, info.nPos = pos;
        wnd.SetScrollInfo(bar, &info, TRUE);
    }

    ScrollWnd wnd;
};

TEST_F(LayerTest, ScrollBarsTakeTheirThicknessFromTheClientArea)
{
    CRect client;
    wnd.GetClientRect(&client);
    // Before the bars are shown the client has the full created width, which is the baseline for
    // the subtraction below.
    EXPECT_EQ(client.Width(), 300);
    SetBar(SB_HORZ, 0, 119, 60, 30);
    SetBar(SB_VERT, 0, 119, 60, 30);
    wnd.ShowScrollBar(SB_BOTH, TRUE);
    wnd.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 300 - kScrollBarThickness);
    EXPECT_EQ(client.Height(), 200 - kScrollBarThickness);
    // The backing image must shrink with the client, or painting and pixel reads would work on a
    // different size from the one GetClientRect reports.
    EXPECT_EQ(AfxBackingImage(wnd).width(), 300 - kScrollBarThickness);
}

// Positions stay within min .. max - page + 1.
struct ClampCase {
    const char* name;
    UINT page;
    int pos, expected;
};

// Deriving from LayerTest gives each case a new window, so no bar state carries over from the case
// before.
class ScrollClamp : public LayerTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ScrollClamp, KeepsThePositionInRange)
{
    const ClampCase& c = GetParam();
    // With page 60 the last position is 119 - 60 + 1 = 60, so 61 comes back as 60 while 60 is
    // kept. Page 120 leaves only position 0, page 6 allows up to 114, and -3 rises to the minimum
    // 0.
    SetBar(SB_HORZ, 0, 119, c.page, c.pos);
    SCROLLINFO info;
    ASSERT_TRUE(wnd.GetScrollInfo(SB_HORZ, &info, SIF_ALL));
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, 119);
    EXPECT_EQ(info.nPage, c.page);
    EXPECT_EQ(info.nPos, c.expected);
    // The position has two readers, and both must return the clamped value.
    EXPECT_EQ(wnd.GetScrollPos(SB_HORZ), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollClamp,
                         ::testing::Values(ClampCase{"WholePage", 120, 5, 0}, ClampCase{"HalfPageLast", 60, 60, 60},
                                           ClampCase{"HalfPagePastLast", 60, 61, 60},
                                           ClampCase{"BelowMinimum", 6, -3, 0}, ClampCase{"SmallPage", 6, 114, 114}),
                         [](const auto& info) { return std::string(info.param.name); });

// A user's request reaches the window with its code; the bar itself stays where the program
// put it until the handler moves it.
TEST_F(LayerTest, UserRequestsArriveAsMessagesAndMoveNothing)
{
    // With page 30 the last position is 119 - 30 + 1 = 90. Starting at 40 leaves room for a full
    // page either way, to 10 or 70, so an unwanted move would show and not be hidden by clamping.
    SetBar(SB_HORZ, 0, 119, 30, 40);
    SetBar(SB_VERT, 0, 119, 30, 40);
    QScrollBar* horizontal = Bar(wnd, Qt::Horizontal);
    QScrollBar* vertical = Bar(wnd, Qt::Vertical);
    ASSERT_TRUE(horizontal && vertical);
    const struct {
        QAbstractSlider::SliderAction action;
        UINT code;
    } actions[] = {
        {QAbstractSlider::SliderSingleStepSub, SB_LINELEFT}, {QAbstractSlider::SliderSingleStepAdd, SB_LINERIGHT},
        {QAbstractSlider::SliderPageStepSub, SB_PAGELEFT},   {QAbstractSlider::SliderPageStepAdd, SB_PAGERIGHT},
        {QAbstractSlider::SliderToMinimum, SB_LEFT},         {QAbstractSlider::SliderToMaximum, SB_RIGHT},
    };
    for (const auto& a : actions) {
        wnd.requests.clear();
        horizontal->triggerAction(a.action);
        // One action gives exactly two requests, its own code and then SB_ENDSCROLL. The size is
        // asserted first because the lines below index both entries.
        ASSERT_EQ(wnd.requests.size(), 2u);
        EXPECT_EQ(wnd.requests[0].bar, SB_HORZ);
        EXPECT_EQ(wnd.requests[0].code, a.code);
        EXPECT_EQ(wnd.requests[1].code, SB_ENDSCROLL);
        // Both the Qt bar and the window's own answer are checked, as either could have moved
        // without the other.
        EXPECT_EQ(horizontal->value(), 40);
        EXPECT_EQ(wnd.GetScrollPos(SB_HORZ), 40);
    }
    wnd.requests.clear();
    vertical->setSliderPosition(70); // a drag of the thumb
    ASSERT_FALSE(wnd.requests.empty());
    EXPECT_EQ(wnd.requests[0].bar, SB_VERT);
    EXPECT_EQ(wnd.requests[0].code, SB_THUMBTRACK);
    // The request carries the place the thumb was dragged to, although the bar's value is still 40
    // afterwards.
    EXPECT_EQ(wnd.requests[0].pos, 70u);
    EXPECT_EQ(vertical->value(), 40);
}

TEST_F(LayerTest, CursorIsChosenBeforeEveryMouseMove)
{
    QWidget* widget = AfxWidget(wnd);
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), widget->mapToGlobal(QPointF(20, 20)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so the recorded messages and the cursor can be checked at
    // once without Pump.
    QApplication::sendEvent(widget, &move);
    EXPECT_EQ(wnd.pointerMessages, (std::vector<UINT>{WM_SETCURSOR, WM_MOUSEMOVE}));
    EXPECT_EQ(CursorId(GetCursor()), IDC_ARROW) << "the default is the arrow";
    EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor);

    wnd.cursor = LoadCursor(nullptr, IDC_SIZEWE);
    ASSERT_NE(wnd.cursor, nullptr);
    QApplication::sendEvent(widget, &move);
    EXPECT_EQ(CursorId(GetCursor()), IDC_SIZEWE);
    EXPECT_EQ(widget->cursor().shape(), Qt::SizeHorCursor);
    EXPECT_EQ(LoadCursor(nullptr, 1), nullptr) << "no such standard cursor";
}

// A window that paints its whole client: a hatch over its left half, a bitmap copied over its
// right half.
class PaintWnd : public CWnd {
public:
    // The colours are public so that a test can change them between paints; a pixel still in an
    // old colour was not repainted.
    COLORREF hatch = RGB(0, 0, 255);
    COLORREF copy = RGB(0, 255, 0);

    // The handler draws the whole client whatever was invalidated, so any limit on the pixels
    // changed has to come from the paint DC's clipping.
    void OnPaint()
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        CBrush brush(HS_BDIAGONAL, hatch);
        const CRect left(0, 0, client.Width() / 2, client.Height());
        dc.FillRect(&left, &brush);
        CDC mem;
        mem.CreateCompatibleDC(&dc);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
        CBitmap* old = mem.SelectObject(&bitmap);
        CBrush solid(copy);
        mem.FillRect(&client, &solid);
        dc.BitBlt(client.Width() / 2, 0, client.Width() / 2, client.Height(), &mem, 0, 0, SRCCOPY);
        // The bitmap is declared after mem and so is destroyed first; it must be deselected before
        // that happens.
        mem.SelectObject(old);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

// Fills and copies keep to the update region, of one rectangle or of several.
TEST_F(WindowTest, PaintingKeepsToTheUpdateRegion)
{
    PaintWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "paint", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 0));
    AfxWidget(wnd)->show();
    Pump();
    // Pixels where the hatch is set ((x + y) % 8 == 7) on the left, and on the right.
    const CPoint left1(7, 0), left2(47, 40), right1(107, 20), right2(187, 60), between(61, 18);
    // The left-hand points lie on hatch lines: 7 + 0 = 7, 47 + 40 = 87 and 61 + 18 = 79 all leave
    // 7 modulo 8. A point in a gap would not show the hatch colour.
    EXPECT_EQ(PixelAt(wnd, left1.x, left1.y), RGB(0, 0, 255));
    EXPECT_EQ(PixelAt(wnd, right2.x, right2.y), RGB(0, 255, 0));

    wnd.hatch = RGB(255, 0, 0);
    wnd.copy = RGB(255, 255, 0);
    const CRect one(0, 0, 20, 20), two(100, 10, 120, 30);
    wnd.InvalidateRect(&one, FALSE);
    // UpdateWindow paints at once, so the pixels can be read without pumping messages.
    wnd.UpdateWindow();
    EXPECT_EQ(PixelAt(wnd, left1.x, left1.y), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(wnd, left2.x, left2.y), RGB(0, 0, 255)) << "outside the rectangle";
    EXPECT_EQ(PixelAt(wnd, right1.x, right1.y), RGB(0, 255, 0));

    wnd.hatch = RGB(0, 0, 0);
    wnd.copy = RGB(0, 255, 255);
    wnd.InvalidateRect(&one, FALSE);
    // The two rectangles gather into one region before a single paint. Their common bounds are
    // 0..120 by 0..30, which contain (61, 18) though neither rectangle does, so clipping to the
    // bounds would turn that pixel black.
    wnd.InvalidateRect(&two, FALSE);
    wnd.UpdateWindow();
    EXPECT_EQ(PixelAt(wnd, left1.x, left1.y), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(wnd, right1.x, right1.y), RGB(0, 255, 255));
    EXPECT_EQ(PixelAt(wnd, between.x, between.y), RGB(0, 0, 255)) << "between the rectangles, inside their bounds";
    EXPECT_EQ(PixelAt(wnd, right2.x, right2.y), RGB(0, 255, 0)) << "outside both rectangles";
    EXPECT_EQ(PixelAt(wnd, left2.x, left2.y), RGB(0, 0, 255));
    wnd.DestroyWindow();
}

// The view's frame: a rectangle with a 3-pixel pen fills what its outline leaves inside.
TEST(ViewDrawing, WideOutlineRectangleFillsUpToItsOutline)
{
    CDC screen;
    CDC mem;
    mem.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&mem, 60, 50);
    CBitmap* old = mem.SelectObject(&bitmap);
    CPen pen(PS_SOLID, 3, RGB(255, 0, 0));
    CBrush brush(RGB(0, 255, 0));
    mem.SelectObject(&pen);
    mem.SelectObject(&brush);
    // The right and bottom limits are exclusive, so the edges run along x 10 and 49, y 10 and 39.
    // The 3-pixel pen covers one pixel either side, x 9..11 and 48..50, which leaves the brush x
    // 12..47 and y 12..37.
    mem.Rectangle(10, 10, 50, 40);
    const struct {
        int x, y;
        COLORREF colour;
    } pixels[] = {
        {9, 25, RGB(255, 0, 0)},  {11, 25, RGB(255, 0, 0)}, {12, 25, RGB(0, 255, 0)}, {30, 25, RGB(0, 255, 0)},
        {47, 25, RGB(0, 255, 0)}, {48, 25, RGB(255, 0, 0)}, {50, 25, RGB(255, 0, 0)}, {52, 25, RGB(0, 0, 0)},
        {30, 11, RGB(255, 0, 0)}, {30, 12, RGB(0, 255, 0)}, {30, 37, RGB(0, 255, 0)}, {30, 38, RGB(255, 0, 0)},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(mem.GetPixel(p.x, p.y), p.colour) << p.x << ", " << p.y;
    mem.SelectObject(old);
}

class ViewLayerTest : public AppTest {};

TEST_F(ViewLayerTest, InitialUpdateSetsTheViewsBarsFromTheDocument)
{
    StartApp();
    CView* view = frame()->GetActiveView();
    ASSERT_NE(view, nullptr);
    for (int bar : {SB_HORZ, SB_VERT}) {
        SCROLLINFO info;
        ASSERT_TRUE(view->GetScrollInfo(bar, &info, SIF_ALL));
        EXPECT_EQ(info.nMin, 0);
        EXPECT_EQ(info.nMax, 119);
        // A page of 120 over 0..119 covers the whole range, so 0 is the only position possible.
        EXPECT_EQ(info.nPage, 120u);
        EXPECT_EQ(info.nPos, 0);
    }
    EXPECT_NE(Bar(*view, Qt::Horizontal), nullptr);
    // The bar stays visible even though its page leaves nothing to scroll.
    EXPECT_TRUE(Bar(*view, Qt::Vertical)->isVisible());
    EXPECT_EQ(doc()->m_hViewWnd, view->GetSafeHwnd());
    // Every menu command of the view is mapped; the post-processing commands without an
    // update handler are enabled, the two with one follow their flags.
    EXPECT_TRUE(frame()->IsCommandEnabled(ID_POST_RADIATION_PATTERN));
    EXPECT_TRUE(frame()->IsCommandEnabled(ID_POST_CURRENT));
    EXPECT_FALSE(frame()->IsCommandEnabled(ID_POST_S_PARAMETERS));
    doc()->m_enableSParameters = 1;
    // The answer follows the flag straight away, with no pumping between the change and the query.
    EXPECT_TRUE(frame()->IsCommandEnabled(ID_POST_S_PARAMETERS));
    EXPECT_FALSE(frame()->IsCommandEnabled(ID_DRAW_TRIANGLE)) << "no handler anywhere";
}

} // namespace
