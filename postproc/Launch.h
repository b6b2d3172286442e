// Starting the post-processor "PostProcessor": from the folder of our own executable, else from
// the search path (never from the project folder, never through a shell), with the argument
// list "PostProcessor" alone, the project folder as its working directory and the title in the
// environment variable QUINTARA_PP_TITLE. The command does not wait; the child is reaped in the
// background so that it never lingers as a zombie.
#pragma once

#include <string>

inline constexpr const char* kPostProcessorName = "PostProcessor";
inline constexpr const char* kTitleVariable = "QUINTARA_PP_TITLE";

struct LaunchRequest {
    std::string projectDir; // the working directory, never searched
    std::string programDir; // our own executable's folder, searched first
    std::string searchPath; // the PATH list, searched next
    std::string title;
};

// The program the request would start: the full path, or "" when there is none.
std::string FindPostProcessor(const LaunchRequest& request);
// 0 when the program started, else the error number (ENOENT when there is none to start).
// With `pid` the caller gets the child and reaps it itself.
int StartPostProcessor(const LaunchRequest& request, int* pid = nullptr);
// The folder of the running executable, ending in '/'; "" when it cannot be told.
std::string OwnExecutableDir();
