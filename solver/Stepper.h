// The field stages of a time step behind one interface, so the loop lists its stages once and
// the reference and the fast loops are chosen per run. Faster loops must give every stored value
// bit for bit as the reference does.
#pragma once

#include <memory>

#include "Engine.h"
#include "SolverRun.h"

class Stepper {
public:
    virtual ~Stepper() = default;
    // Interior E (all Ex, then Ey, then Ez), then the boundary's tangential E on the outer faces.
    virtual void updateE(SolverRun& run) = 0;
    // The boundary's save of this step's E. A stepper may put it off into its updateH where the
    // boundary allows it.
    virtual void saveBoundary(SolverRun& run) = 0;
    // H: all Hx, then Hy, then Hz. A stepper may put it off until the next updateE, which only
    // it can see; finishStep then ends it before anything else reads the fields.
    virtual void updateH(SolverRun& run) = 0;
    virtual void finishStep(SolverRun&) {}
};

// The stepper of the chosen loop, for a run whose coefficient sets are final. A fast stepper's
// workers live as long as it does.
std::unique_ptr<Stepper> MakeStepper(const SolverRun& run, UpdateLoop loop);

// The reference updates: the straightforward loops in the order of the step.
void UpdateE_Reference(SolverRun& run);
void UpdateH_Reference(SolverRun& run);
