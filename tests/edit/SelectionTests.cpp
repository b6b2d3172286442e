// Selection editing on the offscreen view, checked in the document's strip lists: selection by
// click and by area, move, resize, delete, copy and paste, Change Layer, and the mended cases.
#include "AfxRes.h"
#include "Cursor.h"
#include "EditTestSupport.h"
#include "LayerChangeDlg.h"
#include "Resource.h"

namespace {

// The strips of the default project in the plane k = 0 (left, top, right, bottom).
const CRect S0(1, 3, 3, 1);
const CRect S1(5, 4, 8, 2);
const CRect S2(9, 8, 11, 6);
const CRect S3(2, 7, 6, 5); // in the plane k = 2

class SelectionTest : public EditTest {
protected:
    void SelectS1() { Click(Pixel(6, 3)); }
    // An area from (0, 10) to (8, 0): S0 and S1.
    void SelectS0AndS1() { Drag(Pixel(0, 10), {Pixel(8, 0)}); }
    std::vector<int>& hitList() const { return doc()->m_hitList; }
};

TEST_F(SelectionTest, AClickSelectsTheStripUnderTheMouse)
{
    SelectS1();
    EXPECT_EQ(hitList(), std::vector<int>{1});
    EXPECT_EQ(doc()->m_hitIndex, 1);
    EXPECT_EQ(doc()->m_selectionState, 1);
    EXPECT_EQ(doc()->m_tool, TOOL_RESIZE);
    EXPECT_EQ(doc()->m_enableCut, 1);
    EXPECT_EQ(doc()->m_enableCopy, 1);
    EXPECT_EQ(doc()->m_enableChangeLayer, 1);
    const CPoint outline(Pixel(5, 3).x + 1, Between(5, 2, 5, 4).y);
    EXPECT_EQ(PixelAt(*view(), outline.x, outline.y), RGB(255, 0, 0)) << "drawn selected";
    EXPECT_TRUE(frame()->IsCommandEnabled(ID_EDIT_CUT));
    Command(ID_EDIT_CUT);
    EXPECT_EQ(stripsZ().size(), 4u) << "Cut is enabled and does nothing";

    // A second strip: the press clears the selection, the release selects what is under it.
    Click(Between(1, 1, 3, 3));
    EXPECT_EQ(hitList(), std::vector<int>{0});
    EXPECT_EQ(doc()->m_tool, TOOL_RESIZE);

    // The edge pixel itself is no hit.
    Click(CPoint(Pixel(1, 2).x, Pixel(1, 2).y));
    EXPECT_TRUE(hitList().empty());
    EXPECT_EQ(doc()->m_hitIndex, -1);
    EXPECT_EQ(doc()->m_selectionState, 0);
    EXPECT_EQ(doc()->m_tool, TOOL_POINTER);
    EXPECT_EQ(doc()->m_enableCopy, 0) << "the press outside the selection cleared it";
}

TEST_F(SelectionTest, AnAreaTakesTheStripsWhollyInsideIt)
{
    SelectS0AndS1();
    EXPECT_EQ(hitList(), (std::vector<int>{0, 1}));
    EXPECT_EQ(doc()->m_selectionState, 2);
    EXPECT_EQ(doc()->m_tool, TOOL_MOVE);

    // Edges on the area's border count; a strip reaching out of it does not.
    Drag(Pixel(5, 2), {Pixel(11, 8)});
    EXPECT_EQ(hitList(), (std::vector<int>{1, 2}));
    Drag(Pixel(5, 2), {Pixel(10, 8)});
    EXPECT_EQ(hitList(), std::vector<int>{1});

    // Pressing on an unselected strip and dragging draws an area from its snapped point (2, 2);
    // the strip stays.
    Click(Pixel(12, 0));
    Drag(Between(1, 1, 3, 3), {Pixel(12, 10)});
    EXPECT_EQ(hitList(), (std::vector<int>{1, 2}));
    EXPECT_EQ(stripsZ()[0], S0);
}

TEST_F(SelectionTest, ADragFromInsideTheSelectedStripMovesIt)
{
    SelectS1();
    Drag(Pixel(6, 3), {Pixel(7, 3), Pixel(8, 4)});
    EXPECT_EQ(stripsZ()[1], CRect(7, 5, 10, 3));
    EXPECT_EQ(planesZ()[1], 0);
    EXPECT_EQ(hitList(), std::vector<int>{1}) << "still selected";
    EXPECT_EQ(doc()->m_tool, TOOL_RESIZE);
    EXPECT_EQ(doc()->m_Draw_ID[9][4] & 2, 2) << "the cell map follows";
    EXPECT_EQ(doc()->m_Draw_ID[5][2] & 2, 0);
}

TEST_F(SelectionTest, HandlesResizeTheSelectedStrip)
{
    SelectS1();
    const int midY = Between(5, 2, 5, 4).y;
    const CPoint rightHandle(Pixel(8, 3).x - 2, midY);
    Move(rightHandle);
    EXPECT_EQ(view()->m_resizeHandle, 2);
    EXPECT_EQ(CurrentCursorId(), IDC_SIZEWE);
    Move(rightHandle + CPoint(0, 1));
    EXPECT_EQ(CurrentCursorId(), IDC_SIZEWE) << "the view keeps the resize cursor";
    Drag(rightHandle, {Pixel(10, 3)});
    EXPECT_EQ(stripsZ()[1], CRect(5, 4, 10, 2));

    // The left edge dragged past the right one stops a cell short of it.
    const CPoint leftHandle(Pixel(5, 3).x + 2, midY);
    Move(leftHandle);
    EXPECT_EQ(view()->m_resizeHandle, 1);
    Drag(leftHandle, {Pixel(12, 3)});
    EXPECT_EQ(stripsZ()[1], CRect(9, 4, 10, 2));

    // A corner: the lower right handle moves the right and the bottom edge.
    const CPoint corner(Pixel(10, 2).x - 2, Pixel(10, 2).y - 2);
    Move(corner);
    EXPECT_EQ(view()->m_resizeHandle, 6);
    EXPECT_EQ(CurrentCursorId(), IDC_SIZENWSE);
    Drag(corner, {Pixel(12, 0)});
    EXPECT_EQ(stripsZ()[1], CRect(9, 4, 12, 0));

    Move(Pixel(0, 0));
    EXPECT_EQ(view()->m_resizeHandle, 0);
    EXPECT_EQ(CurrentCursorId(), IDC_ARROW);
}

TEST_F(SelectionTest, AGroupDraggedPastTheBorderStopsThere)
{
    SelectS0AndS1();
    Drag(Pixel(6, 3), {Pixel(12, 3)});
    EXPECT_EQ(stripsZ()[0], CRect(5, 3, 7, 1));
    EXPECT_EQ(stripsZ()[1], CRect(9, 4, 12, 2));
    EXPECT_EQ(doc()->m_tool, TOOL_MOVE);
    Drag(Pixel(10, 3), {Pixel(10, 0)});
    EXPECT_EQ(stripsZ()[0], CRect(5, 2, 7, 0)) << "the group's bottom stops at 0";
    EXPECT_EQ(stripsZ()[1], CRect(9, 3, 12, 1));
}

TEST_F(SelectionTest, DeleteRemovesTheSelectionAndTheStripsBehindMoveUp)
{
    Drag(Pixel(5, 1), {Pixel(11, 8)});
    ASSERT_EQ(hitList(), (std::vector<int>{1, 2}));
    KeyUp(VK_DELETE);
    EXPECT_EQ(stripsZ(), (std::vector<CRect>{S0, S3}));
    EXPECT_EQ(planesZ(), (std::vector<int>{0, 2}));
    EXPECT_TRUE(hitList().empty());
    EXPECT_EQ(doc()->m_hitIndex, -1);
    EXPECT_EQ(doc()->m_selectionState, 0);
    EXPECT_EQ(doc()->m_tool, TOOL_POINTER);
    EXPECT_EQ(doc()->m_Draw_ID[6][3], 0) << "the cell map follows";

    // Delete with nothing selected does nothing.
    KeyUp(VK_DELETE);
    EXPECT_EQ(stripsZ().size(), 2u);
}

TEST_F(SelectionTest, EscapeChoosesThePointerAndKeepsTheSelection)
{
    SelectS1();
    ASSERT_TRUE(Command(ID_DRAW_RECTANGLE));
    KeyUp(VK_ESCAPE);
    EXPECT_EQ(doc()->m_tool, TOOL_POINTER);
    EXPECT_EQ(doc()->m_toolName, "Pointer");
    EXPECT_EQ(frame()->m_wndStatusBar.GetPaneText(3), "Pointer");
    EXPECT_EQ(hitList(), std::vector<int>{1});
}

TEST_F(SelectionTest, PastedStripsLandInTheCurrentPlaneSelected)
{
    SelectS1();
    ASSERT_TRUE(Command(ID_EDIT_COPY));
    EXPECT_EQ(doc()->m_clipboardRects, std::vector<CRect>{S1});
    EXPECT_EQ(doc()->m_enablePaste, 1);
    ShowPlane(3, 3);
    ASSERT_TRUE(Command(ID_EDIT_PASTE));
    ASSERT_EQ(stripsZ().size(), 5u);
    EXPECT_EQ(stripsZ()[4], S1) << "same grid lines";
    EXPECT_EQ(planesZ()[4], 3);
    EXPECT_EQ(hitList(), std::vector<int>{4});
    EXPECT_EQ(doc()->m_hitIndex, 4);
    EXPECT_EQ(doc()->m_selectionState, 1);
    EXPECT_EQ(doc()->m_tool, TOOL_RESIZE);
    EXPECT_EQ(doc()->m_Draw_ID[6][3] & 2, 2);

    ShowPlane(3, 0);
    SelectS0AndS1();
    ASSERT_TRUE(Command(ID_EDIT_COPY));
    ASSERT_TRUE(Command(ID_EDIT_PASTE));
    EXPECT_EQ(hitList(), (std::vector<int>{5, 6}));
    EXPECT_EQ(doc()->m_selectionState, 2);
    EXPECT_EQ(doc()->m_tool, TOOL_MOVE);
}

// Chooses a layer in the Change Layer dialog as the user does: the list closes on it, then OK.
void ChooseLayer(CDialog& d, int layer, int expectedMax, int expectedCurrent)
{
    auto& dlg = dynamic_cast<CLayerChangeDlg&>(d);
    EXPECT_EQ(dlg.m_editMaxLayer.GetWindowText(), std::to_string(expectedMax));
    EXPECT_EQ(dlg.m_editCurrentLayer.GetWindowText(), std::to_string(expectedCurrent));
    EXPECT_EQ(dlg.m_comboLayer.GetCount(), expectedMax + 1) << "planes 0 to the cell count";
    EXPECT_EQ(dlg.m_comboLayer.GetCurSel(), expectedCurrent);
    dlg.m_comboLayer.SetCurSel(layer);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(1177, CBN_CLOSEUP), LPARAM(dlg.m_comboLayer.m_hWnd));
    ClickControl(dlg, IDOK);
}

