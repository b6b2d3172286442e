// The Device page on a sheet filled from a parameter set: its two lists' handlers as scripts,
// the pending errors, the direction between the page (0 i, 1 j, 2 k) and the file (1 x, 2 y,
// 3 z), and a resistor entered on the page that the solver puts on the right edges.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "DeviceDlg.h"
#include "Engine.h"
#include "Format.h"
#include "ObservationDlg.h"
#include "PageTestSupport.h"
#include "ParamFileBuilder.h"
#include "ParameterPages.h"
#include "Phases.h"
#include "ReadPar.h"
#include "Resource.h"
#include "SolverRun.h"
#include "SourceDlg.h"

namespace {

// Checks the resistor and capacitor lists with the same scripts, a ListIds telling a script which
// controls to use. A test writes a parameter file, opens the sheet on it and runs its script while
// the dialog is up; list lines, page members and the sheet's mirror are then compared. Change
// updates the mirror at once, whereas the parameter file follows only after OK, CopyBack and
// Write. The last two tests go on from there: they copy the written file to the name the solver
// reads and run its material set-up or a full run.
struct ListIds {
    int number, numberChange, no, list, po, value, is, ie, js, je, ks, ke, change, remove;
};
// The initializers are positional, so they must keep the order of the fields in ListIds; two
// swapped ids would still compile, since the fields are all int.
const ListIds kResistor = {IDC_RESISTOR_NUMBER, IDC_RESISTOR_NUMBER_CHANGE, IDC_RESISTOR_NO, IDC_RESISTOR_LIST,
                           IDC_RESISTOR_PO,     IDC_RESISTOR_VALUE,         IDC_RESISTOR_IS, IDC_RESISTOR_IE,
                           IDC_RESISTOR_JS,     IDC_RESISTOR_JE,            IDC_RESISTOR_KS, IDC_RESISTOR_KE,
                           IDC_RESISTOR_CHANGE, IDC_RESISTOR_DELETE};
const ListIds kCapacitor = {IDC_CAPACITOR_NUMBER, IDC_CAPACITOR_NUMBER_CHANGE, IDC_CAPACITOR_NO, IDC_CAPACITOR_LIST,
                            IDC_CAPACITOR_PO,     IDC_CAPACITOR_VALUE,         IDC_CAPACITOR_IS, IDC_CAPACITOR_IE,
                            IDC_CAPACITOR_JS,     IDC_CAPACITOR_JE,            IDC_CAPACITOR_KS, IDC_CAPACITOR_KE,
                            IDC_CAPACITOR_CHANGE, IDC_CAPACITOR_DELETE};

using Devices = std::vector<ParamFileBuilder::Device>;

// In the file's directions: 1 x, 2 y, 3 z.
const Devices kResistors = {{3, 50, 2, 2, 2, 2, 1, 2}, {1, 20, 0, 1, 1, 1, 1, 1}};
// Reads as direction, value, then is, ie, js, je, ks, ke. The file's direction 2 is listed as j,
// which makes this item the line kC1.
const Devices kCapacitors = {{2, 3, 1, 1, 1, 2, 3, 3}};

class DevicePageTest : public PageTest<CDeviceDlg> {
protected:
    // Names the two delete confirmations for the base fixture, which answers them with
    // confirmAnswer; the tests read back confirmations and confirmCaption.
    DevicePageTest() : PageTest({IDD_RESISTOR_DELETE, IDD_CAPACITOR_DELETE}) {}
    // Hides the base's Show, hence the qualified call at the end. The script may take the page
    // alone or the sheet and the page, and it runs while the dialog is open. Set pending errors
    // and expected boxes before calling this.
    template <class Script>
    void Show(const Devices& resistors, const Devices& capacitors, const Script& script, int circuitCode = 1)
    {
        ParamFileBuilder b;
        b.resistors = resistors;
        b.capacitors = capacitors;
        Open(b, PAGE_DEVICE, circuitCode);
        PageTest::Show(script);
    }
    static std::vector<std::string> Lines(CDeviceDlg& page, int id) { return ListBoxLines(page, id); }
    // One mirror block as list lines.
    static std::vector<std::string> MirrorLines(int count, const int* const columns[8])
    {
        std::vector<std::string> lines;
        for (int n = 1; n <= count; ++n) {
            // Column 0 is the direction: 0 .. 2 become i, j or k, and any other code is written as
            // its number, so 3 gives "3". Items count from 1.
            const int d = columns[0][n];
            std::string line = Fmt("%d\t", n) + (d >= 0 && d <= 2 ? std::string(1, "ijk"[d]) : Fmt("%d", d));
            for (int c = 1; c < 8; ++c)
                line += Fmt("\t%d", columns[c][n]);
            lines.push_back(line);
        }
        return lines;
    }
    // Yields text in the format of the list box, so one expected string can serve for both the
    // list and the mirror.
    std::vector<std::string> MirrorLines(bool resistors)
    {
        const CParameter& m = pass->Sheet();
        // The columns must be in the order of a list line, as the static overload joins them by
        // position.
        const int* const r[8] = {m.m_resistorDirection, m.m_resistorValue, m.m_resistorIs, m.m_resistorIe,
                                 m.m_resistorJs,        m.m_resistorJe,    m.m_resistorKs, m.m_resistorKe};
        const int* const c[8] = {m.m_capacitorDirection, m.m_capacitorValue, m.m_capacitorIs, m.m_capacitorIe,
                                 m.m_capacitorJs,        m.m_capacitorJe,    m.m_capacitorKs, m.m_capacitorKe};
        return resistors ? MirrorLines(m.m_resistorCount, r) : MirrorLines(m.m_capacitorCount, c);
    }
    // Number "Change", then the item controls.
    static std::string States(CDeviceDlg& page, const ListIds& l)
    {
        // Gives one character per group: the first is the number's Change button, the second
        // stands for the ten controls of an item.
        return EnableStates(page, {{l.numberChange},
                                   {l.po, l.value, l.is, l.ie, l.js, l.je, l.ks, l.ke, l.change, l.remove}});
    }
};

// Item `no` typed with a direction entry, a value and its cells, then "Change".
void Store(CDeviceDlg& page, const ListIds& l, const char* no, int direction, const char* value,
           const std::array<const char*, 6>& cells)
{
    TypeText(page, l.no, no);
    // An entry of -1 clears the selection. SetCurSel sends no selection message, so the page
    // learns of the choice only when Change reads the list.
    static_cast<CListBox*>(page.GetDlgItem(l.po))->SetCurSel(direction);
    TypeText(page, l.value, value);
    // The same order as the cells argument: start and end for i, then j, then k.
    const int ids[6] = {l.is, l.ie, l.js, l.je, l.ks, l.ke};
    for (int c = 0; c < 6; ++c)
        TypeText(page, ids[c], cells[size_t(c)]);
    ClickControl(page, l.change);
}

// These are the lines of kResistors and kCapacitors as the page lists them: direction 3 of the
// file shows as k, 1 as i and 2 as j.
const char* const kR1 = "1\tk\t50\t2\t2\t2\t2\t1\t2";
const char* const kR2 = "2\ti\t20\t0\t1\t1\t1\t1\t1";
const char* const kC1 = "1\tj\t3\t1\t1\t1\t2\t3\t3";

// One script run on a freshly opened sheet, with what has to be left behind. Both lists are given
// even though a script works on one, so a change that strays into the other is caught.
struct HandlerCase {
    const char* name;
    bool capacitors; // the list the script works on
    std::function<void(CDeviceDlg&, const ListIds&)> script;
    // Expected message boxes; empty when the script has to go through without one.
    std::vector<const char*> boxes;
    // How many delete confirmations must appear, followed by the answer they get.
    int confirmations;
    int confirmAnswer;
    std::vector<std::string> resistorLines, capacitorLines;
    const char* no; // the worked list's No edit
    // As built by States: "00" when opened and after an accepted change, "01" after a refused
    // Change, where the item controls stay open for a correction.
    const char* states;
};

// 0 and 999 are the outer indices that Change accepts. It does not compare them with the grid, so
// 999 is stored on a far smaller one.
const std::array<const char*, 6> kCells = {"0", "999", "1", "1", "2", "3"};

// A refused entry leaves both lists untouched and keeps the typed number in the No edit. Cells are
// tested before the value: index 1000 together with value 0 gives the position message, not the
// resistance one.
const HandlerCase kHandlerCases[] = {
    {"opened", false, [](CDeviceDlg&, const ListIds&) {}, {}, 0, IDOK, {kR1, kR2}, {kC1}, "2", "00"},
    {"store a resistor along j", false,
     [](CDeviceDlg& p, const ListIds& l) { Store(p, l, "2", 1, "75", kCells); }, {}, 0, IDOK,
     {kR1, "2\tj\t75\t0\t999\t1\t1\t2\t3"}, {kC1}, "2", "00"},
    // A whole number is taken; more after it is refused, not cut off.
    {"a value of 1.5 is refused", true, [](CDeviceDlg& p, const ListIds& l) { Store(p, l, "1", 2, "1.5", kCells); },
     {"The input capacitance is not valid !!"}, 0, IDOK, {kR1, kR2}, {kC1}, "1", "01"},
    {"a value with a unit is refused", false,
     [](CDeviceDlg& p, const ListIds& l) { Store(p, l, "1", 2, "50ohm", kCells); },
     {"The input resistance is not valid !!"}, 0, IDOK, {kR1, kR2}, {kC1}, "1", "01"},
    {"an index with a fraction is refused", false,
     [](CDeviceDlg& p, const ListIds& l) { Store(p, l, "1", 2, "5", {"0", "9.5", "1", "1", "2", "3"}); },
     {"The input position is not valid !!"}, 0, IDOK, {kR1, kR2}, {kC1}, "1", "01"},
    {"a value in blanks is taken", true, [](CDeviceDlg& p, const ListIds& l) { Store(p, l, "1", 2, " +7 ", kCells); },
     {}, 0, IDOK, {kR1, kR2}, {"1\tk\t7\t0\t999\t1\t1\t2\t3"}, "1", "00"},
    {"value 0", false, [](CDeviceDlg& p, const ListIds& l) { Store(p, l, "1", 0, "0", kCells); },
     {"The input resistance is not valid !!"}, 0, IDOK, {kR1, kR2}, {kC1}, "1", "01"},
    {"value 2e40", true, [](CDeviceDlg& p, const ListIds& l) { Store(p, l, "1", 0, "2e40", kCells); },
     {"The input capacitance is not valid !!"}, 0, IDOK, {kR1, kR2}, {kC1}, "1", "01"},
    {"value without digits", false, [](CDeviceDlg& p, const ListIds& l) { Store(p, l, "1", 0, "ohm", kCells); },
     {"The input resistance is not valid !!"}, 0, IDOK, {kR1, kR2}, {kC1}, "1", "01"},
    {"index 1000 comes before the value", false,
     [](CDeviceDlg& p, const ListIds& l) { Store(p, l, "1", 0, "0", {"0", "1000", "1", "1", "2", "3"}); },
     {"The input position is not valid !!"}, 0, IDOK, {kR1, kR2}, {kC1}, "1", "01"},
    {"is above ie", true,
     [](CDeviceDlg& p, const ListIds& l) { Store(p, l, "1", 0, "1", {"3", "2", "1", "1", "2", "3"}); },
     {"The input position is not valid !!"}, 0, IDOK, {kR1, kR2}, {kC1}, "1", "01"},
    {"item 3", false, [](CDeviceDlg& p, const ListIds& l) { Store(p, l, "3", 0, "1", kCells); },
     {"The input number is not on the list !!"}, 0, IDOK, {kR1, kR2}, {kC1}, "3", "01"},
    {"grow to 3: i, zeros", false,
     [](CDeviceDlg& p, const ListIds& l) {
         // The list grows from two items to three; the new one starts along i with value and cells
         // at 0, and the No edit moves to it.
         TypeText(p, l.number, "3");
         ClickControl(p, l.numberChange);
     },
     {}, 0, IDOK, {kR1, kR2, "3\ti\t0\t0\t0\t0\t0\t0\t0"}, {kC1}, "3", "01"},
    {"count 31", true,
     [](CDeviceDlg& p, const ListIds& l) {
         // Only 1 to 30 is accepted. The list keeps its one item, and the states go back to "00",
         // unlike after a refused Change.
         TypeText(p, l.number, "31");
         ClickControl(p, l.numberChange);
     },
     {"Must be between 1 and 30"}, 0, IDOK, {kR1, kR2}, {kC1}, "1", "00"},
    {"delete the first renumbers", false,
     [](CDeviceDlg& p, const ListIds& l) {
         // Item 2 moves up and is listed as number 1 with its own values, i and 20. The No edit
         // stays at 1 and so names the moved item.
         TypeText(p, l.no, "1");
         ClickControl(p, l.remove);
     },
     {}, 1, IDOK, {"1\ti\t20\t0\t1\t1\t1\t1\t1"}, {kC1}, "1", "00"},
    {"delete the only capacitor empties its edits", true,
     [](CDeviceDlg& p, const ListIds& l) {
         // With no item left there is nothing to show, so the No edit is blank rather than "0".
         TypeText(p, l.no, "1");
         ClickControl(p, l.remove);
     },
     {}, 1, IDOK, {kR1, kR2}, {}, "", "00"},
};

// The script's results are collected while the dialog is open and compared after it has closed.
TEST_F(DevicePageTest, HandlersLinesStatesAndMirrorOfBothLists)
{
    for (const HandlerCase& c : kHandlerCases) {
        SCOPED_TRACE(c.name);
        for (const char* box : c.boxes)
            ui.Expect(box);
        // The fixture lives through the whole loop, so the count of the previous case has to be
        // cleared here.
        confirmations = 0;
        confirmAnswer = c.confirmAnswer;
        const ListIds& l = c.capacitors ? kCapacitor : kResistor;
        std::vector<std::string> rLines, cLines, rMirror, cMirror;
        CString no, value;
        std::string states;
        Show(kResistors, kCapacitors, [&](CDeviceDlg& page) {
            c.script(page, l);
            rLines = Lines(page, IDC_RESISTOR_LIST);
            cLines = Lines(page, IDC_CAPACITOR_LIST);
            // Read before the sheet is closed, which shows that the mirror does not wait for OK.
            rMirror = MirrorLines(true);
            cMirror = MirrorLines(false);
            no = page.GetDlgItem(l.no)->GetWindowText();
            value = page.GetDlgItem(l.value)->GetWindowText();
            states = States(page, l);
        });
        EXPECT_EQ(rLines, c.resistorLines);
        EXPECT_EQ(cLines, c.capacitorLines);
        EXPECT_EQ(rMirror, c.resistorLines) << "the mirror follows every committed change";
        EXPECT_EQ(cMirror, c.capacitorLines);
        EXPECT_EQ(no, c.no);
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(confirmations, c.confirmations);
        // Without a confirmation in this case, the caption could still be that of an earlier one.
        if (c.confirmations > 0) {
            EXPECT_EQ(confirmCaption, c.capacitors ? "Capacitor Deleting" : "Resistor Deleting");
        }
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        ui.Boxes().Clear();
    }
}

// Resistor 1 (stored along k, or along a code no entry shows) changed with a direction entry
// selected or none: the rebuilt line shows the entry selected, nothing with none; the stored
// direction stays when none is selected.
struct DirectionCase {
    const char* name;
    int fileDirection; // 1 x, 2 y, 3 z as the file holds it
    int selected;      // entry, -1 none
    const char* line;
    int stored; // the page's direction afterwards
};

// The page keeps the file's code less one: 3 is stored as 2 and 5 as 4. With no entry selected the
// direction column is blank and that stored code survives.
const DirectionCase kDirectionCases[] = {
    {"j selected", 3, 1, "1\tj\t5\t0\t999\t1\t1\t2\t3", 1},
    {"none selected: no letter, k kept", 3, -1, "1\t\t5\t0\t999\t1\t1\t2\t3", 2},
    {"none selected on a code out of range", 5, -1, "1\t\t5\t0\t999\t1\t1\t2\t3", 4},
};

TEST_F(DevicePageTest, ChangedLineShowsTheSelectedDirection)
{
    for (const DirectionCase& c : kDirectionCases) {
        SCOPED_TRACE(c.name);
        // A copy, so that the altered direction does not reach the next case.
        Devices resistors = kResistors;
        resistors[0].direction = c.fileDirection;
        std::vector<std::string> lines;
        // Starts at a value that no case expects, so a script that never ran cannot pass.
        int stored = -1, mirrored = -1;
        Show(resistors, kCapacitors, [&](CDeviceDlg& page) {
            Store(page, kResistor, "1", c.selected, "5", kCells);
            lines = Lines(page, IDC_RESISTOR_LIST);
            // Index 1 is the first item, the one Store has just changed.
            stored = page.m_resistorDirection[1];
            mirrored = pass->Sheet().m_resistorDirection[1];
        });
        EXPECT_EQ(lines, (std::vector<std::string>{c.line, kR2}));
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(mirrored, c.stored);
        // Change with no direction selected is accepted without a message.
        EXPECT_TRUE(ui.Boxes().Boxes().empty());
        ui.Boxes().Clear();
    }
}

// Both lists have a pending error at the same time; the resistor's box has to come first.
TEST_F(DevicePageTest, PendingErrorsOfBothListsResistorFirst)
{
    errors.m_errResistor = 6;
    errors.m_strResistorNo = "1";
    errors.m_errCapacitor = 8;
    errors.m_strCapacitorNo = "1";
    // Expected in the order in which they appear. Code 6 and code 8 have their own texts, and code
    // 8 names the capacitance here where the resistor list says resistance.
    ui.Expect("No. 1\nresistance is zero !!");
    ui.Expect("No. 1\nThe input capacitance is not valid !!");
    std::string rStates, cStates;
    CString rNo;
    Show(kResistors, kCapacitors, [&](CDeviceDlg& page) {
        rStates = States(page, kResistor);
        cStates = States(page, kCapacitor);
        rNo = page.GetDlgItem(IDC_RESISTOR_NO)->GetWindowText();
    });
    // Copied before the size is asserted, so the captions below are indexed only when there are
    // exactly two boxes.
    const auto boxes = ui.Boxes().Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "Resistor");
    EXPECT_EQ(boxes[1].caption, "Capacitor");
    EXPECT_EQ(rNo, "2") << "the last resistor is shown, not the failing one";
    // A pending item error opens the item controls but not the number's Change button.
    EXPECT_EQ(rStates, "01");
    EXPECT_EQ(cStates, "01");
    EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
}

