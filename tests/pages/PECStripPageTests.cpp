// The PEC strip page on a sheet: the handlers of its three lists as scripts of typed text and
// clicks (the X list in full, the Y and Z lists where they differ), the pending errors it shows
// when it opens, and the checks after OK of its lists.
#include <gtest/gtest.h>

#include <algorithm>

#include <array>
#include <functional>
#include <vector>

#include "DomainDlg.h"
#include "Format.h"
#include "NormalDielectricDlg.h"
#include "PECStripDlg.h"
#include "PageChecks.h"
#include "PageTestSupport.h"
#include "ParamFileBuilder.h"
#include "ParameterPages.h"
#include "ReadPar.h"
#include "Resource.h"

namespace {

using Strip = std::array<int, 5>; // in field order
using Strips = std::vector<Strip>;

// Per list: Number, its Change, No, list, the five item edits, Change, Delete.
constexpr int kIds[3][11] = {
    {IDC_PEC_STRIP_X_NUMBER, IDC_PEC_STRIP_X_NUMBER_CHANGE, IDC_PEC_STRIP_X_NO, IDC_PEC_STRIP_X_LIST,
     IDC_PEC_STRIP_X_I, IDC_PEC_STRIP_X_J1, IDC_PEC_STRIP_X_J2, IDC_PEC_STRIP_X_K1, IDC_PEC_STRIP_X_K2,
     IDC_PEC_STRIP_X_CHANGE, IDC_PEC_STRIP_X_DELETE},
    {IDC_PEC_STRIP_Y_NUMBER, IDC_PEC_STRIP_Y_NUMBER_CHANGE, IDC_PEC_STRIP_Y_NO, IDC_PEC_STRIP_Y_LIST,
     IDC_PEC_STRIP_Y_I1, IDC_PEC_STRIP_Y_I2, IDC_PEC_STRIP_Y_J, IDC_PEC_STRIP_Y_K1, IDC_PEC_STRIP_Y_K2,
     IDC_PEC_STRIP_Y_CHANGE, IDC_PEC_STRIP_Y_DELETE},
    {IDC_PEC_STRIP_Z_NUMBER, IDC_PEC_STRIP_Z_NUMBER_CHANGE, IDC_PEC_STRIP_Z_NO, IDC_PEC_STRIP_Z_LIST,
     IDC_PEC_STRIP_Z_I1, IDC_PEC_STRIP_Z_I2, IDC_PEC_STRIP_Z_J1, IDC_PEC_STRIP_Z_J2, IDC_PEC_STRIP_Z_K,
     IDC_PEC_STRIP_Z_CHANGE, IDC_PEC_STRIP_Z_DELETE},
};
// Column indexes into a row of kIds, in the order the rows are written; kIds[1][kF3], for example,
// is IDC_PEC_STRIP_Y_J. Inserting or moving a name here means moving the column in all three rows.
enum { kNumber, kNumberChange, kNo, kList, kF1, kF2, kF3, kF4, kF5, kChange, kDelete };

// Gives the address of a list's count, so callers can overwrite it as well as read it. l is 0 for
// X, 1 for Y, 2 for Z and is not range-checked.
int* Count(CPECStripDlg& p, int l)
{
    int* counts[3] = {&p.m_pecStripXCount, &p.m_pecStripYCount, &p.m_pecStripZCount};
    return counts[l];
}
// Gives the start of one field's array. The same f means another coordinate on each list: f = 2 is
// j2 for X, the plane j for Y and j1 for Z, which is why a Strip can only be read together with
// its list.
int* Field(CPECStripDlg& p, int l, int f)
{
    int* fields[3][5] = {{p.m_pecStripXI, p.m_pecStripXJ1, p.m_pecStripXJ2, p.m_pecStripXK1, p.m_pecStripXK2},
                         {p.m_pecStripYI1, p.m_pecStripYI2, p.m_pecStripYJ, p.m_pecStripYK1, p.m_pecStripYK2},
                         {p.m_pecStripZI1, p.m_pecStripZI2, p.m_pecStripZJ1, p.m_pecStripZJ2, p.m_pecStripZK}};
    return fields[l][f];
}
// Writes the page's members, not its controls, so it has to run before the sheet is shown.
// Elements past the new count keep what they held.
void Fill(CPECStripDlg& p, int l, const Strips& strips)
{
    *Count(p, l) = int(strips.size());
    // The vector counts from 0 and the page's arrays from 1: strips[0] goes to element 1, and
    // element 0 is left alone.
    for (size_t n = 0; n < strips.size(); ++n)
        for (int f = 0; f < 5; ++f)
            Field(p, l, f)[n + 1] = strips[n][size_t(f)];
}

// Two strips on each list in a 10-cell domain: a strip normal to X at i = 2, j 1..4, k 0..3...
const Strips kTwo[3] = {{{2, 1, 4, 0, 3}, {5, 2, 6, 1, 1}},
                        {{1, 4, 2, 0, 3}, {2, 6, 5, 1, 1}},
                        {{1, 4, 0, 3, 2}, {2, 6, 1, 1, 5}}};
const char* const kBad = "The input positions contain errors !!";
const char* const kRange = "Must be between 1 and 1000";

// Each test starts from a freshly written 10 x 10 x 10 parameter set. Tests that loop over rows
// build a new pass per row, so no row sees the lists another one changed.
class PECStripPageTest : public PageTest<CPECStripDlg> {
protected:
    PECStripPageTest() : PageTest({IDD_PEC_STRIP_DELETE}) {}
    void SetUp() override
    {
        PageTest::SetUp();
        ParamFileBuilder b;
        // These sizes are the limits the checks after OK compare with: a bound of 10 still passes,
        // 11 does not.
        b.Grid(10, 10, 10);
        WriteSet(b);
    }
    // A pass with the two strips on each list, the lists changed by `edit` before the sheet opens.
    std::unique_ptr<ParameterSheetPass> Pass(const std::function<void(CPECStripDlg&)>& edit = {})
    {
        // The pass starts at the strip page, so the scripts given to Show find it as the active
        // page.
        auto made = NewPass(PAGE_PEC_STRIP);
        auto& page = PageOf(*made, PAGE_PEC_STRIP);
        for (int l = 0; l < 3; ++l)
            Fill(page, l, kTwo[l]);
        // The edit comes after the filling, so what it sets wins over kTwo. The test for an empty
        // function is needed because calling one throws std::bad_function_call.
        if (edit)
            edit(page);
        return made;
    }
    // Each line is the strip's number from 1 and its five fields in field order, separated by
    // tabs.
    static std::vector<std::string> Lines(CPECStripDlg& page, int l) { return ListBoxLines(page, kIds[l][kList]); }
    // Number "Change", the five edits, item "Change", "Delete".
    static std::string States(CPECStripDlg& page, int l)
    {
        // Yields one digit per group, with the five edits sharing one. "0111" means that the
        // Number's Change is disabled while the edits, the item Change and Delete are enabled;
        // "0000" is how a list without an error opens.
        const int* ids = kIds[l];
        return EnableStates(page, {{ids[kNumberChange]},
                                   {ids[kF1], ids[kF2], ids[kF3], ids[kF4], ids[kF5]},
                                   {ids[kChange]},
                                   {ids[kDelete]}});
    }
};

// Only a null text means a click, so an empty string would still be typed.
struct Step {
    int control; // an index of kIds' rows; typed when text is set, clicked otherwise
    const char* text;
};
// Strip 2 typed into the item edits and stored.
std::vector<Step> Store(std::array<const char*, 5> f)
{
    // No goes first: the edits and the item Change open disabled, and No names the strip to be
    // stored. The click on Change comes last, when all five edits hold their new text.
    return {{kNo, "2"}, {kF1, f[0]}, {kF2, f[1]}, {kF3, f[2]}, {kF4, f[3]}, {kF5, f[4]}, {kChange, nullptr}};
}

// What is expected after the script has run. The lines are compared with the list box and, when a
// change was committed, with the sheet's copy too, so both must have the same format.
struct HandlerCase {
    const char* name;
    int list;
    std::vector<Step> steps;
    const char* box; // the message shown, or null
    std::vector<std::string> lines;
    const char* number;
    const char* no;
    const char* states;
};

const HandlerCase kHandlerCases[] = {
    {"opened", 0, {}, nullptr, {"1\t2\t1\t4\t0\t3", "2\t5\t2\t6\t1\t1"}, "2", "2", "0000"},
    {"count 1001", 0, {{kNumber, "1001"}, {kNumberChange, nullptr}}, kRange, {"1\t2\t1\t4\t0\t3", "2\t5\t2\t6\t1\t1"},
     "2", "2", "0000"},
    {"store", 0, Store({"07", "0", "9", "3", "3"}), nullptr, {"1\t2\t1\t4\t0\t3", "2\t7\t0\t9\t3\t3"}, "2", "2",
     "0000"},
    {"store a point and a plane past imax: only OK refuses them", 0, Store({"999", "3", "3", "3", "3"}), nullptr,
     {"1\t2\t1\t4\t0\t3", "2\t999\t3\t3\t3\t3"}, "2", "2", "0000"},
    {"i 1000", 0, Store({"1000", "0", "9", "3", "3"}), kBad, {"1\t2\t1\t4\t0\t3", "2\t5\t2\t6\t1\t1"}, "2", "2",
     "0111"},
    {"j1 above j2", 0, Store({"1", "5", "4", "3", "3"}), kBad, {"1\t2\t1\t4\t0\t3", "2\t5\t2\t6\t1\t1"}, "2", "2",
     "0111"},
    {"k2 negative", 0, Store({"1", "4", "5", "0", "-1"}), kBad, {"1\t2\t1\t4\t0\t3", "2\t5\t2\t6\t1\t1"}, "2", "2",
     "0111"},
    {"store item 3", 0, {{kNo, "3"}, {kChange, nullptr}}, "The input number is not on the list !!",
     {"1\t2\t1\t4\t0\t3", "2\t5\t2\t6\t1\t1"}, "2", "3", "0111"},
    {"delete the first", 0, {{kNo, "1"}, {kDelete, nullptr}}, nullptr, {"1\t5\t2\t6\t1\t1"}, "1", "1", "0000"},
    // Y: its ranges are i and k; j is its plane.
    {"Y: i1 above i2", 1, Store({"7", "3", "1", "0", "1"}), kBad, {"1\t1\t4\t2\t0\t3", "2\t2\t6\t5\t1\t1"}, "2", "2",
     "0111"},
    {"Y: store", 1, Store({"3", "7", "9", "1", "1"}), nullptr, {"1\t1\t4\t2\t0\t3", "2\t3\t7\t9\t1\t1"}, "2", "2",
     "0000"},
    // Z: its ranges are i and j; k is its plane.
    {"Z: j1 above j2", 2, Store({"1", "1", "4", "3", "1"}), kBad, {"1\t1\t4\t0\t3\t2", "2\t2\t6\t1\t1\t5"}, "2", "2",
     "0111"},
    {"Z: store", 2, Store({"1", "1", "3", "4", "0"}), nullptr, {"1\t1\t4\t0\t3\t2", "2\t1\t1\t3\t4\t0"}, "2", "2",
     "0000"},
};

TEST_F(PECStripPageTest, HandlersLinesStatesAndMirror)
{
    for (const HandlerCase& c : kHandlerCases) {
        SCOPED_TRACE(c.name);
        // The expected message has to be registered before the sheet is shown, since the box comes
        // up while the script is running.
        if (c.box)
            ui.Expect(c.box);
        // The counter belongs to the fixture and outlives a case; without the reset, a later case
        // would still see the confirmation of an earlier delete.
        confirmations = 0;
        pass = Pass();
        // Filled inside the callback and compared after Show, because the controls can only be
        // read while the sheet is open.
        std::vector<std::string> lines, mirror, others[3];
        CString number, no;
        std::string states;
        Show(*pass, [&](CPECStripDlg& page) {
            const int* ids = kIds[c.list];
            for (const Step& s : c.steps) {
                if (s.text)
                    TypeText(page, ids[s.control], s.text);
                else
                    ClickControl(page, ids[s.control]);
            }
            lines = Lines(page, c.list);
            // Reads the edited list as well; the comparison further down skips it.
            for (int l = 0; l < 3; ++l)
                others[l] = Lines(page, l);
            number = TextOf(page, ids[kNumber]);
            no = TextOf(page, ids[kNo]);
            states = States(page, c.list);
            // The list's block of the mirror, as lines.
            CParameter& m = pass->Sheet();
            // The sheet's CParameter repeats the page's member names but is another type, so Count
            // and Field, which take the page, cannot be used here.
            int* counts[3] = {&m.m_pecStripXCount, &m.m_pecStripYCount, &m.m_pecStripZCount};
            int* fields[3][5] = {
                {m.m_pecStripXI, m.m_pecStripXJ1, m.m_pecStripXJ2, m.m_pecStripXK1, m.m_pecStripXK2},
                {m.m_pecStripYI1, m.m_pecStripYI2, m.m_pecStripYJ, m.m_pecStripYK1, m.m_pecStripYK2},
                {m.m_pecStripZI1, m.m_pecStripZI2, m.m_pecStripZJ1, m.m_pecStripZJ2, m.m_pecStripZK}};
            // With no steps nothing was committed, and a script that ended in a message was
            // refused; in both cases the mirror is left out of the comparison.
            const bool committed = !c.steps.empty() && !c.box;
            // The loop is bounded by the mirror's own count, so a count that was not carried over
            // shows up as missing or surplus lines.
            if (committed)
                for (int n = 1; n <= *counts[c.list]; ++n) {
                    const int* const* f = fields[c.list];
                    mirror.push_back(Fmt("%d\t%d\t%d\t%d\t%d\t%d", n, f[0][n], f[1][n], f[2][n], f[3][n], f[4][n]));
                }
        });
        EXPECT_EQ(lines, c.lines);
        if (!c.steps.empty() && !c.box) {
            EXPECT_EQ(mirror, c.lines) << "the mirror follows every committed change";
        }
        // Compares just the number of lines of the other two lists, which is 2 from kTwo.
        for (int l = 0; l < 3; ++l)
            if (l != c.list) {
                EXPECT_EQ(others[l].size(), 2u) << "list " << l << " is not touched";
            }
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(no, c.no);
        EXPECT_EQ(states, c.states);
        // The caption is set only when a confirmation came up, so scripts without a delete skip
        // this.
        if (confirmations > 0) {
            EXPECT_EQ(confirmCaption, "PEC Strip Deleting !!");
        }
        // A message that was expected but not shown is still pending here and fails the case.
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        ui.Boxes().Clear();
    }
}

// Grows the X list from 2 strips to the upper limit through the controls. As strips count from 1,
// the last one is element 1000, so each array needs at least 1001 elements.
TEST_F(PECStripPageTest, NumberChangeGrowsToTheThousandItHolds)
{
    pass = Pass();
    int lines = 0;
    Show(*pass, [&](CPECStripDlg& page) {
        TypeText(page, IDC_PEC_STRIP_X_NUMBER, "1000");
        ClickControl(page, IDC_PEC_STRIP_X_NUMBER_CHANGE);
        lines = static_cast<CListBox*>(page.GetDlgItem(IDC_PEC_STRIP_X_LIST))->GetCount();
    });
    // The page object belongs to the pass and outlives its window, so its members can still be
    // read after Show; the list box count had to be taken inside.
    auto& page = static_cast<CPECStripDlg&>(*pass->Page(PAGE_PEC_STRIP));
    EXPECT_EQ(lines, 1000);
    EXPECT_EQ(page.m_pecStripXCount, 1000);
    // Strips added by growing are all zero. The handler accepts them, but the checks after OK
    // refuse such a strip with code 5.
    EXPECT_EQ(page.m_pecStripXK2[1000], 0);
    EXPECT_EQ(pass->Sheet().m_pecStripXCount, 1000);
}

TEST_F(PECStripPageTest, APendingErrorOpensItsListAndEveryListShowsItsLast)
{
    // Code 1 concerns the count and names no strip; codes 2 to 4 name the direction, and 5 a strip
    // with no extent in either of its two ranges. The message's "No. 1" comes from the number text
    // stored beside the code.
    const struct {
        int list, code;
        const char* caption;
        const char* message;
    } rows[] = {
        {0, 1, "PEC Strip (Normal-to-X)", "The number of normal-to-X PEC strips should be within 1 and 1000 !!"},
        {0, 2, "PEC Strip (Normal-to-X)", "No. 1\nX-direction input contains errors !!"},
        {0, 3, "PEC Strip (Normal-to-X)", "No. 1\nY-direction input contains errors !!"},
        {0, 4, "PEC Strip (Normal-to-X)", "No. 1\nZ-direction input contains errors !!"},
        {0, 5, "PEC Strip (Normal-to-X)", "No. 1\nY- and Z-direction are all the same !!"},
        {1, 1, "PEC Strip (Normal-to-Y)", "The number of normal-to-Y PEC strips should be within 1 and 1000 !!"},
        {1, 5, "PEC Strip (Normal-to-Y)", "No. 1\nX- and Z-direction are all the same !!"},
        {2, 1, "PEC Strip (Normal-to-Z)", "The number of normal-to-Z PEC strips should be within 1 and 1000 !!"},
        {2, 5, "PEC Strip (Normal-to-Z)", "No. 1\nX- and Y-direction are all the same !!"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.message);
        // Clears the code of the previous row, so that exactly one list has a pending error. This
        // is done before the pass is made and the sheet opens.
        errors = CParameterErrors();
        int* codes[3] = {&errors.m_errPECStripX, &errors.m_errPECStripY, &errors.m_errPECStripZ};
        CString* texts[3] = {&errors.m_strPECStripXNo, &errors.m_strPECStripYNo, &errors.m_strPECStripZNo};
        *codes[r.list] = r.code;
        *texts[r.list] = r.code == 1 ? "" : "1";
        ui.Expect(r.message);
        pass = Pass();
        std::string states[3];
        CString no[3];
        int selection[3] = {};
        Show(*pass, [&](CPECStripDlg& page) {
            for (int l = 0; l < 3; ++l) {
                states[l] = States(page, l);
                no[l] = TextOf(page, kIds[l][kNo]);
                selection[l] = SelectionOf(page, kIds[l][kList]);
            }
        });
        const auto boxes = ui.Boxes().Boxes();
        // Asserted rather than expected, because boxes[0] is read next and would be out of range
        // without a box.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, r.caption);
        EXPECT_EQ(boxes[0].flags & MB_ICONMASK, MB_ICONERROR);
        for (int l = 0; l < 3; ++l) {
            // Only the list with the error opens with its edits, Change and Delete enabled.
            EXPECT_EQ(states[l], l == r.list ? "0111" : "0000") << l;
            // No shows the last strip, 2, even where the message names strip 1.
            EXPECT_EQ(no[l], "2") << l;
            // List box selections count from 0, so 1 is the line of strip 2.
            EXPECT_EQ(selection[l], 1) << l;
        }
        ui.Boxes().Clear();
    }
}

// The checks after OK: strip 2 of the list replaced, or the list's count changed.
TEST_F(PECStripPageTest, TheChecksAfterOkOfTheThreeLists)
{
    // The five numbers follow the field order of the row's list: {0, 11, 1, 0, 1} on Y is i 0..11,
    // j = 1, k 0..1, so i2 passes the limit of 10 and the code is 2.
    const struct {
        const char* name;
        int list;
        Strip strip; // strip 2
        // -1 and 0 are counts under test themselves, so neither could stand for "unchanged".
        int count;   // the list's count, -2 to keep 2
        int code;
    } rows[] = {
        {"X passes with a plane and bounds at the domain's size", 0, {10, 0, 10, 10, 10}, -2, 0},
        {"X: a line passes", 0, {3, 4, 4, 0, 5}, -2, 0},
        {"X: no strips", 0, {0, 0, 0, 0, 0}, 0, 0},
        // Every count the layout editor makes and the reader reads.
        {"X: 1000 strips", 0, {3, 4, 4, 0, 5}, 1000, 0},
        {"X: 1001 strips", 0, {3, 4, 4, 0, 5}, 1001, 1},
        {"X: count -1", 0, {3, 4, 4, 0, 5}, -1, 1},
        {"X: i past imax", 0, {11, 0, 1, 0, 1}, -2, 2},
        {"X: i negative", 0, {-1, 0, 1, 0, 1}, -2, 2},
        {"X: j2 past jmax", 0, {1, 0, 11, 0, 1}, -2, 3},
        {"X: j1 above j2", 0, {1, 5, 4, 0, 1}, -2, 3},
        {"X: k2 past kmax", 0, {1, 0, 1, 0, 11}, -2, 4},
        {"X: k1 above k2", 0, {1, 0, 1, 5, 4}, -2, 4},
        {"X: a point", 0, {1, 3, 3, 4, 4}, -2, 5},
        {"X: all zero, as grown", 0, {0, 0, 0, 0, 0}, -2, 5},
        {"Y: i2 past imax", 1, {0, 11, 1, 0, 1}, -2, 2},
        {"Y: j past jmax", 1, {0, 1, 11, 0, 1}, -2, 3},
        {"Y: k1 above k2", 1, {0, 1, 1, 5, 4}, -2, 4},
        {"Y: a point", 1, {3, 3, 1, 4, 4}, -2, 5},
        {"Z: i1 above i2", 2, {5, 4, 0, 1, 1}, -2, 2},
        {"Z: j1 past jmax", 2, {0, 1, 11, 11, 1}, -2, 3},
        {"Z: k past kmax", 2, {0, 1, 0, 1, 11}, -2, 4},
        {"Z: a point", 2, {3, 3, 4, 4, 1}, -2, 5},
        {"Z: 1001 strips", 2, {3, 4, 4, 0, 5}, 1001, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        errors = CParameterErrors();
        // Replaces element 2 and leaves strip 1 valid, so a code from 2 to 5 can only come from
        // strip 2.
        pass = Pass([&](CPECStripDlg& p) {
            for (int f = 0; f < 5; ++f)
                Field(p, r.list, f)[2] = r.strip[size_t(f)];
            // For -2, -1 and 0 the copying loop below does not run. For 1001 it stops at
            // kPecStripCapacity, so nothing is written past the arrays while the count stays too
            // large.
            if (r.count != -2)
                *Count(p, r.list) = r.count;
            // A longer list holds copies of strip 2.
            for (int n = 3; n <= std::min(r.count, kPecStripCapacity); ++n)
                for (int f = 0; f < 5; ++f)
                    Field(p, r.list, f)[n] = r.strip[size_t(f)];
        });
        // Pointers into the fixture's errors, so they show what the check on the next lines writes
        // there.
        const int* codes[3] = {&errors.m_errPECStripX, &errors.m_errPECStripY, &errors.m_errPECStripZ};
        const CString* texts[3] = {&errors.m_strPECStripXNo, &errors.m_strPECStripYNo, &errors.m_strPECStripZNo};
        EXPECT_EQ(CheckPagesAfterOk(*pass, errors), r.code == 0 ? 0 : PAGE_PEC_STRIP);
        // The lists that were not edited must stay at code 0, which ties the failure to the right
        // list.
        for (int l = 0; l < 3; ++l)
            EXPECT_EQ(*codes[l], l == r.list ? r.code : 0) << l;
        // A wrong count belongs to the list as a whole and leaves the number text empty; the other
        // codes give the failing strip, "2". For a passing row the text is not looked at.
        if (r.code == 1) {
            EXPECT_EQ(*texts[r.list], "");
        } else if (r.code != 0) {
            EXPECT_EQ(*texts[r.list], "2");
        }
    }
}

TEST_F(PECStripPageTest, TheListsAreCheckedInOrderAfterTheBoxes)
{
    // Each row breaks at least two lists and names the one to be reported. X, Y and Z share a
    // page, so the page alone cannot tell them apart; the function picks the code that must be
    // set.
    const struct {
        const char* name;
        bool badBox;
        std::array<bool, 3> badList;
        int page;
        int* (*code)(CParameterErrors&);
    } rows[] = {
        {"X before Y and Z", false, {true, true, true}, PAGE_PEC_STRIP,
         [](CParameterErrors& e) { return &e.m_errPECStripX; }},
        {"Y before Z", false, {false, true, true}, PAGE_PEC_STRIP,
         [](CParameterErrors& e) { return &e.m_errPECStripY; }},
        {"boxes before strips", true, {true, false, false}, PAGE_NORMAL_DIELECTRIC,
         [](CParameterErrors& e) { return &e.m_errNormalDielectric; }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        errors = CParameterErrors();
        // 251 lies within the limit of 1000, so a list is refused for the strips beyond the two
        // filled in, not for its count.
        pass = Pass([&](CPECStripDlg& p) {
            for (int l = 0; l < 3; ++l)
                if (r.badList[size_t(l)])
                    *Count(p, l) = 251;
        });
        // An epsilon of 0 makes box 1 fail. The assertion makes sure that box exists, since
        // changing element 1 of an empty list would have no effect on its boxes.
        if (r.badBox) {
            auto& boxes = static_cast<CNormalDielectricDlg&>(*pass->Page(PAGE_NORMAL_DIELECTRIC));
            ASSERT_GE(boxes.m_normalDielectricCount, 1);
            boxes.m_normalDielectricEps[1] = 0.0f;
        }
        EXPECT_EQ(CheckPagesAfterOk(*pass, errors), r.page);
        // Any code will do here; which one belongs to which mistake is covered by the test before.
        EXPECT_NE(*r.code(errors), 0);
    }
}

} // namespace
