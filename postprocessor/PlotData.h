// What the post-processor shows, read once from "PPflag.log" and the data file it names: curves
// over a common x (time-domain waveforms, S parameters, radiation pattern) or the table of the
// surface currents. Every line is checked against the counts of the file's first line.
// Standard C++ only.
#pragma once

#include <string>
#include <vector>

struct PlotData {
    std::string kind;      // the kind line of "PPflag.log"
    std::string file;      // the data file it names
    bool isTable = false;  // the surface currents

    // Curves: x per point and the curve values per point.
    std::string xLabel;
    std::string yLabel;
    std::vector<float> x;
    std::vector<std::vector<float>> y;
    std::vector<std::string> curveNames; // what curve q shows, for the window's legend line
    bool widened = false;  // one row shown as a short level line around its x

    // Table: a header of the plane's segments and one row of texts per node.
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    std::string tableNote;
};

enum class PlotStatus {
    Ready,   // something to show
    NoRows,  // a valid file without rows
    Failed,  // a missing or bad file
};

// Reads "PPflag.log" and its data file from the current directory; `message` says what was
// wrong (or that there are no rows).
PlotStatus ReadPlotData(PlotData& data, std::string& message);
