// A file that uses every list of the source, device and output pages goes through the sheet,
// every page shown, and comes back after OK as the same file; each page's delete of its only
// item leaves the boxes as that page shows an empty list; and every page's delete confirmation,
// cancelled, keeps its list.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CylindricalDielectricDlg.h"
#include "CylindricalPECDlg.h"
#include "DeltaDlg.h"
#include "DeviceDlg.h"
#include "FieldPlotDlg.h"
#include "FileUtil.h"
#include "NormalDielectricDlg.h"
#include "NormalPECDlg.h"
#include "ObservationDlg.h"
#include "PECStripDlg.h"
#include "PageTestSupport.h"
#include "RadiationPatternDlg.h"
#include "SourceDlg.h"
#include "ParamFileBuilder.h"
#include "ParameterPages.h"
#include "ReadPar.h"
#include "Resource.h"
#include "TestSupport.h"
#include "WindowTestSupport.h"

namespace {

// Builds the file that the tests below share: valid sources, devices, observations, pattern
// settings and field plots on a 12 x 12 x 12 grid. It adds no structure items, so a test that
// needs some must raise the counts itself. The callers get a copy that they may cut down before
// writing it.
ParamFileBuilder EveryList()
{
    ParamFileBuilder b;
    b.Grid(12, 12, 12);
    // Sources of each type and waveform, a baseband pulse, a band, a SIN of no width.
    ParamFileBuilder::Source s;
    s.is = 1, s.ie = 2, s.js = 1, s.je = 1, s.ks = 0, s.ke = 1;
    // Types 1 to 4 get directions 2, 3, 1 and 2 and signs 1, 0, 1 and 0, so the loop reaches the
    // three directions and both signs. Even types are centred at 4 GHz, odd ones at 0. The
    // one-cell box set above is shared.
    for (int type = 1; type <= 4; ++type) {
        s.type = type;
        s.direction = type % 3 + 1;
        s.sign = type % 2;
        s.waveform = 1;
        s.T = 8.366e-11f * float(type), s.t0 = 3 * s.T, s.f0 = type % 2 == 0 ? 4.0f : 0.0f;
        b.sources.push_back(s);
    }
    // The fifth source keeps type 4, direction 2, sign 0 and the box from the last turn of the
    // loop. Only its waveform and pulse change, to a SIN at 2.4 GHz with T = 0.
    s.waveform = 2, s.T = 0.0f, s.t0 = 0.0f, s.f0 = 2.4f;
    b.sources.push_back(s);
    for (int d = 1; d <= 3; ++d) {
        b.resistors.push_back({d, 50 * d, 2, 3, 4, 4, 5, 5});
        b.capacitors.push_back({d, d, 6, 6, 2, 3, 1, 1});
    }
    b.observations = {{3, 1, 1, 1, 1, 0, 2}, {1, 2, 3, 4, 4, 5, 5}, {2, 6, 6, 7, 8, 9, 9}};
    b.progress1 = 1, b.progress2 = 3;
    b.patternFlag = 1;
    // The pairs are first and last cell for x, y and z. The z pair differs from the others, so a
    // mix-up of the axes would change the file that comes back.
    const int box[6] = {1, 11, 1, 11, 2, 10};
    std::copy(box, box + 6, b.vbox);
    b.patternFreqs = {2.5f, 10.0f, 0.75f};
    b.patternCuts = {0, 45, 90, 180};
    b.fieldPlotFlag = 1;
    b.fieldPlots = {{1, 3, 2.5f}, {2, 5, 10.0f}, {3, 7, 1.25f}};
    return b;
}

class SheetRoundTripTest : public WindowTest {};

// The builder's text may be laid out differently from the writer's, so the file is first read and
// written once. From then on both sides of the final comparison come from the same writer, and a
// difference can only come from the trip through the sheet.
TEST_F(SheetRoundTripTest, EveryListComesBackAsItWent)
{
    ASSERT_TRUE(EveryList().Write("in_par_m.dat"));
    // The file as the writer writes it.
    {
        CReadPar first("in_par_m.dat");
        ASSERT_EQ(first.Write(), 1);
    }
    const std::string before = ReadTextFile("in_par_m.dat");
    ASSERT_NE(before.find("2.400e+00"), std::string::npos) << "the SIN source is in the file";
    CReadPar set("in_par_m.dat");
    CParameterErrors errors;
    ParameterSheetPass pass("Sheet", set, errors, 1, kMainSheetPages, PAGE_SOURCE);
    std::vector<int> shown;
    // The script is registered before DoModal because it runs while the sheet is open. It must end
    // by clicking OK or Cancel, otherwise the modal call has nothing that closes it.
    ui.OnDialog(IDD_PROPERTY_SHEET, [&](CDialog& dlg) {
        auto& sheet = static_cast<CPropertySheet&>(dlg);
        for (int page : {PAGE_SOURCE, PAGE_DEVICE, PAGE_OBSERVATION, PAGE_RADIATION_PATTERN, PAGE_FIELD_PLOT})
            if (sheet.SetActivePage(pass.Page(page)))
                shown.push_back(page);
        ClickControl(sheet, IDOK);
    });
    ASSERT_EQ(pass.Sheet().DoModal(), IDOK);
    // Only pages that SetActivePage accepted are counted, so a page that refused to open or to be
    // left fails here and can not slip through the file comparison unnoticed.
    EXPECT_EQ(shown.size(), 5u);
    // The sheet's values have to go back into the set before it is written. Without this call the
    // comparison would only test the reader and the writer again.
    pass.CopyBack(set);
    ASSERT_EQ(set.Write(), 1);
    EXPECT_EQ(ReadTextFile("in_par_m.dat"), before);
}

TEST_F(SheetRoundTripTest, DeletingTheOnlyItemLeavesEachPagesEmptyListTexts)
{
    struct {
        const char* name;
        int page;
        int no, remove, number;
        UINT confirm;
        const char *numberText, *noText;
    } const cases[] = {
        {"source", PAGE_SOURCE, IDC_SOURCE_NO, IDC_SOURCE_DELETE, IDC_SOURCE_NUMBER, IDD_SOURCE_DELETE, "0", "0"},
        {"resistor", PAGE_DEVICE, IDC_RESISTOR_NO, IDC_RESISTOR_DELETE, IDC_RESISTOR_NUMBER, IDD_RESISTOR_DELETE, "",
         ""},
        {"observation", PAGE_OBSERVATION, IDC_OBSERVATION_NO, IDC_OBSERVATION_DELETE, IDC_OBSERVATION_NUMBER,
         IDD_OBSERVATION_DELETE, "", ""},
        {"pattern frequency", PAGE_RADIATION_PATTERN, IDC_FREQUENCY_NO, IDC_FREQUENCY_DELETE, IDC_FREQUENCY_NUMBER,
         IDD_RADIATION_PATTERN_DELETE, "", ""},
        {"field plot", PAGE_FIELD_PLOT, IDC_FIELD_PLOT_NO, IDC_FIELD_PLOT_DELETE, IDC_FIELD_PLOT_NUMBER,
         IDD_FIELD_PLOT_DELETE, "0", "0"},
    };
    ParamFileBuilder b = EveryList();
    b.sources.resize(1);
    b.resistors.resize(1);
    b.observations.resize(1);
    // EveryList sets this to 3, which is more than the one observation left after the resize.
    b.progress2 = 0;
    b.patternFreqs.resize(1);
    b.fieldPlots.resize(1);
    ASSERT_TRUE(b.Write("in_par_m.dat"));
    // The file is written once and read again for each case. The sheets are cancelled and nothing
    // is written back, so one page's delete can not affect the next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CReadPar set("in_par_m.dat");
        CParameterErrors errors;
        ParameterSheetPass pass("Sheet", set, errors, 1, kMainSheetPages, c.page);
        CString number, no;
        // The confirmation opens inside the click on Delete, while the sheet's own script is still
        // running, so its answer must be registered beforehand.
        ui.OnDialog(c.confirm, [](CDialog& dlg) { dlg.EndDialog(IDOK); });
        ui.OnDialog(IDD_PROPERTY_SHEET, [&](CDialog& dlg) {
            auto& sheet = static_cast<CPropertySheet&>(dlg);
            CWnd& page = *sheet.GetActivePage();
            TypeText(page, c.no, "1");
            ClickControl(page, c.remove);
            // Both texts are copied out while the page's controls still exist, then the sheet is
            // cancelled. The checks follow after DoModal has returned.
            number = page.GetDlgItem(c.number)->GetWindowText();
            no = page.GetDlgItem(c.no)->GetWindowText();
            ClickControl(sheet, IDCANCEL);
        });
        pass.Sheet().DoModal();
        EXPECT_EQ(number, c.numberText);
        EXPECT_EQ(no, c.noText);
    }
}

