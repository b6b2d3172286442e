// Simulation Start through its host alone, without the program's document or frame: what the
// command asks of the host, and in which order, for each way it ends.
#include <gtest/gtest.h>

#include <grp.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "FdtdSolver.h"
#include "FileUtil.h"
#include "ParamFileBuilder.h"
#include "ProgressDlg.h"
#include "SimulationStart.h"
#include "SimulationStartOption.h"
#include "TestSupport.h"
#include "WindowTestSupport.h"

namespace {

// Saving the layout writes both circuit files, so the command can only find them when it saves
// before it reads.
class RecordingHost : public SimulationHost {
public:
    RecordingHost(std::string projectDir, bool failingMain)
        : projectDir_(std::move(projectDir)), failingMain_(failingMain)
    {
    }

    bool SaveLayout() override
    {
        calls.push_back("save");
        if (saveFails)
            return false;
        ParamFileBuilder circuit;
        circuit.Steps(10);
        circuit.AddSource(3, 2, 2, 2, 2, 1, 2);
        circuit.AddObservation(3, 2, 2, 2, 2, 0, 3);
        EXPECT_TRUE(circuit.Write("in_par_r.dat"));
        // Resistors are not compared between the circuits, and a 0-ohm one fails the run.
        if (failingMain_)
            circuit.AddResistor(3, 0, 2, 2, 2, 2, 0, 1);
        EXPECT_TRUE(circuit.Write("in_par_m.dat"));
        return true;
    }
    std::string ProjectDir() const override
    {
        calls.push_back("project dir");
        return projectDir_;
    }
    void EnableResultCommands() override { calls.push_back("enable"); }
    void MinimiseFrame(bool minimised) override { calls.push_back(minimised ? "minimise" : "restore"); }

    mutable std::vector<std::string> calls;
    bool saveFails = false;

private:
    std::string projectDir_;
    bool failingMain_;
};

struct HostCase {
    const char* name;
    int optionAnswer;
    const char* projectDir; // relative to the test's folder, which is the current directory
    bool failingMain;
    const char* message; // the one message box expected, or nullptr
    std::vector<std::string> calls;
    bool saveFails = false; // the layout's save fails (its message shown by the save)
};

void PrintTo(const HostCase& c, std::ostream* os)
{
    *os << c.name;
}

const HostCase kHostCases[] = {
    {"ACancelledOptionDialogOnlySavesTheLayout", IDCANCEL, "", false, nullptr, {"save"}},
    {"BothRunsEnableTheResultCommands", IDOK, "", false, nullptr,
     {"save", "minimise", "restore", "project dir", "enable"}},
    // The result files are looked for where the host says the project is.
    {"ResultFilesOutsideTheProjectFolderEnableNothing", IDOK, "elsewhere/", false, nullptr,
     {"save", "minimise", "restore", "project dir"}},
    {"AFailedRunRestoresTheFrameAndEnablesNothing", IDOK, "", true,
     "Simulation failed. See debug.log for details.", {"save", "minimise", "restore"}},
    // Nothing runs on a file that is not what is drawn: no option dialog, no run.
    {"AFailedSaveEndsTheCommand", IDOK, "", false, nullptr, {"save"}, true},
};

class SimulationStartHost : public WindowTest, public ::testing::WithParamInterface<HostCase> {};

TEST_P(SimulationStartHost, AsksTheHostInOrder)
{
    const HostCase& c = GetParam();
    RecordingHost host(dir.path() + c.projectDir, c.failingMain);
    host.saveFails = c.saveFails;
    SimulationStartOptions options;
    options.runProcedure = [](HWND hwnd) { return FdtdSolverRun(hwnd, 1); };
    const int answer = c.optionAnswer;
    ui.OnDialog(CSimulationStartOption::IDD, [answer](CDialog& d) { ClickControl(d, answer); });
    if (c.message)
        ui.Expect(c.message);

    RunSimulationStart(host, options);

    EXPECT_EQ(host.calls, c.calls);
    const bool runs = c.optionAnswer == IDOK && !c.saveFails;
    EXPECT_EQ(ui.TimesOpened(CSimulationStartOption::IDD), c.saveFails ? 0 : 1);
    EXPECT_EQ(FileExists("output_r.dat"), runs);
    EXPECT_EQ(FileExists("output_m.dat"), runs && !c.failingMain);
}

INSTANTIATE_TEST_SUITE_P(RunSimulationStart, SimulationStartHost, ::testing::ValuesIn(kHostCases),
                         [](const ::testing::TestParamInfo<HostCase>& info) { return info.param.name; });

// A full disk that takes "debug.log" too: the message names the log that could not be written
// instead of sending the user to it.
class SimulationLog : public WindowTest {};

TEST_F(SimulationLog, ARunWhoseLogCannotBeWrittenNamesTheLog)
{
    ASSERT_EQ(::symlink("/dev/full", "debug.log"), 0);
    RecordingHost host(dir.path(), false);
    SimulationStartOptions options;
    options.runProcedure = [](HWND hwnd) { return FdtdSolverRun(hwnd, 1); };
    ui.OnDialog(CSimulationStartOption::IDD, [](CDialog& d) { ClickControl(d, IDOK); });
    ui.Expect("debug.log could not be written !!");
    testing::internal::CaptureStdout();
    RunSimulationStart(host, options);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"save", "minimise", "restore"}));
    EXPECT_FALSE(FileExists("output_r.dat")) << "the failed run was not converted";
}

class SimulationLock : public WindowTest {};

const char* const kBeingSimulated = "This project is being simulated in another window !!";
const std::vector<std::string> kWholeCommand = {"save", "minimise", "restore", "project dir", "enable"};

