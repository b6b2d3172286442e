// The Cylindrical Dielectric page on a sheet: the handlers of its lists as scripts (the X list in
// full, Y and Z where they differ), the pending errors it shows and the checks after OK.
#include <gtest/gtest.h>

#include <QListWidget>

#include <array>
#include <functional>
#include <limits>
#include <vector>

#include "CylindricalDielectricDlg.h"
#include "Format.h"
#include "LayerAccess.h"
#include "PageChecks.h"
#include "ParamFileBuilder.h"
#include "ParameterPages.h"
#include "ReadPar.h"
#include "Resource.h"
#include "WindowTestSupport.h"

namespace {

// Per list: Number, its Change, No, list, c_1, c_2, radius, l_1, l_2, eps, loss, Change, Delete.
constexpr int kIds[3][13] = {
    {IDC_CYL_DIEL_X_NUMBER, IDC_CYL_DIEL_X_NUMBER_CHANGE, IDC_CYL_DIEL_X_NO, IDC_CYL_DIEL_X_LIST, IDC_CYL_DIEL_X_C1,
     IDC_CYL_DIEL_X_C2, IDC_CYL_DIEL_X_RADIUS, IDC_CYL_DIEL_X_L1, IDC_CYL_DIEL_X_L2, IDC_CYL_DIEL_X_EPS,
     IDC_CYL_DIEL_X_LOSS, IDC_CYL_DIEL_X_CHANGE, IDC_CYL_DIEL_X_DELETE},
    {IDC_CYL_DIEL_Y_NUMBER, IDC_CYL_DIEL_Y_NUMBER_CHANGE, IDC_CYL_DIEL_Y_NO, IDC_CYL_DIEL_Y_LIST, IDC_CYL_DIEL_Y_C1,
     IDC_CYL_DIEL_Y_C2, IDC_CYL_DIEL_Y_RADIUS, IDC_CYL_DIEL_Y_L1, IDC_CYL_DIEL_Y_L2, IDC_CYL_DIEL_Y_EPS,
     IDC_CYL_DIEL_Y_LOSS, IDC_CYL_DIEL_Y_CHANGE, IDC_CYL_DIEL_Y_DELETE},
    {IDC_CYL_DIEL_Z_NUMBER, IDC_CYL_DIEL_Z_NUMBER_CHANGE, IDC_CYL_DIEL_Z_NO, IDC_CYL_DIEL_Z_LIST, IDC_CYL_DIEL_Z_C1,
     IDC_CYL_DIEL_Z_C2, IDC_CYL_DIEL_Z_RADIUS, IDC_CYL_DIEL_Z_L1, IDC_CYL_DIEL_Z_L2, IDC_CYL_DIEL_Z_EPS,
     IDC_CYL_DIEL_Z_LOSS, IDC_CYL_DIEL_Z_CHANGE, IDC_CYL_DIEL_Z_DELETE},
};
// Column indices into kIds. The order here must match the order of the ids in each row, because
// nothing but position ties the two together. It is unscoped so that a value converts to int, both
// as an index and as Step::control.
enum { kNumber, kNumberChange, kNo, kList, kC1, kC2, kRadius, kL1, kL2, kEps, kLoss, kChange, kDelete };

// Plain aggregate filled by position, as in kTwo. The last two fields, mu and lossH, have no edit
// on the page and no column in the list lines, so tests have to look at the page's arrays to see
// them.
struct Cylinder {
    float c1, c2, radius;
    int l1, l2;
    float eps, loss, mu, lossH;
};

// Pointers straight into one list's members of a page, so that the same test code can serve X, Y
// and Z. Nothing is owned: a Members is usable only while its page exists, and writing through it
// changes the page.
struct Members {
    int* count;
    float *c1, *c2, *radius;
    int *l1, *l2;
    float *eps, *loss, *mu, *lossH;
};
// The initialisers go by position. Most are float pointers, so two swapped members would still
// compile and quietly test the wrong array; keep the order of Members in all three branches.
Members Of(CCylindricalDielectricDlg& p, int l)
{
    if (l == 0)
        return {&p.m_cylindricalDielectricXCount, p.m_cylindricalDielectricXC1, p.m_cylindricalDielectricXC2,
                p.m_cylindricalDielectricXRadius, p.m_cylindricalDielectricXL1, p.m_cylindricalDielectricXL2,
                p.m_cylindricalDielectricXEps, p.m_cylindricalDielectricXLoss, p.m_cylindricalDielectricXMu,
                p.m_cylindricalDielectricXLossH};
    if (l == 1)
        return {&p.m_cylindricalDielectricYCount, p.m_cylindricalDielectricYC1, p.m_cylindricalDielectricYC2,
                p.m_cylindricalDielectricYRadius, p.m_cylindricalDielectricYL1, p.m_cylindricalDielectricYL2,
                p.m_cylindricalDielectricYEps, p.m_cylindricalDielectricYLoss, p.m_cylindricalDielectricYMu,
                p.m_cylindricalDielectricYLossH};
    // 0 is X and 1 is Y; any other value ends up here as Z, without a range check.
    return {&p.m_cylindricalDielectricZCount, p.m_cylindricalDielectricZC1, p.m_cylindricalDielectricZC2,
            p.m_cylindricalDielectricZRadius, p.m_cylindricalDielectricZL1, p.m_cylindricalDielectricZL2,
            p.m_cylindricalDielectricZEps, p.m_cylindricalDielectricZLoss, p.m_cylindricalDielectricZMu,
            p.m_cylindricalDielectricZLossH};
}
// Cylinders are numbered from 1, as on the page, so n = 1 is the first one and element 0 is not
// used. The count is left alone; callers set it themselves.
void Put(const Members& m, int n, const Cylinder& c)
{
    m.c1[n] = c.c1, m.c2[n] = c.c2, m.radius[n] = c.radius, m.l1[n] = c.l1, m.l2[n] = c.l2;
    m.eps[n] = c.eps, m.loss[n] = c.loss, m.mu[n] = c.mu, m.lossH[n] = c.lossH;
}

// The first radius, 1e-3, is chosen to vanish in two decimals: the list shows 0.00 while the
// stored value is not zero. The second cylinder passes all checks after OK and is the base that
// the last test spoils one field at a time.
const Cylinder kTwo[2] = {{2.5f, 3.0f, 1e-3f, 0, 4, 2.2f, 0.1f, 2.0f, 0.0f}, {5.0f, 5.0f, 2.0f, 1, 9, 4.0f, 0.0f, 1.0f, 0.0f}};
// A line holds number, c_1, c_2, radius, l_1, l_2, eps and loss, parted by tabs. Floats have two
// decimals and are padded to five characters, so 2.5 becomes " 2.50" with a leading blank, while
// 100 fills six as "100.00".
const char* const kLine1 = "1\t 2.50\t 3.00\t 0.00\t0\t4\t 2.20\t 0.10";
const char* const kLine2 = "2\t 5.00\t 5.00\t 2.00\t1\t9\t 4.00\t 0.00";
// Change answers every refused value in the handler cases with this one text, whichever field is
// at fault.
const char* const kBad = "The input parameters contain error !!";

// Each test builds a pass with Pass, runs a script on the open page with Show, then reads the
// page's members and the sheet's copy. Window texts are fetched inside the script, while the sheet
// is still open.
class CylindricalDielectricPageTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first. If the file can't be written, the fatal assertion ends
        // SetUp and gtest skips the test body, so no test runs with a null set.
        WindowTest::SetUp();
        ParamFileBuilder b;
        b.Grid(10, 10, 10);
        ASSERT_TRUE(b.Write("in_par_m.dat"));
        set = std::make_unique<CReadPar>("in_par_m.dat");
    }
    // Two cylinders on each list.
    std::unique_ptr<ParameterSheetPass> Pass(const std::function<void(CCylindricalDielectricDlg&)>& edit = {})
    {
        auto pass = std::make_unique<ParameterSheetPass>("Sheet", *set, errors, 1, kMainSheetPages,
                                                         PAGE_CYLINDRICAL_DIELECTRIC);
        // The cast is unchecked; it holds as long as PAGE_CYLINDRICAL_DIELECTRIC is the index of
        // this very page in the sheet.
        auto& page = static_cast<CCylindricalDielectricDlg&>(*pass->Page(PAGE_CYLINDRICAL_DIELECTRIC));
        for (int l = 0; l < 3; ++l) {
            const Members m = Of(page, l);
            *m.count = 2;
            Put(m, 1, kTwo[0]);
            Put(m, 2, kTwo[1]);
        }
        // The edit comes after the defaults, so it can override any of them, and before the sheet
        // is opened by Show. An empty function tests false and is skipped.
        if (edit)
            edit(page);
        return pass;
    }
    // Both handlers must be registered before DoModal, which returns only when the sheet is
    // closed. The sheet is left with Cancel, so whatever the tests find changed afterwards was
    // done by the page's handlers during the script, not by OK.
    void Show(ParameterSheetPass& pass, const std::function<void(CCylindricalDielectricDlg&)>& script)
    {
        // The script is captured by copy, so the handler does not depend on Show's parameter. The
        // script itself usually refers to locals of the test, which are alive while DoModal runs.
        ui.OnDialog(IDD_PROPERTY_SHEET, [&, script](CDialog& dlg) {
            auto& sheet = static_cast<CPropertySheet&>(dlg);
            script(static_cast<CCylindricalDielectricDlg&>(*sheet.GetActivePage()));
            ClickControl(sheet, IDCANCEL);
        });
        // Stands in for the user confirming a deletion. The caption is kept because this dialog is
        // gone by the time a test can compare it.
        ui.OnDialog(IDD_CYLINDRICAL_DIELECTRIC_DELETE, [this](CDialog& dlg) {
            confirmCaption = dlg.GetWindowText();
            dlg.EndDialog(IDOK);
        });
        pass.Sheet().DoModal();
    }
    static std::vector<std::string> Lines(CCylindricalDielectricDlg& page, int l) { return ListBoxLines(page, kIds[l][kList]); }

    // Passes are built from *set and errors. They are locals of the test bodies, so they are
    // destroyed before these members.
    std::unique_ptr<CReadPar> set;
    CParameterErrors errors;
    CString confirmCaption;
};