TEST_F(DevicePageTest, PendingTextsOfTheResistorList)
{
    // Ordered by code, the text of code n being at index n - 1. Only the first has no "No. 2"
    // line, because a wrong count belongs to no item.
    const char* const texts[] = {"The number of resistors should be within 1 and 30 !!",
                                 "No. 2\nX-direction are all zero !!",
                                 "No. 2\nY-direction are all zero !!",
                                 "No. 2\nZ-direction are all zero !!",
                                 "No. 2\nX-, Y- and Z-direction can not be all the same !!",
                                 "No. 2\nresistance is zero !!",
                                 "No. 2\nThe input position is not valid !!",
                                 "No. 2\nThe input resistance is not valid !!",
                                 "No. 2\nThe input position is beyond the domain !!"};
    for (int code = 1; code <= 9; ++code) {
        SCOPED_TRACE(code);
        // The capacitor's code is left at its initial value, so each pass shows a single box.
        errors.m_errResistor = code;
        errors.m_strResistorNo = code == 1 ? "" : "2";
        ui.Expect(texts[code - 1]);
        Show(kResistors, {}, [](CDeviceDlg&) {});
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        ui.Boxes().Clear();
    }
}

TEST_F(DevicePageTest, DirectionsConvertBetweenFileAndPageBothWays)
{
    // File codes, the page's entry and the line's column; out-of-range codes come back unchanged.
    struct {
        // The page's code is the file's less one: 3 becomes 2 and selects k, while 0 becomes -1,
        // which matches no entry and is listed as a number.
        int file;
        int entry;
        const char* column;
    } const cases[] = {{1, 0, "i"}, {2, 1, "j"}, {3, 2, "k"}, {0, -1, "-1"}, {4, -1, "3"}, {-5, -1, "-6"}};
    Devices file;
    for (const auto& c : cases)
        file.push_back({c.file, 10, 0, 1, 1, 1, 1, 1});
    std::vector<std::string> lines;
    std::vector<int> entries;
    Show(file, {}, [&](CPropertySheet& sheet, CDeviceDlg& page) {
        lines = Lines(page, IDC_RESISTOR_LIST);
        const int count = static_cast<CListBox*>(page.GetDlgItem(IDC_RESISTOR_LIST))->GetCount();
        for (int n = 0; n < count; ++n) {
            // The double click loads the item into the edits, so the selection read next belongs
            // to line n and not to the item shown before. GetCurSel gives -1 when nothing is
            // selected.
            DoubleClickListLine(page, IDC_RESISTOR_LIST, n);
            entries.push_back(static_cast<CListBox*>(page.GetDlgItem(IDC_RESISTOR_PO))->GetCurSel());
        }
        ClickControl(sheet, IDOK);
    });
    ASSERT_EQ(lines.size(), std::size(cases));
    ASSERT_EQ(result, IDOK);
    // OK alone does not touch the parameter set. CopyBack moves the sheet's values into it, and
    // only then can Write put them on disk.
    pass->CopyBack(*set);
    ASSERT_EQ(set->Write(), 1);
    // Reads the file afresh, so the codes are compared as stored and not as still held in memory.
    CReadPar back("in_par_m.dat");
    ASSERT_EQ(back.Res_no, int(std::size(cases)));
    for (size_t n = 0; n < std::size(cases); ++n) {
        SCOPED_TRACE(cases[n].file);
        EXPECT_EQ(lines[n], Fmt("%d\t%s\t10\t0\t1\t1\t1\t1\t1", int(n + 1), cases[n].column));
        EXPECT_EQ(entries[n], cases[n].entry);
        // Res_prop counts items from 0, unlike the page's arrays. Adding one on the way out
        // restores even a code such as -5, held as -6 on the page.
        EXPECT_EQ(back.Res_prop[n][0], cases[n].file);
    }
}

