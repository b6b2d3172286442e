// The two cylinder pages on a sheet, Cylindrical Dielectric and Cylindrical PEC: the handlers of
// their lists as scripts (the dielectric X list in full, the other lists where they differ), the
// pending errors they show and the checks after OK of their three lists, in one table for both.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <vector>

#include "CylindricalDielectricDlg.h"
#include "CylindricalPECDlg.h"
#include "Format.h"
#include "PageChecks.h"
#include "PageTestSupport.h"
#include "ParamFileBuilder.h"
#include "ParameterPages.h"
#include "ReadPar.h"
#include "Resource.h"

namespace {

// Tests two property pages that each hold three lists of cylinders, one per axis, through a single
// set of helpers. A test opens a pass with two known cylinders on each list, runs scripted edits
// and clicks on the shown page, and then compares the list lines, the page's arrays and the
// sheet's mirror of them. Further tables feed pending error codes in and read codes back from the
// checks after OK. The helpers reach either page's arrays through a struct of pointers, so the
// rows need only a kind and a list index. The kind also serves as an index into the starting data,
// so its values must stay 0 and 1.
enum Kind { kDielectric, kPEC };

// A cylinder of either page; the permittivity, the losses and the permeability are the
// dielectric's only.
struct Cylinder {
    // The centre in the plane across the axis, and the radius; l1 and l2 below are the first and
    // last grid line along the axis.
    float c1, c2, radius;
    int l1, l2;
    // The defaults let the PEC rows leave these four out of their initialisers.
    float eps = 0.0f, loss = 0.0f, mu = 0.0f, lossH = 0.0f;
};

// Pointers to the count and the arrays of one list of a page. They point into the page object
// itself, so a write through them changes the page, and they must not be used after the pass that
// owns the page has been replaced.
struct Members {
    int* count;
    float *c1, *c2, *radius;
    int *l1, *l2;
    // Null for a PEC list, which has no such arrays. Test one of them before using any: they are
    // either all set or all null.
    float *eps = nullptr, *loss = nullptr, *mu = nullptr, *lossH = nullptr;
};
// List 0 is X, 1 is Y, and any other index gives Z. The initialisers go by position, and
// neighbouring members share a type, so two swapped arrays would still compile.
Members Of(CCylindricalDielectricDlg& p, int l)
{
    if (l == 0)
        return {&p.m_cylindricalDielectricXCount, p.m_cylindricalDielectricXC1, p.m_cylindricalDielectricXC2,
                p.m_cylindricalDielectricXRadius, p.m_cylindricalDielectricXL1, p.m_cylindricalDielectricXL2,
                p.m_cylindricalDielectricXEps, p.m_cylindricalDielectricXLoss, p.m_cylindricalDielectricXMu,
                p.m_cylindricalDielectricXLossH};
    if (l == 1)
        return {&p.m_cylindricalDielectricYCount, p.m_cylindricalDielectricYC1, p.m_cylindricalDielectricYC2,
                p.m_cylindricalDielectricYRadius, p.m_cylindricalDielectricYL1, p.m_cylindricalDielectricYL2,
                p.m_cylindricalDielectricYEps, p.m_cylindricalDielectricYLoss, p.m_cylindricalDielectricYMu,
                p.m_cylindricalDielectricYLossH};
    return {&p.m_cylindricalDielectricZCount, p.m_cylindricalDielectricZC1, p.m_cylindricalDielectricZC2,
            p.m_cylindricalDielectricZRadius, p.m_cylindricalDielectricZL1, p.m_cylindricalDielectricZL2,
            p.m_cylindricalDielectricZEps, p.m_cylindricalDielectricZLoss, p.m_cylindricalDielectricZMu,
            p.m_cylindricalDielectricZLossH};
}
// Leaves the last four pointers at their null defaults, which is how Put tells a PEC list from a
// dielectric one.
Members Of(CCylindricalPECDlg& p, int l)
{
    if (l == 0)
        return {&p.m_cylindricalPECXCount, p.m_cylindricalPECXC1, p.m_cylindricalPECXC2, p.m_cylindricalPECXRadius,
                p.m_cylindricalPECXL1, p.m_cylindricalPECXL2};
    if (l == 1)
        return {&p.m_cylindricalPECYCount, p.m_cylindricalPECYC1, p.m_cylindricalPECYC2, p.m_cylindricalPECYRadius,
                p.m_cylindricalPECYL1, p.m_cylindricalPECYL2};
    return {&p.m_cylindricalPECZCount, p.m_cylindricalPECZC1, p.m_cylindricalPECZC2, p.m_cylindricalPECZRadius,
            p.m_cylindricalPECZL1, p.m_cylindricalPECZL2};
}
// Writes cylinder n into the arrays and leaves the count alone. Cylinders are numbered from 1, as
// on the page, so n is used as the index directly.
void Put(const Members& m, int n, const Cylinder& c)
{
    m.c1[n] = c.c1, m.c2[n] = c.c2, m.radius[n] = c.radius, m.l1[n] = c.l1, m.l2[n] = c.l2;
    // This one test covers all four arrays, since they are set together.
    if (m.eps)
        m.eps[n] = c.eps, m.loss[n] = c.loss, m.mu[n] = c.mu, m.lossH[n] = c.lossH;
}

// Two cylinders on each list of either page.
const Cylinder kTwo[2][2] = {
    {{2.5f, 3.0f, 1e-3f, 0, 4, 2.2f, 0.1f, 2.0f, 0.0f}, {5.0f, 5.0f, 2.0f, 1, 9, 4.0f, 0.0f, 1.0f, 0.0f}},
    {{12.5f, 7.0f, 2.25f, 10, 40}, {5.0f, 5.0f, 1.0f, 1, 9}},
};
// The expected lines of the two starting cylinders. Numbers have two decimals, padded to five
// characters, so the radius of 0.001 reads 0.00 here. The permeability and the magnetic loss do
// not appear in a line and have to be checked in the arrays.
const char* const kDielectricLine1 = "1\t 2.50\t 3.00\t 0.00\t0\t4\t 2.20\t 0.10";
const char* const kDielectricLine2 = "2\t 5.00\t 5.00\t 2.00\t1\t9\t 4.00\t 0.00";
const char* const kPECLine1 = "1\t12.50\t 7.00\t 2.25\t10\t40";
const char* const kPECLine2 = "2\t 5.00\t 5.00\t 1.00\t1\t9";
// The one message for any value a Change refuses; it does not say which field was wrong, so the
// rows below break one rule at a time.
const char* const kBad = "The input parameters contain error !!";

// Per dielectric list: Number, its Change, No, list, c_1, c_2, radius, l_1, l_2, eps, loss, Change,
// Delete.
constexpr int kIds[3][13] = {
    {IDC_CYL_DIEL_X_NUMBER, IDC_CYL_DIEL_X_NUMBER_CHANGE, IDC_CYL_DIEL_X_NO, IDC_CYL_DIEL_X_LIST, IDC_CYL_DIEL_X_C1,
     IDC_CYL_DIEL_X_C2, IDC_CYL_DIEL_X_RADIUS, IDC_CYL_DIEL_X_L1, IDC_CYL_DIEL_X_L2, IDC_CYL_DIEL_X_EPS,
     IDC_CYL_DIEL_X_LOSS, IDC_CYL_DIEL_X_CHANGE, IDC_CYL_DIEL_X_DELETE},
    {IDC_CYL_DIEL_Y_NUMBER, IDC_CYL_DIEL_Y_NUMBER_CHANGE, IDC_CYL_DIEL_Y_NO, IDC_CYL_DIEL_Y_LIST, IDC_CYL_DIEL_Y_C1,
     IDC_CYL_DIEL_Y_C2, IDC_CYL_DIEL_Y_RADIUS, IDC_CYL_DIEL_Y_L1, IDC_CYL_DIEL_Y_L2, IDC_CYL_DIEL_Y_EPS,
     IDC_CYL_DIEL_Y_LOSS, IDC_CYL_DIEL_Y_CHANGE, IDC_CYL_DIEL_Y_DELETE},
    {IDC_CYL_DIEL_Z_NUMBER, IDC_CYL_DIEL_Z_NUMBER_CHANGE, IDC_CYL_DIEL_Z_NO, IDC_CYL_DIEL_Z_LIST, IDC_CYL_DIEL_Z_C1,
     IDC_CYL_DIEL_Z_C2, IDC_CYL_DIEL_Z_RADIUS, IDC_CYL_DIEL_Z_L1, IDC_CYL_DIEL_Z_L2, IDC_CYL_DIEL_Z_EPS,
     IDC_CYL_DIEL_Z_LOSS, IDC_CYL_DIEL_Z_CHANGE, IDC_CYL_DIEL_Z_DELETE},
};
// Names for the columns of kIds. The order must follow the table's, and the PEC table has fewer
// columns in another layout, so these names do not fit it.
enum { kNumber, kNumberChange, kNo, kList, kC1, kC2, kRadius, kL1, kL2, kEps, kLoss, kChange, kDelete };
// Per PEC list: No, list, c_1, c_2, radius, l_1, l_2, Change.
constexpr int kPECIds[3][8] = {
    {IDC_CYL_PEC_X_NO, IDC_CYL_PEC_X_LIST, IDC_CYL_PEC_X_C1, IDC_CYL_PEC_X_C2, IDC_CYL_PEC_X_RADIUS, IDC_CYL_PEC_X_L1,
     IDC_CYL_PEC_X_L2, IDC_CYL_PEC_X_CHANGE},
    {IDC_CYL_PEC_Y_NO, IDC_CYL_PEC_Y_LIST, IDC_CYL_PEC_Y_C1, IDC_CYL_PEC_Y_C2, IDC_CYL_PEC_Y_RADIUS, IDC_CYL_PEC_Y_L1,
     IDC_CYL_PEC_Y_L2, IDC_CYL_PEC_Y_CHANGE},
    {IDC_CYL_PEC_Z_NO, IDC_CYL_PEC_Z_LIST, IDC_CYL_PEC_Z_C1, IDC_CYL_PEC_Z_C2, IDC_CYL_PEC_Z_RADIUS, IDC_CYL_PEC_Z_L1,
     IDC_CYL_PEC_Z_L2, IDC_CYL_PEC_Z_CHANGE},
};

class CylinderPageTest : public PageTestBase {
protected:
    CylinderPageTest() : PageTestBase({IDD_CYLINDRICAL_DIELECTRIC_DELETE, IDD_CYLINDRICAL_PEC_DELETE}) {}

