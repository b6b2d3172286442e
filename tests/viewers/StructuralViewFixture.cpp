/*
 * Builds small test structures, copies them into the dialog's fixed data arrays, and drives the
 * dialog through its controls while it runs modally. A test hands its body to Run, which fills the
 * dialog first and then calls the body from inside DoModal. The body uses the click, type and zoom
 * helpers to change the view and compares the result with Fit, which recomputes the expected
 * placement from the dialog's client size and grid lines.
 */
#include "StructuralViewFixture.h"

#include <memory>

Structure SmallStructure()
{
    Structure s;
    s.max[0] = 20, s.max[1] = 10, s.max[2] = 6;
    // The segments give a domain of 20 mm in x, 4 * 1 + 6 * 2 = 16 mm in y and 6 * 0.5 = 3 mm in
    // z.
    s.segments[0] = {{0, 20, 1e-3f}};
    s.segments[1] = {{0, 4, 1e-3f}, {4, 10, 2e-3f}};
    s.segments[2] = {{0, 6, 0.5e-3f}};
    s.items = {BoxCorners(2, 3, 1, 5, 6, 3), StripCorners(3, 2, 8, 12, 2, 5), StripCorners(1, 15, 1, 4, 0, 3)};
    DielectricBox substrate;
    substrate.is = 1, substrate.ie = 18, substrate.js = 1, substrate.je = 8, substrate.ks = 0, substrate.ke = 3;
    substrate.eps = 4.4f;
    DielectricBox air;
    air.ie = 20, air.je = 10, air.ke = 6;
    air.eps = 1.0f;
    s.boxes = {substrate, air};
    return s;
}

Structure UniformGrid(int imax, int jmax, int kmax, float size)
{
    Structure s;
    s.max[0] = imax, s.max[1] = jmax, s.max[2] = kmax;
    for (int a = 0; a < 3; ++a)
        s.segments[a] = {{0, s.max[a], size}};
    return s;
}

void FillDataBlock(CParameterViewDlg& dlg, const Structure& s)
{
    dlg.m_imax = s.max[0], dlg.m_jmax = s.max[1], dlg.m_kmax = s.max[2];
    int* counts[3] = {&dlg.m_deltaXCount, &dlg.m_deltaYCount, &dlg.m_deltaZCount};
    int* begins[3] = {dlg.m_deltaXBegin, dlg.m_deltaYBegin, dlg.m_deltaZBegin};
    int* ends[3] = {dlg.m_deltaXEnd, dlg.m_deltaYEnd, dlg.m_deltaZEnd};
    float* sizes[3] = {dlg.m_deltaXSize, dlg.m_deltaYSize, dlg.m_deltaZSize};
    for (int a = 0; a < 3; ++a) {
        *counts[a] = int(s.segments[a].size());
        for (size_t n = 0; n < s.segments[a].size(); ++n) {
            // The dialog's arrays count from 1, so vector element n goes to slot n + 1 and slot 0
            // is left untouched. The PEC items and dielectrics below follow the same rule.
            begins[a][n + 1] = s.segments[a][n].begin;
            ends[a][n + 1] = s.segments[a][n].end;
            sizes[a][n + 1] = s.segments[a][n].size;
        }
    }
    dlg.m_pecCount = int(s.items.size());
    for (size_t n = 0; n < s.items.size(); ++n)
        for (int c = 0; c < 8; ++c) {
            dlg.m_pecI[c][n + 1] = s.items[n].i[c];
            dlg.m_pecJ[c][n + 1] = s.items[n].j[c];
            dlg.m_pecK[c][n + 1] = s.items[n].k[c];
        }
    dlg.m_normalDielectricCount = int(s.boxes.size());
    for (size_t n = 0; n < s.boxes.size(); ++n) {
        const DielectricBox& b = s.boxes[n];
        dlg.m_normalDielectricIs[n + 1] = b.is, dlg.m_normalDielectricIe[n + 1] = b.ie;
        dlg.m_normalDielectricJs[n + 1] = b.js, dlg.m_normalDielectricJe[n + 1] = b.je;
        dlg.m_normalDielectricKs[n + 1] = b.ks, dlg.m_normalDielectricKe[n + 1] = b.ke;
        dlg.m_normalDielectricEps[n + 1] = b.eps;
    }
}

