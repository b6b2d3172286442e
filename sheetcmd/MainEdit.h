// Parameter > Main > Edit and Parameter > Reference > Edit: a circuit's parameter sheet, shown
// again at the failing page until every list passes or the user cancels, then the circuit's
// file written, the document's flags set and the layout shown reloaded. The commands reach the
// view, the document and the frame only through ParameterEditHost, so sheetcmd/ needs nothing of
// app/.
#pragma once

#include <string>

#include "ParameterErrors.h"

class CReadPar;

class ParameterEditHost {
public:
    virtual ~ParameterEditHost() = default;
    // The circuit the layout view shows: 0 Main, 1 Reference.
    virtual int ShownCircuit() const = 0;
    // A circuit's layout was loaded into the document in this project.
    virtual bool LayoutLoaded() const = 0;
    // The project was made by File > New and its first sheet has not been written yet.
    virtual bool ProjectIsNew() const = 0;
    // The project folder, ending in '/'.
    virtual std::string ProjectDir() const = 0;
    // Merges the drawn strips and PEC solids of the circuit shown into the file.
    virtual void SaveLayout(const CString& fileName) = 0;
    // The view's pending errors.
    virtual CParameterErrors& PendingErrors() = 0;
    virtual void SetSheetCancelled(int cancelled) = 0;
    // A new project's first sheet was cancelled: the document untitled and no project open.
    virtual void AbandonNewProject() = 0;
    // The main file was written: Reference Copy may run, and the project is no longer new.
    virtual void MainFileWritten() = 0;
    // The reference file was made by Reference Copy: Reference Edit may run.
    virtual void EnableReferenceEdit() = 0;
    virtual void EnableSimulationStart() = 0;
    // Both result files exist: Time Domain Waveform and S Parameters may run.
    virtual void EnableResultCommands() = 0;
    // Loads the layout of the file into the document and repaints the view, the arrays it held
    // freed first. The first load of a project also marks the layout loaded and enables the
    // layout commands.
    virtual void LoadLayout(const CString& fileName, bool firstLoad) = 0;
};

inline constexpr const char* kMainSheetCaption = "FDTD Pamaters - Main Circuit";
inline constexpr const char* kReferenceSheetCaption = "FDTD Pamaters - Reference Circuit";

void RunMainEdit(ParameterEditHost& host);
void RunReferenceEdit(ParameterEditHost& host);

// Whether the main set, read for a command of the reference circuit, was read whole. A missing
// file shows `missingMessage` (caption "Error"), a file there that cannot be opened is reported;
// neither is deleted. A stopped read has shown the reader's message.
bool MainFileReadable(const CReadPar& main, const char* missingMessage);
