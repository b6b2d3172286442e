// Mur's absorbing boundary on the six outer faces: the coefficients of every face node (built once
// per run) and the per-step update of the tangential E with its two history planes per face.
#pragma once

#include <algorithm>

#include "SolverRun.h"

// The twelve component-face pairs, in the order their arrays are made.
enum MurFaceId {
    kEXdown, kEXup, kEXfront, kEXback,
    kEYdown, kEYup, kEYleft, kEYright,
    kEZleft, kEZright, kEZfront, kEZback,
    kMurFaceCount
};

// Everything of one component on one face. The coefficient tables ABCE (coefficients 1 to 5) are
// [rows][cols] with the component's own axis as rows; they live only inside the coefficient
// stage. The face arrays AABCE and the histories are indexed by the face node index p; a history
// holds two planes of F entries, plane 0 being the plane of lower index.
struct MurFace {
    float** ABCE[5] = {};
    int rows = 0, cols = 0;
    float* AABCE[5] = {};
    float* En = nullptr; // both planes at level n
    float* Eb = nullptr; // the same one step older (second order only)
    int F = 0;
};

struct MurState {
    bool secondOrder = false; // abc_type 2; every other code runs first order
    MurFace face[kMurFaceCount];
    // Packed coefficients, ten floats per node of a face pair; between the two stages only.
    float* ABCEX = nullptr;
    float* ABCEY = nullptr;
    float* ABCEZ = nullptr;
};

// Sets entry [row][col] of the five tables to 0 for row = rowFirst .. rowEnd - 1 and
// col = colFirst .. colLast; answers 1.
int ZeroAbcRect(int rowFirst, int rowEnd, int colFirst, int colLast, float** t1, float** t2,
                float** t3, float** t4, float** t5);

// The two stages of each time step, right after the interior E update.
void UpdateMurBoundary(SolverRun& run);
void SaveMurHistories(SolverRun& run);

// A worker's share of a pass: the lines (k, i), k < kmax, i < imax, with
// line0 <= k * imax + i < line1.
struct LineBlock {
    int line0 = 0, line1 = 0;

    bool holds(int k, int i, int imax) const
    {
        const int line = k * imax + i;
        return line0 <= line && line < line1;
    }
    // The i of plane k that the block holds: [*a, *b); false when there are none.
    bool columns(int k, int imax, int* a, int* b) const
    {
        *a = std::max(line0 - k * imax, 0);
        *b = std::min(line1 - k * imax, imax);
        return *a < *b;
    }
};

// The boundary update of a block's lines: the positions whose inner neighbour these lines hold.
// Run right after the E update of the same lines on the same thread, it needs no wait for other
// lines: the blocks of a split of all lines touch no node of each other and together give every
// value of UpdateMurBoundary.
void UpdateMurLines(SolverRun& run, const LineBlock& block);
// The boundary values UpdateMurLines computes for line (k, i): its share of the work.
int MurValuesOfLine(const SolverRun& run, int k, int i);
// The history entries whose nodes lie on a block's lines (or, outside every line, next to them),
// so the thread that updated those nodes saves them: the blocks of a split together save every
// entry of SaveMurHistories once.
void SaveMurBlock(SolverRun& run, const LineBlock& block);
// Before step 0: both planes of every history to zero.
void ZeroMurHistories(SolverRun& run);
