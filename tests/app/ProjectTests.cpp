// The project commands of the document through the main frame: New, Open, Save, Save As, the
// recent-project list and the enable state of the commands.
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "AppTestSupport.h"
#include "FileUtil.h"
#include "Format.h"
#include "LayerAccess.h"
#include "PropertySheet.h"
#include "ReadPar.h"
#include "View.h"
#include "Resource.h"

namespace fs = std::filesystem;

namespace {

// The order here is the one in which the delete question lists the files it finds, whatever order
// they were created in. The New test and the folder question tests walk the list to see which
// names are left in a folder.
constexpr const char* kDataFiles[6] = {"in_par.dat",   "in_par_m.dat", "in_par_r.dat",
                                       "output.dat",   "output_m.dat", "output_r.dat"};

// Runs New into a folder that holds all six data files, answers Yes to the delete question, and
// then checks the result from every side: disk, document, current directory, window title, recent
// list and the message sent to the view.
TEST_F(AppTest, NewCreatesTheMarkerClearsStaleDataFilesAndPostsTheEditMessage)
{
    StartApp();
    fs::create_directories(dir.file("proj"));
    for (const char* name : kDataFiles)
        ASSERT_TRUE(WriteTextFile(dir.file("proj/") + name, "stale"));
    // Two of the stale files lose their owner write bit. Removing a file depends on the rights of
    // its folder and not on its own, so Yes has to delete these two like the other four.
    fs::permissions(dir.file("proj/in_par_m.dat"), fs::perms::owner_write, fs::perm_options::remove);
    fs::permissions(dir.file("proj/output_m.dat"), fs::perms::owner_write, fs::perm_options::remove);

    // The recorder's handle takes the place of the view's in the document, so that what New posts
    // ends up in a list the test can read. It has to be set before the command runs. The last
    // check finds the real view's handle there again.
    PostRecorder view;
    doc()->m_hViewWnd = view.handle();
    // Answers and expected messages are queued before the command, because the dialogs come up
    // while ExecuteCommand is still running.
    AnswerFile(dir.file("proj/new.qnt"));
    ui.Expect("The present directory already has in_par.dat, in_par_m.dat, in_par_r.dat, output.dat, output_m.dat, "
              "output_r.dat !!\nDelete them and place the project here ?",
              IDYES);
    ASSERT_TRUE(frame()->ExecuteCommand(ID_FILE_NEW));

    ASSERT_EQ(fileRequests().size(), 1u);
    EXPECT_EQ(fileRequests()[0].title, "Creating New Project");
    EXPECT_FALSE(fileRequests()[0].open);
    EXPECT_EQ(fileRequests()[0].filter, "Quintara Project File (*.qnt)|*.qnt||");
    EXPECT_EQ(fileRequests()[0].defaultExt, "qnt");
    EXPECT_TRUE(FileExists(dir.file("proj/new.qnt")));
    for (const char* name : kDataFiles)
        EXPECT_FALSE(fs::exists(dir.file("proj/") + name)) << name;
    EXPECT_EQ(view.messages(), std::vector<UINT>{WM_EDIT_MAIN_PARAMETERS});
    EXPECT_EQ(doc()->m_projectOpen, 1);
    EXPECT_EQ(doc()->m_geometryLoaded, 0);
    EXPECT_EQ(doc()->m_projectIsNew, 1);
    // The project folder is kept with a trailing slash and also becomes the current directory.
    // Later tests rely on this when they open data files by bare name.
    EXPECT_EQ(doc()->m_projectDir, dir.file("proj/"));
    EXPECT_EQ(GetCurrentDirectory(), dir.file("proj/"));
    EXPECT_EQ(frame()->GetWindowText(), "new.qnt - Quintara");
    EXPECT_EQ(app->GetRecentFiles(), std::vector<std::string>{dir.file("proj/new.qnt")});
    EXPECT_EQ(doc()->m_hViewWnd, frame()->GetActiveView()->GetSafeHwnd()) << "the initial update ran";
}

// A folder with a marker is refused outright, unlike one that holds only data files, where the
// user may have them deleted.
TEST_F(AppTest, NewIntoAFolderWithAProjectIsRefusedAndAsksAgain)
{
    StartApp();
    fs::create_directories(dir.file("other"));
    // The marker has another name than the one asked for and an upper-case extension, so the
    // search must go by extension and ignore its case.
    ASSERT_TRUE(WriteTextFile(dir.file("other/Old.QNT"), ""));
    AnswerFile(dir.file("other/new.qnt"));
    ui.Expect("The present directory already has a project !!");
    // After the refusal the file dialog comes up again, and this second answer cancels it and so
    // ends the command.
    AnswerFile(std::nullopt);
    // This does not fix what a cancelled New returns. It fails only if the command reports success
    // and a project is open as well.
    EXPECT_FALSE(frame()->ExecuteCommand(ID_FILE_NEW) && doc()->m_projectOpen);
    ASSERT_EQ(fileRequests().size(), 2u);
    EXPECT_EQ(fileRequests()[1].initialDir, dir.file("other/")) << "asked again in the folder chosen";
    EXPECT_FALSE(fs::exists(dir.file("other/new.qnt")));
    EXPECT_EQ(doc()->m_projectOpen, 0);
    EXPECT_EQ(frame()->GetWindowText(), "Untitled - Quintara");
}

TEST_F(AppTest, OpenOfTheExampleLoadsItsLayout)
{
    StartApp();
    const std::string marker = CopyExample("ex");
    OpenProject(marker);
    CQuintaraDoc* d = doc();
    EXPECT_EQ(d->m_projectOpen, 1);
    EXPECT_EQ(d->m_geometryLoaded, 1);
    EXPECT_EQ(d->m_projectIsNew, 0);
    EXPECT_EQ(d->m_projectDir, dir.file("ex/"));
    EXPECT_EQ(d->m_projectFileName, "microstrip.qnt");
    EXPECT_EQ(GetCurrentDirectory(), dir.file("ex/"));
    EXPECT_EQ(frame()->GetWindowText(), "microstrip.qnt - Quintara");
    EXPECT_EQ(frame()->m_strLayerPane, "Main circuit | xy-plane | k = 0");

    // The expected values come from a second read of the same file and not from constants, so the
    // test still holds if the example is edited. The bare name works because Open made the project
    // folder current.
    CReadPar par("in_par_m.dat");
    EXPECT_EQ(d->m_imax, par.imax);
    EXPECT_EQ(d->m_jmax, par.jmax);
    EXPECT_EQ(d->m_kmax, par.kmax);
    EXPECT_EQ(d->m_deltayCount, par.deltay_no);
    ASSERT_EQ(int(d->m_stripRectsZ.size()), par.pec_strip_no_z);
    for (int s = 0; s < par.pec_strip_no_z; ++s) {
        // CRect takes left, top, right, bottom, and a strip is stored as i1, j2, i2, j1, with the
        // second j as top. A strip over i 30 to 34 and j 17 to 20 is CRect(30, 20, 34, 17), whose
        // Height() is 17 - 20 = -3.
        EXPECT_EQ(d->m_stripRectsZ[size_t(s)], CRect(par.m_pec_strip_no_maxrmal_z_i1[s], par.m_pec_strip_no_maxrmal_z_j2[s],
                                                   par.m_pec_strip_no_maxrmal_z_i2[s], par.m_pec_strip_no_maxrmal_z_j1[s]));
        // The plane list runs parallel to the rectangle list: entry s of both describes the same
        // strip.
        EXPECT_EQ(d->m_stripPlanesZ[size_t(s)], par.m_pec_strip_no_maxrmal_z_k[s]);
    }
    ASSERT_EQ(d->m_dielNormalCount, par.diel_normal_no);
    EXPECT_EQ(d->m_diel_normal_eps[0], par.diel_no_normal_eps_E[0]);
}

// A project whose main circuit's file is a FIFO: File > Open does not wait on it (the window
// goes on painting); the file counts as one that cannot be opened, so no view of it is offered,
// and the layout load and the parameter edit show the reader's message. An alarm ends the test
// if it hangs.
TEST_F(AppTest, OpenOfAProjectWhoseCircuitFileIsAFifoDoesNotWait)
{
    StartApp();
    const std::string marker = CopyExample("ex");
    // The regular file has to go first, since mkfifo fails when the name already exists.
    ASSERT_EQ(::unlink(dir.file("ex/in_par_m.dat").c_str()), 0);
    // A plain blocking open of a FIFO for reading waits until some process opens it for writing.
    // Nothing in this test does so, which means a reader that opens the file without a check would
    // hang here.
    ASSERT_EQ(::mkfifo(dir.file("ex/in_par_m.dat").c_str(), 0644), 0);
    ::alarm(60);
    AnswerFile(marker);
    ui.Expect("microstrip.qnt opened successfully !!");
    // Once from the load, once from the parameter edit that a project without geometry starts.
    ui.Expect("in_par_m.dat beginning header error! Please check that file!\\n");
    // The expected text ends in a backslash and the letter n, not in a line break.
    ui.Expect("in_par_m.dat beginning header error! Please check that file!\\n");
    ASSERT_TRUE(frame()->ExecuteCommand(ID_FILE_OPEN));
    // The second message belongs to work that is still queued when the command returns, so the
    // queue is run while the alarm is still set.
    Pump();
    ::alarm(0);
    CQuintaraDoc* d = doc();
    // The marker alone is enough for the project to count as open. Only the state that depends on
    // the circuit file stays off.
    EXPECT_EQ(d->m_projectOpen, 1);
    EXPECT_EQ(d->m_geometryLoaded, 0);
    EXPECT_EQ(d->m_enableMainView, 0);
    EXPECT_EQ(d->m_enableSimulationStart, 0);
}

// Saves twice: once with nothing changed, to show that reading and writing give back the same
// bytes, and once with a strip added, to show that the strip is the only difference.
TEST_F(AppTest, SaveMergesTheStripsAndChangesNothingElse)
{
    StartApp();
    const std::string marker = CopyExample("ex");
    OpenProject(marker);
    // Kept as the baseline for both saves. The expected file further down is also built from it.
    const std::string original = ReadTextFile("in_par_m.dat");

    ASSERT_TRUE(frame()->ExecuteCommand(ID_FILE_SAVE));
    EXPECT_EQ(ReadTextFile("in_par_m.dat"), original) << "the example is in the writer's form";

    // Both lists must grow together, because a strip's plane is found under the index of its
    // rectangle. This strip is i1 = 30, j2 = 20, i2 = 34, j1 = 17 on plane k = 4.
    doc()->m_stripRectsZ.emplace_back(30, 20, 34, 17);
    doc()->m_stripPlanesZ.push_back(4);
    ASSERT_TRUE(frame()->ExecuteCommand(ID_FILE_SAVE));

    // The expected file starts as a copy of the original and gets the strip through CReadPar. The
    // two files are then compared as whole texts, so a change to any other field shows up too.
    ASSERT_TRUE(WriteTextFile("expected.dat", original));
    {
        CReadPar expected("expected.dat");
        // The postfix increment gives the old count, which is the index of the new strip. With 3
        // strips in slots 0 to 2, n is 3 and the count becomes 4.
        const int n = expected.pec_strip_no_z++;
        expected.m_pec_strip_no_maxrmal_z_i1[n] = 30;
        expected.m_pec_strip_no_maxrmal_z_i2[n] = 34;
        expected.m_pec_strip_no_maxrmal_z_j1[n] = 17;
        expected.m_pec_strip_no_maxrmal_z_j2[n] = 20;
        expected.m_pec_strip_no_maxrmal_z_k[n] = 4;
        // Write answers 1 on success. The block then ends the reader's life before the two files
        // are compared.
        ASSERT_EQ(expected.Write(), 1);
    }
    EXPECT_EQ(ReadTextFile("in_par_m.dat"), ReadTextFile("expected.dat"));
    EXPECT_TRUE(FileExists(marker));
}

// The document moves to the new folder with the save: its paths, the current directory and the
// title all name the copy afterwards, while the files in the old folder stay behind.
TEST_F(AppTest, SaveAsIntoAnEmptyFolderTakesTheProjectAlong)
{
    StartApp();
    OpenProject(CopyExample("ex"));
    fs::create_directories(dir.file("copy"));
    AnswerFile(dir.file("copy/moved.qnt"));
    ASSERT_TRUE(frame()->ExecuteCommand(ID_FILE_SAVE_AS));

    EXPECT_TRUE(FileExists(dir.file("copy/moved.qnt")));
    // The source folder still has its files, so they serve as the reference for the copies.
    for (const char* name : {"in_par_m.dat", "in_par_r.dat"})
        EXPECT_EQ(ReadTextFile(dir.file("copy/") + name), ReadTextFile(dir.file("ex/") + name)) << name;
    EXPECT_FALSE(fs::exists(dir.file("copy/output_m.dat")));
    EXPECT_EQ(doc()->m_projectDir, dir.file("copy/"));
    EXPECT_EQ(doc()->m_projectPath, dir.file("copy/moved.qnt"));
    EXPECT_EQ(GetCurrentDirectory(), dir.file("copy/"));
    EXPECT_EQ(frame()->GetWindowText(), "moved.qnt - Quintara");
}

// The same refusal as for New, reached through Save As. The open project must stay tied to its old
// folder, and neither the new marker nor a parameter file may appear in the other one.
TEST_F(AppTest, SaveAsIntoAnotherProjectsFolderIsRefused)
{
    StartApp();
    OpenProject(CopyExample("ex"));
    fs::create_directories(dir.file("other"));
    ASSERT_TRUE(WriteTextFile(dir.file("other/theirs.qnt"), ""));
    AnswerFile(dir.file("other/mine.qnt"));
    ui.Expect("The present directory already has a project !!");
    AnswerFile(std::nullopt);
    // The command answers true although the user cancelled in the end, so the outcome has to be
    // read from the folder and the document.
    ASSERT_TRUE(frame()->ExecuteCommand(ID_FILE_SAVE_AS));
    EXPECT_FALSE(fs::exists(dir.file("other/mine.qnt")));
    EXPECT_FALSE(fs::exists(dir.file("other/in_par_m.dat")));
    EXPECT_EQ(doc()->m_projectDir, dir.file("ex/"));
    EXPECT_EQ(GetCurrentDirectory(), dir.file("ex/"));
}

// A cancelled New or Open leaves the open project as it was: names, folder, circuit, plane,
// zoom and layout (and the view's initial update does not run).
TEST_F(AppTest, CancelledNewAndOpenChangeNothing)
{
    StartApp();
    OpenProject(CopyExample("ex"));
    CQuintaraDoc* d = doc();
    // These fields are set by hand to known values. A command that clears the view's state before
    // the file dialog has been answered would lose them.
    d->m_circuit = 1;
    d->m_planeAxis = 1;
    d->m_planeI = 7;
    d->m_zoomIndex = 3;
    d->m_enableChangeLayer = 1;
    const size_t strips = d->m_stripRectsZ.size();
    // Both commands run on the same open project, so the second starts from whatever the first has
    // left.
    for (UINT command : {ID_FILE_NEW, ID_FILE_OPEN}) {
        SCOPED_TRACE(command);
        // IDCANCEL in the save prompt means "do not save" and lets the command go on to its file
        // dialog. The cancelling is done by the empty file answer that follows.
        AnswerDialog(IDD_SAVE_CHANGE, IDCANCEL);
        AnswerFile(std::nullopt);
        frame()->ExecuteCommand(command);
        EXPECT_EQ(d->m_projectDir, dir.file("ex/"));
        EXPECT_EQ(d->m_projectFileName, "microstrip.qnt");
        EXPECT_EQ(d->m_projectPath, dir.file("ex/microstrip.qnt"));
        EXPECT_EQ(d->m_projectOpen, 1);
        EXPECT_EQ(d->m_circuit, 1);
        EXPECT_EQ(d->m_planeAxis, 1);
        EXPECT_EQ(d->m_planeI, 7);
        EXPECT_EQ(d->m_zoomIndex, 3);
        EXPECT_EQ(d->m_enableChangeLayer, 1);
        EXPECT_EQ(d->m_stripRectsZ.size(), strips);
        EXPECT_EQ(GetCurrentDirectory(), dir.file("ex/"));
        EXPECT_EQ(frame()->GetWindowText(), "microstrip.qnt - Quintara");
    }
    // Read after the loop, when Open was the last command to be cancelled.
    EXPECT_EQ(d->m_openCancelled, 1);
}

// Covers two runs of the program over one stored list. The second run must find what the first
// wrote, and picking an entry whose folder is gone must leave both the open project and the list
// alone.
TEST_F(AppTest, RecentListSurvivesARestartAndAGoneEntryGivesItsMessage)
{
    StartApp();
    const std::string a = CopyExample("a");
    const std::string b = CopyExample("b");
    OpenProject(a);
    AnswerDialog(IDD_SAVE_CHANGE, IDCANCEL);
    OpenProject(b);
    StopApp();

    StartApp();
    // The newest project comes first. The first run opened a and then b, which gives b, a.
    ASSERT_EQ(app->GetRecentFiles(), (std::vector<std::string>{b, a}));
    OpenProject(b);
    // Renaming the folder makes the stored path of a invalid without touching the list itself.
    fs::rename(dir.file("a"), dir.file("a-gone"));
    AnswerDialog(IDD_SAVE_CHANGE, IDCANCEL);
    ui.Expect("microstrip.qnt could not be opened !!");
    // The ids of the recent entries are consecutive, so FILE1 + 1 is the second entry. With the
    // list b, a this is the project that was moved away.
    frame()->ExecuteCommand(ID_FILE_MRU_FILE1 + 1);
    EXPECT_EQ(doc()->m_projectDir, dir.file("b/"));
    EXPECT_EQ(doc()->m_projectPath, b);
    EXPECT_EQ(GetCurrentDirectory(), dir.file("b/"));
    EXPECT_EQ(app->GetRecentFiles(), (std::vector<std::string>{b, a})) << "the entry stays";

    // The recent entries are picked out of the File menu by their id range. Both must be there and
    // enabled, including the one whose folder is gone, since the menu does not look at the disk.
    const auto items = frame()->GetMenuItems("&File");
    int recent = 0;
    for (const auto& item : items)
        if (item.id >= ID_FILE_MRU_FILE1 && item.id <= ID_FILE_MRU_LAST) {
            ++recent;
            EXPECT_TRUE(item.enabled);
        }
    EXPECT_EQ(recent, 2);
}

// The enabled commands in each state of the document. Columns: start-up, after New, the
// example opened, a New cancelled after that, a project with the main circuit and one result.
struct CommandRow {
    UINT id;
    const char* name;
    // One character for each column, where '1' means enabled. Save's "00111" reads: off at
    // start-up and after New, on once the example is open, and still on in the last two states.
    const char* states;
};
// The last column's project has no in_par_r.dat, and the three rows that end in "110" go off
// there: Reference Edit, Reference View and Simulation Start. Time Domain Waveform stays off even
// though that folder has an output_m.dat.
const CommandRow kCommandStates[] = {
    {ID_FILE_NEW, "New", "11111"},
    {ID_FILE_OPEN, "Open", "11111"},
    {ID_FILE_SAVE, "Save", "00111"},
    {ID_FILE_SAVE_AS, "Save As", "00111"},
    {ID_FILE_PRINT, "Print", "00000"},
    {ID_FILE_PRINT_PREVIEW, "Print Preview", "00000"},
    {ID_FILE_PRINT_SETUP, "Print Setup", "00000"},
    {ID_FILE_EXPORT_AUTOCAD_DXF, "Autocad DXF", "00000"},
    {ID_APP_EXIT, "Exit", "11111"},
    {ID_EDIT_UNDO, "Undo", "00000"},
    {ID_EDIT_CUT, "Cut", "00000"},
    {ID_EDIT_COPY, "Copy", "00000"},
    {ID_EDIT_PASTE, "Paste", "00000"},
    {ID_PARAMETER_MAIN_EDIT, "Main Edit", "01111"},
    {ID_PARAMETER_MAIN_VIEW, "Main View", "01111"},
    {ID_PARAMETER_REFERENCE_COPY, "Reference Copy", "00111"},
    {ID_PARAMETER_REFERENCE_EDIT, "Reference Edit", "00110"},
    {ID_PARAMETER_REFERENCE_VIEW, "Reference View", "00110"},
    {ID_VIEW_CIRCUIT_VIEW_CONTROL, "Circuit View Control", "01111"},
    {ID_VIEW_TOOLBAR, "Toolbar", "11111"},
    {ID_VIEW_STATUS_BAR, "Status Bar", "11111"},
    {ID_VIEW_ZOOM, "Zoom", "01111"},
    {ID_VIEW_ZOOM_IN, "Zoom In", "01111"},
    {ID_VIEW_ZOOM_OUT, "Zoom Out", "01111"},
    {ID_DRAW_RECTANGLE, "Rectangle", "00111"},
    {ID_DRAW_TRIANGLE, "Triangle", "00000"},
    {ID_DRAW_POLYGON, "Polygon", "00111"},
    {ID_DRAW_CIRCLE, "Circle", "00000"},
    {ID_DRAW_LINE, "Line", "00000"},
    {ID_DRAW_CHANGE_LAYER, "Change Layer", "00000"},
    {ID_SIMULATION_START, "Simulation Start", "00110"},
    {ID_POST_TIME_DOMAIN_WAVEFORM, "Time Domain Waveform", "00000"},
    {ID_POST_S_PARAMETERS, "S Parameters", "00000"},
    {ID_POST_RADIATION_PATTERN, "Radiation Pattern", "11111"},
    {ID_POST_CURRENT, "Current", "11111"},
    {ID_APP_ABOUT, "About", "11111"},
};

// One run of the program passes through the five states in the order of the columns. Each step
// builds on the one before, so the steps cannot be reordered without changing the table.
TEST_F(AppTest, EnabledCommandsFollowTheDocumentsState)
{
    // Uses EXPECT and not ASSERT, so that one run reports all rows that differ in a state, each
    // with its name.
    auto check = [&](int column, const char* state) {
        for (const CommandRow& row : kCommandStates) {
            const bool expected = row.states[column] == '1';
            EXPECT_EQ(bool(frame()->IsCommandEnabled(row.id)), expected) << row.name << " in state " << state;
            // The toolbar buttons and the menu items show the same.
            if (row.id == ID_FILE_SAVE || row.id == ID_EDIT_CUT || row.id == ID_FILE_PRINT || row.id == ID_APP_ABOUT) {
                EXPECT_EQ(frame()->IsToolBarButtonEnabled(row.id), expected) << row.name << " button in " << state;
            }
        }
    };
    StartApp();
    check(0, "start");

    fs::create_directories(dir.file("proj"));
    AnswerFile(dir.file("proj/p.qnt"));
    frame()->ExecuteCommand(ID_FILE_NEW);
    // Checked before the queue is run: New has only posted the request to edit the parameters, and
    // the sheet has not come up yet.
    check(1, "new");
    // New opens the project's first parameter sheet.
    AnswerSheetWithGrid();
    // Delivers the posted edit message, which brings up the sheet. Its answer must be queued by
    // then.
    Pump();

    AnswerDialog(IDD_SAVE_CHANGE, IDCANCEL);
    OpenProject(CopyExample("ex"));
    check(2, "opened");
    // The optional second argument receives the check mark of the menu item, which is separate
    // from whether the item is enabled.
    int mark = 0;
    frame()->IsCommandEnabled(ID_PARAMETER_MAIN_VIEW, &mark);
    EXPECT_EQ(mark, 1) << "the main circuit is shown";
    frame()->IsCommandEnabled(ID_PARAMETER_REFERENCE_VIEW, &mark);
    EXPECT_EQ(mark, 0);

    // A cancelled New must change nothing, so columns 2 and 3 of the table are equal in each row.
    AnswerDialog(IDD_SAVE_CHANGE, IDCANCEL);
    AnswerFile(std::nullopt);
    frame()->ExecuteCommand(ID_FILE_NEW);
    check(3, "cancelled New");

    // This project is put together by hand: an empty marker is enough to open it, the main circuit
    // comes from the example, and a short text stands as the one result file.
    fs::create_directories(dir.file("half"));
    ASSERT_TRUE(WriteTextFile(dir.file("half/h.qnt"), ""));
    fs::copy_file(dir.file("ex/in_par_m.dat"), dir.file("half/in_par_m.dat"));
    ASSERT_TRUE(WriteTextFile(dir.file("half/output_m.dat"), "0"));
    AnswerDialog(IDD_SAVE_CHANGE, IDCANCEL);
    OpenProject(dir.file("half/h.qnt"));
    check(4, "main circuit only");
}

// Open, New with its sheet answered, and Open again in one run, so that New and the last Open both
// start from a document that already holds data. What is left at the end must be the layout of the
// last project.
TEST_F(AppTest, OpenAfterNewAfterOpenFreesEachLayout)
{
    StartApp();
    OpenProject(CopyExample("a"));
    fs::create_directories(dir.file("proj"));
    AnswerDialog(IDD_SAVE_CHANGE, IDCANCEL);
    AnswerFile(dir.file("proj/p.qnt"));
    frame()->ExecuteCommand(ID_FILE_NEW);
    AnswerSheetWithGrid();
    Pump();
    AnswerDialog(IDD_SAVE_CHANGE, IDCANCEL);
    OpenProject(CopyExample("b"));
    EXPECT_EQ(doc()->m_geometryLoaded, 1);
    EXPECT_EQ(doc()->m_normalPecCount, 0);
}

// The commands that ask "Save current project ?" and how the user reaches each.
struct PromptCaller {
    const char* name;
    UINT command; // WM_CLOSE: the window's close box
    bool quits;   // asks "Do you really want to quit ?" first
};
// RecentFile uses the second entry because the first one is the project already open when the
// command runs.
const PromptCaller kPromptCallers[] = {
    {"Exit", ID_APP_EXIT, true},
    {"CloseBox", WM_CLOSE, true},
    {"Open", ID_FILE_OPEN, false},
    {"New", ID_FILE_NEW, false},
    {"RecentFile", ID_FILE_MRU_FILE1 + 1, false},
};
// GoogleTest finds this function through the namespace of PromptCaller and prints the caller's
// name with a failing case. Without it the report would show the raw bytes of the struct.
void PrintTo(const PromptCaller& caller, std::ostream* os)
{
    *os << caller.name;
}

// The save prompt answered Yes while the current circuit's file is read-only: its save fails.
class SaveFailureTest : public AppTest, public ::testing::WithParamInterface<PromptCaller> {};

// Each caller ends after the failed save: the program stays, the drawing is kept, nothing is
// asked or reloaded; once the folder is mended, Save stores the drawing.
TEST_P(SaveFailureTest, AFailedSaveEndsTheCommandThatAskedForIt)
{
    StartApp();
    // Opened first only to become the second entry of the recent list, which the RecentFile caller
    // needs as its target.
    OpenProject(CopyExample("other"));
    AnswerDialog(IDD_SAVE_CHANGE, IDCANCEL);
    const std::string marker = CopyExample("ex");
    OpenProject(marker);
    ASSERT_EQ(app->GetRecentFiles(), (std::vector<std::string>{marker, dir.file("other/microstrip.qnt")}));
    CQuintaraDoc* d = doc();
    // An unsaved strip. It shows later whether the drawing in memory survived the failed save or
    // was replaced by a reload from disk.
    d->m_stripRectsZ.emplace_back(30, 20, 34, 17);
    d->m_stripPlanesZ.push_back(4);
    const std::vector<CRect> drawn = d->m_stripRectsZ;
    const std::string file = dir.file("ex/in_par_m.dat");
    const std::string before = ReadTextFile(file);
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::remove);
    // The count is taken here so that only dialogs requested after this point matter, whatever was
    // asked during the set-up.
    const size_t fileDialogs = fileRequests().size();

