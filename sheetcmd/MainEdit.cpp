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

// Puts back what a file held, when it holds something else now.
void RestoreFile(const std::string& file, const std::string& contents)
{
    std::string now;
    if (ReadWholeFile(file, now) && now == contents)
        return;
    if (!ReplaceFileContents(file, contents))
        AfxMessageBox(file + " could not be written !!", MB_OK);
}

// The flags that follow a written main file.
void AfterMainWrite(ParameterEditHost& host)
{
    host.MainFileWritten();
    CReadPar reference(kReferenceFile);
    if (reference.read_status == CReadPar::READ_WHOLE)
        host.EnableSimulationStart();
    else
        Unreadable(reference, kReferenceFile);
}

// The flags that follow a written reference file; without a main set the solver's input copy
// of an earlier run goes.
void AfterReferenceWrite(ParameterEditHost& host)
{
    CReadPar main(kMainFile);
    if (main.read_status == CReadPar::READ_WHOLE) {
        host.EnableSimulationStart();
        return;
    }
    Unreadable(main, kMainFile);
    SetFileAttributesNormal("in_par.dat");
    DeleteFile("in_par.dat");
}

bool MainFileReadableForReference()
{
    CReadPar main(kMainFile);
    return MainFileReadable(main, "Please edit geometry file for Main circuit before you can edit for Reference circuit!!");
}

// The reference file never carries a radiation pattern or field plots; their pages are not on
// its sheet.
void SwitchOffPatternAndPlots(CReadPar& set)
{
    set.radiation_pattern_flag = set.radiation_pattern_freq_no = set.radiation_pattern_cut_no = 0;
    set.virtual_box_is = set.virtual_box_ie = set.virtual_box_js = set.virtual_box_je = 0;
    set.virtual_box_ks = set.virtual_box_ke = 0;
    set.field_plot_flag = set.field_plot_no = 0;
}

// What tells the two edit commands apart.
struct EditCircuit {
    const char* file;
    const char* caption;
    int circuitCode; // of the sheet and its pages: 1 Main, 2 Reference
    int shown;       // the document's code of the circuit: 0 Main, 1 Reference
    int pages;
    bool abandonsNewProject; // Cancel of a new project's first sheet leaves it untitled
    bool (*mayRun)();        // null: always
    void (*afterCopyBack)(CReadPar& set);
    void (*afterWrite)(ParameterEditHost& host);
};

const EditCircuit kMainEdit = {kMainFile, kMainSheetCaption, 1, 0, kMainSheetPages, true, nullptr, nullptr,
                               &AfterMainWrite};
const EditCircuit kReferenceEdit = {kReferenceFile, kReferenceSheetCaption, 2, 1, kReferenceSheetPages, false,
                                    &MainFileReadableForReference, &SwitchOffPatternAndPlots, &AfterReferenceWrite};

void RunEdit(ParameterEditHost& host, const EditCircuit& circuit)
{
    if (circuit.mayRun && !circuit.mayRun())
        return;
    // A file that gives no set is refused before anything is merged into it.
    const bool existed = OnDisk(circuit.file);
    {
        CReadPar probe(circuit.file);
        if (Unreadable(probe, circuit.file))
            return;
    }
    // The layout shown is merged into its file first: the layout is reloaded from the file
    // after a written edit, and strips drawn since the last save would be lost otherwise.
    const bool shown = host.ShownCircuit() == circuit.shown;
    // What the file held before the merge: Cancel puts it back, so that a cancelled edit leaves
    // the file as it was (the drawn layout stays in the document for the next save).
    std::string before;
    const bool restorable = shown && existed && ReadWholeFile(circuit.file, before);
    if (shown)
        host.SaveLayout(circuit.file);
    CReadPar set(circuit.file);
    if (Unreadable(set, circuit.file))
        return;
    const bool createdHere = !existed && OnDisk(circuit.file);

    host.SetSheetCancelled(0);
    int pageIndex = 0;
    CParameterErrors& errors = host.PendingErrors();
    errors.ClearAll();

    bool written = false;
    do {
        ParameterSheetPass pass(circuit.caption, set, errors, circuit.circuitCode, circuit.pages, pageIndex);
        if (pass.Sheet().DoModal() != IDOK) {
            pageIndex = 0;
            host.SetSheetCancelled(1);
            // Before the first layout of the circuit the file is only what the merge made; an
            // existing file and every other file stay.
            if (shown && !host.LayoutLoaded()) {
                if (createdHere)
                    DeleteFile(circuit.file);
                if (circuit.abandonsNewProject && host.ProjectIsNew())
                    host.AbandonNewProject();
            } else if (restorable) {
                RestoreFile(circuit.file, before);
            }
            break;
        }
        pageIndex = CheckPagesAfterOk(pass, errors);
        pass.CopyBack(set);
        if (circuit.afterCopyBack)
            circuit.afterCopyBack(set);
        if (pageIndex != 0)
            continue;
        // A file that could not be written changes no flag; the sheet comes back on the values.
        if (!set.Write()) {
            pageIndex = PAGE_DOMAIN;
            continue;
        }
        circuit.afterWrite(host);
        const std::string dir = host.ProjectDir();
        if (FileExists(dir + "output_m.dat") && FileExists(dir + "output_r.dat"))
            host.EnableResultCommands();
        written = true;
    } while (pageIndex != 0);

    // The layout of the circuit shown follows its file, so that the next save cannot write the
    // old geometry back; the first load of a project happens only for the circuit shown.
    if (written && shown)
        host.LoadLayout(circuit.file, !host.LayoutLoaded());
}

} // namespace

bool MainFileReadable(const CReadPar& main, const char* missingMessage)
{
    if (main.read_status == CReadPar::READ_WHOLE)
        return true;
    if (!Unreadable(main, kMainFile))
        AppMessageBox(missingMessage, "Error", MB_ICONERROR);
    return false;
}

void RunMainEdit(ParameterEditHost& host)
{
    RunEdit(host, kMainEdit);
}

void RunReferenceEdit(ParameterEditHost& host)
{
    RunEdit(host, kReferenceEdit);
}