// Each page answers Delete with its own confirmation; cancelled, the list keeps its items.
class DeleteCancelledTest : public PageTestBase {
protected:
    // Twelve confirmation ids serve the thirteen cases below, because the pattern page uses one
    // dialog for both its frequency and its cut list.
    DeleteCancelledTest()
        : PageTestBase({IDD_DELTA_DELETE, IDD_NORMAL_DIELECTRIC_DELETE, IDD_PEC_STRIP_DELETE, IDD_NORMAL_PEC_DELETE,
                        IDD_CYLINDRICAL_DIELECTRIC_DELETE, IDD_CYLINDRICAL_PEC_DELETE, IDD_SOURCE_DELETE,
                        IDD_RESISTOR_DELETE, IDD_CAPACITOR_DELETE, IDD_OBSERVATION_DELETE,
                        IDD_RADIATION_PATTERN_DELETE, IDD_FIELD_PLOT_DELETE})
    {
    }
};

// Turns a pointer to a page's count member into a function of one common type, so that pages of
// different classes fit in one table. The class is deduced from the pointer, and the result is a
// reference, through which the test can also set the count.
template <class Page>
std::function<int&(ParameterSheetPass&, int)> CountOf(int Page::*count)
{
    // The cast is not checked at run time: the page number in a table row must belong to the class
    // whose member that row names.
    return [count](ParameterSheetPass& pass, int page) -> int& { return static_cast<Page&>(*pass.Page(page)).*count; };
}

