// The drawing tools on the offscreen view: strips and polygons snapped to the grid, the rubber
// band drawn and erased piecemeal, the tool and cursor panes, and what Save writes.
#include <QImage>

#include "EditTestSupport.h"
#include "LayerAccess.h"
#include "ReadPar.h"
#include "Resource.h"

namespace {

constexpr COLORREF kPolygonGreen = RGB(0, 255, 0);

TEST_F(EditTest, DrawsSnappedStripsAndSaveWritesThem)
{
    ASSERT_TRUE(Command(ID_DRAW_RECTANGLE));
    EXPECT_EQ(doc()->m_tool, TOOL_RECTANGLE);
    EXPECT_EQ(frame()->m_wndStatusBar.GetPaneText(3), "Rectangle");
    ASSERT_EQ(stripsZ().size(), 4u);

    // Pressed and released a few pixels off the grid points (2, 5) and (7, 8).
    Drag(Pixel(2, 5) + CPoint(2, -2), {Pixel(5, 6), Pixel(7, 8) + CPoint(-1, 1)});
    ASSERT_EQ(stripsZ().size(), 5u);
    EXPECT_EQ(stripsZ()[4], CRect(2, 8, 7, 5)) << "left, top, right, bottom in grid lines";
    EXPECT_EQ(planesZ()[4], 0);
    EXPECT_EQ(doc()->m_tool, TOOL_RECTANGLE) << "the tool stays";
    EXPECT_EQ(frame()->m_wndStatusBar.GetPaneText(2), "(7, 8)");
    EXPECT_EQ(doc()->m_Draw_ID[3][6] & 2, 2) << "the cell map was rebuilt";

    // From the upper right to the lower left: the same kind of rectangle.
    Drag(Pixel(4, 9), {Pixel(1, 6)});
    ASSERT_EQ(stripsZ().size(), 6u);
    EXPECT_EQ(stripsZ()[5], CRect(1, 9, 4, 6));

    // A drag along one grid column, and a click, add nothing.
    Drag(Pixel(3, 1), {Pixel(3, 4)});
    Click(Pixel(6, 6));
    EXPECT_EQ(stripsZ().size(), 6u);

    ASSERT_TRUE(Command(ID_FILE_SAVE));
    CReadPar saved(dir.file("project/in_par_m.dat"));
    ASSERT_EQ(saved.read_status, CReadPar::READ_WHOLE);
    ASSERT_EQ(saved.pec_strip_no_z, 6);
    EXPECT_EQ(saved.m_pec_strip_no_maxrmal_z_i1[4], 2);
    EXPECT_EQ(saved.m_pec_strip_no_maxrmal_z_i2[4], 7);
    EXPECT_EQ(saved.m_pec_strip_no_maxrmal_z_j1[4], 5);
    EXPECT_EQ(saved.m_pec_strip_no_maxrmal_z_j2[4], 8);
    EXPECT_EQ(saved.m_pec_strip_no_maxrmal_z_k[4], 0);
}

TEST_F(EditTest, RubberBandIsErasedExactly)
{
    ASSERT_TRUE(Command(ID_DRAW_RECTANGLE));
    Pump();
    const QImage before = AfxBackingImage(*view()).copy();
    const CPoint a = Pixel(1, 1);
    Move(a);
    Press(a);
    Move(Pixel(6, 7), true);
    const CPoint corner = Pixel(6, 7);
    EXPECT_EQ(PixelAt(*view(), corner.x, corner.y), ~ColorAt(before, corner) & 0xFFFFFFu)
        << "the band inverts what it covers";
    Move(Pixel(9, 3), true);
    Move(Pixel(9, 3) + CPoint(1, 0), true); // the same grid point: nothing is redrawn
    Move(Pixel(11, 9), true);
    Release(Pixel(11, 9));
    // The strip is added and the view only invalidated: the picture is still the old one.
    EXPECT_TRUE(AfxBackingImage(*view()) == before);
    Pump();
    EXPECT_EQ(stripsZ().back(), CRect(1, 9, 11, 1));
}

TEST_F(EditTest, CursorPaneFollowsTheSnappedMouse)
{
    Move(Pixel(3, 4) + CPoint(1, 1));
    EXPECT_EQ(doc()->m_cursorText, "(3, 4)");
    EXPECT_EQ(frame()->m_wndStatusBar.GetPaneText(2), "(3, 4)");
    Move(CPoint(1, 1));
    EXPECT_EQ(doc()->m_cursorText, "(0, 10)") << "beyond the first lines: the first column, the top row";
}

TEST_F(EditTest, PolygonsOfFourVerticesAreStoredWithTheirPlane)
{
    ShowPlane(3, 2);
    ASSERT_TRUE(Command(ID_DRAW_POLYGON));
    EXPECT_EQ(frame()->m_wndStatusBar.GetPaneText(3), "Polygon");
    const CPoint v[4] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
    for (int n = 0; n < 3; ++n)
        Click(Pixel(v[n].x, v[n].y));
    EXPECT_TRUE(doc()->m_polygonPoints.empty()) << "three vertices are no polygon";
    Click(Pixel(v[3].x, v[3].y));
    ASSERT_EQ(doc()->m_polygonPoints.size(), 5u);
    EXPECT_EQ(doc()->m_polygonPoints[0], CPoint(2, 2)) << "the header holds the plane index twice";
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(doc()->m_polygonPoints[n + 1], v[n]);
    EXPECT_EQ(view()->m_polygonVertexCount, 0);

    // Once a vertex is placed, a drag adds its start and its end.
    Click(Pixel(6, 6));
    Drag(Pixel(8, 6), {Pixel(8, 9)});
    EXPECT_EQ(view()->m_polygonVertexCount, 3);
    Click(Pixel(6, 9));
    ASSERT_EQ(doc()->m_polygonPoints.size(), 10u);
    EXPECT_EQ(doc()->m_polygonPoints[6], CPoint(6, 6));
    EXPECT_EQ(doc()->m_polygonPoints[7], CPoint(8, 6));
    EXPECT_EQ(doc()->m_polygonPoints[8], CPoint(8, 9));
    EXPECT_EQ(doc()->m_polygonPoints[9], CPoint(6, 9));
}

// Mended: a drag with three vertices placed would write a fifth one past the four slots; its
// start completes the polygon instead.
TEST_F(EditTest, ADragAfterThreeVerticesCompletesThePolygonWithItsStart)
{
    ASSERT_TRUE(Command(ID_DRAW_POLYGON));
    Click(Pixel(1, 1));
    Click(Pixel(4, 1));
    Click(Pixel(4, 4));
    Drag(Pixel(1, 4), {Pixel(2, 7)});
    ASSERT_EQ(doc()->m_polygonPoints.size(), 5u);
    EXPECT_EQ(doc()->m_polygonPoints[4], CPoint(1, 4));
    EXPECT_EQ(view()->m_polygonVertexCount, 0);
    Move(Pixel(6, 6));
    EXPECT_EQ(view()->m_polygonVertexCount, 0) << "the next polygon starts empty";
}

// Mended: after a vertex is placed the picture is repainted; the rubber line held from before
// is not drawn again over the new picture, where it would invert the side just placed.
TEST_F(EditTest, PlacedSidesKeepTheirColourWhileTheNextSideFollowsTheMouse)
{
    ASSERT_TRUE(Command(ID_DRAW_POLYGON));
    Click(Pixel(1, 6));
    Move(Pixel(5, 6));
    Click(Pixel(5, 6));
    const CPoint onSide((Pixel(2, 6).x + Pixel(3, 6).x) / 2, Pixel(2, 6).y);
    EXPECT_EQ(PixelAt(*view(), onSide.x, onSide.y), kPolygonGreen);
    Move(Pixel(5, 9));
    Move(Pixel(6, 9));
    EXPECT_EQ(PixelAt(*view(), onSide.x, onSide.y), kPolygonGreen);
}

// Mended: the strip list of an axis holds at most the file's 1000 strips; a drawing beyond
// them is refused with the capacity message, never stored past the table.
TEST_F(EditTest, AStripListAtCapacityRefusesTheNextStrip)
{
    while (stripsZ().size() < 1000) {
        stripsZ().emplace_back(0, 1, 1, 0);
        planesZ().push_back(3);
    }
    ASSERT_TRUE(Command(ID_DRAW_RECTANGLE));
    ui.Expect("Number of PEC strips normal to z-direction exceeds maximun 1000 !");
    Drag(Pixel(2, 5), {Pixel(7, 8)});
    EXPECT_EQ(stripsZ().size(), 1000u);
    EXPECT_EQ(planesZ().size(), 1000u);
}

// A rectangle drawn as a polygon becomes a strip at the next save: with 999 strips it takes the
// last place, and the strip drawn after it is refused as drawn, not at every later save.
TEST_F(EditTest, ARectanglePolygonNotSavedYetCountsAgainstTheStripList)
{
    while (stripsZ().size() < 999) {
        stripsZ().emplace_back(0, 1, 1, 0);
        planesZ().push_back(3);
    }
    ASSERT_TRUE(Command(ID_DRAW_POLYGON));
    for (const CPoint v : {CPoint(2, 3), CPoint(2, 7), CPoint(6, 7), CPoint(6, 3)})
        Click(Pixel(v.x, v.y));
    ASSERT_EQ(doc()->m_polygonPoints.size(), 5u);
    ASSERT_TRUE(Command(ID_DRAW_RECTANGLE));
    ui.Expect("Number of PEC strips normal to z-direction exceeds maximun 1000 !");
    Drag(Pixel(2, 5), {Pixel(7, 8)});
    EXPECT_EQ(stripsZ().size(), 999u);
    ASSERT_TRUE(Command(ID_FILE_SAVE));
    EXPECT_EQ(stripsZ().size(), 1000u) << "the polygon saved as the 1000th strip";
}

// The example project: a strip drawn on its ground plane goes into its main parameter file.
TEST_F(AppTest, AStripDrawnOnTheExampleIsSaved)
{
    StartApp();
    const std::string markerPath = CopyExample("microstrip");
    OpenProject(markerPath);
    auto* v = dynamic_cast<CQuintaraView*>(app->GetDocTemplate()->GetView());
    ASSERT_NE(v, nullptr);
    CReadPar before(dir.file("microstrip/in_par_m.dat"));
    const int strips = before.pec_strip_no_z;
    ASSERT_TRUE(frame()->ExecuteCommand(ID_DRAW_RECTANGLE));
    const PlaneScreen s = CurrentPlaneScreen(*doc());
    const CPoint from(s.H(30), s.V(20)), to(s.H(50), s.V(26));
    MouseDrag(*v, from, {to});
    Pump();
    ASSERT_TRUE(frame()->ExecuteCommand(ID_FILE_SAVE));
    CReadPar after(dir.file("microstrip/in_par_m.dat"));
    ASSERT_EQ(after.read_status, CReadPar::READ_WHOLE);
    ASSERT_EQ(after.pec_strip_no_z, strips + 1);
    EXPECT_EQ(after.m_pec_strip_no_maxrmal_z_i1[strips], 30);
    EXPECT_EQ(after.m_pec_strip_no_maxrmal_z_i2[strips], 50);
    EXPECT_EQ(after.m_pec_strip_no_maxrmal_z_j1[strips], 20);
    EXPECT_EQ(after.m_pec_strip_no_maxrmal_z_j2[strips], 26);
    EXPECT_EQ(after.m_pec_strip_no_maxrmal_z_k[strips], doc()->m_planeK);
}

} // namespace