// One user action on the page. The control is a column of kIds, not a resource id, so the same
// steps work on each of the three lists.
struct Step {
    int control;
    const char* text; // typed, or null for a click
};
// Stores into cylinder 2, with v in the order c_1, c_2, radius, l_1, l_2, eps, loss. Change is
// pressed last, once all boxes are filled. Give all seven texts: a missing one would be null, and
// a null text means a click.
std::vector<Step> Store(std::array<const char*, 7> v)
{
    return {{kNo, "2"},     {kC1, v[0]},  {kC2, v[1]},  {kRadius, v[2]},     {kL1, v[3]},
            {kL2, v[4]},    {kEps, v[5]}, {kLoss, v[6]}, {kChange, nullptr}};
}

// A case is a list, the steps on it and the result: box is the message expected, or null, and
// lines is the whole list afterwards. A refused input must leave both lines as they were. The
// limits themselves are accepted by Change (1000 for centre and radius, 100 for eps, 10 for loss),
// but l_2 must stay below 1000.
const struct HandlerCase {
    const char* name;
    int list;
    std::vector<Step> steps;
    const char* box;
    std::vector<std::string> lines;
    float mu2; // cylinder 2's permeability afterwards
} kHandlerCases[] = {
    {"opened", 0, {}, nullptr, {kLine1, kLine2}, 1.0f},
    {"store sets mu 1", 0, Store({"1.234", "0", "0.5", "0", "0", "100", "10"}), nullptr,
     {kLine1, "2\t 1.23\t 0.00\t 0.50\t0\t0\t100.00\t10.00"}, 1.0f},
    {"store the largest centre and radius", 0, Store({"1000", "1000", "1000", "3", "3", "1", "0"}), nullptr,
     {kLine1, "2\t1000.00\t1000.00\t1000.00\t3\t3\t 1.00\t 0.00"}, 1.0f},
    {"radius 0", 0, Store({"1", "1", "0", "0", "4", "1", "0"}), kBad, {kLine1, kLine2}, 1.0f},
    {"eps 100.5", 0, Store({"1", "1", "1", "0", "4", "100.5", "0"}), kBad, {kLine1, kLine2}, 1.0f},
    {"loss 10.5", 0, Store({"1", "1", "1", "0", "4", "1", "10.5"}), kBad, {kLine1, kLine2}, 1.0f},
    {"c_1 above 1000", 0, Store({"1000.5", "1", "1", "0", "4", "1", "0"}), kBad, {kLine1, kLine2}, 1.0f},
    {"l_1 above l_2", 0, Store({"1", "1", "1", "5", "4", "1", "0"}), kBad, {kLine1, kLine2}, 1.0f},
    {"l_2 1000", 0, Store({"1", "1", "1", "0", "1000", "1", "0"}), kBad, {kLine1, kLine2}, 1.0f},
    {"grow 2 to 4: every field 0", 0, {{kNumber, "4"}, {kNumberChange, nullptr}}, nullptr,
     {kLine1, kLine2, "3\t 0.00\t 0.00\t 0.00\t0\t0\t 0.00\t 0.00", "4\t 0.00\t 0.00\t 0.00\t0\t0\t 0.00\t 0.00"},
     1.0f},
    {"count 31", 0, {{kNumber, "31"}, {kNumberChange, nullptr}}, "Must be between 1 and 30", {kLine1, kLine2}, 1.0f},
    {"delete the first", 0, {{kNo, "1"}, {kDelete, nullptr}}, nullptr, {"1\t 5.00\t 5.00\t 2.00\t1\t9\t 4.00\t 0.00"},
     1.0f},
    {"Y: store", 1, Store({"1", "2", "3", "4", "5", "6", "7"}), nullptr,
     {kLine1, "2\t 1.00\t 2.00\t 3.00\t4\t5\t 6.00\t 7.00"}, 1.0f},
    {"Z: l_1 above l_2", 2, Store({"1", "1", "1", "9", "4", "1", "0"}), kBad, {kLine1, kLine2}, 1.0f},
};

