// The Normal PEC page on a sheet: four lines per solid, the PO row selector that decides which
// row the vertex edits hold and store, the separator line, the no-row case, the pending errors
// and the checks after OK of the solids.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "Format.h"
#include "NormalPECDlg.h"
#include "PageChecks.h"
#include "PageTestSupport.h"
#include "ParamFileBuilder.h"
#include "ParameterPages.h"
#include "ReadPar.h"
#include "Resource.h"

namespace {

// A box from (i1, j1, k1) to (i2, j2, k2) in the page's vertex numbering.
struct Solid {
    // Put copies the corners as they are, without sorting, so equal corners are allowed: {3, 3, 3,
    // 3, 3, 3} becomes a point and {3, 0, 0, 3, 2, 2} a solid that is flat along i.
    int i1, j1, k1, i2, j2, k2;
};
// Writes the page's arrays directly, past the edits and their checks, so a test can plant values
// that the "Change" button would refuse. The first index is the vertex from 0 (P1 is 0, P8 is 7);
// the second is the solid's number, counted from 1.
void Put(CNormalPECDlg& p, int n, const Solid& s)
{
    // P1 to P4 lie on the i1 face and P5 to P8 on the i2 face, so P1 and P5, P2 and P6, and so on
    // are the pairs along i.
    const int i[8] = {s.i1, s.i1, s.i1, s.i1, s.i2, s.i2, s.i2, s.i2};
    const int j[8] = {s.j1, s.j1, s.j2, s.j2, s.j1, s.j1, s.j2, s.j2};
    // Round each face k runs k1, k2, k2, k1. For {1, 2, 3, 4, 5, 6} that is 3 6 6 3 3 6 6 3, the k
    // line of solid 1 in kLines.
    const int k[8] = {s.k1, s.k2, s.k2, s.k1, s.k1, s.k2, s.k2, s.k1};
    for (int v = 0; v < 8; ++v) {
        p.m_normalPECI[v][n] = i[v];
        p.m_normalPECJ[v][n] = j[v];
        p.m_normalPECK[v][n] = k[v];
    }
}

// Solid n is entry n - 1. All three lie inside the 10-cell grid of SetUp and have some extent in
// every direction, so they pass the checks until a test changes one.
const Solid kSolids[3] = {{1, 2, 3, 4, 5, 6}, {0, 0, 0, 2, 2, 2}, {5, 5, 5, 9, 9, 9}};
const std::vector<std::string> kLines = {
    "1\ti\t1\t1\t1\t1\t4\t4\t4\t4", "-\tj\t2\t2\t5\t5\t2\t2\t5\t5", "-\tk\t3\t6\t6\t3\t3\t6\t6\t3", "\t\t\t\t\t\t\t\t\t",
    "2\ti\t0\t0\t0\t0\t2\t2\t2\t2", "-\tj\t0\t0\t2\t2\t0\t0\t2\t2", "-\tk\t0\t2\t2\t0\t0\t2\t2\t0", "\t\t\t\t\t\t\t\t\t",
    "3\ti\t5\t5\t5\t5\t9\t9\t9\t9", "-\tj\t5\t5\t9\t9\t5\t5\t9\t9", "-\tk\t5\t9\t9\t5\t5\t9\t9\t5", "\t\t\t\t\t\t\t\t\t",
};
// The refusal of a vertex store. The cases that expect it also expect an unchanged list and the
// typed values still in the edits.
const char* const kBad = "The input positions contain errors !!";
// The edits in vertex order, P1 to P8. P3 to P8 are reached by counting up from P2's id, so those
// seven ids must stay consecutive in the resources.
constexpr int kVertex[8] = {IDC_NORMAL_PEC_P1,     IDC_NORMAL_PEC_P2,     IDC_NORMAL_PEC_P2 + 1, IDC_NORMAL_PEC_P2 + 2,
                            IDC_NORMAL_PEC_P2 + 3, IDC_NORMAL_PEC_P2 + 4, IDC_NORMAL_PEC_P2 + 5, IDC_NORMAL_PEC_P2 + 6};

class NormalPECPageTest : public PageTest<CNormalPECDlg> {
protected:
    NormalPECPageTest() : PageTest({IDD_NORMAL_PEC_DELETE}) {}
    void SetUp() override
    {
        PageTest::SetUp();
        ParamFileBuilder b;
        // Sets the bound for the checks after OK: an index of 10 passes and 11 is refused.
        b.Grid(10, 10, 10);
        WriteSet(b);
    }
    // A pass with `count` of the three solids.
    std::unique_ptr<ParameterSheetPass> Pass(int count = 3)
    {
        // The solids are put into the page's members before the sheet is shown, so the page builds
        // its list and edits from them when it opens. The count may be 0 to 3, as kSolids has no
        // more entries.
        auto made = NewPass(PAGE_NORMAL_PEC);
        auto& page = Page(*made);
        page.m_normalPECCount = count;
        for (int n = 1; n <= count; ++n)
            Put(page, n, kSolids[n - 1]);
        return made;
    }
    static CNormalPECDlg& Page(ParameterSheetPass& on) { return PageOf(on, PAGE_NORMAL_PEC); }
    static std::vector<std::string> Lines(CNormalPECDlg& page) { return ListBoxLines(page, IDC_NORMAL_PEC_LIST); }
    static std::string VertexTexts(CNormalPECDlg& page)
    {
        // Joins the eight texts with single blanks. Emptied edits therefore give a string of seven
        // blanks, which is what the cases without a solid expect.
        std::string s;
        for (int v = 0; v < 8; ++v)
            s += (v ? " " : "") + page.m_vertex[v].GetWindowText();
        return s;
    }
    // Number "Change", the eight vertex edits, item "Change", "Delete", the PO list.
    static std::string States(CNormalPECDlg& page)
    {
        // Gives one digit for each of the five groups, in this order. "01110" means number
        // "Change" and the PO list are disabled while the vertex edits, item "Change" and "Delete"
        // are enabled.
        return EnableStates(page, {{IDC_NORMAL_PEC_NUMBER_CHANGE},
                                   {std::begin(kVertex), std::end(kVertex)},
                                   {IDC_NORMAL_PEC_CHANGE},
                                   {IDC_NORMAL_PEC_DELETE},
                                   {IDC_NORMAL_PEC_PO}});
    }
};

PageStep DoubleClick(int line) { return DoubleClickLine(IDC_NORMAL_PEC_LIST, line); }
// The eight vertex edits typed.
std::vector<PageStep> Vertices(std::array<const char*, 8> v)
{
    std::vector<PageStep> steps;
    for (int i = 0; i < 8; ++i)
        steps.push_back(Type(kVertex[i], v[size_t(i)]));
    return steps;
}
// The vertices typed and stored, after `first`.
std::vector<PageStep> StoreAfter(PageStep first, std::array<const char*, 8> v)
{
    // The opening step has to run before the typing: a double-click loads the row's stored
    // vertices into the edits and would overwrite what was typed. It also settles which row the
    // click on "Change" stores.
    std::vector<PageStep> steps = Vertices(v);
    steps.insert(steps.begin(), first);
    steps.push_back(Click(IDC_NORMAL_PEC_CHANGE));
    return steps;
}
// The line's row opened by a double-click, its vertices typed and stored.
std::vector<PageStep> StoreLine(int line, std::array<const char*, 8> v) { return StoreAfter(DoubleClick(line), v); }
// The row chosen in the PO list, its vertices typed and stored.
std::vector<PageStep> StoreRow(int row, std::array<const char*, 8> v)
{
    // Picks the row through the PO list and not through a list line, so the solid stays the one
    // already shown. Row 0 is i, 1 is j and 2 is k.
    return StoreAfter(Select(IDC_NORMAL_PEC_PO, row), v);
}

struct HandlerCase {
    const char* name;
    int count; // solids in the file
    // Put into the errors before the page opens; 0 stands for no pending error.
    int pendingCode;
    std::vector<PageStep> steps;
    // The message the steps must raise, or null when they must raise none. A set box also marks
    // the change as refused, which leaves the mirror out of the comparison.
    const char* box;
    std::vector<std::pair<int, const char*>> changedLines; // against kLines (of `count` solids)
    // The length after the steps, four lines per solid; the expected list is stretched or cut to
    // it.
    int lineCount;
    const char* no;
    // The chosen row, 0 to 2, or -1 when the PO list has no choice.
    int po;
    const char* vertices;
    const char* states;
    // The selected list line, or -1 for none. It can differ from the line the row came from, since
    // an accepted store goes back to the i line.
    int selection;
};

const HandlerCase kCases[] = {
    {"opened: the last solid's i row", 3, 0, {}, nullptr, {}, 12, "3", 0, "5 5 5 5 9 9 9 9", "00000", 8},
    {"double-click a k line", 3, 0, {DoubleClick(6)}, nullptr, {}, 12, "2", 2, "0 2 2 0 0 2 2 0", "01110", 6},
    {"double-click a separator", 3, 0, {DoubleClick(6), DoubleClick(7)}, nullptr, {}, 12, "2", 2,
     "0 2 2 0 0 2 2 0", "00000", -1},
    {"store row j replaces its line only and selects the i line", 3, 0,
     StoreLine(5, {"1", "1", "3", "3", "1", "1", "3", "3"}), nullptr,
     {{5, "-\tj\t1\t1\t3\t3\t1\t1\t3\t3"}}, 12, "2", 1, "1 1 3 3 1 1 3 3", "00000", 4},
    {"row i: P1 above P5", 3, 0,
     StoreLine(4, {"5", "0", "0", "0", "0", "5", "5", "5"}), kBad, {},
     12, "2", 0, "5 0 0 0 0 5 5 5", "01110", 4},
    {"row i accepted", 3, 0,
     StoreLine(4, {"0", "0", "0", "0", "5", "5", "5", "5"}), nullptr,
     {{4, "2\ti\t0\t0\t0\t0\t5\t5\t5\t5"}}, 12, "2", 0, "0 0 0 0 5 5 5 5", "00000", 4},
    {"row k accepted", 3, 0,
     StoreLine(6, {"0", "5", "5", "0", "0", "5", "5", "0"}), nullptr,
     {{6, "-\tk\t0\t5\t5\t0\t0\t5\t5\t0"}}, 12, "2", 2, "0 5 5 0 0 5 5 0", "00000", 4},
    {"row k refused", 3, 0,
     StoreLine(6, {"5", "0", "0", "5", "5", "0", "0", "5"}), kBad, {},
     12, "2", 2, "5 0 0 5 5 0 0 5", "01110", 6},
    {"a vertex at 1000 refused", 3, 0,
     StoreLine(4, {"0", "0", "0", "0", "1000", "5", "5", "5"}), kBad,
     {}, 12, "2", 0, "0 0 0 0 1000 5 5 5", "01110", 4},
    {"grow from 0 to 1", 0, 0, {Type(IDC_NORMAL_PEC_NUMBER, "1"), Click(IDC_NORMAL_PEC_NUMBER_CHANGE)}, nullptr,
     {{0, "1\ti\t0\t0\t0\t0\t0\t0\t0\t0"}, {1, "-\tj\t0\t0\t0\t0\t0\t0\t0\t0"}, {2, "-\tk\t0\t0\t0\t0\t0\t0\t0\t0"},
      {3, "\t\t\t\t\t\t\t\t\t"}},
     4, "1", 0, "0 0 0 0 0 0 0 0", "01110", 0},
    {"count 201", 3, 0, {Type(IDC_NORMAL_PEC_NUMBER, "201"), Click(IDC_NORMAL_PEC_NUMBER_CHANGE)},
     "Must be between 1 and 200", {}, 12, "3", 0, "5 5 5 5 9 9 9 9", "00000", 8},
    {"shrink to 1", 3, 0, {Type(IDC_NORMAL_PEC_NUMBER, "1"), Click(IDC_NORMAL_PEC_NUMBER_CHANGE)}, nullptr, {}, 4,
     "1", 0, "1 1 1 1 4 4 4 4", "01110", 0},
    {"delete solid 1 of 2", 2, 0, {DoubleClick(0), Click(IDC_NORMAL_PEC_DELETE)}, nullptr,
     {{0, "1\ti\t0\t0\t0\t0\t2\t2\t2\t2"}, {1, "-\tj\t0\t0\t2\t2\t0\t0\t2\t2"}, {2, "-\tk\t0\t2\t2\t0\t0\t2\t2\t0"}},
     4, "1", 0, "0 0 0 0 2 2 2 2", "00000", 0},
    {"delete the only solid", 1, 0, {DoubleClick(0), Click(IDC_NORMAL_PEC_DELETE)}, nullptr, {}, 0, "", 0,
     "       ", "00000", -1},
    // Typing a number on an empty page opens item "Change" with no row chosen: it stores nothing.
    {"no row chosen", 0, 0, {Type(IDC_NORMAL_PEC_NO, "1"), Click(IDC_NORMAL_PEC_CHANGE)}, nullptr, {}, 0, "1", -1,
     "       ", "01110", -1},
    // After a pending error the PO list is open: "j" chosen there stores the edits as row j.
    {"pending error, then row j chosen and stored", 3, 2,
     StoreRow(1, {"5", "5", "9", "9", "5", "5", "9", "9"}), nullptr,
     {{9, "-\tj\t5\t5\t9\t9\t5\t5\t9\t9"}}, 12, "3", 1, "5 5 9 9 5 5 9 9", "00000", 8},
};

TEST_F(NormalPECPageTest, RowsLinesStatesAndMirror)
{
    for (const HandlerCase& c : kCases) {
        SCOPED_TRACE(c.name);
        if (c.box)
            ui.Expect(c.box);
        // The one pending code used in kCases is 2, so this text is fixed. A case with another
        // code would need its own message here.
        if (c.pendingCode != 0)
            ui.Expect("No. 2\nX-direction input contains errors !!");
        // The errors outlive a case, so they are reset first and then filled before the pass is
        // made and shown.
        errors = CParameterErrors();
        errors.m_errNormalPEC = c.pendingCode;
        errors.m_strNormalPECNo = "2";
        confirmations = 0;
        pass = Pass(c.count);
        std::vector<std::string> lines;
        CString no;
        // GetCurSel gives -1 for no selection, which some cases expect. Starting at -2 tells that
        // apart from a script that did not run.
        int po = -2, selection = -2;
        std::string vertices, states;
        // The control texts and states are collected while the page is on screen and compared
        // after Show returns.
        Show(*pass, [&](CNormalPECDlg& page) {
            RunSteps(page, c.steps);
            lines = Lines(page);
            no = page.m_no.GetWindowText();
            po = page.m_po.GetCurSel();
            selection = page.m_list.GetCurSel();
            vertices = VertexTexts(page);
            states = States(page);
        });
        // Starts from the lines of the solids loaded, for example 8 lines for two solids.
        std::vector<std::string> expected(kLines.begin(), kLines.begin() + 4 * std::min(c.count, 3));
        expected.resize(size_t(std::max(c.lineCount, int(expected.size()))));
        for (const auto& [line, text] : c.changedLines)
            expected[size_t(line)] = text;
        expected.resize(size_t(c.lineCount));
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(no, c.no);
        EXPECT_EQ(po, c.po);
        EXPECT_EQ(vertices, c.vertices);
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(selection, c.selection);
        if (confirmations > 0) {
            EXPECT_EQ(confirmCaption, "Normal PEC Deleting !!");
        }
        // The mirror holds what the page holds.
        const CNormalPECDlg& page = Page(*pass);
        const CParameter& m = pass->Sheet();
        // After a committed change (a click that was not refused).
        const bool clicked =
            std::any_of(c.steps.begin(), c.steps.end(), [](const PageStep& s) { return s.kind == PageStep::Click; });
        // A refused click stores nothing, and neither does one with no row chosen, so the mirror
        // is compared in the other clicked cases. The name is wrapped in a string to compare its
        // text and not the pointer.
        if (clicked && !c.box && c.name != std::string("no row chosen")) {
            // Stops the test when the counts differ, before the loop below compares solids that
            // one side does not have.
            ASSERT_EQ(m.m_normalPECCount, page.m_normalPECCount);
            for (int n = 1; n <= page.m_normalPECCount; ++n)
                for (int v = 0; v < 8; ++v) {
                    EXPECT_EQ(m.m_normalPECI[v][n], page.m_normalPECI[v][n]);
                    EXPECT_EQ(m.m_normalPECJ[v][n], page.m_normalPECJ[v][n]);
                    EXPECT_EQ(m.m_normalPECK[v][n], page.m_normalPECK[v][n]);
                }
        }
        // An expectation still pending means that a message did not appear.
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        ui.Boxes().Clear();
    }
}

// Deleting the only solid empties the Number edit with the No and vertex edits.
TEST_F(NormalPECPageTest, DeletingTheOnlySolidEmptiesTheNumberEdit)
{
    pass = Pass(1);
    CString number, no;
    // Starts as true so that the false expected below must come from the page.
    bool numberChange = true;
    Show(*pass, [&](CNormalPECDlg& page) {
        RunSteps(page, {DoubleClick(0)});
        ClickControl(page, IDC_NORMAL_PEC_DELETE);
        number = page.m_number.GetWindowText();
        no = page.m_no.GetWindowText();
        numberChange = page.m_numberChange.IsWindowEnabled();
    });
    EXPECT_EQ(number, "");
    EXPECT_EQ(no, "");
    EXPECT_FALSE(numberChange);
    EXPECT_EQ(pass->Sheet().m_normalPECCount, 0);
}

// Growing to the capacity chooses row i again after a j line was loaded; deleting a middle solid
// moves the rows of the later ones up, four lines each, in the page and in the mirror.
TEST_F(NormalPECPageTest, GrowToTheCapacityThenDeleteAMiddleSolid)
{
    pass = Pass();
    std::vector<std::string> grown, afterDelete;
    int poGrown = -2, selectionGrown = -2, poDeleted = -2, selectionDeleted = -2;
    CString noGrown;
    Show(*pass, [&](CNormalPECDlg& page) {
        RunSteps(page, {DoubleClick(5)});
        TypeText(page, IDC_NORMAL_PEC_NUMBER, "200");
        ClickControl(page, IDC_NORMAL_PEC_NUMBER_CHANGE);
        grown = Lines(page);
        poGrown = page.m_po.GetCurSel();
        selectionGrown = page.m_list.GetCurSel();
        noGrown = page.m_no.GetWindowText();
        // "Delete" takes its solid from the No edit. Growing left 4 there, so 2 is typed to hit
        // the solid in the middle.
        TypeText(page, IDC_NORMAL_PEC_NO, "2");
        ClickControl(page, IDC_NORMAL_PEC_DELETE);
        afterDelete = Lines(page);
        poDeleted = page.m_po.GetCurSel();
        selectionDeleted = page.m_list.GetCurSel();
    });
    // 200 solids of four lines. The assertion also protects the fixed indices up to 799 below.
    ASSERT_EQ(grown.size(), 800u);
    EXPECT_EQ(grown[12], "4\ti\t0\t0\t0\t0\t0\t0\t0\t0");
    // The k row of solid 200 is 4 * 199 + 2 = 798, with its separator at 799.
    EXPECT_EQ(grown[798], "-\tk\t0\t0\t0\t0\t0\t0\t0\t0");
    EXPECT_EQ(grown[799], "\t\t\t\t\t\t\t\t\t");
    EXPECT_EQ(poGrown, 0);
    EXPECT_EQ(selectionGrown, 12);
    EXPECT_EQ(noGrown, "4");

    ASSERT_EQ(afterDelete.size(), 796u);
    const std::vector<std::string> solid2(afterDelete.begin() + 4, afterDelete.begin() + 8);
    EXPECT_EQ(solid2, (std::vector<std::string>{"2\ti\t5\t5\t5\t5\t9\t9\t9\t9", "-\tj\t5\t5\t9\t9\t5\t5\t9\t9",
                                                "-\tk\t5\t9\t9\t5\t5\t9\t9\t5", "\t\t\t\t\t\t\t\t\t"}));
    EXPECT_EQ(afterDelete[8], "3\ti\t0\t0\t0\t0\t0\t0\t0\t0");
    EXPECT_EQ(poDeleted, 0);
    EXPECT_EQ(selectionDeleted, 4);
    const CParameter& m = pass->Sheet();
    EXPECT_EQ(m.m_normalPECCount, 199);
    for (int v = 0; v < 8; ++v) {
        EXPECT_EQ(m.m_normalPECJ[v][2], Page(*pass).m_normalPECJ[v][2]);
        // Vertices P2, P3, P6 and P7 carry the upper k bound, 9 for the solid moved up from place
        // 3; the others carry 5.
        EXPECT_EQ(m.m_normalPECK[v][2], v == 1 || v == 2 || v == 5 || v == 6 ? 9 : 5);
    }
}

TEST_F(NormalPECPageTest, APendingCodeShowsItsMessageAndTheLastSolid)
{
    const struct {
        int code;
        const char* message;
    } rows[] = {
        {1, "The number of normal PECs should be within 1 and 200 !!"},
        {2, "No. 2\nX-direction input contains errors !!"},
        {3, "No. 2\nY-direction input contains errors !!"},
        {4, "No. 2\nZ-direction input contains errors !!"},
        {5, "No. 2\nX-, Y- and Z-direction are all the same !!"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        errors = CParameterErrors();
        errors.m_errNormalPEC = r.code;
        // Code 1 concerns the count, so there is no solid to name.
        errors.m_strNormalPECNo = r.code == 1 ? "" : "2";
        // Announced before Show, because the page raises the message while opening.
        ui.Expect(r.message);
        pass = Pass();
        std::string states;
        int selection = -2;
        Show(*pass, [&](CNormalPECDlg& page) {
            states = States(page);
            selection = page.m_list.GetCurSel();
        });
        const auto boxes = ui.Boxes().Boxes();
        // Exactly one box may appear; the assertion also guards the access to the first one.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Normal PEC");
        // Unlike an ordinary opening ("00000"), a pending error leaves the item controls and the
        // PO list open, so the solid can be mended at once.
        EXPECT_EQ(states, "01111");
        EXPECT_EQ(selection, 8);
        ui.Boxes().Clear();
    }
}

TEST_F(NormalPECPageTest, TheChecksAfterOkOfTheSolids)
{
    // Solid 2 starts as the box from 0 to 2. Setting i(P3) to 3 puts it above i(P7) = 2 and gives
    // code 2; the same is done with P6 and P7 along j (code 3) and P8 and P7 along k (code 4).
    // Code 5 needs equal bounds in all three directions, so a solid flat in one of them passes.
    const struct {
        const char* name;
        std::function<void(CNormalPECDlg&)> edit; // on solid 2 of 3
        int code;
    } rows[] = {
        {"three boxes pass", [](CNormalPECDlg&) {}, 0},
        {"a box up to the domain's size", [](CNormalPECDlg& p) { Put(p, 2, {0, 0, 0, 10, 10, 10}); }, 0},
        {"no solids", [](CNormalPECDlg& p) { p.m_normalPECCount = 0; }, 0},
        {"201 solids", [](CNormalPECDlg& p) { p.m_normalPECCount = 201; }, 1},
        {"i past imax", [](CNormalPECDlg& p) { Put(p, 2, {0, 0, 0, 11, 2, 2}); }, 2},
        {"i(P3) above i(P7)", [](CNormalPECDlg& p) { p.m_normalPECI[2][2] = 3; }, 2},
        {"j negative", [](CNormalPECDlg& p) { p.m_normalPECJ[0][2] = -1; }, 3},
        {"j(P6) above j(P7)", [](CNormalPECDlg& p) { p.m_normalPECJ[5][2] = 3; }, 3},
        {"k past kmax", [](CNormalPECDlg& p) { Put(p, 2, {0, 0, 0, 2, 2, 11}); }, 4},
        {"k(P8) above k(P7)", [](CNormalPECDlg& p) { p.m_normalPECK[7][2] = 3; }, 4},
        {"a point", [](CNormalPECDlg& p) { Put(p, 2, {3, 3, 3, 3, 3, 3}); }, 5},
        {"all zero, as grown", [](CNormalPECDlg& p) { Put(p, 2, {0, 0, 0, 0, 0, 0}); }, 5},
        {"a flat solid passes", [](CNormalPECDlg& p) { Put(p, 2, {3, 0, 0, 3, 2, 2}); }, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        errors = CParameterErrors();
        // A new pass for each row, so one row's edit does not reach the next.
        pass = Pass();
        r.edit(Page(*pass));
        // The result is the page to reopen, or 0 when every list passes.
        EXPECT_EQ(CheckPagesAfterOk(*pass, errors), r.code == 0 ? 0 : PAGE_NORMAL_PEC);
        EXPECT_EQ(errors.m_errNormalPEC, r.code);
        // The number text is filled for codes that concern one solid; a bad count leaves it empty
        // like a pass does.
        EXPECT_EQ(errors.m_strNormalPECNo, r.code == 0 ? "" : r.code == 1 ? "" : "2");
    }
}

} // namespace
