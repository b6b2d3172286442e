// The Structural View dialog: its opening state, plane steps and View buttons, zoom with the
// scroll positions it keeps, scroll requests, the cursor sliders' grid-line search, the display
// switches, a domain with no cells along an axis, and a table that cannot be made.
#include <cmath>

#include "AllocationHooks.h"
#include "StructuralViewFixture.h"

namespace {

using SV = StructuralViewTest;

// Pins down the state the other tests start from: the plane normal to Z (axis 3) at k = 0 in a
// domain of 20 x 10 x 6 cells, at zoom 1 and without a cursor.
TEST_F(SV, OpensOnTheXyPlaneAtZeroWithZoomOneAndEverySwitchOn)
{
    Run(SmallStructure(), [&](CParameterViewDlg& dlg) {
        EXPECT_EQ(dlg.GetWindowText(), "Structural View");
        EXPECT_EQ(dlg.m_zoomList.GetCount(), 7);
        EXPECT_EQ(dlg.m_zoomList.GetWindowText(), "1");
        for (int id : {IDC_SVIEW_PEC_CELLS, IDC_SVIEW_PEC_OUTLINE, IDC_SVIEW_DIELECTRICS, IDC_SVIEW_DIELECTRICS_OUTLINE})
            EXPECT_EQ(static_cast<CButton*>(dlg.GetDlgItem(id))->GetCheck(), BST_CHECKED) << id;
        struct Edit {
            int id;
            const char* text;
            bool enabled;
        };
        const Edit edits[] = {{IDC_SVIEW_I, "0", false},    {IDC_SVIEW_J, "0", false},    {IDC_SVIEW_K, "0", true},
                              {IDC_SVIEW_IMAX, "20", false}, {IDC_SVIEW_JMAX, "10", false}, {IDC_SVIEW_KMAX, "6", false},
                              {IDC_CURSOR_H, "", false},     {IDC_CURSOR_V, "", false}};
        for (const Edit& e : edits) {
            EXPECT_EQ(Text(dlg, e.id), e.text) << e.id;
            EXPECT_EQ(Enabled(dlg, e.id), e.enabled) << e.id;
        }
        for (int id : {IDC_PLANE_Z_UP, IDC_PLANE_Z_DOWN, IDC_SVIEW_VIEW_X, IDC_SVIEW_VIEW_Y, IDC_SVIEW_VIEW_Z})
            EXPECT_TRUE(Enabled(dlg, id)) << id;
        for (int id : {IDC_PLANE_X_LEFT, IDC_PLANE_X_RIGHT, IDC_PLANE_Y_UP, IDC_PLANE_Y_DOWN})
            EXPECT_FALSE(Enabled(dlg, id)) << id;

        // The pane covers its frame; one scroll position each way, so both bars are disabled.
        CRect frame, pane;
        dlg.GetDlgItem(IDC_BIG_VIEW_FRAME)->GetWindowRect(&frame);
        dlg.m_bigView.GetWindowRect(&pane);
        EXPECT_EQ(pane, frame);
        EXPECT_EQ(dlg.m_clientWidth, frame.Width());
        EXPECT_EQ(dlg.m_clientHeight, frame.Height());
        for (CScrollBar* bar : {&dlg.m_scrollH, &dlg.m_scrollV}) {
            // Windows lets a thumb go up to nMax - nPage + 1, here 159 - 160 + 1 = 0, so 0 is the
            // sole position. At zoom 2 the page of 80 gives positions 0 to 80.
            const SCROLLINFO info = Bar(*bar);
            EXPECT_EQ(info.nMin, 0);
            EXPECT_EQ(info.nMax, 159);
            EXPECT_EQ(int(info.nPage), 160);
            EXPECT_EQ(info.nPos, 0);
            EXPECT_FALSE(bar->IsWindowEnabled());
        }
        int lo = -1, hi = -1;
        // Slider positions are pixels of the pane, so the range ends at the client size and a
        // position compares directly with the pixel where a grid line is drawn.
        dlg.m_sliderH.GetRange(lo, hi);
        EXPECT_EQ(hi, dlg.m_clientWidth);
        EXPECT_EQ(dlg.m_sliderH.GetPos(), 0);
        EXPECT_EQ(dlg.m_sliderH.GetPageSize(), dlg.m_clientWidth / 20);
        dlg.m_sliderV.GetRange(lo, hi);
        EXPECT_EQ(hi, dlg.m_clientHeight);
        EXPECT_EQ(dlg.m_sliderV.GetPos(), dlg.m_clientHeight) << "the vertical cursor starts at the bottom";

        const CPlaneNavigatorView* navs[] = {&dlg.m_navX, &dlg.m_navY, &dlg.m_navZ};
        const int max[] = {20, 10, 6};
        // Each navigator has the index and limit of its own axis, but all three are told the axis
        // of the plane shown, here 3.
        for (int a = 0; a < 3; ++a) {
            EXPECT_EQ(navs[a]->m_planeIndex, 0);
            EXPECT_EQ(navs[a]->m_planeAxis, 3);
            EXPECT_EQ(navs[a]->m_maxIndex, max[a]);
        }
        EXPECT_EQ(dlg.m_bigView.m_planeAxis, 3);
        EXPECT_EQ(dlg.m_bigView.m_zoomFactor, 1);
        // Index 0 stands for no cursor after opening; a slider search that finds nothing leaves
        // the last line's index instead.
        EXPECT_EQ(dlg.m_bigView.m_cursorH, 0) << "no cursor cross";
    });
}

// Each row shows a plane, steps once and compares the stored index, the navigator and the edit. A
// step beyond either end leaves the index as it is: k = 6 with kmax 6 stays 6, while k = 0 goes up
// to 1.
TEST_F(SV, PlaneStepsStayInsideTheAxisAndKeepTheCursor)
{
    struct Case {
        const char* what;
        int viewButton; // the axis to show first
        const char* typed; // into its edit before View
        int step;
        int expected;
    };
    const Case cases[] = {
        {"k up from 0", IDC_SVIEW_VIEW_Z, "0", IDC_PLANE_Z_UP, 1},
        {"k down at 0 changes nothing", IDC_SVIEW_VIEW_Z, "0", IDC_PLANE_Z_DOWN, 0},
        {"k up at kmax changes nothing", IDC_SVIEW_VIEW_Z, "6", IDC_PLANE_Z_UP, 6},
        {"k down from kmax", IDC_SVIEW_VIEW_Z, "6", IDC_PLANE_Z_DOWN, 5},
        {"i right at imax changes nothing", IDC_SVIEW_VIEW_X, "20", IDC_PLANE_X_RIGHT, 20},
        {"i left from imax", IDC_SVIEW_VIEW_X, "20", IDC_PLANE_X_LEFT, 19},
        {"i left at 0 changes nothing", IDC_SVIEW_VIEW_X, "0", IDC_PLANE_X_LEFT, 0},
        {"j up at jmax changes nothing", IDC_SVIEW_VIEW_Y, "10", IDC_PLANE_Y_UP, 10},
        {"j down at 0 changes nothing", IDC_SVIEW_VIEW_Y, "0", IDC_PLANE_Y_DOWN, 0},
        {"j up from 0", IDC_SVIEW_VIEW_Y, "0", IDC_PLANE_Y_UP, 1},
    };
    Run(SmallStructure(), [&](CParameterViewDlg& dlg) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const int axis = c.viewButton == IDC_SVIEW_VIEW_X ? 1 : c.viewButton == IDC_SVIEW_VIEW_Y ? 2 : 3;
            const int edit = axis == 1 ? IDC_SVIEW_I : axis == 2 ? IDC_SVIEW_J : IDC_SVIEW_K;
            Click(dlg, c.viewButton); // enables the axis's edit
            Type(dlg, edit, c.typed);
            Click(dlg, c.viewButton);
            // The View button blanks the cursor field, so the marker text must be written after
            // it. Finding the 7 again shows that the step did not go through the same reset.
            dlg.m_cursorHEdit.SetWindowText("7");
            Click(dlg, c.step);
            const int index = axis == 1 ? dlg.m_planeI : axis == 2 ? dlg.m_planeJ : dlg.m_planeK;
            EXPECT_EQ(index, c.expected);
            const CPlaneNavigatorView& nav = axis == 1 ? static_cast<CPlaneNavigatorView&>(dlg.m_navX)
                                             : axis == 2 ? static_cast<CPlaneNavigatorView&>(dlg.m_navY)
                                                         : static_cast<CPlaneNavigatorView&>(dlg.m_navZ);
            EXPECT_EQ(nav.m_planeIndex, c.expected);
            EXPECT_EQ(Text(dlg, edit), std::to_string(c.expected));
            EXPECT_EQ(Text(dlg, IDC_CURSOR_H), "7") << "a plane step keeps the cursor";
        }
    });
}