    // The same number selects the page to open and is what the checks after OK return when that
    // page fails.
    static int PageNumber(Kind kind)
    {
        return kind == kDielectric ? PAGE_CYLINDRICAL_DIELECTRIC : PAGE_CYLINDRICAL_PEC;
    }
    static CCylindricalDielectricDlg& Dielectric(ParameterSheetPass& on)
    {
        // The cast is not checked at run time; it holds only while the page number and the class
        // belong together.
        return static_cast<CCylindricalDielectricDlg&>(*on.Page(PAGE_CYLINDRICAL_DIELECTRIC));
    }
    static CCylindricalPECDlg& PEC(ParameterSheetPass& on)
    {
        return static_cast<CCylindricalPECDlg&>(*on.Page(PAGE_CYLINDRICAL_PEC));
    }
    static Members Of(ParameterSheetPass& on, Kind kind, int l)
    {
        // The member function hides the two free functions of the same name, so they have to be
        // called with the scope operator.
        return kind == kDielectric ? ::Of(Dielectric(on), l) : ::Of(PEC(on), l);
    }
    // `pass` at the page, two cylinders on each list, changed by `edit` before the sheet opens.
    // The dielectric's set has 10 cells along each axis, the PEC's 40 (room for its first
    // cylinder's 10 .. 40).
    void Open(Kind kind, const std::function<void(ParameterSheetPass&)>& edit = {})
    {
        ParamFileBuilder b;
        const int cells = kind == kDielectric ? 10 : 40;
        b.Grid(cells, cells, cells);
        // The grid size matters beyond this page: the checks after OK compare a cylinder's l_2
        // with the number of cells along its axis.
        WriteSet(b);
        pass = NewPass(PageNumber(kind));
        for (int l = 0; l < 3; ++l) {
            // Both cylinders go into slots 1 and 2 of each list, so a test can pick any list and
            // find the same data there.
            const Members m = Of(*pass, kind, l);
            *m.count = 2;
            Put(m, 1, kTwo[kind][0]);
            Put(m, 2, kTwo[kind][1]);
        }
        // Run last, so that a test can override the count or the values just set. An empty
        // function must be skipped, because calling it would throw.
        if (edit)
            edit(*pass);
    }
    // The pending codes and item texts of a page's three lists.
    std::array<int*, 3> Codes(Kind kind)
    {
        // The array follows the list index, X, Y, Z. The pointers lead into the fixture's errors
        // object, so the same call serves to set a pending code before the sheet opens and to read
        // the code a check has left.
        if (kind == kDielectric)
            return {&errors.m_errCylindricalDielectricX, &errors.m_errCylindricalDielectricY,
                    &errors.m_errCylindricalDielectricZ};
        return {&errors.m_errCylindricalPECX, &errors.m_errCylindricalPECY, &errors.m_errCylindricalPECZ};
    }
    std::array<CString*, 3> Texts(Kind kind)
    {
        // The text holds the number of the cylinder the code is about, for example "2"; for a
        // wrong count there is no such cylinder.
        if (kind == kDielectric)
            return {&errors.m_strCylindricalDielectricXNo, &errors.m_strCylindricalDielectricYNo,
                    &errors.m_strCylindricalDielectricZNo};
        return {&errors.m_strCylindricalPECXNo, &errors.m_strCylindricalPECYNo, &errors.m_strCylindricalPECZNo};
    }
};

// Cylinder 2 of the dielectric list typed and stored.
std::vector<PageStep> Store(int l, std::array<const char*, 7> v)
{
    // The values are c_1, c_2, radius, l_1, l_2, eps and loss in that order. The permeability and
    // the magnetic loss have no step, so whatever happens to them is the handler's doing.
    const int* ids = kIds[l];
    return {Type(ids[kNo], "2"),     Type(ids[kC1], v[0]),  Type(ids[kC2], v[1]),   Type(ids[kRadius], v[2]),
            Type(ids[kL1], v[3]),    Type(ids[kL2], v[4]),  Type(ids[kEps], v[5]),  Type(ids[kLoss], v[6]),
            Click(ids[kChange])};
}

// One script on one list and what must be left afterwards. The number of expected lines also picks
// extra checks in the test: one line is taken for a deletion and four for a growth from 2 to 4, so
// a new row of either size must fit those checks.
const struct DielectricCase {
    const char* name;
    int list;
    // Empty for the row that only opens the page; the mirror is then not compared.
    std::vector<PageStep> steps;
    // The message that must appear, or null for none. A row with a message is one where the page
    // refuses the input, so its lines stay as they were.
    const char* box;
    std::vector<std::string> lines;
    bool stored; // cylinder 2 stored anew, its permeability set to 1
} kDielectricCases[] = {
    {"opened", 0, {}, nullptr, {kDielectricLine1, kDielectricLine2}, false},
    {"store sets mu 1", 0, Store(0, {"1.234", "0", "0.5", "0", "0", "100", "10"}), nullptr,
     {kDielectricLine1, "2\t 1.23\t 0.00\t 0.50\t0\t0\t100.00\t10.00"}, true},
    {"store the largest centre and radius", 0, Store(0, {"1000", "1000", "1000", "3", "3", "1", "0"}), nullptr,
     {kDielectricLine1, "2\t1000.00\t1000.00\t1000.00\t3\t3\t 1.00\t 0.00"}, true},
    {"radius 0", 0, Store(0, {"1", "1", "0", "0", "4", "1", "0"}), kBad, {kDielectricLine1, kDielectricLine2}, false},
    {"eps 100.5", 0, Store(0, {"1", "1", "1", "0", "4", "100.5", "0"}), kBad, {kDielectricLine1, kDielectricLine2},
     false},
    {"loss 10.5", 0, Store(0, {"1", "1", "1", "0", "4", "1", "10.5"}), kBad, {kDielectricLine1, kDielectricLine2},
     false},
    {"c_1 above 1000", 0, Store(0, {"1000.5", "1", "1", "0", "4", "1", "0"}), kBad,
     {kDielectricLine1, kDielectricLine2}, false},
    {"l_1 above l_2", 0, Store(0, {"1", "1", "1", "5", "4", "1", "0"}), kBad, {kDielectricLine1, kDielectricLine2},
     false},
    {"l_2 1000", 0, Store(0, {"1", "1", "1", "0", "1000", "1", "0"}), kBad, {kDielectricLine1, kDielectricLine2},
     false},
    {"grow 2 to 4: every field 0", 0, {Type(IDC_CYL_DIEL_X_NUMBER, "4"), Click(IDC_CYL_DIEL_X_NUMBER_CHANGE)}, nullptr,
     {kDielectricLine1, kDielectricLine2, "3\t 0.00\t 0.00\t 0.00\t0\t0\t 0.00\t 0.00",
      "4\t 0.00\t 0.00\t 0.00\t0\t0\t 0.00\t 0.00"},
     false},
    {"count 31", 0, {Type(IDC_CYL_DIEL_X_NUMBER, "31"), Click(IDC_CYL_DIEL_X_NUMBER_CHANGE)},
     "Must be between 1 and 30", {kDielectricLine1, kDielectricLine2}, false},
    {"delete the first", 0, {Type(IDC_CYL_DIEL_X_NO, "1"), Click(IDC_CYL_DIEL_X_DELETE)}, nullptr,
     {"1\t 5.00\t 5.00\t 2.00\t1\t9\t 4.00\t 0.00"}, false},
    {"Y: store", 1, Store(1, {"1", "2", "3", "4", "5", "6", "7"}), nullptr,
     {kDielectricLine1, "2\t 1.00\t 2.00\t 3.00\t4\t5\t 6.00\t 7.00"}, true},
    {"Z: l_1 above l_2", 2, Store(2, {"1", "1", "1", "9", "4", "1", "0"}), kBad, {kDielectricLine1, kDielectricLine2},
     false},
};

TEST_F(CylinderPageTest, DielectricHandlersLinesAndMirror)
{
    for (const DielectricCase& c : kDielectricCases) {
        SCOPED_TRACE(c.name);
        // Announced before the page is shown, because the box comes up while the steps run.
        if (c.box)
            ui.Expect(c.box);
        // Cylinder 2 starts with mu 3, so that a store shows in it.
        Open(kDielectric, [](ParameterSheetPass& on) {
            for (int l = 0; l < 3; ++l)
                Of(on, kDielectric, l).mu[2] = 3.0f;
        });
        std::vector<std::string> lines;
        ShowAs<CCylindricalDielectricDlg>(*pass, [&](CCylindricalDielectricDlg& page) {
            // The lines have to be read inside this callback, while the page's window and its list
            // box still exist.
            RunSteps(page, c.steps);
            lines = ListBoxLines(page, kIds[c.list][kList]);
        });
        EXPECT_EQ(lines, c.lines);
        // The arrays belong to the page object, which the pass still holds after the window has
        // closed.
        const Members m = Of(*pass, kDielectric, c.list);
        // Cylinder 2 has moved down to slot 1 and must have brought its permeability of 3 along;
        // cylinder 1 had 2, so a shift that forgot this array would show.
        if (c.lines.size() == 1) {
            EXPECT_EQ(m.mu[1], 3.0f) << "the hidden fields move with their cylinder";
        } else {
            // The three possible sources differ: 1 is set by a store, 3 was put in before the page
            // opened, and 2 belongs to cylinder 1.
            EXPECT_EQ(m.mu[2], c.stored ? 1.0f : 3.0f);
        }
        if (c.lines.size() == 4) {
            EXPECT_EQ(m.mu[3], 0.0f) << "a grown cylinder has mu 0 too";
        }
        if (!c.steps.empty() && !c.box) {
            // The mirror's block of the list follows, hidden fields included.
            CParameter& s = pass->Sheet();
            const int* counts[3] = {&s.m_cylindricalDielectricXCount, &s.m_cylindricalDielectricYCount,
                                    &s.m_cylindricalDielectricZCount};
            const float* mus[3] = {s.m_cylindricalDielectricXMu, s.m_cylindricalDielectricYMu,
                                   s.m_cylindricalDielectricZMu};
            // An assertion that stops the test, since the loop below reads both sides up to this
            // count.
            ASSERT_EQ(*counts[c.list], *m.count);
            for (int n = 1; n <= *m.count; ++n)
                EXPECT_EQ(mus[c.list][n], m.mu[n]) << n;
        }
        // The std::string makes this a comparison of the text; two bare pointers would compare
        // addresses.
        if (c.name == std::string("delete the first")) {
            EXPECT_EQ(confirmCaption, "Cylindrical Dielectric Deleting !!");
        }
        // An expected message that never came is still pending here. Clearing the record
        // afterwards keeps one row's boxes from counting for the next.
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        ui.Boxes().Clear();
    }
}

// The edits show every stored digit (a radius of 1 mm is no "0.00"), so a Change pressed without
// an edit stores the cylinder again as it was; a stored line shows the numbers typed, read in
// double precision (1.115 is a little below 1.115 as a double, a little above as a float).
TEST_F(CylinderPageTest, DielectricChangeWithoutAnEditKeepsTheCylinderAndLinesShowTheTypedNumbers)
{
    Open(kDielectric);
    CString radius, c1, eps;
    std::vector<std::string> lines;
    ShowAs<CCylindricalDielectricDlg>(*pass, [&](CCylindricalDielectricDlg& page) {
        DoubleClickListLine(page, kIds[0][kList], 0);
        radius = TextOf(page, kIds[0][kRadius]);
        c1 = TextOf(page, kIds[0][kC1]);
        eps = TextOf(page, kIds[0][kEps]);
        // Nothing was typed since the double click: the values stored now are the edit texts read
        // back. With the line's "0.00" as the radius the page would refuse them.
        ClickControl(page, kIds[0][kChange]);
        RunSteps(page, Store(0, {"5", "5", "2", "1", "9", "1.115", "0"}));
        lines = ListBoxLines(page, kIds[0][kList]);
    });
    EXPECT_EQ(radius, "0.001");
    EXPECT_EQ(c1, " 2.50") << "a value the list's format keeps shows in it";
    EXPECT_EQ(eps, " 2.20");
    const Members m = Of(*pass, kDielectric, 0);
    // Exact comparison on purpose: the text "0.001" has to read back as the very same float.
    EXPECT_EQ(m.radius[1], 1e-3f);
    EXPECT_EQ(m.c1[1], 2.5f);
    EXPECT_EQ(m.c2[1], 3.0f);
    EXPECT_EQ(m.eps[1], 2.2f);
    EXPECT_EQ(m.loss[1], 0.1f);
    EXPECT_EQ(pass->Sheet().m_cylindricalDielectricXRadius[1], 1e-3f);
    // The first line is unchanged, as 0.001 still prints as 0.00. The second shows 1.11 because
    // the double nearest 1.115 lies below it; formatted from the stored float it would be 1.12.
    EXPECT_EQ(lines, (std::vector<std::string>{kDielectricLine1, "2\t 5.00\t 5.00\t 2.00\t1\t9\t 1.11\t 0.00"}));
    EXPECT_EQ(m.eps[2], 1.115f);
}

// Deleting the only cylinder of a list empties its Number box with the No and value boxes.
TEST_F(CylinderPageTest, DeletingTheOnlyDielectricCylinderEmptiesTheNumberBox)
{
    // Only the count is lowered; the list then shows a single line and slot 2 is left over.
    Open(kDielectric, [](ParameterSheetPass& on) { Dielectric(on).m_cylindricalDielectricYCount = 1; });
    CString number, no, radius;
    // Starts as true, so the check below can pass only if the button was really read and found
    // disabled.
    bool numberChange = true;
    ShowAs<CCylindricalDielectricDlg>(*pass, [&](CCylindricalDielectricDlg& page) {
        // The double click selects the cylinder and fills the value boxes, which gives the
        // deletion something to empty.
        RunSteps(page, {DoubleClickLine(kIds[1][kList], 0), Click(kIds[1][kDelete])});
        number = TextOf(page, kIds[1][kNumber]);
        no = TextOf(page, kIds[1][kNo]);
        radius = TextOf(page, kIds[1][kRadius]);
        numberChange = page.GetDlgItem(kIds[1][kNumberChange])->IsWindowEnabled();
    });
    EXPECT_EQ(number, "");
    EXPECT_EQ(no, "");
    EXPECT_EQ(radius, "");
    EXPECT_FALSE(numberChange);
    EXPECT_EQ(pass->Sheet().m_cylindricalDielectricYCount, 0);
}

TEST_F(CylinderPageTest, PECHandlersLinesAndMirror)
{
    // These rows run on the Y list only. An empty list of typed values just opens the page;
    // otherwise all six are typed and Change is pressed.
    const struct {
        const char* name;
        std::vector<const char*> typed; // No, c_1, c_2, radius, l_1, l_2 of the Y list, then Change
        const char* box;
        std::vector<std::string> lines;
    } rows[] = {
        {"opened", {}, nullptr, {kPECLine1, kPECLine2}},
        {"store the bounds the page allows", {"2", "0", "1000", "1000", "0", "0"}, nullptr,
         {kPECLine1, "2\t 0.00\t1000.00\t1000.00\t0\t0"}},
        {"radius 0", {"2", "1", "1", "0", "0", "4"}, kBad, {kPECLine1, kPECLine2}},
        {"l_1 1000", {"2", "1", "1", "1", "1000", "1000"}, kBad, {kPECLine1, kPECLine2}},
        {"c_1 -1", {"2", "-1", "1", "1", "0", "4"}, kBad, {kPECLine1, kPECLine2}},
        {"c_2 1000.5", {"2", "1", "1000.5", "1", "0", "4"}, kBad, {kPECLine1, kPECLine2}},
        {"l_1 above l_2", {"2", "1", "1", "1", "5", "4"}, kBad, {kPECLine1, kPECLine2}},
    };
    // Matches the typed values by position: the first text of a row goes into the first of these
    // boxes.
    const int typedIds[6] = {IDC_CYL_PEC_Y_NO, IDC_CYL_PEC_Y_C1, IDC_CYL_PEC_Y_C2,
                             IDC_CYL_PEC_Y_RADIUS, IDC_CYL_PEC_Y_L1, IDC_CYL_PEC_Y_L2};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        if (r.box)
            ui.Expect(r.box);
        // A fresh pass for each row, so a value stored by one row is not the starting point of the
        // next.
        Open(kPEC);
        std::vector<PageStep> steps;
        for (size_t f = 0; f < r.typed.size(); ++f)
            steps.push_back(Type(typedIds[f], r.typed[f]));
        if (!r.typed.empty())
            steps.push_back(Click(IDC_CYL_PEC_Y_CHANGE));
        std::vector<std::string> lines;
        ShowAs<CCylindricalPECDlg>(*pass, [&](CCylindricalPECDlg& page) {
            RunSteps(page, steps);
            lines = ListBoxLines(page, IDC_CYL_PEC_Y_LIST);
        });
        EXPECT_EQ(lines, r.lines);
        // Reached only by rows that type something and expect no message, that is, by an accepted
        // store.
        if (!r.typed.empty() && !r.box) {
            const CParameter& m = pass->Sheet();
            ASSERT_EQ(m.m_cylindricalPECYCount, 2);
            // The 1000 is the radius of the one accepted row; another accepted row with a
            // different radius would need its own expected value here.
            EXPECT_EQ(m.m_cylindricalPECYRadius[2], 1000.0f) << "the radius goes into the mirror";
        }
        EXPECT_TRUE(ui.Boxes().PendingExpectations().empty());
        ui.Boxes().Clear();
    }
}

