// Every invalid parameter file is refused before any array is indexed: one "debug.log" line
// naming the item, the failure exit, and WM_SOLVER_FAILED as the only and last message.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "SetupTestSupport.h"
#include "TestSupport.h"

using namespace setup_test;

namespace {

// Descriptors this process holds open (the listing's own included, the same each time).
int OpenFiles()
{
    // Counts the entries of a Linux /proc folder, one per open descriptor, so the number is of use
    // only when compared with that of another call.
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

// Gives the tests one common check of a refusal, from the result and messages down to the files in
// the folder. An ASSERT that fails in ExpectRefused leaves only that function, so a loop over
// cases goes on with the next one.
class ValidationTest : public WorkDirTest {
protected:
    // Runs on "in_par.dat" as it stands and checks the failure exit with `line` last in the log.
    void ExpectRefused(const std::string& line)
    {
        // A marker value: finding "-1" again after the run shows that the run did not write its
        // own number. It is written on each call, so no case depends on the one before.
        ASSERT_TRUE(WriteTextFile("output_no.dat", "-1"));
        // Counted after the marker file is written and closed, so that only the run lies between
        // the two counts.
        const int open = OpenFiles();
        const RunRecord rec = RunHere();
        EXPECT_EQ(OpenFiles(), open) << "a file was left open";
        EXPECT_EQ(rec.result, 0u);
        EXPECT_EQ(rec.messages, std::vector<UINT>{WM_SOLVER_FAILED});
        const std::string log = DebugLogText();
        // The refused item must follow straight after the grid heading and end the log. Only the
        // end is compared, so text that stands before the heading does not matter.
        const std::string tail = "##### Generating Grid information #########\n\n" + line;
        // Without this check a log shorter than the tail would make the unsigned subtraction below
        // wrap, and substr would throw.
        ASSERT_GE(log.size(), tail.size());
        EXPECT_EQ(log.substr(log.size() - tail.size()), tail);
        // ReadTextFile does not report a failed read, so this does not tell a missing file from an
        // empty one.
        EXPECT_EQ(ReadTextFile("check.dat"), "");
        EXPECT_EQ(ReadTextFile("output_no.dat"), "-1");
    }
};

// One departure from the builder's defaults and the text it must give. The change is applied to a
// fresh builder, so a case has to spell out only what it makes wrong.
struct Case {
    const char* name;
    std::function<void(ParamFileBuilder&)> change;
    const char* line; // after "Input error: ", before " !!\n\n"
    const char* box = nullptr; // a message box the reader shows on the way
};

// Unless a case calls Grid, the grid has 4 cells per axis and node indices 0 .. 4. Log lines count
// items from 1, and the default vacuum box is the first dielectric box, so a box added here is
// number 2, while cylinders have their own count per axis. PEC corners count from 0: AddPecBox
// gives corners 4 to 7 the upper i, so corner 4 is the first one outside. The observation box
// covers 5 * 5 * 3 = 75 cells, as both ends of a range count.
const Case kCases[] = {
    {"too few cells along x", [](ParamFileBuilder& f) { f.Grid(1, 4, 4); }, "imax = 1 (at least 2 cells are needed)"},
    {"no cells along z", [](ParamFileBuilder& f) { f.Grid(4, 4, 0); }, "kmax = 0 (at least 2 cells are needed)"},
    {"a grid too large to index", [](ParamFileBuilder& f) { f.Grid(1000, 1000, 1000); },
     "the grid of 1000 x 1000 x 1000 cells is too large"},
    {"a gap between segments", [](ParamFileBuilder& f) { f.dx = {{0, 2, 1e-3f}, {3, 4, 1e-3f}}; },
     "Delta X segment 2: segment 3 .. 4 does not continue the segments from 0 to 4"},
    {"segments of cells instead of nodes", [](ParamFileBuilder& f) { f.dy = {{0, 3, 1e-3f}}; },
     "Delta Y segment 1: the last segment ends at 3, not at 4"},
    {"an empty segment", [](ParamFileBuilder& f) { f.dz = {{0, 4, 1e-3f}, {4, 4, 1e-3f}}; },
     "Delta Z segment 2: segment 4 .. 4 does not continue the segments from 0 to 4"},
    {"a segment beyond the grid", [](ParamFileBuilder& f) { f.dz = {{0, 5, 1e-3f}}; },
     "Delta Z segment 1: segment 0 .. 5 does not continue the segments from 0 to 4"},
    {"an empty dielectric list", [](ParamFileBuilder& f) { f.vacuumBox = false; }, "the dielectric list is empty"},
    {"a box beyond the grid", [](ParamFileBuilder& f) { f.AddBox(0, 5, 0, 4, 0, 4, 2.0f); },
     "dielectric box 2: i range 0 .. 5 must satisfy 0 <= start <= end <= 4"},
    {"a box with start after end", [](ParamFileBuilder& f) { f.AddBox(0, 4, 3, 2, 0, 4, 2.0f); },
     "dielectric box 2: j range 3 .. 2 must satisfy 0 <= start <= end <= 4"},
    {"a permittivity of 0", [](ParamFileBuilder& f) { f.AddBox(0, 4, 0, 4, 0, 4, 0.0f); },
     "dielectric box 2: permittivity = 0 must be a finite number > 0"},
    {"a negative loss", [](ParamFileBuilder& f) { f.AddBox(0, 4, 0, 4, 0, 4, 2.0f, -0.5f); },
     "dielectric box 2: loss = -0.5 must be a finite number >= 0"},
    {"a negative permeability", [](ParamFileBuilder& f) { f.AddBox(0, 4, 0, 4, 0, 4, 2.0f, 0.0f, -1.0f); },
     "dielectric box 2: permeability = -1 must be a finite number > 0"},
    {"a cylinder beyond the grid", [](ParamFileBuilder& f) { f.AddCylinder(2, 2.0f, 2.0f, 1e-3f, 1, 7, 2.0f); },
     "dielectric cylinder normal to y 1: j range 1 .. 7 must satisfy 0 <= start <= end <= 4"},
    {"a cylinder of permittivity 0", [](ParamFileBuilder& f) { f.AddCylinder(3, 2.0f, 2.0f, 1e-3f, 0, 4, 0.0f); },
     "dielectric cylinder normal to z 1: permittivity = 0 must be a finite number > 0"},
    {"a PEC corner beyond the grid",
     [](ParamFileBuilder& f) { f.AddPecBox(1, 2, 1, 2, 1, 2).AddPecBox(0, 5, 0, 1, 0, 1); },
     "PEC item 2: corner 4 has i = 5, outside 0 .. 4"},
    {"a PEC cylinder beyond the grid", [](ParamFileBuilder& f) { f.pecCylinders[0].push_back({2.0f, 2.0f, 1e-3f, 3, 9}); },
     "PEC cylinder normal to x 1: i range 3 .. 9 must satisfy 0 <= start <= end <= 4"},
    {"a source beyond the grid", [](ParamFileBuilder& f) { f.AddSource(3, 1, 1, 1, 1, 0, 5); },
     "source 1: k range 0 .. 5 must satisfy 0 <= start <= end <= 4"},
    {"a source pulse width of 0",
     [](ParamFileBuilder& f) {
         // The source is valid as added, so the pulse width set next is the only wrong item.
         f.AddSource(3, 1, 1, 1, 1, 0, 1);
         // AddSource takes no waveform values, so the stored entry is edited in place.
         f.sources[0].T = 0.0f;
     },
     "source 1: pulse width = 0 must be a finite number > 0"},
    {"a resistor of 0 ohms", [](ParamFileBuilder& f) { f.AddResistor(1, 0, 0, 1, 0, 0, 0, 0); },
     "resistor 1: value = 0 ohms must be > 0"},
    {"a resistor beyond the grid", [](ParamFileBuilder& f) { f.AddResistor(1, 50, 3, 6, 0, 0, 0, 0); },
     "resistor 1: i range 3 .. 6 must satisfy 0 <= start <= end <= 4"},
    {"a negative capacitor", [](ParamFileBuilder& f) { f.AddCapacitor(3, -1, 0, 0, 0, 0, 0, 1); },
     "capacitor 1: value = -1 F must be >= 0"},
    {"a capacitor with start after end", [](ParamFileBuilder& f) { f.AddCapacitor(3, 1, 0, 0, 0, 0, 2, 1); },
     "capacitor 1: k range 2 .. 1 must satisfy 0 <= start <= end <= 4"},
    {"an observation box of 75 cells", [](ParamFileBuilder& f) { f.AddObservation(3, 0, 4, 0, 4, 0, 2); },
     "observation point 1 covers 75 cells (at most 50)",
     "Warning !!  Total number of observation point exceeds 50 for observation number : 0"},
    {"an Ex path that reaches the last node", [](ParamFileBuilder& f) { f.AddObservation(1, 2, 4, 1, 1, 1, 1); },
     "observation point 1: the Ex path ends at i = 4 (at most 3)"},
    {"an Ez path that reaches the last node",
     [](ParamFileBuilder& f) { f.AddObservation(3, 1, 1, 1, 1, 0, 1).AddObservation(3, 1, 1, 1, 1, 3, 4); },
     "observation point 2: the Ez path ends at k = 4 (at most 3)"},
    {"a virtual box on the grid face",
     [](ParamFileBuilder& f) {
         // The flag has to be on for the virtual box to be checked; one frequency and one cut
         // complete the pattern items.
         f.patternFlag = 1;
         f.patternFreqs = {1.0f};
         f.patternCuts = {0};
         // Node 0 is a valid index for a dielectric box, but the virtual box has to start at 1 or
         // later. The j and k ranges are valid, so the line must name i.
         f.vbox[0] = 0, f.vbox[1] = 3, f.vbox[2] = 1, f.vbox[3] = 3, f.vbox[4] = 1, f.vbox[5] = 3;
     },
     "virtual box: i range 0 .. 3 must satisfy 1 <= start < end <= 4"},
    {"a flat virtual box",
     [](ParamFileBuilder& f) {
         f.patternFlag = 1;
         f.patternFreqs = {1.0f};
         f.patternCuts = {0};
         // Start and end must differ here: 2 .. 2 lies inside the grid and is still refused.
         f.vbox[0] = 1, f.vbox[1] = 3, f.vbox[2] = 1, f.vbox[3] = 3, f.vbox[4] = 2, f.vbox[5] = 2;
     },
     "virtual box: k range 2 .. 2 must satisfy 1 <= start < end <= 4"},
    {"a field plot on axis 4",
     [](ParamFileBuilder& f) {
         // With the flag at 0 the plot list would not be looked at and the run would go through.
         f.fieldPlotFlag = 1;
         f.fieldPlots = {{4, 1, 1.0f}};
     },
     "field plot 1: plane axis 4 must be 1, 2 or 3"},
    {"a field plot at index 0",
     [](ParamFileBuilder& f) {
         f.fieldPlotFlag = 1;
         // The first plot is valid, so the line has to name the second: it shows that the check
         // goes through the list and counts from 1.
         f.fieldPlots = {{1, 2, 1.0f}, {3, 0, 1.0f}};
     },
     "field plot 2: index 0 must be 1 .. 4"},
    {"a field plot beyond the grid",
     [](ParamFileBuilder& f) {
         // With jmax different from the other two, the "1 .. 6" in the line shows that a plot on
         // axis 2 is held against the j range.
         f.Grid(4, 6, 4);
         f.fieldPlotFlag = 1;
         f.fieldPlots = {{2, 7, 1.0f}};
     },
     "field plot 1: index 7 must be 1 .. 6"},
};

// All cases run in one folder, each overwriting "in_par.dat", so a case also shows that the
// earlier refusals left nothing that changes its outcome.
TEST_F(ValidationTest, EveryInvalidItemIsRefusedWithALineNamingIt)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ParamFileBuilder f;
        c.change(f);
        ASSERT_TRUE(f.Write());
        // The box appears during the run, so it has to be announced before it.
        if (c.box)
            ui.Expect(c.box);
        ExpectRefused(std::string("Input error: ") + c.line + " !!\n\n");
    }
}

