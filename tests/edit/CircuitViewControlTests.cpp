// The Circuit View Control dialog on the offscreen program: opening and closing through the
// view's command, the plane steps at the grid's edges, the View buttons, zoom and display
// switches, the messages from the view, the pane texts, and the mended cases.
#include "CircuitViewControlDlg.h"
#include "EditTestSupport.h"
#include "LayerChangeDlg.h"
#include "Resource.h"

namespace {

// Drives the dialog as a user would, through the view's command and the dialog's own controls, and
// then compares three places that must agree: the dialog's controls, the document's fields and the
// frame's layer pane.
class CircuitViewControl : public EditTest {
protected:
    // Opens the dialog through the menu command and pumps the messages that are waiting, so that
    // tests start from a settled dialog. The checks are EXPECT since ASSERT cannot be used in a
    // function that returns a value. The reference holds until the dialog is closed.
    CCircuitViewControlDlg& Open()
    {
        EXPECT_TRUE(Command(ID_VIEW_CIRCUIT_VIEW_CONTROL));
        Pump();
        EXPECT_NE(view()->m_pCircuitViewControl, nullptr);
        return *view()->m_pCircuitViewControl;
    }
    // Closes a dialog the test left open before the base class takes the program down. The view is
    // tested first because a test may have ended the program itself, as the last one does.
    void TearDown() override
    {
        if (view() && view()->m_pCircuitViewControl)
            ClickControl(*view()->m_pCircuitViewControl, IDOK);
        EditTest::TearDown();
    }
    static CString Text(CWnd& dlg, int id) { return dlg.GetDlgItem(id)->GetWindowText(); }
    static bool Enabled(CWnd& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    static void Type(CWnd& dlg, int id, const char* text) { dlg.GetDlgItem(id)->SetWindowText(text); }
    CString LayerPane() const { return frame()->m_strLayerPane; }
};

TEST_F(CircuitViewControl, OpensOnTheDocumentsStateAndOnlyOnce)
{
    // Both values differ from the defaults and are set before opening, so the unchecked grid box
    // and the third zoom entry can come from nowhere but the document.
    doc()->m_showGrid = 0;
    doc()->m_zoomIndex = 2;
    CCircuitViewControlDlg& dlg = Open();
    EXPECT_EQ(view()->m_hCircuitViewControl, dlg.GetSafeHwnd());
    // The flag is 0 while the dialog is open and goes back to 1 when it closes.
    EXPECT_EQ(doc()->m_enableCircuitViewControl, 0);
    EXPECT_EQ(Text(dlg, IDC_CVC_IMAX), "12");
    EXPECT_EQ(Text(dlg, IDC_CVC_JMAX), "10");
    EXPECT_EQ(Text(dlg, IDC_CVC_KMAX), "4");
    EXPECT_FALSE(Enabled(dlg, IDC_CVC_IMAX));
    EXPECT_EQ(Text(dlg, IDC_CVC_INDEX_K), "0");
    EXPECT_EQ(Text(dlg, IDC_CVC_CIRCUIT), "Main");
    CComboBox* zoom = &dlg.m_zoomList;
    ASSERT_EQ(zoom->GetCount(), 10);
    EXPECT_EQ(zoom->GetCurSel(), 2);
    CString third;
    zoom->GetLBText(2, third);
    EXPECT_EQ(third, "3");
    EXPECT_EQ(dlg.m_gridCheck.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(dlg.m_pecCellsCheck.GetCheck(), BST_CHECKED);
    EXPECT_EQ(dlg.m_navX.m_maxIndex, 12);
    // Axes are numbered 1, 2, 3 for x, y, z, so 3 is the xy-plane, stepped by k.
    EXPECT_EQ(dlg.m_navZ.m_planeAxis, 3);

    // A second command only brings the same dialog forward.
    view()->SendMessage(WM_COMMAND, ID_VIEW_CIRCUIT_VIEW_CONTROL, 0);
    EXPECT_EQ(view()->m_pCircuitViewControl, &dlg);
}

// Mended: the step group enabled at opening is the one of the axis the view shows.
TEST_F(CircuitViewControl, TheStepGroupOfTheAxisShownIsEnabled)
{
    ShowPlane(1, 3);
    CCircuitViewControlDlg& dlg = Open();
    EXPECT_TRUE(Enabled(dlg, IDC_PLANE_X_LEFT));
    EXPECT_TRUE(Enabled(dlg, IDC_CVC_INDEX_I));
    EXPECT_FALSE(Enabled(dlg, IDC_PLANE_Z_UP));
    EXPECT_FALSE(Enabled(dlg, IDC_CVC_INDEX_K));
    // The View buttons of the other axes stay enabled, since they are the way to reach those axes.
    EXPECT_TRUE(Enabled(dlg, IDC_CVC_VIEW_Z));
}

TEST_F(CircuitViewControl, StepsStopAtTheGridsEdges)
{
    CCircuitViewControlDlg& dlg = Open();
    // Planes are grid lines and run from 0 to the cell count inclusive, so k = 4 is a valid plane
    // of 4 cells and the step up from it is the first one refused. The value -1 can mark "nothing
    // happens" because no plane has that index.
    struct Row {
        const char* name;
        int axis, button;
        int from;
        int expected; // -1: nothing happens
    };
    // The default project has 12 x 10 x 4 cells.
    const Row rows[] = {
        {"k down at 0", 3, IDC_PLANE_Z_DOWN, 0, -1}, {"k up from 0", 3, IDC_PLANE_Z_UP, 0, 1},
        {"k up at kmax", 3, IDC_PLANE_Z_UP, 4, -1},  {"k down from kmax", 3, IDC_PLANE_Z_DOWN, 4, 3},
        {"j down at 0", 2, IDC_PLANE_Y_DOWN, 0, -1}, {"j up from 0", 2, IDC_PLANE_Y_UP, 0, 1},
        {"j up at jmax", 2, IDC_PLANE_Y_UP, 10, -1}, {"j down from jmax", 2, IDC_PLANE_Y_DOWN, 10, 9},
        {"i left at 0", 1, IDC_PLANE_X_LEFT, 0, -1}, {"i right from 0", 1, IDC_PLANE_X_RIGHT, 0, 1},
        {"i right at imax", 1, IDC_PLANE_X_RIGHT, 12, -1}, {"i left from imax", 1, IDC_PLANE_X_LEFT, 12, 11},
    };
    // Both arrays are indexed by axis - 1.
    const char* titles[] = {"yz-plane | i = ", "xz-plane | j = ", "xy-plane | k = "};
    const int indexBoxes[] = {IDC_CVC_INDEX_I, IDC_CVC_INDEX_J, IDC_CVC_INDEX_K};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The axis shown, as its View button leaves it.
        Type(dlg, indexBoxes[r.axis - 1], std::to_string(r.from).c_str());
        ClickControl(dlg, r.axis == 1 ? IDC_CVC_VIEW_X : r.axis == 2 ? IDC_CVC_VIEW_Y : IDC_CVC_VIEW_Z);
        // A reference, so that each check below reads the document's index as it is after the
        // click.
        int& index = r.axis == 1 ? doc()->m_planeI : r.axis == 2 ? doc()->m_planeJ : doc()->m_planeK;
        ASSERT_EQ(index, r.from);
        // The markers go in after the View click, which writes the title, the pane and the map
        // itself. Any marker still there after the step shows that the step did not write that
        // place.
        doc()->m_planeTitle = "unchanged";
        frame()->m_strLayerPane = "unchanged";
        doc()->m_Draw_ID[0][0] = 99;
        ClickControl(dlg, r.button);
        if (r.expected < 0) {
            EXPECT_EQ(index, r.from);
            EXPECT_EQ(doc()->m_planeTitle, "unchanged");
            EXPECT_EQ(LayerPane(), "unchanged");
            EXPECT_EQ(doc()->m_Draw_ID[0][0], 99) << "nothing rebuilt";
            continue;
        }
        const CString expected = std::to_string(r.expected);
        EXPECT_EQ(index, r.expected);
        EXPECT_EQ(Text(dlg, indexBoxes[r.axis - 1]), expected);
        EXPECT_EQ(r.axis == 1 ? dlg.m_navX.m_planeIndex : r.axis == 2 ? dlg.m_navY.m_planeIndex : dlg.m_navZ.m_planeIndex,
                  r.expected);
        // For "j down from jmax" the step goes from 10 to 9 and the title reads "xz-plane | j =
        // 9".
        EXPECT_EQ(doc()->m_planeTitle, titles[r.axis - 1] + expected);
        EXPECT_EQ(LayerPane(), "Main circuit | " + CString(titles[r.axis - 1]) + expected);
        EXPECT_NE(doc()->m_Draw_ID[0][0], 99) << "the plane's map is rebuilt";
    }
}

// A step empties the selection, with its Cut, Copy and Change Layer.
TEST_F(CircuitViewControl, AStepEmptiesTheSelection)
{
    Click(Pixel(6, 3));
    // Without a selection to begin with, the empty list checked below would prove nothing.
    ASSERT_EQ(doc()->m_hitList.size(), 1u);
    CCircuitViewControlDlg& dlg = Open();
    ClickControl(dlg, IDC_PLANE_Z_UP);
    EXPECT_TRUE(doc()->m_hitList.empty());
    EXPECT_EQ(doc()->m_selectionState, 0);
    EXPECT_EQ(doc()->m_hitIndex, -1);
    EXPECT_EQ(doc()->m_enableCut, 0);
    EXPECT_EQ(doc()->m_enableChangeLayer, 0);
}

// The typed text is read as a leading number, blanks skipped and the rest ignored, and then held
// within the grid: " 7x" gives 7, "ab" gives 0, "40" becomes 12 and "-3" becomes 0.
TEST_F(CircuitViewControl, AViewButtonShowsTheTypedPlaneOfItsAxis)
{
    CCircuitViewControlDlg& dlg = Open();
    struct Row {
        const char* name;
        int index, view;
        const char* typed;
        int expected;
        const char* title;
    };
    // Mended: an index past the grid is taken at the grid's last plane.
    const Row rows[] = {
        {"yz at 5", IDC_CVC_INDEX_I, IDC_CVC_VIEW_X, "5", 5, "yz-plane | i = 5"},
        {"letters read as 0", IDC_CVC_INDEX_I, IDC_CVC_VIEW_X, "ab", 0, "yz-plane | i = 0"},
        {"past imax", IDC_CVC_INDEX_I, IDC_CVC_VIEW_X, "40", 12, "yz-plane | i = 12"},
        {"below 0", IDC_CVC_INDEX_I, IDC_CVC_VIEW_X, "-3", 0, "yz-plane | i = 0"},
        {"xz at 7", IDC_CVC_INDEX_J, IDC_CVC_VIEW_Y, " 7x", 7, "xz-plane | j = 7"},
        {"xy at 2", IDC_CVC_INDEX_K, IDC_CVC_VIEW_Z, "2", 2, "xy-plane | k = 2"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const int axis = r.view == IDC_CVC_VIEW_X ? 1 : r.view == IDC_CVC_VIEW_Y ? 2 : 3;
        // The box of an axis not shown is disabled; the user reaches it after its View.
        dlg.GetDlgItem(r.index)->EnableWindow(TRUE);
        Type(dlg, r.index, r.typed);
        ClickControl(dlg, r.view);
        EXPECT_EQ(doc()->m_planeAxis, axis);
        const int index = axis == 1 ? doc()->m_planeI : axis == 2 ? doc()->m_planeJ : doc()->m_planeK;
        EXPECT_EQ(index, r.expected);
        EXPECT_EQ(doc()->m_planeTitle, r.title);
        EXPECT_EQ(LayerPane(), CString("Main circuit | ") + r.title);
        // All three panes must learn the new axis, not just the one whose button was clicked. The
        // casts give the braced list a single pointer type.
        for (CPlaneNavigatorView* pane : {static_cast<CPlaneNavigatorView*>(&dlg.m_navX),
                                          static_cast<CPlaneNavigatorView*>(&dlg.m_navY),
                                          static_cast<CPlaneNavigatorView*>(&dlg.m_navZ)})
            EXPECT_EQ(pane->m_planeAxis, axis);
        EXPECT_TRUE(Enabled(dlg, r.index));
        // Together these three lines require that the step group of the axis shown is enabled and
        // the other two are not.
        EXPECT_EQ(Enabled(dlg, IDC_PLANE_X_LEFT), axis == 1);
        EXPECT_EQ(Enabled(dlg, IDC_PLANE_Y_UP), axis == 2);
        EXPECT_EQ(Enabled(dlg, IDC_PLANE_Z_UP), axis == 3);
    }
}

TEST_F(CircuitViewControl, ZoomAndDisplaySwitchesGoToTheDocument)
{
    CCircuitViewControlDlg& dlg = Open();
    CComboBox* zoom = &dlg.m_zoomList;
    // SetCurSel sends the parent no notification, so the document must still hold the old index
    // here. The close-up message below is what a user's choice would send.
    zoom->SetCurSel(3);
    EXPECT_EQ(doc()->m_zoomIndex, 0) << "only the closing of the list takes it";
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CVC_ZOOM, CBN_CLOSEUP), LPARAM(zoom->GetSafeHwnd()));
    EXPECT_EQ(doc()->m_zoomIndex, 3);
    EXPECT_EQ(doc()->m_zoomFactor, doc()->m_zoomTable[3]);

