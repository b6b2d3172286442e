// Material of every E and H component, lumped elements, regions and observation lengths.
#include <gtest/gtest.h>

#include "SetupTestSupport.h"
#include "TestSupport.h"

using namespace setup_test;

namespace {

// Checks the tables the solver builds before its time loop: relative permittivity or permeability
// and loss per node and component, the regions that nodes share, and the cell lengths of the
// observation paths. Each test describes a grid with a ParamFileBuilder, then either runs setup up
// to a named phase and inspects the run's arrays, or runs the whole solver and reads its messages
// and log. Region properties come in rows of six, a value and a loss for x, y and z in turn, and a
// node reaches its row through its region number. The phase matters: the magnetic tables are read
// after Phase::Magnetic, and the mesh tables are gone after Phase::Observe.
class MaterialTest : public WorkDirTest {};

// Kept to four digits in single precision on purpose: the capacitor test holds to 1e-6, and a
// constant such as 8.8542e-12 is already about 2e-5 away, enough to fail it.
const float kEps0 = 8.854e-12f;

TEST_F(MaterialTest, VacuumGridIsOneERegionAndOneHRegion)
{
    ParamFileBuilder f;
    PhaseRun r(f);
    ASSERT_TRUE(r.Through(Phase::Magnetic));
    EXPECT_EQ(r.run.E_region_no, 1);
    EXPECT_EQ(r.run.H_region_no, 1);
    // One row serves both fields, because vacuum has relative permittivity 1, relative
    // permeability 1 and no loss. Slots 0, 2 and 4 hold the value, slots 1, 3 and 5 the loss.
    const float eRow[6] = {1, 0, 1, 0, 1, 0};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(r.run.grid_region_prop_E[c], eRow[c]);
        EXPECT_EQ(r.run.grid_region_prop_H[c], eRow[c]);
        // The mesh coefficients are half cells in metres, so a uniform 1 mm grid gives 0.5 mm on
        // both sides of a node.
        EXPECT_EQ(r.run.mesh_coef_E[c], 0.5e-3f);
        EXPECT_EQ(r.run.mesh_coef_H[c], 0.5e-3f);
    }
    // The log is matched as one unbroken block per field, so a changed blank line, heading or
    // number of decimals in the solver's output fails here even when the arrays are right.
    const std::string log = r.Log();
    EXPECT_NE(log.find("Number of identified electric field grid regions (including Region 0) : 1\n\n"
                       "------------------------------------------------------------------------------\n\n"
                       "Properties of identified Electric Field grid regions\n"
                       "EX_eps   EX_loss   EY_eps   EY_loss   EZ_eps   EZ_loss\n\n"
                       "0   1.000000   0.000000   1.000000   0.000000   1.000000   0.000000\n"
                       "\ndeltax_inner deltax_outer deltay_inner deltay_outer deltaz_inner deltaz_outer\n\n"
                       "0 0.000500 0.000500 0.000500 0.000500 0.000500 0.000500\n"),
              std::string::npos);
    EXPECT_NE(log.find("Number of identified magnetic field grid regions (including Region 0) : 1\n\n"
                       "------------------------------------------------------------------------------\n\n"
                       "HX_mu   HX_loss   HY_mu   HY_loss   HZ_mu   HZ_loss\n\n"
                       "0   1.000000   0.000000   1.000000   0.000000   1.000000   0.000000\n"),
              std::string::npos);
}

