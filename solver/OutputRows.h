// "output.dat": a blank first line, then one row a step (the step, the source value, the voltage
// of every observation), with a checkpoint every twentieth of the run.
#pragma once

#include "SolverRun.h"

// The voltage of observation o: the path's field samples times their cell lengths, summed in
// single precision.
float ObservationVoltage(const SolverRun& run, int o);

// "output_no.dat": the last step whose row is complete in "output.dat"; false when it could not
// be written whole.
bool WriteOutputNo(int step);

// True when every value of Field_E and Field_H is a finite number.
bool FieldsFinite(const SolverRun& run);
// "debug.log"'s line for fields that stopped being finite numbers at step n.
void ReportFieldsNotFinite(SolverRun& run, int n);

class OutputRows {
public:
    explicit OutputRows(int nmax);
    // The file with its blank first line; false (after its "debug.log" line) when it cannot be
    // created.
    bool create(SolverRun& run);
    // The row of step n, then the checkpoint when one is due; false (after its "debug.log" line)
    // when the file cannot be opened or written, or when the row or, at a checkpoint, the fields
    // hold a value that is not a finite number.
    bool write(SolverRun& run, int n, float sourceValue);

private:
    int nmax_;
    int stepSize_;
    long long nextCheckpoint_; // 64 bits: past the last checkpoint it may exceed every int step
    long long lastFieldScan_ = 0;
    static constexpr int kStepsPerFieldScan = 100;

};
