// The Observation page on a sheet filled from a parameter set: its handlers as scripts, the rule
// of at most two progress points, the pending errors, the Reference circuit's lock, and the
// progress points handed back to the set in item order.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Format.h"
#include "ObservationDlg.h"
#include "PageTestSupport.h"
#include "ParamFileBuilder.h"
#include "ParameterPages.h"
#include "ReadPar.h"
#include "Resource.h"

namespace {

// Short names for the controls, used by the scripts and by the state and lock checks below.
constexpr int kNumber = IDC_OBSERVATION_NUMBER, kNumberChange = IDC_OBSERVATION_NUMBER_CHANGE,
              kNo = IDC_OBSERVATION_NO, kList = IDC_OBSERVATION_LIST, kPo = IDC_OBSERVATION_PO,
              kIs = IDC_OBSERVATION_IS, kIe = IDC_OBSERVATION_IE, kJs = IDC_OBSERVATION_JS,
              kJe = IDC_OBSERVATION_JE, kKs = IDC_OBSERVATION_KS, kKe = IDC_OBSERVATION_KE,
              kProgress = IDC_OBSERVATION_PROGRESS, kChange = IDC_OBSERVATION_CHANGE,
              kDelete = IDC_OBSERVATION_DELETE;
// The controls that open and close together with an item. States reads them as one group, and the
// lock test counts them one by one.
const int kItemControls[] = {kPo, kIs, kIe, kJs, kJe, kKs, kKe, kProgress, kChange, kDelete};

using Observations = std::vector<ParamFileBuilder::Observation>;

// Three points, the first and the third the progress points (given in the file as 3 and 1).
const Observations kThree = {{3, 1, 1, 1, 1, 0, 2}, {1, 2, 3, 1, 1, 1, 1}, {2, 0, 0, 4, 4, 0, 0}};
// Number, component, is, ie, js, je, ks, ke and the mark, with tabs between. Directions 1, 2 and 3
// show as Ex, Ey and Ez, and an unmarked item ends in a blank, not in an empty field.
const char* const kLine1 = "1\tEz\t1\t1\t1\t1\t0\t2\t*";
const char* const kLine2 = "2\tEx\t2\t3\t1\t1\t1\t1\t ";
const char* const kLine3 = "3\tEy\t0\t0\t4\t4\t0\t0\t*";

class ObservationPageTest : public PageTest<CObservationDlg> {
protected:
    ObservationPageTest() : PageTest({IDD_OBSERVATION_DELETE}) {}
    // Writes the points to a parameter set, opens the page on it and runs the script while the
    // page is shown. The two progress values are item numbers, with 0 for none.
    template <class Script>
    void Show(const Observations& points, int p1, int p2, const Script& script, int circuitCode = 1,
              const std::function<void(CObservationDlg&)>& before = {})
    {
        ParamFileBuilder b;
        b.observations = points;
        b.progress1 = p1;
        b.progress2 = p2;
        Open(b, PAGE_OBSERVATION, circuitCode);
        // Runs after the page has been filled from the set and before it is shown, so a test can
        // plant a state that the file cannot express.
        if (before)
            before(PageOf(*pass, PAGE_OBSERVATION));
        // The base version must be named, since the Show declared here hides it.
        PageTest::Show(script);
    }
    static std::vector<std::string> Lines(CObservationDlg& page) { return ListBoxLines(page, kList); }
    // Writes the mirror in the same format as the page's list, so that one set of expected lines
    // serves for both.
    std::vector<std::string> MirrorLines()
    {
        std::vector<std::string> lines;
        const CParameter& m = pass->Sheet();
        // Directions count from 1, so entry 0 is a filler. The table covers 0 to 3, which is
        // enough for the points in kThree.
        const char* const names[] = {"?", "Ex", "Ey", "Ez"};
        for (int n = 1; n <= m.m_observationCount; ++n)
            lines.push_back(Fmt("%d\t%s\t%d\t%d\t%d\t%d\t%d\t%d\t%s", n, names[m.m_observationDirection[n]],
                                m.m_observationIs[n], m.m_observationIe[n], m.m_observationJs[n],
                                m.m_observationJe[n], m.m_observationKs[n], m.m_observationKe[n],
                                m.m_observationProgress[n] == 1 ? "*" : " "));
        return lines;
    }
    // Number "Change", then the item controls.
    static std::string States(CObservationDlg& page)
    {
        // Two digits: "01" means number "Change" is closed and the item controls are open.
        return EnableStates(page, {{kNumberChange}, {std::begin(kItemControls), std::end(kItemControls)}});
    }
};

// Item n opened with these indices, component and mark, then "Change".
std::vector<PageStep> Store(const char* no, const char* is, const char* ie, int component, bool progress)
{
    // The j and k bounds are fixed at 1, 1, 0 and 2, so a stored item's line ends in these four
    // and the mark. The component is the index in the PO list, one below the direction: 0 is Ex, 1
    // is Ey, 2 is Ez, and -1 makes no choice. The number comes first to open the item, and
    // "Change" last to store it.
    return {Type(kNo, no), Type(kIs, is), Type(kIe, ie), Type(kJs, "1"), Type(kJe, "1"), Type(kKs, "0"),
            Type(kKe, "2"), Select(kPo, component), Tick(kProgress, progress), Click(kChange)};
}

const char* const kNotOnList = "The input number is not on the list !!";
const char* const kPosition = "The input position is not valid !!";
const char* const kThird = "Error !! Progress number exceeds 2 !!";
// The answer to a count outside the limits; 51 is the value tried.
const char* const kRange = "Must be between 1 and 50";

struct HandlerCase {
    const char* name;
    std::vector<PageStep> steps;
    // Messages in the order expected, empty when the steps must raise none.
    std::vector<const char*> boxes;
    // How often the delete confirmation must appear. Shrinking the list asks for it as well as
    // "Delete" does.
    int confirmations;
    int confirmAnswer;
    std::vector<std::string> lines;
    const char* number;
    const char* no;
    // Two digits as given by States: "00" after an accepted store, "01" while an item is open or
    // was refused.
    const char* states;
    int selection;
    // The page's running count of marked items, which decides whether another mark is accepted.
    int progressCount;
};

// A store checks the order of a pair and the range 0 to 999: 999 is taken, while 1000, -1 and 11
// to 10 are refused. It does not look at the domain or at zero pairs. Shrinking to 2 removes item
// 3 with its mark, so the progress count drops from 2 to 1.
const HandlerCase kHandlerCases[] = {
    {"opened", {}, {}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "3", "00", 2, 2},
    {"grow: Ez, zeros, no mark", {Type(kNumber, "4"), Click(kNumberChange)}, {}, 0, IDOK,
     {kLine1, kLine2, kLine3, "4\tEz\t0\t0\t0\t0\t0\t0\t "}, "4", "4", "01", 3, 2},
    {"count 51", {Type(kNumber, "51"), Click(kNumberChange)}, {kRange}, 0, IDOK, {kLine1, kLine2, kLine3}, "3",
     "3", "00", 2, 2},
    {"shrink frees the mark of a removed item", {Type(kNumber, "2"), Click(kNumberChange)}, {}, 1, IDOK,
     {kLine1, kLine2}, "2", "2", "01", 1, 1},
    {"store 999 with another component", Store("2", "0", "999", 1, false), {}, 0, IDOK,
     {kLine1, "2\tEy\t0\t999\t1\t1\t0\t2\t ", kLine3}, "3", "2", "00", 1, 2},
    {"store is = ie = 0 (left to the check after OK)", Store("2", "0", "0", 0, false), {}, 0, IDOK,
     {kLine1, "2\tEx\t0\t0\t1\t1\t0\t2\t ", kLine3}, "3", "2", "00", 1, 2},
    {"store without a component keeps it", Store("2", "4", "5", -1, false), {}, 0, IDOK,
     {kLine1, "2\tEx\t4\t5\t1\t1\t0\t2\t ", kLine3}, "3", "2", "00", 1, 2},
    {"index 1000", Store("2", "0", "1000", 0, false), {kPosition}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2",
     "01", 2, 2},
    {"index -1", Store("2", "-1", "3", 0, false), {kPosition}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2", "01", 2,
     2},
    {"is 11, ie 10", Store("2", "11", "10", 0, false), {kPosition}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2",
     "01", 2, 2},
    {"item 4", Store("4", "0", "1", 0, false), {kNotOnList}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "4", "01", 2,
     2},
    {"a third progress point is refused", Store("2", "0", "9", 0, true), {kThird}, 0, IDOK,
     {kLine1, kLine2, kLine3}, "3", "2", "01", 2, 2},
    {"a marked item stays marked", Store("1", "1", "1", 2, true), {}, 0, IDOK,
     {"1\tEz\t1\t1\t1\t1\t0\t2\t*", kLine2, kLine3}, "3", "1", "00", 0, 2},
    {"unmarking frees a mark for another item",
     [] {
         // The mark of item 1 has to go first. The count then runs 2, 1, 2; marking item 2
         // straight away would make a third point and be refused.
         std::vector<PageStep> s = Store("1", "1", "1", 2, false);
         for (const PageStep& t : Store("2", "2", "3", 0, true))
             s.push_back(t);
         return s;
     }(),
     {}, 0, IDOK, {"1\tEz\t1\t1\t1\t1\t0\t2\t ", "2\tEx\t2\t3\t1\t1\t0\t2\t*", kLine3}, "3", "2", "00", 1, 2},
    {"delete a marked item frees its mark", {Type(kNo, "1"), Click(kDelete)}, {}, 1, IDOK,
     {"1\tEx\t2\t3\t1\t1\t1\t1\t ", "2\tEy\t0\t0\t4\t4\t0\t0\t*"}, "2", "1", "00", 0, 1},
    {"delete item 5 after the confirmation", {Type(kNo, "5"), Click(kDelete)}, {kNotOnList}, 1, IDOK,
     {kLine1, kLine2, kLine3}, "3", "5", "01", 2, 2},
    {"double-click", {Type(kNumber, "9"), DoubleClickLine(kList, 1)}, {}, 0, IDOK,
     {kLine1, kLine2, kLine3}, "3", "2", "01", 1, 2},
};

TEST_F(ObservationPageTest, HandlersLinesStatesAndMirror)
{
    for (const HandlerCase& c : kHandlerCases) {
        SCOPED_TRACE(c.name);
        for (const char* box : c.boxes)
            ui.Expect(box);
        confirmations = 0;
        // The answer given if the steps bring up the confirmation.
        confirmAnswer = c.confirmAnswer;
        std::vector<std::string> lines, mirror;
        CString number, no;
        std::string states;
        int selection = -2, progressCount = -1;
        // The progress points are given as 3 and 1, so both marks are in use when the steps begin.
        Show(kThree, 3, 1, [&](CObservationDlg& page) {
            RunSteps(page, c.steps);
            lines = Lines(page);
            // Read while the sheet is still open, which shows that a change reaches the mirror
            // without waiting for OK.
            mirror = MirrorLines();
            number = TextOf(page, kNumber);
            no = TextOf(page, kNo);
            states = States(page);
            selection = SelectionOf(page, kList);
            progressCount = page.m_progressPointCount;
        });
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(mirror, c.lines) << "the mirror follows every committed change";
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(no, c.no);
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(selection, c.selection);
        EXPECT_EQ(progressCount, c.progressCount);
        // Compared in every case, so a confirmation where none belongs fails too.
        EXPECT_EQ(confirmations, c.confirmations);
        if (c.confirmations > 0) {
            EXPECT_EQ(confirmCaption, "Observation Deleting !!");
        }
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        // Leaves no box of this case behind for the next one.
        ui.Boxes().Clear();
    }
}

TEST_F(ObservationPageTest, ProgressPointsFromTheFileAndBackInItemOrder)
{
    struct {
        const char* name;
        // The item numbers written to the file as progress points.
        int p1, p2;
        std::vector<PageStep> steps;
        // The values expected after the round trip: marked items in rising order, with 0 filling a
        // free place. From 7 and 2 on a list of three, item 2 alone is marked and comes back as 2,
        // 0.
        int back1, back2;
    } const cases[] = {
        {"given out of order, back in order", 3, 1, {}, 1, 3},
        {"a number beyond the list marks nothing", 7, 2, {}, 2, 0},
        {"none", 0, 0, {}, 0, 0},
        {"moved from item 1 to item 2", 1, 3,
         [] {
             // Unmarks item 1 before marking item 2, because items 1 and 3 already use both marks.
             std::vector<PageStep> s = Store("1", "1", "1", 2, false);
             for (const PageStep& t : Store("2", "2", "3", 0, true))
                 s.push_back(t);
             return s;
         }(),
         2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Show(kThree, c.p1, c.p2, [&](CPropertySheet& sheet, CObservationDlg& page) {
            RunSteps(page, c.steps);
            // Ends the sheet through its OK button, so that the values are accepted before they
            // are copied back.
            ClickControl(sheet, IDOK);
        });
        ASSERT_EQ(result, IDOK);
        // Moves the sheet's values into the set; Write then puts them on disk, and the file is
        // read again to test the whole way round.
        pass->CopyBack(*set);
        ASSERT_EQ(set->Write(), 1);
        CReadPar back("in_par_m.dat");
        EXPECT_EQ(back.observe_no, 3);
        EXPECT_EQ(back.progress_point_1, c.back1);
        EXPECT_EQ(back.progress_point_2, c.back2);
        // Rows count from 0 here, so row 2 is item 3. Its column 0 is the direction (2, Ey) and
        // column 3 is js (4), which shows that the points kept their places.
        EXPECT_EQ(back.observe_prop[2][0], 2);
        EXPECT_EQ(back.observe_prop[2][3], 4);
    }
}

TEST_F(ObservationPageTest, MoreThanTwoMarksWarnBeforeThePendingError)
{
    // The pending error names an item 7 that the list does not have; the message is built from
    // this text as it stands.
    errors.m_errObservation = 4;
    errors.m_strObservationNo = "7";
    ui.Expect("Warning!! Number of progress points exceeds 2");
    ui.Expect("No. 7\nZ-direction are all zero !!");
    int progressCount = -1;
    std::string states;
    // The file marks items 1 and 3, and the hook adds item 2 before the page is shown. A file
    // holds just two progress numbers, so a third mark has to be planted this way.
    Show(kThree, 1, 3, [&](CObservationDlg& page) {
        progressCount = page.m_progressPointCount;
        states = States(page);
    }, 1, [](CObservationDlg& page) { page.m_observationProgress[2] = 1; });
    // The count reports all three marks; it is not capped at the limit of two.
    EXPECT_EQ(progressCount, 3);
    EXPECT_EQ(states, "01");
    const auto boxes = ui.Boxes().Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].caption, "Observation");
    // The flags also hold the button style, so the icon bits are masked out before comparing.
    EXPECT_EQ(boxes[1].flags & MB_ICONMASK, MB_ICONERROR);
    EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
}

