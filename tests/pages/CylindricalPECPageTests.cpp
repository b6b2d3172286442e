// The Cylindrical PEC page on a sheet: a few handler scripts, the pending errors it shows and the
// checks after OK of its three lists.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "CylindricalPECDlg.h"
#include "Format.h"
#include "PageChecks.h"
#include "ParamFileBuilder.h"
#include "ParameterPages.h"
#include "ReadPar.h"
#include "Resource.h"
#include "WindowTestSupport.h"

namespace {

// Drives the page's three cylinder lists, one per axis, through scripted dialogs and through the
// check that follows OK. Pass builds a sheet opened on this page, fills each list with the same
// two cylinders and then applies the test's own edit, so a case states only its difference. The
// dialog tests register expected boxes and a callback, run the sheet modally, read the controls
// inside the callback and close with Cancel. Pending errors go in, and check results come out,
// through the fixture's shared errors object, which the tests using it reset before they build a
// pass.
struct Cylinder {
    float c1, c2, radius;
    int l1, l2;
};
// Pointers into one list's storage on the page: writing through them changes the page itself, and
// they are valid only while that page lives.
struct Members {
    int* count;
    float *c1, *c2, *radius;
    int *l1, *l2;
};
// Gives X for 0, Y for 1 and Z for any other number, so a loop over 0 .. 2 can serve three lists
// whose members have separate names.
Members Of(CCylindricalPECDlg& p, int l)
{
    if (l == 0)
        return {&p.m_cylindricalPECXCount, p.m_cylindricalPECXC1, p.m_cylindricalPECXC2, p.m_cylindricalPECXRadius,
                p.m_cylindricalPECXL1, p.m_cylindricalPECXL2};
    if (l == 1)
        return {&p.m_cylindricalPECYCount, p.m_cylindricalPECYC1, p.m_cylindricalPECYC2, p.m_cylindricalPECYRadius,
                p.m_cylindricalPECYL1, p.m_cylindricalPECYL2};
    return {&p.m_cylindricalPECZCount, p.m_cylindricalPECZC1, p.m_cylindricalPECZC2, p.m_cylindricalPECZRadius,
            p.m_cylindricalPECZL1, p.m_cylindricalPECZL2};
}
// Fills item n, counted from 1 as on the page, and leaves the count alone; the caller sets that
// through m.count.
void Put(const Members& m, int n, const Cylinder& c)
{
    m.c1[n] = c.c1, m.c2[n] = c.c2, m.radius[n] = c.radius, m.l1[n] = c.l1, m.l2[n] = c.l2;
}

// l_2 lies exactly on the 40-cell limit, so item 1 still passes the extent check and an error in
// the last test comes from item 2.
const Cylinder kFirst = {12.5f, 7.0f, 2.25f, 10, 40};
// Passes the checks as it stands, so a case that alters one field gets the code for that field.
const Cylinder kSecond = {5.0f, 5.0f, 1.0f, 1, 9};
// Reals are padded to five characters with two decimals: 7 becomes " 7.00", 12.5 just fills the
// width and 1000 runs over it as "1000.00". The two indices are not padded.
const char* const kLine1 = "1\t12.50\t 7.00\t 2.25\t10\t40";
const char* const kLine2 = "2\t 5.00\t 5.00\t 1.00\t1\t9";
const char* const kBad = "The input parameters contain error !!";

class CylindricalPECPageTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ParamFileBuilder b;
        // Room along every axis for the first cylinder's 10 .. 40.
        b.Grid(40, 40, 40);
        // A fatal failure in SetUp keeps the test body from running, so Pass cannot dereference an
        // empty set.
        ASSERT_TRUE(b.Write("in_par_m.dat"));
        set = std::make_unique<CReadPar>("in_par_m.dat");
    }
    // Returns a pass that is ready but not yet shown. It is built with errors, so a test that
    // wants a pending error has to set the code before it calls this.
    std::unique_ptr<ParameterSheetPass> Pass(const std::function<void(CCylindricalPECDlg&)>& edit = {})
    {
        auto pass =
            std::make_unique<ParameterSheetPass>("Sheet", *set, errors, 1, kMainSheetPages, PAGE_CYLINDRICAL_PEC);
        auto& page = static_cast<CCylindricalPECDlg&>(*pass->Page(PAGE_CYLINDRICAL_PEC));
        for (int l = 0; l < 3; ++l) {
            const Members m = Of(page, l);
            *m.count = 2;
            Put(m, 1, kFirst);
            Put(m, 2, kSecond);
        }
        // The edit comes after the default cylinders; run earlier, its values would be overwritten
        // by the loop.
        if (edit)
            edit(page);
        return pass;
    }

    // Held by pointer because it can only be constructed once SetUp has written the file.
    std::unique_ptr<CReadPar> set;
    CParameterErrors errors;
};

