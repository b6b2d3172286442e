// The list-page engine's pieces that need no window: the safe reading of typed numbers, the
// list line, the tab stops, and the Delta page's segment-table check with its messages.
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

#include "DeltaDlg.h"
#include "ListPage.h"

namespace {

TEST(TypedNumbers, IntegersFollowThePrefixRuleAndSaturate)
{
    const struct {
        const char* text;
        int value;
    } rows[] = {
        {"42", 42},          {"  -7", -7},     {"+3", 3},         {"07", 7},
        {"12abc", 12},       {"abc", 0},       {"", 0},           {"1e3", 1},
        {"3.9", 3},          {"- 5", 0},       {"2147483647", INT_MAX},
        {"2147483648", INT_MAX}, {"99999999999999999999999", INT_MAX},
        {"-2147483649", INT_MIN}, {"-99999999999999999999999", INT_MIN},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ReadIntText(r.text), r.value) << "'" << r.text << "'";
    EXPECT_EQ(ReadIntText(nullptr), 0);
}

TEST(TypedNumbers, TakenOnlyWhenNothingButBlanksFollowsTheNumber)
{
    const struct {
        const char* text;
        bool integer;
        bool taken;
    } rows[] = {
        {"42", true, true},       {" 5 ", true, true},     {"+5", true, true},      {"-7\t", true, true},
        {"07", true, true},       {"1.5", true, false},    {"4,5", true, false},    {"2GHz", true, false},
        {"1e-3", true, false},    {".5", true, false},     {"5.", true, false},     {"inf", true, false},
        {"4,5e-4", false, false}, {"2.4GHz", false, false}, {"5 5", false, false},  {"1e", false, false},
        {" 5 ", false, true},     {"+5", false, true},     {"1e-3", false, true},   {".5", false, true},
        {"5.", false, true},      {"-2.5e+3 ", false, true}, {"1e999", false, true},
        // An empty or blank field reads 0, as before: the field's range check decides. A word
        // without a number is refused, not read as 0.
        {"", true, true},         {"  ", false, true},     {"abc", true, false},    {"-", false, false},
        {"GHz", false, false},
    };
    for (const auto& r : rows)
        EXPECT_EQ(NumberTextTaken(r.text, r.integer), r.taken) << "'" << r.text << "' " << (r.integer ? "int" : "real");
    EXPECT_TRUE(NumberTextTaken(nullptr, true));
}

TEST(TypedNumbers, RealsFollowThePrefixRuleAndSaturate)
{
    const struct {
        const char* text;
        double value;
    } rows[] = {
        {"1e-3", 1e-3}, {" 2.5x", 2.5}, {"-0.5", -0.5}, {"abc", 0.0}, {"", 0.0},
        {".5", 0.5},    {"1e10", 1e10}, {"1e999", DBL_MAX}, {"-1e999", -DBL_MAX},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ReadRealText(r.text), r.value) << "'" << r.text << "'";
    EXPECT_TRUE(std::isinf(ReadRealText("inf")));
    EXPECT_TRUE(std::isnan(ReadRealText("nan")));
    // Into a float field: saturated, never undefined.
    EXPECT_EQ(ToFloatField(1e300), FLT_MAX);
    EXPECT_EQ(ToFloatField(-1e300), -FLT_MAX);
    EXPECT_TRUE(std::isnan(ToFloatField(std::nan(""))));
}

// An item edit shows the field's own format while that keeps the stored float, else the fewest
// digits that do.
TEST(TypedNumbers, EditTextsKeepEveryStoredValue)
{
    const struct {
        const char* shown; // the field's format of the value
        float value;
        const char* text;
    } rows[] = {
        {" 4.40", 4.4f, " 4.40"},        {" 0.00", 0.0f, " 0.00"},       {" 0.00", 1.5e-3f, "0.0015"},
        {" 1.23", 1.234f, "1.234"},      {"-0.00", -1e-3f, "-0.001"},    {"1.000e-03", 1e-3f, "1.000e-03"},
        {"1.235e-04", 1.2345e-4f, "0.00012345"}, {" 2.4", 2.45f, "2.45"}, {"1000.00", 1000.0f, "1000.00"},
        {" 0.10", 0.1f, " 0.10"},        {" 0.00", 1e-30f, "1e-30"},
    };
    for (const auto& r : rows) {
        const CString text = LosslessRealText(r.shown, r.value);
        EXPECT_EQ(text, r.text) << r.shown;
        EXPECT_EQ(ToFloatField(ReadRealText(text.c_str())), r.value) << r.shown;
    }
}

TEST(ListLine, ColumnsJoinedByTabsWithNoTabAtTheEnd)
{
    CString line = "old";
    CListMakeStr({"3", "10", "20", "1.000e-03"}).MakeStr(line);
    EXPECT_EQ(line, "3\t10\t20\t1.000e-03");
    CListMakeStr({"1"}).MakeStr(line);
    EXPECT_EQ(line, "1");
}

TEST(ListTabStops, StopsFollowTheEditsAndNeverDivideByZero)
{
    const CRect no(100, 0, 140, 20); // offset 40 / 20 = 2
    // A 300 px list with 8 px characters (cw 6): 1200 / 6 = 200 units over 300 px.
    EXPECT_EQ(ListTabStops(300, 8, no, {141, 200, 250}), (std::vector<int>{29, 68, 102}));
    // Width 0 in the font: the system font's base width less two, the dialogs' own base width,
    // so a pixel is 4 / baseX of a dialog unit and the stop falls under the edit.
    const int cw = DialogBaseUnitX();
    EXPECT_EQ(int(LOWORD(std::uintptr_t(GetDialogBaseUnits()))) - 2, cw);
    const std::vector<int> under = ListTabStops(300, 0, no, {250});
    ASSERT_EQ(under, (std::vector<int>{((300 * 4) / cw) * 150 / 300 + 2}));
    EXPECT_NEAR(DialogUnitsToPixelsX(under[0] - 2), 250 - 100, cw / 2);
    // A font of width 2 or less, and a list of no width, are clamped to divisors of 1.
    for (int fontWidth : {1, 2, -5})
        EXPECT_EQ(ListTabStops(300, fontWidth, no, {130}).size(), 1u) << fontWidth;
    EXPECT_EQ(ListTabStops(0, 8, no, {130}), (std::vector<int>{((1 * 4) / 6) * 30 / 1 + 2}));
    EXPECT_EQ(ListTabStops(-10, 3, no, {110}), (std::vector<int>{4 * 10 + 2}));
}

struct SegmentCase {
    const char* name;
    std::vector<std::array<int, 2>> segments; // Begin, End; size 1e-3 unless listed in `sizes`
    std::vector<float> sizes;
    int cells;
    int code, item, endingOf, beginningOf;
    std::vector<std::array<int, 2>> after; // the arrays after the check
    const char* message;
};

const SegmentCase kSegmentCases[] = {
    {"sorted on the way", {{10, 20}, {0, 10}, {20, 30}}, {}, 30, 0, 0, 0, 0, {{0, 10}, {10, 20}, {20, 30}}, ""},
    {"one segment", {{0, 5}}, {}, 5, 0, 0, 0, 0, {{0, 5}}, ""},
    {"no segment", {}, {}, 5, 1, 0, 0, 0, {}, "The number of delta should be within 1 and 100 !!"},
    {"both zero", {{0, 10}, {0, 0}}, {}, 10, 2, 2, 0, 0, {{0, 10}, {0, 0}},
     "No. 2\nBegin and End can't be both zero !!"},
    {"size zero", {{0, 10}, {10, 20}}, {1e-3f, 0.0f}, 20, 3, 2, 0, 0, {{0, 10}, {10, 20}},
     "No. 2\nSize can't be zero !!"},
    {"zero size and zero ends: code 2 first", {{0, 0}}, {0.0f}, 5, 2, 1, 0, 0, {{0, 0}},
     "No. 1\nBegin and End can't be both zero !!"},
    {"begin equal to end", {{0, 10}, {10, 10}}, {}, 10, 8, 2, 0, 0, {{0, 10}, {10, 10}},
     "No. 2\nBegin must be less than End !!"},
    {"begin after end", {{5, 0}}, {}, 5, 8, 1, 0, 0, {{5, 0}}, "No. 1\nBegin must be less than End !!"},
    {"size before order", {{5, 0}}, {0.0f}, 5, 3, 1, 0, 0, {{5, 0}}, "No. 1\nSize can't be zero !!"},
    {"same begin, left unsorted", {{0, 20}, {0, 10}}, {}, 20, 4, 0, 0, 0, {{0, 20}, {0, 10}},
     "Overlap in the beginnig !!"},
    {"gap", {{12, 20}, {0, 10}}, {}, 20, 5, 0, 1, 2, {{0, 10}, {12, 20}},
     "The beginning of No.2 is not equal to the ending of No.1 !"},
    {"overlap inside", {{0, 10}, {8, 20}}, {}, 20, 5, 0, 1, 2, {{0, 10}, {8, 20}},
     "The beginning of No.2 is not equal to the ending of No.1 !"},
    {"not from 0", {{5, 10}}, {}, 10, 6, 0, 0, 0, {{5, 10}}, "The beginning is not 0 !!"},
    {"short of the cell count", {{0, 9}}, {}, 10, 7, 0, 0, 0, {{0, 9}}, "The ending is not 10 !!"},
    {"beyond the cell count", {{0, 5}, {5, 11}}, {}, 10, 7, 0, 0, 0, {{0, 5}, {5, 11}}, "The ending is not 10 !!"},
    // A size the solver's time step cannot hold; the range test comes after the order test.
    {"negative size", {{0, 10}}, {-1.0f}, 10, 9, 1, 0, 0, {{0, 10}}, "No. 1\nSize must be within 1e-30 and 1e10 !!"},
    {"size of 1e-40 m", {{0, 5}, {5, 10}}, {1e-3f, 1e-40f}, 10, 9, 2, 0, 0, {{0, 5}, {5, 10}},
     "No. 2\nSize must be within 1e-30 and 1e10 !!"},
    {"size above 1e10 m", {{0, 10}}, {2e10f}, 10, 9, 1, 0, 0, {{0, 10}}, "No. 1\nSize must be within 1e-30 and 1e10 !!"},
    {"size of 1e10 m", {{0, 10}}, {1e10f}, 10, 0, 0, 0, 0, {{0, 10}}, ""},
};

TEST(SegmentCheck, CodesTextsAndTheSortedOrder)
{
    for (const SegmentCase& c : kSegmentCases) {
        SCOPED_TRACE(c.name);
        int begin[101] = {}, end[101] = {};
        float size[101] = {};
        const int count = int(c.segments.size());
        for (int n = 1; n <= count; ++n) {
            begin[n] = c.segments[size_t(n - 1)][0];
            end[n] = c.segments[size_t(n - 1)][1];
            size[n] = c.sizes.empty() ? 1e-3f : c.sizes[size_t(n - 1)];
        }
        const SegmentCheck r = CheckSegments(count, begin, end, size, c.cells);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.item, c.item);
        EXPECT_EQ(r.endingOf, c.endingOf);
        EXPECT_EQ(r.beginningOf, c.beginningOf);
        for (int n = 1; n <= count; ++n) {
            EXPECT_EQ(begin[n], c.after[size_t(n - 1)][0]) << n;
            EXPECT_EQ(end[n], c.after[size_t(n - 1)][1]) << n;
        }
        // The View button's message (Y and Z share the pages' count text).
        EXPECT_EQ(DeltaViewMessage(1, r, c.cells), c.message);
    }
}

TEST(SegmentCheck, SizesTravelWithTheirSegmentsAndCountsOutOfRangeStop)
{
    int begin[101] = {0, 20, 0, 10};
    int end[101] = {0, 30, 10, 20};
    float size[101] = {0, 3e-3f, 1e-3f, 2e-3f};
    ASSERT_EQ(CheckSegments(3, begin, end, size, 30).code, 0);
    EXPECT_EQ(std::vector<float>(size + 1, size + 4), (std::vector<float>{1e-3f, 2e-3f, 3e-3f}));
    for (int count : {0, -1, 101, INT_MAX})
        EXPECT_EQ(CheckSegments(count, begin, end, size, 30).code, 1) << count;
    SegmentCheck countError;
    countError.code = 1;
    EXPECT_EQ(DeltaViewMessage(0, countError, 30), "The number of Delta X should be within 1 and 100 !!");
    EXPECT_EQ(DeltaViewMessage(2, countError, 30), "The number of delta should be within 1 and 100 !!");
}

} // namespace
