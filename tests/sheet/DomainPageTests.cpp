// The Domain page on a sheet filled from a parameter set: the framework's refusals, the pending
// errors it shows when it opens, the boundary states and what goes back into the set; the
// sheet's mirror and the helpers of the page rows.
#include <gtest/gtest.h>

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>

#include "DomainDlg.h"
#include "FDTDParameterDlg.h"
#include "LayerAccess.h"
#include "ParamFileBuilder.h"
#include "ObservationDlg.h"
#include "ParameterPages.h"
#include "ReadPar.h"
#include "Resource.h"
#include "WindowTestSupport.h"

namespace {

class DomainPageTest : public WindowTest {
protected:
    // Shows the sheet for the file that the builder writes; the script drives it.
    void Show(const ParamFileBuilder& b, const std::function<void(CPropertySheet&, CDomainDlg&)>& script,
              int circuitCode = 1)
    {
        ASSERT_TRUE(b.Write("in_par_m.dat"));
        set = std::make_unique<CReadPar>("in_par_m.dat");
        pass = std::make_unique<ParameterSheetPass>("Sheet", *set, errors, circuitCode, kMainSheetPages, 0);
        ui.OnDialog(IDD_PROPERTY_SHEET, [&, script](CDialog& dlg) {
            auto& sheet = static_cast<CPropertySheet&>(dlg);
            script(sheet, static_cast<CDomainDlg&>(*sheet.GetActivePage()));
        });
        result = pass->Sheet().DoModal();
    }
    static CWnd& Control(CDomainDlg& page, int id) { return *page.GetDlgItem(id); }

    CParameterErrors errors;
    std::unique_ptr<CReadPar> set;
    std::unique_ptr<ParameterSheetPass> pass;
    INT_PTR result = 0;
};

struct Refusal {
    const char* name;
    int abcType; // 3 leaves the layers edit enabled
    int control;
    const char* text;
    const char* message;
};
const Refusal kRefusals[] = {
    {"letters", 1, IDC_IMAX, "abc", "Please enter an integer."},
    {"empty", 1, IDC_JMAX, "", "Please enter an integer."},
    {"trailing garbage", 1, IDC_NMAX, "12x", "Please enter an integer."},
    {"beyond int", 1, IDC_KMAX, "99999999999", "Please enter an integer."},
    {"negative size", 1, IDC_JMAX, "-1", "Please enter an integer between 0 and 1000000."},
    {"too many steps", 1, IDC_NMAX, "1000001", "Please enter an integer between 0 and 1000000."},
    {"no PML layer", 3, IDC_PML_LAYERS, "0", "Please enter an integer between 1 and 24."},
    {"too many PML layers", 3, IDC_PML_LAYERS, "25", "Please enter an integer between 1 and 24."},
    {"stored layers out of range", 1, -1, nullptr, "Please enter an integer between 1 and 24."},
};

// OK with a refused value keeps the sheet open on the page, the edit focused; Cancel then ends it
// without reading anything.
TEST_F(DomainPageTest, RefusedValuesKeepTheSheetOpenWithTheEditFocused)
{
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.name);
        ParamFileBuilder b;
        b.abcType = r.abcType;
        // A layer count outside 1..24 stands in the disabled edit until "Mur" is clicked.
        if (r.control < 0)
            b.pmlLayers = 30;
        const int focused = r.control < 0 ? IDC_PML_LAYERS : r.control;
        ui.Expect(r.message);
        bool stayed = false;
        bool focusedThere = false;
        Show(b, [&](CPropertySheet& sheet, CDomainDlg& page) {
            if (r.text)
                Control(page, r.control).SetWindowText(r.text);
            ClickControl(sheet, IDOK);
            stayed = sheet.IsModalRunning();
            QWidget* edit = AfxWidget(Control(page, focused));
            focusedThere = edit->window()->focusWidget() == edit;
            ClickControl(sheet, IDCANCEL);
        });
        EXPECT_TRUE(stayed);
        // A disabled edit cannot take the focus.
        if (r.control >= 0) {
            EXPECT_TRUE(focusedThere);
        }
        EXPECT_EQ(result, IDCANCEL);
        ui.Boxes().Clear();
    }
}