    const PromptCaller& caller = GetParam();
    // The callers that quit ask about that first, so this answer comes before the one for the save
    // prompt.
    if (caller.quits)
        AnswerDialog(IDD_QUIT, IDOK);
    // IDOK is the Yes of the save prompt. It makes the command try the save, which then fails on
    // the read-only file.
    AnswerDialog(IDD_SAVE_CHANGE, IDOK);
    ui.Expect("in_par_m.dat creation failed !!");
    // WM_CLOSE is a window message and not a command id, so it cannot go through ExecuteCommand.
    if (caller.command == WM_CLOSE)
        ClickCloseBox(*frame());
    else
        frame()->ExecuteCommand(caller.command);
    // Runs whatever the command may have posted, so that a late close or reload would happen
    // before the checks.
    Pump();

    // The checks below go through the frame, so the test stops here if it is gone.
    ASSERT_NE(frame(), nullptr);
    ASSERT_NE(frame()->m_hWnd, 0u) << "the program stays";
    EXPECT_EQ(app->m_pMainWnd, frame());
    EXPECT_EQ(fileRequests().size(), fileDialogs) << "no file dialog after the failure";
    EXPECT_EQ(d->m_projectOpen, 1);
    EXPECT_EQ(d->m_projectPath, marker);
    EXPECT_EQ(d->m_projectDir, dir.file("ex/"));
    EXPECT_EQ(GetCurrentDirectory(), dir.file("ex/"));
    EXPECT_EQ(frame()->GetWindowText(), "microstrip.qnt - Quintara");
    EXPECT_EQ(d->m_stripRectsZ, drawn) << "nothing reloaded";
    // The failed save must leave the old file whole, neither emptied nor half written.
    EXPECT_EQ(ReadTextFile(file), before);

    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    ASSERT_TRUE(frame()->ExecuteCommand(ID_FILE_SAVE));
    CReadPar saved(file);
    ASSERT_EQ(saved.pec_strip_no_z, int(drawn.size()));
    // New strips are appended, so the one drawn above is the last in the file. Its top value 20
    // comes back as j2.
    const int last = saved.pec_strip_no_z - 1;
    EXPECT_EQ(saved.m_pec_strip_no_maxrmal_z_i1[last], 30);
    EXPECT_EQ(saved.m_pec_strip_no_maxrmal_z_j2[last], 20);
}