// View and the steps take the index from different places. View reads the edit; a step changes the
// stored index and writes the result over the edit, so the typed 5 is lost and 0 becomes 1.
TEST_F(SV, AnIndexTypedIntoAnEditTakesEffectOnlyThroughViewAndStepsGoFromTheStoredOne)
{
    Run(SmallStructure(), [&](CParameterViewDlg& dlg) {
        Type(dlg, IDC_SVIEW_K, "5");
        EXPECT_EQ(dlg.m_planeK, 0);
        Click(dlg, IDC_PLANE_Z_UP);
        EXPECT_EQ(dlg.m_planeK, 1) << "from the stored index, not from the typed one";
        EXPECT_EQ(Text(dlg, IDC_SVIEW_K), "1");
        Type(dlg, IDC_SVIEW_K, "5");
        Click(dlg, IDC_SVIEW_VIEW_Z);
        EXPECT_EQ(dlg.m_planeK, 5);
        EXPECT_EQ(dlg.m_navZ.m_planeIndex, 5);
    });
}

// View reads the leading number and limits it to the axis. The edit is rewritten when the number
// had to be limited, as -4 to 0 or 25 to 20, but text such as abc stays although it counts as 0.
TEST_F(SV, ViewButtonsShowTheTypedPlaneClampedToItsAxis)
{
    struct Case {
        const char* what;
        int button;
        const char* typed;
        int index;
        const char* shown; // the edit afterwards
    };
    // The rows share one dialog, so their order matters: the first needs the xy-plane still shown
    // from opening and j's edit not yet typed into.
    const Case cases[] = {
        {"j while z is shown: the disabled edit's 0", IDC_SVIEW_VIEW_Y, nullptr, 0, "0"},
        {"an inner k", IDC_SVIEW_VIEW_Z, "4", 4, "4"},
        {"leading blanks and trailing letters", IDC_SVIEW_VIEW_Z, "  3x", 3, "  3x"},
        {"no number is 0", IDC_SVIEW_VIEW_Z, "abc", 0, "abc"},
        {"a negative i goes to 0", IDC_SVIEW_VIEW_X, "-4", 0, "0"},
        {"an i past imax goes to imax", IDC_SVIEW_VIEW_X, "25", 20, "20"},
        {"a j past int goes to jmax", IDC_SVIEW_VIEW_Y, "99999999999", 10, "10"},
        {"k exactly kmax", IDC_SVIEW_VIEW_Z, "6", 6, "6"},
    };
    Run(SmallStructure(), [&](CParameterViewDlg& dlg) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const int axis = c.button == IDC_SVIEW_VIEW_X ? 1 : c.button == IDC_SVIEW_VIEW_Y ? 2 : 3;
            const int edit = axis == 1 ? IDC_SVIEW_I : axis == 2 ? IDC_SVIEW_J : IDC_SVIEW_K;
            // Null leaves the edit as the dialog filled it. A row may also type into an edit that
            // is still disabled, such as k while the plane normal to Y is shown, and View must
            // read that too.
            if (c.typed)
                Type(dlg, edit, c.typed);
            Click(dlg, c.button);
            EXPECT_EQ(dlg.m_planeAxis, axis);
            EXPECT_EQ(axis == 1 ? dlg.m_planeI : axis == 2 ? dlg.m_planeJ : dlg.m_planeK, c.index);
            EXPECT_EQ(Text(dlg, edit), c.shown);
            const int steps[3][2] = {{IDC_PLANE_X_LEFT, IDC_PLANE_X_RIGHT},
                                     {IDC_PLANE_Y_UP, IDC_PLANE_Y_DOWN},
                                     {IDC_PLANE_Z_UP, IDC_PLANE_Z_DOWN}};
            const int edits[3] = {IDC_SVIEW_I, IDC_SVIEW_J, IDC_SVIEW_K};
            // The edit and both step buttons of the shown axis are enabled together, and those of
            // the other two axes are disabled.
            for (int a = 1; a <= 3; ++a) {
                EXPECT_EQ(Enabled(dlg, steps[a - 1][0]), a == axis) << a;
                EXPECT_EQ(Enabled(dlg, steps[a - 1][1]), a == axis) << a;
                EXPECT_EQ(Enabled(dlg, edits[a - 1]), a == axis) << a;
            }
            for (const CPlaneNavigatorView* nav : {static_cast<CPlaneNavigatorView*>(&dlg.m_navX),
                                                   static_cast<CPlaneNavigatorView*>(&dlg.m_navY),
                                                   static_cast<CPlaneNavigatorView*>(&dlg.m_navZ)}) {
                EXPECT_EQ(nav->m_planeAxis, axis);
                EXPECT_GE(nav->m_planeIndex, 0);
                EXPECT_LE(nav->m_planeIndex, nav->m_maxIndex);
            }
            EXPECT_EQ(dlg.m_bigView.m_planeAxis, axis);
        }
    });
}

