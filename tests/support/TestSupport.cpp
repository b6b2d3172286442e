/*
 * Gives tests a temporary working folder, scripted message boxes, small file helpers and a way to
 * run code in a child process under limits. TempDir and ScriptedUi change state of the whole
 * process, the current folder and the UI service, and put the old value back in their destructors,
 * so they should end in the reverse order of their creation.
 */
#include "TestSupport.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FileUtil.h"
#include "Process.h"

TempDir::TempDir()
{
    oldCwd_ = GetCurrentDirectory();
    std::string tmpl = (std::filesystem::temp_directory_path() / "quintara-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable string, and the result
    // points into tmpl.
    char* made = ::mkdtemp(tmpl.data());
    if (!made) {
        ADD_FAILURE() << "cannot make a temporary folder";
        return;
    }
    path_ = AddTrailingSeparator(made);
    SetCurrentDirectory(path_);
}

TempDir::~TempDir()
{
    // Leaves the folder before it is removed. path_ is empty if it could not be made, and then
    // nothing is deleted.
    SetCurrentDirectory(oldCwd_);
    if (!path_.empty()) {
        std::error_code ec;
        // Read-only files and folders left by a test are made writable so they can go.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
}

ScriptedUi::ScriptedUi()
{
    service_.onUnexpected = [](const std::string& report) { ADD_FAILURE() << report; };
    previous_ = SetUiService(&service_);
}

ScriptedUi::~ScriptedUi()
{
    for (const std::string& text : service_.PendingExpectations())
        ADD_FAILURE() << "expected message box not shown: \"" << text << "\"";
    // Restored last, before service_ is destroyed, so no pointer to it stays registered.
    SetUiService(previous_);
}

bool WriteTextFile(const std::string& path, const std::string& text)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

std::string ReadTextFile(const std::string& path)
{
    std::string s;
    ReadWholeFile(path, s);
    return s;
}

int RunInChild(const ChildLimits& limits, const std::function<int()>& body)
{
    // Output still buffered at the fork would be copied into the child and written twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1000;
    if (pid == 0) {
        // As every program of the project starts: a write past the file-size limit then fails
        // with EFBIG instead of ending the process.
        PrepareProcess();
        if (limits.seconds)
            ::alarm(limits.seconds);
        if (limits.fileSize) {
            const struct rlimit r = {limits.fileSize, limits.fileSize};
            ::setrlimit(RLIMIT_FSIZE, &r);
        }
        if (limits.addressSpace) {
            const struct rlimit r = {limits.addressSpace, limits.addressSpace};
            ::setrlimit(RLIMIT_AS, &r);
        }
        // Only this status reaches the parent; a gtest failure recorded in the child is lost with
        // it.
        const int status = body();
        // _exit runs no exit handlers or destructors meant for the parent and does not flush
        // either, hence the flush here.
        std::fflush(nullptr);
        ::_exit(status);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A signal comes back negative, for example -9 for SIGKILL, apart from exit codes 0 .. 255 and
    // the -1000 of a failed call.
    if (WIFSIGNALED(status))
        return -WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
}

void ExpectForEachFileThatIsNotRegular(const std::function<int(const std::string& file)>& body)
{
    ASSERT_EQ(::mkfifo("fifo.dat", 0644), 0);
    ASSERT_EQ(::mkdir("folder.dat", 0755), 0);
    for (const std::string file : {"fifo.dat", "folder.dat"}) {
        SCOPED_TRACE(file);
        ChildLimits limits;
        // Opening a FIFO without a writer can block for ever; the alarm then ends the child and
        // the check fails instead of hanging.
        limits.seconds = 20;
        EXPECT_EQ(RunInChild(limits, [&] { return body(file); }), 0);
    }
}

unsigned long long VirtualSize()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmSize:") {
            unsigned long long kb = 0;
            status >> kb;
            // The kernel gives the size in kB: 2048 becomes 2097152 bytes.
            return kb * 1024;
        }
        // Drops the rest of the line, so that the next word read is a key again.
        status.ignore(4096, '\n');
    }
    return 0;
}
