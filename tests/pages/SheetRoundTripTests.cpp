// A file that uses every list of the source, device and output pages goes through the sheet,
// every page shown, and comes back after OK as the same file; and each page's delete of its
// only item leaves the boxes as that page shows an empty list.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "FileUtil.h"
#include "ParamFileBuilder.h"
#include "ParameterPages.h"
#include "ReadPar.h"
#include "Resource.h"
#include "TestSupport.h"
#include "WindowTestSupport.h"

namespace {

ParamFileBuilder EveryList()
{
    ParamFileBuilder b;
    b.Grid(12, 12, 12);
    // Sources of each type and waveform, a baseband pulse, a band, a SIN of no width.
    ParamFileBuilder::Source s;
    s.is = 1, s.ie = 2, s.js = 1, s.je = 1, s.ks = 0, s.ke = 1;
    for (int type = 1; type <= 4; ++type) {
        s.type = type;
        s.direction = type % 3 + 1;
        s.sign = type % 2;
        s.waveform = 1;
        s.T = 8.366e-11f * float(type), s.t0 = 3 * s.T, s.f0 = type % 2 == 0 ? 4.0f : 0.0f;
        b.sources.push_back(s);
    }
    s.waveform = 2, s.T = 0.0f, s.t0 = 0.0f, s.f0 = 2.4f;
    b.sources.push_back(s);
    for (int d = 1; d <= 3; ++d) {
        b.resistors.push_back({d, 50 * d, 2, 3, 4, 4, 5, 5});
        b.capacitors.push_back({d, d, 6, 6, 2, 3, 1, 1});
    }
    b.observations = {{3, 1, 1, 1, 1, 0, 2}, {1, 2, 3, 4, 4, 5, 5}, {2, 6, 6, 7, 8, 9, 9}};
    b.progress1 = 1, b.progress2 = 3;
    b.patternFlag = 1;
    const int box[6] = {1, 11, 1, 11, 2, 10};
    std::copy(box, box + 6, b.vbox);
    b.patternFreqs = {2.5f, 10.0f, 0.75f};
    b.patternCuts = {0, 45, 90, 180};
    b.fieldPlotFlag = 1;
    b.fieldPlots = {{1, 3, 2.5f}, {2, 5, 10.0f}, {3, 7, 1.25f}};
    return b;
}

class SheetRoundTripTest : public WindowTest {};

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
    ui.OnDialog(IDD_PROPERTY_SHEET, [&](CDialog& dlg) {
        auto& sheet = static_cast<CPropertySheet&>(dlg);
        for (int page : {PAGE_SOURCE, PAGE_DEVICE, PAGE_OBSERVATION, PAGE_RADIATION_PATTERN, PAGE_FIELD_PLOT})
            if (sheet.SetActivePage(pass.Page(page)))
                shown.push_back(page);
        ClickControl(sheet, IDOK);
    });
    ASSERT_EQ(pass.Sheet().DoModal(), IDOK);
    EXPECT_EQ(shown.size(), 5u);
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
    b.progress2 = 0;
    b.patternFreqs.resize(1);
    b.fieldPlots.resize(1);
    ASSERT_TRUE(b.Write("in_par_m.dat"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CReadPar set("in_par_m.dat");
        CParameterErrors errors;
        ParameterSheetPass pass("Sheet", set, errors, 1, kMainSheetPages, c.page);
        CString number, no;
        ui.OnDialog(c.confirm, [](CDialog& dlg) { dlg.EndDialog(IDOK); });
        ui.OnDialog(IDD_PROPERTY_SHEET, [&](CDialog& dlg) {
            auto& sheet = static_cast<CPropertySheet&>(dlg);
            CWnd& page = *sheet.GetActivePage();
            TypeText(page, c.no, "1");
            ClickControl(page, c.remove);
            number = page.GetDlgItem(c.number)->GetWindowText();
            no = page.GetDlgItem(c.no)->GetWindowText();
            ClickControl(sheet, IDCANCEL);
        });
        pass.Sheet().DoModal();
        EXPECT_EQ(number, c.numberText);
        EXPECT_EQ(no, c.noText);
    }
}

} // namespace