TEST_F(CylindricalDielectricPageTest, HandlersLinesAndMirror)
{
    for (const HandlerCase& c : kHandlerCases) {
        SCOPED_TRACE(c.name);
        // Announced before Show, since the message box appears while the script is running.
        if (c.box)
            ui.Expect(c.box);
        // Cylinder 2 starts with mu 3, so that a store shows in it.
        auto pass = Pass([](CCylindricalDielectricDlg& p) {
            // Pass gives this cylinder mu 1, the very value a store sets, so without the 3 a store
            // could not be told from no store.
            for (int l = 0; l < 3; ++l)
                Of(p, l).mu[2] = 3.0f;
        });
        std::vector<std::string> lines;
        Show(*pass, [&](CCylindricalDielectricDlg& page) {
            for (const Step& s : c.steps) {
                if (s.text)
                    TypeText(page, kIds[c.list][s.control], s.text);
                else
                    ClickControl(page, kIds[c.list][s.control]);
            }
            lines = Lines(page, c.list);
        });
        EXPECT_EQ(lines, c.lines);
        auto& page = static_cast<CCylindricalDielectricDlg&>(*pass->Page(PAGE_CYLINDRICAL_DIELECTRIC));
        const Members m = Of(page, c.list);
        // The cases are recognised by name, so a new or renamed row that stores successfully has
        // to be entered here too. The std::string makes == compare the text rather than two
        // pointers.
        const bool stored = c.name == std::string("store sets mu 1") ||
                            c.name == std::string("store the largest centre and radius") ||
                            c.name == std::string("Y: store");
        // One line left means the deletion case. Cylinder 2 has moved down to place 1 and must
        // have brought its mu of 3 along.
        if (c.lines.size() == 1) {
            EXPECT_EQ(m.mu[1], 3.0f) << "the hidden fields move with their cylinder";
        } else {
            EXPECT_EQ(m.mu[2], stored ? 1.0f : 3.0f);
        }
        // Four lines mean the case that grows the list from 2 to 4.
        if (c.lines.size() == 4) {
            EXPECT_EQ(m.mu[3], 0.0f) << "a grown cylinder has mu 0 too";
        }
        // Only cases whose steps went through are compared; for a refused input or an untouched
        // page the sheet's copy is not looked at.
        if (!c.steps.empty() && !c.box) {
            // The mirror's block of the list follows, hidden fields included.
            CParameter& s = pass->Sheet();
            const int* counts[3] = {&s.m_cylindricalDielectricXCount, &s.m_cylindricalDielectricYCount,
                                    &s.m_cylindricalDielectricZCount};
            const float* mus[3] = {s.m_cylindricalDielectricXMu, s.m_cylindricalDielectricYMu,
                                   s.m_cylindricalDielectricZMu};
            // The count is asserted first because it bounds the loop below. A mismatch ends the
            // whole test, including the remaining cases.
            ASSERT_EQ(*counts[c.list], *m.count);
            for (int n = 1; n <= *m.count; ++n)
                EXPECT_EQ(mus[c.list][n], m.mu[n]) << n;
        }
        if (c.name == std::string("delete the first")) {
            EXPECT_EQ(confirmCaption, "Cylindrical Dielectric Deleting !!");
        }
        // An expected box that never appeared would still be pending here. The boxes are then
        // cleared so that the next case starts without them.
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        ui.Boxes().Clear();
    }
}

