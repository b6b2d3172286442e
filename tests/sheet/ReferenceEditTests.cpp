// Parameter > Reference > Edit through the program: the main file it needs (for Reference Copy
// too), the reference sheet with its locks, the settings it always switches off, Cancel, a
// failed write, and the layout of the reference circuit shown.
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

class ReferenceEditTest : public AppTest {
protected:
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
    static void Ok(CPropertySheet& sheet, CDomainDlg&) { ClickControl(sheet, IDOK); }
    static void Cancel(CPropertySheet& sheet, CDomainDlg&) { ClickControl(sheet, IDCANCEL); }
    void Edit() { ASSERT_TRUE(frame()->ExecuteCommand(ID_PARAMETER_REFERENCE_EDIT)); }
    void Open()
    {
        StartApp();
        OpenProject(CopyExample("ex"));
        ASSERT_TRUE(frame()->IsCommandEnabled(ID_PARAMETER_REFERENCE_EDIT));
    }
    void TearDown() override
    {
        AppTest::TearDown();
        EXPECT_TRUE(scripts_.empty()) << scripts_.size() << " sheet(s) not shown";
    }

private:
    std::vector<std::function<void(CPropertySheet&, CDomainDlg&)>> scripts_;
};

// Both reference commands need a main set read whole: a missing main file gets the command's
// message, one that stops the reader or cannot be opened is reported; none is deleted and no
// sheet or dialog opens.
TEST_F(ReferenceEditTest, AMainFileThatGivesNoSetIsRefusedAndKept)
{
    struct Row {
        const char* name;
        UINT command;
        UINT dialog;
        const char* mainFile; // null: none; otherwise its text
        bool unreadable;
        const char* message;
    };
    const std::string good = ReadTextFile(std::string(QUINTARA_EXAMPLES_DIR) + "/microstrip/in_par_m.dat");
    const std::string truncated = good.substr(0, good.rfind("6581"));
    const Row rows[] = {
        {"edit, no main file", ID_PARAMETER_REFERENCE_EDIT, IDD_PROPERTY_SHEET, nullptr, false,
         "Please edit geometry file for Main circuit before you can edit for Reference circuit!!"},
        {"copy, no main file", ID_PARAMETER_REFERENCE_COPY, IDD_REFERENCE_COPY, nullptr, false,
         "Please edit geometry file for Main circuit before you can copy!!"},
        {"edit, stopped main file", ID_PARAMETER_REFERENCE_EDIT, IDD_PROPERTY_SHEET, truncated.c_str(), false,
         "in_par_m.dat ending header error! Please check that file!"},
        {"copy, stopped main file", ID_PARAMETER_REFERENCE_COPY, IDD_REFERENCE_COPY, truncated.c_str(), false,
         "in_par_m.dat ending header error! Please check that file!"},
        {"edit, unreadable main file", ID_PARAMETER_REFERENCE_EDIT, IDD_PROPERTY_SHEET, good.c_str(), true,
         "in_par_m.dat could not be read !!"},
        {"copy, unreadable main file", ID_PARAMETER_REFERENCE_COPY, IDD_REFERENCE_COPY, good.c_str(), true,
         "in_par_m.dat could not be read !!"},
    };
    Open();
    // The reference circuit shown: nothing of the main circuit is merged first.
    ASSERT_TRUE(frame()->ExecuteCommand(ID_PARAMETER_REFERENCE_VIEW));
    doc()->m_enableReferenceCopy = 1;
    const std::string reference = ReadTextFile("in_par_r.dat");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.unreadable && ::geteuid() == 0)
            continue; // the superuser reads every file
        fs::remove("in_par_m.dat");
        if (row.mainFile) {
            ASSERT_TRUE(WriteTextFile("in_par_m.dat", row.mainFile));
        }
        if (row.unreadable)
            fs::permissions("in_par_m.dat", fs::perms::owner_read, fs::perm_options::remove);
        ui.Boxes().Clear();
        ui.Expect(row.message);
        ASSERT_TRUE(frame()->ExecuteCommand(row.command));
        EXPECT_EQ(ui.TimesOpened(row.dialog), 0);
        ASSERT_EQ(ui.Boxes().Boxes().size(), 1u);
        if (!row.mainFile) {
            EXPECT_EQ(ui.Boxes().Boxes()[0].caption, "Error");
            EXPECT_EQ(ui.Boxes().Boxes()[0].flags & MB_ICONERROR, MB_ICONERROR);
        }
        if (row.unreadable)
            fs::permissions("in_par_m.dat", fs::perms::owner_read, fs::perm_options::add);
        EXPECT_EQ(fs::exists("in_par_m.dat"), row.mainFile != nullptr);
        if (row.mainFile) {
            EXPECT_EQ(ReadTextFile("in_par_m.dat"), row.mainFile);
        }
        EXPECT_EQ(ReadTextFile("in_par_r.dat"), reference);
    }
}