// Two windows on one project folder: while the first one's runs go, the second is refused at
// its start and touches nothing; once the first has ended, the folder is free again.
TEST_F(SimulationLock, OneProjectFolderRunsOneSimulationStartAtATime)
{
    RecordingHost first(dir.path(), false);
    RecordingHost second(dir.path(), false);
    Gate gate;
    SimulationStartOptions options;
    options.runProcedure = [&gate](HWND hwnd) {
        gate.Wait();
        return FdtdSolverRun(hwnd, 1);
    };
    ui.OnDialog(CSimulationStartOption::IDD, [](CDialog& d) { ClickControl(d, IDOK); });
    bool tried = false;
    std::string outputWhileRefused;
    ui.OnDialog(CProgressDlg::IDD, [&](CDialog&) {
        if (tried)
            return;
        tried = true;
        ui.Expect(kBeingSimulated);
        RunSimulationStart(second, options);
        ReadWholeFile("in_par.dat", outputWhileRefused);
        gate.Open();
    });

    RunSimulationStart(first, options);

    EXPECT_TRUE(tried);
    EXPECT_TRUE(second.calls.empty()) << "the refused command saved or asked nothing";
    EXPECT_EQ(outputWhileRefused, ReadTextFile("in_par_r.dat")) << "the first run's copy stayed";
    EXPECT_EQ(first.calls, kWholeCommand);
    EXPECT_EQ(ui.TimesOpened(CProgressDlg::IDD), 2);

    // The lock went with the first command.
    RunSimulationStart(second, options);
    EXPECT_EQ(second.calls, kWholeCommand);
}

// A program that dies holding the lock leaves the folder free: the kernel releases it.
TEST_F(SimulationLock, ALockHeldByAProgramThatDiedStopsNothing)
{
    const int status = RunInChild({}, [] {
        // Never released by the program itself.
        const FileLock* held = new FileLock("simulation.lock");
        return held->state() == FileLock::State::Held ? 0 : 1;
    });
    ASSERT_EQ(status, 0);
    RecordingHost host(dir.path(), false);
    SimulationStartOptions options;
    options.runProcedure = [](HWND hwnd) { return FdtdSolverRun(hwnd, 1); };
    ui.OnDialog(CSimulationStartOption::IDD, [](CDialog& d) { ClickControl(d, IDOK); });
    RunSimulationStart(host, options);
    EXPECT_EQ(host.calls, kWholeCommand);
}

// A lock file left by another user's run (owned by that user, mode 0644): this user cannot write
// it, yet it is only a lock while a run holds it. As root, which may write any file, the check
// runs in a child that has dropped to an unprivileged user.
TEST_F(SimulationLock, ALockFileThisUserCannotWriteIsTakenUnlessARunHoldsIt)
{
    ASSERT_TRUE(WriteTextFile("simulation.lock", ""));
    const bool root = ::geteuid() == 0;
    const uid_t otherUser = 1;
    const uid_t unprivileged = 65534;
    if (root) {
        ASSERT_EQ(::chown("simulation.lock", otherUser, otherUser), 0);
        ASSERT_EQ(::chmod("simulation.lock", 0644), 0);
        // The child looks the file up in this folder.
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    } else {
        ASSERT_EQ(::chmod("simulation.lock", 0444), 0);
    }
    auto lockInChild = [&] {
        return RunInChild({}, [&] {
            if (root && (::setgroups(0, nullptr) != 0 || ::setgid(unprivileged) != 0 || ::setuid(unprivileged) != 0))
                return 10;
            if (::access("simulation.lock", W_OK) == 0)
                return 11; // the case would show nothing
            const FileLock lock("simulation.lock");
            return int(lock.state());
        });
    };
    EXPECT_EQ(lockInChild(), int(FileLock::State::Held));
    {
        const FileLock held("simulation.lock");
        ASSERT_EQ(held.state(), FileLock::State::Held);
        EXPECT_EQ(lockInChild(), int(FileLock::State::Busy));
    }
    EXPECT_EQ(lockInChild(), int(FileLock::State::Held));
}

// FIFOs in the place of the lock and of the solver's logs: an open of one would wait for its
// other end for ever. The lock is refused at once; the logs are removed before the run, which
// then writes logs of its own. A hang ends the test by its alarm.
TEST_F(SimulationLock, FifosInThePlaceOfTheLockOrTheLogsHoldNothing)
{
    RecordingHost host(dir.path(), false);
    SimulationStartOptions options;
    options.runProcedure = [](HWND hwnd) { return FdtdSolverRun(hwnd, 1); };
    ui.OnDialog(CSimulationStartOption::IDD, [](CDialog& d) { ClickControl(d, IDOK); });

    ASSERT_EQ(::mkfifo("simulation.lock", 0644), 0);
    ui.Expect("simulation.lock could not be written !!");
    ::alarm(60);
    RunSimulationStart(host, options);
    ::alarm(0);
    EXPECT_FALSE(FileExists("output_m.dat"));
    ASSERT_EQ(::unlink("simulation.lock"), 0);

    ASSERT_EQ(::mkfifo("debug.log", 0644), 0);
    ASSERT_EQ(::mkfifo("check.dat", 0644), 0);
    ::alarm(60);
    testing::internal::CaptureStdout();
    RunSimulationStart(host, options);
    testing::internal::GetCapturedStdout();
    ::alarm(0);
    EXPECT_TRUE(FileExists("output_r.dat"));
    EXPECT_TRUE(FileExists("output_m.dat"));
    for (const char* log : {"debug.log", "check.dat"}) {
        struct stat st {};
        ASSERT_EQ(::stat(log, &st), 0) << log;
        EXPECT_TRUE(S_ISREG(st.st_mode)) << log;
    }
}

} // namespace
