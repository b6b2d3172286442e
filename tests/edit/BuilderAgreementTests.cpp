// The structure viewers' plane builders and the layout view's own builder are separate
// algorithms; for axis-aligned strips they must mark the same cells in every plane.
#include "EditTestSupport.h"
#include "PlaneBuilder.h"
#include "QuintaraDoc.h"

namespace {

class BuilderAgreement : public EditTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ParamFileBuilder b = DefaultProject();
        b.AddPecBox(4, 4, 2, 7, 1, 3);   // normal to X at i = 4
        b.AddPecBox(9, 9, 0, 5, 0, 4);   // normal to X at i = 9, the full height
        b.AddPecBox(2, 10, 6, 6, 1, 2);  // normal to Y at j = 6
        b.AddPecBox(0, 12, 3, 3, 3, 4);  // normal to Y at j = 3, the full width
        builder = b;
        OpenBuiltProject(b);
    }
    ParamFileBuilder builder;
};

TEST_F(BuilderAgreement, AxisAlignedStripsMarkTheSameCellsInEveryPlane)
{
    CQuintaraDoc& d = *doc();
    std::vector<PecCorners> items;
    for (const ParamFileBuilder::PecItem& p : builder.pec) {
        PecCorners c;
        for (int n = 0; n < 8; ++n)
            c.i[n] = p.i[n], c.j[n] = p.j[n], c.k[n] = p.k[n];
        ASSERT_NE(ClassifyPec(c), PecShape::Solid);
        items.push_back(c);
    }
    PlaneGrid grid;
    grid.max[0] = d.m_imax, grid.max[1] = d.m_jmax, grid.max[2] = d.m_kmax;
    grid.length[0] = d.m_length_i, grid.length[1] = d.m_length_j, grid.length[2] = d.m_length_k;
    PlaneCellMap map;
    ASSERT_TRUE(map.Make(grid, int(items.size()) + 1, 1));

    const int sizes[3] = {d.m_imax, d.m_jmax, d.m_kmax};
    int marked = 0;
    for (int axis = 1; axis <= 3; ++axis)
        for (int plane = 0; plane <= sizes[axis - 1]; ++plane) {
            ShowPlane(axis, plane);
            BuildPlaneCellMap(axis, plane, grid, items, 1, {}, 1, map);
            const int A = axis == 1 ? d.m_jmax : d.m_imax;
            const int B = axis == 3 ? d.m_jmax : d.m_kmax;
            for (int a = 0; a <= A; ++a)
                for (int b = 0; b <= B; ++b) {
                    const int strips = d.m_Draw_ID[a][b] & (2 | 4 | 8);
                    EXPECT_EQ(map.at(a, b) & (2 | 4 | 8), strips)
                        << "axis " << axis << ", plane " << plane << ", cell [" << a << "][" << b << "]";
                    marked += strips != 0;
                }
        }
    EXPECT_GT(marked, 100) << "the planes hold strips and traces";
}

} // namespace