// The reference sheet: its caption, its pages among the first ten, the reference circuit's
// lock on the Domain page; OK writes the file with the pattern and the field plots switched
// off and every other section as it was, and leaves the main file alone.
TEST_F(ReferenceEditTest, OkSwitchesThePatternAndPlotsOff)
{
    Open();
    {
        CReadPar r("in_par_r.dat");
        r.radiation_pattern_flag = 1;
        r.virtual_box_is = r.virtual_box_js = r.virtual_box_ks = 1;
        r.virtual_box_ie = r.virtual_box_je = r.virtual_box_ke = 3;
        r.radiation_pattern_freq_no = 1;
        r.radiation_pattern_freq[0] = 10.0f;
        r.radiation_pattern_cut_no = 1;
        r.radiation_pattern_cut[0] = 90;
        r.field_plot_flag = 1;
        r.field_plot_no = 2;
        for (int n = 0; n < 2; ++n) {
            r.field_plot_prop[n][0] = 3;
            r.field_plot_prop[n][1] = 2 + n;
            r.field_plot_freq[n] = 5.0f;
        }
        ASSERT_EQ(r.Write(), 1);
    }
    const std::string main = ReadTextFile("in_par_m.dat");
    const std::string before = ReadTextFile("in_par_r.dat");
    int builtPages = 0;
    for (const ParameterPageRow& row : ParameterPageRows())
        if (row.number <= kReferenceSheetPages && row.make)
            ++builtPages;

    CString caption;
    int pages = -1, code = -1;
    BOOL debugEnabled = TRUE, imaxEnabled = FALSE;
    OnSheet([&](CPropertySheet& sheet, CDomainDlg& page) {
        caption = sheet.GetWindowText();
        pages = sheet.GetPageCount();
        code = page.m_circuitCode;
        debugEnabled = page.GetDlgItem(IDC_DEBUG_FLAG)->IsWindowEnabled();
        imaxEnabled = page.GetDlgItem(IDC_IMAX)->IsWindowEnabled();
        Ok(sheet, page);
    });
    doc()->m_enableSimulationStart = 0;
    Edit();
    EXPECT_EQ(caption, "FDTD Pamaters - Reference Circuit");
    EXPECT_EQ(pages, builtPages);
    EXPECT_EQ(code, 2);
    EXPECT_FALSE(debugEnabled);
    EXPECT_TRUE(imaxEnabled);
    EXPECT_EQ(ReadTextFile("in_par_m.dat"), main);
    EXPECT_TRUE(frame()->IsCommandEnabled(ID_SIMULATION_START));

    CReadPar expected("in_par_r.dat");
    ASSERT_TRUE(WriteTextFile("expected.dat", before));
    {
        CReadPar e("expected.dat");
        e.radiation_pattern_flag = e.radiation_pattern_freq_no = e.radiation_pattern_cut_no = 0;
        e.virtual_box_is = e.virtual_box_ie = e.virtual_box_js = e.virtual_box_je = 0;
        e.virtual_box_ks = e.virtual_box_ke = 0;
        e.field_plot_flag = e.field_plot_no = 0;
        ASSERT_EQ(e.Write(), 1);
    }
    EXPECT_EQ(ReadTextFile("in_par_r.dat"), ReadTextFile("expected.dat"));
}

// Cancel changes no file and leaves the project as it was; the main sheet keeps its own lock
// state on the same page.
TEST_F(ReferenceEditTest, CancelWritesAndDeletesNothing)
{
    Open();
    const std::string reference = ReadTextFile("in_par_r.dat");
    OnSheet([](CPropertySheet& sheet, CDomainDlg& page) {
        page.GetDlgItem(IDC_NMAX)->SetWindowText("77");
        Cancel(sheet, page);
    });
    Edit();
    EXPECT_EQ(ReadTextFile("in_par_r.dat"), reference);
    EXPECT_EQ(static_cast<CQuintaraView*>(frame()->GetActiveView())->m_sheetCancelled, 1);
    EXPECT_EQ(doc()->m_projectOpen, 1);
    EXPECT_EQ(frame()->GetWindowText(), "microstrip.qnt - Quintara");

    BOOL debugEnabled = FALSE;
    OnSheet([&](CPropertySheet& sheet, CDomainDlg& page) {
        debugEnabled = page.GetDlgItem(IDC_DEBUG_FLAG)->IsWindowEnabled();
        Cancel(sheet, page);
    });
    ASSERT_TRUE(frame()->ExecuteCommand(ID_PARAMETER_MAIN_EDIT));
    EXPECT_TRUE(debugEnabled);
}

// A reference file that cannot be written sets no flag; the sheet comes back at page 1 on the
// values typed.
TEST_F(ReferenceEditTest, AFailedWriteKeepsTheValuesAndReopens)
{
    Open();
    const std::string reference = ReadTextFile("in_par_r.dat");
    fs::permissions("in_par_r.dat", fs::perms::owner_write, fs::perm_options::remove);
    doc()->m_enableSimulationStart = 0;
    ui.Expect("in_par_r.dat creation failed !!");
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
    Edit();
    EXPECT_EQ(nmaxShown, "77");
    EXPECT_EQ(activeIndex, 0);
    EXPECT_EQ(ReadTextFile("in_par_r.dat"), reference);
    EXPECT_EQ(doc()->m_enableSimulationStart, 0);
    fs::permissions("in_par_r.dat", fs::perms::owner_write, fs::perm_options::add);
}