// The set-up of a run on "in_par.dat" through the material phase.
struct MaterialRun {
    // Owns the run's resources: the constructor opens the two logs and allocates the parameter
    // set, and the destructor releases them.
    SolverRun run;
    bool ok = false;
    MaterialRun()
    {
        run.debugLog = std::fopen("debug.log", "w");
        run.checkDat = std::fopen("check.dat", "w");
        SetRunConstants(run);
        // Must precede ValidateRun and RunSetup, which work on the run filled here.
        run.par = new CReadPar("in_par.dat");
        // Set-up starts only if validation succeeded. A failure is kept in ok instead of being
        // thrown, so the test has to assert it before reading any array.
        ok = ValidateRun(run) && RunSetup(run, SetupPhase::Ids, SetupPhase::Electric);
    }
    ~MaterialRun()
    {
        FreeRunArrays(run);
        delete run.par;
        // fclose must not be given a null pointer, which is what a failed fopen leaves.
        if (run.debugLog)
            std::fclose(run.debugLog);
        if (run.checkDat)
            std::fclose(run.checkDat);
    }
    // Looks up the conductivity for component c (0 x, 1 y, 2 z) of the edge starting at node i, j,
    // k. The node's id selects a row of six floats, two per component, and the second of each pair
    // is returned: id 3 with c = 2 reads element 18 + 5 = 23.
    float Loss(int c, int i, int j, int k) const
    {
        return run.grid_region_prop_E[6 * run.grid_prop_ID_E[NodeIndex(run, i, j, k)] + 2 * c + 1];
    }
};