// The caller's name becomes part of the test's name. GoogleTest accepts only letters, digits and
// underscores there and needs each name to be different, hence "CloseBox" without a space.
INSTANTIATE_TEST_SUITE_P(Callers, SaveFailureTest, ::testing::ValuesIn(kPromptCallers),
                         [](const auto& info) { return std::string(info.param.name); });

// New and Save As into a folder without a marker that holds some of the data files of a project.
struct FolderCase {
    const char* name;
    std::vector<const char*> files;
    bool readOnly;
    // Follows the fixed order of the question and not that of `files`: output_r.dat and in_par.dat
    // are asked about as "in_par.dat, output_r.dat".
    const char* named; // the files as the question names them
};
// The first two cases hold the same three files but differ in creation order and write bit, so
// neither may affect the question or its result.
const FolderCase kFolderCases[] = {
    {"parameter files and the user's notes", {"in_par_m.dat", "in_par_r.dat", "output.dat"}, false,
     "in_par_m.dat, in_par_r.dat, output.dat"},
    {"the same files read-only", {"output.dat", "in_par_r.dat", "in_par_m.dat"}, true,
     "in_par_m.dat, in_par_r.dat, output.dat"},
    {"a run's files only", {"output_r.dat", "in_par.dat"}, false, "in_par.dat, output_r.dat"},
};