// The edits show every stored digit (a radius of 1 mm is no "0.00"), so a Change pressed without
// an edit stores the cylinder again as it was; a stored line shows the numbers typed, read in
// double precision (1.115 is a little below 1.115 as a double, a little above as a float).
TEST_F(CylindricalDielectricPageTest, ChangeWithoutAnEditKeepsTheCylinderAndLinesShowTheTypedNumbers)
{
    auto pass = Pass();
    CString radius, c1, eps;
    std::vector<std::string> lines;
    Show(*pass, [&](CCylindricalDielectricDlg& page) {
        // Row 0 of the list is cylinder 1; the double click brings its values into the edits.
        DoubleClickListLine(page, kIds[0][kList], 0);
        radius = page.GetDlgItem(kIds[0][kRadius])->GetWindowText();
        c1 = page.GetDlgItem(kIds[0][kC1])->GetWindowText();
        eps = page.GetDlgItem(kIds[0][kEps])->GetWindowText();
        ClickControl(page, kIds[0][kChange]);
        // This store goes to cylinder 2, because Store types that number into No. Cylinder 1
        // therefore keeps the result of the Change without an edit.
        for (const Step& step : Store({"5", "5", "2", "1", "9", "1.115", "0"}))
            step.text ? TypeText(page, kIds[0][step.control], step.text) : ClickControl(page, kIds[0][step.control]);
        lines = Lines(page, 0);
    });
    // The list shows this radius as 0.00. Had the edit held that text, Change would have read 0,
    // which it refuses.
    EXPECT_EQ(radius, "0.001");
    EXPECT_EQ(c1, " 2.50") << "a value the list's format keeps shows in it";
    EXPECT_EQ(eps, " 2.20");
    auto& page = static_cast<CCylindricalDielectricDlg&>(*pass->Page(PAGE_CYLINDRICAL_DIELECTRIC));
    const Members m = Of(page, 0);
    // Exact comparison is intended: the text in the edit must lead back to the same float.
    EXPECT_EQ(m.radius[1], 1e-3f);
    EXPECT_EQ(m.c1[1], 2.5f);
    EXPECT_EQ(m.c2[1], 3.0f);
    EXPECT_EQ(m.eps[1], 2.2f);
    EXPECT_EQ(m.loss[1], 0.1f);
    EXPECT_EQ(pass->Sheet().m_cylindricalDielectricXRadius[1], 1e-3f);
    // The first line is unchanged by the idle Change. In the second, 1.115 shows as 1.11, so it
    // was formatted from the typed double; the stored float would have rounded to 1.12.
    EXPECT_EQ(lines, (std::vector<std::string>{kLine1, "2\t 5.00\t 5.00\t 2.00\t1\t9\t 1.11\t 0.00"}));
    EXPECT_EQ(m.eps[2], 1.115f);
}