TEST_F(SelectionTest, ChangeLayerMovesTheSelectionAndTheViewToAnotherPlane)
{
    SelectS1();
    ui.OnDialog(CLayerChangeDlg::IDD, [](CDialog& d) { ChooseLayer(d, 3, 4, 0); });
    ASSERT_TRUE(Command(ID_DRAW_CHANGE_LAYER));
    Pump();
    EXPECT_EQ(planesZ()[1], 3);
    EXPECT_EQ(stripsZ()[1], S1);
    EXPECT_EQ(doc()->m_planeK, 3) << "the view follows the strips";
    EXPECT_EQ(hitList(), std::vector<int>{1}) << "the selection stays";
    EXPECT_EQ(doc()->m_selectionState, 1);
    EXPECT_EQ(doc()->m_Draw_ID[6][3] & 2, 2);

    // With the Circuit View Control open it hears of the new plane; cancelled, nothing changes.
    PostRecorder control;
    view()->m_hCircuitViewControl = control.handle();
    ui.OnDialog(CLayerChangeDlg::IDD, [](CDialog& d) { ChooseLayer(d, 1, 4, 3); });
    ASSERT_TRUE(Command(ID_DRAW_CHANGE_LAYER));
    Pump();
    EXPECT_EQ(control.messages(), std::vector<UINT>{0x6DF});
    EXPECT_EQ(planesZ()[1], 1);
    ui.OnDialog(CLayerChangeDlg::IDD, [](CDialog& d) { d.EndDialog(IDCANCEL); });
    ASSERT_TRUE(Command(ID_DRAW_CHANGE_LAYER));
    ui.OnDialog(CLayerChangeDlg::IDD, [](CDialog& d) { ChooseLayer(d, 1, 4, 1); });
    ASSERT_TRUE(Command(ID_DRAW_CHANGE_LAYER));
    Pump();
    EXPECT_EQ(control.messages().size(), 1u) << "the same layer changes nothing";
    EXPECT_EQ(doc()->m_planeK, 1);
    view()->m_hCircuitViewControl = 0;
}