// A wire of 0.5 mm radius (in metres, as the radius is) shows every digit in its edit, so a
// Change pressed without an edit stores it again; "0.00" would be refused as a radius of 0.
TEST_F(CylinderPageTest, PECChangeWithoutAnEditKeepsASmallRadius)
{
    Open(kPEC, [](ParameterSheetPass& on) {
        // Cylinder 2 gets values that two decimals cannot hold: 0.0005 would become 0.00 and 1.234
        // would become 1.23.
        PEC(on).m_cylindricalPECZRadius[2] = 5e-4f;
        PEC(on).m_cylindricalPECZC1[2] = 1.234f;
    });
    CString radius, c1;
    std::vector<std::string> lines;
    ShowAs<CCylindricalPECDlg>(*pass, [&](CCylindricalPECDlg& page) {
        DoubleClickListLine(page, IDC_CYL_PEC_Z_LIST, 1);
        radius = TextOf(page, IDC_CYL_PEC_Z_RADIUS);
        c1 = TextOf(page, IDC_CYL_PEC_Z_C1);
        ClickControl(page, IDC_CYL_PEC_Z_CHANGE);
        lines = ListBoxLines(page, IDC_CYL_PEC_Z_LIST);
    });
    EXPECT_EQ(radius, "0.0005");
    // A value that the list's format would cut is shown with all its digits, whereas the 2.50 of
    // the dielectric test keeps the list's form.
    EXPECT_EQ(c1, "1.234");
    EXPECT_EQ(lines, (std::vector<std::string>{kPECLine1, "2\t 1.23\t 5.00\t 0.00\t1\t9"}))
        << "the list keeps its format";
    // The page's array and the sheet's mirror below are both checked, since a Change writes to the
    // two of them.
    EXPECT_EQ(PEC(*pass).m_cylindricalPECZRadius[2], 5e-4f);
    EXPECT_EQ(PEC(*pass).m_cylindricalPECZC1[2], 1.234f);
    EXPECT_EQ(pass->Sheet().m_cylindricalPECZRadius[2], 5e-4f);
}

