// The Normal Dielectric page on a sheet filled from a parameter set: its handlers as short
// scripts of typed text and clicks, what the list, the edits, the enable states and the mirror
// show after each, and the pending errors it shows when it opens.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "Format.h"
#include "NormalDielectricDlg.h"
#include "PageTestSupport.h"
#include "ParamFileBuilder.h"
#include "ParameterPages.h"
#include "ReadPar.h"
#include "Resource.h"

namespace {

// Checks how the Normal Dielectric page edits its list of boxes and how it reports pending errors.
// The fixture writes the boxes to a parameter file, opens the sheet on this page and runs a script
// of double-clicks, typing and button clicks. While the page is up the script copies out the list,
// edits, enable states and mirror, and the test compares them afterwards. Permeability has no edit
// on the page, so it is followed through the page's and the mirror's arrays instead. Messages and
// confirmation counts are kept in the fixture across table rows and have to be reset there.
constexpr int kNumber = IDC_NORMAL_DIELECTRIC_NUMBER, kNumberChange = IDC_NORMAL_DIELECTRIC_NUMBER_CHANGE,
              kNo = IDC_NORMAL_DIELECTRIC_NO, kList = IDC_NORMAL_DIELECTRIC_LIST, kIs = IDC_NORMAL_DIELECTRIC_IS,
              kIe = IDC_NORMAL_DIELECTRIC_IE, kJs = IDC_NORMAL_DIELECTRIC_JS, kJe = IDC_NORMAL_DIELECTRIC_JE,
              kKs = IDC_NORMAL_DIELECTRIC_KS, kKe = IDC_NORMAL_DIELECTRIC_KE, kEps = IDC_NORMAL_DIELECTRIC_EPS,
              kLoss = IDC_NORMAL_DIELECTRIC_LOSS, kChange = IDC_NORMAL_DIELECTRIC_CHANGE,
              kDelete = IDC_NORMAL_DIELECTRIC_DELETE;
// The order matches the columns of a list line and the arguments of Store, which pairs fields[f]
// with kFields[f]; reordering one without the other would type values into the wrong edits.
constexpr int kFields[8] = {kIs, kIe, kJs, kJe, kKs, kKe, kEps, kLoss};

// The first eight members are what a list line shows after its number. The last, mu, is not shown
// anywhere on the page, yet it must survive loading, moving and failed stores.
struct Box {
    int is, ie, js, je, ks, ke;
    float eps, loss, mu;
};
using Boxes = std::vector<Box>;

// Three boxes in a 10-cell domain; the second has a permeability other than 1.
const Boxes kThree = {{0, 10, 0, 10, 0, 2, 4.0f, 0.0f, 1.0f},
                      {1, 3, 1, 3, 2, 4, 2.2f, 0.5f, 3.0f},
                      {5, 9, 5, 9, 2, 3, 10.0f, 1.0f, 1.0f}};
// Eps and loss are at least five characters wide: 4 is listed as " 4.00" with a leading blank, 10
// as "10.00", and 100 widens the column to "100.00".
const char* const kLine1 = "1\t0\t10\t0\t10\t0\t2\t 4.00\t 0.00";
const char* const kLine2 = "2\t1\t3\t1\t3\t2\t4\t 2.20\t 0.50";
const char* const kLine3 = "3\t5\t9\t5\t9\t2\t3\t10.00\t 1.00";
const char* const kZeroLine4 = "4\t0\t0\t0\t0\t0\t0\t 0.00\t 0.00";
const char* const kZeroLine5 = "5\t0\t0\t0\t0\t0\t0\t 0.00\t 0.00";
const char* const kRange = "Must be between 1 and 200";
const char* const kNotOnList = "The input number is not on the list !!";
const char* const kBad = "The input parameters contain errors !!";

class NormalDielectricPageTest : public PageTest<CNormalDielectricDlg> {
protected:
    NormalDielectricPageTest() : PageTest({IDD_NORMAL_DIELECTRIC_DELETE}) {}
    template <class Script>
    void Show(const Boxes& boxes, const Script& script)
    {
        ParamFileBuilder b;
        b.Grid(10, 10, 10);
        // Keeps the file to the boxes added below, so that list line n is entry n - 1 of the table
        // passed in.
        b.vacuumBox = false;
        for (const Box& x : boxes)
            b.AddBox(x.is, x.ie, x.js, x.je, x.ks, x.ke, x.eps, x.loss, x.mu);
        Open(b, PAGE_NORMAL_DIELECTRIC);
        PageTest::Show(script);
    }
    static std::vector<std::string> Lines(CNormalDielectricDlg& page) { return ListBoxLines(page, kList); }
    // The mirror's block as list lines, with the hidden permeability and magnetic loss after.
    std::vector<std::string> MirrorLines()
    {
        std::vector<std::string> lines;
        // Taken from the live sheet, so calling this inside a script shows what was committed
        // before any OK. The arrays start at 1, like the numbers in the list.
        const CParameter& m = pass->Sheet();
        for (int n = 1; n <= m.m_normalDielectricCount; ++n)
            lines.push_back(Fmt("%d\t%d\t%d\t%d\t%d\t%d\t%d\t%5.2f\t%5.2f", n, m.m_normalDielectricIs[n],
                                m.m_normalDielectricIe[n], m.m_normalDielectricJs[n], m.m_normalDielectricJe[n],
                                m.m_normalDielectricKs[n], m.m_normalDielectricKe[n],
                                double(m.m_normalDielectricEps[n]), double(m.m_normalDielectricLoss[n])));
        return lines;
    }
    // Number "Change", the eight edits, item "Change", "Delete".
    static std::string States(CNormalDielectricDlg& page)
    {
        // The eight edits form one group and share a single digit, so the result has four digits,
        // not eleven.
        return EnableStates(page, {{kNumberChange}, {std::begin(kFields), std::end(kFields)}, {kChange}, {kDelete}});
    }
};

// Lines count from 0 while boxes count from 1: DoubleClick(1) opens box 2.
PageStep DoubleClick(int line) { return DoubleClickLine(kList, line); }

// Box 2 opened by a double-click on its line, its fields typed, then "Change".
std::vector<PageStep> Store(std::array<const char*, 8> fields)
{
    // The double-click loads box 2 into the edits and opens them together with Change and Delete.
    // Typing No alone would open the edits but leave both buttons disabled. All eight fields are
    // then overwritten, so nothing loaded remains in what gets stored.
    std::vector<PageStep> steps{DoubleClick(1)};
    for (int f = 0; f < 8; ++f)
        steps.push_back(Type(kFields[f], fields[size_t(f)]));
    steps.push_back(Click(kChange));
    return steps;
}

struct HandlerCase {
    const char* name;
    std::vector<PageStep> steps;
    std::vector<const char*> boxes; // the messages, in order
    int confirmations;
    int confirmAnswer;
    std::vector<std::string> lines;
    const char* number;
    const char* no;
    const char* eps; // the eps edit
    // "0000" is a page at rest, "0100" has just the edits open, and "0111" also has the item's
    // Change and Delete. The leading 0 is the count's own Change button.
    const char* states;
    int selection;
    // The second box starts with 3.0, which tells the outcomes apart: a store resets it to 1.0, a
    // refused store leaves 3.0, and deleting box 1 moves the third box's 1.0 into its place.
    float mu2; // box 2's permeability afterwards
};

// The rows pin the limits from both sides: index 999 is stored and 1000 refused, eps 100 is stored
// and 100.5 refused, loss 0 and 100 are stored and -1 refused. A refusal changes no line and
// leaves "0111", so the user can correct the text. 0.125 is exact in binary, and its listing as
// 0.12 is the tie rounded to even. A refused count stays in the edit as it was parsed: 250 as
// "250", x as "0".
const HandlerCase kHandlerCases[] = {
    {"opened", {}, {}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "3", "10.00", "0000", 2, 3.0f},
    {"store sets mu 1 and shows the parsed values", Store({"01", "4", "1", "3", "2", "4", "2.2", "0"}), {}, 0, IDOK,
     {kLine1, "2\t1\t4\t1\t3\t2\t4\t 2.20\t 0.00", kLine3}, "3", "2", "2.2", "0000", 1, 1.0f},
    // 1.115 reads a little below 1.115 as a double and a little above as the float stored.
    {"the line shows the numbers as read, in double precision", Store({"1", "4", "1", "3", "2", "4", "1.115", "0.125"}),
     {}, 0, IDOK, {kLine1, "2\t1\t4\t1\t3\t2\t4\t 1.11\t 0.12", kLine3}, "3", "2", "1.115", "0000", 1, 1.0f},
    {"store the largest eps and loss", Store({"1", "3", "1", "3", "2", "4", "100", "100"}), {}, 0, IDOK,
     {kLine1, "2\t1\t3\t1\t3\t2\t4\t100.00\t100.00", kLine3}, "3", "2", "100", "0000", 1, 1.0f},
    {"store 999, which only the check after OK bounds", Store({"1", "999", "1", "3", "2", "4", "1", "0"}), {}, 0,
     IDOK, {kLine1, "2\t1\t999\t1\t3\t2\t4\t 1.00\t 0.00", kLine3}, "3", "2", "1", "0000", 1, 1.0f},
    {"eps 0", Store({"1", "3", "1", "3", "2", "4", "0", "0"}), {kBad}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2",
     "0", "0111", 1, 3.0f},
    {"eps 100.5", Store({"1", "3", "1", "3", "2", "4", "100.5", "0"}), {kBad}, 0, IDOK, {kLine1, kLine2, kLine3},
     "3", "2", "100.5", "0111", 1, 3.0f},
    {"eps nan", Store({"1", "3", "1", "3", "2", "4", "nan", "0"}), {kBad}, 0, IDOK, {kLine1, kLine2, kLine3}, "3",
     "2", "nan", "0111", 1, 3.0f},
    {"loss -1", Store({"1", "3", "1", "3", "2", "4", "1", "-1"}), {kBad}, 0, IDOK, {kLine1, kLine2, kLine3}, "3",
     "2", "1", "0111", 1, 3.0f},
    {"index 1000", Store({"1", "1000", "1", "3", "2", "4", "1", "0"}), {kBad}, 0, IDOK, {kLine1, kLine2, kLine3},
     "3", "2", "1", "0111", 1, 3.0f},
    {"index -1", Store({"1", "3", "1", "3", "-1", "4", "1", "0"}), {kBad}, 0, IDOK, {kLine1, kLine2, kLine3}, "3",
     "2", "1", "0111", 1, 3.0f},
    {"ks above ke", Store({"1", "3", "1", "3", "5", "4", "1", "0"}), {kBad}, 0, IDOK, {kLine1, kLine2, kLine3}, "3",
     "2", "1", "0111", 1, 3.0f},
    {"store item 4", {DoubleClick(1), Type(kNo, "4"), Click(kChange)}, {kNotOnList}, 0, IDOK,
     {kLine1, kLine2, kLine3}, "3", "4", " 2.20", "0111", 1, 3.0f},
    {"typing No opens the edits only", {Type(kNo, "2")}, {}, 0, IDOK, {kLine1, kLine2, kLine3}, "3", "2", "10.00",
     "0100", 2, 3.0f},
    {"grow by 2: zero boxes, edits open, buttons as they were", {Type(kNumber, "5"), Click(kNumberChange)}, {}, 0,
     IDOK, {kLine1, kLine2, kLine3, kZeroLine4, kZeroLine5}, "5", "4", " 0.00", "0100", 3, 3.0f},
    {"count 250 comes back as typed", {Type(kNumber, "250"), Click(kNumberChange)}, {kRange}, 0, IDOK,
     {kLine1, kLine2, kLine3}, "250", "3", "10.00", "0000", 2, 3.0f},
    {"count that is no number comes back as 0", {Type(kNumber, "x"), Click(kNumberChange)}, {kRange}, 0, IDOK,
     {kLine1, kLine2, kLine3}, "0", "3", "10.00", "0000", 2, 3.0f},
    {"delete the first moves every field", {DoubleClick(0), Click(kDelete)}, {}, 1, IDOK,
     {"1\t1\t3\t1\t3\t2\t4\t 2.20\t 0.50", "2\t5\t9\t5\t9\t2\t3\t10.00\t 1.00"}, "2", "1", " 2.20", "0000", 0,
     1.0f},
};

TEST_F(NormalDielectricPageTest, HandlersLinesStatesAndMirror)
{
    for (const HandlerCase& c : kHandlerCases) {
        SCOPED_TRACE(c.name);
        for (const char* box : c.boxes)
            ui.Expect(box);
        // The fixture counts across the whole test, so without this reset a row after the delete
        // case would start from 1.
        confirmations = 0;
        confirmAnswer = c.confirmAnswer;
        std::vector<std::string> lines, mirror;
        CString number, no, eps;
        std::string states;
        // -1 is what a list without a selection reports, so -2 marks a script that did not run.
        int selection = -2;
        float mirrorMu2 = -1.0f;
        Show(kThree, [&](CNormalDielectricDlg& page) {
            RunSteps(page, c.steps);
            lines = Lines(page);
            mirror = MirrorLines();
            // Index 2 is the second box. The value is taken inside the script, so it is the
            // mirror's state before the sheet closes.
            mirrorMu2 = pass->Sheet().m_normalDielectricMu[2];
            number = TextOf(page, kNumber);
            no = TextOf(page, kNo);
            eps = TextOf(page, kEps);
            states = States(page);
            selection = SelectionOf(page, kList);
        });
        EXPECT_EQ(lines, c.lines);
        // The mirror holds the floats stored: 1.115 typed is a float a little above 1.115.
        std::vector<std::string> mirrored = c.lines;
        // The row is found by the text of its name, so renaming it in the table means changing
        // this string too. The std::string makes this a comparison of characters, not of pointers.
        // Only eps differs: 0.125 is the same number as a float and as a double, so the loss still
        // reads 0.12.
        if (c.name == std::string("the line shows the numbers as read, in double precision"))
            mirrored[1] = "2\t1\t4\t1\t3\t2\t4\t 1.12\t 0.12";
        EXPECT_EQ(mirror, mirrored) << "the mirror follows every committed change";
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(no, c.no);
        EXPECT_EQ(eps, c.eps);
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(selection, c.selection);
        EXPECT_EQ(confirmations, c.confirmations);
        if (c.confirmations > 0) {
            EXPECT_EQ(confirmCaption, "Normal Dielectric Deleting !!");
        }
        // The page object can still be read after Show has returned, unlike the controls, whose
        // texts had to be copied inside the script. The cast relies on the page at this index
        // being the Normal Dielectric one.
        auto& page = static_cast<CNormalDielectricDlg&>(*pass->Page(PAGE_NORMAL_DIELECTRIC));
        EXPECT_EQ(page.m_normalDielectricMu[2], c.mu2);
        EXPECT_EQ(mirrorMu2, c.mu2) << "the hidden fields go into the mirror too";
        // Only the grow row ends with five lines. Box 4 must have permeability 0, which its list
        // line cannot show; the 1.0 seen in other rows comes from a store, not from growing.
        if (c.lines.size() == 5) {
            EXPECT_EQ(page.m_normalDielectricMu[4], 0.0f) << "a grown box has every field 0";
        }
        // An expected message that was not shown stays pending and fails here, so the refusal rows
        // prove that the box appeared as well as that the list was kept.
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        ui.Boxes().Clear();
    }
}

TEST_F(NormalDielectricPageTest, PendingErrorsShowTheirMessageAndThenTheLastBox)
{
    // The failing box's number is given as text and becomes the "No. n" prefix. The rows for a
    // wrong count and for a missing dielectric concern the whole list, so theirs is empty.
    const struct {
        int code;
        const char* no;
        const char* message;
    } rows[] = {
        {1, "", "The number of normal dielectric should be within 1 and 200 !!"},
        {2, "1", "No. 1\nX-direction can't both be zero !!"},
        {3, "2", "No. 2\nY-direction can't both be zero !!"},
        {4, "2", "No. 2\nZ-direction can't both be zero !!"},
        {5, "1", "No. 1\nX-, Y- and Z-direction can't be all the same !!"},
        {6, "3", "No. 3\nEpsilon can't be zero !!"},
        {7, "2", "No. 2\nMu can't be zero !!"},
        {8, "1", "No. 1\nThe input position contains errors !!"},
        {9, "2", "No. 2\nEpsilon and Mu must be at least 1e-30 and the losses not negative !!"},
        {kNoDielectric, "", "There must be at least one dielectric !!"},
        {11, "1", nullptr}, // an unknown code shows nothing
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        // Starts each row from a default error set, so that just the code and number assigned
        // below are pending.
        errors = CParameterErrors();
        errors.m_errNormalDielectric = r.code;
        errors.m_strNormalDielectricNo = r.no;
        // A null message means silence is expected: nothing is announced here, and the box count
        // below must then be 0 instead of 1.
        if (r.message)
            ui.Expect(r.message);
        CString no;
        std::string states;
        int selection = -2;
        Show(kThree, [&](CNormalDielectricDlg& page) {
            no = TextOf(page, kNo);
            states = States(page);
            selection = SelectionOf(page, kList);
        });
        const auto boxes = ui.Boxes().Boxes();
        ASSERT_EQ(boxes.size(), r.message ? 1u : 0u);
        if (r.message) {
            EXPECT_EQ(boxes[0].caption, "Normal Dielectric");
            // The flags also carry the button choice, so the mask leaves just the icon bits to
            // compare.
            EXPECT_EQ(boxes[0].flags & MB_ICONMASK, MB_ICONERROR);
        }
        EXPECT_EQ(no, "3") << "the last box, not the failing one";
        EXPECT_EQ(selection, 2);
        // Any pending code opens the edits and both item buttons, where a page without errors
        // starts at "0000". The unknown code 11 does this too, although it shows no message.
        EXPECT_EQ(states, "0111");
        ui.Boxes().Clear();
    }
}

} // namespace
