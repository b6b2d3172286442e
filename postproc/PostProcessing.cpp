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

// The steps after the conversion: the flag file, the data file, the launch. Nothing is
// launched unless both files were written whole.
void WriteAndLaunch(PostProcessingHost& host, const char* kind, const std::function<std::string()>& writeData,
                    const char* title)
{
    if (Failed(WriteFlagFile(kind)) || Failed(writeData()))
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
    WriteAndLaunch(host, kTimeKind, [&] { return WriteTimeFile(table); }, kTimeTitle);
}

void RunSParameters(PostProcessingHost& host)
{
    WaveformTable table;
    if (Failed(ReadResultPair(table)))
        return;
    SParameterSpectra spectra;
    if (Failed(ComputeSParameters(table, spectra)))
        return;
    WriteAndLaunch(host, kSparKind, [&] { return WriteSparFile(table, spectra); }, kSparTitle);
}

void RunRadiationPattern(PostProcessingHost& host)
{
    PatternTable table;
    if (Failed(ReadPattern(table)))
        return;
    WriteAndLaunch(host, kRadpatKind, [&] { return WriteRadpatFile(table); }, kRadpatTitle);
}

void RunCurrent(PostProcessingHost& host)
{
    CurrentTables tables;
    if (Failed(ReadCurrent(tables)))
        return;
    WriteAndLaunch(host, kCurrentKind, [&] { return WriteFieldcurFile(tables); }, kCurrentTitle);
}
