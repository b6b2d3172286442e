// Simulation > Start: saves the drawn layout, checks the two circuits against each other, asks
// which to run, runs each chosen circuit (the reference first) on the set it read and checked,
// under the progress dialog with the main window minimised, and turns each run's "output.dat"
// into the circuit's result file. A failed or a stopped run ends the command with its message.
// The command reaches the program around it only through SimulationHost, so run/ needs nothing
// of app/.
#pragma once

#include <functional>
#include <string>

#include "Types.h"

// What the command needs of the document and the main frame.
class SimulationHost {
public:
    virtual ~SimulationHost() = default;
    // Writes the circuit being edited to its own parameter file; false when that failed (after
    // its message).
    virtual bool SaveLayout() = 0;
    // The project folder, ending in '/'.
    virtual std::string ProjectDir() const = 0;
    // Both result files exist: the commands that read them may run.
    virtual void EnableResultCommands() = 0;
    // Minimised while the runs go, restored after them.
    virtual void MinimiseFrame(bool minimised) = 0;
};

struct SimulationStartOptions {
    // What each progress dialog runs on its worker thread; empty leaves the dialog's own, the
    // solver run.
    std::function<unsigned(HWND)> runProcedure;
};

void RunSimulationStart(SimulationHost& host, const SimulationStartOptions& options = {});
