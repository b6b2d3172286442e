// Mur's absorbing boundary on the six outer faces: the coefficients of every face node (built once
// per run) and the per-step update of the tangential E with its two history planes per face.
#pragma once

#include "Boundary.h"
#include "SolverRun.h"

// The twelve component-face pairs, in the order their arrays are made (their pairs, in the
// order of the update, are in MurPairs.h).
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

// The boundary's per-step hooks (update and save, whole or by block) for the steppers.
const Boundary& MurBoundaryHooks();
// Before step 0: both planes of every history to zero.
void ZeroMurHistories(SolverRun& run);
