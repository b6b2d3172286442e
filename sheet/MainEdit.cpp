#include "MainEdit.h"

#include <filesystem>

#include "FileUtil.h"
#include "MessageBox.h"
#include "PageChecks.h"
#include "ParameterPages.h"
#include "ReadPar.h"

namespace {

constexpr const char* kMainFile = "in_par_m.dat";
constexpr const char* kReferenceFile = "in_par_r.dat";

bool OnDisk(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec)) && !ec;
}

// A file there that gave no set: a stopped read has shown the reader's message, a file that
// could not be opened gets this one. Such a file is never edited, written over or deleted.
bool Unreadable(const CReadPar& set, const std::string& file)
{
    if (set.read_status == CReadPar::READ_STOPPED)
        return true;
    if (set.read_status == CReadPar::READ_DEFAULT && OnDisk(file)) {
        AfxMessageBox(file + " could not be read !!", MB_OK);
        return true;
    }
    return false;
}

// The flags that follow a written main file.
void AfterWrite(ParameterEditHost& host)
{
    host.MainFileWritten();
    CReadPar reference(kReferenceFile);
    if (reference.read_status == CReadPar::READ_WHOLE)
        host.EnableSimulationStart();
    else
        Unreadable(reference, kReferenceFile);
    const std::string dir = host.ProjectDir();
    if (FileExists(dir + "output_m.dat") && FileExists(dir + "output_r.dat"))
        host.EnableResultCommands();
}

} // namespace

void RunMainEdit(ParameterEditHost& host)
{
    // A file that gives no set is refused before anything is merged into it.
    const bool existed = OnDisk(kMainFile);
    {
        CReadPar probe(kMainFile);
        if (Unreadable(probe, kMainFile))
            return;
    }
    const bool mainShown = host.ShownCircuit() == 0;
    if (mainShown)
        host.SaveLayout(kMainFile);
    CReadPar set(kMainFile);
    if (Unreadable(set, kMainFile))
        return;
    const bool createdHere = !existed && OnDisk(kMainFile);

    host.SetSheetCancelled(0);
    int pageIndex = 0;
    CParameterErrors& errors = host.PendingErrors();
    errors.ClearAll();

    bool written = false;
    do {
        ParameterSheetPass pass(kMainSheetCaption, set, errors, 1, kMainSheetPages, pageIndex);
        if (pass.Sheet().DoModal() != IDOK) {
            pageIndex = 0;
            host.SetSheetCancelled(1);
            // Before the first layout of the main circuit the file is only what the merge made;
            // an existing file and every other file stay.
            if (mainShown && !host.LayoutLoaded()) {
                if (createdHere)
                    DeleteFile(kMainFile);
                if (host.ProjectIsNew())
                    host.AbandonNewProject();
            }
            break;
        }
        pageIndex = CheckPagesAfterOk(pass, errors);
        pass.CopyBack(set);
        if (pageIndex != 0)
            continue;
        // A file that could not be written changes no flag; the sheet comes back on the values.
        if (!set.Write()) {
            pageIndex = PAGE_DOMAIN;
            continue;
        }
        AfterWrite(host);
        written = true;
    } while (pageIndex != 0);

    // The layout of the circuit shown follows its file, so that the next save cannot write the
    // old geometry back.
    if (written && mainShown)
        host.LoadLayout(kMainFile, !host.LayoutLoaded());
}