// Deleting the only cylinder of a list empties its Number box with the No and value boxes.
TEST_F(CylindricalDielectricPageTest, DeletingTheOnlyCylinderEmptiesTheNumberBox)
{
    // Pass has filled two cylinders; lowering the count leaves the second beyond the end of the
    // list, so the deletion removes the only one.
    auto pass = Pass([](CCylindricalDielectricDlg& p) { p.m_cylindricalDielectricYCount = 1; });
    CString number, no, radius;
    // Starts as true so that the final EXPECT_FALSE can pass only if the script really read a
    // disabled button.
    bool numberChange = true;
    Show(*pass, [&](CCylindricalDielectricDlg& page) {
        DoubleClickListLine(page, kIds[1][kList], 0);
        ClickControl(page, kIds[1][kDelete]);
        number = page.GetDlgItem(kIds[1][kNumber])->GetWindowText();
        no = page.GetDlgItem(kIds[1][kNo])->GetWindowText();
        radius = page.GetDlgItem(kIds[1][kRadius])->GetWindowText();
        numberChange = page.GetDlgItem(kIds[1][kNumberChange])->IsWindowEnabled();
    });
    EXPECT_EQ(number, "");
    EXPECT_EQ(no, "");
    EXPECT_EQ(radius, "");
    EXPECT_FALSE(numberChange);
    // The deletion reaches the sheet's copy at once, though the sheet was closed with Cancel.
    EXPECT_EQ(pass->Sheet().m_cylindricalDielectricYCount, 0);
}

