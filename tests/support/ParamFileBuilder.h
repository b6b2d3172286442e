// Builds the text of a parameter file in the writer's format, so a test states only what it is
// about. Defaults: a 4 x 4 x 4 grid of 1 mm cells (one segment per axis from node 0 to the last
// node), 20 steps, first-order Mur, one vacuum box over the whole grid as the first dielectric,
// and nothing else (no source, PEC, device, observation, pattern or field plot).
//
//     ParamFileBuilder b;
//     b.Grid(6, 6, 6).AddBox(0, 6, 0, 6, 3, 6, 4.0f).AddObservation(3, 3, 3, 3, 3, 0, 2);
//     ASSERT_TRUE(b.Write());                    // "in_par.dat" in the current directory
//
// Floats are printed as the writer prints them: cell sizes and waveform values with four
// significant digits ("%6.3e"), the rest with six decimals ("%f"); pick values that survive that.
// Indices are node indices 0 .. max, as in the file.
#pragma once

#include <string>
#include <vector>

class ParamFileBuilder {
public:
    struct Segment {
        int first, last;
        float size;
    };
    struct Source {
        int type = 1, direction = 3, sign = 1;
        int is = 0, ie = 0, js = 0, je = 0, ks = 0, ke = 0;
        int waveform = 1;
        float T = 1.5e-11f, t0 = 4.5e-11f, f0 = 0.0f;
    };
    // kind 0 box (bounds is .. ke); 1, 2, 3 cylinder normal to x, y, z (centre c1, c2 across the
    // axis in cell-index units, radius in metres, extent first .. last along the axis); any other
    // kind is written as the code alone.
    struct Dielectric {
        int kind = 0;
        int is = 0, ie = 0, js = 0, je = 0, ks = 0, ke = 0;
        float c1 = 0.0f, c2 = 0.0f, radius = 0.0f;
        int first = 0, last = 0;
        float eps = 1.0f, loss = 0.0f, mu = 1.0f, lossH = 0.0f;
    };
    struct PecItem {
        int i[8], j[8], k[8];
    };
    struct PecCylinder {
        float c1, c2, radius;
        int first, last;
    };
    struct Device {
        int direction, value, is, ie, js, je, ks, ke;
    };
    struct Observation {
        int direction, is, ie, js, je, ks, ke;
    };
    struct FieldPlot {
        int axis, index;
        float freq;
    };

    int debugFlag = 0;
    int imax = 4, jmax = 4, kmax = 4, nmax = 20;
    float cellSize = 1.0e-3f;                // used for an axis whose segment list is empty
    std::vector<Segment> dx, dy, dz;         // empty: one segment 0 .. max of cellSize
    std::vector<Source> sources;
    int abcType = 1, pmlLayers = 6;
    bool vacuumBox = true;                   // a vacuum box over the whole grid before `dielectrics`
    std::vector<Dielectric> dielectrics;
    std::vector<PecItem> pec;
    std::vector<PecCylinder> pecCylinders[3]; // normal to x, y, z
    std::vector<Device> resistors, capacitors;
    std::vector<Observation> observations;
    int progress1 = 0, progress2 = 0;
    int patternFlag = 0;
    int vbox[6] = {0, 0, 0, 0, 0, 0};        // virtual box is, ie, js, je, ks, ke
    std::vector<float> patternFreqs;
    std::vector<int> patternCuts;
    int fieldPlotFlag = 0;
    std::vector<FieldPlot> fieldPlots;

    ParamFileBuilder& Grid(int i, int j, int k);
    ParamFileBuilder& Steps(int n);
    ParamFileBuilder& AddBox(int is, int ie, int js, int je, int ks, int ke, float eps, float loss = 0.0f,
                             float mu = 1.0f, float lossH = 0.0f);
    ParamFileBuilder& AddCylinder(int axis, float c1, float c2, float radius, int first, int last, float eps,
                                  float loss = 0.0f, float mu = 1.0f, float lossH = 0.0f);
    // A PEC solid from its bounds, corners in the file's order; a flat range gives a plate.
    ParamFileBuilder& AddPecBox(int is, int ie, int js, int je, int ks, int ke);
    ParamFileBuilder& AddResistor(int direction, int ohms, int is, int ie, int js, int je, int ks, int ke);
    ParamFileBuilder& AddCapacitor(int direction, int farads, int is, int ie, int js, int je, int ks, int ke);
    ParamFileBuilder& AddObservation(int direction, int is, int ie, int js, int je, int ks, int ke);
    ParamFileBuilder& AddSource(int direction, int is, int ie, int js, int je, int ks, int ke);

    std::string Text() const;
    bool Write(const std::string& path = "in_par.dat") const;
};