// Mended: a rectangle copied in another orientation may reach past the plane's grid lines,
// where the screen tables have no entries; it is not pasted.
TEST_F(SelectionTest, APasteBeyondThePlaneIsLeftOut)
{
    Drag(Pixel(0, 10), {Pixel(12, 0)});
    ASSERT_TRUE(Command(ID_EDIT_COPY));
    ASSERT_EQ(doc()->m_clipboardRects.size(), 3u);
    ShowPlane(1, 3); // the yz plane: 10 x 4 cells
    ASSERT_TRUE(Command(ID_EDIT_PASTE));
    EXPECT_EQ(doc()->m_stripRectsX, (std::vector<CRect>{S0, S1})) << "S2 reaches past j = 10 and k = 4";
    EXPECT_EQ(doc()->m_stripPlanesX, (std::vector<int>{3, 3}));
    EXPECT_EQ(hitList(), (std::vector<int>{0, 1}));
    Pump();
}

// Mended: a handle left from the hover over an earlier selection does not decide the drag of
// the group pasted since: the group moves, and nothing that no drag step computed is written.
TEST_F(SelectionTest, AHandleLeftFromAnEarlierSelectionDoesNotStopAGroupMove)
{
    SelectS0AndS1();
    ASSERT_TRUE(Command(ID_EDIT_COPY));
    Click(Between(9, 6, 11, 8));
    const CPoint handle(Pixel(11, 7).x - 2, Pixel(11, 7).y);
    Move(handle);
    ASSERT_EQ(view()->m_resizeHandle, 2);
    ASSERT_TRUE(Command(ID_EDIT_PASTE));
    ASSERT_EQ(hitList(), (std::vector<int>{4, 5}));
    Drag(Pixel(6, 3), {Pixel(7, 3)});
    EXPECT_EQ(stripsZ()[4], CRect(2, 3, 4, 1));
    EXPECT_EQ(stripsZ()[5], CRect(6, 4, 9, 2));
    EXPECT_EQ(stripsZ()[2], S2) << "the strip of the hover is not touched";
    EXPECT_EQ(view()->m_resizeHandle, 0);
}

