// The rubber-band shapes: their bounds, and drawing with R2_NOTXORPEN, where a second Draw
// erases the first.
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <memory>

#include "Gdi.h"
#include "RubberBand.h"

namespace {

// Checks the rubber-band shapes in two ways. Table rows pair a factory with the rectangle it must
// yield, and one parameterised test builds the shape and compares its fields without any device
// context. The drawing tests put shapes onto a 64 x 48 memory bitmap in an inverting pen mode and
// count the pixels that differ from a snapshot. Their counts rely on each visible shape being
// erased by a second draw before the next one is drawn.
struct BoundsCase {
    const char* name;
    std::function<CShape*()> make;
    CRect bounds;
};

void PrintTo(const BoundsCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShapeBoundsTest : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(ShapeBoundsTest, BoundsColourAndPen)
{
    // The factory returns a bare new, so the test takes ownership here.
    std::unique_ptr<CShape> shape(GetParam().make());
    EXPECT_EQ(shape->m_rcBounds, GetParam().bounds);
    EXPECT_EQ(shape->m_penWidth, 1);
    EXPECT_EQ(shape->m_color, RGB(1, 2, 3));
    CRect grown = GetParam().bounds;
    // One pixel on each side: {10, 10, 21, 31} must come back as {9, 9, 22, 32}.
    grown.InflateRect(1, 1);
    EXPECT_EQ(shape->GetInflatedBounds(), grown);
}

const COLORREF kColor = RGB(1, 2, 3);

// Only the corner rectangle adds 1 to the larger coordinates; the line and the edge rectangle just
// sort theirs. The circle truncates its radius: (50, 50) to (53, 54) is exactly 5, giving 45 to
// 55, while (10, 10) to (11, 11) is 1.41, which becomes 1 and gives 9 to 11.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeBoundsTest,
    ::testing::Values(
        // The corner rectangle keeps both corner pixels, in whichever direction p2 lies.
        BoundsCase{"CornerLowerRight", [] { return new CCornerRectShape({10, 10}, {20, 30}, kColor); },
                   {10, 10, 21, 31}},
        BoundsCase{"CornerUpperRight", [] { return new CCornerRectShape({10, 10}, {20, 5}, kColor); }, {10, 5, 21, 11}},
        BoundsCase{"CornerLowerLeft", [] { return new CCornerRectShape({10, 10}, {3, 30}, kColor); }, {3, 10, 11, 31}},
        BoundsCase{"CornerUpperLeft", [] { return new CCornerRectShape({10, 10}, {3, 5}, kColor); }, {3, 5, 11, 11}},
        BoundsCase{"CornerOnePixel", [] { return new CCornerRectShape({7, 8}, {7, 8}, kColor); }, {7, 8, 8, 9}},
        BoundsCase{"CornerTwoWide", [] { return new CCornerRectShape({7, 8}, {8, 8}, kColor); }, {7, 8, 9, 9}},
        BoundsCase{"LineNormalised", [] { return new CLineShape(30, 5, 10, 20, kColor); }, {10, 5, 30, 20}},
        BoundsCase{"EdgesSwapped", [] { return new CEdgeRectShape(20, 30, 10, 5, kColor); }, {10, 5, 20, 30}},
        BoundsCase{"CircleRadiusTruncated", [] { return new CCircleShape(50, 50, 53, 54, kColor); }, {45, 45, 55, 55}},
        BoundsCase{"CircleRimOnCentre", [] { return new CCircleShape(50, 50, 50, 50, kColor); }, {50, 50, 50, 50}},
        BoundsCase{"CircleJustShortOfTwo", [] { return new CCircleShape(10, 10, 11, 11, kColor); }, {9, 9, 11, 11}}),
    [](const ::testing::TestParamInfo<BoundsCase>& info) { return std::string(info.param.name); });

// A memory picture with a pattern, so that an inversion is seen on every pixel.
class ShapeDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 64, 48));
        dc.SelectObject(&bitmap);
        // The largest values are 63 * 4 = 252 and 47 * 5 = 235, so no channel leaves the range of
        // a byte.
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                dc.SetPixel(x, y, RGB(x * 4, y * 5, (x + y) % 256));
        dc.SetROP2(R2_NOTXORPEN);
    }
    // A deep copy, so that later drawing on the bitmap leaves the snapshot as it was.
    QImage Picture() const { return bitmap.Image()->copy(); }
    int ChangedPixels(const QImage& before) const
    {
        int changed = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                changed += before.pixel(x, y) != bitmap.Image()->pixel(x, y);
        return changed;
    }

    CDC dc;
    CBitmap bitmap;
};

TEST_F(ShapeDrawTest, DrawingTwiceRestoresThePicture)
{
    // Colour 0 makes the pen mode a plain inversion, NOT (0 XOR d) = NOT d, so a touched pixel
    // changes whatever the pattern holds there.
    std::unique_ptr<CShape> shapes[] = {
        std::make_unique<CLineShape>(3, 4, 50, 30, 0),
        std::make_unique<CCornerRectShape>(CPoint(40, 30), CPoint(5, 6), 0),
        std::make_unique<CEdgeRectShape>(10, 12, 60, 40, 0),
        std::make_unique<CCircleShape>(30, 24, 40, 30, 0),
    };
    // Taken before any Draw; a shape that left its own pen or brush selected would show as another
    // pointer.
    CPen* pen = dc.GetCurrentPen();
    CBrush* brush = dc.GetCurrentBrush();
    for (auto& shape : shapes) {
        const QImage before = Picture();
        shape->Draw(&dc);
        EXPECT_GT(ChangedPixels(before), 10) << "the shape shows";
        shape->Draw(&dc);
        EXPECT_EQ(ChangedPixels(before), 0) << "the second draw erases it";
        EXPECT_EQ(dc.GetCurrentPen(), pen) << "pen given back";
        EXPECT_EQ(dc.GetCurrentBrush(), brush) << "brush given back";
    }
}

TEST_F(ShapeDrawTest, OutlinesAreOnePixelWithoutFill)
{
    const QImage before = Picture();
    CCornerRectShape one(CPoint(20, 20), CPoint(20, 20), 0);
    one.Draw(&dc);
    EXPECT_EQ(ChangedPixels(before), 1) << "p1 = p2 is the one pixel";
    EXPECT_NE(bitmap.Image()->pixel(20, 20), before.pixel(20, 20));
    // Erased again, so that the next count starts from the snapshot and does not include this
    // pixel.
    one.Draw(&dc);

    // A 10 x 6 outline: 2 * 10 + 2 * 4 pixels, inside untouched.
    CEdgeRectShape edge(5, 5, 15, 11, 0);
    edge.Draw(&dc);
    EXPECT_EQ(ChangedPixels(before), 28);
    EXPECT_EQ(bitmap.Image()->pixel(8, 8), before.pixel(8, 8));
    // Right and bottom are exclusive: the box 5, 5, 15, 11 has its last pixel at (14, 10).
    EXPECT_NE(bitmap.Image()->pixel(14, 10), before.pixel(14, 10)) << "the far corner is on the outline";
    edge.Draw(&dc);

    // Swapped edges draw the same outline.
    CEdgeRectShape swapped(15, 11, 5, 5, 0);
    swapped.Draw(&dc);
    EXPECT_EQ(ChangedPixels(before), 28);
    swapped.Draw(&dc);

    // The rim on the centre gives an empty box: nothing is drawn.
    CCircleShape dot(30, 30, 30, 30, 0);
    dot.Draw(&dc);
    EXPECT_EQ(ChangedPixels(before), 0);
}

} // namespace