// At position p a page P shows the stretch from p to p + P out of 160, and a zoom keeps its centre
// p + P / 2. From 80 at zoom 2 the centre is 80 + 40 = 120, so zoom 20 with its page of 8 goes to
// 120 - 4 = 116.
TEST_F(SV, ZoomKeepsTheCentreOfTheVisiblePart)
{
    struct Step {
        const char* what;
        int thumbH; // dragged to before the zoom; -1: left as it is
        const char* zoom;
        int page, posH, posV; // the vertical bar is never dragged
    };
    // Each row goes on from the state the previous one left. In the third the centre is 152 + 4 =
    // 156, but 156 - 40 = 116 lies past the last position, 160 - 80 = 80, and is lowered to it.
    // The vertical bar at 76 has its centre at 80 and returns to 40 without being limited.
    const Step steps[] = {
        {"2 from 1 at 0: the middle", -1, "2", 80, 40, 40},
        {"20 from 2 at 80 (vertically at 40)", 80, "20", 8, 116, 76},
        {"2 from 20 at 152: lowered to the last page", 152, "2", 80, 80, 40},
        {"1 again: one position", -1, "1", 160, 0, 0},
    };
    Run(SmallStructure(), [&](CParameterViewDlg& dlg) {
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            if (s.thumbH >= 0) {
                ScrollControl(dlg, IDC_SVIEW_SCROLL_H, SB_THUMBPOSITION, s.thumbH);
                ASSERT_EQ(dlg.m_scrollPosH, s.thumbH);
            }
            Zoom(dlg, s.zoom);
            EXPECT_EQ(dlg.m_zoomFactor, std::atoi(s.zoom));
            EXPECT_EQ(dlg.m_bigView.m_zoomFactor, std::atoi(s.zoom));
            EXPECT_EQ(dlg.m_scrollPageH, s.page);
            EXPECT_EQ(dlg.m_scrollPageV, s.page);
            // The dialog, the pane and the scroll bar each hold the position, so all of them are
            // compared; otherwise the picture and the thumb could disagree unnoticed.
            EXPECT_EQ(dlg.m_scrollPosH, s.posH);
            EXPECT_EQ(dlg.m_bigView.m_curScrollH, s.posH);
            const SCROLLINFO h = Bar(dlg.m_scrollH);
            EXPECT_EQ(int(h.nPage), s.page);
            EXPECT_EQ(h.nPos, s.posH);
            EXPECT_EQ(dlg.m_bigView.m_curScrollV, s.posV);
            EXPECT_EQ(Bar(dlg.m_scrollV).nPos, s.posV);
            EXPECT_EQ(dlg.m_scrollH.IsWindowEnabled() != FALSE, s.page < 160);
        }
    });
}

