// The phases of a solver run, in the order FdtdSolverRun calls them. Every phase answers false
// when the run must take the failure exit (its own "debug.log" line, if any, already written).
#pragma once

#include <cstddef>

#include "SolverRun.h"

// ---- set-up (grid, materials, coefficients) ----

// Checks everything the parameter set gives before any array is indexed; false after one
// "debug.log" line naming the bad item.
bool ValidateRun(SolverRun& run);

// Physical coordinate (metres from node 0) of the point x (cell-index units) along one axis.
float GridCoordinate(int count, float x, const int* start, const int* end, const float* size);

bool BuildIdMapping(SolverRun& run);       // phase 1
bool BuildMeshRegions(SolverRun& run);     // phase 2
bool PartitionDielectrics(SolverRun& run); // phase 3
bool BuildElectricRegions(SolverRun& run); // phase 4
bool BuildMagneticRegions(SolverRun& run); // phase 5
bool BuildObserveLengths(SolverRun& run);  // phase 6
bool BuildCoefficients(SolverRun& run);    // phase 7
bool DumpAndShrinkCoefficients(SolverRun& run); // phase 14
bool MakeFieldArrays(SolverRun& run);      // phase 15
bool MakeCellSizeCopies(SolverRun& run);   // phase 18
void FillCellSizeCopies(SolverRun& run);   // phase 21
void DumpCoefficientsAgain(SolverRun& run); // phase 21, debug-dump switch on only

// Fills the E working arrays at every node of every box (quarter-cell averaging); 0 when its box
// maps (AveragingNodeMapSize + AveragingCellMapSize ints) could not be made.
int AverageEdgeDielectric(int M, const int* diel_is, const int* diel_ie, const int* diel_js,
                          const int* diel_je, const int* diel_ks, const int* diel_ke,
                          const float* diel_eps_E, const float* diel_loss_E, int*** ID_mapping,
                          const unsigned short* mesh_ID, const float* mesh_prop, float*** EX_eps,
                          float*** EY_eps, float*** EZ_eps, float*** EX_loss, float*** EY_loss,
                          float*** EZ_loss, int imax, int jmax, int kmax, int threads = 1);
size_t AveragingNodeMapSize(int imax, int jmax, int kmax);
size_t AveragingCellMapSize(int imax, int jmax, int kmax);

// Frees every array of the set-up phases that is still made (safe at any point).
void FreeSetupArrays(SolverRun& run);

// The physical constants of a run (eps0, mu0, eta0, c0), set before the parameters are read.
void SetRunConstants(SolverRun& run);

// The set-up phases after validation, in the order a run takes them (SetupPhases.cpp).
enum class SetupPhase {
    Ids, Mesh, Partition, Electric, Magnetic, Observe, Coefficients, MurTables, PecObjects,
    Shrink, FieldArrays, MurArrays, CellSizeCopies,
    Pattern,    // only when the pattern flag is 1
    FieldPlots, // only when the field-plot flag is 1
    CellSizes,
    DebugDump,  // only with the debug-dump switch on
    MurCoefficients,
};
// Runs the phases from `first` to `last` (both included) whose condition holds; false at the
// first one that fails, the rest not run.
bool RunSetup(SolverRun& run, SetupPhase first = SetupPhase::Ids,
              SetupPhase last = SetupPhase::MurCoefficients);
// Frees everything the set-up phases made (safe at any point).
void FreeRunArrays(SolverRun& run);

// ---- hooks implemented by the other solver units ----

// Mur boundary — MurBoundary.cpp / MurUpdate.cpp
bool BuildMurTables(SolverRun& run);      // phases 7b to 11
bool MakeMurArrays(SolverRun& run);       // phases 16, 17
bool FillMurCoefficients(SolverRun& run); // phase 22
void FreeMurArrays(SolverRun& run);       // safe when nothing was made; called at the end and on every failure exit
// PEC objects — PecObjects.cpp
bool BuildPecObjects(SolverRun& run);     // phases 12, 13
// Time loop — TimeLoop.cpp
enum class LoopEnd { Finished, Stopped, Failed };
LoopEnd RunTimeLoop(SolverRun& run);      // phases 23 (zeroing E, H, histories, then ZeroPattern/ZeroFieldPlots), 24, 25
void ZeroFields(SolverRun& run);          // phase 23 head: E, H and the Mur histories to zero
// Radiation pattern — RadiationPattern.cpp
bool SetupPattern(SolverRun& run);        // phase 19 (+ its part of 21), only when the pattern flag is 1
void ZeroPattern(SolverRun& run);         // phase 23 tail
void AccumulatePattern(SolverRun& run, int n);  // called by the time loop at its place in every step
bool FinishPattern(SolverRun& run);       // at the last step: far field and "pattern.dat"; false when the file cannot be created
void FreePattern(SolverRun& run);         // safe when nothing was made
// Field plots — FieldPlots.cpp
bool SetupFieldPlots(SolverRun& run);     // phase 20 (+ its part of 21), only when the field-plot flag is 1
void ZeroFieldPlots(SolverRun& run);
void AccumulateFieldPlots(SolverRun& run, int n);
bool FinishFieldPlots(SolverRun& run);    // at the last step: "current.dat"; false when it cannot be created
void FreeFieldPlots(SolverRun& run);
