/*
 * Runs the result dialog: a graph pane, entries for its plot window, a curve list and a cursor
 * slider. The creator supplies the source arrays and last indices before the dialog opens;
 * CopyData copies them into the dialog's own vectors and points the pane at those. The handlers
 * store the window, cursor column or selected curve in the pane and repaint it. The cursor
 * readouts come out of that paint, so the handlers force it before reading them.
 */
#include "PostProcessingDlg.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "Format.h"
#include "Resource.h"

// Whole numbers print without decimals (3 gives "3"), middling ones with two (12.345 gives "12.35"
// or "12.34" as the float rounds), and the rest in exponent form: 0.001 gives "1.00e-03".
CString ValueText(float v)
{
    const float a = std::fabs(v);
    // Only a value an int can hold is tested for being integral.
    if (a < 2147483648.0f && v == std::trunc(v))
        return Fmt("%d", int(v));
    if (a >= 0.01f && a < 10000.0f)
        return Fmt("%5.2f", double(v));
    return Fmt("%5.2e", double(v));
}

// Draws a white plate with a sample of curve q's pen; an index without a pen leaves the plate
// blank.
void LoadLegendBitmap(int q, CBitmap& bitmap)
{
    bitmap.CreateCompatibleBitmap(nullptr, 48, 22);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 48, 22, RGB(255, 255, 255));
    if (q >= 0 && q < kCurvePens) {
        CPen pen(CurvePenStyle(q), 1, CurvePenColor(q));
        CPen* oldPen = dc.SelectObject(&pen);
        // Two adjacent rows make the sample two pixels thick with the same one-pixel pen style as
        // the graph.
        for (int y : {10, 11}) {
            dc.MoveTo(0, y);
            dc.LineTo(48, y);
        }
        dc.SelectObject(oldPen);
    }
    // Releases the caller's bitmap from the context, so that it can be put to use elsewhere, such
    // as in an image list.
    dc.SelectObject(old);
}

BEGIN_MESSAGE_MAP(CPostProcessingDlg, CDialog)
    ON_EN_UPDATE(IDC_PP_X_MIN, OnUpdateXMin)
    ON_EN_UPDATE(IDC_PP_X_MAX, OnUpdateXMax)
    ON_EN_UPDATE(IDC_PP_Y_MAX, OnUpdateYMax)
    ON_EN_UPDATE(IDC_PP_Y_MIN, OnUpdateYMin)
    ON_BN_CLICKED(IDC_PP_VIEW, OnView)
    ON_BN_CLICKED(IDC_PP_RESET, OnReset)
    ON_WM_HSCROLL()
    ON_NOTIFY(NM_CLICK, IDC_PP_CURVE_LIST, OnClickCurveList)
END_MESSAGE_MAP()

CPostProcessingDlg::CPostProcessingDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CPostProcessingDlg::~CPostProcessingDlg() = default;

void CPostProcessingDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PP_CURVE_LIST, m_curveList);
    DDX_Control(pDX, IDC_PP_CURSOR_V, m_cursorV);
    DDX_Control(pDX, IDC_PP_CURSOR_H, m_cursorH);
    DDX_Control(pDX, IDC_PP_RESET, m_resetButton);
    DDX_Control(pDX, IDC_PP_WINDOW_Y_MIN, m_windowYMin);
    DDX_Control(pDX, IDC_PP_WINDOW_Y_MAX, m_windowYMax);
    DDX_Control(pDX, IDC_PP_WINDOW_X_MIN, m_windowXMin);
    DDX_Control(pDX, IDC_PP_WINDOW_X_MAX, m_windowXMax);
    DDX_Control(pDX, IDC_PP_CURSOR, m_cursorSlider);
    DDX_Control(pDX, IDC_PP_Y_LABEL, m_yLabel);
    DDX_Control(pDX, IDC_PP_Y_MIN, m_yMinEntry);
    DDX_Control(pDX, IDC_PP_Y_MAX, m_yMaxEntry);
    DDX_Control(pDX, IDC_PP_X_LABEL, m_xLabel);
    DDX_Control(pDX, IDC_PP_X_MIN, m_xMinEntry);
    DDX_Control(pDX, IDC_PP_X_MAX, m_xMaxEntry);
    DDX_Control(pDX, IDC_PP_VIEW, m_viewButton);
}

