// Fixtures of the post-processing tests: result files written from waveforms, a host whose
// program folder and search path the test sets (and which counts launches), and the stand-in
// post-processor placed where a test wants it.
#pragma once

#include <string>
#include <vector>

#include "PostProcessing.h"
#include "ResultFiles.h"

// A result file as Simulation Start writes it: header, blank line, one row per step with the
// source value 0 and the given voltages (rows[n][c - 1] is Vc).
std::string ResultFileText(const ResultFileHeader& h, const std::vector<std::vector<float>>& rows);

class RecordingHost : public PostProcessingHost {
public:
    std::string projectDir;
    std::string programDir;
    std::string searchPath;
    mutable int launches = 0; // how often the command looked for the program

    std::string ProjectDir() const override { return projectDir; }
    std::string ProgramDir() const override
    {
        ++launches;
        return programDir;
    }
    std::string SearchPath() const override { return searchPath; }
};

// Copies the stand-in (built beside the tests) into `folder` as "PostProcessor".
bool PlaceStandIn(const std::string& folder);
// Waits (up to a generous bound, for a slow machine) for the stand-in's record in `folder`.
bool WaitForRecord(const std::string& folder, std::string& record);
// A Gaussian pulse exp(-((n - delay) / width)^2).
float Pulse(int n, double delay, double width);
