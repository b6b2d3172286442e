// The four commands through a host: their messages, "PPflag.log", the data files, and the launch
// of the post-processor (found in our own folder, else on the search path, never in the project
// folder; started with its name alone, in the project folder, with the title in the environment).
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "FileUtil.h"
#include "Format.h"
#include "Launch.h"
#include "PostFiles.h"
#include "PostProcessing.h"
#include "PostTestSupport.h"
#include "ReadPar.h"
#include "ResultFiles.h"
#include "TestSupport.h"

extern char** environ;

namespace {

class Commands : public WorkDirTest {
protected:
    void SetUp() override
    {
        host.projectDir = dir.path();
        bin = dir.file("bin/");
        ASSERT_EQ(::mkdir(bin.c_str(), 0755), 0);
        host.programDir = bin;
        host.searchPath = "";
        const ResultFileHeader h{3, 2, 1e-12f, 1.5e-11f, 0.0f};
        const std::vector<std::vector<float>> rows = {{0, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0}};
        resultText = ResultFileText(h, rows);
        WriteResults();
    }
    void WriteResults()
    {
        ASSERT_TRUE(WriteTextFile("output_m.dat", resultText));
        ASSERT_TRUE(WriteTextFile("output_r.dat", resultText));
    }
    std::string resultText;
    RecordingHost host;
    std::string bin;
};

const std::string kNoProgram = "Could not start FDTD core.\nReturn status code is 2";

TEST_F(Commands, EachCommandWritesItsKindAndDataAndStartsThePostProcessorInTheProjectFolder)
{
    ASSERT_TRUE(WriteTextFile("pattern.dat", [] {
        std::string t;
        for (int theta = 0; theta <= 180; ++theta)
            t += "1.000000 0 " + std::to_string(theta) + " 1.000e+00 1.000e-01 \n";
        return t;
    }()));
    ASSERT_TRUE(WriteTextFile("current.dat", "3 3 \n0 0 \n3 1 1.0 1 1 1 0 0 1\n3 1 1.0 1 2 1 0 0 1\n"
                                             "3 1 1.0 2 1 1 0 0 1\n3 1 1.0 2 2 1 0 0 1\n\n"));
    ASSERT_TRUE(PlaceStandIn(bin));
    struct Case {
        void (*run)(PostProcessingHost&);
        const char* kind;
        const char* file;
        const char* title;
    };
    const Case cases[] = {
        {RunTimeDomainWaveform, "TimeDomainWaveforms", "time.dat", kTimeTitle},
        {RunSParameters, "SParameters", "Spar.dat", kSparTitle},
        {RunRadiationPattern, "RadiationPattern", "radpat.dat", kRadpatTitle},
        {RunCurrent, "Current", "fieldcur.dat", kCurrentTitle},
    };
    for (const Case& c : cases) {
        std::remove("launch-record.txt");
        c.run(host);
        EXPECT_EQ(ReadTextFile("PPflag.log"), std::string(c.kind) + "\n");
        EXPECT_TRUE(FileExists(c.file)) << c.file;
        std::string record;
        ASSERT_TRUE(WaitForRecord(dir.path(), record)) << c.kind;
        char cwd[4096], realBin[4096];
        ASSERT_TRUE(::realpath(dir.path().c_str(), cwd));
        ASSERT_TRUE(::realpath(bin.c_str(), realBin));
        EXPECT_EQ(record, "exe=" + std::string(realBin) + "/PostProcessor\nargc=1\nargv=PostProcessor\ncwd=" + cwd + "\ntitle=" +
                              c.title + "\n");
    }
    // The other kinds' files stay in the folder.
    EXPECT_TRUE(FileExists("time.dat"));
    EXPECT_TRUE(FileExists("radpat.dat"));
}

TEST_F(Commands, AProgramOnlyInTheProjectFolderIsNeverStarted)
{
    ASSERT_TRUE(PlaceStandIn(dir.path()));
    // The project folder named on the search path, and the entries that mean the working directory.
    host.searchPath = dir.path() + ":.::relative/bin";
    ui.Expect(kNoProgram);
    RunTimeDomainWaveform(host);
    EXPECT_EQ(ReadTextFile("PPflag.log"), "TimeDomainWaveforms\n");
    EXPECT_TRUE(FileExists("time.dat"));
    EXPECT_FALSE(FileExists("launch-record.txt"));
    ASSERT_EQ(ui.service().Boxes().size(), 1u);
    EXPECT_EQ(ui.service().Boxes()[0].flags, MB_OK | MB_ICONERROR);
}

TEST(FindPostProcessor, OurOwnFolderFirstThenTheSearchPath)
{
    TempDir dir;
    for (const char* folder : {"own", "path1", "path2", "project"})
        ASSERT_EQ(::mkdir(dir.file(folder).c_str(), 0755), 0);
    ASSERT_TRUE(PlaceStandIn(dir.file("path2")));
    ASSERT_TRUE(PlaceStandIn(dir.file("project")));
    LaunchRequest request;
    request.projectDir = dir.file("project/");
    request.programDir = dir.file("own/");
    request.searchPath = dir.file("project") + ":" + dir.file("path1") + ":" + dir.file("path2");
    EXPECT_EQ(FindPostProcessor(request), dir.file("path2/PostProcessor"));
    ASSERT_TRUE(PlaceStandIn(dir.file("own")));
    EXPECT_EQ(FindPostProcessor(request), dir.file("own/PostProcessor"));
    // A file that may not be run is no program.
    ASSERT_EQ(::chmod(dir.file("own/PostProcessor").c_str(), 0644), 0);
    EXPECT_EQ(FindPostProcessor(request), dir.file("path2/PostProcessor"));
}

TEST(StartPostProcessor, ReplacesAnInheritedTitleAndHandsBackTheChild)
{
    TempDir dir;
    ASSERT_EQ(::mkdir(dir.file("own").c_str(), 0755), 0);
    ASSERT_TRUE(PlaceStandIn(dir.file("own")));
    ::setenv(kTitleVariable, "stale", 1);
    LaunchRequest request;
    request.projectDir = dir.path();
    request.programDir = dir.file("own/");
    request.title = "Quintara Post Processor - Current";
    int pid = 0;
    ASSERT_EQ(StartPostProcessor(request, &pid), 0);
    ::unsetenv(kTitleVariable);
    int status = -1;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string record = ReadTextFile(dir.file("launch-record.txt"));
    EXPECT_NE(record.find("title=Quintara Post Processor - Current\n"), std::string::npos) << record;

    request.programDir = dir.file("none/");
    EXPECT_EQ(StartPostProcessor(request), ENOENT);
}

TEST(OwnExecutableDir, IsTheFolderOfTheRunningProgram)
{
    const std::string d = OwnExecutableDir();
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.back(), '/');
    EXPECT_TRUE(FileExists(d + "postproc_tests"));
}