// At zoom 2 the page is 80. From 40 a page left would reach -40 and a page right 120, so both stop
// at the ends, 0 and 80. The pane's coordinate tables are filled just for those positions.
TEST_F(SV, ScrollRequestsMoveWithinTheFilledColumnsAndClearTheCursor)
{
    struct Case {
        const char* what;
        UINT code;
        int thumb;
        int expected; // from 40, zoom 2 (page 80, positions 0 to 80)
    };
    const Case cases[] = {
        {"line left", SB_LINELEFT, 0, 39},    {"line right", SB_LINERIGHT, 0, 41},
        {"page left: not below 0", SB_PAGELEFT, 0, 0}, {"page right: not past 80", SB_PAGERIGHT, 0, 80},
        {"top", SB_LEFT, 0, 0},               {"end: the last position with a column", SB_RIGHT, 0, 80},
        {"thumb", SB_THUMBTRACK, 17, 17},
    };
    Run(SmallStructure(), [&](CParameterViewDlg& dlg) {
        Zoom(dlg, "2");
        // Both bars can share the rows because the horizontal and vertical request codes have
        // equal values, such as SB_LINELEFT and SB_LINEUP.
        for (int bar : {IDC_SVIEW_SCROLL_H, IDC_SVIEW_SCROLL_V})
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.what) + (bar == IDC_SVIEW_SCROLL_H ? ", horizontal" : ", vertical"));
                const bool h = bar == IDC_SVIEW_SCROLL_H;
                // Puts the bar back to 40 for each row. This has to come before the marker text,
                // because a scroll that moves blanks the cursor field.
                ScrollControl(dlg, bar, SB_THUMBTRACK, 40);
                ASSERT_EQ(h ? dlg.m_scrollPosH : dlg.m_scrollPosV, 40);
                dlg.m_cursorHEdit.SetWindowText("7");
                ScrollControl(dlg, bar, c.code, c.thumb);
                EXPECT_EQ(h ? dlg.m_scrollPosH : dlg.m_scrollPosV, c.expected);
                EXPECT_EQ(h ? dlg.m_bigView.m_curScrollH : dlg.m_bigView.m_curScrollV, c.expected);
                EXPECT_EQ((h ? dlg.m_scrollH : dlg.m_scrollV).GetScrollPos(), c.expected);
                EXPECT_EQ(Text(dlg, IDC_CURSOR_H), " ") << "a scroll that moves clears the cursor";
            }

        // At zoom 1 there is one position: every request leaves it and the cursor alone.
        Zoom(dlg, "1");
        dlg.m_cursorHEdit.SetWindowText("7");
        for (UINT code : {SB_LINERIGHT, SB_PAGERIGHT, SB_RIGHT}) {
            // The message goes straight to the dialog with the bar's handle in lParam, the form
            // Windows uses, so the handler is reached although the bars are disabled at zoom 1.
            dlg.SendMessage(WM_HSCROLL, MAKEWPARAM(code, 0), LPARAM(dlg.m_scrollH.m_hWnd));
            dlg.SendMessage(WM_VSCROLL, MAKEWPARAM(code, 0), LPARAM(dlg.m_scrollV.m_hWnd));
            EXPECT_EQ(dlg.m_scrollPosH, 0);
            EXPECT_EQ(dlg.m_scrollPosV, 0);
        }
        EXPECT_EQ(Text(dlg, IDC_CURSOR_H), "7");
    });
}