    // The pointer to member lets one loop check each box against its own flag. The flags start at
    // 1, so the first click must clear the flag and the second set it again.
    struct Row {
        int box;
        int CQuintaraDoc::*flag;
    };
    const Row rows[] = {{IDC_CVC_GRID, &CQuintaraDoc::m_showGrid},
                        {IDC_CVC_PEC_CELLS, &CQuintaraDoc::m_showPECCells},
                        {IDC_CVC_PEC_OUTLINE, &CQuintaraDoc::m_showPECOutline},
                        {IDC_CVC_DIELECTRICS, &CQuintaraDoc::m_showDielectrics},
                        {IDC_CVC_DIELECTRICS_OUTLINE, &CQuintaraDoc::m_showDielectricsOutline}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.box);
        ClickControl(dlg, r.box);
        EXPECT_EQ(doc()->*r.flag, 0);
        ClickControl(dlg, r.box);
        EXPECT_EQ(doc()->*r.flag, 1);
    }
}

TEST_F(CircuitViewControl, ChangeLayerShowsTheNewIndexAndThePlaneTitleAlone)
{
    CCircuitViewControlDlg& dlg = Open();
    Click(Pixel(6, 3));
    // The answer to the layer dialog is set up before the command that opens it. Its list, like
    // the zoom list, passes on the choice when it closes, so the message is sent by hand before
    // OK.
    ui.OnDialog(CLayerChangeDlg::IDD, [](CDialog& d) {
        auto& layer = dynamic_cast<CLayerChangeDlg&>(d);
        layer.m_comboLayer.SetCurSel(3);
        layer.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LAYER_NO, CBN_CLOSEUP), LPARAM(layer.m_comboLayer.m_hWnd));
        ClickControl(layer, IDOK);
    });
    ASSERT_TRUE(Command(ID_DRAW_CHANGE_LAYER));
    Pump();
    EXPECT_EQ(doc()->m_planeK, 3);
    EXPECT_EQ(Text(dlg, IDC_CVC_INDEX_K), "3");
    // Change Layer writes the plane title with no circuit name before it, unlike the steps and
    // View buttons.
    EXPECT_EQ(LayerPane(), "xy-plane | k = 3");
    EXPECT_EQ(dlg.m_navZ.m_planeIndex, 0) << "the panes keep their index";
}