struct Pending {
    int errDomain;
    int errPMLLayers;
    const char* text;
    const char* caption;
};
const Pending kPending[] = {
    {1, 0, "imax must be within 2 and 1000 !!", "Domain"},
    {2, 0, "jmax must be within 2 and 1000 !!", "Domain"},
    {3, 0, "kmax must be within 2 and 1000 !!", "Domain"},
    {4, 0, "nmax must be within 1 and 1000000 !!", "Domain"},
    {5, 0, "Memory required for this domain size exceeds 20 MB !!", "Domain Size"},
    {0, 1, "Number of PML layers exceeds 12 !", "Domain"},
};

TEST_F(DomainPageTest, PendingErrorsShowWhenThePageOpens)
{
    for (const Pending& p : kPending) {
        SCOPED_TRACE(p.text);
        errors.m_errDomain = p.errDomain;
        errors.m_errPMLLayers = p.errPMLLayers;
        ui.Expect(p.text);
        Show(ParamFileBuilder(), [](CPropertySheet& sheet, CDomainDlg&) { ClickControl(sheet, IDCANCEL); });
        const auto boxes = ui.Boxes().Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, p.caption);
        EXPECT_EQ(boxes[0].flags & MB_ICONMASK, MB_ICONERROR);
        ui.Boxes().Clear();
    }
}

// The boundary: a stored second-order Mur shows Mur and comes back second order, since the solver
// runs that order for it; PML shows with
// its layers editable, and a click on "Mur" writes 6 layers and leaves PML for good.
TEST_F(DomainPageTest, BoundaryStatesAndWhatComesBack)
{
    struct Row {
        int abcType;
        bool clickMur;
        int radio;
        bool layersEnabled;
        int storedType;
        int storedLayers;
    } rows[] = {
        {2, false, 0, false, 2, 9},
        {3, false, 1, true, 3, 9},
        {3, true, 1, true, 1, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.abcType * 10 + row.clickMur);
        ParamFileBuilder b;
        b.abcType = row.abcType;
        b.pmlLayers = 9;
        int radio = -2;
        bool enabled = false;
        bool afterMur = true;
        CString layersText;
        Show(b, [&](CPropertySheet& sheet, CDomainDlg& page) {
            radio = Control(page, IDC_PML).SendMessage(BM_GETCHECK) ? 1
                    : Control(page, IDC_MUR).SendMessage(BM_GETCHECK)  ? 0
                                                                       : -1;
            enabled = Control(page, IDC_PML_LAYERS).IsWindowEnabled();
            if (row.clickMur) {
                ClickControl(page, IDC_MUR);
                afterMur = Control(page, IDC_PML_LAYERS).IsWindowEnabled();
                layersText = Control(page, IDC_PML_LAYERS).GetWindowText();
            }
            ClickControl(sheet, IDOK);
        });
        ASSERT_EQ(result, IDOK);
        EXPECT_EQ(radio, row.radio);
        EXPECT_EQ(enabled, row.layersEnabled);
        if (row.clickMur) {
            EXPECT_FALSE(afterMur);
            EXPECT_EQ(layersText, "6");
        }
        pass->CopyBack(*set);
        EXPECT_EQ(set->abc_type, row.storedType);
        EXPECT_EQ(set->pml_layers, row.storedLayers);
    }
}

TEST_F(DomainPageTest, TypedValuesGoBackIntoTheSet)
{
    Show(ParamFileBuilder(), [&](CPropertySheet& sheet, CDomainDlg& page) {
        Control(page, IDC_IMAX).SetWindowText(" 5000 ");
        Control(page, IDC_JMAX).SetWindowText("+7");
        Control(page, IDC_KMAX).SetWindowText("0");
        Control(page, IDC_NMAX).SetWindowText("123");
        ClickControl(page, IDC_DEBUG_FLAG);
        ClickControl(sheet, IDOK);
    });
    ASSERT_EQ(result, IDOK);
    pass->CopyBack(*set);
    EXPECT_EQ(set->imax, 5000) << "the page's own range is 0 .. 1000000";
    EXPECT_EQ(set->jmax, 7);
    EXPECT_EQ(set->kmax, 0);
    EXPECT_EQ(set->nmax, 123);
    EXPECT_EQ(set->debug_flag, 1);
}