// The search picks the inner grid line nearest to the slider's pixel, and a tie goes to the higher
// index. The first and last lines are no candidates. When nothing is found, the field shows a
// blank and the pane's cursor takes the last line's index, 20 across or 10 up.
TEST_F(SV, TheCursorSlidersShowTheNearestInnerGridLine)
{
    // Cells of two widths across, so that some neighbouring lines have a midpoint on a whole
    // pixel whatever the pane's size.
    Structure s = SmallStructure();
    // If all cells were an odd whole number of pixels wide, say 21, every sum X(g) + X(g + 1)
    // would be odd and no midpoint would fall on a pixel. A second width changes that pattern.
    s.segments[0] = {{0, 10, 1e-3f}, {10, 20, 1.5e-3f}};
    Run(s, [&](CParameterViewDlg& dlg) {
        const PlaneFit fit = Fit(dlg);
        const auto& across = LinesAcross(dlg); // i on the xy-plane
        const auto& up = LinesUp(dlg);         // j
        const auto X = [&](int g) { return fit.X(across[size_t(g)]); };
        const auto Y = [&](int g) { return fit.Y(up[size_t(g)]); };
        // Two neighbouring inner lines with a midpoint on a whole pixel, across and up.
        int hx = 1, vy = 1;
        // The bounds keep the higher line of the pair an inner one too: hx + 1 is at most 19 of
        // 20, and vy + 1 at most 9 of 10. A loop may stop at its bound without a match, which the
        // assertions below catch.
        while (hx < 18 && (X(hx) + X(hx + 1)) % 2 != 0)
            ++hx;
        while (vy < 8 && (Y(vy) + Y(vy + 1)) % 2 != 0)
            ++vy;
        ASSERT_EQ((X(hx) + X(hx + 1)) % 2, 0);
        ASSERT_EQ((Y(vy) + Y(vy + 1)) % 2, 0);
        // The rows hold bare pointers into these strings, so the strings need names and must
        // outlive the table.
        const std::string hHigher = std::to_string(hx + 1), vHigher = std::to_string(vy + 1);
        struct Case {
            const char* what;
            bool horizontal;
            int position;
            const char* shown;
            int cursor;
        };
        const Case cases[] = {
            {"exactly half way across goes to the higher line", true, (X(hx) + X(hx + 1)) / 2, hHigher.c_str(), hx + 1},
            {"exactly half way up goes to the higher line", false, (Y(vy) + Y(vy + 1)) / 2, vHigher.c_str(), vy + 1},
            {"on inner line 7", true, X(7), "7", 7},
            {"just left of the midpoint to 8", true, (X(7) + X(8)) / 2 - 1, "7", 7},
            {"a little past the midpoint goes to 8", true, (X(7) + X(8) + 1) / 2 + 1, "8", 8},
            {"on line 0: never found", true, X(0), " ", 20},
            {"on the last line: never found", true, X(20), " ", 20},
            {"beyond the picture", true, dlg.m_clientWidth, " ", 20},
            {"on inner line 3 up", false, Y(3), "3", 3},
            {"on the wider cells above line 4", false, Y(6) + 1, "6", 6},
            {"on line 0 up: never found", false, Y(0), " ", 10},
            {"at the top of the pane", false, 0, " ", 10},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            ScrollControl(dlg, c.horizontal ? IDC_CURSOR_SLIDER_H : IDC_CURSOR_SLIDER_V, SB_THUMBTRACK, c.position);
            EXPECT_EQ(Text(dlg, c.horizontal ? IDC_CURSOR_H : IDC_CURSOR_V), c.shown);
            EXPECT_EQ(c.horizontal ? dlg.m_bigView.m_cursorH : dlg.m_bigView.m_cursorV, c.cursor);
        }
        // A View button takes the cursor away again.
        Click(dlg, IDC_SVIEW_VIEW_Z);
        EXPECT_EQ(Text(dlg, IDC_CURSOR_H), " ");
        EXPECT_EQ(Text(dlg, IDC_CURSOR_V), " ");
        // The reset sets index 0, unlike a failed search, and returns the vertical slider to the
        // bottom, as on opening.
        EXPECT_EQ(dlg.m_bigView.m_cursorH, 0);
        EXPECT_EQ(dlg.m_sliderV.GetPos(), dlg.m_clientHeight);
    });
}

