// The Field Plot page on a sheet filled from a parameter set: its handlers as scripts, the gate
// of its check box, the pending errors, odd axis codes from a file, and the plots handed back.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "FieldPlotDlg.h"
#include "Format.h"
#include "PageTestSupport.h"
#include "ParamFileBuilder.h"
#include "ParameterPages.h"
#include "ReadPar.h"
#include "Resource.h"

namespace {

// Drives the Field Plot page with typed text and clicks, then compares its controls with the
// sheet's mirror, the message boxes and the file written after OK. The fixture builds a parameter
// file, opens the sheet on this page and runs a script while the page is up. The script copies
// texts and states into locals, which the test checks once Show has returned. Expected messages,
// pending errors and the confirmation answer sit in the shared fixture, so they must be set before
// Show and the recorded boxes cleared between table rows.
constexpr int kNumber = IDC_FIELD_PLOT_NUMBER, kNumberChange = IDC_FIELD_PLOT_NUMBER_CHANGE, kNo = IDC_FIELD_PLOT_NO,
              kPo = IDC_FIELD_PLOT_PO, kAt = IDC_FIELD_PLOT_AT, kFreq = IDC_FIELD_PLOT_FREQ,
              kList = IDC_FIELD_PLOT_LIST, kChange = IDC_FIELD_PLOT_CHANGE, kDelete = IDC_FIELD_PLOT_DELETE;

using Plots = std::vector<ParamFileBuilder::FieldPlot>;
// Each entry is axis code, position, frequency. Codes 1, 2 and 3 are listed as x, y and z, so {2,
// 15, 2.5f} gives the second entry of kLines; change the two tables together.
const Plots kThree = {{1, 3, 2.5f}, {2, 15, 2.5f}, {3, 7, 10.0f}};
const std::vector<std::string> kLines = {"1\tx\t3\t2.50", "2\ty\t15\t2.50", "3\tz\t7\t10.00"};

class FieldPlotPageTest : public PageTest<CFieldPlotDlg> {
protected:
    FieldPlotPageTest() : PageTest({IDD_FIELD_PLOT_DELETE}) {}
    template <class Script>
    void Show(int flag, const Plots& plots, const Script& script, int circuitCode = 1)
    {
        ParamFileBuilder b;
        b.Grid(20, 20, 20);
        // The flag and the plots are set independently, so a file can carry three plots with the
        // flag at 0, which the check box test relies on.
        b.fieldPlotFlag = flag;
        b.fieldPlots = plots;
        Open(b, PAGE_FIELD_PLOT, circuitCode);
        // The qualified name is required: this class's Show hides the base's, and a plain
        // Show(script) would not compile.
        PageTest::Show(script);
    }
    static std::vector<std::string> Lines(CFieldPlotDlg& page) { return ListBoxLines(page, kList); }
    // Number "Change", Number, No, axis, At, Freq, Change, Delete, list: "1"/"0" each.
    static std::string States(CFieldPlotDlg& page)
    {
        return EnableStates(page,
                            {{kNumberChange}, {kNumber}, {kNo}, {kPo}, {kAt}, {kFreq}, {kChange}, {kDelete}, {kList}});
    }
};

const char* const kNotOnList = "The input number at not on the list !!";
const char* const kPositions = "The input positions contain errors !!";
const char* const kFrequency = "The input frequency must be greater than zero !!";

struct HandlerCase {
    const char* name;
    std::vector<PageStep> steps;
    std::vector<const char*> boxes;
    int confirmAnswer;
    std::vector<std::string> lines;
    const char* number;
    const char* no;
    const char* freq;
    // One digit per control in the order of States: "011000001" leaves Number, No and the list
    // enabled, while "011111111" also opens the axis, At, Freq, Change and Delete.
    const char* states;
};

// The axis entry `axis` (-1: none) selected.
std::vector<PageStep> Store(const char* no, int axis, const char* at, const char* freq)
{
    // No is typed first because that is what opens the item's controls. The other values stay
    // text, so "inf" or "-1" reaches the handler just as a user would type it.
    return {Type(kNo, no), Select(kPo, axis), Type(kAt, at), Type(kFreq, freq), Click(kChange)};
}

// A refused store leaves the list, the typed text and the open controls as they were; an accepted
// one closes the item again, back to "011000001". Position 999 passes on a 20-cell grid but 1000
// does not, so the store applies a fixed limit and ignores the domain. Growing from 3 to 5 moves
// No to 4, the first new plot. A refused count of 21 puts "3" back into Number.
const HandlerCase kHandlerCases[] = {
    {"opened", {}, {}, IDOK, kLines, "3", "3", "10.00", "011000001"},
    {"store at 999, 0.01 GHz", Store("2", 2, "999", "0.01"), {}, IDOK,
     {kLines[0], "2\tz\t999\t0.01", kLines[2]}, "3", "2", "0.01", "011000001"},
    {"store at 0 (left to the check after OK)", Store("1", 1, "0", "1"), {}, IDOK,
     {"1\ty\t0\t1.00", kLines[1], kLines[2]}, "3", "1", "1", "011000001"},
    {"no axis selected keeps it", Store("1", -1, "4", "1"), {}, IDOK, {"1\tx\t4\t1.00", kLines[1], kLines[2]}, "3",
     "1", "1", "011000001"},
    {"at 1000", Store("1", 0, "1000", "1"), {kPositions}, IDOK, kLines, "3", "1", "1", "011111111"},
    {"frequency 0", Store("1", 0, "4", "0"), {kFrequency}, IDOK, kLines, "3", "1", "0", "011111111"},
    {"frequency -1", Store("1", 0, "4", "-1"), {kFrequency}, IDOK, kLines, "3", "1", "-1", "011111111"},
    {"frequency inf", Store("1", 0, "4", "inf"), {kFrequency}, IDOK, kLines, "3", "1", "inf", "011111111"},
    {"plot 4", Store("4", 0, "4", "1"), {kNotOnList}, IDOK, kLines, "3", "4", "1", "011111111"},
    {"grow: z, 0, 0.0", {Type(kNumber, "5"), Click(kNumberChange)}, {}, IDOK,
     {kLines[0], kLines[1], kLines[2], "4\tz\t0\t0.0", "5\tz\t0\t0.0"}, "5", "4", "0.0", "011111111"},
    {"21 plots", {Type(kNumber, "21"), Click(kNumberChange)}, {"Must be between 1 and 20"}, IDOK, kLines, "3", "3",
     "10.00", "011000001"},
    {"shrink shows one decimal", {Type(kNumber, "2"), Click(kNumberChange)}, {}, IDOK, {kLines[0], kLines[1]}, "2",
     "2", "2.5", "011111111"},
    {"delete the first renumbers with two decimals", {Type(kNo, "1"), Click(kDelete)}, {}, IDOK,
     {"1\ty\t15\t2.50", "2\tz\t7\t10.00"}, "2", "1", "2.50", "011000001"},
    {"delete plot 9 after the confirmation", {Type(kNo, "9"), Click(kDelete)}, {kNotOnList}, IDOK, kLines, "3", "9",
     "10.00", "011111111"},
};

TEST_F(FieldPlotPageTest, HandlersLinesStatesAndMirror)
{
    for (const HandlerCase& c : kHandlerCases) {
        SCOPED_TRACE(c.name);
        for (const char* box : c.boxes)
            ui.Expect(box);
        confirmAnswer = c.confirmAnswer;
        std::vector<std::string> lines, mirror;
        CString number, no, freq;
        std::string states;
        // Neither flag value is -1, so a script that never ran cannot pass for a correct result.
        int performMirror = -1;
        Show(1, kThree, [&](CFieldPlotDlg& page) {
            RunSteps(page, c.steps);
            lines = Lines(page);
            // Read while the sheet is still open, so the mirror must already hold the change
            // without any OK. Its arrays start at 1, and the axis code indexes "?xyz" directly: 1
            // gives x and 0 would give a question mark. The frequency text must come without the
            // leading blank that %5.2f would put before 2.50, as the expected lines have none.
            const CParameter& m = pass->Sheet();
            for (int n = 1; n <= m.m_fieldPlotCount; ++n)
                mirror.push_back(Fmt("%d\t%c\t%d\t", n, "?xyz"[m.m_fieldPlotPlane[n][0]], m.m_fieldPlotPlane[n][1]) +
                                 std::string(FieldPlotFrequencyText("%5.2f", double(m.m_fieldPlotFreq[n]))));
            performMirror = m.m_performFieldPlot;
            number = TextOf(page, kNumber);
            no = TextOf(page, kNo);
            freq = TextOf(page, kFreq);
            states = States(page);
        });
        EXPECT_EQ(lines, c.lines);
        // Fatal on purpose: the loop below indexes c.lines by the mirror's size, so unequal
        // lengths must stop the test first.
        ASSERT_EQ(mirror.size(), c.lines.size());
        for (size_t n = 0; n < mirror.size(); ++n) {
            // The mirror holds the values; the lines of new plots show them with one decimal.
            std::string expected = c.lines[n];
            // The size test keeps size() - 4 from wrapping below zero. Including the tab in the
            // suffix limits the match to a frequency of exactly 0.0: "4\tz\t0\t0.0" becomes
            // "4\tz\t0\t0.00", while "10.00" and "0.01" stay untouched.
            if (expected.size() > 4 && expected.compare(expected.size() - 4, 4, "\t0.0") == 0)
                expected += "0";
            EXPECT_EQ(mirror[n], expected) << "the mirror follows every committed change";
        }
        EXPECT_EQ(performMirror, 1);
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(no, c.no);
        EXPECT_EQ(freq, c.freq);
        EXPECT_EQ(states, c.states);
        // Catches a message that was expected but did not appear; the list comparison alone would
        // miss it.
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        ui.Boxes().Clear();
    }
}

// Deleting can take the count down to 0, although the Number edit takes 1 to 20. With no plot left
// there is nothing to select, hence -1 for both the list and the axis. The locals start at -2 so
// that this -1 has to come from the page.
TEST_F(FieldPlotPageTest, DeletingTheOnlyPlotShowsZeroesAndEmptyBoxes)
{
    CString number, no, at, freq;
    int selection = -2, axis = -2;
    Show(1, {{2, 5, 1.0f}}, [&](CFieldPlotDlg& page) {
        RunSteps(page, {Type(kNo, "1"), Click(kDelete)});
        number = TextOf(page, kNumber);
        no = TextOf(page, kNo);
        at = TextOf(page, kAt);
        freq = TextOf(page, kFreq);
        selection = SelectionOf(page, kList);
        axis = SelectionOf(page, kPo);
    });
    EXPECT_EQ(number, "0");
    EXPECT_EQ(no, "0");
    EXPECT_EQ(at, "");
    EXPECT_EQ(freq, "");
    EXPECT_EQ(selection, -1);
    EXPECT_EQ(axis, -1);
    EXPECT_EQ(pass->Sheet().m_fieldPlotCount, 0);
}

// Ticking enables Number, No and the list; the item's own controls wait until a number is typed
// into No. With circuit code 2 the nine controls stay disabled although the page's flag is still
// 1, so the flag alone does not decide the states.
TEST_F(FieldPlotPageTest, TheCheckBoxGatesTheListControls)
{
    struct {
        const char* name;
        int flag, circuit;
        std::vector<PageStep> steps;
        const char* states;
        int member;
    } const cases[] = {
        {"flag 0", 0, 1, {}, "000000000", 0},
        {"ticked: Number, No and list only", 0, 1, {Click(IDC_PERFORM_FIELD_PLOT)}, "011000001", 1},
        {"ticked then No typed opens the item", 0, 1, {Click(IDC_PERFORM_FIELD_PLOT), Type(kNo, "1")}, "011111111", 1},
        {"unticked", 1, 1, {Click(IDC_PERFORM_FIELD_PLOT)}, "000000000", 0},
        {"Reference circuit", 1, 2, {}, "000000000", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string states;
        int member = -1;
        BOOL checkBox = FALSE;
        Show(c.flag, kThree, [&](CFieldPlotDlg& page) {
            RunSteps(page, c.steps);
            states = States(page);
            member = page.m_performFieldPlot;
            // The check box itself must stay enabled in all five cases, even where the nine
            // controls it gates are off.
            checkBox = page.GetDlgItem(IDC_PERFORM_FIELD_PLOT)->IsWindowEnabled();
        }, c.circuit);
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(member, c.member);
        EXPECT_TRUE(checkBox);
        // No case here presses OK, so the mirror still has the flag from the file even after the
        // box was clicked.
        EXPECT_EQ(pass->Sheet().m_performFieldPlot, c.flag) << "the page never writes the flag to the mirror";
    }
}

TEST_F(FieldPlotPageTest, PendingErrorsAndOddAxisCodes)
{
    const char* const texts[] = {"The number of field_plots should be within 1 and 20 !!",
                                 "No. 2\nThe input position not valid !!", "No. 2\nThe input frequency not valid !!",
                                 "No. 2\nThe input position is beyond the domain !!",
                                 "No. 2\nThe input axis is not valid !!"};
    for (int code = 1; code <= 5; ++code) {
        SCOPED_TRACE(code);
        errors.m_errFieldPlot = code;
        // Code 1 concerns the count as a whole, so it has no plot number and its text lacks the
        // "No. 2" prefix of the others.
        errors.m_strFieldPlotNo = code == 1 ? "" : "2";
        ui.Expect(texts[code - 1]);
        Plots odd = kThree;
        // Code 5 has no letter and no entry in the axis box. The page must still open, list the
        // plain number and leave the axis unselected, instead of changing the value or failing.
        odd[2].axis = 5;
        std::vector<std::string> lines;
        std::string states;
        int axis = -2;
        Show(1, odd, [&](CFieldPlotDlg& page) {
            lines = Lines(page);
            states = States(page);
            axis = SelectionOf(page, kPo);
        });
        EXPECT_EQ(lines.back(), "3\t5\t7\t10.00") << "an axis outside 1..3 shows its number";
        EXPECT_EQ(axis, -1);
        // A pending error opens the item's controls at once, where a page opened without one shows
        // "011000001".
        EXPECT_EQ(states, "011111111");
        const auto boxes = ui.Boxes().Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Field Plot");
        ui.Boxes().Clear();
    }
}

TEST_F(FieldPlotPageTest, OkHandsThePlotsAndTheFlagBack)
{
    Show(1, kThree, [&](CPropertySheet& sheet, CFieldPlotDlg& page) {
        TypeText(page, kNo, "2");
        // SetCurSel sends no selection notification, so the store has to read the selection when
        // Change is clicked. Entry 0 is x and is saved as code 1.
        static_cast<CListBox*>(page.GetDlgItem(kPo))->SetCurSel(0);
        TypeText(page, kAt, "11");
        TypeText(page, kFreq, "7.25");
        ClickControl(page, kChange);
        // Comes after the store because unticking disables Change together with the other
        // controls.
        ClickControl(page, IDC_PERFORM_FIELD_PLOT);
        ClickControl(sheet, IDOK);
    });
    ASSERT_EQ(result, IDOK);
    // The values travel from the sheet to the parameter set, then to the file, and are read again
    // by a new reader, so a loss at any of these stages shows up below.
    pass->CopyBack(*set);
    ASSERT_EQ(set->Write(), 1);
    CReadPar back("in_par_m.dat");
    EXPECT_EQ(back.field_plot_flag, 0) << "unticked: the plots stay, the flag is 0";
    ASSERT_EQ(back.field_plot_no, 3);
    // The reader's arrays start at 0: index 1 is plot 2, with the axis in [0] and the position in
    // [1]. Index 2 is plot 3, which must come through unchanged.
    EXPECT_EQ(back.field_plot_prop[1][0], 1);
    EXPECT_EQ(back.field_plot_prop[1][1], 11);
    EXPECT_FLOAT_EQ(back.field_plot_freq[1], 7.25f);
    EXPECT_EQ(back.field_plot_prop[2][0], 3);
    EXPECT_FLOAT_EQ(back.field_plot_freq[2], 10.0f);
}

} // namespace
