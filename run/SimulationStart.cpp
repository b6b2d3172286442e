#include "SimulationStart.h"

#include <algorithm>

#include "CircuitMatch.h"
#include "FileUtil.h"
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

struct Circuit {
    const char* file;       // its parameter file
    const CReadPar& par;
    const char* resultFile; // where its run's rows go
    int mainCircuit;        // the progress dialog's circuit code: 1 main, 0 reference
    int chosen;
};

// One run and its conversion. Answers the message of the failure that ends the command, or ""
// when the result file was written.
std::string RunCircuit(const Circuit& c, const CReadPar& main, int nmaxRun,
                       const SimulationStartOptions& options)
{
    if (!ResetLastStep("output_no.dat"))
        return NotWritten("output_no.dat");

    CProgressDlg dlg;
    dlg.m_nmax = c.par.nmax;
    // Both runs draw the traces that the main circuit names.
    dlg.m_outputColumns = main.observe_no + 1;
    dlg.m_progressPoint1 = main.progress_point_1;
    dlg.m_progressPoint2 = main.progress_point_2;
    if (options.runProcedure)
        dlg.m_runProcedure = options.runProcedure;

    SetFileAttributesNormal("in_par.dat");
    SetFileAttributesNormal(c.file);
    DeleteFile("in_par.dat");
    if (!CopyFile(c.file, "in_par.dat", false))
        return NotWritten("in_par.dat");
    // Only this run's own rows may be converted, never those of an earlier run.
    SetFileAttributesNormal("output.dat");
    DeleteFile("output.dat");
    if (FileExists("output.dat") || DirectoryExists("output.dat"))
        return NotWritten("output.dat");

    dlg.m_mainCircuit = c.mainCircuit;
    dlg.DoModal();
    // A failed run's rows would replace good results with a header and zero rows.
    // When the log itself could not be written, it is the cause the user can act on.
    if (dlg.m_finished != 1 && dlg.m_stopped != 1)
        return dlg.m_logNotWritten ? NotWritten("debug.log") : kRunFailed;

    int lastStep = -1;
    if (!ReadLastStep("output_no.dat", lastStep))
        return NotWritten("output_no.dat");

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
        return NotWritten(failed);
    return {};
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

    CReadPar main("in_par_m.dat");
    CReadPar reference("in_par_r.dat");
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
        {"in_par_r.dat", reference, "output_r.dat", 0, option.m_referenceCircuit},
        {"in_par_m.dat", main, "output_m.dat", 1, option.m_mainCircuit},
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
        failure = RunCircuit(c, main, nmaxRun, options);
        if (!failure.empty())
            break;
    }
    host.MinimiseFrame(false);

    // After a failure no further circuit ran and the flags stay as they were.
    if (!failure.empty()) {
        AfxMessageBox(failure, MB_OK);
        return;
    }
    const std::string dir = host.ProjectDir();
    if (FileExists(dir + "output_m.dat") && FileExists(dir + "output_r.dat"))
        host.EnableResultCommands();
}