// Each row turns its own switch off and on again, so the next row starts with all four on.
// Comparing all the flags while one is off also shows that a button does not change another part's
// flag.
TEST_F(SV, EachDisplaySwitchTurnsItsPartOfThePictureOnAndOff)
{
    struct Case {
        int id;
        int CDrawBigView::*flag;
    };
    const Case cases[] = {{IDC_SVIEW_PEC_CELLS, &CDrawBigView::m_showPECCells},
                          {IDC_SVIEW_PEC_OUTLINE, &CDrawBigView::m_showPECOutline},
                          {IDC_SVIEW_DIELECTRICS, &CDrawBigView::m_showDielectrics},
                          {IDC_SVIEW_DIELECTRICS_OUTLINE, &CDrawBigView::m_showDielectricsOutline}};
    Run(SmallStructure(), [&](CParameterViewDlg& dlg) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.id);
            Click(dlg, c.id);
            EXPECT_EQ(dlg.m_bigView.*c.flag, 0);
            for (const Case& other : cases)
                EXPECT_EQ(dlg.m_bigView.*other.flag, other.id == c.id ? 0 : 1);
            Click(dlg, c.id);
            EXPECT_EQ(dlg.m_bigView.*c.flag, 1);
        }
    });
}

// Without cells along one axis, two of the three planes have no extent in one direction: with imax
// 0, the planes normal to Y and Z have zero width. Each plane is taken through zoom, scroll,
// cursor search and steps, since all of these depend on the scales or the grid lines.
TEST_F(SV, ADomainWithoutCellsAlongAnAxisOpensStepsZoomsAndSlidesWithoutFaults)
{
    for (int flat = 0; flat < 3; ++flat) {
        SCOPED_TRACE("axis " + std::to_string(flat + 1) + " has no cells");
        int max[3] = {4, 3, 2};
        max[flat] = 0;
        Run(UniformGrid(max[0], max[1], max[2]), [&](CParameterViewDlg& dlg) {
            for (int view : {IDC_SVIEW_VIEW_X, IDC_SVIEW_VIEW_Y, IDC_SVIEW_VIEW_Z}) {
                Click(dlg, view);
                // Zoom 4 makes the page 40 and the positions 0 to 120, so the scroll to the end
                // has somewhere to go.
                Zoom(dlg, "4");
                ScrollControl(dlg, IDC_SVIEW_SCROLL_H, SB_RIGHT);
                ScrollControl(dlg, IDC_CURSOR_SLIDER_H, SB_THUMBTRACK, dlg.m_clientWidth / 2);
                ScrollControl(dlg, IDC_CURSOR_SLIDER_V, SB_THUMBTRACK, dlg.m_clientHeight / 2);
                Click(dlg, IDC_PLANE_Z_UP);
                Click(dlg, IDC_PLANE_X_RIGHT);
                Click(dlg, IDC_PLANE_Y_UP);
                Zoom(dlg, "1");
                // Dividing by an extent of 0 would give an infinite or undefined scale, and every
                // pixel position computed from it would be useless.
                EXPECT_TRUE(std::isfinite(dlg.m_scaleH));
                EXPECT_TRUE(std::isfinite(dlg.m_scaleV));
                EXPECT_LE(dlg.m_planeI, max[0]);
                EXPECT_LE(dlg.m_planeJ, max[1]);
                EXPECT_LE(dlg.m_planeK, max[2]);
            }
        });
    }
}

