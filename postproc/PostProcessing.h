// The view's Post Processing commands: each reads its input files from the project folder,
// writes "PPflag.log" and its data file, and starts the post-processor. The conversions live in
// math/ (standard C++ only); the commands reach the program around them only through
// PostProcessingHost, so postproc/ needs nothing of app/.
#pragma once

#include <string>

class PostProcessingHost {
public:
    virtual ~PostProcessingHost() = default;
    // The project folder, ending in '/': the post-processor's working directory.
    virtual std::string ProjectDir() const = 0;
    // Where the post-processor is looked for: our own executable's folder, then the search path.
    virtual std::string ProgramDir() const = 0;
    virtual std::string SearchPath() const = 0;
};

inline constexpr const char* kTimeTitle = "Quintara Post Processor - Time Domain Waveforms";
inline constexpr const char* kSparTitle = "Quintara Post Processor - S Parameters";
inline constexpr const char* kRadpatTitle = "Quintara Post Processor - Radiation Pattern";
inline constexpr const char* kCurrentTitle = "Quintara Post Processor - Current";

void RunTimeDomainWaveform(PostProcessingHost& host);
void RunSParameters(PostProcessingHost& host);
void RunRadiationPattern(PostProcessingHost& host);
void RunCurrent(PostProcessingHost& host);

// "Could not start FDTD core.\nReturn status code is <code>".
std::string LaunchFailedMessage(int code);
