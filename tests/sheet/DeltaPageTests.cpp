// The Delta page on a sheet filled from a parameter set: its handlers as short scripts of typed
// text and clicks, the pending errors it shows when it opens, the Reference circuit's lock, and
// the segment check after OK with what it leaves on the page and in the set.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "DeltaDlg.h"
#include "Format.h"
#include "PageChecks.h"
#include "PageTestSupport.h"
#include "ParamFileBuilder.h"
#include "ParameterPages.h"
#include "ReadPar.h"
#include "Resource.h"

namespace {

using Segments = std::vector<std::array<int, 2>>; // Begin, End; 1 mm each

// The X list's controls.
constexpr int kNumber = IDC_DELTA_X_NUMBER, kNumberChange = IDC_DELTA_X_NUMBER_CHANGE, kNo = IDC_DELTA_X_NO,
              kList = IDC_DELTA_X_LIST, kBegin = IDC_DELTA_X_BEGIN, kEnd = IDC_DELTA_X_END, kSize = IDC_DELTA_X_SIZE,
              kChange = IDC_DELTA_X_CHANGE, kDelete = IDC_DELTA_X_DELETE;

// Opens the Delta page on a set made by ParamFileBuilder and plays a script on it while the sheet
// is up. The scripts copy texts, list lines and enable states into locals, and most expectations
// follow once Show has returned. Members such as errors, confirmations and confirmAnswer outlive
// one Show, so a test that loops over a table resets what the next row must not inherit.
class DeltaPageTest : public PageTest<CDeltaDlg> {
protected:
    DeltaPageTest() : PageTest({IDD_DELTA_DELETE}) {}
    // Shows the sheet at the Delta page for a file with these X segments; the script drives it.
    template <class Script>
    void Show(const Segments& x, const Script& script, int circuitCode = 1, int cells = 12)
    {
        // The default of 12 cells is where kThree and kOne end, so those lists fit the grid. A
        // list that stops at 11 is one cell short and fails the check after OK with code 7.
        ParamFileBuilder b;
        b.imax = cells;
        for (const auto& s : x)
            b.dx.push_back({s[0], s[1], 1e-3f});
        Open(b, PAGE_DELTA, circuitCode);
        // The qualifier is needed: the Show declared in this class hides the overloads of the
        // base, and an unqualified call with only a script would not find them.
        PageTest::Show(script);
    }
    static std::vector<std::string> Lines(CDeltaDlg& page, int id = kList) { return ListBoxLines(page, id); }
    // The X block of the mirror as list lines.
    std::vector<std::string> MirrorLines()
    {
        std::vector<std::string> lines;
        const CParameter& m = pass->Sheet();
        // The mirror's arrays count from 1, so item n stands at index n. The deltax_ arrays of the
        // set, read in the last test, count from 0.
        for (int n = 1; n <= m.m_deltaXCount; ++n)
            lines.push_back(Fmt("%d\t%d\t%d\t%6.3e", n, m.m_deltaXBegin[n], m.m_deltaXEnd[n], double(m.m_deltaXSize[n])));
        return lines;
    }
    // Number "Change", the item edits, item "Change" and "Delete".
    static std::string States(CDeltaDlg& page, const std::array<int, 6>& ids = {kNumberChange, kBegin, kEnd, kSize,
                                                                                 kChange, kDelete})
    {
        // Gives four digits, one per group, in the order of the ids. "0000" is a list with no item
        // open; "0111" is an open item, whose edits and buttons are enabled while the number
        // "Change" is disabled.
        return EnableStates(page, {{ids[0]}, {ids[1], ids[2], ids[3]}, {ids[4]}, {ids[5]}});
    }
};

// Three segments that join without a gap and cover cells 0 to 12, so a test that starts here has
// only the faults its own steps bring in.
const Segments kThree = {{0, 4}, {4, 8}, {8, 12}};
const Segments kOne = {{0, 12}};

PageStep DoubleClick(int line) { return DoubleClickLine(kList, line); }

// The file's segments and the steps, then what the page must hold afterwards. The expected lines
// serve for both the list box and the mirror. No counts from 1 but selection is a list index from
// 0, with -1 for none. The texts of No and Begin are compared as they stand in the edits, so a
// stored "04" stays "04" while its line shows 4.
struct HandlerCase {
    const char* name;
    Segments file;
    std::vector<PageStep> steps;
    std::vector<const char*> boxes; // the messages, in order
    int confirmations;              // delete confirmations shown
    int confirmAnswer;
    std::vector<std::string> lines;
    const char* number;
    const char* no;
    const char* begin;
    const char* states;
    int selection;
};

const char* const kLine1 = "1\t0\t4\t1.000e-03";
const char* const kLine2 = "2\t4\t8\t1.000e-03";
const char* const kLine3 = "3\t8\t12\t1.000e-03";
// Answers a count outside the range; the cases try 0 and 101. The old count then returns to the
// edit and the list keeps its lines.
const char* const kRange = "Must be between 1 and 100";
// Answers an item number outside 1 to the count, here 0 and 4 on a list of three.
const char* const kNotOnList = "The input number is not on the list !!";
// One message covers a text that is no whole number, a value out of range and a Begin that is not
// below End, so the cases tell these apart only by what they type.
const char* const kBad = "The input parameters contain errors !!";

// Items open on item 2 and its fields typed, then "Change".
std::vector<PageStep> Store(const char* begin, const char* end, const char* size)
{
    // Types all three fields because a new No does not load the item: after "2" alone, Begin still
    // shows the 8 of item 3. The order matters too, as TypedNumbersAreTakenOnlyWhole replaces step
    // 1 (Begin) or step 3 (Size) by index.
    return {Type(kNo, "2"), Type(kBegin, begin), Type(kEnd, end), Type(kSize, size), Click(kChange)};
}

// A page without errors opens at its last item, hence No "3", Begin "8" and selection 2. Growing
// from 1 to 3 adds zero items and opens the first new one, No. 2. A refused store keeps the item
// open with the typed texts, while an accepted one closes it and selects its line. Deleting
// renumbers the rest, so the old item 2 becomes "1\t4\t8". A double-click brings back the real
// count over a typed "7".
const HandlerCase kHandlerCases[] = {
    {"opened", kThree, {}, {}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "3", "8", "0000", 2},
    {"grow", kOne, {Type(kNumber, "3"), Click(kNumberChange)}, {}, 0, IDOK,
     {"1\t0\t12\t1.000e-03", "2\t0\t0\t0.000e+00", "3\t0\t0\t0.000e+00"}, "3", "2", "0", "0111", 1},
    {"count above the range", kThree, {Type(kNumber, "101"), Click(kNumberChange)}, {kRange}, 0, IDOK,
     {kLine1, kLine2, kLine3}, "3", "3", "8", "0000", 2},
    {"count 0", kThree, {Type(kNumber, "0"), Click(kNumberChange)}, {kRange}, 0, IDOK, {kLine1, kLine2, kLine3}, "3",
     "3", "8", "0000", 2},
    {"typing No opens the item with its texts", kThree, {Type(kNo, "2")}, {}, 0, IDOK, {kLine1, kLine2, kLine3}, "3",
     "2", "8", "0111", 2},
    {"store", kThree, Store("04", "7", "2e-3"), {}, 0, IDOK, {kLine1, "2\t4\t7\t2.000e-03", kLine3}, "3", "2", "04",
     "0000", 1},
    {"store the largest size", kThree, Store("4", "8", "1e10"), {}, 0, IDOK, {kLine1, "2\t4\t8\t1.000e+10", kLine3},
     "3", "2", "4", "0000", 1},
    {"store Begin = End", kThree, Store("7", "7", "1e-3"), {kBad}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2", "7",
     "0111", 2},
    {"store Begin 1000", kThree, Store("1000", "1001", "1e-3"), {kBad}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2",
     "1000", "0111", 2},
    {"store End -1", kThree, Store("-2", "-1", "1e-3"), {kBad}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2", "-2",
     "0111", 2},
    {"store size 0", kThree, Store("4", "8", "0"), {kBad}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2", "4", "0111",
     2},
    {"store size -1", kThree, Store("4", "8", "-1"), {kBad}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2", "4", "0111",
     2},
    {"store size 2e10", kThree, Store("4", "8", "2e10"), {kBad}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2", "4",
     "0111", 2},
    {"store size nan", kThree, Store("4", "8", "nan"), {kBad}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2", "4",
     "0111", 2},
    {"store size inf", kThree, Store("4", "8", "inf"), {kBad}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2", "4",
     "0111", 2},
    {"store size 1e999", kThree, Store("4", "8", "1e999"), {kBad}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2", "4",
     "0111", 2},
    {"store item 0", kThree, {Type(kNo, "0"), Click(kChange)}, {kNotOnList}, 0, IDOK, {kLine1, kLine2, kLine3}, "3",
     "0", "8", "0111", 2},
    {"store item 4", kThree, {Type(kNo, "4"), Click(kChange)}, {kNotOnList}, 0, IDOK, {kLine1, kLine2, kLine3}, "3",
     "4", "8", "0111", 2},
    {"delete the first", kThree, {Type(kNo, "1"), Click(kDelete)}, {}, 1, IDOK,
     {"1\t4\t8\t1.000e-03", "2\t8\t12\t1.000e-03"}, "2", "1", "4", "0000", 0},
    {"delete the only one", kOne, {Type(kNo, "1"), Click(kDelete)}, {}, 1, IDOK, {}, "0", "", "", "0000", -1},
    {"double-click on a line", kThree, {Type(kNumber, "7"), DoubleClick(0)}, {}, 0, IDOK, {kLine1, kLine2, kLine3}, "3",
     "1", "0", "0111", 0},
    {"double-click below the lines, none selected", kOne,
     {Select(kList, -1), DoubleClickBelow(kList)}, {}, 0, IDOK, {"1\t0\t12\t1.000e-03"}, "1", "1", "0", "0111",
     -1},
};

TEST_F(DeltaPageTest, HandlersLinesStatesAndMirror)
{
    for (const HandlerCase& c : kHandlerCases) {
        SCOPED_TRACE(c.name);
        // The messages have to be announced before Show, because the steps that raise them run
        // inside it.
        for (const char* box : c.boxes)
            ui.Expect(box);
        confirmations = 0;
        confirmAnswer = c.confirmAnswer;
        std::vector<std::string> lines, mirror;
        CString number, no, begin;
        std::string states;
        // Starts at -2, which is neither a line nor the -1 of an empty selection, so a script that
        // never ran cannot match a case.
        int selection = -2;
        Show(c.file, [&](CDeltaDlg& page) {
            RunSteps(page, c.steps);
            lines = Lines(page);
            mirror = MirrorLines();
            number = TextOf(page, kNumber);
            no = TextOf(page, kNo);
            begin = TextOf(page, kBegin);
            states = States(page);
            selection = SelectionOf(page, kList);
        });
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(mirror, c.lines) << "the mirror follows every committed change";
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(no, c.no);
        EXPECT_EQ(begin, c.begin);
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(selection, c.selection);
        EXPECT_EQ(confirmations, c.confirmations);
        // Checked only where a confirmation is due, since otherwise the caption could be one left
        // by an earlier case.
        if (c.confirmations > 0) {
            EXPECT_EQ(confirmCaption, "Delta Deleting");
        }
        // An announced message that never appeared is still pending here. Clear then keeps this
        // case's boxes out of the next one.
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        ui.Boxes().Clear();
    }
}

// Item 2 (4, 8, 1 mm) typed with one text in Begin (an integer field) or Size (a real field),
// then "Change": a text that is wholly a number is stored as read, one with more after its
// number is refused and changes nothing.
struct TypedCase {
    const char* name;
    int field; // kBegin or kSize
    const char* text;
    const char* line2; // null when refused
};

// Begin and Size part ways on an empty text: both read it as 0, but Size must be above 0 while
// Begin may be 0. The item stored as 0 to 8 then overlaps item 1, which ends at 4, and is still
// accepted: "Change" looks at one item alone, and the list as a whole is judged after OK.
const TypedCase kTypedCases[] = {
    {"size with a decimal comma", kSize, "4,5e-4", nullptr},
    {"size with a unit", kSize, "2.4GHz", nullptr},
    {"size in blanks", kSize, " 5 ", "2\t4\t8\t5.000e+00"},
    {"size with a plus sign", kSize, "+5", "2\t4\t8\t5.000e+00"},
    {"size with an exponent", kSize, "1e-3", "2\t4\t8\t1.000e-03"},
    {"size without leading digit", kSize, ".5", "2\t4\t8\t5.000e-01"},
    {"size with a trailing point", kSize, "5.", "2\t4\t8\t5.000e+00"},
    {"size empty: 0, refused by the range", kSize, "", nullptr},
    {"size of blanks: 0, refused by the range", kSize, "  ", nullptr},
    {"begin with a fraction", kBegin, "1.5", nullptr},
    {"begin with a unit", kBegin, "2.4GHz", nullptr},
    {"begin with an exponent", kBegin, "1e-3", nullptr},
    {"begin without leading digit", kBegin, ".5", nullptr},
    {"begin with a trailing point", kBegin, "5.", nullptr},
    {"begin in blanks", kBegin, " 5 ", "2\t5\t8\t1.000e-03"},
    {"begin with a plus sign", kBegin, "+5", "2\t5\t8\t1.000e-03"},
    {"begin empty: 0, taken by the range", kBegin, "", "2\t0\t8\t1.000e-03"},
};

TEST_F(DeltaPageTest, TypedNumbersAreTakenOnlyWhole)
{
    for (const TypedCase& c : kTypedCases) {
        SCOPED_TRACE(c.name);
        if (!c.line2)
            ui.Expect(kBad);
        std::vector<std::string> lines, mirror;
        std::vector<PageStep> steps = Store("4", "8", "1e-3");
        // Steps are No, Begin, End, Size, Change, so index 1 is Begin and index 3 is Size; the
        // other fields keep valid values and cannot cause the refusal.
        steps[c.field == kBegin ? 1 : 3] = Type(c.field, c.text);
        Show(kThree, [&](CDeltaDlg& page) {
            RunSteps(page, steps);
            lines = Lines(page);
            mirror = MirrorLines();
        });
        const std::vector<std::string> expected = {kLine1, c.line2 ? c.line2 : kLine2, kLine3};
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(mirror, expected);
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        ui.Boxes().Clear();
    }
}

// One pending code with the texts that fill its message. A code uses only some of them: 5 takes
// endingOf and beginningOf, 7 takes expectedEnd, and 2, 3 and 8 take no.
struct PendingCase {
    int axis; // 0 X, 1 Y, 2 Z
    int code;
    const char* no;
    const char* endingOf;
    const char* beginningOf;
    const char* expectedEnd;
    const char* message;
    int shown; // the item shown and selected, 0 for none
};

// The item shown depends on the code. Codes 2, 3 and 8 show the item in no, 5 shows the one in
// beginningOf, 6 the first, and 1, 4 and 7 the last, which is 3 here.
const PendingCase kPendingCases[] = {
    {0, 1, "", "", "", "", "The number of delta should be within 1 and 100 !!", 3},
    {0, 2, "2", "", "", "", "No. 2\nBegin and End can't be both zero !!", 2},
    {1, 3, "1", "", "", "", "No. 1\nSize can't be zero !!", 1},
    {0, 4, "", "", "", "", "Overlap in the beginnig !!", 3},
    {2, 5, "", "1", "2", "", "The beginning of No.2 is not equal to the ending of No.1 !", 2},
    {0, 6, "", "", "", "", "The beginning is not 0 !!", 1},
    {0, 7, "", "", "", "12", "The ending is not 12 !!", 3},
    {1, 8, "2", "", "", "", "No. 2\nBegin must be less than End !!", 2},
    // A number that names no segment shows the last one.
    {0, 2, "9", "", "", "", "No. 9\nBegin and End can't be both zero !!", 3},
};

TEST_F(DeltaPageTest, PendingErrorsShowWhenThePageOpens)
{
    const char* const captions[3] = {"Delta X", "Delta Y", "Delta Z"};
    // Columns 0 and 1 are No and the list; columns 2 to 7 follow the order States expects, so they
    // can be handed over as they are.
    const int ids[3][8] = {
        {IDC_DELTA_X_NO, IDC_DELTA_X_LIST, IDC_DELTA_X_NUMBER_CHANGE, IDC_DELTA_X_BEGIN, IDC_DELTA_X_END,
         IDC_DELTA_X_SIZE, IDC_DELTA_X_CHANGE, IDC_DELTA_X_DELETE},
        {IDC_DELTA_Y_NO, IDC_DELTA_Y_LIST, IDC_DELTA_Y_NUMBER_CHANGE, IDC_DELTA_Y_BEGIN, IDC_DELTA_Y_END,
         IDC_DELTA_Y_SIZE, IDC_DELTA_Y_CHANGE, IDC_DELTA_Y_DELETE},
        {IDC_DELTA_Z_NO, IDC_DELTA_Z_LIST, IDC_DELTA_Z_NUMBER_CHANGE, IDC_DELTA_Z_BEGIN, IDC_DELTA_Z_END,
         IDC_DELTA_Z_SIZE, IDC_DELTA_Z_CHANGE, IDC_DELTA_Z_DELETE},
    };
    for (const PendingCase& p : kPendingCases) {
        SCOPED_TRACE(p.message);
        // Clears the code of the previous case, which would otherwise raise a second message and
        // open another axis.
        errors = CParameterErrors();
        int* codes[3] = {&errors.m_errDeltaX, &errors.m_errDeltaY, &errors.m_errDeltaZ};
        CString* texts[3][4] = {
            {&errors.m_strDeltaXNo, &errors.m_strDeltaXEndingOf, &errors.m_strDeltaXBeginningOf,
             &errors.m_strDeltaXExpectedEnd},
            {&errors.m_strDeltaYNo, &errors.m_strDeltaYEndingOf, &errors.m_strDeltaYBeginningOf,
             &errors.m_strDeltaYExpectedEnd},
            {&errors.m_strDeltaZNo, &errors.m_strDeltaZEndingOf, &errors.m_strDeltaZBeginningOf,
             &errors.m_strDeltaZExpectedEnd},
        };
        *codes[p.axis] = p.code;
        *texts[p.axis][0] = p.no;
        *texts[p.axis][1] = p.endingOf;
        *texts[p.axis][2] = p.beginningOf;
        *texts[p.axis][3] = p.expectedEnd;
        ui.Expect(p.message);
        CString no;
        int selection = -2;
        std::string states, otherStates;
        // Every axis gets the three X segments (the builder repeats them on Y and Z below).
        ParamFileBuilder b;
        b.imax = b.jmax = b.kmax = 12;
        for (const auto& s : kThree) {
            b.dx.push_back({s[0], s[1], 1e-3f});
            b.dy.push_back({s[0], s[1], 1e-3f});
            b.dz.push_back({s[0], s[1], 1e-3f});
        }
        Open(b, PAGE_DELTA);
        PageTest::Show([&](CDeltaDlg& page) {
            const int* a = ids[p.axis];
            no = TextOf(page, a[0]);
            selection = SelectionOf(page, a[1]);
            states = States(page, {a[2], a[3], a[4], a[5], a[6], a[7]});
            // The next axis, with Z wrapping round to X, must stay closed: an error opens its own
            // list only.
            const int* other = ids[(p.axis + 1) % 3];
            otherStates = States(page, {other[2], other[3], other[4], other[5], other[6], other[7]});
        });
        const auto boxes = ui.Boxes().Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, captions[p.axis]);
        EXPECT_EQ(boxes[0].flags & MB_ICONMASK, MB_ICONERROR);
        EXPECT_EQ(no, Fmt("%d", p.shown));
        EXPECT_EQ(selection, p.shown - 1);
        EXPECT_EQ(states, "0111") << "the failing list opens";
        EXPECT_EQ(otherStates, "0000");
        ui.Boxes().Clear();
    }
}

