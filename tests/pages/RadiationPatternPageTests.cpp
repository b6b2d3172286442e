// The Radiation Pattern page on a sheet filled from a parameter set: the handlers of its two
// single-value lists, the gate of its check box, the typed Virtual Box kept after OK, the pending
// errors and what it hands back to the set.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PageTestSupport.h"
#include "ParamFileBuilder.h"
#include "ParameterPages.h"
#include "RadiationPatternDlg.h"
#include "ReadPar.h"
#include "Resource.h"

namespace {

struct ListIds {
    int list, no, value, change, remove, number, numberChange;
};
const ListIds kFreq = {IDC_FREQUENCY_LIST,   IDC_FREQUENCY_NO,     IDC_FREQUENCY_VALUE,        IDC_FREQUENCY_CHANGE,
                       IDC_FREQUENCY_DELETE, IDC_FREQUENCY_NUMBER, IDC_FREQUENCY_NUMBER_CHANGE};
const ListIds kCut = {IDC_CUT_LIST,   IDC_CUT_NO,     IDC_CUT_PHI,          IDC_CUT_CHANGE,
                      IDC_CUT_DELETE, IDC_CUT_NUMBER, IDC_CUT_NUMBER_CHANGE};
const int kBox[6] = {IDC_VIRTUAL_BOX_IMIN, IDC_VIRTUAL_BOX_IMAX, IDC_VIRTUAL_BOX_JMIN,
                     IDC_VIRTUAL_BOX_JMAX, IDC_VIRTUAL_BOX_KMIN, IDC_VIRTUAL_BOX_KMAX};

class RadiationPatternPageTest : public PageTest<CRadiationPatternDlg> {
protected:
    RadiationPatternPageTest() : PageTest({IDD_RADIATION_PATTERN_DELETE}) {}
    template <class Script>
    void Show(int flag, const Script& script, int circuitCode = 1)
    {
        ParamFileBuilder b;
        b.Grid(8, 8, 8);
        b.patternFlag = flag;
        const int box[6] = {1, 7, 1, 7, 2, 6};
        std::copy(box, box + 6, b.vbox);
        b.patternFreqs = {2.5f, 10.0f};
        b.patternCuts = {0, 90, 180};
        Open(b, PAGE_RADIATION_PATTERN, circuitCode);
        PageTest::Show(script);
    }
    static std::vector<std::string> Lines(CRadiationPatternDlg& page, int id) { return ListBoxLines(page, id); }
    // The list's Number "Change", Number, No, value, item buttons and list box, "1"/"0" each.
    static std::string States(CRadiationPatternDlg& page, const ListIds& l)
    {
        return EnableStates(page, {{l.numberChange}, {l.number}, {l.no}, {l.value}, {l.change}, {l.remove}, {l.list}});
    }
};

struct HandlerCase {
    const char* name;
    bool cuts;
    std::vector<std::pair<int, const char*>> typed; // into the list's No (0) or value (1) edit, or Number (2)
    int click;                                       // 0 Change, 1 Delete, 2 Number Change, -1 none
    std::vector<const char*> boxes;
    int confirmAnswer;
    std::vector<std::string> lines;
    const char* number;
    const char* no;
    const char* value;
    const char* states;
};

const std::vector<std::string> kFreqLines = {"1\t2.50", "2\t10.00"};
const std::vector<std::string> kCutLines = {"1\t0", "2\t90", "3\t180"};
const char* const kNotOnList = "The input number is not on the list !!";
const char* const kFreqMessage = "The input frequency must be greater than zero  !!";
const char* const kPhiMessage = "The input phi is out of range !!";

const HandlerCase kHandlerCases[] = {
    {"opened", false, {}, -1, {}, IDOK, kFreqLines, "2", "2", "10.00", "0110001"},
    {"store 0.001, shown 0.00", false, {{0, "1"}, {1, "0.001"}}, 0, {}, IDOK, {"1\t0.00", "2\t10.00"}, "2", "1",
     "0.001", "0110001"},
    {"frequency 0", false, {{0, "1"}, {1, "0"}}, 0, {kFreqMessage}, IDOK, kFreqLines, "2", "1", "0", "0111111"},
    {"frequency -3", false, {{0, "1"}, {1, "-3"}}, 0, {kFreqMessage}, IDOK, kFreqLines, "2", "1", "-3", "0111111"},
    {"frequency nan", false, {{0, "1"}, {1, "nan"}}, 0, {kFreqMessage}, IDOK, kFreqLines, "2", "1", "nan",
     "0111111"},
    {"frequency 1e39", false, {{0, "1"}, {1, "1e39"}}, 0, {kFreqMessage}, IDOK, kFreqLines, "2", "1", "1e39",
     "0111111"},
    {"frequency item 3", false, {{0, "3"}, {1, "1"}}, 0, {kNotOnList}, IDOK, kFreqLines, "2", "3", "1", "0111111"},
    {"grow frequencies to 3", false, {{2, "3"}}, 2, {}, IDOK, {"1\t2.50", "2\t10.00", "3\t0.00"}, "3", "3", "0.00",
     "0111111"},
    {"11 frequencies", false, {{2, "11"}}, 2, {"Must be between 1 and 10"}, IDOK, kFreqLines, "2", "2", "10.00",
     "0110001"},
    {"shrink frequencies shows three decimals", false, {{2, "1"}}, 2, {}, IDOK, {"1\t2.50"}, "1", "1", " 2.500",
     "0111111"},
    {"delete the last frequency selects the one before", false, {{0, "2"}}, 1, {}, IDOK, {"1\t2.50"}, "1", "1",
     "2.50", "0110001"},
    {"phi 180.5", true, {{0, "2"}, {1, "180.5"}}, 0, {kPhiMessage}, IDOK, kCutLines, "3", "2", "180.5", "0111111"},
    {"phi -0.5", true, {{0, "2"}, {1, "-0.5"}}, 0, {kPhiMessage}, IDOK, kCutLines, "3", "2", "-0.5", "0111111"},
    // Whole degrees: a fraction is refused, not dropped.
    {"phi 90.7 is refused", true, {{0, "1"}, {1, "90.7"}}, 0, {kPhiMessage}, IDOK, kCutLines, "3", "1", "90.7",
     "0111111"},
    {"phi with a unit is refused", true, {{0, "1"}, {1, "90deg"}}, 0, {kPhiMessage}, IDOK, kCutLines, "3", "1",
     "90deg", "0111111"},
    {"frequency with a decimal comma is refused", false, {{0, "1"}, {1, "2,5"}}, 0, {kFreqMessage}, IDOK, kFreqLines,
     "2", "1", "2,5", "0111111"},
    {"empty phi stores 0", true, {{0, "3"}, {1, ""}}, 0, {}, IDOK, {"1\t0", "2\t90", "3\t0"}, "3", "3", "", "0110001"},
    {"delete the first cut renumbers", true, {{0, "1"}}, 1, {}, IDOK, {"1\t90", "2\t180"}, "2", "1", "90",
     "0110001"},
    {"delete cut 7 after the confirmation", true, {{0, "7"}}, 1, {kNotOnList}, IDOK, kCutLines, "3", "7", "180",
     "0111111"},
};

TEST_F(RadiationPatternPageTest, HandlersOfBothListsAndTheirMirror)
{
    for (const HandlerCase& c : kHandlerCases) {
        SCOPED_TRACE(c.name);
        for (const char* box : c.boxes)
            ui.Expect(box);
        confirmations = 0;
        confirmAnswer = c.confirmAnswer;
        const ListIds& l = c.cuts ? kCut : kFreq;
        std::vector<std::string> lines, mirror, other;
        CString number, no, value;
        std::string states;
        Show(1, [&](CRadiationPatternDlg& page) {
            for (const auto& [edit, text] : c.typed)
                TypeText(page, edit == 0 ? l.no : edit == 1 ? l.value : l.number, text);
            if (c.click >= 0)
                ClickControl(page, c.click == 0 ? l.change : c.click == 1 ? l.remove : l.numberChange);
            lines = Lines(page, l.list);
            other = Lines(page, c.cuts ? kFreq.list : kCut.list);
            const CParameter& m = pass->Sheet();
            if (c.cuts)
                for (int n = 1; n <= m.m_radiationCutCount; ++n)
                    mirror.push_back(std::to_string(n) + "\t" + std::to_string(m.m_radiationCutPhi[n]));
            else
                for (int n = 1; n <= m.m_radiationFrequencyCount; ++n)
                    mirror.push_back(std::to_string(n) + "\t" +
                                     std::string(RadiationFrequencyText(double(m.m_radiationFrequency[n]))));
            number = TextOf(page, l.number);
            no = TextOf(page, l.no);
            value = TextOf(page, l.value);
            states = States(page, l);
        });
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(mirror, c.lines) << "the mirror follows every committed change";
        EXPECT_EQ(other, c.cuts ? kFreqLines : kCutLines) << "the other list is untouched";
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(no, c.no);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(states, c.states);
        if (c.click == 1 || (c.click == 2 && c.lines.size() < (c.cuts ? 3u : 2u))) {
            EXPECT_EQ(confirmations, 1);
            EXPECT_EQ(confirmCaption, "Radiation Pattern Deleting !!");
        }
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        ui.Boxes().Clear();
    }
}

TEST_F(RadiationPatternPageTest, TheCheckBoxGatesThePage)
{
    struct {
        const char* name;
        int flag, circuit;
        bool click;
        const char* box;  // the six box edits
        const char* freq; // States of the frequency list
        int checkBoxEnabled;
    } const cases[] = {
        {"flag set", 1, 1, false, "111111", "0110001", 1},
        {"flag cleared", 0, 1, false, "000000", "0000000", 1},
        {"ticked opens the box, the edits and the lists, not the buttons", 0, 1, true, "111111", "0110001", 1},
        {"unticked closes everything", 1, 1, true, "000000", "0000000", 1},
        {"Reference circuit", 1, 2, false, "000000", "0000000", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string box, freq;
        int checkBox = -1, member = -1;
        Show(c.flag, [&](CRadiationPatternDlg& page) {
            if (c.click)
                ClickControl(page, IDC_CALCULATE_RADIATION_PATTERN);
            for (int id : kBox)
                box += EnableStates(page, {{id}});
            freq = States(page, kFreq);
            checkBox = page.GetDlgItem(IDC_CALCULATE_RADIATION_PATTERN)->IsWindowEnabled() ? 1 : 0;
            member = page.m_calculateRadiationPattern;
        }, c.circuit);
        EXPECT_EQ(box, c.box);
        EXPECT_EQ(freq, c.freq);
        EXPECT_EQ(checkBox, c.checkBoxEnabled);
        EXPECT_EQ(member, c.click ? 1 - c.flag : c.flag);
    }
}

TEST_F(RadiationPatternPageTest, TypedBoxBoundsAndTheFlagGoBackToTheSetAfterOk)
{
    CString shown;
    Show(0, [&](CPropertySheet& sheet, CRadiationPatternDlg& page) {
        shown = TextOf(page, IDC_VIRTUAL_BOX_KMAX);
        ClickControl(page, IDC_CALCULATE_RADIATION_PATTERN);
        const char* const typed[6] = {"2", "6", "3", "5", "1", "7"};
        for (int b = 0; b < 6; ++b)
            TypeText(page, kBox[b], typed[b]);
        ClickControl(sheet, IDOK);
    });
    EXPECT_EQ(shown, "6");
    ASSERT_EQ(result, IDOK);
    pass->CopyBack(*set);
    ASSERT_EQ(set->Write(), 1);
    CReadPar back("in_par_m.dat");
    EXPECT_EQ(back.radiation_pattern_flag, 1);
    const int expected[6] = {2, 6, 3, 5, 1, 7};
    const int got[6] = {back.virtual_box_is, back.virtual_box_ie, back.virtual_box_js,
                        back.virtual_box_je, back.virtual_box_ks, back.virtual_box_ke};
    EXPECT_TRUE(std::equal(expected, expected + 6, got));
    ASSERT_EQ(back.radiation_pattern_freq_no, 2);
    EXPECT_FLOAT_EQ(back.radiation_pattern_freq[1], 10.0f);
    ASSERT_EQ(back.radiation_pattern_cut_no, 3);
    EXPECT_EQ(back.radiation_pattern_cut[2], 180);
}

TEST_F(RadiationPatternPageTest, PendingErrorsOpenTheirListWithoutAnItemNumber)
{
    struct {
        bool cuts;
        int code;
        const char* message;
    } const cases[] = {
        {false, 1, "The number of frequencies should be within 1 and 10 !!"},
        {false, 2, "Frequency must be greater than zero !!"},
        {true, 1, "The number of cuts should be within 1 and 10 !!"},
        {true, 2, "cut must be greater than zero !!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        errors = CParameterErrors();
        (c.cuts ? errors.m_errRadiationCut : errors.m_errRadiationFrequency) = c.code;
        (c.cuts ? errors.m_strRadiationCutNo : errors.m_strRadiationFrequencyNo) = "1";
        ui.Expect(c.message);
        std::string failing, other;
        Show(1, [&](CRadiationPatternDlg& page) {
            failing = States(page, c.cuts ? kCut : kFreq);
            other = States(page, c.cuts ? kFreq : kCut);
        });
        EXPECT_EQ(failing, "1111111");
        EXPECT_EQ(other, "0110001");
        const auto boxes = ui.Boxes().Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Radiation Pattern");
        EXPECT_EQ(boxes[0].flags & MB_ICONMASK, MB_ICONERROR);
        ui.Boxes().Clear();
    }
}

TEST_F(RadiationPatternPageTest, APendingVirtualBoxErrorIsShown)
{
    errors.m_errRadiationFrequency = kVirtualBoxOutside;
    ui.Expect("The Virtual Box must lie inside the grid !!");
    Show(1, [](CRadiationPatternDlg&) {});
    const auto boxes = ui.Boxes().Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Radiation Pattern");
    EXPECT_EQ(boxes[0].flags & MB_ICONMASK, MB_ICONERROR);
}

} // namespace
