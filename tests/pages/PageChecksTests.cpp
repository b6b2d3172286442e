// The checks after OK on the pages of one pass: the Domain lists and the box dielectrics code by
// code, values that are no finite number, the order of the lists, and the sheet reopened at the
// failing page with its message.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "DomainDlg.h"
#include "FileUtil.h"
#include "DeltaDlg.h"
#include "NormalDielectricDlg.h"
#include "PageChecks.h"
#include "PageTestSupport.h"
#include "ParamFileBuilder.h"
#include "ParameterPages.h"
#include "ReadPar.h"
#include "Resource.h"

namespace {

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Pages {
    CDomainDlg& domain;
    CDeltaDlg& delta;
    CNormalDielectricDlg& boxes;
};

// A 10-cell domain whose one box passes; the edit changes the pages before the checks.
struct CheckCase {
    const char* name;
    std::function<void(Pages&)> edit;
    int page;
    int* (*code)(CParameterErrors&);
    int expected;
    const char* text; // the list's number text, or null when it has none
};

int* Domain(CParameterErrors& e) { return &e.m_errDomain; }
int* Pml(CParameterErrors& e) { return &e.m_errPMLLayers; }
int* DeltaX(CParameterErrors& e) { return &e.m_errDeltaX; }
int* Boxes(CParameterErrors& e) { return &e.m_errNormalDielectric; }

void Grid(Pages& p, int i, int j, int k)
{
    p.domain.m_imax = i;
    p.domain.m_jmax = j;
    p.domain.m_kmax = k;
    // The segments follow, so that only the Domain's own conditions decide.
    p.delta.m_deltaXEnd[1] = i;
    p.delta.m_deltaYEnd[1] = j;
    p.delta.m_deltaZEnd[1] = k;
}
// Box 1 as given.
std::function<void(Pages&)> Box(int is, int ie, int js, int je, int ks, int ke, float eps = 2.0f, float mu = 1.0f,
                                float loss = 0.0f, float lossH = 0.0f)
{
    return [=](Pages& p) {
        CNormalDielectricDlg& b = p.boxes;
        b.m_normalDielectricIs[1] = is;
        b.m_normalDielectricIe[1] = ie;
        b.m_normalDielectricJs[1] = js;
        b.m_normalDielectricJe[1] = je;
        b.m_normalDielectricKs[1] = ks;
        b.m_normalDielectricKe[1] = ke;
        b.m_normalDielectricEps[1] = eps;
        b.m_normalDielectricMu[1] = mu;
        b.m_normalDielectricLoss[1] = loss;
        b.m_normalDielectricLossH[1] = lossH;
    };
}

const CheckCase kCases[] = {
    {"all pass", [](Pages&) {}, 0, Domain, 0, nullptr},
    // Domain: each bound, and the node count in 32-bit ints.
    {"imax 0", [](Pages& p) { Grid(p, 0, 10, 10); }, 1, Domain, 1, nullptr},
    {"imax 1001", [](Pages& p) { Grid(p, 1001, 10, 10); }, 1, Domain, 1, nullptr},
    {"imax 1: the solver needs 2 cells", [](Pages& p) { Grid(p, 1, 10, 10); }, 1, Domain, 1, nullptr},
    {"kmax 1", [](Pages& p) { Grid(p, 10, 10, 1); }, 1, Domain, 3, nullptr},
    {"2 x 2 x 2 cells", [](Pages& p) { Grid(p, 2, 2, 2); Box(0, 2, 0, 2, 0, 2)(p); }, 0, Domain, 0, nullptr},
    {"jmax 0", [](Pages& p) { Grid(p, 10, 0, 10); }, 1, Domain, 2, nullptr},
    {"kmax 1001", [](Pages& p) { Grid(p, 10, 10, 1001); }, 1, Domain, 3, nullptr},
    {"nmax 0", [](Pages& p) { p.domain.m_nmax = 0; }, 1, Domain, 4, nullptr},
    {"nmax 1000001", [](Pages& p) { p.domain.m_nmax = 1000001; }, 1, Domain, 4, nullptr},
    {"nmax 1000000", [](Pages& p) { p.domain.m_nmax = 1000000; }, 0, Domain, 0, nullptr},
    {"87 x 87 x 87 nodes", [](Pages& p) { Grid(p, 86, 86, 86); }, 0, Domain, 0, nullptr},
    {"88 x 88 x 88 nodes", [](Pages& p) { Grid(p, 87, 87, 87); }, 1, Domain, 5, nullptr},
    {"1001 x 1001 x 1001 nodes", [](Pages& p) { Grid(p, 1000, 1000, 1000); }, 1, Domain, 5, nullptr},
    {"12 PML layers", [](Pages& p) { p.domain.m_pmlLayers = 12; }, 0, Pml, 0, nullptr},
    {"13 PML layers with Mur", [](Pages& p) { p.domain.m_pmlLayers = 13, p.domain.m_abcRadio = 0; }, 1, Pml, 1,
     nullptr},
    // Boxes: every code, the both-zero tests before the degenerate one.
    // The solver refuses a grid without any dielectric item.
    {"no boxes and no cylinders", [](Pages& p) { p.boxes.m_normalDielectricCount = 0; }, PAGE_NORMAL_DIELECTRIC,
     Boxes, kNoDielectric, ""},
    {"201 boxes", [](Pages& p) { p.boxes.m_normalDielectricCount = 201; }, PAGE_NORMAL_DIELECTRIC, Boxes, 1, ""},
    {"-1 boxes", [](Pages& p) { p.boxes.m_normalDielectricCount = -1; }, PAGE_NORMAL_DIELECTRIC, Boxes, 1, ""},
    {"is = ie = 0", Box(0, 0, 0, 10, 0, 10), PAGE_NORMAL_DIELECTRIC, Boxes, 2, "1"},
    {"js = je = 0", Box(0, 10, 0, 0, 0, 10), PAGE_NORMAL_DIELECTRIC, Boxes, 3, "1"},
    {"ks = ke = 0", Box(0, 10, 0, 10, 0, 0), PAGE_NORMAL_DIELECTRIC, Boxes, 4, "1"},
    {"is = ie = 3", Box(3, 3, 0, 10, 0, 10), PAGE_NORMAL_DIELECTRIC, Boxes, 5, "1"},
    {"ks = ke = 3", Box(0, 10, 0, 10, 3, 3), PAGE_NORMAL_DIELECTRIC, Boxes, 5, "1"},
    {"eps 0", Box(0, 10, 0, 10, 0, 10, 0.0f), PAGE_NORMAL_DIELECTRIC, Boxes, 6, "1"},
    {"mu 0", Box(0, 10, 0, 10, 0, 10, 2.0f, 0.0f), PAGE_NORMAL_DIELECTRIC, Boxes, 7, "1"},
    {"ie past imax", Box(0, 11, 0, 10, 0, 10), PAGE_NORMAL_DIELECTRIC, Boxes, 8, "1"},
    {"je past jmax", Box(0, 10, 0, 11, 0, 10), PAGE_NORMAL_DIELECTRIC, Boxes, 8, "1"},
    {"ke past kmax", Box(0, 10, 0, 10, 0, 11), PAGE_NORMAL_DIELECTRIC, Boxes, 8, "1"},
    {"is above ie", Box(5, 2, 0, 10, 0, 10), PAGE_NORMAL_DIELECTRIC, Boxes, 8, "1"},
    {"js negative", Box(0, 10, -1, 10, 0, 10), PAGE_NORMAL_DIELECTRIC, Boxes, 8, "1"},
    // Values from a file that are no finite number.
    {"eps nan", Box(0, 10, 0, 10, 0, 10, kNan), PAGE_NORMAL_DIELECTRIC, Boxes, 6, "1"},
    {"eps inf", Box(0, 10, 0, 10, 0, 10, kInf), PAGE_NORMAL_DIELECTRIC, Boxes, 6, "1"},
    {"loss nan", Box(0, 10, 0, 10, 0, 10, 2.0f, 1.0f, kNan), PAGE_NORMAL_DIELECTRIC, Boxes, 6, "1"},
    {"mu -inf", Box(0, 10, 0, 10, 0, 10, 2.0f, -kInf), PAGE_NORMAL_DIELECTRIC, Boxes, 7, "1"},
    {"magnetic loss nan", Box(0, 10, 0, 10, 0, 10, 2.0f, 1.0f, 0.0f, kNan), PAGE_NORMAL_DIELECTRIC, Boxes, 7, "1"},
    // Values the solver's coefficients cannot hold.
    {"eps negative", Box(0, 10, 0, 10, 0, 10, -2.0f), PAGE_NORMAL_DIELECTRIC, Boxes, 9, "1"},
    {"eps 1e-38", Box(0, 10, 0, 10, 0, 10, 1e-38f), PAGE_NORMAL_DIELECTRIC, Boxes, 9, "1"},
    {"mu negative", Box(0, 10, 0, 10, 0, 10, 2.0f, -1.0f), PAGE_NORMAL_DIELECTRIC, Boxes, 9, "1"},
    {"loss negative", Box(0, 10, 0, 10, 0, 10, 2.0f, 1.0f, -0.5f), PAGE_NORMAL_DIELECTRIC, Boxes, 9, "1"},
    // The second of two boxes fails: its number is the text.
    {"box 2 of 2",
     [](Pages& p) {
         p.boxes.m_normalDielectricCount = 2;
         p.boxes.m_normalDielectricIs[2] = p.boxes.m_normalDielectricIe[2] = 4;
         p.boxes.m_normalDielectricJe[2] = p.boxes.m_normalDielectricKe[2] = 1;
         p.boxes.m_normalDielectricEps[2] = p.boxes.m_normalDielectricMu[2] = 1.0f;
     },
     PAGE_NORMAL_DIELECTRIC, Boxes, 5, "2"},
    // Order: the first failing list is reported, a later one is not looked at.
    {"domain before boxes", [](Pages& p) { p.domain.m_nmax = 0, Box(0, 0, 0, 0, 0, 0)(p); }, 1, Domain, 4,
     nullptr},
    {"PML before the segments", [](Pages& p) { p.domain.m_pmlLayers = 20, p.delta.m_deltaXCount = 0; }, 1, Pml, 1,
     nullptr},
    {"segments before boxes", [](Pages& p) { p.delta.m_deltaXEnd[1] = 9, Box(0, 0, 0, 0, 0, 0)(p); }, PAGE_DELTA,
     DeltaX, 7, nullptr},
};

class PageChecksTest : public PageTestBase {
protected:
    PageChecksTest() : PageTestBase({}) {}
    void SetUp() override
    {
        PageTestBase::SetUp();
        ParamFileBuilder b;
        b.Grid(10, 10, 10);
        b.vacuumBox = false;
        b.AddBox(0, 10, 0, 10, 0, 10, 2.0f);
        WriteSet(b);
    }
    std::unique_ptr<ParameterSheetPass> Pass(int startPage = 0) { return NewPass(startPage); }
};

TEST_F(PageChecksTest, TheFirstFailingListSetsItsCodeAndText)
{
    for (const CheckCase& c : kCases) {
        SCOPED_TRACE(c.name);
        errors = CParameterErrors();
        // A stale code of another list is cleared; only one code stays.
        errors.m_errFieldPlot = 3;
        auto pass = Pass();
        Pages p{static_cast<CDomainDlg&>(*pass->Page(PAGE_DOMAIN)), static_cast<CDeltaDlg&>(*pass->Page(PAGE_DELTA)),
                static_cast<CNormalDielectricDlg&>(*pass->Page(PAGE_NORMAL_DIELECTRIC))};
        c.edit(p);
        EXPECT_EQ(CheckPagesAfterOk(*pass, errors), c.page);
        EXPECT_EQ(*c.code(errors), c.expected);
        const int* codes = &errors.m_errDomain;
        int set = 0;
        for (int i = 0; i < 23; ++i)
            set += codes[i] != 0 ? 1 : 0;
        EXPECT_EQ(set, c.page == 0 ? 0 : 1);
        if (c.text) {
            EXPECT_EQ(errors.m_strNormalDielectricNo, c.text);
        }
    }
}

// A refused box reopens the sheet at its page with the message, the last box shown; once the
// box is mended OK passes and the copy holds it with permeability 1.
TEST_F(PageChecksTest, ARefusedBoxReopensItsPageUntilMended)
{
    auto pass = Pass();
    auto& boxes = static_cast<CNormalDielectricDlg&>(*pass->Page(PAGE_NORMAL_DIELECTRIC));
    boxes.m_normalDielectricEps[1] = 0.0f;
    ASSERT_EQ(CheckPagesAfterOk(*pass, errors), PAGE_NORMAL_DIELECTRIC);
    pass->CopyBack(*set);

    auto again = Pass(PAGE_NORMAL_DIELECTRIC);
    ui.Expect("No. 1\nEpsilon can't be zero !!");
    CString caption;
    ShowSheet(*again, [&](CPropertySheet& sheet, CPropertyPage& active) {
        CPropertyPage* page = &active;
        caption = page->GetWindowText();
        // Box 1 stored anew.
        const std::pair<int, const char*> fields[] = {
            {IDC_NORMAL_DIELECTRIC_NO, "1"},   {IDC_NORMAL_DIELECTRIC_IS, "0"},  {IDC_NORMAL_DIELECTRIC_IE, "10"},
            {IDC_NORMAL_DIELECTRIC_JS, "0"},   {IDC_NORMAL_DIELECTRIC_JE, "10"}, {IDC_NORMAL_DIELECTRIC_KS, "0"},
            {IDC_NORMAL_DIELECTRIC_KE, "10"},  {IDC_NORMAL_DIELECTRIC_EPS, "3.5"}, {IDC_NORMAL_DIELECTRIC_LOSS, "0"},
        };
        for (const auto& [id, text] : fields)
            TypeText(*page, id, text);
        ClickControl(*page, IDC_NORMAL_DIELECTRIC_CHANGE);
        ClickControl(sheet, IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
    EXPECT_EQ(caption, "Normal Dielectric");
    EXPECT_EQ(CheckPagesAfterOk(*again, errors), 0);
    again->CopyBack(*set);
    ASSERT_EQ(set->diel_normal_no, 1);
    EXPECT_EQ(set->diel_no_normal_eps_E[0], 3.5f);
    EXPECT_EQ(set->diel_no_normal_mu_H[0], 1.0f);
}

} // namespace

namespace {

// A file with every structure list filled passes the checks and comes back byte for byte from
// the pages of a pass.
TEST_F(PageChecksTest, EveryStructureListSurvivesTheRoundTrip)
{
    ParamFileBuilder b;
    b.Grid(10, 10, 10);
    b.AddBox(1, 4, 1, 4, 1, 4, 2.2f, 0.1f, 1.5f, 0.2f);
    for (int axis = 1; axis <= 3; ++axis) {
        b.AddCylinder(axis, 4.5f, 5.25f, 1.5e-3f, 1, 8, 3.0f, 0.5f, 1.0f, 0.0f);
        b.pecCylinders[axis - 1].push_back({5.5f, 4.5f, 2e-3f, 2, 7});
    }
    b.AddPecBox(2, 6, 2, 6, 2, 6); // a solid
    b.AddPecBox(3, 3, 1, 5, 0, 2); // a strip normal to X
    b.AddPecBox(1, 5, 4, 4, 0, 2); // normal to Y
    b.AddPecBox(1, 5, 0, 2, 7, 7); // normal to Z
    ASSERT_TRUE(b.Write("in_par_m.dat"));
    CReadPar file("in_par_m.dat");
    // The file as the program writes it.
    ASSERT_EQ(file.Write(), 1);
    const std::string original = ReadTextFile("in_par_m.dat");
    ASSERT_EQ(file.normal_pec_no, 1);
    ASSERT_EQ(file.pec_strip_no_x + file.pec_strip_no_y + file.pec_strip_no_z, 3);
    ParameterSheetPass pass("Sheet", file, errors, 1, kMainSheetPages, 0);
    EXPECT_EQ(CheckPagesAfterOk(pass, errors), 0);
    pass.CopyBack(file);
    ASSERT_EQ(file.Write(), 1);
    EXPECT_EQ(ReadTextFile("in_par_m.dat"), original);
}

} // namespace

namespace {

// OK with nothing changed keeps what the solver computes: the dielectric items, which it paints
// in file order, keep a cylinder before the boxes where it is (a new box goes after the existing
// boxes), and a second-order Mur stays second order.
TEST_F(PageChecksTest, OkWithoutAChangeKeepsWhatTheSolverComputes)
{
    ParamFileBuilder b;
    b.Grid(10, 10, 10);
    b.abcType = 2;
    b.vacuumBox = false;
    b.AddCylinder(3, 4.5f, 5.5f, 1.5e-3f, 1, 8, 3.0f);
    b.AddBox(0, 10, 0, 10, 0, 10, 1.0f);
    b.AddCylinder(1, 5.0f, 5.0f, 1e-3f, 2, 6, 2.0f);
    b.AddBox(1, 4, 1, 4, 1, 4, 2.2f);
    ASSERT_TRUE(b.Write("in_par_m.dat"));
    CReadPar file("in_par_m.dat");
    ASSERT_EQ(file.Write(), 1);
    const std::string original = ReadTextFile("in_par_m.dat");
    {
        ParameterSheetPass pass("Sheet", file, errors, 1, kMainSheetPages, 0);
        EXPECT_EQ(CheckPagesAfterOk(pass, errors), 0);
        pass.CopyBack(file);
        ASSERT_EQ(file.Write(), 1);
        EXPECT_EQ(ReadTextFile("in_par_m.dat"), original);
    }
    ParameterSheetPass pass("Sheet", file, errors, 1, kMainSheetPages, 0);
    auto& boxes = static_cast<CNormalDielectricDlg&>(*pass.Page(PAGE_NORMAL_DIELECTRIC));
    boxes.m_normalDielectricCount = 3;
    boxes.m_normalDielectricIs[3] = 5, boxes.m_normalDielectricIe[3] = 6;
    boxes.m_normalDielectricJs[3] = 5, boxes.m_normalDielectricJe[3] = 6;
    boxes.m_normalDielectricKs[3] = 5, boxes.m_normalDielectricKe[3] = 6;
    boxes.m_normalDielectricEps[3] = boxes.m_normalDielectricMu[3] = 4.0f;
    EXPECT_EQ(CheckPagesAfterOk(pass, errors), 0);
    pass.CopyBack(file);
    ASSERT_EQ(file.diel_no, 5);
    EXPECT_EQ(std::vector<int>(file.diel_type, file.diel_type + 5), (std::vector<int>{3, 0, 1, 0, 0}));
}

} // namespace
