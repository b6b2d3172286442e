// The set-up of a run as one table: every phase in its order, with the condition under which it
// runs. The run and the test fixtures both walk it, so a fixture sets up what the run sets up.
#include <iterator>

#include "Phases.h"
#include "ReadPar.h"

namespace {

struct PhaseEntry {
    SetupPhase phase;
    bool (*applies)(const SolverRun& run); // null: always
    bool (*build)(SolverRun& run);
};

bool PatternWanted(const SolverRun& run) { return run.par->radiation_pattern_flag == 1; }
bool FieldPlotsWanted(const SolverRun& run) { return run.par->field_plot_flag == 1; }
bool DumpWanted(const SolverRun& run) { return run.debugDump; }

const PhaseEntry kPhases[] = {
    {SetupPhase::Ids, nullptr, BuildIdMapping},
    {SetupPhase::Mesh, nullptr, BuildMeshRegions},
    {SetupPhase::Partition, nullptr, PartitionDielectrics},
    {SetupPhase::Electric, nullptr, BuildElectricRegions},
    {SetupPhase::Magnetic, nullptr, BuildMagneticRegions},
    {SetupPhase::Observe, nullptr, BuildObserveLengths},
    {SetupPhase::Coefficients, nullptr, BuildCoefficients},
    {SetupPhase::MurTables, nullptr, BuildMurTables},
    {SetupPhase::PecObjects, nullptr, BuildPecObjects},
    {SetupPhase::Shrink, nullptr, DumpAndShrinkCoefficients},
    {SetupPhase::FieldArrays, nullptr, MakeFieldArrays},
    {SetupPhase::MurArrays, nullptr, MakeMurArrays},
    {SetupPhase::CellSizeCopies, nullptr, MakeCellSizeCopies},
    {SetupPhase::Pattern, PatternWanted, SetupPattern},
    {SetupPhase::FieldPlots, FieldPlotsWanted, SetupFieldPlots},
    {SetupPhase::CellSizes, nullptr, [](SolverRun& run) { FillCellSizeCopies(run); return true; }},
    {SetupPhase::DebugDump, DumpWanted, [](SolverRun& run) { DumpCoefficientsAgain(run); return true; }},
    {SetupPhase::MurCoefficients, nullptr, FillMurCoefficients},
};
static_assert(std::size(kPhases) == static_cast<size_t>(SetupPhase::MurCoefficients) + 1,
              "one table row per phase, in the order of the enumeration");

} // namespace

bool RunSetup(SolverRun& run, SetupPhase first, SetupPhase last)
{
    for (const PhaseEntry& entry : kPhases) {
        if (entry.phase < first || entry.phase > last)
            continue;
        if (entry.applies && !entry.applies(run))
            continue;
        // A log line that could not be written ends the run as a failed phase would.
        if (!entry.build(run) || !LogsWritten(run))
            return false;
    }
    return true;
}
