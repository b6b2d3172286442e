// The time loop of a run: zeroing, "output.dat", then the steps, each one list of stages, with
// the stop poll after every step.
#include <cstring>
#include <memory>
#include <new>
#include <system_error>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "Engine.h"
#include "MurBoundary.h"
#include "OutputRows.h"
#include "Phases.h"
#include "ReadPar.h"
#include "Sources.h"
#include "Stepper.h"

namespace {

// The radiation pattern and the field plots, each when its flag is 1.
struct Transforms {
    bool pattern = false;
    bool plots = false;

    void zero(SolverRun& run) const
    {
        if (pattern)
            ZeroPattern(run);
        if (plots)
            ZeroFieldPlots(run);
    }
    // At the last step each writes its file; false when one cannot be created.
    bool accumulate(SolverRun& run, int n) const
    {
        const bool lastStep = n == run.nmax;
        if (pattern) {
            AccumulatePattern(run, n);
            if (lastStep && !FinishPattern(run))
                return false;
        }
        if (plots) {
            AccumulateFieldPlots(run, n);
            if (lastStep && !FinishFieldPlots(run))
                return false;
        }
        return true;
    }
};

// Step n; false when a result file cannot be written.
bool Step(SolverRun& run, Stepper& fields, OutputRows& output, const Transforms& transforms, int n)
{
    fields.updateE(run);
    fields.saveBoundary(run);
    const float sourceValue = AddSources(run, n);
    if (!output.write(run, n, sourceValue))
        return false;
    fields.updateH(run);
    // What reads the fields after the step needs its H.
    if (n == run.nmax || transforms.pattern || transforms.plots || (run.options && run.options->afterStep))
        fields.finishStep(run);
    // The last step's fields are the results' last word: they must all be numbers.
    if (n == run.nmax && !FieldsFinite(run)) {
        ReportFieldsNotFinite(run, n);
        return false;
    }
    return transforms.accumulate(run, n);
}

bool StopRequested(const SolverRun& run)
{
    return run.options && run.options->stop && run.options->stop->Lock(0);
}

} // namespace

void ZeroFields(SolverRun& run)
{
    std::memset(run.Field_E, 0, sizeof(float) * 3 * static_cast<size_t>(run.N));
    std::memset(run.Field_H, 0, sizeof(float) * 3 * static_cast<size_t>(run.N));
    ZeroMurHistories(run);
}

LoopEnd RunTimeLoop(SolverRun& run)
{
    if (!run.Field_E || !run.Field_H || !run.mur)
        return LoopEnd::Failed;
    const Transforms transforms{run.par->radiation_pattern_flag == 1, run.par->field_plot_flag == 1};

    // Phase 23.
    ZeroFields(run);
    transforms.zero(run);

    // The fast loops' workers live for this loop only: joined when it returns, before the run's
    // final message.
    std::unique_ptr<Stepper> fields;
    try {
        fields = MakeStepper(run, run.options ? run.options->loop : UpdateLoop::Fast);
    } catch (const std::bad_alloc&) {
        ReportOutOfMemory(run, "the update loops' tables of set runs", 2 * RegionSearchBytes(run));
        return LoopEnd::Failed;
    } catch (const std::system_error&) {
        DebugLog(run, "The update loops' worker threads could not be started !!\n\n");
        return LoopEnd::Failed;
    }

    // Phase 24.
    OutputRows output(run.nmax);
    if (!output.create(run))
        return LoopEnd::Failed;

    // Nothing reads the node map while stepping; its four bytes a node go back before the loop.
    run.mem.FreeInt3D(&run.ID_mapping, run.kmax + 1, run.imax + 1);
#if defined(__GLIBC__)
    // The set-up's working arrays were many small row blocks; hand their pages back before the
    // long part of the run instead of holding them while stepping.
    malloc_trim(0);
#endif
    if (run.options && run.options->afterSetup)
        run.options->afterSetup(run);

    // Phase 25. The test that ends the loop comes after the step, so that an nmax of INT_MAX
    // ends too.
    for (int n = 0;; ++n) {
        if (!Step(run, *fields, output, transforms, n))
            return LoopEnd::Failed;
        if (run.options && run.options->afterStep)
            run.options->afterStep(run, n);
        if (StopRequested(run)) {
            // A stopped run's fields are left whole, as after every step before.
            fields->finishStep(run);
            return LoopEnd::Stopped;
        }
        if (n == run.nmax)
            return LoopEnd::Finished;
    }
}