void CPostProcessingDlg::CopyData()
{
    // The buffers are reused when the point count is unchanged, as on a reset. Only that count is
    // compared, so m_lastCurve must stay the same between calls.
    const bool sized = m_x.size() == size_t(m_lastPoint) + 1;
    if (!sized) {
        // The copies are made whole before anything is filled; without them the pane shows
        // only its grid.
        m_resultGraph.m_pX = nullptr;
        m_resultGraph.m_ppY = nullptr;
        try {
            m_x.assign(size_t(m_lastPoint) + 1, 0.0f);
            m_rows.assign(size_t(m_lastPoint) + 1, std::vector<float>(size_t(m_lastCurve) + 1));
            m_rowPointers.resize(m_rows.size());
        } catch (const std::bad_alloc&) {
            // Leaves m_x empty, which OnReset takes as the sign that there is nothing to copy
            // again.
            m_x.clear();
            m_rows.clear();
            m_rowPointers.clear();
            return;
        }
        // Taken only once m_rows has its full size; later copies write into the rows without
        // resizing them, so the pointers stay valid.
        for (size_t p = 0; p < m_rows.size(); ++p)
            m_rowPointers[p] = m_rows[p].data();
    }
    // Starting from zero keeps the zero line within the range: values from 3 to 5 give a window
    // from about 0 to 5. A NaN fails both tests and does not affect the limits.
    float yMin = 0.0f, yMax = 0.0f;
    for (int p = 0; p <= m_lastPoint; ++p) {
        m_x[size_t(p)] = m_pX[p];
        for (int q = 0; q <= m_lastCurve; ++q) {
            const float v = m_ppY[p][q];
            m_rows[size_t(p)][size_t(q)] = v;
            if (v >= 0 && v > yMax)
                yMax = v;
            if (v < 0 && v < yMin)
                yMin = v;
        }
    }
    // Data that is zero throughout ends with both limits at 1e-20; the pane then finds them equal
    // and draws about -1..1.
    if (yMax == 0.0f)
        yMax = 1e-20f;
    if (yMin == 0.0f)
        yMin = 1e-20f;
    m_resultGraph.m_pX = m_x.data();
    m_resultGraph.m_ppY = m_rowPointers.data();
    // The ends of the array serve as the limits, so the x values are expected in ascending order.
    m_resultGraph.m_xMin = m_x.front();
    m_resultGraph.m_xMax = m_x.back();
    m_resultGraph.m_yMin = yMin;
    m_resultGraph.m_yMax = yMax;
    m_resultGraph.m_lastPoint = m_lastPoint;
    m_resultGraph.m_lastCurve = m_lastCurve;
}

// Shows the pane's limits in both the entries and the fixed texts. The texts are rounded, while
// the pane keeps the full values.
void CPostProcessingDlg::ShowWindowValues()
{
    const CDrawResult& g = m_resultGraph;
    m_xMinEntry.SetWindowText(ValueText(g.m_xMin));
    m_xMaxEntry.SetWindowText(ValueText(g.m_xMax));
    m_yMinEntry.SetWindowText(ValueText(g.m_yMin));
    m_yMaxEntry.SetWindowText(ValueText(g.m_yMax));
    m_windowXMin.SetWindowText(ValueText(g.m_xMin));
    m_windowXMax.SetWindowText(ValueText(g.m_xMax));
    m_windowYMin.SetWindowText(ValueText(g.m_yMin));
    m_windowYMax.SetWindowText(ValueText(g.m_yMax));
}

void CPostProcessingDlg::ShowCursorValues()
{
    // With no curve selected the readouts keep their last text.
    if (m_resultGraph.m_selectedCurve >= 0 && m_resultGraph.m_selectedCurve <= m_lastCurve) {
        m_cursorH.SetWindowText(ValueText(m_resultGraph.m_cursorXValue));
        m_cursorV.SetWindowText(ValueText(m_resultGraph.m_cursorYValue));
    }
}

