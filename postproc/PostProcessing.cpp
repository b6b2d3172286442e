#include "PostProcessing.h"

#include <functional>

#include "Format.h"
#include "Launch.h"
#include "MessageBox.h"
#include "PatternCurrent.h"
#include "PostFiles.h"
#include "ResultPair.h"
#include "SParameters.h"

namespace {

// Shows the failure of a step; true when there was one.
bool Failed(const std::string& message)
{
    if (message.empty())
        return false;
    AfxMessageBox(message, MB_OK);
    return true;
}

// The steps after the conversion: the data file and the flag file, the launch. Nothing is
// launched unless both files were written whole.
void WriteAndLaunch(PostProcessingHost& host, const char* kind, const char* file,
                    const std::function<std::string(std::string&)>& dataText, const char* title)
{
    std::string text;
    if (Failed(dataText(text)) || Failed(WriteDataAndFlag(file, text, kind)))
        return;
    LaunchRequest request;
    request.projectDir = host.ProjectDir();
    request.programDir = host.ProgramDir();
    request.searchPath = host.SearchPath();
    request.title = title;
    const int code = StartPostProcessor(request);
    if (code != 0)
        AfxMessageBox(LaunchFailedMessage(code), MB_OK | MB_ICONERROR);
}

// The lines that name each circuit whose run stopped before its last step, "" when none did.
std::string StoppedRunLines(int& stopped)
{
    struct Circuit {
        const char* name;
        const char* resultFile;
        const char* parameterFile;
    };
    static const Circuit kCircuits[] = {
        {"Main Circuit", kMainResultFile, "in_par_m.dat"},
        {"Reference Circuit", kReferenceResultFile, "in_par_r.dat"},
    };
    std::string lines;
    stopped = 0;
    for (const Circuit& c : kCircuits) {
        const StoppedRun run = FindStoppedRun(c.resultFile, c.parameterFile);
        if (!run.stopped)
            continue;
        ++stopped;
        AppendFmt(lines, "%s simulation stopped at step %d of %d !!\n", c.name, run.lastStep, run.steps);
    }
    return lines;
}

} // namespace

std::string LaunchFailedMessage(int code)
{
    return Fmt("Could not start FDTD core.\nReturn status code is %d", code);
}

void RunTimeDomainWaveform(PostProcessingHost& host)
{
    WaveformTable table;
    if (Failed(ReadResultPair(table)))
        return;
    // A stopped run's waveforms are real up to its step: they are shown, after saying so.
    int stopped = 0;
    const std::string lines = StoppedRunLines(stopped);
    if (stopped > 0)
        AfxMessageBox(lines + (stopped == 1 ? "Its waveforms are zero after that step."
                                            : "Their waveforms are zero after those steps."),
                      MB_OK);
    WriteAndLaunch(
        host, kTimeKind, kTimeFile, [&](std::string& text) { return TimeFileText(table, text); }, kTimeTitle);
}

void RunSParameters(PostProcessingHost& host)
{
    WaveformTable table;
    if (Failed(ReadResultPair(table)))
        return;
    // Spectra of a waveform cut off part-way are wrong: nothing is written or shown.
    int stopped = 0;
    const std::string lines = StoppedRunLines(stopped);
    if (stopped > 0) {
        AfxMessageBox(lines + "S parameters need both runs to their last step: run Simulation Start again.", MB_OK);
        return;
    }
    SParameterSpectra spectra;
    if (Failed(ComputeSParameters(table, spectra)))
        return;
    WriteAndLaunch(
        host, kSparKind, kSparFile, [&](std::string& text) { return SparFileText(table, spectra, text); },
        kSparTitle);
}

void RunRadiationPattern(PostProcessingHost& host)
{
    PatternTable table;
    if (Failed(ReadPattern(table)))
        return;
    WriteAndLaunch(
        host, kRadpatKind, kRadpatFile,
        [&](std::string& text) {
            text = RadpatFileText(table);
            return std::string();
        },
        kRadpatTitle);
}

void RunCurrent(PostProcessingHost& host)
{
    CurrentTables tables;
    if (Failed(ReadCurrent(tables)))
        return;
    WriteAndLaunch(
        host, kCurrentKind, kFieldcurFile, [&](std::string& text) { return FieldcurFileText(tables, text); },
        kCurrentTitle);
}
