// The plane-navigator panes drawn on a 200 x 150 pane: where the blue cut plane lies for each
// axis and index, the red frame of the owner's axis, and the box's edges.
#include <string>

#include "Gdi.h"
#include "PlaneNavigator.h"
#include "WindowTestSupport.h"

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 155, 0);
constexpr COLORREF kHidden = RGB(200, 255, 200);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The box of a 200 x 150 client: fractions of the width and, measured up from the bottom, of the
// height.
constexpr int W = 200, H = 150;
constexpr int x1 = 20, x4 = 80, x6 = 120, x9 = 180;
constexpr int y1 = 135, y4 = 90, y6 = 60, y9 = 15;

constexpr int mid(int a, int b)
{
    return (a + b) / 2;
}

class NavigatorPane : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.Create(nullptr, "owner", WS_OVERLAPPED, CRect(0, 0, 300, 250), nullptr, 0));
    }

    void Show(CPlaneNavigatorView& pane, int index, int axis, int max)
    {
        if (!pane.GetSafeHwnd()) {
            ASSERT_TRUE(pane.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 10 + W, 10 + H), &parent, 0));
        }
        pane.m_planeIndex = index;
        pane.m_planeAxis = axis;
        pane.m_maxIndex = max;
        pane.Invalidate(TRUE);
        pane.UpdateWindow();
    }

    CWnd parent;
};

// Points on the axis-aligned edges of the cut plane, from its corners.
struct CutCase {
    const char* name;
    int axis, index, max;
    std::vector<CPoint> onPlane;
};

TEST_F(NavigatorPane, TheCutPlaneSlidesThroughTheBoxWithItsIndex)
{
    const CutCase cases[] = {
        // X: front edge at x1 + (x6 - x1) n / m, back edge at x4 + (x9 - x4) n / m.
        {"X at 0, on the left face", 1, 0, 10, {{x1, mid(y1, y6)}, {x4, mid(y4, y9)}}},
        {"X at 3 of 10", 1, 3, 10, {{x1 + 30, mid(y1, y6)}, {x4 + 30, mid(y4, y9)}}},
        {"X at 10, on the right face", 1, 10, 10, {{x6, mid(y1, y6)}, {x9, mid(y4, y9)}}},
        // Y: from the front face (n = 0) to the back face (n = m).
        {"Y at 0, on the front face", 2, 0, 4, {{x1, mid(y1, y6)}, {mid(x1, x6), y6}, {x6, mid(y1, y6)}}},
        {"Y at 1 of 4", 2, 1, 4,
         {{x1 + 15, mid(y1 - 11, y6 - 11)}, {mid(x1 + 15, x6 + 15), y6 - 11}, {mid(x1 + 15, x6 + 15), y1 - 11}}},
        {"Y at 4, on the back face", 2, 4, 4, {{x4, mid(y4, y9)}, {mid(x4, x9), y9}, {mid(x4, x9), y4}}},
        // Z: both edges move up by (y1 - y6) n / m.
        {"Z at 0, on the bottom face", 3, 0, 6, {{mid(x4, x9), y4}, {mid(x1, x6), y1}}},
        {"Z at 2 of 6", 3, 2, 6, {{mid(x4, x9), y4 - 25}, {mid(x1, x6), y1 - 25}}},
        {"Z at 6: the front edge on the top face's", 3, 6, 6, {{mid(x4, x9), y4 - 75}, {mid(x1, x6), y6}}},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        CDrawNormalXView x;
        CDrawNormalYView y;
        CDrawNormalZView z;
        CPlaneNavigatorView* pane = c.axis == 1 ? static_cast<CPlaneNavigatorView*>(&x)
                                    : c.axis == 2 ? static_cast<CPlaneNavigatorView*>(&y)
                                                  : &z;
        Show(*pane, c.index, 0, c.max);
        for (const CPoint& p : c.onPlane)
            EXPECT_EQ(PixelAt(*pane, p.x, p.y), kBlue) << p.x << ", " << p.y;
        pane->DestroyWindow();
    }
}

TEST_F(NavigatorPane, OnlyThePaneOfTheOwnersAxisIsFramed)
{
    CDrawNormalXView x;
    CDrawNormalYView y;
    CDrawNormalZView z;
    CPlaneNavigatorView* panes[] = {&x, &y, &z};
    for (int axis = 0; axis <= 4; ++axis)
        for (CPlaneNavigatorView* pane : panes) {
            Show(*pane, 1, axis, 2);
            const bool framed = pane->Axis() == axis;
            SCOPED_TRACE("owner axis " + std::to_string(axis) + ", pane " + std::to_string(pane->Axis()));
            EXPECT_EQ(PixelAt(*pane, 1, H / 2) == kRed, framed);
            EXPECT_EQ(PixelAt(*pane, W / 2, H - 2) == kRed, framed);
        }
}

TEST_F(NavigatorPane, TheBoxHasSolidFrontAndDottedHiddenEdges)
{
    CDrawNormalZView z;
    // The plane at the top face leaves the lower edges uncovered.
    Show(z, 6, 1, 6);
    EXPECT_EQ(PixelAt(z, mid(x1, x6), y1 - 1), kGreen) << "front face, bottom edge";
    EXPECT_EQ(PixelAt(z, x9, mid(y9, y4)), kGreen) << "right face, back edge";
    EXPECT_EQ(PixelAt(z, x4 + 1, y4), kHidden) << "hidden floor edge, first dot";
    EXPECT_EQ(PixelAt(z, x4 + 4, y4), kWhite) << "hidden floor edge, first gap";
    EXPECT_EQ(PixelAt(z, 100, 120), kWhite) << "inside the front face";
    EXPECT_EQ(PixelAt(z, W - 10, H - 10), kWhite);
}

TEST_F(NavigatorPane, ADomainWithoutCellsMarksNoPlane)
{
    CDrawNormalXView x;
    Show(x, 0, 1, 0);
    // Where the plane at 0 would run, the front face's left edge shows.
    EXPECT_EQ(PixelAt(x, x1, mid(y1, y6)), kGreen);
    // An index past the domain is drawn on the nearest face.
    Show(x, 25, 1, 10);
    EXPECT_EQ(PixelAt(x, x9, mid(y4, y9)), kBlue);
}

} // namespace