// Mended: a paste into a list at the file's capacity stores what fits and says why not more.
TEST_F(SelectionTest, APasteIntoAFullListStopsAtTheCapacity)
{
    SelectS0AndS1();
    ASSERT_TRUE(Command(ID_EDIT_COPY));
    while (stripsZ().size() < 999) {
        stripsZ().emplace_back(0, 1, 1, 0);
        planesZ().push_back(3);
    }
    ui.Expect("Number of PEC strips normal to z-direction exceeds maximun 1000 !");
    ASSERT_TRUE(Command(ID_EDIT_PASTE));
    EXPECT_EQ(stripsZ().size(), 1000u);
    EXPECT_EQ(stripsZ()[999], S0);
    EXPECT_EQ(hitList(), std::vector<int>{999});
    EXPECT_EQ(doc()->m_selectionState, 1);
}

// Grid lines that share a pixel: x lines 4 to 8 lie within 4 nanometres.
class SharedPixelTest : public EditTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ParamFileBuilder b;
        b.Grid(12, 8, 2);
        b.dx = {{0, 4, 1.0e-3f}, {4, 8, 1.0e-9f}, {8, 12, 1.3e-3f}};
        b.AddPecBox(2, 4, 2, 4, 0, 0);
        OpenBuiltProject(b);
    }
};

// Mended: a move commits the grid lines its drag step computed; converting the feedback's
// pixels back would put the right edge on line 8, the last of those sharing its pixel.
TEST_F(SharedPixelTest, AMoveKeepsAnEdgeOnLinesThatShareAPixel)
{
    ASSERT_EQ(Pixel(4, 0).x, Pixel(8, 0).x);
    Click(Pixel(3, 3));
    ASSERT_EQ(doc()->m_hitList, std::vector<int>{0});
    Drag(Pixel(3, 3), {Pixel(3, 5)});
    EXPECT_EQ(stripsZ()[0], CRect(2, 6, 4, 4));
}

} // namespace