// Flags 0: the pattern and field-plot items are not looked at.
TEST_F(ValidationTest, UnusedPatternAndFieldPlotItemsAreNotChecked)
{
    // The flags keep their default 0. With the flag on, both the axis 9 and the index 0 would be
    // refused, and so would the builder's all-zero virtual box.
    ParamFileBuilder f;
    f.fieldPlots = {{9, 0, 1.0f}};
    ASSERT_TRUE(f.Write());
    const RunRecord rec = RunHere();
    EXPECT_EQ(rec.result, 1u);
    EXPECT_EQ(rec.last(), WM_SOLVER_FINISHED);
}

TEST_F(ValidationTest, AStoppedOrDefaultParameterSetIsRefused)
{
    // The builder starts its files with 1856; another first number makes the reader stop at once.
    ASSERT_TRUE(WriteTextFile("in_par.dat", "1855\n"));
    // The expected text ends in a backslash and the letter n, not in a line break.
    ui.Expect("in_par.dat beginning header error! Please check that file!\\n");
    ExpectRefused("Input error: in_par.dat was not read completely !!\n\n");

    // The file must really be gone, or the next run would meet the header error again instead of
    // the missing file.
    ASSERT_EQ(std::remove("in_par.dat"), 0);
    ExpectRefused("Input error: in_par.dat was not found !!\n\n");
}

} // namespace