// Each call of Run sets up one case and carries out the command, and the test then looks at the
// folder it returns. What the checks also need, the example's marker and the recorded messages,
// stays in members until the next call.
class FolderQuestionTest : public AppTest {
protected:
    // A fresh copy of the example opened, then `command` into a new folder made for `c`; the
    // question expected and answered with `answer`. Answers the folder's path.
    std::string Run(UINT command, const FolderCase& c, int answer)
    {
        // The counter goes up with each call and numbers both folders, f1 with ex1, then f2 with
        // ex2. Several cases can so share one run of the program without meeting each other's
        // files.
        const std::string folder = dir.file(Fmt("f%d", ++folders_));
        fs::create_directories(folder);
        for (const char* name : c.files) {
            const std::string path = folder + "/" + name;
            EXPECT_TRUE(WriteTextFile(path, TextOf(name)));
            if (c.readOnly)
                fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
        }
        // Opening a project asks about saving only if one is already open, which is not so in the
        // first call.
        if (doc()->m_projectOpen)
            AnswerDialog(IDD_SAVE_CHANGE, IDCANCEL);
        marker_ = CopyExample(Fmt("ex%d", folders_));
        OpenProject(marker_);
        // A new recorder for each call, set up after the example is open, so that it holds
        // messages of this command only.
        view_ = std::make_unique<PostRecorder>();
        doc()->m_hViewWnd = view_->handle();
        // New closes the current project and therefore asks about saving it first. Save As does
        // not ask.
        if (command == ID_FILE_NEW)
            AnswerDialog(IDD_SAVE_CHANGE, IDCANCEL);
        AnswerFile(folder + "/new.qnt");
        ui.Expect(std::string("The present directory already has ") + c.named +
                      " !!\nDelete them and place the project here ?",
                  answer);
        frame()->ExecuteCommand(command);
        return folder;
    }

