// Drawn polygons in the parameter file: Save stores each as a flat eight-corner PEC item, the
// project reopened holds it as a PEC solid of its plane, and the solver's plate makes exactly
// the quadrilateral's cells conducting; polygons the file cannot hold are refused as drawn.
#include <cstdio>
#include <filesystem>
#include <set>
#include <utility>

#include "EditTestSupport.h"
#include "Phases.h"
#include "PolygonPec.h"
#include "ReadPar.h"
#include "Resource.h"
#include "SolverRun.h"

namespace {

using Cell = std::pair<int, int>;

struct PolygonCase {
    const char* name;
    int axis;     // 1 yz, 2 xz, 3 xy
    int plane;
    CPoint drawn[4]; // grid indices of the plane, in the order clicked
};

// Each edge runs between lattice points whose difference has one even and one odd coordinate,
// so no cell centre lies on an edge and the inside is the same under any rounding.
const PolygonCase kCases[] = {
    {"xy parallelogram drawn clockwise", 3, 5, {{1, 4}, {5, 9}, {9, 6}, {5, 1}}},
    {"yz trapezoid with level top and bottom", 1, 4, {{1, 7}, {3, 2}, {9, 2}, {7, 7}}},
    {"xz quadrilateral", 2, 6, {{1, 5}, {4, 1}, {8, 4}, {6, 9}}},
};

void PrintTo(const PolygonCase& c, std::ostream* os)
{
    *os << c.name;
}

constexpr int kCells = 10;
constexpr COLORREF kPecOutline = RGB(0, 100, 255);

// Cells (u, v) of the plane whose centre lies inside the quadrilateral, from its vertices alone.
std::set<Cell> CellsInside(const CPoint (&v)[4])
{
    long long area = 0;
    for (int n = 0; n < 4; ++n)
        area += static_cast<long long>(v[n].x) * v[(n + 1) % 4].y - static_cast<long long>(v[(n + 1) % 4].x) * v[n].y;
    const int sign = area > 0 ? 1 : -1;
    std::set<Cell> inside;
    for (int u = 0; u < kCells; ++u)
        for (int w = 0; w < kCells; ++w) {
            bool in = true;
            for (int n = 0; n < 4 && in; ++n) {
                const CPoint a = v[n], b = v[(n + 1) % 4];
                const long long cross = static_cast<long long>(2 * (b.x - a.x)) * (2 * w + 1 - 2 * a.y) -
                                        static_cast<long long>(2 * (b.y - a.y)) * (2 * u + 1 - 2 * a.x);
                in = sign * cross >= 0;
            }
            if (in)
                inside.insert({u, w});
        }
    return inside;
}

// The grid indices (i, j, k) of in-plane point (u, v) on the plane of a case.
void NodeOf(const PolygonCase& c, int u, int v, int idx[3])
{
    if (c.axis == 1)
        idx[0] = c.plane, idx[1] = u, idx[2] = v;
    else if (c.axis == 2)
        idx[0] = u, idx[1] = c.plane, idx[2] = v;
    else
        idx[0] = u, idx[1] = v, idx[2] = c.plane;
}

class PolygonSave : public EditTest, public ::testing::WithParamInterface<PolygonCase> {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ParamFileBuilder b;
        b.Grid(kCells, kCells, kCells);
        b.dx = {{0, 3, 1.0e-3f}, {3, 10, 5.0e-4f}}; // graded, so pixels and indices differ
        OpenBuiltProject(b);
    }

    // Whether the view outlines the polygon's first side: the outline colour near its middle.
    bool SideOutlined(const PolygonCase& c)
    {
        Pump();
        const CPoint a = Pixel(c.drawn[0].x, c.drawn[0].y), b = Pixel(c.drawn[1].x, c.drawn[1].y);
        const CPoint mid((a.x + b.x) / 2, (a.y + b.y) / 2);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (PixelAt(*view(), mid.x + dx, mid.y + dy) == kPecOutline)
                    return true;
        return false;
    }
};

