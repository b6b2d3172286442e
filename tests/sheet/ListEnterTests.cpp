// Enter on the sheet's pages: in an item field of a list it is that list's item "Change" (its
// checks and messages, the sheet staying open, what it stored kept by OK); anywhere else, and on
// the Domain page, it is the sheet's OK.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PageTestSupport.h"
#include "ParamFileBuilder.h"
#include "ParameterPages.h"
#include "ReadPar.h"
#include "Resource.h"

namespace {

const char* const kBad = "The input parameters contain errors !!";
const char* const kSin = "The solver runs Gaussian pulses only: a SIN wave can not be run, choose GP !!";
const char* const kSourceLine = "1\tMS\t+Ez\t1\t2\t1\t1\t0\t1\tGP\t 0.000\t10.000";

// X segments (0, 4), (4, 8), (8, 12) and Y segments (0, 2), (2, 4), 1 mm each; a baseband MS
// source of 0 to 10 GHz.
ParamFileBuilder Set()
{
    ParamFileBuilder b;
    b.imax = 12;
    b.dx = {{0, 4, 1e-3f}, {4, 8, 1e-3f}, {8, 12, 1e-3f}};
    b.dy = {{0, 2, 1e-3f}, {2, 4, 1e-3f}};
    ParamFileBuilder::Source s;
    s.is = 1, s.ie = 2, s.js = 1, s.je = 1, s.ks = 0, s.ke = 1;
    s.T = 8.366e-11f, s.t0 = 2.510e-10f, s.f0 = 0.0f;
    b.sources = {s};
    return b;
}

struct EnterCase {
    const char* name;
    int page;
    std::vector<PageStep> steps;
    int enterIn;                    // the control Enter is pressed in
    std::vector<const char*> boxes; // the messages, in order
    bool staysOpen;
    int listId; // the list whose line `line` must read `text` after Enter (0: none)
    int line;
    const char* text;
    std::function<void(const CReadPar&)> saved; // what OK wrote into the set
};

const EnterCase kCases[] = {
    {"Delta: Enter in Size stores the segment",
     PAGE_DELTA,
     {DoubleClickLine(IDC_DELTA_X_LIST, 1), Type(IDC_DELTA_X_SIZE, "2e-3")},
     IDC_DELTA_X_SIZE,
     {},
     true,
     IDC_DELTA_X_LIST,
     1,
     "2\t4\t8\t2.000e-03",
     [](const CReadPar& set) { EXPECT_FLOAT_EQ(set.deltax[1], 2e-3f); }},
    {"Delta: a refused segment shows the page's message and stores nothing",
     PAGE_DELTA,
     {DoubleClickLine(IDC_DELTA_X_LIST, 1), Type(IDC_DELTA_X_BEGIN, "9")},
     IDC_DELTA_X_BEGIN,
     {kBad},
     true,
     IDC_DELTA_X_LIST,
     1,
     "2\t4\t8\t1.000e-03",
     [](const CReadPar& set) { EXPECT_EQ(set.deltax_is[1], 4); }},
    {"Delta: Enter in the Y list's End is the Y list's Change",
     PAGE_DELTA,
     {DoubleClickLine(IDC_DELTA_Y_LIST, 1), Type(IDC_DELTA_Y_SIZE, "3e-3")},
     IDC_DELTA_Y_END,
     {},
     true,
     IDC_DELTA_Y_LIST,
     1,
     "2\t2\t4\t3.000e-03",
     [](const CReadPar& set) { EXPECT_FLOAT_EQ(set.deltay[1], 3e-3f); }},
    {"Delta: Enter in the No edit is OK", PAGE_DELTA, {Type(IDC_DELTA_X_NO, "2")}, IDC_DELTA_X_NO, {}, false, 0, 0, "",
     nullptr},
    {"Source: Enter in Stop stores the source",
     PAGE_SOURCE,
     {DoubleClickLine(IDC_SOURCE_LIST, 0), Type(IDC_SOURCE_STOP, "12")},
     IDC_SOURCE_STOP,
     {},
     true,
     IDC_SOURCE_LIST,
     0,
     "1\tMS\t+Ez\t1\t2\t1\t1\t0\t1\tGP\t 0.000\t12.000",
     nullptr},
    {"Source: Enter in a selector field stores its entry",
     PAGE_SOURCE,
     {DoubleClickLine(IDC_SOURCE_LIST, 0), Select(IDC_SOURCE_PO, 1)},
     IDC_SOURCE_PO,
     {},
     true,
     IDC_SOURCE_LIST,
     0,
     "1\tMS\t-Ex\t1\t2\t1\t1\t0\t1\tGP\t 0.000\t10.000",
     nullptr},
    {"Source: the page's own refusal",
     PAGE_SOURCE,
     {DoubleClickLine(IDC_SOURCE_LIST, 0), Select(IDC_SOURCE_WAVEFORM, 1), Type(IDC_SOURCE_START, "2"),
      Type(IDC_SOURCE_STOP, "6")},
     IDC_SOURCE_START,
     {kSin},
     true,
     IDC_SOURCE_LIST,
     0,
     kSourceLine,
     nullptr},
    {"Domain: Enter is OK",
     PAGE_DOMAIN,
     {Type(IDC_NMAX, "4321")},
     IDC_NMAX,
     {},
     false,
     0,
     0,
     "",
     [](const CReadPar& set) { EXPECT_EQ(set.nmax, 4321); }},
};

class ListEnterTest : public PageTestBase {
protected:
    ListEnterTest() : PageTestBase({}) {}
};

TEST_F(ListEnterTest, EnterInAnItemFieldIsItsListsChangeAndElsewhereOk)
{
    for (const EnterCase& c : kCases) {
        SCOPED_TRACE(c.name);
        for (const char* box : c.boxes)
            ui.Expect(box);
        Open(Set(), c.page);
        bool open = false;
        std::vector<std::string> lines;
        ShowSheet(*pass, [&](CPropertySheet& sheet, CPropertyPage& page) {
            RunSteps(page, c.steps);
            PressKeyIn(page, c.enterIn, VK_RETURN);
            Pump();
            open = sheet.IsModalRunning();
            if (c.listId != 0)
                lines = ListBoxLines(page, c.listId);
            if (open)
                ClickControl(sheet, IDOK);
        });
        EXPECT_EQ(open, c.staysOpen);
        if (c.listId != 0) {
            ASSERT_GT(lines.size(), size_t(c.line));
            EXPECT_EQ(lines[size_t(c.line)], c.text);
        }
        EXPECT_EQ(result, IDOK);
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        ui.Boxes().Clear();
        if (c.saved) {
            pass->CopyBack(*set);
            c.saved(*set);
        }
    }
}

// The item fields a Change disables hand the focus to their list, not to the next control of
// the sheet (on the page opened first that is the View button): a second Enter is the sheet's
// OK, as it was before the first.
TEST_F(ListEnterTest, AfterEnterInAnItemFieldTheNextEnterIsOk)
{
    Open(Set(), PAGE_NORMAL_DIELECTRIC);
    bool focusOnList = false, openAfterSecond = true;
    ShowSheet(*pass, [&](CPropertySheet& sheet, CPropertyPage& page) {
        RunSteps(page, {DoubleClickLine(IDC_NORMAL_DIELECTRIC_LIST, 0), Type(IDC_NORMAL_DIELECTRIC_LOSS, "0")});
        page.GetDlgItem(IDC_NORMAL_DIELECTRIC_LOSS)->SetFocus();
        Pump();
        PressKey(sheet, VK_RETURN);
        Pump();
        const CWnd* focus = CWnd::GetFocus();
        focusOnList = focus && focus->m_hWnd == page.GetDlgItem(IDC_NORMAL_DIELECTRIC_LIST)->m_hWnd;
        PressKey(sheet, VK_RETURN);
        Pump();
        openAfterSecond = sheet.IsModalRunning();
        if (openAfterSecond)
            ClickControl(sheet, IDCANCEL);
    });
    EXPECT_TRUE(focusOnList);
    EXPECT_FALSE(openAfterSecond);
    EXPECT_EQ(result, IDOK);
}

} // namespace