TEST_F(CylindricalDielectricPageTest, PendingErrorsShowTheirMessageUnderTheListsCaption)
{
    // Indexed by error code. 0 means no error and 1 has a complete message of its own, so neither
    // has an entry to append.
    const char* const reasons[15] = {nullptr,
                                     nullptr,
                                     "\nc_1 or c_2 can't be zero !!",
                                     "\nl_1 and l_2 can't both be zero !!",
                                     "\nRadius can't be zero !!",
                                     "\nEpsilon can't be zero !!",
                                     "\nMu can't be zero !!",
                                     "\nl_1 can't be greater than l_2 !!",
                                     "\nl_1 must be within 0 and 1000 !!",
                                     "\nl_2 must be within 0 and 1000 !!",
                                     "\nc_1 must be within 0 and 1000 !!",
                                     "\nc_2 must be within 0 and 1000 !!",
                                     "\nRadius must be within 0 and 1000 !!",
                                     "\nEpsilon must be within 0 and 100 !!",
                                     "\nMetal loss must be within 0 and 10 !!"};
    std::vector<std::pair<int, int>> rows; // list, code: every code on X, two on Y and Z
    for (int code = 1; code <= 14; ++code)
        rows.push_back({0, code});
    rows.insert(rows.end(), {{1, 1}, {1, 14}, {2, 5}});
    const char* const captions[3] = {"Normal-to-X cylindrical dielectric", "Normal-to-Y cylindrical dielectric",
                                     "Normal-to-Z cylindrical dielectric"};
    for (const auto& [list, code] : rows) {
        SCOPED_TRACE(Fmt("list %d code %d", list, code));
        // Clears what the previous row left, so that just one list has an error waiting.
        errors = CParameterErrors();
        int* codes[3] = {&errors.m_errCylindricalDielectricX, &errors.m_errCylindricalDielectricY,
                         &errors.m_errCylindricalDielectricZ};
        CString* texts[3] = {&errors.m_strCylindricalDielectricXNo, &errors.m_strCylindricalDielectricYNo,
                             &errors.m_strCylindricalDielectricZNo};
        *codes[list] = code;
        *texts[list] = code == 1 ? "" : "1";
        // Code 1 concerns the count and names no cylinder. The other codes put the cylinder's
        // number before the reason, so code 4 on cylinder 1 reads "No. 1", a line break and
        // "Radius can't be zero !!". The branch also keeps the null entries from being added to a
        // string.
        const std::string message = code == 1 ? std::string("The number of cylindrical dielectric should be within 1 and 30 !!")
                                              : std::string("No. 1") + reasons[code];
        ui.Expect(message);
        // Built only after the error has been entered, so the page opens with it already waiting.
        auto pass = Pass();
        CString no;
        bool changeOpen = false;
        Show(*pass, [&](CCylindricalDielectricDlg& page) {
            no = page.GetDlgItem(kIds[list][kNo])->GetWindowText();
            changeOpen = page.GetDlgItem(kIds[list][kChange])->IsWindowEnabled();
        });
        const auto boxes = ui.Boxes().Boxes();
        // Has to be fatal, since boxes[0] is read next. It counts on the Clear at the end of the
        // loop; otherwise the boxes of earlier rows would add up.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, captions[list]);
        // The page selects the last cylinder on opening, even though the error names No. 1.
        EXPECT_EQ(no, "2") << "the last cylinder";
        EXPECT_TRUE(changeOpen);
        ui.Boxes().Clear();
    }
}

