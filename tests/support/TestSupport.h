// Shared fixtures: a temporary working folder and a scripted UI service that fails the test on
// a message box it was not told to expect.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

#include "MessageBox.h"

// Makes a fresh temporary folder, makes it the current directory, and on tear-down returns to
// the old directory and removes the folder.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; } // ends in '/'
    std::string file(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
    std::string oldCwd_;
};

// Installs a ScriptedUiService for the fixture's lifetime. Unexpected boxes and expectations
// left unmet at the end fail the test.
class ScriptedUi {
public:
    ScriptedUi();
    ~ScriptedUi();
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;
    ScriptedUiService& service() { return service_; }
    void Expect(const std::string& text, int answer = IDOK) { service_.Expect(text, answer); }

private:
    ScriptedUiService service_;
    IUiService* previous_;
};

// A test with both: its own folder as the current directory and a scripted UI.
class WorkDirTest : public ::testing::Test {
protected:
    TempDir dir;
    ScriptedUi ui;
};

bool WriteTextFile(const std::string& path, const std::string& text);

// Resources of a child process, for what the test must not do to itself: exhaust memory or fill
// the disk. 0 leaves a limit as it is.
struct ChildLimits {
    unsigned long long addressSpace = 0; // bytes of virtual memory (RLIMIT_AS)
    unsigned long long fileSize = 0;     // bytes any one file may grow to (RLIMIT_FSIZE), as on a full disk
    unsigned seconds = 0;                // a child still running after this is ended by SIGALRM (a hang)
};
// Runs body() in a forked child under the limits and answers its exit status, or -signal when it
// was killed (a crash, or a hang past `seconds`). The child starts as the programs do
// (PrepareProcess). The child's failures of expectations cannot reach the test: body reports
// through its status and files.
int RunInChild(const ChildLimits& limits, const std::function<int()>& body);
// Makes "fifo.dat" (a FIFO) and "folder.dat" (a folder) in the current folder and runs
// body(name) for each in a child with a time-out of its own, so that an open waiting on the FIFO
// fails the case instead of holding the test; each child is expected to answer 0.
void ExpectForEachFileThatIsNotRegular(const std::function<int(const std::string& file)>& body);
// The bytes of virtual memory this process holds now, the base of an address-space limit.
unsigned long long VirtualSize();

// Whether this build runs under AddressSanitizer, which reserves more address space than any
// address-space limit allows.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif
std::string ReadTextFile(const std::string& path);

// Holds a thread (a run standing in for the solver) until the test lets it go; it gives up after
// a minute, so a failed test cannot leave the thread waiting for ever.
class Gate {
public:
    void Open()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            open_ = true;
        }
        cv_.notify_all();
    }
    void Wait()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        cv_.wait_for(lock, std::chrono::seconds(60), [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool open_ = false;
};
