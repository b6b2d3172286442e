// Parameter > Main > Edit through the program: File > New's first sheet, Cancel of a new and of
// an opened project, the file written back, a file that cannot be written or read, the flags
// after each way the command ends and the layout that follows the file.
#include <algorithm>
#include <filesystem>
#include <functional>

#include <unistd.h>

#include "AppTestSupport.h"
#include "DomainDlg.h"
#include "FileUtil.h"
#include "ParameterPages.h"
#include "QuintaraView.h"
#include "ReadPar.h"
#include "Resource.h"

namespace fs = std::filesystem;

namespace {

class MainEditTest : public AppTest {
protected:
    // The next sheet runs the script with its Domain page.
    void OnSheet(std::function<void(CPropertySheet&, CDomainDlg&)> script)
    {
        scripts_.push_back(std::move(script));
        ui.OnDialog(IDD_PROPERTY_SHEET, [this](CDialog& dlg) {
            auto& sheet = static_cast<CPropertySheet&>(dlg);
            ASSERT_FALSE(scripts_.empty()) << "an unexpected sheet";
            auto script = scripts_.front();
            scripts_.erase(scripts_.begin());
            script(sheet, static_cast<CDomainDlg&>(*sheet.GetActivePage()));
        });
    }
    static void Press(CPropertySheet& sheet, int button) { ClickControl(sheet, button); }
    static void Ok(CPropertySheet& sheet, CDomainDlg&) { Press(sheet, IDOK); }
    static void Cancel(CPropertySheet& sheet, CDomainDlg&) { Press(sheet, IDCANCEL); }

    // File > New in "proj"; the first sheet opens from the posted message.
    void NewProject()
    {
        fs::create_directories(dir.file("proj"));
        AnswerFile(dir.file("proj/p.qnt"));
        ASSERT_TRUE(frame()->ExecuteCommand(ID_FILE_NEW));
        Pump();
    }
    std::vector<std::string> FilesIn(const std::string& folder)
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.file(folder)))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    void TearDown() override
    {
        AppTest::TearDown();
        EXPECT_TRUE(scripts_.empty()) << scripts_.size() << " sheet(s) not shown";
    }

private:
    std::vector<std::function<void(CPropertySheet&, CDomainDlg&)>> scripts_;
};

// New, then a grid entered on the Domain and Delta pages and OK: the file holds the grid, the
// layout of its cells is loaded the first time, and the layout commands are enabled.
TEST_F(MainEditTest, NewThenOkWritesTheFileAndLoadsTheLayout)
{
    StartApp();
    CString caption;
    int pages = 0;
    OnSheet([&](CPropertySheet& sheet, CDomainDlg& page) {
        caption = sheet.GetWindowText();
        pages = sheet.GetPageCount();
        EXPECT_EQ(page.GetDlgItem(IDC_IMAX)->GetWindowText(), "0");
        EnterGrid(sheet, 12);
        Ok(sheet, page);
    });
    NewProject();
    EXPECT_EQ(caption, "FDTD Pamaters - Main Circuit");
    int builtPages = 0;
    for (const ParameterPageRow& row : ParameterPageRows())
        if (row.make)
            ++builtPages;
    EXPECT_EQ(pages, builtPages);
    CReadPar written(dir.file("proj/in_par_m.dat"));
    EXPECT_EQ(written.read_status, CReadPar::READ_WHOLE);
    EXPECT_EQ(written.imax, 12);
    EXPECT_EQ(written.kmax, 12);
    ASSERT_EQ(written.deltaz_no, 1);
    EXPECT_EQ(written.deltaz_ks[0], 0);
    EXPECT_EQ(written.deltaz_ke[0], 12);
    EXPECT_FLOAT_EQ(written.deltaz[0], 1e-3f);
    CQuintaraDoc* d = doc();
    EXPECT_EQ(d->m_geometryLoaded, 1);
    EXPECT_EQ(d->m_imax, 12);
    EXPECT_EQ(d->m_arraysNotAllocated, 0);
    EXPECT_EQ(d->m_projectOpen, 1);
    EXPECT_EQ(d->m_projectIsNew, 0);
    for (UINT id : {ID_PARAMETER_REFERENCE_COPY, ID_PARAMETER_MAIN_EDIT, ID_DRAW_RECTANGLE, ID_DRAW_POLYGON,
                    ID_VIEW_ZOOM, ID_VIEW_CIRCUIT_VIEW_CONTROL})
        EXPECT_TRUE(frame()->IsCommandEnabled(id)) << id;
    for (UINT id : {ID_SIMULATION_START, ID_POST_TIME_DOMAIN_WAVEFORM, ID_POST_S_PARAMETERS})
        EXPECT_FALSE(frame()->IsCommandEnabled(id)) << id;
    EXPECT_EQ(static_cast<CQuintaraView*>(frame()->GetActiveView())->m_sheetCancelled, 0);
    EXPECT_EQ(FilesIn("proj"), (std::vector<std::string>{"in_par_m.dat", "p.qnt"}));
}

