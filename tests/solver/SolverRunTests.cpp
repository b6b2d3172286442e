// The frame of a run: the two logs, the end messages, the debug-dump switch, the failure exits
// of the frame itself, and a run of the example project.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>

#include "FileUtil.h"
#include "SetupTestSupport.h"
#include "TestSupport.h"

using namespace setup_test;

namespace {

// The tests compare this text byte for byte, blank lines included, so a changed banner in the
// solver must be changed here too.
const std::string kOpening = "#################################################\n"
                             "######### Debug Log for Vorn-FDTD ###############\n"
                             "#################################################\n\n"
                             "##### Generating Grid information #########\n\n";
const std::string kClosing = "+++++++++ Quintara Calculation is successful ++++++++++++\n\n"
                             "#################################################\n"
                             "######### End of Debug Log for Quintara  ########\n"
                             "#################################################\n\n";

// The frame's and the set-up phases' headings, in the order a run writes them.
const char* const kHeadings[] = {
    "========================================================\n"
    "=================== Generate ID_mapping ================\n"
    "========================================================\n\n",
    "========================================================\n"
    "================ Generate mesh info ====================\n"
    "========================================================\n\n",
    "=======================================================\n"
    "============== Partition dielectrics ==================\n"
    "=======================================================\n\n",
    "==========================================================\n"
    "===== Generate electric field grid region infomation =====\n"
    "==========================================================\n\n",
    "==========================================================\n"
    "===== Generate magnetic field grid region infomation =====\n"
    "==========================================================\n\n",
    "=========================================================\n"
    "====== Save lengths of the cell for observation =========\n"
    "=========================================================\n\n",
    "=========================================================\n"
    "================ Generate FDTD coefficients =============\n"
    "=========================================================\n",
    "FDTD E-Field Coefficients. There are ",
    "++++++++++++++++++++++++++++++++++++++++++++\n\n"
    "Meshgen succeeded !!\n\n"
    "############## Field Updating starts ####################\n\n",
};

class SolverRunTest : public WorkDirTest {
protected:
    // The environment belongs to the whole process, so a value left by the dump test would carry
    // over into later tests.
    void TearDown() override { unsetenv("QUINTARA_DEBUG_DUMP"); }

    // The ASSERT macros return from this helper alone; the calling test records the failure but
    // carries on with its next statement.
    static void ExpectWellFormedLog(const std::string& log)
    {
        // With a start position of 0, rfind can match at the very beginning or not at all, which
        // makes this a prefix test.
        ASSERT_EQ(log.rfind(kOpening, 0), 0u);
        size_t at = kOpening.size();
        for (const char* heading : kHeadings) {
            // The search resumes where the previous heading was found, so a heading that is
            // present but out of order fails as well. Other text may stand between two headings.
            const size_t next = log.find(heading, at);
            ASSERT_NE(next, std::string::npos) << heading;
            at = next;
        }
        // Guards the subtraction below: on a log shorter than the closing text the unsigned
        // difference would wrap and substr would throw.
        ASSERT_GE(log.size(), kClosing.size());
        EXPECT_EQ(log.substr(log.size() - kClosing.size()), kClosing);
    }

    static int Count(const std::string& text, const std::string& what)
    {
        int n = 0;
        // Advancing by one character rather than by the length of the match also counts
        // overlapping occurrences, so "aa" is found twice in "aaa".
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }

    // A grid of 6 x 5 x 4 cells with a one-cell dielectric layer at the bottom, a source and an
    // observation, run for 10 steps. The dump test relies on these dimensions for its last-node
    // text.
    static ParamFileBuilder SmallCircuit()
    {
        ParamFileBuilder f;
        f.Grid(6, 5, 4).Steps(10);
        f.AddBox(0, 6, 0, 5, 0, 1, 3.38f).AddSource(3, 2, 2, 2, 2, 0, 1).AddObservation(3, 4, 4, 2, 2, 0, 1);
        return f;
    }
};

TEST_F(SolverRunTest, ACompleteRunWritesTheWholeFrameAndAnEmptyCheckDat)
{
    ASSERT_TRUE(SmallCircuit().Write());
    const RunRecord rec = RunHere();
    EXPECT_EQ(rec.result, 1u);
    EXPECT_EQ(rec.last(), WM_SOLVER_FINISHED);
    // A final finished message does not rule out an earlier failure message, hence the separate
    // count.
    EXPECT_EQ(std::count(rec.messages.begin(), rec.messages.end(), WM_SOLVER_FAILED), 0);
    ExpectWellFormedLog(DebugLogText());
    EXPECT_TRUE(FileExists("check.dat"));
    // The file has to exist and be empty: without the dump switch nothing is written to it.
    EXPECT_EQ(ReadTextFile("check.dat"), "");
}

TEST_F(SolverRunTest, TheDebugDumpSwitchAddsTheOptionalTablesOnly)
{
    ASSERT_TRUE(SmallCircuit().Write());
    const char* grid = "===== Generate electric field grid region infomation =====";
    // The "0" pass shows that the variable's value counts, not merely its presence.
    for (const char* value : {"0", "1"}) {
        SCOPED_TRACE(value);
        // The last argument makes setenv overwrite, so the second pass replaces the "0" of the
        // first.
        setenv("QUINTARA_DEBUG_DUMP", value, 1);
        ASSERT_EQ(RunHere().last(), WM_SOLVER_FINISHED);
        const std::string log = DebugLogText();
        const std::string check = ReadTextFile("check.dat");
        ExpectWellFormedLog(log);
        EXPECT_EQ(Count(log, grid), 1);
        const bool on = value[0] == '1';
        // The coefficient table is in the log once in either case and the switch adds a second
        // copy, so the counts go from 1 to 2 rather than from 0 to 1.
        EXPECT_EQ(Count(log, "FDTD E-Field Coefficients. There are "), on ? 2 : 1);
        EXPECT_EQ(Count(log, "FDTD H-Field Coefficients. There are "), on ? 2 : 1);
        // The per-node list of E sets closes the second dump: one line per node.
        EXPECT_EQ(Count(log, "\n4 6 5 "), on ? 1 : 0);
        EXPECT_EQ(Count(check, "-------------- mesh_ID ---------------\n"), on ? 1 : 0);
        EXPECT_EQ(Count(check, "-------------- grid_prop_ID_E ---------------\n"), on ? 1 : 0);
        EXPECT_EQ(Count(check, "-------------- grid_prop_ID_H ---------------\n"), on ? 1 : 0);
        EXPECT_EQ(Count(check, "\n4 6 5 "), on ? 3 : 0); // the last node in each of the three maps
    }
}

TEST_F(SolverRunTest, ARunWithoutDebugLogStillEndsNormally)
{
    ASSERT_TRUE(SmallCircuit().Write());
    // A directory of that name makes opening the file for writing fail, even for a user whom file
    // permissions would not stop.
    ASSERT_EQ(mkdir("debug.log", 0755), 0);
    // Capture has to start before the run, because the warning goes to standard output when there
    // is no log to hold it.
    testing::internal::CaptureStdout();
    const RunRecord rec = RunHere();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(rec.result, 1u);
    EXPECT_EQ(rec.last(), WM_SOLVER_FINISHED);
    EXPECT_NE(out.find("\nWarning !! Error opening debug.log file !!\n"), std::string::npos);
}

TEST_F(SolverRunTest, ACheckDatThatCannotBeCreatedFailsTheRun)
{
    ASSERT_TRUE(SmallCircuit().Write());
    // A known value is placed here so the last check can show that the file still holds it after
    // the failed run.
    ASSERT_TRUE(WriteTextFile("output_no.dat", "-1"));
    ASSERT_EQ(mkdir("check.dat", 0755), 0);
    const RunRecord rec = RunHere();
    EXPECT_EQ(rec.result, 0u);
    // Comparing the whole list proves that the failure is posted exactly once and that no other
    // message comes before or after it.
    EXPECT_EQ(rec.messages, std::vector<UINT>{WM_SOLVER_FAILED});
    // Equality rather than a search: the log stops right after the error line, with no phase
    // heading and no closing banner.
    EXPECT_EQ(DebugLogText(), kOpening + "check.dat file open error! \n\n");
    EXPECT_EQ(ReadTextFile("output_no.dat"), "-1");
}

// The example project's main circuit, shortened to a few steps so the test stays quick.
TEST_F(SolverRunTest, TheExampleMicrostripRunsThroughTheSetUp)
{
    const std::string example = std::string(QUINTARA_EXAMPLES_DIR) + "/microstrip/in_par_m.dat";
    {
        // The inner scope destroys the reader before the run begins. The file is read from the
        // examples folder, then written as the "in_par.dat" that RunHere works on.
        CReadPar par(example);
        // A partly read file could still be written and run, so anything short of a whole read
        // ends the test here.
        ASSERT_EQ(par.read_status, CReadPar::READ_WHOLE);
        par.nmax = 20;
        par.file_name = "in_par.dat";
        ASSERT_EQ(par.Write(), 1);
    }
    const RunRecord rec = RunHere();
    const std::string log = DebugLogText();
    // On failure the last 300 characters of the log are shown: a log of 1000 is cut from 700, and
    // a shorter one is printed whole instead of wrapping below zero.
    EXPECT_EQ(rec.result, 1u) << log.substr(log.size() > 300 ? log.size() - 300 : 0);
    EXPECT_EQ(rec.last(), WM_SOLVER_FINISHED);
    ExpectWellFormedLog(log);
    EXPECT_EQ(ReadTextFile("check.dat"), "");
    // The substrate box and the air above it, on a grid graded along y and z.
    EXPECT_NE(log.find("Number of identified electric field grid regions (including Region 0) : "), std::string::npos);
    // "inf" is searched with its surroundings because the log's own headings contain "infomation",
    // which a bare search would match.
    for (const char* bad : {"nan", " inf ", " inf\n", "-inf"})
        EXPECT_EQ(log.find(bad), std::string::npos) << bad;
}

} // namespace