TEST_F(DeltaPageTest, TheReferenceCircuitsPageIsLocked)
{
    // On an unlocked page this error would open the X list ("0111"), so the test also shows that
    // the lock wins over a pending error.
    errors.m_errDeltaX = 6;
    ui.Expect("The beginning is not 0 !!");
    int enabled = -1;
    std::vector<std::string> lines;
    Show(kThree, [&](CDeltaDlg& page) {
        enabled = 0;
        // Walks the resource IDs, so these two must stay the lowest and highest of the 27; a
        // control numbered outside them would go unchecked. An ID without a control gives null and
        // is skipped.
        for (int id = IDC_DELTA_X_END; id <= IDC_DELTA_Z_BEGIN; ++id)
            if (CWnd* c = page.GetDlgItem(id); c && c->IsWindowEnabled())
                ++enabled;
        lines = Lines(page);
    }, 2);
    EXPECT_EQ(enabled, 0) << "all 27 controls, the list boxes too";
    EXPECT_EQ(lines, (std::vector<std::string>{kLine1, kLine2, kLine3})) << "shown, not edited";
}

// OK through the checks after OK: a list entered out of order passes and is saved sorted; a
// failing list leaves its code and texts, and the next pass opens at the page with the failing
// segment shown.
TEST_F(DeltaPageTest, TheChecksAfterOkSortPassAndReopen)
{
    const struct {
        const char* name;
        Segments file;
        std::vector<PageStep> steps;
        // The page the check sends the user back to, 0 when the lists pass.
        int page;
        int code;
        const char* message;
        Segments saved;
        int shown;
    } rows[] = {
        {"out of order", {{4, 8}, {0, 4}, {8, 12}}, {}, 0, 0, "", {{0, 4}, {4, 8}, {8, 12}}, 0},
        {"gap", {{0, 4}, {5, 12}}, {}, PAGE_DELTA, 5, "The beginning of No.2 is not equal to the ending of No.1 !",
         {{0, 4}, {5, 12}}, 2},
        {"same begin, kept in list order", {{0, 12}, {0, 4}}, {}, PAGE_DELTA, 4, "Overlap in the beginnig !!",
         {{0, 12}, {0, 4}}, 2},
        {"grown and not edited", kOne, {Type(kNumber, "3"), Click(kNumberChange)}, PAGE_DELTA, 2,
         "No. 2\nBegin and End can't be both zero !!", {{0, 12}, {0, 0}, {0, 0}}, 2},
        {"end short of imax", {{0, 11}}, {}, PAGE_DELTA, 7, "The ending is not 12 !!", {{0, 11}}, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        errors = CParameterErrors();
        Show(r.file, [&](CPropertySheet& sheet, CDeltaDlg& page) {
            RunSteps(page, r.steps);
            // OK has to be clicked inside the script, while the sheet is still up; the checks
            // below work on what it left in the pass.
            ClickControl(sheet, IDOK);
        });
        ASSERT_EQ(result, IDOK);
        EXPECT_EQ(CheckPagesAfterOk(*pass, errors), r.page);
        EXPECT_EQ(errors.m_errDeltaX, r.code);
        // Copies after the check, so the set receives the sorted order, and a failing list is
        // copied as well: the next pass must show the user's own entries.
        pass->CopyBack(*set);
        ASSERT_EQ(set->deltax_no, int(r.saved.size()));
        for (size_t n = 0; n < r.saved.size(); ++n) {
            EXPECT_EQ(set->deltax_is[n], r.saved[n][0]) << n;
            EXPECT_EQ(set->deltax_ie[n], r.saved[n][1]) << n;
        }
        if (r.page == 0)
            continue;
        // The next pass, from the copied values and the pending errors.
        ui.Expect(r.message);
        CString no;
        // Built from the set just filled, with errors deliberately not reset, since the pending
        // code is what brings up the message and picks the item.
        auto next = NewPass(r.page);
        PageTest::Show(*next, [&](CDeltaDlg& page) { no = TextOf(page, kNo); });
        EXPECT_EQ(no, Fmt("%d", r.shown));
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        ui.Boxes().Clear();
    }
}

} // namespace
