// The layout view's repaint of a 400 x 400 cell xy plane at the smallest zoom (factor 1, every
// display switch on), and the rebuild of that plane's cell map and screen tables that a change
// costs. The program runs offscreen in a temporary folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

#include <unistd.h>

#include "QuintaraApp.h"
#include "QuintaraDoc.h"
#include "Process.h"
#include "QuintaraView.h"
#include "Settings.h"
#include "WinApp.h"

namespace {

// Cells along x and along y; the grading, the dielectric boxes and the widest strips below all
// take their extent from it.
constexpr int kCells = 400;

// Borrowed from the unique_ptr in main, which sets it before InitInstance. The benchmark functions
// receive only their state, so they reach the application through this pointer, and only while
// main still holds the object.
CQuintaraApp* g_app = nullptr;

// Looks the document up afresh through the application's template. Callers dereference the result,
// so call it only after InitInstance has succeeded.
CQuintaraDoc* Doc()
{
    return dynamic_cast<CQuintaraDoc*>(g_app->GetDocTemplate()->GetDocument());
}

CQuintaraView* View()
{
    auto* frame = dynamic_cast<CFrameWnd*>(g_app->m_pMainWnd);
    return dynamic_cast<CQuintaraView*>(frame->GetActiveView());
}

// A microstrip-like layout on a 400 x 400 x 8 grid of graded cells: a ground plate and a line
// in the plane shown, strips normal to x and y crossing it, a substrate and a few PEC solids.
void LoadPlane(CQuintaraDoc& doc)
{
    doc.m_imax = doc.m_jmax = kCells;
    doc.m_kmax = 8;
    doc.m_deltaxCount = doc.m_deltayCount = 2;
    doc.m_deltazCount = 1;
    doc.m_normalPecCount = 4;
    doc.m_dielNormalCount = 2;
    // The extents and counts are in place before this call and the arrays are filled only after
    // it; keep that order.
    doc.AllocateLayoutArrays();
    const int half = kCells / 2;
    for (auto [is, ie, d] : {std::tuple{&doc.m_deltax_is, &doc.m_deltax_ie, &doc.m_deltax},
                             std::tuple{&doc.m_deltay_js, &doc.m_deltay_je, &doc.m_deltay}}) {
        (*is)[0] = 0, (*ie)[0] = half, (*d)[0] = 2e-4f;
        (*is)[1] = half, (*ie)[1] = kCells, (*d)[1] = 4e-4f;
    }
    doc.m_deltaz_ks[0] = 0, doc.m_deltaz_ke[0] = 8, doc.m_deltaz[0] = 2e-4f;
    // Four solids, 40 cells wide and 90 apart: i runs 20..60, 110..150, 200..240 and 290..330.
    // Their k range 1..5 contains the plane shown, k = 4.
    for (int n = 0; n < doc.m_normalPecCount; ++n) {
        const int i1 = 20 + 90 * n, i2 = i1 + 40, j1 = 30, j2 = 90, k1 = 1, k2 = 5;
        // Corners 0 to 3 lie on the face i1 and 4 to 7 on i2. Each face is walked round its edge,
        // (j1,k1), (j1,k2), (j2,k2), (j2,k1), so neighbouring corners share an edge.
        const int ci[8] = {i1, i1, i1, i1, i2, i2, i2, i2};
        const int cj[8] = {j1, j1, j2, j2, j1, j1, j2, j2};
        const int ck[8] = {k1, k2, k2, k1, k1, k2, k2, k1};
        for (int c = 0; c < 8; ++c) {
            doc.m_normal_pec_i[n][c] = ci[c];
            doc.m_normal_pec_j[n][c] = cj[c];
            doc.m_normal_pec_k[n][c] = ck[c];
        }
    }
    // Each row holds is, ie, js, je, ks, ke. The first box fills the grid with eps 1; the second
    // overlaps its lower half, k 0..4, with eps 3.38.
    const int diel[2][6] = {{0, kCells, 0, kCells, 0, 8}, {0, kCells, 0, kCells, 0, 4}};
    const float eps[2] = {1.0f, 3.38f};
    for (int d = 0; d < 2; ++d) {
        doc.m_diel_normal_is[d] = diel[d][0], doc.m_diel_normal_ie[d] = diel[d][1];
        doc.m_diel_normal_js[d] = diel[d][2], doc.m_diel_normal_je[d] = diel[d][3];
        doc.m_diel_normal_ks[d] = diel[d][4], doc.m_diel_normal_ke[d] = diel[d][5];
        doc.m_diel_normal_eps[d] = eps[d];
    }
    doc.m_stripRectsZ = {CRect(0, kCells, kCells, 0), CRect(0, 220, kCells, 180), CRect(190, 300, 210, 220)};
    doc.m_stripPlanesZ = {0, 4, 4};
    // Here the horizontal extent is j and the vertical one k. Both k ranges, 0..8 and 2..6,
    // include 4, so both strips cross the plane shown.
    doc.m_stripRectsX = {CRect(100, 8, 300, 0), CRect(50, 6, 350, 2)};
    doc.m_stripPlanesX = {120, 280};
    doc.m_stripRectsY = {CRect(60, 8, 340, 0)};
    doc.m_stripPlanesY = {150};
    doc.m_geometryLoaded = 1;
    doc.m_projectOpen = 1;
    doc.m_arraysNotAllocated = 0;
    doc.m_planeAxis = 3;
    doc.m_planeK = 4;
    doc.m_zoomIndex = 0;
    doc.m_zoomFactor = 1;
    doc.m_showGrid = doc.m_showPECCells = doc.m_showPECOutline = 1;
    doc.m_showDielectrics = doc.m_showDielectricsOutline = 1;
}

void Rebuild(CQuintaraDoc& doc)
{
    doc.BuildPlaneCellMap(doc.m_planeAxis);
    doc.ScalePlaneView(doc.m_planeAxis);
}

void BM_RepaintPlane400(benchmark::State& state)
{
    CQuintaraView* view = View();
    for (auto _ : state) {
        // Invalidate only marks the client area as dirty; UpdateWindow makes the paint happen at
        // once, inside the timed iteration.
        view->Invalidate(TRUE);
        view->UpdateWindow();
    }
    state.SetLabel(std::to_string(Doc()->m_clientWidth) + " x " + std::to_string(Doc()->m_clientHeight) +
                   " client");
}
BENCHMARK(BM_RepaintPlane400)->Unit(benchmark::kMillisecond);

void BM_RebuildPlane400(benchmark::State& state)
{
    CQuintaraDoc& doc = *Doc();
    for (auto _ : state)
        Rebuild(doc);
}
BENCHMARK(BM_RebuildPlane400)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    PrepareProcess();
    // The final 0 keeps a platform already chosen in the environment. Qt reads the variable when
    // its application object is created, so it must be set before that.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("view_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    SetSettingsFolder(folder.string() + "/");

    // Runs before AfxWinInit because it takes the benchmark flags out of argc and argv.
    benchmark::Initialize(&argc, argv);
    AfxWinInit(argc, argv);
    auto app = std::make_unique<CQuintaraApp>();
    g_app = app.get();
    // Stays 1, the exit code of a failed start, unless the benchmarks have run.
    int result = 1;
    if (app->InitInstance()) {
        CQuintaraView* view = View();
        view->MoveWindow(0, 0, 800 + kScrollBarThickness, 600 + kScrollBarThickness);
        CQuintaraDoc& doc = *Doc();
        LoadPlane(doc);
        doc.m_clientWidth = 800;
        doc.m_clientHeight = 600;
        doc.PrepareCircuitView();
        benchmark::RunSpecifiedBenchmarks();
        result = 0;
        app->ExitInstance();
    }
    app.reset();
    AfxWinTerm();
    benchmark::Shutdown();
    std::error_code ignored;
    // Steps out of the folder before deleting it; a failed deletion is ignored and leaves the exit
    // code as it is.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(folder, ignored);
    return result;
}