TEST_F(DomainPageTest, TheReferenceCircuitCannotChangeTheDebugFlag)
{
    bool debugEnabled = true;
    bool sizeEnabled = false;
    Show(ParamFileBuilder(), [&](CPropertySheet& sheet, CDomainDlg& page) {
        debugEnabled = Control(page, IDC_DEBUG_FLAG).IsWindowEnabled();
        sizeEnabled = Control(page, IDC_IMAX).IsWindowEnabled();
        ClickControl(sheet, IDCANCEL);
    }, 2);
    EXPECT_FALSE(debugEnabled);
    EXPECT_TRUE(sizeEnabled);
}

// The sheet: Domain first, no Apply button, the View button on the OK button's row at the tab
// control's left edge; the page reaches the sheet as its top-level parent.
TEST_F(DomainPageTest, SheetLayoutAndTheViewButton)
{
    CRect ok, view, tab;
    CString caption, viewText;
    bool hasApply = true;
    bool stillOpen = false;
    CWnd* top = nullptr;
    // The values pass the View button's tests: it shows the Structural View.
    ui.OnDialog(IDD_PARAMETER_VIEW, [](CDialog& d) { d.EndDialog(IDOK); });
    Show(ParamFileBuilder(), [&](CPropertySheet& sheet, CDomainDlg& page) {
        caption = sheet.GetWindowText();
        sheet.GetDlgItem(IDOK)->GetWindowRect(&ok);
        sheet.GetTabControl()->GetWindowRect(&tab);
        CWnd* button = sheet.GetDlgItem(IDC_SHEET_VIEW);
        ASSERT_NE(button, nullptr);
        button->GetWindowRect(&view);
        viewText = button->GetWindowText();
        hasApply = sheet.GetDlgItem(ID_APPLY_NOW) != nullptr;
        top = page.GetTopLevelParent();
        // The View button's id is also a command of the frame: the click stays in the sheet.
        ClickControl(sheet, IDC_SHEET_VIEW);
        stillOpen = sheet.IsModalRunning();
        ClickControl(sheet, IDCANCEL);
    });
    EXPECT_EQ(caption, "Sheet");
    int builtPages = 0;
    for (const ParameterPageRow& row : ParameterPageRows())
        if (row.make)
            ++builtPages;
    EXPECT_EQ(pass->Sheet().GetPageCount(), builtPages);
    EXPECT_FALSE(hasApply);
    EXPECT_EQ(viewText, "View");
    EXPECT_EQ(view.top, ok.top);
    EXPECT_EQ(view.Height(), ok.Height());
    EXPECT_EQ(view.Width(), ok.Width());
    EXPECT_EQ(view.left, tab.left);
    EXPECT_EQ(top, &pass->Sheet());
    EXPECT_TRUE(stillOpen);
}