TEST_F(DevicePageTest, AResistorEnteredOnThePageLiesOnItsEdgesInTheSolver)
{
    // A 4 x 4 x 4 grid of 1 mm cells; the resistor along k over one cell at i = j = 2.
    Show({}, {}, [&](CPropertySheet& sheet, CDeviceDlg& page) {
        // The list starts empty, so the count has to be raised before item 1 can be stored.
        TypeText(page, IDC_RESISTOR_NUMBER, "1");
        ClickControl(page, IDC_RESISTOR_NUMBER_CHANGE);
        Store(page, kResistor, "1", 2, "50", {"2", "2", "2", "2", "1", "2"});
        ClickControl(sheet, IDOK);
    });
    ASSERT_EQ(result, IDOK);
    pass->CopyBack(*set);
    ASSERT_EQ(set->Write(), 1);
    // copy_file throws if the target exists, so in_par.dat must not have been made earlier in this
    // test.
    std::filesystem::copy_file("in_par_m.dat", "in_par.dat");
    MaterialRun m;
    ASSERT_TRUE(m.ok);
    // sigma = L / (R A): one cell of 1 mm along z over a 1 mm x 1 mm cross-section.
    const double sigma = 1e-3 / (50.0 * 1e-3 * 1e-3);
    // The table holds floats while sigma is a double, hence a relative tolerance of 1e-5 instead
    // of equality.
    EXPECT_NEAR(m.Loss(2, 2, 2, 1), sigma, sigma * 1e-5);
    EXPECT_EQ(m.Loss(0, 2, 2, 1), 0.0f) << "no x edge";
    EXPECT_EQ(m.Loss(1, 2, 2, 1), 0.0f) << "no y edge";
    // The resistor ends at node k = 2, so the z edge starting at that node is already outside it.
    EXPECT_EQ(m.Loss(2, 2, 2, 2), 0.0f) << "the edge above its end";
    EXPECT_EQ(m.Loss(2, 1, 2, 1), 0.0f) << "the neighbouring edge";
}

