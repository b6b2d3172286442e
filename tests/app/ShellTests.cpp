// The program's shell: start-up, the status panes, the toolbar and menus, the closing sequence,
// the About box and a project given on the command line.
#include <filesystem>

#include "AppTestSupport.h"
#include "FileUtil.h"
#include "Gdi.h"
#include "LayerAccess.h"
#include "Resource.h"

namespace fs = std::filesystem;

namespace {

// Start-up goes through the document's New once without a file dialog. Until a project is open,
// the document's folder is the directory the program was started in.
TEST_F(AppTest, StartUpIsAnUntitledDocumentWithNoProject)
{
    StartApp();
    EXPECT_EQ(frame()->GetWindowText(), "Untitled - Quintara");
    EXPECT_EQ(doc()->m_projectOpen, 0);
    EXPECT_EQ(doc()->m_startupMarker, "untitledmarker");
    EXPECT_EQ(doc()->m_projectDir, dir.path());
    EXPECT_TRUE(fileRequests().empty()) << "the first New asks nothing";
    CStatusBar& bar = frame()->m_wndStatusBar;
    // Checked with ASSERT because the pane texts below are read by index.
    ASSERT_EQ(bar.GetCount(), 5);
    EXPECT_EQ(bar.GetPaneText(0), "Ready");
    EXPECT_EQ(bar.GetPaneText(1), "Main circuit | ");
    EXPECT_EQ(bar.GetPaneText(2), "(x,y)");
    EXPECT_EQ(bar.GetPaneText(3), "Pointer");
    EXPECT_EQ(bar.GetPaneText(4), "1X");
    // Fixes which id belongs to which position, since other tests address the panes by number.
    const UINT ids[5] = {ID_SEPARATOR, ID_INDICATOR_LAYER, ID_INDICATOR_CURSOR, ID_INDICATOR_TOOL, ID_INDICATOR_ZOOM};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(bar.CommandToIndex(ids[i]), i);
}

// A pane is as wide as its text, so each change of a string must resize it in both directions.
TEST_F(AppTest, PanesFollowTheWidthOfTheirStrings)
{
    StartApp();
    CMainFrame* f = frame();
    // GetPaneInfo fills three reference arguments, of which only the width is of interest here.
    auto width = [&](int pane) {
        UINT id, style;
        int cx;
        f->m_wndStatusBar.GetPaneInfo(pane, id, style, cx);
        return cx;
    };
    CClientDC dc(f);
    EXPECT_EQ(width(3), dc.GetTextExtent("Pointer").cx);
    // The width of "Pointer" is the measure for both changes: "Rectangle" must be wider and "Pen"
    // narrower.
    const int before = width(3);
    f->m_strToolPane = "Rectangle";
    // Setting the string alone is not enough; this call brings the pane's text and width in line
    // with it.
    f->UpdateStatusPanes();
    EXPECT_GT(width(3), before);
    EXPECT_EQ(f->m_wndStatusBar.GetPaneText(3), "Rectangle");
    f->m_strToolPane = "Pen";
    f->UpdateStatusPanes();
    EXPECT_LT(width(3), before);
    EXPECT_LT(f->m_wndStatusBar.GetItemRect(3).Width(), f->m_wndStatusBar.GetItemRect(2).Width() + width(3));
}

TEST_F(AppTest, ToolbarHasTheButtonsTheirTipsAndToggles)
{
    StartApp();
    CMainFrame* f = frame();
    // A 0 stands for a separator, which has no command and no picture, so the loop below skips it.
    const std::vector<UINT> buttons = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT, ID_EDIT_COPY,
                                       ID_EDIT_PASTE, 0, ID_FILE_PRINT, ID_APP_ABOUT};
    EXPECT_EQ(f->m_wndToolBar.GetButtons(), buttons);
    EXPECT_EQ(f->GetToolBarButtonTip(ID_FILE_SAVE), "Save");
    for (UINT id : buttons) {
        if (id == 0)
            continue;
        // A picture is 15 rows of 16 pixels. Pixels other than 0xFFFFFFFF count as drawn, a value
        // no RGB colour has because its top byte is zero, and more than 30 of the 240 must be.
        const auto pixels = f->m_wndToolBar.ButtonPixels(id);
        ASSERT_EQ(pixels.size(), 15u) << id;
        size_t drawn = 0;
        for (const auto& row : pixels) {
            ASSERT_EQ(row.size(), 16u) << id;
            for (COLORREF c : row)
                drawn += c != 0xFFFFFFFF;
        }
        EXPECT_GT(drawn, 30u) << "button " << id << " has a picture";
    }