// With the reference circuit shown its drawn strips go into its file before the sheet opens,
// and after OK the document holds the file's layout again, so nothing drawn is lost and the
// next save writes back what the file holds.
TEST_F(ReferenceEditTest, TheReferenceLayoutShownIsSavedAndReloaded)
{
    Open();
    ASSERT_TRUE(frame()->ExecuteCommand(ID_PARAMETER_REFERENCE_VIEW));
    CQuintaraDoc* d = doc();
    ASSERT_EQ(d->m_circuit, 1);
    d->m_stripRectsZ.emplace_back(30, 20, 34, 17);
    d->m_stripPlanesZ.push_back(4);
    const size_t drawn = d->m_stripRectsZ.size();
    d->m_hitIndex = 0;
    const std::string main = ReadTextFile("in_par_m.dat");
    OnSheet([&](CPropertySheet& sheet, CDomainDlg& page) {
        // The document changes while the sheet is open: the file does not hold this strip.
        d->m_stripRectsZ.emplace_back(40, 20, 44, 17);
        d->m_stripPlanesZ.push_back(4);
        Ok(sheet, page);
    });
    Edit();
    EXPECT_EQ(d->m_stripRectsZ.size(), drawn);
    EXPECT_EQ(d->m_hitIndex, -1);
    EXPECT_EQ(CReadPar("in_par_r.dat").pec_strip_no_z, int(drawn));
    EXPECT_EQ(ReadTextFile("in_par_m.dat"), main);
    const std::string written = ReadTextFile("in_par_r.dat");
    ASSERT_TRUE(frame()->ExecuteCommand(ID_FILE_SAVE));
    EXPECT_EQ(ReadTextFile("in_par_r.dat"), written);
}

// Cancel with the reference circuit shown leaves its file as it was: the strip drawn since the
// last save stays in the document, and the next save writes it.
TEST_F(ReferenceEditTest, CancelWithTheReferenceShownLeavesItsFileAsItWas)
{
    Open();
    ASSERT_TRUE(frame()->ExecuteCommand(ID_PARAMETER_REFERENCE_VIEW));
    CQuintaraDoc* d = doc();
    ASSERT_EQ(d->m_circuit, 1);
    const std::string reference = ReadTextFile("in_par_r.dat");
    const int strips = CReadPar("in_par_r.dat").pec_strip_no_z;
    d->m_stripRectsZ.emplace_back(30, 20, 34, 17);
    d->m_stripPlanesZ.push_back(4);
    OnSheet(Cancel);
    Edit();
    EXPECT_EQ(ReadTextFile("in_par_r.dat"), reference);
    ASSERT_TRUE(frame()->ExecuteCommand(ID_FILE_SAVE));
    EXPECT_EQ(CReadPar("in_par_r.dat").pec_strip_no_z, strips + 1);
}

// A reference file that stops the reader opens no sheet and is left as it is, also with the
// reference circuit shown, whose drawn strips are not merged into it.
TEST_F(ReferenceEditTest, AStoppedReferenceFileIsRefusedAndKept)
{
    Open();
    for (bool referenceShown : {false, true}) {
        SCOPED_TRACE(referenceShown ? "reference shown" : "main shown");
        if (referenceShown) {
            ASSERT_TRUE(frame()->ExecuteCommand(ID_PARAMETER_REFERENCE_VIEW));
            doc()->m_stripRectsZ.emplace_back(30, 20, 34, 17);
            doc()->m_stripPlanesZ.push_back(4);
        }
        const std::string reference = ReadTextFile("in_par_r.dat");
        const std::string truncated = reference.substr(0, reference.rfind("6581"));
        ASSERT_TRUE(WriteTextFile("in_par_r.dat", truncated));
        ui.Expect("in_par_r.dat ending header error! Please check that file!");
        Edit();
        EXPECT_EQ(ui.TimesOpened(IDD_PROPERTY_SHEET), 0);
        EXPECT_EQ(ReadTextFile("in_par_r.dat"), truncated);
        ASSERT_TRUE(WriteTextFile("in_par_r.dat", reference));
    }
}

// With the main circuit shown and no layout loaded, a written reference edit loads nothing into
// the document: a later save of the main circuit cannot take the reference geometry.
TEST_F(ReferenceEditTest, NoFirstLoadWhileTheMainCircuitIsShown)
{
    Open();
    CQuintaraDoc* d = doc();
    d->m_geometryLoaded = 0;
    const size_t strips = d->m_stripRectsZ.size();
    ASSERT_NE(size_t(CReadPar("in_par_r.dat").pec_strip_no_z), strips) << "the two circuits differ";
    OnSheet(Ok);
    Edit();
    EXPECT_EQ(d->m_circuit, 0);
    EXPECT_EQ(d->m_geometryLoaded, 0);
    EXPECT_EQ(d->m_stripRectsZ.size(), strips);
}

} // namespace
