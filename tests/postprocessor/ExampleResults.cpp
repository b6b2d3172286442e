/*
 * Runs the solver on the two microstrip circuits and turns its raw output into the files the
 * viewer reads. Each run has its own folder, so the two processes can work side by side on files
 * of the same names. Once both have ended well, their rows are written under a header with a
 * common step count, and the conversions then run inside the project folder. The first failure
 * ends the work and comes back as text.
 */
#include "ExampleResults.h"

#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FileUtil.h"
#include "PostFiles.h"
#include "ReadPar.h"
#include "ResultFiles.h"
#include "ResultPair.h"
#include "SParameters.h"
#include "SolverOutput.h"

extern char** environ;

namespace {

struct CircuitRun {
    const char* parameterFile;
    const char* resultFile;
    std::string folder;
    pid_t pid = -1;
};

pid_t StartSolver(const std::string& folder)
{
    const std::string program = QUINTARA_SOLVER_RUN;
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(folder.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The run's progress lines are not the test's output.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawn returns an error number, not -1, so any nonzero value means that no child was
    // started.
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

bool Finished(pid_t pid)
{
    int status = 0;
    // A signal can interrupt the wait, which is then repeated; any other error counts as a failed
    // run.
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::string MakeExampleResults(const std::string& folder)
{
    namespace fs = std::filesystem;
    const std::string example = std::string(QUINTARA_EXAMPLES_DIR) + "/microstrip/";
    std::error_code error;
    for (const char* name : {"microstrip.qnt", "in_par_m.dat", "in_par_r.dat"})
        if (!fs::copy_file(example + name, folder + name, fs::copy_options::overwrite_existing, error))
            return std::string("copy of ") + name;

    // The reference must stay first: the choice of parameters further down compares with the
    // address of runs[0].
    CircuitRun runs[2] = {{"in_par_r.dat", "output_r.dat", folder + "run_r/"},
                          {"in_par_m.dat", "output_m.dat", folder + "run_m/"}};
    for (CircuitRun& r : runs) {
        fs::create_directories(r.folder, error);
        if (!fs::copy_file(folder + r.parameterFile, r.folder + "in_par.dat", fs::copy_options::overwrite_existing, error))
            return "copy of " + std::string(r.parameterFile);
        r.pid = StartSolver(r.folder);
        if (r.pid < 0)
            return "start of the solver";
    }
    bool finished = true;
    for (CircuitRun& r : runs)
        finished = Finished(r.pid) && finished;
    if (!finished)
        return "a solver run";

    // The result files as Simulation Start writes them from each run's rows.
    const CReadPar main(folder + "in_par_m.dat");
    const CReadPar reference(folder + "in_par_r.dat");
    // Both headers carry the larger count: runs of 3000 and 4000 steps would both state 4000,
    // while each file's rows still follow its own nmax and last step.
    const int nmaxRun = std::max(main.nmax, reference.nmax);
    for (const CircuitRun& r : runs) {
        const CReadPar& par = &r == &runs[0] ? reference : main;
        int lastStep = -1;
        if (!ReadLastStep(r.folder + "output_no.dat", lastStep))
            return r.folder + "output_no.dat";
        ResultFileHeader header;
        header.nmaxRun = nmaxRun;
        header.observeNo = par.observe_no;
        header.dt = par.dt;
        header.T = par.waveform_prop[0][0];
        header.f0 = par.waveform_prop[0][2];
        const std::string failed =
            WriteResultFile(r.folder + "output.dat", folder + r.resultFile, header, par.nmax, lastStep);
        if (!failed.empty())
            return failed;
    }

    // The Time Domain Waveform and S Parameters conversions, in the project folder.
    const std::string old = GetCurrentDirectory();
    // The conversions take no folder and use relative names. From here on errors are passed along
    // in failed instead of returned at once, so the old directory is always restored.
    if (!SetCurrentDirectory(folder))
        return folder;
    WaveformTable table;
    SParameterSpectra spectra;
    std::string failed = ReadResultPair(table);
    if (failed.empty())
        failed = WriteTimeFile(table);
    if (failed.empty())
        failed = ComputeSParameters(table, spectra);
    if (failed.empty())
        failed = WriteSparFile(table, spectra);
    SetCurrentDirectory(old);
    return failed;
}
