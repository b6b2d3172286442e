// "output.dat": a blank first line, then one row a step (the step, the source value, the voltage
// of every observation), with a checkpoint every twentieth of the run.
#pragma once

#include "SolverRun.h"

// The voltage of observation o: the path's field samples times their cell lengths, summed in
// single precision.
float ObservationVoltage(const SolverRun& run, int o);

// "output_no.dat": the last step whose row is complete in "output.dat".
void WriteOutputNo(int step);

class OutputRows {
public:
    explicit OutputRows(int nmax);
    // The file with its blank first line; false (after its "debug.log" line) when it cannot be
    // created.
    bool create(SolverRun& run);
    // The row of step n, then the checkpoint when one is due; false when the file cannot be
    // opened.
    bool write(SolverRun& run, int n, float sourceValue);

private:
    int nmax_;
    int stepSize_;
    int nextCheckpoint_;
};
