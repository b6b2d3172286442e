// The checks of Simulation Start between the main and the reference circuit: everything the
// later comparison of their results needs must agree. Standard C++ only.
#pragma once

#include <string>

class CReadPar;

// The message of the first item in which the two sets differ, or "" when they agree. Integers
// and floats are compared for exact equality; nmax, dt, dielectrics, PEC items, lumped elements,
// progress points, radiation pattern and field plots are not compared.
std::string CircuitMismatch(const CReadPar& main, const CReadPar& reference);