    int check = 0;
    EXPECT_TRUE(f->IsCommandEnabled(ID_VIEW_TOOLBAR, &check));
    EXPECT_EQ(check, 1);
    // The command is a toggle: the first call hides the bar and clears the check mark, the second
    // shows it again.
    f->ExecuteCommand(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(f->m_wndToolBar.IsBarVisible());
    f->IsCommandEnabled(ID_VIEW_TOOLBAR, &check);
    EXPECT_EQ(check, 0);
    f->ExecuteCommand(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(f->m_wndToolBar.IsBarVisible());
    f->ExecuteCommand(ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(f->m_wndStatusBar.IsBarVisible());
    f->IsCommandEnabled(ID_VIEW_STATUS_BAR, &check);
    EXPECT_EQ(check, 0);
}

// Compares the whole File menu in order, with "-" for a separator and the shortcut after the tab.
// No project has been opened yet, so the recent list shows its disabled placeholder.
TEST_F(AppTest, MenusShowTheResourceAndTheRecentFilePlaceholder)
{
    StartApp();
    std::vector<std::string> texts;
    for (const auto& item : frame()->GetMenuItems("&File"))
        texts.push_back(item.separator ? "-" : item.text);
    const std::vector<std::string> file = {"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...", "-",
                                           "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "-", "&Export",
                                           "-", "Recent File", "-", "E&xit"};
    EXPECT_EQ(texts, file);
    for (const auto& item : frame()->GetMenuItems("&File")) {
        if (item.text == "Recent File") {
            EXPECT_FALSE(item.enabled);
        }
    }
    // The path names a submenu level by level, parted by a slash.
    const auto reference = frame()->GetMenuItems("&Parameter/&Reference");
    ASSERT_EQ(reference.size(), 3u);
    EXPECT_EQ(reference[2].text, "V&iew");
}

// A shortcut answers true only if its command was enabled and ran, so it cannot get past the state
// that greys the menu item.
TEST_F(AppTest, AcceleratorsGoThroughTheSameGuard)
{
    StartApp();
    EXPECT_FALSE(frame()->TranslateAccelerator("Ctrl+S")) << "Save is disabled";
    EXPECT_FALSE(frame()->TranslateAccelerator("Ctrl+P")) << "Print is disabled";
    EXPECT_FALSE(frame()->TranslateAccelerator("Ctrl+Z")) << "Undo has no handler";
    EXPECT_FALSE(frame()->TranslateAccelerator("F6")) << "no panes to switch";
    // New is enabled at start-up. The shortcut counts as handled once the dialog has come up, even
    // though the user cancels it.
    AnswerFile(std::nullopt);
    EXPECT_TRUE(frame()->TranslateAccelerator("Ctrl+N"));
    ASSERT_EQ(fileRequests().size(), 1u);
}

TEST_F(AppTest, CancelInTheQuitDialogKeepsTheProgramRunning)
{
    StartApp();
    AnswerDialog(IDD_QUIT, IDCANCEL);
    // SendMessage returns after the close has been dealt with, so the result can be checked
    // without running the queue.
    frame()->SendMessage(WM_CLOSE);
    EXPECT_NE(frame()->m_hWnd, 0u);
    EXPECT_EQ(app->m_pMainWnd, frame());
}

// With no project open there is nothing to save, so the save prompt is left out. The frame object
// outlives its window, and its handle can still be read as 0.
TEST_F(AppTest, ClosingWithoutAProjectAsksOnlyToQuit)
{
    StartApp();
    AnswerDialog(IDD_QUIT, IDOK);
    frame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(dialogsShown, std::vector<UINT>{IDD_QUIT});
    EXPECT_EQ(frame()->m_hWnd, 0u);
    EXPECT_EQ(app->m_pMainWnd, nullptr);
}

// The quit question comes before the save prompt, and Yes to both must store the drawing before
// the window goes.
TEST_F(AppTest, ClosingWithAProjectSavesOnYes)
{
    StartApp();
    AnswerFile(CopyExample("ex"));
    ui.Expect("microstrip.qnt opened successfully !!");
    frame()->ExecuteCommand(ID_FILE_OPEN);
    doc()->m_stripRectsZ.emplace_back(30, 20, 34, 17);
    doc()->m_stripPlanesZ.push_back(4);
    // The marker is removed so that finding it again at the end proves the save wrote it.
    fs::remove(dir.file("ex/microstrip.qnt"));
    // Taken after the strip was added in memory but before any save, so it is still the old file.
    const std::string before = ReadTextFile(dir.file("ex/in_par_m.dat"));

    AnswerDialog(IDD_QUIT, IDOK);
    AnswerDialog(IDD_SAVE_CHANGE, IDOK);
    frame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(dialogsShown, (std::vector<UINT>{IDD_QUIT, IDD_SAVE_CHANGE}));
    EXPECT_NE(ReadTextFile(dir.file("ex/in_par_m.dat")), before);
    EXPECT_TRUE(FileExists(dir.file("ex/microstrip.qnt"))) << "the marker exists afterwards";
    EXPECT_EQ(frame()->m_hWnd, 0u);
}

TEST_F(AppTest, AboutShowsItsBox)
{
    StartApp();
    AnswerDialog(IDD_ABOUTBOX, IDOK);
    EXPECT_TRUE(frame()->ExecuteCommand(ID_APP_ABOUT));
    EXPECT_EQ(dialogsShown, std::vector<UINT>{IDD_ABOUTBOX});
}

// The argument is a folder and not a marker, so the program has to find microstrip.qnt in it.
TEST_F(AppTest, AProjectFolderOnTheCommandLineIsOpened)
{
    CopyExample("ex");
    // Queued before StartApp because the project is opened during start-up.
    ui.Expect("microstrip.qnt opened successfully !!");
    StartApp({dir.file("ex")});
    EXPECT_EQ(doc()->m_projectOpen, 1);
    EXPECT_EQ(doc()->m_geometryLoaded, 1);
    EXPECT_EQ(doc()->m_projectPath, dir.file("ex/microstrip.qnt"));
    EXPECT_EQ(GetCurrentDirectory(), dir.file("ex/"));
    EXPECT_EQ(frame()->GetWindowText(), "microstrip.qnt - Quintara");
    EXPECT_TRUE(frame()->IsWindowVisible());
}

// A failed open at start-up shows its message and then leaves the same state as a start without
// arguments.
TEST_F(AppTest, AMarkerThatCannotBeOpenedLeavesAnEmptyWindow)
{
    ui.Expect("missing.qnt could not be opened !!");
    StartApp({"missing.qnt"});
    EXPECT_EQ(doc()->m_projectOpen, 0);
    EXPECT_EQ(doc()->m_projectDir, dir.path());
    EXPECT_EQ(GetCurrentDirectory(), dir.path());
    EXPECT_EQ(frame()->GetWindowText(), "Untitled - Quintara");
}

} // namespace