TEST_F(DeleteCancelledTest, EveryPagesConfirmationCancelledKeepsTheList)
{
    const struct {
        const char* name;
        int page;
        int no, remove, list; // no 0: item 1 chosen by a double-click on its line (typing No
                              // opens the edits only)
        std::function<int&(ParameterSheetPass&, int)> count;
    } cases[] = {
        {"delta", PAGE_DELTA, IDC_DELTA_X_NO, IDC_DELTA_X_DELETE, IDC_DELTA_X_LIST, CountOf(&CDeltaDlg::m_deltaXCount)},
        {"normal dielectric", PAGE_NORMAL_DIELECTRIC, 0, IDC_NORMAL_DIELECTRIC_DELETE,
         IDC_NORMAL_DIELECTRIC_LIST, CountOf(&CNormalDielectricDlg::m_normalDielectricCount)},
        {"PEC strip", PAGE_PEC_STRIP, IDC_PEC_STRIP_Z_NO, IDC_PEC_STRIP_Z_DELETE, IDC_PEC_STRIP_Z_LIST,
         CountOf(&CPECStripDlg::m_pecStripZCount)},
        {"normal PEC", PAGE_NORMAL_PEC, IDC_NORMAL_PEC_NO, IDC_NORMAL_PEC_DELETE, IDC_NORMAL_PEC_LIST,
         CountOf(&CNormalPECDlg::m_normalPECCount)},
        {"cylindrical dielectric", PAGE_CYLINDRICAL_DIELECTRIC, IDC_CYL_DIEL_Y_NO, IDC_CYL_DIEL_Y_DELETE,
         IDC_CYL_DIEL_Y_LIST, CountOf(&CCylindricalDielectricDlg::m_cylindricalDielectricYCount)},
        {"cylindrical PEC", PAGE_CYLINDRICAL_PEC, IDC_CYL_PEC_X_NO, IDC_CYL_PEC_X_DELETE, IDC_CYL_PEC_X_LIST,
         CountOf(&CCylindricalPECDlg::m_cylindricalPECXCount)},
        {"source", PAGE_SOURCE, IDC_SOURCE_NO, IDC_SOURCE_DELETE, IDC_SOURCE_LIST, CountOf(&CSourceDlg::m_sourceCount)},
        {"resistor", PAGE_DEVICE, IDC_RESISTOR_NO, IDC_RESISTOR_DELETE, IDC_RESISTOR_LIST,
         CountOf(&CDeviceDlg::m_resistorCount)},
        {"capacitor", PAGE_DEVICE, IDC_CAPACITOR_NO, IDC_CAPACITOR_DELETE, IDC_CAPACITOR_LIST,
         CountOf(&CDeviceDlg::m_capacitorCount)},
        {"observation", PAGE_OBSERVATION, IDC_OBSERVATION_NO, IDC_OBSERVATION_DELETE, IDC_OBSERVATION_LIST,
         CountOf(&CObservationDlg::m_observationCount)},
        {"pattern frequency", PAGE_RADIATION_PATTERN, IDC_FREQUENCY_NO, IDC_FREQUENCY_DELETE, IDC_FREQUENCY_LIST,
         CountOf(&CRadiationPatternDlg::m_radiationFrequencyCount)},
        {"pattern cut", PAGE_RADIATION_PATTERN, IDC_CUT_NO, IDC_CUT_DELETE, IDC_CUT_LIST,
         CountOf(&CRadiationPatternDlg::m_radiationCutCount)},
        {"field plot", PAGE_FIELD_PLOT, IDC_FIELD_PLOT_NO, IDC_FIELD_PLOT_DELETE, IDC_FIELD_PLOT_LIST,
         CountOf(&CFieldPlotDlg::m_fieldPlotCount)},
    };
    WriteSet(EveryList());
    confirmAnswer = IDCANCEL;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pass = NewPass(c.page);
        // The structure lists of the file are empty: two items of zeros.
        int& count = c.count(*pass, c.page);
        if (count == 0)
            count = 2;
        // A copy is needed because count refers to the page's own member. Comparing that member
        // with itself after the delete would always succeed.
        const int before = count;
        confirmations = 0;
        std::vector<std::string> lines, after;
        ShowSheet(*pass, [&](CPropertySheet&, CPropertyPage& page) {
            lines = ListBoxLines(page, c.list);
            RunSteps(page, {c.no ? Type(c.no, "1") : DoubleClickLine(c.list, 0), Click(c.remove)});
            after = ListBoxLines(page, c.list);
        });
        EXPECT_EQ(confirmations, 1);
        EXPECT_EQ(c.count(*pass, c.page), before);
        EXPECT_EQ(after, lines);
        // Two empty lists would also compare equal, so this makes sure that there was something to
        // keep.
        EXPECT_FALSE(lines.empty());
    }
}

} // namespace
