// The radiation-pattern transform of a run: running DFTs of the equivalent surface currents on
// the six faces of the virtual box, and the far field written to "pattern.dat" at the last step.
#pragma once

#include "SolverRun.h"

// Weight of each electric-current sample against the magnetic one in the running sums. Both
// take their full sample (J = n x H, M = -n x E): at half weight the far field of a short dipole
// changed by up to 2.3 dB when the virtual box grew or moved, where it must not change at all.
inline constexpr double kElectricCurrentWeight = 1.0;

// At most this many pattern frequencies (the parameter set's capacity).
inline constexpr int kPatternFreqLimit = 10;

struct PatternState {
    int nf = 0;   // pattern frequencies
    int ncut = 0; // phi cuts
    int is = 0, ie = 0, js = 0, je = 0, ks = 0, ke = 0; // the virtual box

    float* freqpat = nullptr; // [nf], GHz
    int* phipat = nullptr;    // [ncut], whole degrees

    // [nf][je+1][ke+1] on l and r, [nf][ie+1][ke+1] on f and b, [nf][ie+1][je+1] on d and u;
    // indexed by absolute node indices. Face letters: l i = is, r i = ie, f j = js, b j = je,
    // d k = ks, u k = ke; last letter r real part, i imaginary part.
    float ***JXfr = nullptr, ***JXfi = nullptr, ***JXbr = nullptr, ***JXbi = nullptr;
    float ***JXdr = nullptr, ***JXdi = nullptr, ***JXur = nullptr, ***JXui = nullptr;
    float ***JYlr = nullptr, ***JYli = nullptr, ***JYrr = nullptr, ***JYri = nullptr;
    float ***JYdr = nullptr, ***JYdi = nullptr, ***JYur = nullptr, ***JYui = nullptr;
    float ***JZfr = nullptr, ***JZfi = nullptr, ***JZbr = nullptr, ***JZbi = nullptr;
    float ***JZlr = nullptr, ***JZli = nullptr, ***JZrr = nullptr, ***JZri = nullptr;
    float ***MXfr = nullptr, ***MXfi = nullptr, ***MXbr = nullptr, ***MXbi = nullptr;
    float ***MXdr = nullptr, ***MXdi = nullptr, ***MXur = nullptr, ***MXui = nullptr;
    float ***MYlr = nullptr, ***MYli = nullptr, ***MYrr = nullptr, ***MYri = nullptr;
    float ***MYdr = nullptr, ***MYdi = nullptr, ***MYur = nullptr, ***MYui = nullptr;
    float ***MZfr = nullptr, ***MZfi = nullptr, ***MZbr = nullptr, ***MZbi = nullptr;
    float ***MZlr = nullptr, ***MZli = nullptr, ***MZrr = nullptr, ***MZri = nullptr;

    // Node coordinates in metres, X(0) .. X(imax+1) and so on; filled by the far field, once the
    // run's cell-size copies are filled.
    float* nodeX = nullptr;
    float* nodeY = nullptr;
    float* nodeZ = nullptr;
};

// One accumulator array with its debug name and its second dimension (the first is nf, the
// third follows from the face: ke+1 on l, r, f, b and je+1 on d, u).
struct PatternArray {
    float*** PatternState::*member;
    const char* name;
    char face; // 'l', 'r', 'f', 'b', 'd', 'u'
};

// The 48 accumulators in their make order.
inline constexpr int kPatternArrayCount = 48;
extern const PatternArray kPatternArrays[kPatternArrayCount];

// Dimensions of one face's arrays: [nf][*n2][*n3].
void PatternFaceDims(const PatternState& s, char face, int* n2, int* n3);