// The dialog gets its domain data, but DoModal is never called, so its destructor meets neither a
// window nor tables. There is no value to compare: the test passes when the deletion returns.
TEST_F(SV, ADialogThatNeverOpenedIsDestroyedWithoutFreeingAnything)
{
    auto dlg = std::make_unique<CParameterViewDlg>();
    FillDataBlock(*dlg, SmallStructure());
    dlg.reset(); // no tables were made; nothing may be freed
    SUCCEED();
}

// The limit is 1048576 bytes. The 300001 float coordinates take 1200004 bytes and exceed it. In
// the second row the coordinates need just 4804 bytes per axis, but the map's 1201 x 1201 =
// 1442401 entries exceed it even at one byte each.
TEST_F(SV, ATableThatCannotBeMadeIsNamedAndTheDialogCloses)
{
    struct Case {
        const char* what;
        Structure structure;
        const char* message;
    };
    // 1 MB: only the table the row names is that large.
    const Case cases[] = {
        {"the grid-line coordinates of a long axis", UniformGrid(300000, 10, 6),
         "Memory Allocation Error\nThe grid-line coordinates of 300001, 11 and 7 lines could not be made."},
        {"the cell map of a large domain", UniformGrid(1200, 1200, 1200),
         "Memory Allocation Error\nThe cell map of 1201 x 1201 entries could not be made."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto dlg = std::make_unique<CParameterViewDlg>();
        FillDataBlock(*dlg, c.structure);
        // The message appears while DoModal is running, so it has to be announced before the call.
        ui.Expect(c.message);
        {
            // The guard starts after the data block is filled and ends with this block, so neither
            // the filling nor the checks after it run under the limit.
            FailAllocationsFrom limit(1 << 20);
            EXPECT_EQ(dlg->DoModal(), IDCANCEL);
            // At least one refusal shows that the limit was reached, so the cancelled dialog is
            // not taken for a pass when no allocation failed.
            EXPECT_GE(FailAllocationsFrom::Failures(), 1);
        }
        EXPECT_EQ(ui.TimesOpened(IDD_PARAMETER_VIEW), 0) << "the dialog never showed";
        EXPECT_EQ(dlg->GetSafeHwnd(), 0u);
    }
}

} // namespace