BOOL CPostProcessingDlg::OnInitDialog()
{
    // The base call comes first: it runs DoDataExchange, which ties the control members to their
    // windows.
    CDialog::OnInitDialog();

    CRect rect;
    if (CWnd* frame = GetDlgItem(IDC_PP_GRAPH_FRAME)) {
        frame->GetWindowRect(&rect);
        rect.DeflateRect(25, 25);
        // GetWindowRect gives screen coordinates, but a child window is placed in its parent's
        // client coordinates.
        ScreenToClient(&rect);
    }
    m_resultGraph.Create(nullptr, "", WS_CHILD | WS_VISIBLE, rect, this, 0);
    const int W = rect.Width();

    // Without data there is nothing to copy (a creator that set none).
    if (m_pX && m_ppY && m_lastPoint >= 0 && m_lastCurve >= 0)
        CopyData();
    ShowWindowValues();

    // The range equals the pane's width in pixels, so a slider position is directly a pane column.
    // At a width of 600 one page is 30 columns.
    m_cursorSlider.SetRange(0, W, TRUE);
    m_cursorSlider.SetLineSize(1);
    m_cursorSlider.SetPageSize(W / 20);
    m_cursorSlider.SetPos(0);
    m_resultGraph.m_cursorX = 0;

    m_imageList.Create(48, 22, ILC_MASK, m_lastCurve + 1, 0);
    // Image i shows pen i and list row i uses image i, so the three must be added in the same
    // order. Curves past the tenth get no row.
    for (int i = 0; i < kCurvePens && i <= m_lastCurve; ++i) {
        CBitmap legend;
        LoadLegendBitmap(i, legend);
        m_imageList.Add(&legend, RGB(255, 255, 255));
    }
    m_curveList.SetImageList(&m_imageList, LVSIL_SMALL);
    for (int i = 0; i < kCurvePens && i <= m_lastCurve; ++i)
        m_curveList.InsertItem(i, Fmt("   Curve %2d", i + 1).c_str(), i);

    m_resultGraph.m_selectedCurve = -1;
    m_xLabel.SetWindowText(m_strXLabel);
    m_yLabel.SetWindowText(m_strYLabel);

    // Comes after the entries are filled, because setting their text can raise the same update
    // notification as typing.
    m_viewButton.EnableWindow(FALSE);
    m_cursorH.EnableWindow(FALSE);
    m_cursorV.EnableWindow(FALSE);
    return TRUE;
}

void CPostProcessingDlg::OnUpdateXMin() { m_viewButton.EnableWindow(TRUE); }
void CPostProcessingDlg::OnUpdateXMax() { m_viewButton.EnableWindow(TRUE); }
void CPostProcessingDlg::OnUpdateYMax() { m_viewButton.EnableWindow(TRUE); }
void CPostProcessingDlg::OnUpdateYMin() { m_viewButton.EnableWindow(TRUE); }

void CPostProcessingDlg::OnView()
{
    // Text that is not a number reads as 0, so clearing both entries of an axis gives 0 and 0,
    // which the check below refuses.
    const float xMin = float(std::atof(m_xMinEntry.GetWindowText().c_str()));
    const float xMax = float(std::atof(m_xMaxEntry.GetWindowText().c_str()));
    const float yMin = float(std::atof(m_yMinEntry.GetWindowText().c_str()));
    const float yMax = float(std::atof(m_yMaxEntry.GetWindowText().c_str()));
    const bool accepted = xMin < xMax && yMin < yMax;
    if (accepted) {
        m_resultGraph.m_xMin = xMin;
        m_resultGraph.m_xMax = xMax;
        m_resultGraph.m_yMin = yMin;
        m_resultGraph.m_yMax = yMax;
    }
    // Runs for a refused window too, putting the pane's current limits back in place of what was
    // typed.
    ShowWindowValues();
    if (accepted)
        m_resultGraph.Invalidate(TRUE);
    m_viewButton.EnableWindow(FALSE);
}

void CPostProcessingDlg::OnReset()
{
    // Copies from the creator's arrays again, so these must stay valid while the dialog is open.
    // The window returns to the full range; the cursor and selected curve stay.
    if (m_pX && m_ppY && !m_x.empty())
        CopyData();
    ShowWindowValues();
    m_resultGraph.Invalidate(TRUE);
    m_viewButton.EnableWindow(FALSE);
}

void CPostProcessingDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (AfxScrollSource(pScrollBar) == &m_cursorSlider) {
        // Asks the slider rather than using nPos, which carries just 16 bits of the position.
        m_resultGraph.m_cursorX = m_cursorSlider.GetPos();
        m_resultGraph.Invalidate(TRUE);
        // Paints at once; without it ShowCursorValues would read the values of the previous cursor
        // position.
        m_resultGraph.UpdateWindow();
        ShowCursorValues();
    }
    CDialog::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CPostProcessingDlg::OnClickCurveList(NMHDR*, LRESULT* pResult)
{
    // GetNextItem gives -1 when no row is selected, which removes the cross from the graph.
    m_resultGraph.m_selectedCurve = m_curveList.GetNextItem(-1, LVNI_SELECTED);
    m_resultGraph.Invalidate(TRUE);
    m_resultGraph.UpdateWindow();
    ShowCursorValues();
    *pResult = 0;
}