// Works on the Y list alone. A refused Change must leave both lines as they were, and an accepted
// one rewrites only the line of the typed number.
TEST_F(CylindricalPECPageTest, HandlersLinesAndMirror)
{
    // In the order of the typed texts, so typed[f] goes into ids[f]; the button is last, at index
    // 6, and is clicked rather than typed into.
    const int ids[7] = {IDC_CYL_PEC_Y_NO,     IDC_CYL_PEC_Y_C1, IDC_CYL_PEC_Y_C2, IDC_CYL_PEC_Y_RADIUS,
                        IDC_CYL_PEC_Y_L1,     IDC_CYL_PEC_Y_L2, IDC_CYL_PEC_Y_CHANGE};
    const struct {
        const char* name;
        std::vector<const char*> typed; // No, c_1, c_2, radius, l_1, l_2, then Change
        const char* box;
        std::vector<std::string> lines;
    } rows[] = {
        {"opened", {}, nullptr, {kLine1, kLine2}},
        {"store the bounds the page allows", {"2", "0", "1000", "1000", "0", "0"}, nullptr,
         {kLine1, "2\t 0.00\t1000.00\t1000.00\t0\t0"}},
        {"radius 0", {"2", "1", "1", "0", "0", "4"}, kBad, {kLine1, kLine2}},
        {"l_1 1000", {"2", "1", "1", "1", "1000", "1000"}, kBad, {kLine1, kLine2}},
        {"c_1 -1", {"2", "-1", "1", "1", "0", "4"}, kBad, {kLine1, kLine2}},
        {"c_2 1000.5", {"2", "1", "1000.5", "1", "0", "4"}, kBad, {kLine1, kLine2}},
        {"l_1 above l_2", {"2", "1", "1", "1", "5", "4"}, kBad, {kLine1, kLine2}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The box has to be expected before the sheet runs, because it appears while DoModal is
        // still active.
        if (r.box)
            ui.Expect(r.box);
        auto pass = Pass();
        std::vector<std::string> lines;
        ui.OnDialog(IDD_PROPERTY_SHEET, [&](CDialog& dlg) {
            auto& sheet = static_cast<CPropertySheet&>(dlg);
            CPropertyPage& page = *sheet.GetActivePage();
            for (size_t f = 0; f < r.typed.size(); ++f)
                TypeText(page, ids[f], r.typed[f]);
            if (!r.typed.empty())
                ClickControl(page, ids[6]);
            // The lines are copied out here because the list box exists only while the sheet is
            // open.
            auto* box = static_cast<CListBox*>(page.GetDlgItem(IDC_CYL_PEC_Y_LIST));
            for (int i = 0; i < box->GetCount(); ++i) {
                CString line;
                box->GetText(i, line);
                lines.push_back(line);
            }
            ClickControl(sheet, IDCANCEL);
        });
        pass->Sheet().DoModal();
        EXPECT_EQ(lines, r.lines);
        // Selects the one row that is typed and accepted. Cancel has already closed the sheet, so
        // the value found here was put into the mirror by Change and not by OK.
        if (!r.typed.empty() && !r.box) {
            const CParameter& m = pass->Sheet();
            ASSERT_EQ(m.m_cylindricalPECYCount, 2);
            EXPECT_EQ(m.m_cylindricalPECYRadius[2], 1000.0f) << "the radius goes into the mirror";
        }
        // An expectation still pending means that the refusal never showed its box.
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        ui.Boxes().Clear();
    }
}

// A wire of 0.5 mm radius (in metres, as the radius is) shows every digit in its edit, so a
// Change pressed without an edit stores it again; "0.00" would be refused as a radius of 0.
TEST_F(CylindricalPECPageTest, ChangeWithoutAnEditKeepsASmallRadius)
{
    // Item 2 is the last one, and its radius is far below what the list's two decimals can show.
    auto pass = Pass([](CCylindricalPECDlg& p) {
        p.m_cylindricalPECZRadius[2] = 5e-4f;
        p.m_cylindricalPECZC1[2] = 1.234f;
    });
    CString radius, c1;
    std::vector<std::string> lines;
    ui.OnDialog(IDD_PROPERTY_SHEET, [&](CDialog& dlg) {
        auto& sheet = static_cast<CPropertySheet&>(dlg);
        CPropertyPage& page = *sheet.GetActivePage();
        DoubleClickListLine(page, IDC_CYL_PEC_Z_LIST, 1);
        radius = page.GetDlgItem(IDC_CYL_PEC_Z_RADIUS)->GetWindowText();
        c1 = page.GetDlgItem(IDC_CYL_PEC_Z_C1)->GetWindowText();
        ClickControl(page, IDC_CYL_PEC_Z_CHANGE);
        lines = ListBoxLines(page, IDC_CYL_PEC_Z_LIST);
        ClickControl(sheet, IDCANCEL);
    });
    pass->Sheet().DoModal();
    EXPECT_EQ(radius, "0.0005");
    EXPECT_EQ(c1, "1.234");
    // 0.0005 is listed as " 0.00" and 1.234 as " 1.23", while the edits above hold the full
    // digits. Change reads the edits, which is why the stored floats compare equal below.
    EXPECT_EQ(lines, (std::vector<std::string>{kLine1, "2\t 1.23\t 5.00\t 0.00\t1\t9"})) << "the list keeps its format";
    const auto& page = static_cast<CCylindricalPECDlg&>(*pass->Page(PAGE_CYLINDRICAL_PEC));
    EXPECT_EQ(page.m_cylindricalPECZRadius[2], 5e-4f);
    EXPECT_EQ(page.m_cylindricalPECZC1[2], 1.234f);
    EXPECT_EQ(pass->Sheet().m_cylindricalPECZRadius[2], 5e-4f);
}

// Code 1 concerns the count and names no item; the other codes put "No. 1" on a line of its own
// before the message.
TEST_F(CylindricalPECPageTest, APendingErrorShowsItsMessageUnderTheListsCaption)
{
    const struct {
        int list, code;
        const char* caption;
        const char* message;
    } rows[] = {
        {0, 1, "Normal-to-X cylindrical PEC", "The number of cylindrical PEC should be within 1 and 30 !!"},
        {0, 2, "Normal-to-X cylindrical PEC", "No. 1\nc_1 or c_2 can't be zero !!"},
        {0, 3, "Normal-to-X cylindrical PEC", "No. 1\nl_1 and l_2 can't both be zero !!"},
        {0, 4, "Normal-to-X cylindrical PEC", "No. 1\nRadius can't be zero !!"},
        {0, 5, "Normal-to-X cylindrical PEC", "No. 1\nl_1 can't be greater than l_2 !!"},
        {0, 6, "Normal-to-X cylindrical PEC", "No. 1\nl_1 must be within 0 and 1000 !!"},
        {0, 7, "Normal-to-X cylindrical PEC", "No. 1\nl_2 must be within 0 and 1000 !!"},
        {0, 8, "Normal-to-X cylindrical PEC", "No. 1\nc_1 must be within 0 and 1000 !!"},
        {0, 9, "Normal-to-X cylindrical PEC", "No. 1\nc_2 must be within 0 and 1000 !!"},
        {0, 10, "Normal-to-X cylindrical PEC", "No. 1\nRadius must be within 0 and 1000 !!"},
        {1, 4, "Normal-to-Y cylindrical PEC", "No. 1\nRadius can't be zero !!"},
        {2, 1, "Normal-to-Z cylindrical PEC", "The number of cylindrical PEC should be within 1 and 30 !!"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.message);
        errors = CParameterErrors();
        int* codes[3] = {&errors.m_errCylindricalPECX, &errors.m_errCylindricalPECY, &errors.m_errCylindricalPECZ};
        CString* texts[3] = {&errors.m_strCylindricalPECXNo, &errors.m_strCylindricalPECYNo,
                             &errors.m_strCylindricalPECZNo};
        *codes[r.list] = r.code;
        *texts[r.list] = r.code == 1 ? "" : "1";
        // Nothing is clicked to cause this box: opening the sheet with a pending code is enough.
        ui.Expect(r.message);
        auto pass = Pass();
        const int changes[3] = {IDC_CYL_PEC_X_CHANGE, IDC_CYL_PEC_Y_CHANGE, IDC_CYL_PEC_Z_CHANGE};
        bool open[3] = {};
        ui.OnDialog(IDD_PROPERTY_SHEET, [&](CDialog& dlg) {
            auto& sheet = static_cast<CPropertySheet&>(dlg);
            // The three Change buttons are on the same page, and only the one of the failing list
            // may be enabled.
            for (int l = 0; l < 3; ++l)
                open[l] = sheet.GetActivePage()->GetDlgItem(changes[l])->IsWindowEnabled();
            ClickControl(sheet, IDCANCEL);
        });
        pass->Sheet().DoModal();
        const auto boxes = ui.Boxes().Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, r.caption);
        for (int l = 0; l < 3; ++l)
            EXPECT_EQ(open[l], l == r.list) << l;
        ui.Boxes().Clear();
    }
}

