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
    WriteAndLaunch(
        host, kTimeKind, kTimeFile, [&](std::string& text) { return TimeFileText(table, text); }, kTimeTitle);
}

void RunSParameters(PostProcessingHost& host)
{
    WaveformTable table;
    if (Failed(ReadResultPair(table)))
        return;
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
