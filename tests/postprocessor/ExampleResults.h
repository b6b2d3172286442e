// The example project's result files as a real run writes them: the solver (tools/solver_run)
// runs the reference and the main circuit of examples/microstrip, each in its own folder at the
// same time, their rows become "output_r.dat" and "output_m.dat" as Simulation Start makes them,
// and the post-processing conversions write "time.dat" and "Spar.dat".
#pragma once

#include <string>

// Into `folder` (ending in '/'); "" or what failed.
std::string MakeExampleResults(const std::string& folder);