    // What the folder's file of that name holds before the command: a parameter file, or the
    // user's notes.
    static std::string TextOf(const std::string& name)
    {
        if (name == "output.dat")
            return "my notes: line 3 is the 50 ohm case\n";
        // The file's name is added at the end, so the texts differ from each other and from the
        // example's own files. A swapped or left-over file is then noticed.
        return ReadTextFile(std::string(QUINTARA_EXAMPLES_DIR) + "/microstrip/in_par_m.dat") + name;
    }

    // Name, bytes and owner write bit of every file of a folder.
    static std::map<std::string, std::pair<std::string, bool>> Contents(const std::string& folder)
    {
        // The order of a directory listing is not specified. A map keyed by name makes the result
        // independent of it.
        std::map<std::string, std::pair<std::string, bool>> files;
        for (const auto& entry : fs::directory_iterator(folder))
            files[entry.path().filename().string()] = {
                ReadTextFile(entry.path().string()),
                (entry.status().permissions() & fs::perms::owner_write) != fs::perms::none};
        return files;
    }

    std::string marker_;
    std::unique_ptr<PostRecorder> view_;

private:
    int folders_ = 0;
};

// Two commands times three cases give six runs. After each No, the folder must have the same
// names, bytes and write bits, and the example must still be the open project.
TEST_F(FolderQuestionTest, NoLeavesTheFolderAndTheOpenProjectAsTheyWere)
{
    StartApp();
    for (UINT command : {ID_FILE_NEW, ID_FILE_SAVE_AS}) {
        for (const FolderCase& c : kFolderCases) {
            SCOPED_TRACE(std::string(command == ID_FILE_NEW ? "New: " : "Save As: ") + c.name);
            const std::string folder = Run(command, c, IDNO);
            const auto after = Contents(folder);
            // The count catches an added file such as new.qnt, and the loop below then finds a
            // missing or changed one.
            EXPECT_EQ(after.size(), c.files.size()) << "no file added";
            for (const char* name : c.files) {
                ASSERT_EQ(after.count(name), 1u) << name;
                EXPECT_EQ(after.at(name).second, !c.readOnly) << name;
                EXPECT_EQ(after.at(name).first, TextOf(name)) << name;
            }
            EXPECT_EQ(doc()->m_projectPath, marker_);
            EXPECT_EQ(doc()->m_projectOpen, 1);
            EXPECT_EQ(doc()->m_geometryLoaded, 1);
            // Cuts the file name off but keeps the slash, so ".../ex1/microstrip.qnt" becomes
            // ".../ex1/", the form in which the current directory is reported.
            EXPECT_EQ(GetCurrentDirectory(), marker_.substr(0, marker_.find_last_of('/') + 1));
            EXPECT_EQ(frame()->GetWindowText(), "microstrip.qnt - Quintara");
            EXPECT_TRUE(view_->messages().empty());
        }
    }
}