TEST_F(ObservationPageTest, PendingErrorsShowTheirTexts)
{
    // The text for code n is at index n - 1.
    const char* const texts[] = {"The number of observations should be within 1 and 50 !!",
                                 "No. 2\nX-direction are all zero !!",
                                 "No. 2\nY-direction are all zero !!",
                                 "No. 2\nZ-direction are all zero !!",
                                 "No. 2\nX-, Y- and Z-direction can not be all the same !!",
                                 "No. 2\nThe input position is not valid !!"};
    for (int code = 1; code <= 6; ++code) {
        SCOPED_TRACE(code);
        errors.m_errObservation = code;
        // Code 1 is about the number of points and names no item.
        errors.m_strObservationNo = code == 1 ? "" : "2";
        ui.Expect(texts[code - 1]);
        CString no;
        // No progress points here, so the warning about too many marks cannot mix with the
        // expected message.
        Show(kThree, 0, 0, [&](CObservationDlg& page) {
            no = TextOf(page, kNo);
        });
        // The page opens on the last item even though the message names item 2.
        EXPECT_EQ(no, "3");
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        ui.Boxes().Clear();
    }
}

TEST_F(ObservationPageTest, TheReferenceCircuitsPageIsLockedAndAnOddComponentShowsItsNumber)
{
    // A copy, since kThree is shared by the other tests.
    Observations points = kThree;
    // Direction 7 has no name; the third item is used because the page shows the last item when it
    // opens.
    points[2].direction = 7;
    std::vector<std::string> lines;
    int enabled = 0, component = -2;
    Show(points, 3, 1, [&](CObservationDlg& page) {
        lines = Lines(page);
        for (int id : kItemControls)
            enabled += page.GetDlgItem(id)->IsWindowEnabled() ? 1 : 0;
        // With the ten item controls above, this makes 14 controls, and each of them must be
        // disabled for the sum to stay 0.
        for (int id : {kNumber, kNumberChange, kNo, kList})
            enabled += page.GetDlgItem(id)->IsWindowEnabled() ? 1 : 0;
        // Starts at -2 above, so the -1 expected here is a real "no selection".
        component = SelectionOf(page, kPo);
    }, 2);
    // The direction appears as its plain number where a component name would stand, and the item
    // keeps its mark.
    EXPECT_EQ(lines, (std::vector<std::string>{kLine1, kLine2, "3\t7\t0\t0\t4\t4\t0\t0\t*"}));
    EXPECT_EQ(enabled, 0);
    EXPECT_EQ(component, -1) << "the last item, shown at opening, has no entry";
}

} // namespace