// A solver run set up on a parameter file, its logs in `folder`, freed at the end of the test.
struct RunOfFile {
    RunOfFile(const std::string& file, const std::string& folder)
    {
        run.debugLog = std::fopen((folder + "/debug.log").c_str(), "w");
        run.checkDat = std::fopen((folder + "/check.dat").c_str(), "w");
        SetRunConstants(run);
        run.par = new CReadPar(file);
    }
    ~RunOfFile()
    {
        FreeRunArrays(run);
        delete run.par;
        if (run.debugLog)
            std::fclose(run.debugLog);
        if (run.checkDat)
            std::fclose(run.checkDat);
    }
    SolverRun run;
};

// The conducting state of one E component of a node after the solver's PEC phase.
bool Zeroed(const SolverRun& run, int component, const int idx[3])
{
    const int n = NodeIndex(run, idx[0], idx[1], idx[2]);
    const int set = run.grid_prop_ID_E[n];
    const float* t[3][3] = {{run.coef_EX_1, run.coef_EX_2, run.coef_EX_3},
                            {run.coef_EY_1, run.coef_EY_2, run.coef_EY_3},
                            {run.coef_EZ_1, run.coef_EZ_2, run.coef_EZ_3}};
    return t[component][0][set] == 0.0f && t[component][1][set] == 0.0f && t[component][2][set] == 0.0f;
}

TEST_P(PolygonSave, IsSavedAsOnePecItemThatReopensAndRunsAsItsQuadrilateral)
{
    const PolygonCase& c = GetParam();
    const std::set<Cell> expected = CellsInside(c.drawn);
    ASSERT_GT(expected.size(), 10u);

    ShowPlane(c.axis, c.plane);
    ASSERT_TRUE(Command(ID_DRAW_POLYGON));
    for (const CPoint& v : c.drawn)
        Click(Pixel(v.x, v.y));
    ASSERT_EQ(doc()->m_polygonPoints.size(), 5u);
    EXPECT_TRUE(SideOutlined(c));
    ASSERT_TRUE(Command(ID_FILE_SAVE));
    EXPECT_TRUE(doc()->m_polygonPoints.empty()) << "saved, the polygon is a PEC item";
    EXPECT_EQ(doc()->m_normalPecCount, 1);
    EXPECT_TRUE(SideOutlined(c)) << "the saved polygon stays outlined in its plane";
    ASSERT_TRUE(Command(ID_FILE_SAVE));

    // The file: one flat item whose corners hold the four vertices, read as a box (no strip).
    const std::string file = dir.file("project/in_par_m.dat");
    {
        CReadPar saved(file);
        ASSERT_EQ(saved.read_status, CReadPar::READ_WHOLE);
        ASSERT_EQ(saved.pec_no, 1) << "a second Save writes the polygon once";
        EXPECT_EQ(saved.normal_pec_no, 1);
        std::set<Cell> corners;
        for (int n = 0; n < 8; ++n) {
            const int idx[3] = {saved.PEC_i_temp[0][n], saved.PEC_j_temp[0][n], saved.PEC_k_temp[0][n]};
            EXPECT_EQ(idx[c.axis - 1], c.plane) << "corner " << n << " off the plane";
            const int u = c.axis == 1 ? idx[1] : idx[0];
            const int v = c.axis == 3 ? idx[1] : idx[2];
            corners.insert({u, v});
        }
        for (const CPoint& v : c.drawn)
            EXPECT_EQ(corners.count({v.x, v.y}), 1u) << "vertex (" << v.x << ", " << v.y << ")";
    }

    // Reopened: a PEC solid of the plane whose cells are the quadrilateral's, drawn once.
    AnswerDialog(IDD_SAVE_CHANGE, IDCANCEL);
    OpenProject(marker);
    ASSERT_EQ(doc()->m_normalPecCount, 1);
    EXPECT_TRUE(doc()->m_polygonPoints.empty());
    ShowPlane(c.axis, c.plane);
    std::set<Cell> shown;
    for (int u = 0; u <= kCells; ++u)
        for (int v = 0; v <= kCells; ++v)
            if (doc()->m_Draw_ID[u][v] & 1)
                shown.insert({u, v});
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(SideOutlined(c));
    ShowPlane(c.axis, c.plane + 1);
    EXPECT_FALSE(SideOutlined(c)) << "outlined in its own plane only";
    for (int u = 0; u < kCells; ++u)
        for (int v = 0; v < kCells; ++v)
            EXPECT_EQ(doc()->m_Draw_ID[u][v] & 1, 0) << "the plate lies in its own plane only";

    // Run: the solver's PEC phase zeroes the in-plane edges of exactly those cells.
    std::filesystem::copy_file(file, dir.file("project/in_par.dat"), std::filesystem::copy_options::overwrite_existing);
    RunOfFile phases(dir.file("project/in_par.dat"), dir.file("project"));
    SolverRun& run = phases.run;
    ASSERT_TRUE(ValidateRun(run));
    ASSERT_TRUE(RunSetup(run, SetupPhase::Ids, SetupPhase::PecObjects));
    const int along[3][2] = {{1, 2}, {0, 2}, {0, 1}}; // the u and v components of each axis
    const int cu = along[c.axis - 1][0], cv = along[c.axis - 1][1];
    int pecCells = 0;
    for (int u = 0; u <= kCells; ++u)
        for (int v = 0; v <= kCells; ++v) {
            int idx[3], up[3], right[3];
            NodeOf(c, u, v, idx);
            const bool in = expected.count({u, v}) != 0;
            EXPECT_EQ(Zeroed(run, cu, idx), in || expected.count({u, v - 1}) != 0)
                << "edge along u at " << u << ", " << v;
            EXPECT_EQ(Zeroed(run, cv, idx), in || expected.count({u - 1, v}) != 0)
                << "edge along v at " << u << ", " << v;
            EXPECT_FALSE(Zeroed(run, c.axis - 1, idx)) << "normal component at " << u << ", " << v;
            if (u < kCells && v < kCells) {
                NodeOf(c, u, v + 1, up);
                NodeOf(c, u + 1, v, right);
                pecCells += Zeroed(run, cu, idx) && Zeroed(run, cv, idx) && Zeroed(run, cu, up) &&
                            Zeroed(run, cv, right);
            }
        }
    EXPECT_EQ(pecCells, int(expected.size()));
}