// A pending code shows its message under the list's caption; the list opens at its last cylinder
// with its Change enabled, the other lists stay closed.
TEST_F(CylinderPageTest, APendingErrorShowsItsMessageUnderTheListsCaption)
{
    // The count message concerns the whole list, so unlike the others it has no line naming a
    // cylinder.
    const char* const kDielectricCount = "The number of cylindrical dielectric should be within 1 and 30 !!";
    const char* const kPECCount = "The number of cylindrical PEC should be within 1 and 30 !!";
    // The same number means different things on the two pages. Codes 1 to 4 agree, but the
    // dielectric has 5 and 6 for epsilon and mu, so its 7 to 12 are the PEC's 5 to 10. For
    // example, l_1 above l_2 is 7 there and 5 here.
    const struct {
        Kind kind;
        int list, code;
        const char* message;
    } rows[] = {
        {kDielectric, 0, 1, kDielectricCount},
        {kDielectric, 0, 2, "No. 1\nc_1 or c_2 can't be zero !!"},
        {kDielectric, 0, 3, "No. 1\nl_1 and l_2 can't both be zero !!"},
        {kDielectric, 0, 4, "No. 1\nRadius can't be zero !!"},
        {kDielectric, 0, 5, "No. 1\nEpsilon can't be zero !!"},
        {kDielectric, 0, 6, "No. 1\nMu can't be zero !!"},
        {kDielectric, 0, 7, "No. 1\nl_1 can't be greater than l_2 !!"},
        {kDielectric, 0, 8, "No. 1\nl_1 must be within 0 and 1000 !!"},
        {kDielectric, 0, 9, "No. 1\nl_2 must be within 0 and 1000 !!"},
        {kDielectric, 0, 10, "No. 1\nc_1 must be within 0 and 1000 !!"},
        {kDielectric, 0, 11, "No. 1\nc_2 must be within 0 and 1000 !!"},
        {kDielectric, 0, 12, "No. 1\nRadius must be within 0 and 1000 !!"},
        {kDielectric, 0, 13, "No. 1\nEpsilon must be within 0 and 100 !!"},
        {kDielectric, 0, 14, "No. 1\nMetal loss must be within 0 and 10 !!"},
        {kDielectric, 1, 1, kDielectricCount},
        {kDielectric, 1, 14, "No. 1\nMetal loss must be within 0 and 10 !!"},
        {kDielectric, 2, 5, "No. 1\nEpsilon can't be zero !!"},
        {kPEC, 0, 1, kPECCount},
        {kPEC, 0, 2, "No. 1\nc_1 or c_2 can't be zero !!"},
        {kPEC, 0, 3, "No. 1\nl_1 and l_2 can't both be zero !!"},
        {kPEC, 0, 4, "No. 1\nRadius can't be zero !!"},
        {kPEC, 0, 5, "No. 1\nl_1 can't be greater than l_2 !!"},
        {kPEC, 0, 6, "No. 1\nl_1 must be within 0 and 1000 !!"},
        {kPEC, 0, 7, "No. 1\nl_2 must be within 0 and 1000 !!"},
        {kPEC, 0, 8, "No. 1\nc_1 must be within 0 and 1000 !!"},
        {kPEC, 0, 9, "No. 1\nc_2 must be within 0 and 1000 !!"},
        {kPEC, 0, 10, "No. 1\nRadius must be within 0 and 1000 !!"},
        {kPEC, 1, 4, "No. 1\nRadius can't be zero !!"},
        {kPEC, 2, 1, kPECCount},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.message);
        // Starts from no errors, so that exactly one list has a pending code and one box is due.
        errors = CParameterErrors();
        *Codes(r.kind)[size_t(r.list)] = r.code;
        *Texts(r.kind)[size_t(r.list)] = r.code == 1 ? "" : "1";
        // The code is set and the message announced before the sheet is shown, because the box
        // appears as the page opens.
        ui.Expect(r.message);
        Open(r.kind);
        CString no;
        bool open[3] = {};
        ShowSheet(*pass, [&](CPropertySheet&, CPropertyPage& page) {
            // In the PEC table column 0 is the No box, and column 7, used below, is the Change
            // button.
            no = TextOf(page, r.kind == kDielectric ? kIds[r.list][kNo] : kPECIds[r.list][0]);
            // An enabled Change button is the sign that a list is open.
            for (int l = 0; l < 3; ++l)
                open[l] = page.GetDlgItem(r.kind == kDielectric ? kIds[l][kChange] : kPECIds[l][7])->IsWindowEnabled();
        });
        const auto boxes = ui.Boxes().Boxes();
        // Stops the test here if there is no box, as the next line reads the first one.
        ASSERT_EQ(boxes.size(), 1u);
        // The list index picks the letter: list 1 of the dielectric gives "Normal-to-Y cylindrical
        // dielectric".
        EXPECT_EQ(boxes[0].caption, Fmt("Normal-to-%c cylindrical %s", "XYZ"[r.list],
                                        r.kind == kDielectric ? "dielectric" : "PEC"));
        // The message names cylinder 1, yet the list opens at cylinder 2: the selection does not
        // follow the error.
        EXPECT_EQ(no, "2") << "the last cylinder";
        for (int l = 0; l < 3; ++l)
            EXPECT_EQ(open[l], l == r.list) << l;
        ui.Boxes().Clear();
    }
}

