// The document's working copy of a circuit's layout: load, save and the files it refuses.
#include <gtest/gtest.h>

#include <filesystem>

#include "ParamFileBuilder.h"
#include "QuintaraDoc.h"
#include "ReadPar.h"
#include "TestSupport.h"

namespace {

// A document with its working state, as the start-up New leaves it.
class LayoutTest : public WorkDirTest {
protected:
    void SetUp() override { ASSERT_TRUE(doc.OnNewDocument()); }

    void Load(const std::string& file)
    {
        if (doc.m_arraysNotAllocated == 0)
            doc.FreeLayoutArrays();
        doc.ReadLayoutSizes(file);
        doc.AllocateLayoutArrays();
        doc.LoadLayout(file);
        doc.m_arraysNotAllocated = 0;
    }

    CQuintaraDoc doc;
};

TEST_F(LayoutTest, MissingFileGivesTheDefaultLayoutAndNoGeometry)
{
    Load("in_par_m.dat");
    EXPECT_EQ(doc.m_geometryLoaded, 0);
    EXPECT_EQ(doc.m_layoutRefused, 0);
    EXPECT_EQ(doc.m_imax, 0);
    EXPECT_EQ(doc.m_jmax, 0);
    EXPECT_EQ(doc.m_kmax, 0);
    EXPECT_EQ(doc.m_deltaxCount, 1);
    EXPECT_EQ(doc.m_deltayCount, 1);
    EXPECT_EQ(doc.m_deltazCount, 1);
    EXPECT_EQ(doc.m_normalPecCount, 0);
    ASSERT_EQ(doc.m_dielNormalCount, 1);
    EXPECT_EQ(doc.m_diel_normal_eps[0], 1.0f);
    EXPECT_TRUE(doc.m_stripRectsZ.empty());
}

TEST_F(LayoutTest, LoadsSegmentsBoxesStripsAndDielectrics)
{
    ParamFileBuilder b;
    b.Grid(10, 30, 20);
    b.dx = {{0, 4, 1e-3f}, {4, 10, 2e-3f}};
    b.dz = {{0, 5, 1e-3f}, {5, 12, 5e-4f}, {12, 20, 1e-3f}};
    b.AddBox(0, 10, 0, 30, 0, 3, 4.0f);
    b.AddPecBox(1, 3, 2, 5, 4, 9);     // a solid
    b.AddPecBox(2, 8, 4, 6, 1, 1);     // a strip normal to z
    b.AddPecBox(5, 5, 10, 20, 2, 7);   // a strip normal to x
    ASSERT_TRUE(b.Write("in_par_m.dat"));
    Load("in_par_m.dat");

    EXPECT_EQ(doc.m_geometryLoaded, 1);
    EXPECT_EQ(doc.m_imax, 10);
    EXPECT_EQ(doc.m_jmax, 30);
    EXPECT_EQ(doc.m_kmax, 20);
    ASSERT_EQ(doc.m_deltazCount, 3);
    EXPECT_EQ(doc.m_deltaz_ks[1], 5);
    EXPECT_EQ(doc.m_deltaz_ke[1], 12);
    EXPECT_EQ(doc.m_deltaz[1], 5e-4f);
    ASSERT_EQ(doc.m_normalPecCount, 1);
    EXPECT_EQ(doc.m_normal_pec_i[0][4], 3);
    EXPECT_EQ(doc.m_normal_pec_k[0][1], 9);
    // Strips: left, top, right, bottom = i1, j2, i2, j1 normal to z; j1, k2, j2, k1 normal to x.
    ASSERT_EQ(doc.m_stripRectsZ.size(), 1u);
    EXPECT_EQ(doc.m_stripRectsZ[0], CRect(2, 6, 8, 4));
    EXPECT_EQ(doc.m_stripPlanesZ[0], 1);
    ASSERT_EQ(doc.m_stripRectsX.size(), 1u);
    EXPECT_EQ(doc.m_stripRectsX[0], CRect(10, 7, 20, 2));
    EXPECT_EQ(doc.m_stripPlanesX[0], 5);
    ASSERT_EQ(doc.m_dielNormalCount, 2);
    EXPECT_EQ(doc.m_diel_normal_ke[1], 3);
    EXPECT_EQ(doc.m_diel_normal_eps[1], 4.0f);
}

TEST_F(LayoutTest, SaveReplacesBoxesAndStripsAndReadsBack)
{
    ParamFileBuilder b;
    b.Grid(10, 10, 4);
    b.AddPecBox(1, 3, 1, 3, 1, 3);
    b.AddPecBox(0, 10, 0, 10, 0, 0); // a ground strip that the document then drops
    b.AddObservation(3, 2, 2, 2, 2, 0, 1);
    ASSERT_TRUE(b.Write("in_par_m.dat"));
    Load("in_par_m.dat");
    ASSERT_EQ(doc.m_stripRectsZ.size(), 1u);

    doc.m_stripRectsZ = {CRect(2, 6, 8, 4)};
    doc.m_stripPlanesZ = {1};
    doc.SaveLayout("in_par_m.dat");
    const std::string once = ReadTextFile("in_par_m.dat");
    doc.SaveLayout("in_par_m.dat");
    EXPECT_EQ(ReadTextFile("in_par_m.dat"), once) << "saving twice without changes writes the same file";

    CReadPar p("in_par_m.dat");
    ASSERT_EQ(p.read_status, CReadPar::READ_WHOLE);
    EXPECT_EQ(p.normal_pec_no, 1);
    ASSERT_EQ(p.pec_strip_no_z, 1);
    EXPECT_EQ(p.observe_no, 1) << "records the document does not own are written back";
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(p.PEC_k_temp[1][c], 1) << "the strip's k line is eight 1s";
    Load("in_par_m.dat");
    ASSERT_EQ(doc.m_stripRectsZ.size(), 1u);
    EXPECT_EQ(doc.m_stripRectsZ[0], CRect(2, 6, 8, 4));
    EXPECT_EQ(doc.m_stripPlanesZ[0], 1);
}

// A file the layout cannot hold is refused with a message naming the item; nothing of it is
// loaded, and no save writes the document's empty lists over it.
const char* const kTooLargeMessage = "in_par_m.dat: a domain of 100000 x 100000 x 100000 cells is too large to "
                                     "show: its layout tables would take 38709 MB, more than 256 MB !!";

struct RefusedCase {
    const char* name;
    std::string (*text)();
    const char* message;
};

std::string StripOutsideGrid()
{
    ParamFileBuilder b;
    b.Grid(4, 4, 4);
    b.AddPecBox(0, 2, 0, 2, 1, 1);
    b.AddPecBox(0, 2, 0, 2, 6, 6);
    return b.Text();
}

std::string SegmentGap()
{
    ParamFileBuilder b;
    b.Grid(4, 4, 4);
    b.dx = {{0, 2, 1e-3f}, {3, 4, 1e-3f}};
    b.AddPecBox(0, 2, 0, 2, 1, 1);
    return b.Text();
}

std::string SegmentsShort()
{
    ParamFileBuilder b;
    b.Grid(4, 4, 4);
    b.dz = {{0, 3, 1e-3f}};
    b.AddPecBox(0, 2, 0, 2, 1, 1);
    return b.Text();
}

std::string BoxOutsideGrid()
{
    ParamFileBuilder b;
    b.Grid(4, 4, 4);
    b.AddPecBox(0, 2, 0, 2, 1, 1);
    b.AddPecBox(1, 5, 1, 2, 1, 2);
    return b.Text();
}

std::string DielectricOutsideGrid()
{
    ParamFileBuilder b;
    b.Grid(4, 4, 4);
    b.AddBox(0, 4, 0, 7, 0, 2, 3.0f);
    return b.Text();
}

// A few hundred bytes that ask for a plane cell map of 100001 x 100001 cells.
std::string DomainTooLargeToShow()
{
    ParamFileBuilder b;
    b.Grid(100000, 100000, 100000);
    return b.Text();
}

std::string Truncated()
{
    std::string text = StripOutsideGrid();
    return text.substr(0, text.size() / 2);
}

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedFileTest : public LayoutTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFileTest, LoadsNothingAndNoSaveWritesOverIt)
{
    const RefusedCase& c = GetParam();
    const std::string text = c.text();
    ASSERT_TRUE(WriteTextFile("in_par_m.dat", text));
    ui.Expect(c.message);
    Load("in_par_m.dat");
    EXPECT_EQ(doc.m_geometryLoaded, 0);
    EXPECT_EQ(doc.m_layoutRefused, 1);
    EXPECT_EQ(doc.m_imax, 0);
    EXPECT_TRUE(doc.m_stripRectsZ.empty());
    EXPECT_EQ(doc.m_normalPecCount, 0);

    doc.SaveLayout("in_par_m.dat");
    EXPECT_EQ(ReadTextFile("in_par_m.dat"), text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFileTest,
    ::testing::Values(
        RefusedCase{"StripOutsideGrid", StripOutsideGrid, "in_par_m.dat: PEC strip 2 normal to z lies outside the grid !!"},
        RefusedCase{"SegmentGap", SegmentGap,
                    "in_par_m.dat: Delta X segment 2 does not continue the segments from 0 to 4 !!"},
        RefusedCase{"SegmentsShort", SegmentsShort,
                    "in_par_m.dat: Delta Z segment 1 does not continue the segments from 0 to 4 !!"},
        RefusedCase{"BoxOutsideGrid", BoxOutsideGrid, "in_par_m.dat: PEC box 1 lies outside the grid !!"},
        RefusedCase{"DielectricOutsideGrid", DielectricOutsideGrid,
                    "in_par_m.dat: box dielectric 2 lies outside the grid !!"},
        RefusedCase{"StoppedRead", Truncated, "in_par_m.dat ending header error! Please check that file!"},
        RefusedCase{"DomainTooLargeToShow", DomainTooLargeToShow, kTooLargeMessage}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// The same file in a child whose address space leaves no room for the tables it asks for: the
// load refuses it with its message before it makes anything, and the child is not killed.
TEST_F(LayoutTest, ADomainTooLargeToShowIsRefusedBeforeAnyTableIsMade)
{
    if (kAddressSanitizer)
        GTEST_SKIP() << "AddressSanitizer cannot run under an address-space limit";
    ASSERT_TRUE(WriteTextFile("in_par_m.dat", DomainTooLargeToShow()));
    ChildLimits limits;
    limits.addressSpace = VirtualSize() + (256ull << 20);
    const int status = RunInChild(limits, [&] {
        ui.service().Clear();
        ui.Expect(kTooLargeMessage);
        Load("in_par_m.dat");
        const bool refused = doc.m_layoutRefused == 1 && doc.m_geometryLoaded == 0 && doc.m_imax == 0;
        return refused && ui.service().PendingExpectations().empty() ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
}

TEST_F(LayoutTest, SaveOverCapacityIsRefusedAndLeavesTheFile)
{
    ParamFileBuilder b;
    b.Grid(4, 4, 4);
    ASSERT_TRUE(b.Write("in_par_m.dat"));
    Load("in_par_m.dat");
    const std::string before = ReadTextFile("in_par_m.dat");
    for (int n = 0; n < 1001; ++n) {
        doc.m_stripRectsZ.emplace_back(0, 1, 1, 0);
        doc.m_stripPlanesZ.push_back(0);
    }
    ui.Expect("Number of PEC strips normal to z-direction exceeds maximun 1000 !");
    doc.SaveLayout("in_par_m.dat");
    EXPECT_EQ(ReadTextFile("in_par_m.dat"), before);
}

// File > Save on a disk whose quota (here a file-size limit) the new file does not fit: the
// save fails with the writer's message, the file keeps its old text and no temporary file is
// left. The child starts as the program does, ignoring the limit's signal.
TEST_F(LayoutTest, SaveUnderAFileSizeLimitFailsAndLeavesTheFileWhole)
{
    ParamFileBuilder b;
    b.Grid(4, 4, 4);
    ASSERT_TRUE(b.Write("in_par_m.dat"));
    Load("in_par_m.dat");
    const std::string before = ReadTextFile("in_par_m.dat");
    for (int n = 0; n < 4; ++n) {
        doc.m_stripRectsZ.emplace_back(0, 1 + n % 2, 1, 0);
        doc.m_stripPlanesZ.push_back(n % 4);
    }
    ChildLimits limits;
    limits.fileSize = before.size();
    const int status = RunInChild(limits, [&] {
        ui.service().Clear();
        ui.Expect("in_par_m.dat creation failed !!");
        const bool failed = !doc.SaveLayout("in_par_m.dat");
        return failed && ui.service().PendingExpectations().empty() ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadTextFile("in_par_m.dat"), before);
    for (const auto& entry : std::filesystem::directory_iterator("."))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "a temporary file is left: " << entry.path();
}

// A FIFO or a folder in the place of the circuit's file: the load shows the reader's message at
// once (it does not wait on the FIFO), holds nothing of it and no Save writes over it.
TEST_F(LayoutTest, AFileThatIsNotRegularIsRefusedWithoutWaiting)
{
    ExpectForEachFileThatIsNotRegular([&](const std::string& file) {
        ui.service().Clear();
        ui.Expect(file + " beginning header error! Please check that file!\\n");
        Load(file);
        const bool refused = doc.m_layoutRefused == 1 && doc.m_geometryLoaded == 0 && doc.SaveLayout(file);
        return refused && ui.service().PendingExpectations().empty() ? 0 : 1;
    });
}

TEST_F(LayoutTest, LoadingASmallerGridKeepsThePlaneInside)
{
    ParamFileBuilder b;
    b.Grid(6, 5, 4);
    ASSERT_TRUE(b.Write("in_par_m.dat"));
    doc.m_planeI = 9;
    doc.m_planeK = 7;
    Load("in_par_m.dat");
    EXPECT_EQ(doc.m_planeI, 6);
    EXPECT_EQ(doc.m_planeK, 4);
}

} // namespace