PlaneFit FitAtZoom1(int clientWidth, int clientHeight, float Lh, float Lv)
{
    const int W = clientWidth - clientWidth % 2;
    const int H = clientHeight - clientHeight % 2;
    int f = int(0.9 * W);
    int e = int(0.9 * H);
    // The flatter side decides: a 401 x 300 client gives W = 400, f = 360 and e = 270. With Lh = 2
    // and Lv = 1, 0.5 <= 0.75, so the width stays 360 and e becomes 180. Both scales are then 180,
    // left is 20 and bottom is 240. Both lengths must be above zero.
    if (double(Lv) / Lh <= double(e) / f)
        e = int(f * double(Lv) / Lh);
    else
        f = int(e * double(Lh) / Lv);
    // Even sizes halve exactly when centring. The scales come from these rounded sizes, so they
    // can differ slightly between the axes.
    f -= f % 2;
    e -= e % 2;
    PlaneFit fit;
    fit.scaleH = float(f / double(Lh));
    fit.scaleV = float(e / double(Lv));
    fit.left = W / 2 - f / 2;
    fit.bottom = H / 2 + e / 2;
    return fit;
}

void StructuralViewTest::Run(const Structure& s, const std::function<void(CParameterViewDlg&)>& body)
{
    // The data block is large; the dialog lives on the heap here.
    auto dlg = std::make_unique<CParameterViewDlg>();
    FillDataBlock(*dlg, s);
    // Registered before DoModal, which does not return until the dialog ends.
    ui.OnDialog(IDD_PARAMETER_VIEW, [&](CDialog&) {
        body(*dlg);
        Pump();
        ClickControl(*dlg, IDOK);
    });
    EXPECT_EQ(dlg->DoModal(), IDOK);
}

void StructuralViewTest::Click(CParameterViewDlg& dlg, int id)
{
    ClickControl(dlg, id);
    Pump();
}

void StructuralViewTest::Type(CParameterViewDlg& dlg, int id, const char* text)
{
    dlg.GetDlgItem(id)->SetWindowText(text);
}

CString StructuralViewTest::Text(CParameterViewDlg& dlg, int id)
{
    return dlg.GetDlgItem(id)->GetWindowText();
}

bool StructuralViewTest::Enabled(CParameterViewDlg& dlg, int id)
{
    return dlg.GetDlgItem(id)->IsWindowEnabled() != FALSE;
}

void StructuralViewTest::Zoom(CParameterViewDlg& dlg, const char* factor)
{
    for (int n = 0; n < dlg.m_zoomList.GetCount(); ++n) {
        CString text;
        dlg.m_zoomList.GetLBText(n, text);
        if (text == factor)
            dlg.m_zoomList.SetCurSel(n);
    }
    // SetCurSel sends no notification to the parent, so the close-up message is sent by hand. An
    // unknown factor leaves the selection as it was.
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SVIEW_ZOOM, CBN_CLOSEUP), LPARAM(dlg.m_zoomList.m_hWnd));
    Pump();
}

SCROLLINFO StructuralViewTest::Bar(CScrollBar& bar)
{
    SCROLLINFO info;
    bar.GetScrollInfo(&info, SIF_ALL);
    return info;
}

const std::vector<float>& StructuralViewTest::LinesAcross(CParameterViewDlg& dlg)
{
    // Axis 1 shows j across and k up, axis 3 shows i across and j up, and otherwise i runs across
    // and k up.
    return dlg.m_planeAxis == 1 ? dlg.m_length_j : dlg.m_length_i;
}

const std::vector<float>& StructuralViewTest::LinesUp(CParameterViewDlg& dlg)
{
    return dlg.m_planeAxis == 3 ? dlg.m_length_j : dlg.m_length_k;
}

PlaneFit StructuralViewTest::Fit(CParameterViewDlg& dlg)
{
    // The last grid line serves as the plane's full extent, so both line tables must already be
    // filled.
    return FitAtZoom1(dlg.m_clientWidth, dlg.m_clientHeight, LinesAcross(dlg).back(), LinesUp(dlg).back());
}