TEST_F(Commands, AFileThatCannotBeWrittenIsNamedAndNothingStarts)
{
    ASSERT_TRUE(PlaceStandIn(bin));
    struct Case {
        const char* blocked;
        std::string message;
    };
    const Case cases[] = {
        {"PPflag.log", "PPflag.log could not be written !!"},
        {"Spar.dat", "Spar.dat could not be written !!"},
    };
    for (const Case& c : cases) {
        // A folder of the file's name cannot be replaced by the file.
        ASSERT_EQ(::mkdir(c.blocked, 0755), 0);
        ui.Expect(c.message);
        RunSParameters(host);
        EXPECT_EQ(host.launches, 0) << c.blocked;
        ASSERT_EQ(::rmdir(c.blocked), 0);
    }
}

// A disk with room for "PPflag.log" but not for the data file: the flag never names a data
// file that is not whole, and the files of the command before stay as they were.
TEST_F(Commands, AFullDiskLeavesTheFlagAndTheDataFilesAsTheyWere)
{
    ASSERT_TRUE(WriteTextFile("PPflag.log", "TimeDomainWaveforms\n"));
    ASSERT_TRUE(WriteTextFile("time.dat", "the waveforms of the command before\n"));
    ChildLimits full;
    full.fileSize = 100; // "SParameters\n" fits, "Spar.dat" does not
    const int status = RunInChild(full, [&] {
        ui.service().Clear();
        ui.Expect("Spar.dat could not be written !!");
        RunSParameters(host);
        return host.launches == 0 && ui.service().PendingExpectations().empty() ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadTextFile("PPflag.log"), "TimeDomainWaveforms\n");
    EXPECT_EQ(ReadTextFile("time.dat"), "the waveforms of the command before\n");
    EXPECT_FALSE(FileExists("Spar.dat"));
    for (const auto& entry : std::filesystem::directory_iterator("."))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "a temporary file is left: " << entry.path();
}

// A FIFO where a command's input belongs is a file that cannot be opened: the command says so
// at once (it does not wait on the FIFO for a writer) and writes nothing. In a child with a
// time-out of its own.
TEST_F(Commands, AnInputThatIsNoRegularFileIsMissingWithoutWaiting)
{
    struct Case {
        void (*run)(PostProcessingHost&);
        const char* file;
    };
    const Case cases[] = {
        {RunTimeDomainWaveform, "output_m.dat"},
        {RunSParameters, "output_r.dat"},
        {RunRadiationPattern, "pattern.dat"},
        {RunCurrent, "current.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        WriteResults();
        std::remove(c.file);
        ASSERT_EQ(::mkfifo(c.file, 0644), 0);
        ChildLimits limits;
        limits.seconds = 20;
        const int status = RunInChild(limits, [&] {
            ui.service().Clear();
            ui.Expect(MissingInputMessage(c.file));
            c.run(host);
            return host.launches == 0 && !FileExists("PPflag.log") && ui.service().PendingExpectations().empty() ? 0
                                                                                                                  : 1;
        });
        EXPECT_EQ(status, 0);
        ASSERT_EQ(::unlink(c.file), 0);
    }
}

TEST_F(Commands, ReadFailuresEndTheCommandBeforeAnythingIsWritten)
{
    struct Case {
        void (*run)(PostProcessingHost&);
        const char* remove;
        std::string message;
    };
    const Case cases[] = {
        {RunTimeDomainWaveform, "output_m.dat", "Programmetic error ! No output_m.dat file"},
        {RunSParameters, "output_r.dat", "Programmetic error ! No output_r.dat file"},
        {RunRadiationPattern, "pattern.dat", "Programmetic error ! No pattern.dat file"},
        {RunCurrent, "current.dat", "Programmetic error ! No current.dat file"},
    };
    for (const Case& c : cases) {
        WriteResults();
        std::remove(c.remove);
        ui.Expect(c.message);
        c.run(host);
        EXPECT_FALSE(FileExists("PPflag.log")) << c.message;
    }
    ASSERT_TRUE(WriteTextFile("output_m.dat", "3 2 1e-12 1.5e-11 0\n"));
    ASSERT_TRUE(WriteTextFile("output_r.dat", "3 2 1e-12 1.5e-11 0\n"));
    ui.Expect("Data output files corrupted");
    RunSParameters(host);
    EXPECT_FALSE(FileExists("PPflag.log"));
    EXPECT_EQ(host.launches, 0);
}

// The solver's "output.dat" rows, as it writes them: the step, the source value and one value
// per observation point.
std::string OutputText(const std::vector<std::vector<float>>& rows)
{
    std::string text = "  \n";
    for (size_t n = 0; n < rows.size(); ++n) {
        AppendFmt(text, " %d %8.5e ", int(n), 0.0);
        for (float v : rows[n])
            AppendFmt(text, " %10.5e", double(v));
        text += "\n";
    }
    return text;
}

// A circuit's parameter file as far as its nmax.
void WriteParameterHead(const char* file, int nmax)
{
    ASSERT_TRUE(WriteTextFile(file, Fmt("1856\n\n0\n\n10  10  10  %d  \n\n", nmax)));
}

// Simulation Start's conversion of one circuit's run into its result file.
void Convert(const std::string& output, const char* resultFile, int nmaxRun, int nmax, int lastStep)
{
    ResultFileHeader h;
    h.nmaxRun = nmaxRun;
    h.observeNo = 2;
    h.dt = 1e-12f;
    h.T = 1.5e-11f;
    ASSERT_EQ(WriteResultFile(output, resultFile, h, nmax, lastStep), "");
}

const std::string kStoppedSpar = "S parameters need both runs to their last step: run Simulation Start again.";

// A run stopped part-way leaves zero rows from the step after its last complete one; a run
// whose waveforms fall to exactly 0 or whose nmax is below the other circuit's leaves zero
// values too, which are no stop.
TEST_F(Commands, ARunThatStoppedIsNamedBeforeAnythingIsShown)
{
    // Nine steps of a pulse that has passed by step 5: exactly 0 from there on in every column.
    std::vector<std::vector<float>> rows;
    for (int n = 0; n <= 8; ++n)
        rows.push_back(n < 5 ? std::vector<float>{Pulse(n, 2, 1), 0.5f * Pulse(n, 3, 1)} : std::vector<float>{0, 0});
    ASSERT_TRUE(WriteTextFile("output.dat", OutputText(rows)));
    struct Case {
        const char* name;
        int mainNmax, referenceNmax; // of the parameter files
        int mainLast, referenceLast; // the last complete step of each run
        std::string message;         // "" when no run stopped
    };
    const Case cases[] = {
        {"both complete with a quiet tail", 8, 8, 8, 8, ""},
        {"main nmax below the reference's", 5, 8, 5, 8, ""},
        {"main stopped", 8, 8, 3, 8, "Main Circuit simulation stopped at step 3 of 8 !!\n"},
        {"reference stopped", 8, 8, 8, 6, "Reference Circuit simulation stopped at step 6 of 8 !!\n"},
        {"main stopped below its nmax", 6, 8, 2, 8, "Main Circuit simulation stopped at step 2 of 6 !!\n"},
        {"both stopped", 8, 8, 1, 4,
         "Main Circuit simulation stopped at step 1 of 8 !!\nReference Circuit simulation stopped at step 4 of 8 !!\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteParameterHead("in_par_m.dat", c.mainNmax);
        WriteParameterHead("in_par_r.dat", c.referenceNmax);
        const int nmaxRun = std::max(c.mainNmax, c.referenceNmax);
        Convert("output.dat", "output_m.dat", nmaxRun, c.mainNmax, c.mainLast);
        Convert("output.dat", "output_r.dat", nmaxRun, c.referenceNmax, c.referenceLast);
        std::remove("PPflag.log");
        std::remove("time.dat");
        host.launches = 0;

        // S parameters of a cut-off run would be wrong: the command ends.
        if (!c.message.empty())
            ui.Expect(c.message + kStoppedSpar);
        else
            ui.Expect(kNoProgram);
        RunSParameters(host);
        EXPECT_EQ(host.launches, c.message.empty() ? 1 : 0);
        EXPECT_EQ(FileExists("Spar.dat"), c.message.empty());
        std::remove("Spar.dat");

        // The waveforms are shown after the message.
        if (!c.message.empty())
            ui.Expect(c.message + (c.message.find("Reference") != std::string::npos &&
                                           c.message.find("Main") != std::string::npos
                                       ? "Their waveforms are zero after those steps."
                                       : "Its waveforms are zero after that step."));
        ui.Expect(kNoProgram);
        RunTimeDomainWaveform(host);
        EXPECT_TRUE(FileExists("time.dat"));
        EXPECT_TRUE(ui.service().PendingExpectations().empty());
    }
}

// The example's circuits run by the solver for `nmax` steps, each into its own folder, and
// converted as Simulation Start converts a run whose last complete step is the one given.
std::string RunExample(int nmax, int mainLast, int referenceLast)
{
    namespace fs = std::filesystem;
    const std::string example = std::string(QUINTARA_EXAMPLES_DIR) + "/microstrip/";
    struct Run {
        const char* parameterFile;
        const char* resultFile;
        const char* folder;
        int last;
        pid_t pid = -1;
    } runs[2] = {{"in_par_r.dat", "output_r.dat", "run_r/", referenceLast}, {"in_par_m.dat", "output_m.dat", "run_m/", mainLast}};
    for (Run& r : runs) {
        std::error_code error;
        fs::create_directories(r.folder, error);
        if (!fs::copy_file(example + r.parameterFile, r.parameterFile, fs::copy_options::overwrite_existing, error))
            return r.parameterFile;
        CReadPar par(r.parameterFile);
        par.nmax = nmax;
        if (par.read_status != CReadPar::READ_WHOLE || !par.Write() ||
            !fs::copy_file(r.parameterFile, std::string(r.folder) + "in_par.dat", fs::copy_options::overwrite_existing,
                           error))
            return r.parameterFile;
        const std::string program = QUINTARA_SOLVER_RUN;
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(r.folder), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        const int failed = posix_spawn(&r.pid, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed)
            return "start of the solver";
    }
    for (Run& r : runs) {
        int status = 0;
        if (::waitpid(r.pid, &status, 0) != r.pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return std::string("the run in ") + r.folder;
        const CReadPar par(r.parameterFile);
        ResultFileHeader h;
        h.nmaxRun = nmax;
        h.observeNo = par.observe_no;
        h.dt = par.dt;
        h.T = par.waveform_prop[0][0];
        h.f0 = par.waveform_prop[0][2];
        const std::string failed = WriteResultFile(std::string(r.folder) + "output.dat", r.resultFile, h, nmax, r.last);
        if (!failed.empty())
            return failed;
    }
    return {};
}

TEST_F(Commands, TheExampleStoppedInItsMainRunIsNamedAndGivesNoSParameters)
{
    ASSERT_EQ(RunExample(600, 250, 600), "");
    ui.Expect("Main Circuit simulation stopped at step 250 of 600 !!\n" + kStoppedSpar);
    RunSParameters(host);
    EXPECT_EQ(host.launches, 0);
    EXPECT_FALSE(FileExists("PPflag.log"));
    EXPECT_FALSE(FileExists("Spar.dat"));

    ui.Expect("Main Circuit simulation stopped at step 250 of 600 !!\nIts waveforms are zero after that step.");
    ui.Expect(kNoProgram);
    RunTimeDomainWaveform(host);
    EXPECT_EQ(ReadTextFile("PPflag.log"), "TimeDomainWaveforms\n");

    // The same runs to their end: the quiet rows before the pulse arrives are no stop.
    ASSERT_EQ(RunExample(600, 600, 600), "");
    ui.Expect(kNoProgram);
    RunSParameters(host);
    EXPECT_TRUE(FileExists("Spar.dat"));
}

} // namespace