// Fills three pages of one sheet in turn, so it also covers values entered on a page that is no
// longer the active one when OK is clicked.
TEST_F(DevicePageTest, ASheetFilledThroughItsPagesRunsInTheSolver)
{
    Show({}, {}, [&](CPropertySheet& sheet, CDeviceDlg& page) {
        TypeText(page, IDC_RESISTOR_NUMBER, "1");
        ClickControl(page, IDC_RESISTOR_NUMBER_CHANGE);
        Store(page, kResistor, "1", 2, "50", {"3", "3", "2", "2", "1", "3"});
        // The page has to be made active first, because GetActivePage supplies the object that is
        // then cast to the source page's type.
        sheet.SetActivePage(pass->Page(PAGE_SOURCE));
        auto& source = static_cast<CSourceDlg&>(*sheet.GetActivePage());
        TypeText(source, IDC_SOURCE_NUMBER, "1");
        ClickControl(source, IDC_SOURCE_NUMBER_CHANGE);
        // The first element is spelled out as a std::pair so that the type of the braced list can
        // be deduced; the others convert to it.
        for (auto [id, text] : {std::pair{IDC_SOURCE_NO, "1"}, {IDC_SOURCE_IS, "1"}, {IDC_SOURCE_IE, "1"},
                                {IDC_SOURCE_JS, "2"}, {IDC_SOURCE_JE, "2"}, {IDC_SOURCE_KS, "0"},
                                {IDC_SOURCE_KE, "1"}, {IDC_SOURCE_START, "0"}, {IDC_SOURCE_STOP, "40"}})
            TypeText(source, id, text);
        // Clicked after the edits are filled, since it stores the item from what they hold at that
        // moment.
        ClickControl(source, IDC_SOURCE_CHANGE);
        sheet.SetActivePage(pass->Page(PAGE_OBSERVATION));
        auto& observation = static_cast<CObservationDlg&>(*sheet.GetActivePage());
        TypeText(observation, IDC_OBSERVATION_NUMBER, "1");
        ClickControl(observation, IDC_OBSERVATION_NUMBER_CHANGE);
        for (auto [id, text] : {std::pair{IDC_OBSERVATION_NO, "1"}, {IDC_OBSERVATION_IS, "2"},
                                {IDC_OBSERVATION_IE, "2"}, {IDC_OBSERVATION_JS, "2"}, {IDC_OBSERVATION_JE, "2"},
                                {IDC_OBSERVATION_KS, "0"}, {IDC_OBSERVATION_KE, "3"}})
            TypeText(observation, id, text);
        // SetCheck sends no click message, so the box's state is picked up by the Change that
        // follows.
        static_cast<CButton*>(observation.GetDlgItem(IDC_OBSERVATION_PROGRESS))->SetCheck(BST_CHECKED);
        ClickControl(observation, IDC_OBSERVATION_CHANGE);
        ClickControl(sheet, IDOK);
    });
    ASSERT_EQ(result, IDOK);
    pass->CopyBack(*set);
    ASSERT_EQ(set->Write(), 1);
    // Confirms that the entries of the three pages reached the file before the solver is started
    // on it.
    CReadPar written("in_par_m.dat");
    EXPECT_EQ(written.source_no, 1);
    EXPECT_EQ(written.observe_no, 1);
    EXPECT_EQ(written.progress_point_1, 1);
    // Entry 2 on the page, k, is 3 in the file.
    EXPECT_EQ(written.Res_prop[0][0], 3);
    std::filesystem::copy_file("in_par_m.dat", "in_par.dat");
    // Runs on the file copied above, with a null window handle and default options; the call
    // returns here, so its result can be compared directly.
    EXPECT_EQ(FdtdSolverRun(HWND(0), EngineOptions{}), 1u);
}

} // namespace
