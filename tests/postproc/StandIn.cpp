// A stand-in for the post-processor: it writes what it was started with (its own path, the
// argument list, the working directory and the title variable) to "launch-record.txt" in its
// working directory, whole or not at all.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    char exe[4096] = {0};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    char cwd[4096] = {0};
    if (!getcwd(cwd, sizeof cwd))
        return 2;
    const char* title = std::getenv("QUINTARA_PP_TITLE");
    std::string text = "exe=" + std::string(exe, n > 0 ? size_t(n) : 0) + "\n";
    text += "argc=" + std::to_string(argc) + "\n";
    for (int i = 0; i < argc; ++i)
        text += "argv=" + std::string(argv[i]) + "\n";
    text += "cwd=" + std::string(cwd) + "\n";
    text += "title=" + std::string(title ? title : "(none)") + "\n";
    FILE* f = std::fopen("launch-record.tmp", "w");
    if (!f || std::fputs(text.c_str(), f) < 0 || std::fclose(f) != 0)
        return 3;
    return std::rename("launch-record.tmp", "launch-record.txt") == 0 ? 0 : 4;
}