// Each edge averages the four cells around it, weighted by their areas across the edge.
TEST_F(MaterialTest, EdgesAverageTheCellsAroundThemByArea)
{
    // Component c is 0, 1 or 2 for Ex, Ey or Ez, and i, j, k is the node where the edge starts. An
    // Ez entry at k = 2 therefore describes the edge from k = 2 to k = 3.
    struct Expect {
        int c, i, j, k;
        double eps, loss;
    };
    struct Case {
        const char* name;
        ParamFileBuilder file;
        std::vector<Expect> expect;
    };
    std::vector<Case> cases;
    {
        ParamFileBuilder f;
        // At k = 2 two quarters hold 4 and two hold 1, which gives (4 + 1) / 2 = 2.5, and the
        // losses give (0.4 + 0) / 2 = 0.2.
        f.AddBox(0, 4, 0, 4, 2, 4, 4.0f, 0.4f);
        // On the interface plane Ex and Ey see two cells of each material; Ez lies above it.
        cases.push_back({"eps 4 over the upper half", f,
                         {{0, 1, 1, 2, 2.5, 0.2}, {1, 1, 1, 2, 2.5, 0.2}, {2, 1, 1, 2, 4.0, 0.4},
                          {0, 1, 1, 1, 1.0, 0.0}, {2, 1, 1, 1, 1.0, 0.0}, {0, 1, 1, 3, 4.0, 0.4}}});
    }
    {
        ParamFileBuilder f;
        f.dz = {{0, 2, 1.0e-3f}, {2, 4, 2.0e-3f}};
        f.AddBox(0, 4, 0, 4, 2, 4, 4.0f);
        // Half cells of 0.5 mm below and 1 mm above: (4 x 1 + 1 x 0.5) / 1.5.
        cases.push_back({"graded cells at the interface", f,
                         {{0, 1, 1, 2, (4.0 * 1.0 + 1.0 * 0.5) / 1.5, 0.0}, {1, 1, 1, 2, 3.0, 0.0}, {2, 1, 1, 2, 4.0, 0.0}}});
    }
    {
        ParamFileBuilder f;
        f.AddBox(0, 4, 0, 1, 0, 4, 4.0f);
        // At j = 0 the quarters beyond the face are mirrored inside: only the box is seen.
        cases.push_back({"a box along the grid face", f,
                         {{0, 1, 0, 1, 4.0, 0.0}, {2, 1, 0, 1, 4.0, 0.0}, {0, 1, 1, 1, 2.5, 0.0}, {1, 1, 0, 1, 4.0, 0.0}}});
    }
    {
        ParamFileBuilder f;
        // The boxes share the layer from k = 1 to 2, where 6 replaces 2. Ex at k = 1 then lies
        // between 2 below and 6 above and averages to 4, while at k = 2 it sees 6 on both sides.
        f.AddBox(0, 4, 0, 4, 0, 2, 2.0f).AddBox(0, 4, 0, 4, 1, 4, 6.0f);
        cases.push_back({"overlapping boxes: the later one wins", f,
                         {{2, 1, 1, 1, 6.0, 0.0}, {0, 1, 1, 1, 4.0, 0.0}, {0, 1, 1, 2, 6.0, 0.0}, {2, 1, 1, 0, 2.0, 0.0}}});
    }
    {
        ParamFileBuilder f;
        f.vacuumBox = false;
        f.AddBox(0, 4, 0, 4, 2, 2, 4.0f, 0.4f);
        // No quarter of the plane lies in the box; the first one of the averaging starts as vacuum.
        cases.push_back({"a box one node thick holds no quarter", f,
                         {{0, 0, 0, 2, 1.0, 0.0}, {1, 2, 2, 2, 1.0, 0.0}, {2, 4, 4, 2, 1.0, 0.0}}});
    }
    {
        ParamFileBuilder f;
        f.vacuumBox = false;
        f.AddBox(0, 4, 0, 4, 0, 2, 4.0f, 0.4f);
        // A substrate with no box above it: the air quarters are vacuum, never the substrate's
        // value carried over from the quarter before.
        cases.push_back({"a substrate with nothing above it", f,
                         {{0, 1, 1, 2, 2.5, 0.2}, {1, 1, 1, 2, 2.5, 0.2}, {2, 1, 1, 2, 1.0, 0.0},
                          {2, 1, 1, 1, 4.0, 0.4}}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhaseRun r(c.file);
        ASSERT_TRUE(r.Through(Phase::Electric));
        for (const Expect& e : c.expect) {
            // Permittivity is never zero here, so its tolerance is relative. The expected loss
            // often is zero, which needs an absolute one.
            EXPECT_NEAR(r.Eps(e.c, e.i, e.j, e.k), e.eps, 1e-6 * e.eps) << e.c << " at " << e.i << e.j << e.k;
            EXPECT_NEAR(r.Loss(e.c, e.i, e.j, e.k), e.loss, 1e-7) << e.c << " at " << e.i << e.j << e.k;
        }
    }
}

TEST_F(MaterialTest, UncoveredNodesAreVacuumAndTheFirstBoxGivesTheMagneticValues)
{
    ParamFileBuilder f;
    f.vacuumBox = false;
    // The last four arguments are permittivity, electric loss, permeability and magnetic loss. The
    // boxes differ in permeability, 2 against 3, so the test can tell which one supplied it. Node
    // (4, 1, 1) is outside both: the first box ends at i = 2 and the second starts at k = 3.
    f.AddBox(0, 2, 0, 4, 0, 4, 4.0f, 0.0f, 2.0f, 0.5f).AddBox(0, 4, 0, 4, 3, 4, 1.0f, 0.0f, 3.0f, 0.0f);
    PhaseRun r(f);
    ASSERT_TRUE(r.Through(Phase::Magnetic));
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(r.Eps(c, 4, 1, 1), 1.0f);
        EXPECT_EQ(r.Loss(c, 4, 1, 1), 0.0f);
    }
    // With a single magnetic material for the whole grid, only the mesh spacing can tell H regions
    // apart.
    EXPECT_EQ(r.run.H_region_no, r.run.mesh_region_no);
    // Every node is checked, including those outside the first box and those inside the second,
    // since the first box's values must hold across the grid.
    for (int n = 0; n < r.run.N; ++n) {
        const float* h = r.run.grid_region_prop_H + 6 * r.run.grid_prop_ID_H[n];
        ASSERT_EQ(h[0], 2.0f);
        ASSERT_EQ(h[2], 2.0f);
        ASSERT_EQ(h[4], 2.0f);
        ASSERT_EQ(h[1], 0.5f);
    }
}

// 101 x 101 mesh regions (x and y graded cell by cell, z uniform) times the 9 materials that
// 8 layers of their own permittivity give the node planes: 91809 E regions.
TEST_F(MaterialTest, The65537thERegionEndsTheRun)
{
    // Clearing dz leaves z uniform, so the layers alone tell the node planes apart. Ex averages
    // the layers below and above its plane: 2 at k = 0, then 2.5, 3.5 and so on up to 8.5, and 9
    // at k = 8, nine distinct values.
    ParamFileBuilder f = DistinctTupleGrid(100, 100, 8);
    f.dz.clear();
    for (int layer = 0; layer < 8; ++layer)
        f.AddBox(0, 100, 0, 100, layer, layer + 1, 2.0f + layer);
    ASSERT_TRUE(f.Write());
    const RunRecord rec = RunHere();
    // The whole vector is compared, so the failure must be the only message posted.
    EXPECT_EQ(rec.messages, std::vector<UINT>{WM_SOLVER_FAILED});
    const std::string log = DebugLogText();
    // This heading belongs to the magnetic stage. Its absence shows that the run stopped while it
    // was still numbering E regions.
    const std::string tail = "Number of identified magnetic field grid regions";
    EXPECT_EQ(log.find(tail), std::string::npos);
    const std::string end = "-------------------------------------------\n"
                            "Identified number of regions exceeds the maximun 65536 limitation\n\n";
    // Without this guard a shorter log would wrap the unsigned subtraction below, and substr would
    // throw instead of reporting a failed check.
    ASSERT_GE(log.size(), end.size());
    EXPECT_EQ(log.substr(log.size() - end.size()), end);
}

TEST_F(MaterialTest, HRegionsAreTheMeshRegionsWithInnerHalfCellsOnly)
{
    ParamFileBuilder f;
    // The step in dx at i = 2 gives three kinds of node: half cells of 0.5 mm on both sides, 0.5
    // mm beside 1 mm, and 1 mm on both sides.
    f.dx = {{0, 2, 1.0e-3f}, {2, 4, 2.0e-3f}};
    PhaseRun r(f);
    ASSERT_TRUE(r.Through(Phase::Magnetic));
    ASSERT_EQ(r.run.H_region_no, 3);
    for (int reg = 0; reg < 3; ++reg)
        for (int c = 0; c < 6; c += 2) {
            // Even slots hold the inner half cell and odd slots the outer one. Both H slots are
            // compared with the inner mesh value, which shows at the node between the two
            // spacings, where inner and outer differ.
            EXPECT_EQ(r.run.mesh_coef_H[6 * reg + c], r.run.mesh_prop[6 * reg + c]);
            EXPECT_EQ(r.run.mesh_coef_H[6 * reg + c + 1], r.run.mesh_prop[6 * reg + c]);
        }
    for (int n = 0; n < r.run.N; ++n)
        ASSERT_EQ(r.run.grid_prop_ID_H[n], r.run.mesh_ID[n]);
}

// 3 cells of 1 mm along the device, one dual cell of 1 mm across: sigma = L / (W1 W2 R).
TEST_F(MaterialTest, ResistorsSpreadAsConductivityOverTheirEdges)
{
    struct Case {
        const char* name;
        int direction;
        int is, ie, js, je, ks, ke;
        double sigma;
        int c; // component set
        int edges[3]; // count along i, j, k
    };
    // Along the device the end node is excluded, so nodes 0 to 3 make three edges. Across it both
    // ends count, so js = 1 to je = 2 is two edges and a width of 2 mm. That halves the
    // conductivity from 0.003 / (1e-6 x 50) = 60 S/m to 30 S/m.
    const Case cases[] = {
        {"along x", 1, 0, 3, 2, 2, 2, 2, 0.003 / (0.001 * 0.001 * 50), 0, {3, 1, 1}},
        {"along y", 2, 2, 2, 1, 4, 2, 2, 0.003 / (0.001 * 0.001 * 50), 1, {1, 3, 1}},
        {"along z, two nodes wide in y", 3, 1, 1, 1, 2, 0, 3, 0.003 / (0.002 * 0.001 * 50), 2, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParamFileBuilder f;
        f.AddResistor(c.direction, 50, c.is, c.ie, c.js, c.je, c.ks, c.ke);
        PhaseRun r(f);
        ASSERT_TRUE(r.Through(Phase::Electric));
        int set = 0;
        for (int k = 0; k <= 4; ++k)
            for (int i = 0; i <= 4; ++i)
                for (int j = 0; j <= 4; ++j) {
                    const bool onDevice = i >= c.is && i < c.is + c.edges[0] && j >= c.js && j < c.js + c.edges[1]
                                          && k >= c.ks && k < c.ks + c.edges[2];
                    for (int comp = 0; comp < 3; ++comp) {
                        // The other two components at a device node must stay lossless, as must
                        // every edge elsewhere, so a resistor that spreads too far fails as well.
                        const double expected = onDevice && comp == c.c ? c.sigma : 0.0;
                        ASSERT_NEAR(r.Loss(comp, i, j, k), expected, 1e-6 * c.sigma) << comp << " " << i << j << k;
                    }
                    set += onDevice;
                }
        // Confirms that the loops met the whole device. If a case reached beyond nodes 0 to 4,
        // part of it would go unchecked and the count would fall short.
        EXPECT_EQ(set, c.edges[0] * c.edges[1] * c.edges[2]);
    }
}

TEST_F(MaterialTest, CapacitorsAddPermittivityAndClearTheLossAfterResistors)
{
    ParamFileBuilder f;
    // The first resistor and the first capacitor share the edge at (2, 2, 1). Alone, the resistor
    // would leave 0.001 / (1e-6 x 50) = 20 S/m there. The direction-0 capacitor covers the whole
    // grid, so any effect it had would show at the edges checked below.
    f.AddResistor(3, 50, 2, 2, 2, 2, 1, 2).AddCapacitor(3, 1, 2, 2, 2, 2, 1, 2).AddCapacitor(0, 7, 0, 4, 0, 4, 0, 4);
    f.AddResistor(1, 20, 0, 1, 0, 0, 0, 0);
    PhaseRun r(f);
    ASSERT_TRUE(r.Through(Phase::Electric));
    // C L / (eps0 W1 W2) with L = W1 = W2 = 1 mm, C = 1 F, on a vacuum edge.
    const double added = 1.0 * 1e-3 / (static_cast<double>(kEps0) * 1e-3 * 1e-3);
    EXPECT_NEAR(r.Eps(2, 2, 2, 1), 1.0 + added, 1e-6 * added);
    EXPECT_EQ(r.Loss(2, 2, 2, 1), 0.0f);
    EXPECT_EQ(r.Eps(2, 2, 2, 2), 1.0f); // the edge set ends before ke
    EXPECT_EQ(r.Eps(2, 2, 2, 0), 1.0f);
    // An edge that no capacitor touches keeps its resistor; a direction-0 capacitor changes nothing.
    EXPECT_NEAR(r.Loss(0, 0, 0, 0), 0.001 / (0.001 * 0.001 * 20), 1e-4);
    EXPECT_EQ(r.Eps(0, 0, 0, 0), 1.0f);
}

TEST_F(MaterialTest, RegionDumpsGoToCheckDatWithTheSwitch)
{
    ParamFileBuilder f;
    f.Grid(2, 2, 2).AddBox(0, 2, 0, 2, 1, 2, 3.0f);
    {
        // The inner scope destroys the run before check.dat is read back.
        PhaseRun r(f, true);
        ASSERT_TRUE(r.Through(Phase::Magnetic));
    }
    const std::string check = ReadTextFile("check.dat");
    for (const char* name : {"grid_prop_ID_E", "grid_prop_ID_H"}) {
        const std::string head = std::string("---------------------------------------------\n") + "-------------- " + name +
                                 " ---------------\n" + "---------------------------------------------\n\n" +
                                 "k   i    j     " + name + "                \n\n";
        const size_t at = check.find(head);
        ASSERT_NE(at, std::string::npos) << name;
        // The first row is node k = i = j = 0 in region 0, directly after the heading.
        EXPECT_EQ(check.compare(at + head.size(), 8, "0 0 0 0\n"), 0) << name;
    }
    // Only the coordinates of the last node are matched, with its region number left open.
    EXPECT_NE(check.find("2 2 2 "), std::string::npos);
}

TEST_F(MaterialTest, ObservationPathsStoreTheLengthOfEveryCell)
{
    struct Case {
        const char* name;
        int direction, is, ie, js, je, ks, ke;
        std::vector<float> lengths;
    };
    // Unlike a resistor's, the end index along the path is included: ks = 1 to ke = 3 is three
    // cells, 1 mm below k = 2 and 2 mm for the two above. In the x-directed box j runs fastest, so
    // both 1 mm cells at i = 1 come before both 2 mm cells at i = 2.
    const Case cases[] = {
        {"three cells along z", 3, 1, 1, 1, 1, 1, 3, {1.0e-3f, 2.0e-3f, 2.0e-3f}},
        {"two cells along y", 2, 1, 1, 2, 3, 0, 0, {1.5e-3f, 1.5e-3f}},
        {"a 2 x 2 x-directed box, cells in k, i, j order", 1, 1, 2, 0, 1, 4, 4, {1.0e-3f, 1.0e-3f, 2.0e-3f, 2.0e-3f}},
        {"direction 0 stores nothing", 0, 1, 1, 1, 1, 1, 3, {0.0f, 0.0f, 0.0f}},
    };
    ParamFileBuilder f;
    f.dx = {{0, 2, 1.0e-3f}, {2, 4, 2.0e-3f}};
    f.dy = {{0, 4, 1.5e-3f}};
    f.dz = {{0, 2, 1.0e-3f}, {2, 4, 2.0e-3f}};
    for (const Case& c : cases)
        f.AddObservation(c.direction, c.is, c.ie, c.js, c.je, c.ks, c.ke);
    PhaseRun r(f);
    ASSERT_TRUE(r.Through(Phase::Observe));
    // The mesh tables are released by the end of this phase, so a test that reads them has to stop
    // earlier, as the H region test does.
    EXPECT_EQ(r.run.mesh_ID, nullptr);
    EXPECT_EQ(r.run.mesh_prop, nullptr);
    for (int o = 0; o < 4; ++o) {
        SCOPED_TRACE(cases[o].name);
        const auto& expected = cases[o].lengths;
        for (size_t cell = 0; cell < expected.size(); ++cell)
            EXPECT_FLOAT_EQ(r.run.observe_length[o][cell], expected[cell]) << cell;
        // Reads one element past the last cell, so each array must hold at least one more element
        // than the path has cells, and that element must be zero.
        EXPECT_EQ(r.run.observe_length[o][expected.size()], 0.0f);
    }
}

} // namespace