// Cancel of a new project's first sheet deletes the file the command wrote and leaves the
// project untitled and closed; the marker stays.
TEST_F(MainEditTest, CancelOfANewProjectLeavesOnlyTheMarker)
{
    StartApp();
    OnSheet(Cancel);
    NewProject();
    EXPECT_EQ(FilesIn("proj"), std::vector<std::string>{"p.qnt"});
    EXPECT_EQ(doc()->m_projectOpen, 0);
    EXPECT_EQ(doc()->m_geometryLoaded, 0);
    EXPECT_EQ(frame()->GetWindowText(), "Untitled - Quintara");
    EXPECT_EQ(static_cast<CQuintaraView*>(frame()->GetActiveView())->m_sheetCancelled, 1);
    EXPECT_FALSE(frame()->IsCommandEnabled(ID_PARAMETER_REFERENCE_COPY));
}

// Cancel in an opened project deletes only the main file that the command's first step made
// where none was; an existing main file and every other file stay, and the project stays open.
TEST_F(MainEditTest, CancelOfAnOpenedProjectKeepsItsFiles)
{
    struct Row {
        const char* name;
        bool mainFile;
    } rows[] = {{"without a main file", false}, {"with its main file", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StartApp();
        const std::string folder = std::string("open-") + (row.mainFile ? "m" : "r");
        const std::string marker = CopyExample(folder);
        if (!row.mainFile)
            fs::remove(dir.file(folder + "/in_par_m.dat"));
        for (const char* name : {"output_m.dat", "output_r.dat", "in_par.dat", "output.dat"})
            ASSERT_TRUE(WriteTextFile(dir.file(folder + "/") + name, "kept"));
        std::vector<std::string> before = FilesIn(folder);
        const std::string mainBefore = row.mainFile ? ReadTextFile(dir.file(folder + "/in_par_m.dat")) : "";

        // Opened without a main file, the project posts its first sheet itself.
        OnSheet(Cancel);
        OpenProject(marker);
        if (row.mainFile) {
            ASSERT_TRUE(frame()->ExecuteCommand(ID_PARAMETER_MAIN_EDIT));
        }
        EXPECT_EQ(FilesIn(folder), before);
        if (row.mainFile) {
            EXPECT_EQ(ReadTextFile(dir.file(folder + "/in_par_m.dat")), mainBefore);
        }
        EXPECT_EQ(doc()->m_projectOpen, 1);
        EXPECT_EQ(frame()->GetWindowText(), "microstrip.qnt - Quintara");
        EXPECT_EQ(static_cast<CQuintaraView*>(frame()->GetActiveView())->m_sheetCancelled, 1);
        StopApp();
    }
}

// OK on the example changes the file only where the Domain page's values changed; nothing
// changed writes the same bytes back.
TEST_F(MainEditTest, OkRewritesOnlyTheDomainRecords)
{
    StartApp();
    OpenProject(CopyExample("ex"));
    const std::string original = ReadTextFile("in_par_m.dat");
    const std::string reference = ReadTextFile("in_par_r.dat");
    {
        CReadPar set("in_par_m.dat");
        ASSERT_EQ(set.abc_type, 1) << "the example uses first-order Mur";
    }
    OnSheet(Ok);
    ASSERT_TRUE(frame()->ExecuteCommand(ID_PARAMETER_MAIN_EDIT));
    EXPECT_EQ(ReadTextFile("in_par_m.dat"), original) << "the round trip";

    OnSheet([](CPropertySheet& sheet, CDomainDlg& page) {
        page.GetDlgItem(IDC_NMAX)->SetWindowText("4321");
        ClickControl(page, IDC_DEBUG_FLAG);
        Ok(sheet, page);
    });
    ASSERT_TRUE(frame()->ExecuteCommand(ID_PARAMETER_MAIN_EDIT));
    ASSERT_TRUE(WriteTextFile("expected.dat", original));
    {
        CReadPar expected("expected.dat");
        expected.nmax = 4321;
        expected.debug_flag = 1;
        ASSERT_EQ(expected.Write(), 1);
    }
    EXPECT_EQ(ReadTextFile("in_par_m.dat"), ReadTextFile("expected.dat"));
    EXPECT_EQ(ReadTextFile("in_par_r.dat"), reference);
    EXPECT_TRUE(frame()->IsCommandEnabled(ID_SIMULATION_START));
}

// A file the checks refuse stays as it was: the sheet comes back at the failing page, whatever
// the user changes meanwhile, until Cancel ends the command; mended, OK writes it.
TEST_F(MainEditTest, ARefusedFileIsKeptUntilTheChecksPass)
{
    StartApp();
    OpenProject(CopyExample("ex"));
    {
        CReadPar set("in_par_m.dat");
        ASSERT_LT(set.kmax, 20);
        set.Res_no = 1;
        const int resistor[8] = {2, 50, 1, 1, 1, 1, 0, 20}; // past kmax
        std::copy(resistor, resistor + 8, set.Res_prop[0]);
        ASSERT_EQ(set.Write(), 1);
    }
    const std::string refused = ReadTextFile("in_par_m.dat");
    std::vector<CString> opened;
    const auto script = [&](bool mend) {
        return [&, mend](CDialog& dlg) {
            auto& sheet = static_cast<CPropertySheet&>(dlg);
            CPropertyPage* page = sheet.GetActivePage();
            opened.push_back(page->GetWindowText());
            if (opened.size() == 1) {
                page->GetDlgItem(IDC_NMAX)->SetWindowText("777");
            } else if (mend) {
                DoubleClickListLine(*page, IDC_RESISTOR_LIST, 0);
                TypeText(*page, IDC_RESISTOR_KE, "3");
                ClickControl(*page, IDC_RESISTOR_CHANGE);
            }
            ClickControl(sheet, opened.size() == 3 && !mend ? IDCANCEL : IDOK);
        };
    };
    for (bool mend : {false, true}) {
        SCOPED_TRACE(mend ? "mended" : "cancelled");
        opened.clear();
        ui.Boxes().Clear();
        ui.OnDialog(IDD_PROPERTY_SHEET, script(mend));
        for (int refusal = 0; refusal < (mend ? 1 : 2); ++refusal)
            ui.Expect("No. 1\nThe input position is beyond the domain !!");
        ASSERT_TRUE(frame()->ExecuteCommand(ID_PARAMETER_MAIN_EDIT));
        const std::vector<CString> expected =
            mend ? std::vector<CString>{"Domain", "Device"} : std::vector<CString>{"Domain", "Device", "Device"};
        EXPECT_EQ(opened, expected);
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        if (!mend) {
            EXPECT_EQ(ReadTextFile("in_par_m.dat"), refused);
            continue;
        }
        CReadPar written("in_par_m.dat");
        ASSERT_EQ(written.Res_no, 1);
        EXPECT_EQ(written.Res_prop[0][7], 3);
        EXPECT_EQ(written.nmax, 777);
    }
}

// The result files enable their commands after a written OK only when both exist.
TEST_F(MainEditTest, BothResultFilesEnableTheirCommands)
{
    StartApp();
    OpenProject(CopyExample("ex"));
    for (bool both : {false, true}) {
        ASSERT_TRUE(WriteTextFile(both ? "output_r.dat" : "output_m.dat", "0"));
        OnSheet(Ok);
        ASSERT_TRUE(frame()->ExecuteCommand(ID_PARAMETER_MAIN_EDIT));
        EXPECT_EQ(doc()->m_enableTimeDomainWaveform, both ? 1 : 0);
        EXPECT_EQ(doc()->m_enableSParameters, both ? 1 : 0);
    }
}

// A main file that cannot be written: the save of the layout says so first; the failed write
// sets no flag and the sheet comes back at page 1 on the values typed, with no pending error.
TEST_F(MainEditTest, AReadOnlyMainFileKeepsTheValuesAndReopens)
{
    StartApp();
    OpenProject(CopyExample("ex"));
    const std::string original = ReadTextFile("in_par_m.dat");
    fs::permissions("in_par_m.dat", fs::perms::owner_write, fs::perm_options::remove);
    doc()->m_enableReferenceCopy = 0;
    doc()->m_enableSimulationStart = 0;

    ui.Boxes().Clear();
    ui.Expect("in_par_m.dat creation failed !!");
    ui.Expect("in_par_m.dat creation failed !!");
    OnSheet([](CPropertySheet& sheet, CDomainDlg& page) {
        page.GetDlgItem(IDC_NMAX)->SetWindowText("77");
        Ok(sheet, page);
    });
    CString nmaxShown;
    int activeIndex = -1;
    OnSheet([&](CPropertySheet& sheet, CDomainDlg& page) {
        nmaxShown = page.GetDlgItem(IDC_NMAX)->GetWindowText();
        activeIndex = sheet.GetActiveIndex();
        Cancel(sheet, page);
    });
    ASSERT_TRUE(frame()->ExecuteCommand(ID_PARAMETER_MAIN_EDIT));
    EXPECT_EQ(nmaxShown, "77");
    EXPECT_EQ(activeIndex, 0);
    EXPECT_EQ(ui.Boxes().Boxes().size(), 2u) << "no pending error on the page";
    EXPECT_EQ(ReadTextFile("in_par_m.dat"), original);
    EXPECT_EQ(doc()->m_enableReferenceCopy, 0);
    EXPECT_EQ(doc()->m_enableSimulationStart, 0);
    EXPECT_EQ(doc()->m_geometryLoaded, 1);
    fs::permissions("in_par_m.dat", fs::perms::owner_write, fs::perm_options::add);
}

// A main file that stops the reader opens no sheet and is left as it is; a reference file that
// stops it is reported after OK, kept, and enables no simulation.
TEST_F(MainEditTest, StoppedFilesAreRefusedAndKept)
{
    StartApp();
    OpenProject(CopyExample("ex"));
    const std::string main = ReadTextFile("in_par_m.dat");
    const std::string truncated = main.substr(0, main.rfind("6581"));
    ASSERT_TRUE(WriteTextFile("in_par_m.dat", truncated));
    ui.Expect("in_par_m.dat ending header error! Please check that file!");
    ASSERT_TRUE(frame()->ExecuteCommand(ID_PARAMETER_MAIN_EDIT));
    EXPECT_EQ(ui.TimesOpened(IDD_PROPERTY_SHEET), 0);
    EXPECT_EQ(ReadTextFile("in_par_m.dat"), truncated);

    ASSERT_TRUE(WriteTextFile("in_par_m.dat", main));
    const std::string reference = ReadTextFile("in_par_r.dat");
    const std::string badReference = reference.substr(0, reference.rfind("6581"));
    ASSERT_TRUE(WriteTextFile("in_par_r.dat", badReference));
    doc()->m_enableSimulationStart = 0;
    ui.Expect("in_par_r.dat ending header error! Please check that file!");
    OnSheet(Ok);
    ASSERT_TRUE(frame()->ExecuteCommand(ID_PARAMETER_MAIN_EDIT));
    EXPECT_EQ(ReadTextFile("in_par_r.dat"), badReference);
    EXPECT_EQ(doc()->m_enableSimulationStart, 0);
    EXPECT_EQ(doc()->m_enableReferenceCopy, 1);
}

// An existing main file that cannot be read is reported; nothing is merged into it or written.
TEST_F(MainEditTest, AnUnreadableMainFileIsReportedNotReplaced)
{
    StartApp();
    OpenProject(CopyExample("ex"));
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    fs::permissions("in_par_m.dat", fs::perms::owner_read, fs::perm_options::remove);
    ui.Expect("in_par_m.dat could not be read !!");
    ASSERT_TRUE(frame()->ExecuteCommand(ID_PARAMETER_MAIN_EDIT));
    EXPECT_EQ(ui.TimesOpened(IDD_PROPERTY_SHEET), 0);
    fs::permissions("in_par_m.dat", fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(ReadTextFile("in_par_m.dat"), ReadTextFile(std::string(QUINTARA_EXAMPLES_DIR) + "/microstrip/in_par_m.dat"));
}

// After a written edit of the circuit shown the document holds the file's layout again: a strip
// that reached the document after the merge is not written back by the next save.
TEST_F(MainEditTest, TheLayoutFollowsTheFileAfterAnEdit)
{
    StartApp();
    OpenProject(CopyExample("ex"));
    CQuintaraDoc* d = doc();
    const size_t strips = d->m_stripRectsZ.size();
    d->m_hitIndex = 0;
    OnSheet([&](CPropertySheet& sheet, CDomainDlg& page) {
        // The document changes while the sheet is open: the file does not hold this strip.
        d->m_stripRectsZ.emplace_back(30, 20, 34, 17);
        d->m_stripPlanesZ.push_back(4);
        Ok(sheet, page);
    });
    ASSERT_TRUE(frame()->ExecuteCommand(ID_PARAMETER_MAIN_EDIT));
    EXPECT_EQ(d->m_stripRectsZ.size(), strips);
    EXPECT_EQ(d->m_hitIndex, -1);
    const std::string written = ReadTextFile("in_par_m.dat");
    ASSERT_TRUE(frame()->ExecuteCommand(ID_FILE_SAVE));
    EXPECT_EQ(ReadTextFile("in_par_m.dat"), written);
}

// With the reference circuit shown nothing is merged and the layout shown is not reloaded.
TEST_F(MainEditTest, TheReferenceCircuitShownIsLeftAlone)
{
    StartApp();
    OpenProject(CopyExample("ex"));
    CQuintaraDoc* d = doc();
    d->m_circuit = 1;
    d->m_stripRectsZ.emplace_back(30, 20, 34, 17);
    d->m_stripPlanesZ.push_back(4);
    const size_t strips = d->m_stripRectsZ.size();
    const std::string original = ReadTextFile("in_par_m.dat");
    OnSheet(Ok);
    ASSERT_TRUE(frame()->ExecuteCommand(ID_PARAMETER_MAIN_EDIT));
    EXPECT_EQ(ReadTextFile("in_par_m.dat"), original);
    EXPECT_EQ(d->m_stripRectsZ.size(), strips);
}

} // namespace