INSTANTIATE_TEST_SUITE_P(EachPlaneAxis, PolygonSave, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PolygonCase>& info) {
                             return std::string(info.param.axis == 1 ? "yz" : info.param.axis == 2 ? "xz" : "xy");
                         });

// A rectangle along the grid lines is the strip of the same corners: stored and reopened as one.
TEST_F(EditTest, ARectangularPolygonIsSavedAsAStrip)
{
    ShowPlane(3, 1);
    ASSERT_TRUE(Command(ID_DRAW_POLYGON));
    for (const CPoint v : {CPoint(2, 3), CPoint(2, 7), CPoint(6, 7), CPoint(6, 3)})
        Click(Pixel(v.x, v.y));
    ASSERT_TRUE(Command(ID_FILE_SAVE));
    ASSERT_EQ(stripsZ().size(), 5u);
    EXPECT_EQ(stripsZ()[4], CRect(2, 7, 6, 3));
    EXPECT_EQ(planesZ()[4], 1);
    CReadPar saved(dir.file("project/in_par_m.dat"));
    ASSERT_EQ(saved.pec_strip_no_z, 5);
    EXPECT_EQ(saved.normal_pec_no, 0);
    EXPECT_EQ(saved.m_pec_strip_no_maxrmal_z_i1[4], 2);
    EXPECT_EQ(saved.m_pec_strip_no_maxrmal_z_j2[4], 7);
    EXPECT_EQ(saved.m_pec_strip_no_maxrmal_z_k[4], 1);
}

// The file holds 200 PEC boxes: the polygon that would be the 201st is refused as it is drawn,
// with the reader's capacity message, and nothing of it is kept.
class FullBoxList : public EditTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ParamFileBuilder b = DefaultProject();
        for (int n = 0; n < 199; ++n)
            b.AddPecBox(0, 1, 0, 1, 0, 1);
        OpenBuiltProject(b);
    }
};