TEST_F(CircuitViewControl, TheCircuitButtonSwitchesAndTheSizesFollowTheGridShown)
{
    // The reference circuit gets a grid smaller than the main one in each direction, so bounds
    // kept from the main grid would show up after the switch.
    ParamFileBuilder small;
    small.Grid(6, 5, 2);
    ASSERT_TRUE(small.Write("in_par_r.dat"));
    CCircuitViewControlDlg& dlg = Open();
    // Plane 4 is the main grid's last and lies past the reference grid's last, 2, so the switch
    // has to pull it back.
    doc()->m_planeK = 4;
    ClickControl(dlg, IDC_CVC_CIRCUIT);
    EXPECT_EQ(doc()->m_circuit, 1);
    EXPECT_EQ(Text(dlg, IDC_CVC_CIRCUIT), "Ref");
    // The switch disables the dialog while it runs; once the click returns, the dialog must take
    // input again.
    EXPECT_TRUE(dlg.IsWindowEnabled());
    EXPECT_TRUE(Enabled(dlg, IDC_CVC_CIRCUIT));
    // The switch writes "Circuit" with a capital, while a step made in the dialog writes
    // "circuit", as the check after the step down shows. The two texts are compared exactly.
    EXPECT_EQ(LayerPane(), "Reference Circuit | xy-plane | k = 2");
    // Mended: the bounds are the grid shown, read again after the switch.
    EXPECT_EQ(Text(dlg, IDC_CVC_KMAX), "2");
    EXPECT_EQ(Text(dlg, IDC_CVC_INDEX_K), "2");
    EXPECT_EQ(dlg.m_navZ.m_maxIndex, 2);
    ClickControl(dlg, IDC_PLANE_Z_UP);
    EXPECT_EQ(doc()->m_planeK, 2) << "no step past the reference grid";
    ClickControl(dlg, IDC_PLANE_Z_DOWN);
    EXPECT_EQ(LayerPane(), "Reference circuit | xy-plane | k = 1");

    ClickControl(dlg, IDC_CVC_CIRCUIT);
    EXPECT_EQ(Text(dlg, IDC_CVC_CIRCUIT), "Main");
    EXPECT_EQ(Text(dlg, IDC_CVC_KMAX), "4");

    // While a switch runs the dialog takes no input.
    dlg.SendMessage(WM_DISABLE_VIEW_CONTROL);
    EXPECT_FALSE(dlg.IsWindowEnabled());
    EXPECT_FALSE(Enabled(dlg, IDC_CVC_CIRCUIT));
    dlg.SendMessage(WM_ENABLE_VIEW_CONTROL);
    EXPECT_TRUE(dlg.IsWindowEnabled());
}

