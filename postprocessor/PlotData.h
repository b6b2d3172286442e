// What the post-processor shows, read once from "PPflag.log" and the data file it names: curves
// over a common x (time-domain waveforms, S parameters, radiation pattern) or the surface
// currents over the plane's nodes. Every line is checked against the counts of the file's first
// line. Files are read line by line and the tables grow with what the file really holds, so
// memory stays within a small factor of the file's size whatever its first line claims.
// Standard C++ only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct PlotSegment {
    int start = 0;
    int end = 0;
    float size = 0; // metres
};

struct PlotData {
    std::string kind;      // the kind line of "PPflag.log"
    std::string file;      // the data file it names
    bool isTable = false;  // the surface currents

    // Curves: x per point and, per curve, its value at each point.
    std::string xLabel;
    std::string yLabel;
    std::vector<float> x;
    std::vector<std::vector<float>> curves;
    std::vector<std::string> curveNames; // what curve q shows
    bool widened = false;  // one row shown as a short level line around its x

    float Value(size_t point, size_t curve) const { return curves[curve][point]; }

    // Surface currents: nodes u = 1 .. lastU, v = 1 .. lastV, at [(u - 1) * lastV + (v - 1)].
    int lastU = 0;
    int lastV = 0;
    std::vector<PlotSegment> firstSegments;
    std::vector<PlotSegment> secondSegments;
    std::vector<float> magnitude1, phase1, magnitude2, phase2;
    std::string tableNote;

    size_t Nodes() const { return magnitude1.size(); }
    size_t Node(int u, int v) const { return size_t(u - 1) * size_t(lastV) + size_t(v - 1); }
};

enum class PlotStatus {
    Ready,   // something to show
    NoRows,  // a valid file without rows
    Failed,  // a missing or bad file
};

// Reads "PPflag.log" and its data file from the current directory; `message` says what was
// wrong (or that there are no rows).
PlotStatus ReadPlotData(PlotData& data, std::string& message);

// ---- What the project folder tells beyond the data file ----

// The header of the result files ("output_m.dat", else "output_r.dat"): the time step in
// seconds, the first source's pulse width T in seconds and centre frequency f0 in GHz.
struct ResultTiming {
    bool known = false;
    float dt = 0;
    float T = 0;
    float f0 = 0;
};
ResultTiming ReadResultTiming();

// The source's band in GHz as the Source page shows it: f0 -+ B, or 0 .. B for f0 = 0, with B
// where the Gaussian pulse falls to 0.001 of its peak. False when T is no positive width.
bool SourceBand(const ResultTiming& timing, double& lo, double& hi);

// One theta sweep (0 .. 180 degrees) of the radiation pattern, levels in dB as "radpat.dat"
// holds them.
struct PatternSweep {
    bool named = false; // frequency and cut known (read from "pattern.dat")
    float frequency = 0; // GHz
    int phi = 0;         // degrees
    std::vector<float> eTheta, ePhi;
};
// Every sweep of "pattern.dat" whose first one is the sweep of "radpat.dat"; else the sweep of
// "radpat.dat" alone, unnamed. `data` is a radiation pattern read by ReadPlotData.
std::vector<PatternSweep> ReadPatternSweeps(const PlotData& data);

// The plane and frequency of the surface currents, from the first block of "current.dat" when
// its plane size is that of "fieldcur.dat".
struct CurrentPlane {
    bool known = false;
    int axis = 0;  // 1 x, 2 y, 3 z: the plane's normal
    int index = 0; // grid index along it
    float frequency = 0; // GHz
};
CurrentPlane ReadCurrentPlane(const PlotData& data);
// The names of the in-plane axes of a plane normal to `axis` ("y", "z" for x ...), "u", "v"
// when it is not known.
void InPlaneAxisNames(int axis, std::string& first, std::string& second);
// Grid-line positions in millimetres along an axis from its segments: lines 0 .. last. False
// (and nothing) when the segments do not tile 0 .. last with positive sizes.
bool GridLinePositions(const std::vector<PlotSegment>& segments, int last, std::vector<double>& mm);

// ---- View helpers ----

// The bounds that hold the curves' detail where x (one per point, as shown) lies in [lo, hi],
// the zero-frequency bin left out with `skipZeroX`. Levels in dB (`dbFloors`) leave out the
// -400 / +400 dB floors of log10(0); other values are all kept. False when no value is left.
bool DetailBounds(const std::vector<double>& x, const std::vector<std::vector<float>>& curves, double lo, double hi,
                  bool skipZeroX, bool dbFloors, double& yMin, double& yMax);

// At most about 2 * buckets points of [from, to) that keep each bucket's first, lowest, highest
// and last value, so that a long curve draws fast and keeps its peaks. Index list, ascending.
std::vector<size_t> EnvelopePoints(const std::vector<float>& y, size_t from, size_t to, size_t buckets);
