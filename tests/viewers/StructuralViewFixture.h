// The Structural View under test: a small structure filled into its data block the way the
// sheet's View button fills it, the dialog run modally under the scripted UI, and where the grid
// lines of a plane fall in the pane by the definition of the screen tables at zoom 1.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ParameterViewDlg.h"
#include "Resource.h"
#include "WindowTestSupport.h"

struct Segment {
    int begin, end;
    float size; // metres
};

struct Structure {
    int max[3] = {0, 0, 0};
    std::vector<Segment> segments[3];
    std::vector<PecCorners> items; // boxes, then strips, as the sheet merges them
    std::vector<DielectricBox> boxes;
};

// 20 x 10 x 6 cells: x in 1 mm cells, y in 1 mm cells to line 4 and 2 mm beyond, z in 0.5 mm
// cells. A PEC box (2, 3, 1)-(5, 6, 3), a strip normal to Z at k = 2 over i 8..12 and j 2..5, a
// strip normal to X at i = 15 over j 1..4 and k 0..3, a dielectric of permittivity 4.4 over
// i 1..18, j 1..8, k 0..3 and one of permittivity 1 over the whole domain.
Structure SmallStructure();
// One segment per axis of `size` metres.
Structure UniformGrid(int imax, int jmax, int kmax, float size = 1e-3f);

void FillDataBlock(CParameterViewDlg& dlg, const Structure& s);

// The unzoomed fit of a plane Lh wide and Lv high into a client area: the picture keeps its
// aspect ratio inside 90 % of the (even) client size and is centred.
struct PlaneFit {
    float scaleH = 0, scaleV = 0;
    int left = 0, bottom = 0;
    int X(float coordinate) const { return int(double(coordinate) * scaleH) + left; }
    int Y(float coordinate) const { return bottom - int(double(coordinate) * scaleV); }
};
PlaneFit FitAtZoom1(int clientWidth, int clientHeight, float Lh, float Lv);

class StructuralViewTest : public WindowTest {
protected:
    // Runs `body` while the dialog's modal loop runs, then closes it with "Close".
    void Run(const Structure& s, const std::function<void(CParameterViewDlg&)>& body);

    static void Click(CParameterViewDlg& dlg, int id);
    static void Type(CParameterViewDlg& dlg, int id, const char* text);
    static CString Text(CParameterViewDlg& dlg, int id);
    static bool Enabled(CParameterViewDlg& dlg, int id);
    // Chooses a zoom factor in the list and closes it.
    static void Zoom(CParameterViewDlg& dlg, const char* factor);
    static SCROLLINFO Bar(CScrollBar& bar);
    // The grid lines of the plane shown, by the definition at zoom 1 (first and second in-plane
    // axis).
    static PlaneFit Fit(CParameterViewDlg& dlg);
    static const std::vector<float>& LinesAcross(CParameterViewDlg& dlg);
    static const std::vector<float>& LinesUp(CParameterViewDlg& dlg);
};
