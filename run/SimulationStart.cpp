#include "SimulationStart.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

#include "CircuitMatch.h"
#include "FileUtil.h"
#include "Format.h"
#include "MessageBox.h"
#include "ProgressDlg.h"
#include "ReadPar.h"
#include "ResultFiles.h"
#include "SimulationStartOption.h"
#include "SolverOutput.h"

namespace {

const char* const kRunFailed = "Simulation failed. See debug.log for details.";
// Held for the whole command, so that two windows never run in one folder: both would write the
// same "output.dat".
const char* const kRunLockFile = "simulation.lock";
const char* const kBeingSimulated = "This project is being simulated in another window !!";

std::string NotWritten(const std::string& file)
{
    return file + " could not be written !!";
}

// Clears the read-only bit and deletes the file; true when nothing of that name is left.
bool RemoveEarlierFile(const std::string& file)
{
    SetFileAttributesNormal(file);
    DeleteFile(file);
    struct stat st;
    return ::lstat(file.c_str(), &st) != 0 && errno == ENOENT;
}

// The solver opens its logs as they are: a FIFO of the name (or a link to one) would hold its
// thread in the open for ever, so it goes first. True when no FIFO is left.
bool RemoveFifo(const std::string& file)
{
    struct stat st;
    if (::stat(file.c_str(), &st) != 0 || !S_ISFIFO(st.st_mode))
        return true;
    return RemoveEarlierFile(file);
}

struct Circuit {
    const char* file;         // its parameter file
    const CReadPar& par;
    const std::string& bytes; // what the set was read from: the run gets exactly these
    const char* resultFile;   // where its run's rows go
    int mainCircuit;          // the progress dialog's circuit code: 1 main, 0 reference
    int chosen;
    const char* name;         // in the message of a stopped run
};

// How one run ended: a failure that ends the command (its message), a stop (the last complete
// step, after the conversion), or a converted complete run.
struct RunEnd {
    std::string failure;
    bool stopped = false;
    int lastStep = -1;
};

// One run and its conversion.
RunEnd RunCircuit(const Circuit& c, const CReadPar& main, int nmaxRun, const SimulationStartOptions& options)
{
    RunEnd end;
    auto fail = [&end](std::string message) {
        end.failure = std::move(message);
        return end;
    };

    if (!ResetLastStep("output_no.dat"))
        return fail(NotWritten("output_no.dat"));

    CProgressDlg dlg;
    dlg.m_nmax = c.par.nmax;
    // Both runs draw the traces that the main circuit names.
    dlg.m_outputColumns = main.observe_no + 1;
    dlg.m_progressPoint1 = main.progress_point_1;
    dlg.m_progressPoint2 = main.progress_point_2;
    if (options.runProcedure)
        dlg.m_runProcedure = options.runProcedure;

    // The run gets the set that was read and checked, whatever has been written to the circuit
    // file since: the result file's header is made of that set.
    SetFileAttributesNormal("in_par.dat");
    SetFileAttributesNormal(c.file);
    DeleteFile("in_par.dat");
    if (!ReplaceFileContents("in_par.dat", c.bytes))
        return fail(NotWritten("in_par.dat"));
    // Only this run's own files may be converted or shown, never those of an earlier run.
    for (const char* earlier : {"output.dat", "pattern.dat", "current.dat"})
        if (!RemoveEarlierFile(earlier))
            return fail(NotWritten(earlier));
    for (const char* log : {"debug.log", "check.dat"})
        if (!RemoveFifo(log))
            return fail(NotWritten(log));

    dlg.m_mainCircuit = c.mainCircuit;
    dlg.DoModal();
    // A failed run's rows would replace good results with a header and zero rows.
    // When the log itself could not be written, it is the cause the user can act on.
    if (dlg.m_finished != 1 && dlg.m_stopped != 1)
        return fail(dlg.m_logNotWritten ? NotWritten("debug.log") : kRunFailed);

    int lastStep = -1;
    if (!ReadLastStep("output_no.dat", lastStep))
        return fail(NotWritten("output_no.dat"));

    ResultFileHeader header;
    header.nmaxRun = nmaxRun;
    header.observeNo = c.par.observe_no;
    header.dt = c.par.dt;
    // A set without a source has no waveform to name.
    if (c.par.source_no > 0) {
        header.T = c.par.waveform_prop[0][0];
        header.f0 = c.par.waveform_prop[0][2];
    }
    const std::string failed = WriteResultFile("output.dat", c.resultFile, header, c.par.nmax, lastStep);
    if (!failed.empty())
        return fail(NotWritten(failed));
    // A stop seen at the last step leaves every row real: the run is complete.
    end.stopped = dlg.m_stopped == 1 && lastStep < c.par.nmax;
    end.lastStep = lastStep;
    return end;
}

} // namespace

void RunSimulationStart(SimulationHost& host, const SimulationStartOptions& options)
{
    // Refused before anything is saved, so that nothing of the running command is touched.
    const FileLock lock(kRunLockFile);
    if (lock.state() != FileLock::State::Held) {
        AfxMessageBox(lock.state() == FileLock::State::Busy ? kBeingSimulated : NotWritten(kRunLockFile), MB_OK);
        return;
    }
    // A layout that could not be saved would leave the runs on a file that is not what is drawn.
    if (!host.SaveLayout())
        return;

    std::string mainBytes;
    std::string referenceBytes;
    CReadPar main("in_par_m.dat", &mainBytes);
    CReadPar reference("in_par_r.dat", &referenceBytes);
    // A stopped read has shown its message; what it holds is not the file's set.
    if (main.read_status == CReadPar::READ_STOPPED || reference.read_status == CReadPar::READ_STOPPED)
        return;

    const std::string mismatch = CircuitMismatch(main, reference);
    if (!mismatch.empty()) {
        AfxMessageBox(mismatch, MB_OK);
        return;
    }

    const int nmaxRun = std::max(main.nmax, reference.nmax);

    CSimulationStartOption option;
    if (option.DoModal() != IDOK)
        return;

    // The reference circuit runs first.
    const Circuit circuits[2] = {
        {"in_par_r.dat", reference, referenceBytes, "output_r.dat", 0, option.m_referenceCircuit, "Reference Circuit"},
        {"in_par_m.dat", main, mainBytes, "output_m.dat", 1, option.m_mainCircuit, "Main Circuit"},
    };
    // The default set of a missing file is no circuit to run.
    for (const Circuit& c : circuits)
        if (c.chosen == 1 && c.par.read_status == CReadPar::READ_DEFAULT) {
            AfxMessageBox(std::string(c.file) + " not found !!", MB_OK);
            return;
        }

    host.MinimiseFrame(true);
    std::string failure;
    for (const Circuit& c : circuits) {
        if (c.chosen != 1)
            continue;
        const RunEnd end = RunCircuit(c, main, nmaxRun, options);
        failure = end.failure;
        // A stop ends the whole command: a circuit run after it would be compared with rows
        // that end in zeros.
        if (failure.empty() && end.stopped)
            failure = Fmt("%s simulation stopped at step %d !!", c.name, end.lastStep);
        if (!failure.empty())
            break;
    }
    host.MinimiseFrame(false);

    // After a failure or a stop no further circuit ran, and the flags stay as they were: a
    // stopped run's rows are no complete result.
    if (!failure.empty()) {
        AfxMessageBox(failure, MB_OK);
        return;
    }
    const std::string dir = host.ProjectDir();
    if (FileExists(dir + "output_m.dat") && FileExists(dir + "output_r.dat"))
        host.EnableResultCommands();
}
