// The outer boundary as the steppers reach it: its update of the tangential E on the outer
// faces, right after the interior E, and its save of what it reads of this step's E in the next
// steps, each for the whole grid (the reference loops) or for one block of lines (the fast
// loops), with the work a block's share gives each line. A stepper knows no more of it than this.
#pragma once

#include <vector>

#include "LineBlock.h"
#include "SolverRun.h"

class Boundary {
public:
    virtual ~Boundary() = default;

    // The whole boundary in the straightforward order, after the interior E of the step.
    virtual void update(SolverRun& run) const = 0;
    // The boundary positions whose inner neighbours lie on the block's lines. Run on the thread
    // that has just updated the interior E of those lines, it needs no wait for other lines: the
    // blocks of a split touch no position of each other and together give every value of update.
    virtual void updateBlock(SolverRun& run, const LineBlock& block) const = 0;

    // The save, after the update of the step.
    virtual void save(SolverRun& run) const = 0;
    // The saved entries whose nodes lie on the block's lines (or next to them): the blocks of a
    // split together save every entry of save once.
    virtual void saveBlock(SolverRun& run, const LineBlock& block) const = 0;
    // True when the save may wait for the H update of the step (it reads E only, as the H
    // update does): nothing that runs between the two, the sources, adds to what it saves.
    virtual bool saveMayWaitForH(const SolverRun& run) const = 0;

    // Adds to cost[k * imax + i] the work updateBlock gives line (k, i), in units of the update
    // of one interior component at one node.
    virtual void addLineCosts(const SolverRun& run, std::vector<double>& cost) const = 0;
};