TEST_F(FullBoxList, APolygonPastTheBoxCapacityIsRefusedWhenDrawn)
{
    ASSERT_EQ(doc()->m_normalPecCount, 199);
    ASSERT_TRUE(Command(ID_DRAW_POLYGON));
    for (const CPoint v : {CPoint(1, 4), CPoint(5, 1), CPoint(9, 6), CPoint(5, 9)})
        Click(Pixel(v.x, v.y));
    ASSERT_EQ(doc()->m_polygonPoints.size(), 5u) << "the 200th item fits";
    ui.Expect("Number of PEC boxes exceeds maximun 200 !");
    for (const CPoint v : {CPoint(2, 4), CPoint(6, 1), CPoint(10, 6), CPoint(6, 9)})
        Click(Pixel(v.x, v.y));
    EXPECT_EQ(doc()->m_polygonPoints.size(), 5u);
    EXPECT_EQ(view()->m_polygonVertexCount, 0) << "the next polygon starts afresh";
    ASSERT_TRUE(Command(ID_FILE_SAVE));
    CReadPar saved(dir.file("project/in_par_m.dat"));
    ASSERT_EQ(saved.read_status, CReadPar::READ_WHOLE);
    EXPECT_EQ(saved.normal_pec_no, 200);
}

// Quadrilaterals the plate's four edge tests would read as another shape are refused as drawn.
TEST_F(EditTest, APolygonThePlateCannotHoldIsRefusedWhenDrawn)
{
    const CPoint refused[][4] = {
        {{1, 1}, {9, 1}, {7, 5}, {3, 5}}, // leftmost and rightmost vertices are neighbours
        {{1, 1}, {8, 1}, {3, 3}, {1, 8}}, // not convex
        {{1, 1}, {8, 8}, {8, 1}, {1, 8}}, // sides crossing
        {{1, 1}, {4, 1}, {7, 1}, {9, 1}}, // no area
        {{0, 9}, {5, 0}, {10, 0}, {8, 5}}, // convex, but the top vertex below the leftmost
    };
    ASSERT_TRUE(Command(ID_DRAW_POLYGON));
    for (const auto& polygon : refused) {
        ui.Expect(kPolygonShapeMessage);
        for (const CPoint& v : polygon)
            Click(Pixel(v.x, v.y));
        EXPECT_TRUE(doc()->m_polygonPoints.empty());
    }
}

// Reference Copy replaces the reference layout shown with the file it makes from the main
// circuit: a polygon drawn on the old layout goes with it, as its drawn strips do, and the next
// Save writes nothing of it into the new file.
TEST_F(EditTest, APolygonDrawnOnTheReferenceGoesWithTheLayoutReferenceCopyReplaces)
{
    ASSERT_TRUE(Command(ID_PARAMETER_REFERENCE_VIEW));
    ASSERT_EQ(doc()->m_circuit, 1);
    ASSERT_TRUE(Command(ID_DRAW_POLYGON));
    for (const CPoint v : {CPoint(1, 4), CPoint(5, 1), CPoint(9, 6), CPoint(5, 9)})
        Click(Pixel(v.x, v.y));
    ASSERT_EQ(doc()->m_polygonPoints.size(), 5u);
    ui.OnDialog(IDD_REFERENCE_COPY, [](CDialog& d) {
        ClickControl(d, IDC_COPY_ALL);
        ClickControl(d, IDOK);
    });
    ASSERT_TRUE(Command(ID_PARAMETER_REFERENCE_COPY));
    EXPECT_EQ(ui.TimesOpened(IDD_REFERENCE_COPY), 1);
    EXPECT_TRUE(doc()->m_polygonPoints.empty());
    ASSERT_TRUE(Command(ID_FILE_SAVE));
    const CReadPar main(dir.file("project/in_par_m.dat"));
    const CReadPar reference(dir.file("project/in_par_r.dat"));
    ASSERT_EQ(reference.read_status, CReadPar::READ_WHOLE);
    EXPECT_EQ(reference.normal_pec_no, main.normal_pec_no);
}

} // namespace
