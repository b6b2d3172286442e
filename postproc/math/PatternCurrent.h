// The radiation pattern and the surface currents: the first theta sweep of "pattern.dat" in dB
// into "radpat.dat", and the first field-plot block of "current.dat" as magnitudes and phases
// into "fieldcur.dat". Standard C++ only.
#pragma once

#include <string>
#include <vector>

// One theta sweep, 0 to 180 degrees.
inline constexpr int kPatternRows = 181;

struct PatternTable {
    // Row p: 20 log10 |E_theta| and 20 log10 |E_phi| in dB.
    std::vector<float> theta = std::vector<float>(kPatternRows);
    std::vector<float> phi = std::vector<float>(kPatternRows);
};

// Reads the first 181 rows; "" or the message (missing file, "Data output files corrupted"
// for fewer rows or one that does not parse).
std::string ReadPattern(PatternTable& table);
std::string RadpatFileText(const PatternTable& table);
std::string WriteRadpatFile(const PatternTable& table);

// A plane size line may name at most this many grid lines along an axis.
inline constexpr int kMaxPlaneIndex = 1000;

struct CurrentSegment {
    int start = 0;
    int end = 0;
    float size = 0; // metres
};

struct CurrentTables {
    int A = 0; // highest grid index along the first and the second in-plane axis
    int B = 0;
    std::vector<CurrentSegment> first;  // R1 segments
    std::vector<CurrentSegment> second; // R2 segments
    // [u * B + v] for u 1 .. A - 1, v 1 .. B - 1: magnitude and phase in degrees of the
    // component along the first axis (1) and the second (2).
    std::vector<float> magnitude1, phase1, magnitude2, phase2;

    size_t Index(int u, int v) const { return size_t(u) * size_t(B) + size_t(v); }
};

// Magnitude and phase in degrees (-180 .. 180) of re + i im.
float CurrentMagnitude(float re, float im);
float CurrentPhase(float re, float im);

// Reads the first block; "" or the message (missing file, "Data output files corrupted" for a
// plane size outside 1 .. 1000 or more nodes than the file can hold, a negative region count,
// or a line missing or not parsing).
std::string ReadCurrent(CurrentTables& tables);
std::string FieldcurFileText(const CurrentTables& tables, std::string& text);
std::string WriteFieldcurFile(const CurrentTables& tables);