// The check is called directly on the pass, with no dialog shown. It is stricter than the Change
// button: a c_1 of 0 or a radius of 1000 can be stored on the page but is reported here.
TEST_F(CylindricalPECPageTest, TheChecksAfterOkOfTheThreeLists)
{
    // Being constexpr, it can be read in the lambdas below without a capture. NaN compares false
    // with both bounds, so a check that only looked for "too small" or "too large" would miss it.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    // Works on a copy, so kSecond stays valid for the other rows.
    const auto with = [](auto change) {
        Cylinder c = kSecond;
        change(c);
        return c;
    };
    // The fixed range is tested before the grid: an l_2 of 1000 gives 7, while 999 is inside 0 ..
    // 999 but past the 40 cells and gives 11. An l_2 of 40 is still accepted. A count of 0 passes,
    // as an empty list is no error.
    const struct {
        const char* name;
        int list;
        Cylinder second;
        int count; // -2 keeps 2
        int code;
    } rows[] = {
        {"pass", 0, kSecond, -2, 0},
        {"no cylinders", 0, kSecond, 0, 0},
        {"31 cylinders", 0, kSecond, 31, 1},
        {"c_1 0", 0, with([](Cylinder& c) { c.c1 = 0.0f; }), -2, 2},
        {"l_1 = l_2 = 0", 0, with([](Cylinder& c) { c.l1 = c.l2 = 0; }), -2, 3},
        {"radius 0", 0, with([](Cylinder& c) { c.radius = 0.0f; }), -2, 4},
        {"l_1 above l_2", 0, with([](Cylinder& c) { c.l1 = 5, c.l2 = 4; }), -2, 5},
        {"l_1 negative", 0, with([](Cylinder& c) { c.l1 = -1; }), -2, 6},
        {"l_2 1000", 0, with([](Cylinder& c) { c.l2 = 1000; }), -2, 7},
        {"c_1 1000", 0, with([](Cylinder& c) { c.c1 = 1000.0f; }), -2, 8},
        {"c_2 1000", 0, with([](Cylinder& c) { c.c2 = 1000.0f; }), -2, 9},
        {"radius 1000", 0, with([](Cylinder& c) { c.radius = 1000.0f; }), -2, 10},
        {"c_2 nan", 0, with([](Cylinder& c) { c.c2 = nan; }), -2, 9},
        {"radius nan", 0, with([](Cylinder& c) { c.radius = nan; }), -2, 10},
        {"Y: radius 0", 1, with([](Cylinder& c) { c.radius = 0.0f; }), -2, 4},
        {"Z: l_2 1000", 2, with([](Cylinder& c) { c.l2 = 1000; }), -2, 7},
        // The extent along the cylinder's own axis against that axis' cells.
        {"l_2 at imax", 0, with([](Cylinder& c) { c.l2 = 40; }), -2, 0},
        {"l_2 past imax", 0, with([](Cylinder& c) { c.l2 = 41; }), -2, 11},
        {"Z: l_2 past kmax", 2, with([](Cylinder& c) { c.l2 = 999; }), -2, 11},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        errors = CParameterErrors();
        auto pass = Pass([&](CCylindricalPECDlg& p) {
            const Members m = Of(p, r.list);
            Put(m, 2, r.second);
            if (r.count != -2)
                *m.count = r.count;
        });
        const int* codes[3] = {&errors.m_errCylindricalPECX, &errors.m_errCylindricalPECY,
                               &errors.m_errCylindricalPECZ};
        const CString* texts[3] = {&errors.m_strCylindricalPECXNo, &errors.m_strCylindricalPECYNo,
                                   &errors.m_strCylindricalPECZNo};
        // The result is the number of the page to return to, or 0 when nothing was found.
        EXPECT_EQ(CheckPagesAfterOk(*pass, errors), r.code == 0 ? 0 : PAGE_CYLINDRICAL_PEC);
        // The other two lists still hold valid cylinders, so their codes must stay 0.
        for (int l = 0; l < 3; ++l)
            EXPECT_EQ(*codes[l], l == r.list ? r.code : 0) << l;
        // A count error belongs to no item; from code 2 on, the text names the altered second
        // cylinder.
        if (r.code > 1) {
            EXPECT_EQ(*texts[r.list], "2");
        }
    }
}

} // namespace
