// Feeds arbitrary bytes to the parameter reader as a file, and writes back every set that it
// read whole; any crash, leak or undefined behaviour is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "FileUtil.h"
#include "MessageBox.h"
#include "ReadPar.h"

namespace {

std::string workFolder()
{
    static std::string folder = [] {
        char tmpl[] = "/tmp/readpar-fuzz-XXXXXX";
        const char* made = ::mkdtemp(tmpl);
        if (!made)
            std::abort();
        return AddTrailingSeparator(made);
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ScriptedUiService ui;
    static bool installed = [] {
        ui.AnswerEverything(IDOK);
        SetUiService(&ui);
        return true;
    }();
    (void)installed;
    ui.Clear();

    const std::string file = workFolder() + "in_par.dat";
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    CReadPar par(file);
    if (par.read_status == CReadPar::READ_WHOLE) {
        par.file_name = workFolder() + "out.dat";
        par.Write();
        CReadPar again(par.file_name);
    }
    return 0;
}