// After Yes, New must leave none of the six data files in the folder, while Save As must leave
// exactly those the example has. The user's own notes are deleted with the rest.
TEST_F(FolderQuestionTest, YesDeletesTheFilesAndPlacesTheProjectThere)
{
    StartApp();
    for (UINT command : {ID_FILE_NEW, ID_FILE_SAVE_AS}) {
        for (const FolderCase& c : kFolderCases) {
            SCOPED_TRACE(std::string(command == ID_FILE_NEW ? "New: " : "Save As: ") + c.name);
            const std::string folder = Run(command, c, IDYES);
            const std::string exFolder = marker_.substr(0, marker_.find_last_of('/') + 1);
            EXPECT_TRUE(FileExists(folder + "/new.qnt"));
            EXPECT_EQ(doc()->m_projectDir, folder + "/");
            EXPECT_EQ(GetCurrentDirectory(), folder + "/");
            EXPECT_EQ(frame()->GetWindowText(), "new.qnt - Quintara");
            for (const char* name : kDataFiles) {
                const std::string path = folder + "/" + name;
                // Only Save As brings files along, and only those present in the source folder.
                // The same flag decides whether the file must exist and whether its text is
                // compared.
                const bool carried = command == ID_FILE_SAVE_AS && fs::exists(exFolder + name);
                EXPECT_EQ(fs::exists(path), carried) << name;
                if (carried) {
                    EXPECT_EQ(ReadTextFile(path), ReadTextFile(exFolder + name)) << name;
                }
            }
            // Only New starts without a layout and asks the view to edit the main parameters.
            if (command == ID_FILE_NEW) {
                EXPECT_EQ(doc()->m_geometryLoaded, 0);
                EXPECT_EQ(view_->messages(), std::vector<UINT>{WM_EDIT_MAIN_PARAMETERS});
            }
        }
    }
}

} // namespace