// The sheet is never opened here: the members are set on the page and the checks run on them
// directly. They are stricter than Change at the upper end, where exactly 1000, 100 or 10 is
// refused, and they also refuse a zero centre or both l_1 and l_2 at 0, which Change stores.
TEST_F(CylindricalDielectricPageTest, TheChecksAfterOkOfTheThreeLists)
{
    // These must be constexpr: the lambdas in the table use them without capturing anything.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    const Cylinder ok = kTwo[1];
    // Returns a changed copy of the good cylinder, so each row differs from a passing one only in
    // what its lambda sets.
    const auto with = [&](auto change) {
        Cylinder c = ok;
        change(c);
        return c;
    };
    // A value that isn't finite gets the range code of its field, not the zero code: eps 0 gives
    // 5, eps nan gives 13. Mu has no range code, so nan falls under 6, and so does an infinite
    // magnetic loss.
    const struct {
        const char* name;
        int list;
        Cylinder second; // cylinder 2
        int count;       // -2 keeps 2
        int code;
    } rows[] = {
        {"pass", 0, ok, -2, 0},
        {"no cylinders", 0, ok, 0, 0},
        {"31 cylinders", 0, ok, 31, 1},
        {"c_1 0", 0, with([](Cylinder& c) { c.c1 = 0.0f; }), -2, 2},
        {"l_1 = l_2 = 0", 0, with([](Cylinder& c) { c.l1 = c.l2 = 0; }), -2, 3},
        {"radius 0", 0, with([](Cylinder& c) { c.radius = 0.0f; }), -2, 4},
        {"eps 0", 0, with([](Cylinder& c) { c.eps = 0.0f; }), -2, 5},
        {"mu 0", 0, with([](Cylinder& c) { c.mu = 0.0f; }), -2, 6},
        {"l_1 above l_2", 0, with([](Cylinder& c) { c.l1 = 5, c.l2 = 4; }), -2, 7},
        {"l_1 negative", 0, with([](Cylinder& c) { c.l1 = -1; }), -2, 8},
        {"l_2 1000", 0, with([](Cylinder& c) { c.l2 = 1000; }), -2, 9},
        {"c_1 1000", 0, with([](Cylinder& c) { c.c1 = 1000.0f; }), -2, 10},
        {"c_2 negative", 0, with([](Cylinder& c) { c.c2 = -1.0f; }), -2, 11},
        {"radius 1000", 0, with([](Cylinder& c) { c.radius = 1000.0f; }), -2, 12},
        {"eps 100", 0, with([](Cylinder& c) { c.eps = 100.0f; }), -2, 13},
        {"loss 10", 0, with([](Cylinder& c) { c.loss = 10.0f; }), -2, 14},
        {"l_1 = l_2 passes", 0, with([](Cylinder& c) { c.l1 = c.l2 = 4; }), -2, 0},
        {"c_1 nan", 0, with([](Cylinder& c) { c.c1 = nan; }), -2, 10},
        {"radius inf", 0, with([](Cylinder& c) { c.radius = inf; }), -2, 12},
        {"eps nan", 0, with([](Cylinder& c) { c.eps = nan; }), -2, 13},
        {"loss -inf", 0, with([](Cylinder& c) { c.loss = -inf; }), -2, 14},
        {"mu nan", 0, with([](Cylinder& c) { c.mu = nan; }), -2, 6},
        {"magnetic loss inf", 0, with([](Cylinder& c) { c.lossH = inf; }), -2, 6},
        {"Y: eps 0", 1, with([](Cylinder& c) { c.eps = 0.0f; }), -2, 5},
        {"Z: 31 cylinders", 2, ok, 31, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        errors = CParameterErrors();
        // Cylinder 1 keeps its good values, so an error has to be found at number 2. The other two
        // lists stay good as well.
        auto pass = Pass([&](CCylindricalDielectricDlg& p) {
            const Members m = Of(p, r.list);
            Put(m, 2, r.second);
            if (r.count != -2)
                *m.count = r.count;
        });
        const int* codes[3] = {&errors.m_errCylindricalDielectricX, &errors.m_errCylindricalDielectricY,
                               &errors.m_errCylindricalDielectricZ};
        const CString* texts[3] = {&errors.m_strCylindricalDielectricXNo, &errors.m_strCylindricalDielectricYNo,
                                   &errors.m_strCylindricalDielectricZNo};
        // The result is 0 when all is well, otherwise the number of the page at fault.
        EXPECT_EQ(CheckPagesAfterOk(*pass, errors), r.code == 0 ? 0 : PAGE_CYLINDRICAL_DIELECTRIC);
        // The code must land on the list under test and the other two must stay at 0, which would
        // show an error filed under the wrong axis.
        for (int l = 0; l < 3; ++l)
            EXPECT_EQ(*codes[l], l == r.list ? r.code : 0) << l;
        // Codes above 1 name a cylinder. For 0 and 1 there is none to name, so the text is not
        // compared.
        if (r.code > 1) {
            EXPECT_EQ(*texts[r.list], "2");
        }
    }
}

} // namespace
