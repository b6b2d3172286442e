/*
 * Finds the post-processor's executable and starts it as a child process, reporting failure as an
 * error number. StartPostProcessor first asks FindPostProcessor for the path, then builds the
 * child's environment and argument list and spawns it with the project folder as working
 * directory. Unless the caller takes the process id, a detached thread waits for the child.
 * OwnExecutableDir stands apart and yields a folder in the form a request's programDir can take.
 */
#include "Launch.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "FileUtil.h"

extern char** environ;

namespace {

bool IsExecutableFile(const std::string& path)
{
    // The regular-file test matters because a folder can pass the X_OK check too.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The same folder, by what it resolves to.
bool SameFolder(const std::string& a, const std::string& b)
{
    // Resolving both sides makes links, dots and a trailing slash irrelevant. A path that cannot
    // be resolved counts as different.
    char ra[PATH_MAX], rb[PATH_MAX];
    if (!::realpath(a.c_str(), ra) || !::realpath(b.c_str(), rb))
        return false;
    return std::strcmp(ra, rb) == 0;
}

} // namespace

std::string FindPostProcessor(const LaunchRequest& request)
{
    std::vector<std::string> folders;
    if (!request.programDir.empty())
        folders.push_back(request.programDir);
    size_t start = 0;
    // For "/a:/b" the entries are "/a" (start 0) and "/b" (start 3); start then becomes 6, past
    // the size of 5, and the loop ends. With no further colon, min turns npos into the size.
    while (start <= request.searchPath.size()) {
        const size_t end = std::min(request.searchPath.find(':', start), request.searchPath.size());
        const std::string entry = request.searchPath.substr(start, end - start);
        // An empty or relative entry would name the project folder, the working directory.
        if (!entry.empty() && entry[0] == '/')
            folders.push_back(entry);
        start = end + 1;
    }
    for (const std::string& folder : folders) {
        // Applies to programDir as well as to the search path entries.
        if (!request.projectDir.empty() && SameFolder(folder, request.projectDir))
            continue;
        const std::string path = AddTrailingSeparator(folder) + kPostProcessorName;
        if (IsExecutableFile(path))
            return path;
    }
    return {};
}

int StartPostProcessor(const LaunchRequest& request, int* pidOut)
{
    const std::string program = FindPostProcessor(request);
    if (program.empty())
        return ENOENT;

    // An inherited title is dropped so that the child sees one definition. The prefix includes the
    // "=", so a longer name that merely begins alike is kept.
    std::vector<std::string> env;
    const std::string prefix = std::string(kTitleVariable) + "=";
    for (char** e = environ; e && *e; ++e)
        if (std::strncmp(*e, prefix.c_str(), prefix.size()) != 0)
            env.emplace_back(*e);
    env.push_back(prefix + request.title);
    std::vector<char*> envp;
    // These pointers refer into the strings of env, which must not grow or change from here until
    // the spawn.
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string name = kPostProcessorName;
    char* argv[] = {name.data(), nullptr};

    posix_spawn_file_actions_t actions;
    if (int err = posix_spawn_file_actions_init(&actions))
        return err;
    int err = 0;
    // The folder change takes effect in the child only; our own working directory stays as it is.
    if (!request.projectDir.empty())
        err = posix_spawn_file_actions_addchdir_np(&actions, request.projectDir.c_str());
    pid_t pid = 0;
    // posix_spawn returns the error number itself and does not report through errno.
    if (err == 0)
        err = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0)
        return err;
    if (pidOut)
        *pidOut = int(pid);
    else
        std::thread([pid] {
            // A signal may interrupt the wait, which is then taken up again.
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    return 0;
}

std::string OwnExecutableDir()
{
    char buffer[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return {};
    const std::string path(buffer, size_t(n));
    const size_t cut = path.find_last_of('/');
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}