TEST_F(CircuitViewControl, CloseAndEscEndTheDialogAndTheViewForgetsIt)
{
    // Each round opens a new dialog, so the second and third also show that closing leaves the
    // command usable.
    for (const char* how : {"Close", "Esc", "close box"}) {
        SCOPED_TRACE(how);
        CCircuitViewControlDlg& dlg = Open();
        // A CString compares the text; comparing the bare pointers with == would compare
        // addresses.
        const CString h(how);
        if (h == "Close")
            ClickControl(dlg, IDOK);
        else if (h == "Esc")
            PressKey(dlg, VK_ESCAPE);
        else
            ClickCloseBox(dlg);
        // Lets the closing finish before the view is checked. The dialog is not touched through
        // dlg from here on.
        Pump();
        EXPECT_EQ(view()->m_pCircuitViewControl, nullptr);
        EXPECT_EQ(view()->m_hCircuitViewControl, 0u);
        EXPECT_EQ(doc()->m_enableCircuitViewControl, 1);
    }
    // A new dialog reads the document as it is now.
    ShowPlane(2, 6);
    CCircuitViewControlDlg& again = Open();
    EXPECT_EQ(Text(again, IDC_CVC_INDEX_J), "6");
    EXPECT_EQ(again.m_navY.m_planeAxis, 2);
}

} // namespace

namespace {

// The program ends with the dialog open: the dialog goes with the view it reaches the document
// through, so nothing is left pointing at either.
TEST_F(CircuitViewControl, TheDialogGoesWithTheView)
{
    // Just the handle is kept, since a reference to the dialog would outlive it. The handle can
    // still be looked up afterwards, and finding no window for it proves that the dialog is gone.
    const HWND dialog = Open().GetSafeHwnd();
    // The program is stopped before its object is destroyed, and the dialog is left open on
    // purpose so that nothing but the end of the view can remove it.
    StopApp();
    app.reset();
    Pump();
    EXPECT_EQ(CWnd::FromHandle(dialog), nullptr) << "no dialog left behind the view";
}

} // namespace