// The mirror holds the set's lists 1-based, the band of each source and the progress flags.
TEST_F(DomainPageTest, MirrorHoldsTheSetOneBased)
{
    ParamFileBuilder b;
    b.Grid(6, 5, 4).Steps(99);
    b.dx = {{0, 2, 1.0e-3f}, {2, 6, 2.0e-3f}};
    ParamFileBuilder::Source baseband;
    ParamFileBuilder::Source carrier;
    carrier.f0 = 30.0f;
    carrier.ks = 1;
    b.sources = {baseband, carrier};
    b.AddObservation(3, 1, 1, 1, 1, 0, 4).AddObservation(3, 2, 2, 2, 2, 0, 4).AddObservation(3, 3, 3, 3, 3, 0, 4);
    b.progress1 = 3;
    b.AddPecBox(1, 2, 1, 2, 1, 2);
    Show(b, [](CPropertySheet& sheet, CDomainDlg&) { ClickControl(sheet, IDCANCEL); });
    const CParameter& m = pass->Sheet();
    EXPECT_EQ(m.m_circuitCode, 1);
    EXPECT_EQ(m.m_startPage, 1);
    EXPECT_EQ(m.m_imax, 6);
    EXPECT_EQ(m.m_nmax, 99);
    ASSERT_EQ(m.m_deltaXCount, 2);
    EXPECT_EQ(m.m_deltaXBegin[2], 2);
    EXPECT_EQ(m.m_deltaXEnd[2], 6);
    EXPECT_FLOAT_EQ(m.m_deltaXSize[2], 2.0e-3f);
    ASSERT_EQ(m.m_sourceCount, 2);
    EXPECT_EQ(m.m_sourceKs[2], 1);
    // A 15 ps pulse: 55.77 GHz half width (edge cases of the command).
    EXPECT_EQ(m.m_sourceStartFreq[1], 0.0f);
    EXPECT_NEAR(m.m_sourceStopFreq[1], 55.77, 0.01);
    EXPECT_NEAR(m.m_sourceStartFreq[2], -25.77, 0.01);
    EXPECT_NEAR(m.m_sourceStopFreq[2], 85.77, 0.01);
    ASSERT_EQ(m.m_observationCount, 3);
    EXPECT_EQ(m.m_observationProgress[1], 0);
    EXPECT_EQ(m.m_observationProgress[3], 1);
    EXPECT_EQ(m.m_observationIs[2], 2);
    ASSERT_EQ(m.m_normalPECCount, 1);
    EXPECT_EQ(m.m_normalPECI[7][1], set->normal_pec_i[0][7]);
    EXPECT_EQ(m.m_normalDielectricCount, 1);
}

TEST(ProgressPoints, TheFirstTwoFlaggedItemsInOrder)
{
    struct Row {
        const char* name;
        int flags[6]; // index 0 unused
        int point1, point2;
    } rows[] = {
        {"none", {0, 0, 0, 0, 0, 0}, 0, 0},
        {"only item 3", {0, 0, 0, 1, 0, 0}, 3, 0},
        {"items 1 and 4", {0, 1, 0, 0, 1, 0}, 1, 4},
        {"a third flag has no slot", {0, 0, 1, 1, 0, 1}, 2, 3},
    };
    for (const Row& r : rows) {
        int p1 = -1, p2 = -1;
        ProgressPointsFromFlags(r.flags, 5, p1, p2);
        EXPECT_EQ(p1, r.point1) << r.name;
        EXPECT_EQ(p2, r.point2) << r.name;
    }
}

} // namespace

namespace {

// "FDTD Parameters" (149) is never opened by a command; shown, it has its caption, an empty list,
// and a Close button that leaves it open. Escape ends it.
TEST_F(WindowTest, FDTDParameterDialogShowsItsListAndCloseDoesNothing)
{
    bool shown = false;
    ui.OnDialog(IDD_FDTD_PARAMETER, [&](CDialog& dlg) {
        shown = true;
        CString caption;
        dlg.GetWindowText(caption);
        EXPECT_EQ(std::string(caption), "FDTD Parameters");
        ASSERT_NE(dlg.GetDlgItem(IDC_FDTD_PARAMETER_LIST), nullptr);
        EXPECT_TRUE(ListBoxLines(dlg, IDC_FDTD_PARAMETER_LIST).empty());
        CString close;
        dlg.GetDlgItem(IDC_FDTD_PARAMETER_CLOSE)->GetWindowText(close);
        EXPECT_EQ(std::string(close), "Close");
        ClickControl(dlg, IDC_FDTD_PARAMETER_CLOSE);
        Pump();
        EXPECT_TRUE(dlg.IsWindowVisible());
        PressKey(dlg, VK_ESCAPE);
    });
    CFDTDParameterDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(shown);
}

} // namespace