// The checks after OK of both pages: cylinder 2 of the list changed, or the list's count.
TEST_F(CylinderPageTest, TheChecksAfterOkOfTheThreeListsOfBothPages)
{
    // A NaN makes every ordered comparison false, so a test for "below 0 or at least 1000" alone
    // would let it through. The rows with it demand the code of the field's range check.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    using Change = std::function<void(Cylinder&)>;
    // The test calls the change for each row without asking whether there is one, so rows that
    // change nothing need a function that does nothing.
    const Change none = [](Cylinder&) {};
    // The limits are narrower than those of the Change buttons: a centre of 0 or 1000, a radius of
    // 1000 and a loss of 10 can be stored on the page, but are refused here. A magnetic loss that
    // is not finite has no code of its own and shares 6 with mu. For the PEC, l_2 = 1000 gives 7
    // and 999 gives 11, so the fixed range is tested before the number of cells.
    const struct {
        Kind kind;
        const char* name;
        int list;
        Change change; // of cylinder 2
        int count;     // -2 keeps 2
        // The code expected for the list; 0 means that the check passes.
        int code;
    } rows[] = {
        {kDielectric, "pass", 0, none, -2, 0},
        {kDielectric, "no cylinders", 0, none, 0, 0},
        {kDielectric, "31 cylinders", 0, none, 31, 1},
        {kDielectric, "c_1 0", 0, [](Cylinder& c) { c.c1 = 0.0f; }, -2, 2},
        {kDielectric, "l_1 = l_2 = 0", 0, [](Cylinder& c) { c.l1 = c.l2 = 0; }, -2, 3},
        {kDielectric, "radius 0", 0, [](Cylinder& c) { c.radius = 0.0f; }, -2, 4},
        {kDielectric, "eps 0", 0, [](Cylinder& c) { c.eps = 0.0f; }, -2, 5},
        {kDielectric, "mu 0", 0, [](Cylinder& c) { c.mu = 0.0f; }, -2, 6},
        {kDielectric, "l_1 above l_2", 0, [](Cylinder& c) { c.l1 = 5, c.l2 = 4; }, -2, 7},
        {kDielectric, "l_1 negative", 0, [](Cylinder& c) { c.l1 = -1; }, -2, 8},
        {kDielectric, "l_2 1000", 0, [](Cylinder& c) { c.l2 = 1000; }, -2, 9},
        {kDielectric, "c_1 1000", 0, [](Cylinder& c) { c.c1 = 1000.0f; }, -2, 10},
        {kDielectric, "c_2 negative", 0, [](Cylinder& c) { c.c2 = -1.0f; }, -2, 11},
        {kDielectric, "radius 1000", 0, [](Cylinder& c) { c.radius = 1000.0f; }, -2, 12},
        {kDielectric, "eps 100", 0, [](Cylinder& c) { c.eps = 100.0f; }, -2, 13},
        {kDielectric, "loss 10", 0, [](Cylinder& c) { c.loss = 10.0f; }, -2, 14},
        {kDielectric, "l_1 = l_2 passes", 0, [](Cylinder& c) { c.l1 = c.l2 = 4; }, -2, 0},
        {kDielectric, "c_1 nan", 0, [](Cylinder& c) { c.c1 = nan; }, -2, 10},
        {kDielectric, "radius inf", 0, [](Cylinder& c) { c.radius = inf; }, -2, 12},
        {kDielectric, "eps nan", 0, [](Cylinder& c) { c.eps = nan; }, -2, 13},
        {kDielectric, "loss -inf", 0, [](Cylinder& c) { c.loss = -inf; }, -2, 14},
        {kDielectric, "mu nan", 0, [](Cylinder& c) { c.mu = nan; }, -2, 6},
        {kDielectric, "magnetic loss inf", 0, [](Cylinder& c) { c.lossH = inf; }, -2, 6},
        {kDielectric, "Y: eps 0", 1, [](Cylinder& c) { c.eps = 0.0f; }, -2, 5},
        {kDielectric, "Z: 31 cylinders", 2, none, 31, 1},
        {kPEC, "pass", 0, none, -2, 0},
        {kPEC, "no cylinders", 0, none, 0, 0},
        {kPEC, "31 cylinders", 0, none, 31, 1},
        {kPEC, "c_1 0", 0, [](Cylinder& c) { c.c1 = 0.0f; }, -2, 2},
        {kPEC, "l_1 = l_2 = 0", 0, [](Cylinder& c) { c.l1 = c.l2 = 0; }, -2, 3},
        {kPEC, "radius 0", 0, [](Cylinder& c) { c.radius = 0.0f; }, -2, 4},
        {kPEC, "l_1 above l_2", 0, [](Cylinder& c) { c.l1 = 5, c.l2 = 4; }, -2, 5},
        {kPEC, "l_1 negative", 0, [](Cylinder& c) { c.l1 = -1; }, -2, 6},
        {kPEC, "l_2 1000", 0, [](Cylinder& c) { c.l2 = 1000; }, -2, 7},
        {kPEC, "c_1 1000", 0, [](Cylinder& c) { c.c1 = 1000.0f; }, -2, 8},
        {kPEC, "c_2 1000", 0, [](Cylinder& c) { c.c2 = 1000.0f; }, -2, 9},
        {kPEC, "radius 1000", 0, [](Cylinder& c) { c.radius = 1000.0f; }, -2, 10},
        {kPEC, "c_2 nan", 0, [](Cylinder& c) { c.c2 = nan; }, -2, 9},
        {kPEC, "radius nan", 0, [](Cylinder& c) { c.radius = nan; }, -2, 10},
        {kPEC, "Y: radius 0", 1, [](Cylinder& c) { c.radius = 0.0f; }, -2, 4},
        {kPEC, "Z: l_2 1000", 2, [](Cylinder& c) { c.l2 = 1000; }, -2, 7},
        // The extent along the cylinder's own axis against that axis' cells.
        {kPEC, "l_2 at imax", 0, [](Cylinder& c) { c.l2 = 40; }, -2, 0},
        {kPEC, "l_2 past imax", 0, [](Cylinder& c) { c.l2 = 41; }, -2, 11},
        {kPEC, "Z: l_2 past kmax", 2, [](Cylinder& c) { c.l2 = 999; }, -2, 11},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(Fmt("%s: %s", r.kind == kDielectric ? "dielectric" : "PEC", r.name));
        // Cleared for each row, since a code left from the row before would be taken for a result
        // of this one.
        errors = CParameterErrors();
        Open(r.kind, [&](ParameterSheetPass& on) {
            const Members m = Of(on, r.kind, r.list);
            // A copy, so the shared starting data stays as it is for the following rows.
            Cylinder second = kTwo[r.kind][1];
            r.change(second);
            Put(m, 2, second);
            // Applied after the cylinder is written. With a count of 0 the two cylinders are still
            // in the arrays, and the list must pass all the same.
            if (r.count != -2)
                *m.count = r.count;
        });
        // The result is 0 when all pages pass, otherwise the number of the page at fault.
        EXPECT_EQ(CheckPagesAfterOk(*pass, errors), r.code == 0 ? 0 : PageNumber(r.kind));
        // The other two lists hold valid cylinders, so a code there would mean that an error was
        // recorded for the wrong axis.
        for (int l = 0; l < 3; ++l)
            EXPECT_EQ(*Codes(r.kind)[size_t(l)], l == r.list ? r.code : 0) << l;
        // Code 1 is about the count and names no cylinder; from 2 on the text must name cylinder
        // 2, the only one changed.
        if (r.code > 1) {
            EXPECT_EQ(*Texts(r.kind)[size_t(r.list)], "2");
        }
    }
}

} // namespace
