/*
 * Lets the user walk through the planes of a structure given as arrays of segments, PEC items and
 * box dielectrics. OnInitDialog makes the tables, then the panes, then sets the start state;
 * m_tablesMade guards the methods that need the tables. A plane step rebuilds only the cell map, a
 * zoom only the screen tables, a change of axis both. Panning needs neither, as the screen tables
 * hold a column for each scroll position. m_bigView draws from the dialog's own tables, so its
 * axis, zoom and scroll members have to follow each change.
 */
#include "ParameterViewDlg.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <new>

#include "Capacities.h"
#include "Format.h"
#include "Resource.h"

BEGIN_MESSAGE_MAP(CParameterViewDlg, CDialog)
    ON_BN_CLICKED(IDC_PLANE_Z_UP, OnPlaneZUp)
    ON_BN_CLICKED(IDC_PLANE_Z_DOWN, OnPlaneZDown)
    ON_BN_CLICKED(IDC_PLANE_X_LEFT, OnPlaneXLeft)
    ON_BN_CLICKED(IDC_PLANE_X_RIGHT, OnPlaneXRight)
    ON_BN_CLICKED(IDC_PLANE_Y_UP, OnPlaneYUp)
    ON_BN_CLICKED(IDC_PLANE_Y_DOWN, OnPlaneYDown)
    ON_BN_CLICKED(IDC_SVIEW_VIEW_X, OnViewX)
    ON_BN_CLICKED(IDC_SVIEW_VIEW_Y, OnViewY)
    ON_BN_CLICKED(IDC_SVIEW_VIEW_Z, OnViewZ)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_CBN_CLOSEUP(IDC_SVIEW_ZOOM, OnCloseupZoom)
    ON_BN_CLICKED(IDC_SVIEW_DIELECTRICS, OnDielectrics)
    ON_BN_CLICKED(IDC_SVIEW_DIELECTRICS_OUTLINE, OnDielectricsOutline)
    ON_BN_CLICKED(IDC_SVIEW_PEC_CELLS, OnPECCells)
    ON_BN_CLICKED(IDC_SVIEW_PEC_OUTLINE, OnPECOutline)
END_MESSAGE_MAP()

namespace {

// Kept as text because the same entries fill the list and check what is read back from it.
constexpr const char* kZoomFactors[] = {"1", "2", "4", "8", "10", "16", "20"};

// A number as the standard text-to-integer conversion reads it (leading blanks and a sign, the
// digits up to the first other character, 0 without any), kept within int.
int ReadInteger(const CString& text)
{
    // A number too large for long comes back as the nearest limit, so ShowAxis still takes it to
    // the last plane. The clamp matters where long is wider than int.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return int(std::clamp<long>(value, INT_MIN, INT_MAX));
}

bool IsZoomFactor(int z)
{
    for (const char* f : kZoomFactors)
        if (std::atoi(f) == z)
            return true;
    return false;
}

// The next position of a scroll bar for a request.
int ScrollTarget(const SCROLLINFO& info, UINT code, UINT carried)
{
    // The last position is the one where the page still ends within the range: for 0 to 99 and a
    // page of 25 it is 99 - 25 + 1 = 75. With a page of 100 it is 0, and the bar cannot move.
    const int page = int(info.nPage);
    const int last = std::max(info.nMin, info.nMax - page + 1);
    int pos = info.nPos;
    switch (code) {
    // The horizontal codes serve both bars, since Windows gives SB_LINEUP, SB_PAGEUP and the other
    // vertical codes the same values.
    case SB_LINELEFT:
        if (pos > info.nMin)
            --pos;
        break;
    case SB_LINERIGHT:
        if (pos < last)
            ++pos;
        break;
    // A page step is one short of the page, so one position stays in sight: with a page of 25,
    // position 35 goes back to 11.
    case SB_PAGELEFT: pos = std::max(pos - (page - 1), info.nMin); break;
    case SB_PAGERIGHT: pos = std::min(pos + (page - 1), last); break;
    // Only the two thumb codes carry a position; for the others that argument is ignored.
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = int(carried); break;
    case SB_LEFT: pos = info.nMin; break;
    case SB_RIGHT: pos = last; break;
    // Other codes, such as the one that ends a scroll, keep the present position.
    default: break;
    }
    // Every stored position must have its column in the screen tables.
    return std::clamp(pos, info.nMin, last);
}

} // namespace

CParameterViewDlg::CParameterViewDlg(CWnd* pParent) : CDialog(IDD_PARAMETER_VIEW, pParent) {}

// The tables are owned by their containers: what was made is freed, what was not is not.
CParameterViewDlg::~CParameterViewDlg() = default;

void CParameterViewDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SVIEW_DIELECTRICS_OUTLINE, m_dielectricsOutlineCheck);
    DDX_Control(pDX, IDC_SVIEW_DIELECTRICS, m_dielectricsCheck);
    DDX_Control(pDX, IDC_SVIEW_PEC_OUTLINE, m_pecOutlineCheck);
    DDX_Control(pDX, IDC_SVIEW_PEC_CELLS, m_pecCellsCheck);
    DDX_Control(pDX, IDC_CURSOR_SLIDER_V, m_sliderV);
    DDX_Control(pDX, IDC_CURSOR_SLIDER_H, m_sliderH);
    DDX_Control(pDX, IDC_CURSOR_V, m_cursorVEdit);
    DDX_Control(pDX, IDC_CURSOR_H, m_cursorHEdit);
    DDX_Control(pDX, IDC_SVIEW_ZOOM, m_zoomList);
    DDX_Control(pDX, IDC_SVIEW_SCROLL_V, m_scrollV);
    DDX_Control(pDX, IDC_SVIEW_SCROLL_H, m_scrollH);
    DDX_Control(pDX, IDC_NAVIGATOR_Z, m_navZFrame);
    DDX_Control(pDX, IDC_SVIEW_VIEW_Z, m_viewZButton);
    DDX_Control(pDX, IDC_SVIEW_VIEW_Y, m_viewYButton);
    DDX_Control(pDX, IDC_SVIEW_VIEW_X, m_viewXButton);
    DDX_Control(pDX, IDC_SVIEW_KMAX, m_kmaxEdit);
    DDX_Control(pDX, IDC_SVIEW_K, m_kEdit);
    DDX_Control(pDX, IDC_SVIEW_JMAX, m_jmaxEdit);
    DDX_Control(pDX, IDC_SVIEW_J, m_jEdit);
    DDX_Control(pDX, IDC_SVIEW_IMAX, m_imaxEdit);
    DDX_Control(pDX, IDC_SVIEW_I, m_iEdit);
    DDX_Control(pDX, IDC_PLANE_Z_UP, m_kUpButton);
    DDX_Control(pDX, IDC_PLANE_Z_DOWN, m_kDownButton);
    DDX_Control(pDX, IDC_PLANE_Y_DOWN, m_jDownButton);
    DDX_Control(pDX, IDC_PLANE_Y_UP, m_jUpButton);
    DDX_Control(pDX, IDC_PLANE_X_RIGHT, m_iRightButton);
    DDX_Control(pDX, IDC_PLANE_X_LEFT, m_iLeftButton);
}

BOOL CParameterViewDlg::OnInitDialog()
{
    // Attaches the control members, so it must come before any of them is used.
    CDialog::OnInitDialog();
    for (const char* z : kZoomFactors)
        m_zoomList.AddString(z);
    // Row 0 is factor 1, which matches the m_zoomFactor set further down.
    m_zoomList.SetCurSel(0);
    // The boxes start checked to agree with the four display flags of m_bigView, which are set to
    // 1 below.
    for (CButton* box : {&m_pecCellsCheck, &m_pecOutlineCheck, &m_dielectricsCheck, &m_dielectricsOutlineCheck})
        box->SetCheck(BST_CHECKED);

    // A table or pane that cannot be made ends the dialog with a message naming it: a view
    // with parts missing would show a wrong structure.
    if (!MakeTables() || !MakePanes()) {
        // m_tablesMade has not been set on this path, so the builders do not run on tables that
        // are incomplete.
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // BuildPlaneCellMap, ScalePlaneView and TrackCursor return at once until this is set, so it
    // has to precede the first build at the end of this method.
    m_tablesMade = true;

    m_scrollMinH = m_scrollMinV = 0;
    m_scrollMaxH = m_scrollMaxV = kScrollPositions - 1;
    // At factor 1 a page covers the whole range, which leaves position 0 as the only one.
    m_scrollPageH = m_scrollPageV = kScrollPositions;
    m_scrollPosH = m_scrollPosV = 0;
    SetScrollBars();

    m_bigView.m_curScrollH = m_scrollPosH;
    m_bigView.m_curScrollV = m_scrollPosV;
    m_bigView.m_imax = m_imax;
    m_bigView.m_jmax = m_jmax;
    m_bigView.m_kmax = m_kmax;
    // The counts come from the lists, not from m_pecCount and m_normalDielectricCount, because
    // MakeTables may have limited those.
    m_bigView.m_pecCount = int(m_items.size());
    m_bigView.m_normalDielectricCount = int(m_boxes.size());
    m_bigView.m_showDielectrics = m_bigView.m_showDielectricsOutline = 1;
    m_bigView.m_showPECCells = m_bigView.m_showPECOutline = 1;
    // The pane keeps pointers to these members and reads them at each paint, so rebuilding the
    // tables in place is enough for it to see a new plane.
    m_bigView.m_screen = &m_screen;
    m_bigView.m_cellMap = &m_cellMap;

    m_planeI = m_planeJ = m_planeK = 0;
    // The view opens on the Z axis at plane 0; the list boxes, navigators and enabled buttons set
    // below have to agree with that.
    m_planeAxis = 3;
    m_zoomFactor = 1;
    for (int axis = 1; axis <= 3; ++axis) {
        CPlaneNavigatorView& nav = NavigatorOf(axis);
        nav.m_planeIndex = 0;
        nav.m_planeAxis = 3;
        nav.m_maxIndex = MaxOf(axis);
    }

    m_imaxEdit.SetWindowText(Fmt("%d", m_imax));
    m_jmaxEdit.SetWindowText(Fmt("%d", m_jmax));
    m_kmaxEdit.SetWindowText(Fmt("%d", m_kmax));
    for (CEdit* e : {&m_imaxEdit, &m_jmaxEdit, &m_kmaxEdit})
        e->EnableWindow(FALSE);
    m_iEdit.SetWindowText(Fmt("%d", m_planeI));
    m_jEdit.SetWindowText(Fmt("%d", m_planeJ));
    m_kEdit.SetWindowText(Fmt("%d", m_planeK));
    // Only the Z group stays enabled, as in ShowAxis(3). The cursor edits are disabled because
    // they only report the line found by TrackCursor.
    for (CWnd* w : std::initializer_list<CWnd*>{&m_iLeftButton, &m_iRightButton, &m_iEdit, &m_jDownButton, &m_jUpButton,
                                                &m_jEdit, &m_cursorHEdit, &m_cursorVEdit})
        w->EnableWindow(FALSE);

    // The slider counts pixels of the pane, not grid lines, so its position can be compared
    // directly with the mesh pixels in TrackCursor.
    m_sliderH.SetRange(0, m_clientWidth);
    m_sliderH.SetLineSize(1);
    m_sliderH.SetPageSize(m_clientWidth / 20);
    m_sliderH.SetPos(0);
    m_sliderV.SetRange(0, m_clientHeight);
    m_sliderV.SetLineSize(1);
    m_sliderV.SetPageSize(m_clientHeight / 20);
    // A vertical slider has 0 at the top, so its maximum is the bottom of the pane, the side where
    // the low grid lines lie.
    m_sliderV.SetPos(m_clientHeight);
    m_bigView.m_cursorH = 0;
    m_bigView.m_cursorV = m_clientHeight;

    // Both are needed before the first paint: the first fills the cells and corners of the plane,
    // the second the pixel positions and the pane's axis, zoom and scroll members.
    BuildPlaneCellMap(3);
    ScalePlaneView(3);
    return TRUE;
}

// Only shows the message; the caller then returns false, and OnInitDialog ends the dialog.
void CParameterViewDlg::Refuse(const std::string& what)
{
    AfxMessageBox(std::string(kMemoryAllocationMessage) + "\n" + what + " could not be made.", MB_OK);
}

// Runs before MakePanes, so the size of the pane is not known yet. Nothing here may depend on
// m_clientWidth or m_clientHeight.
bool CParameterViewDlg::MakeTables()
{
    // The counts arrive checked by the sheet; kept within the slots all the same.
    const int pecCount = std::clamp(m_pecCount, 0, kPecItemSlots - 1);
    // Items use slots from 1 on, so the largest usable count is one less than the number of slots.
    const int boxCount = std::clamp(m_normalDielectricCount, 0, kBoxDielectricSlots - 1);
    const PlaneGrid grid = Grid();

    try {
        // One entry per grid line, which is one more than the number of cells; a negative size
        // counts as 0 and gives a single entry.
        m_length_i.assign(size_t(std::max(m_imax, 0)) + 1, 0.0f);
        m_length_j.assign(size_t(std::max(m_jmax, 0)) + 1, 0.0f);
        m_length_k.assign(size_t(std::max(m_kmax, 0)) + 1, 0.0f);
    } catch (const std::bad_alloc&) {
        // All three are emptied, so none is left standing when a later one failed.
        m_length_i.clear(), m_length_j.clear(), m_length_k.clear();
        Refuse(Fmt("The grid-line coordinates of %d, %d and %d lines", m_imax + 1, m_jmax + 1, m_kmax + 1));
        return false;
    }
    // The segment arrays are filled from slot 1, while the function takes a pointer to the first
    // segment, hence the address of element 1.
    GridLineCoordinates(m_length_i.data(), m_imax, std::clamp(m_deltaXCount, 0, kSegmentSlots - 1),
                        &m_deltaXBegin[1], &m_deltaXEnd[1], &m_deltaXSize[1]);
    GridLineCoordinates(m_length_j.data(), m_jmax, std::clamp(m_deltaYCount, 0, kSegmentSlots - 1),
                        &m_deltaYBegin[1], &m_deltaYEnd[1], &m_deltaYSize[1]);
    GridLineCoordinates(m_length_k.data(), m_kmax, std::clamp(m_deltaZCount, 0, kSegmentSlots - 1),
                        &m_deltaZBegin[1], &m_deltaZEnd[1], &m_deltaZSize[1]);

    // Only the scroll range is set, which decides how many columns the tables need; the rest keeps
    // its defaults until ScalePlaneView passes the real window.
    PlaneWindow window;
    window.scrollMaxH = window.scrollMaxV = kScrollPositions - 1;
    if (!m_screen.Make(grid, window)) {
        Refuse(Fmt("The screen tables of %d, %d and %d grid lines for %d scroll positions", m_imax + 1, m_jmax + 1,
                   m_kmax + 1, kScrollPositions));
        return false;
    }
    // One column more than there are items, because columns are numbered from 1 and column 0 is
    // left unused.
    if (!m_cellMap.Make(grid, pecCount + 1, boxCount + 1)) {
        // One map serves all three axes, so each side is the larger of the two grid sizes that can
        // lie along it.
        Refuse(Fmt("The cell map of %d x %d entries", std::max(m_imax, m_jmax) + 1, std::max(m_jmax, m_kmax) + 1));
        return false;
    }
    try {
        m_items.resize(size_t(pecCount));
        m_boxes.resize(size_t(boxCount));
    } catch (const std::bad_alloc&) {
        m_items.clear(), m_boxes.clear();
        Refuse(Fmt("The lists of %d PEC items and %d box dielectrics", pecCount, boxCount));
        return false;
    }
    // Source slots count from 1 and the list from 0: slot 1 goes to m_items[0], and the builder
    // writes it to corner column 1. The source arrays have the corner first and the item second.
    for (int n = 1; n <= pecCount; ++n) {
        PecCorners& item = m_items[size_t(n - 1)];
        for (int c = 0; c < 8; ++c) {
            item.i[c] = m_pecI[c][n];
            item.j[c] = m_pecJ[c][n];
            item.k[c] = m_pecK[c][n];
        }
    }
    for (int n = 1; n <= boxCount; ++n) {
        DielectricBox& box = m_boxes[size_t(n - 1)];
        box.is = m_normalDielectricIs[n], box.ie = m_normalDielectricIe[n];
        box.js = m_normalDielectricJs[n], box.je = m_normalDielectricJe[n];
        box.ks = m_normalDielectricKs[n], box.ke = m_normalDielectricKe[n];
        box.eps = m_normalDielectricEps[n];
    }
    return true;
}

bool CParameterViewDlg::MakePanes()
{
    // Gives the place of a frame control in the dialog's client coordinates. If the control is
    // missing, the rectangle stays as constructed.
    const auto placeOver = [this](int id) {
        CRect r;
        if (CWnd* frame = GetDlgItem(id)) {
            frame->GetWindowRect(&r);
            ScreenToClient(&r);
        }
        return r;
    };
    const CRect big = placeOver(IDC_BIG_VIEW_FRAME);
    if (!m_bigView.Create(nullptr, "", WS_CHILD | WS_VISIBLE, big, this, 0)) {
        Refuse("The cross-section pane");
        return false;
    }
    // The pane is created without a border, so the size of its window is also the area it draws
    // in. The sliders and the scaling both use these two values.
    m_clientWidth = big.Width();
    m_clientHeight = big.Height();
    // References to the common base allow one loop over panes of three different types.
    const struct {
        CPlaneNavigatorView& pane;
        int id;
    } navigators[] = {{m_navZ, IDC_NAVIGATOR_Z}, {m_navY, IDC_NAVIGATOR_Y}, {m_navX, IDC_NAVIGATOR_X}};
    for (const auto& n : navigators)
        if (!n.pane.Create(nullptr, "", WS_CHILD | WS_VISIBLE, placeOver(n.id), this, 0)) {
            Refuse("A plane navigator pane");
            return false;
        }
    return true;
}

// Returns pointers into the m_length vectors, valid only until one of these is reassigned. Callers
// therefore ask for a new grid at each use instead of keeping one.
PlaneGrid CParameterViewDlg::Grid() const
{
    PlaneGrid grid;
    grid.max[0] = m_imax, grid.max[1] = m_jmax, grid.max[2] = m_kmax;
    grid.length[0] = m_length_i.empty() ? nullptr : m_length_i.data();
    grid.length[1] = m_length_j.empty() ? nullptr : m_length_j.data();
    grid.length[2] = m_length_k.empty() ? nullptr : m_length_k.data();
    return grid;
}

// A snapshot of the current size, zoom and scroll state; after any of these changes,
// ScalePlaneView must run again for the tables to follow.
PlaneWindow CParameterViewDlg::Window() const
{
    PlaneWindow w;
    w.clientWidth = m_clientWidth;
    w.clientHeight = m_clientHeight;
    w.zoomFactor = m_zoomFactor;
    w.scrollMinH = m_scrollMinH, w.scrollMaxH = m_scrollMaxH, w.scrollPageH = m_scrollPageH, w.scrollPosH = m_scrollPosH;
    w.scrollMinV = m_scrollMinV, w.scrollMaxV = m_scrollMaxV, w.scrollPageV = m_scrollPageV, w.scrollPosV = m_scrollPosV;
    return w;
}

int CParameterViewDlg::MaxOf(int axis) const
{
    return axis == 1 ? m_imax : axis == 2 ? m_jmax : m_kmax;
}

// The casts are needed because the conditional operator wants one common type and the three panes
// have different classes.
CPlaneNavigatorView& CParameterViewDlg::NavigatorOf(int axis)
{
    return axis == 1 ? static_cast<CPlaneNavigatorView&>(m_navX)
           : axis == 2 ? static_cast<CPlaneNavigatorView&>(m_navY)
                       : static_cast<CPlaneNavigatorView&>(m_navZ);
}

// Rebuilds the map for the stored index of the axis, so that index must be updated first. The
// method hides the free function of the same name, which is why the call carries a leading ::.
// Both lists start at column 1, where CDrawBigView begins to read.
void CParameterViewDlg::BuildPlaneCellMap(int axis)
{
    if (!m_tablesMade)
        return;
    const int plane = axis == 1 ? m_planeI : axis == 2 ? m_planeJ : m_planeK;
    ::BuildPlaneCellMap(axis, plane, Grid(), m_items, 1, m_boxes, 1, m_cellMap);
}

// Besides filling the tables, it copies the zoom, axis and scroll positions to the pane, so that
// it draws with the values the tables were made for. m_planeAxis must already be set, since it is
// this member and not the argument that is copied.
void CParameterViewDlg::ScalePlaneView(int axis)
{
    if (!m_tablesMade)
        return;
    ::ScalePlaneView(axis, Grid(), Window(), m_screen);
    m_scaleH = m_screen.scaleH;
    m_scaleV = m_screen.scaleV;
    m_drawLeft = m_screen.drawLeft;
    m_drawRight = m_screen.drawRight;
    m_drawBottom = m_screen.drawBottom;
    m_drawTop = m_screen.drawTop;
    m_bigView.m_zoomFactor = m_zoomFactor;
    m_bigView.m_planeAxis = m_planeAxis;
    m_bigView.m_curScrollH = m_scrollPosH;
    m_bigView.m_curScrollV = m_scrollPosV;
}

// UpdateWindow paints at once instead of waiting for the message queue to empty, so the picture
// follows quick clicking.
void CParameterViewDlg::Repaint(CWnd& wnd)
{
    wnd.Invalidate(TRUE);
    wnd.UpdateWindow();
}

// SIF_DISABLENOSCROLL keeps a bar visible but disabled when the page covers the whole range;
// without it the bar would disappear at factor 1.
void CParameterViewDlg::SetScrollBars()
{
    SCROLLINFO h;
    h.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    h.nMin = m_scrollMinH, h.nMax = m_scrollMaxH, h.nPage = UINT(m_scrollPageH), h.nPos = m_scrollPosH;
    m_scrollH.SetScrollInfo(&h, TRUE);
    SCROLLINFO v;
    v.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    v.nMin = m_scrollMinV, v.nMax = m_scrollMaxV, v.nPage = UINT(m_scrollPageV), v.nPos = m_scrollPosV;
    m_scrollV.SetScrollInfo(&v, TRUE);
}

// Called after a change of axis, zoom or scroll position, when the same slider pixel no longer
// means the same grid line. Setting m_cursorH to 0 hides the cross until a slider is moved again.
void CParameterViewDlg::ResetCursor()
{
    m_bigView.m_cursorH = 0;
    m_sliderH.SetPos(0);
    m_cursorHEdit.SetWindowText(" ");
    m_bigView.m_cursorV = m_clientHeight;
    m_sliderV.SetPos(m_clientHeight);
    m_cursorVEdit.SetWindowText(" ");
}

// ---- plane steps ----

void CParameterViewDlg::StepPlane(int axis, int delta)
{
    // A reference, so that the assignment below changes the member of the chosen axis. Text typed
    // in the edit is not read here: a step starts from the stored index and overwrites the text.
    int& index = axis == 1 ? m_planeI : axis == 2 ? m_planeJ : m_planeK;
    const int next = index + delta;
    // Both ends are valid planes: with a size of 20, plane 20 can be reached and a further step up
    // is ignored.
    if (next < 0 || next > MaxOf(axis))
        return;
    index = next;
    CPlaneNavigatorView& nav = NavigatorOf(axis);
    nav.m_planeIndex = next;
    CEdit& edit = axis == 1 ? m_iEdit : axis == 2 ? m_jEdit : m_kEdit;
    edit.SetWindowText(Fmt("%d", next));
    // The screen tables are not scaled again because all planes of an axis share the same mesh.
    // The cursor also keeps its place for that reason.
    BuildPlaneCellMap(axis);
    Repaint(nav);
    Repaint(m_bigView);
}

void CParameterViewDlg::OnPlaneZUp() { StepPlane(3, +1); }
void CParameterViewDlg::OnPlaneZDown() { StepPlane(3, -1); }
void CParameterViewDlg::OnPlaneYUp() { StepPlane(2, +1); }
void CParameterViewDlg::OnPlaneYDown() { StepPlane(2, -1); }
void CParameterViewDlg::OnPlaneXLeft() { StepPlane(1, -1); }
void CParameterViewDlg::OnPlaneXRight() { StepPlane(1, +1); }

// ---- View buttons ----

void CParameterViewDlg::ShowAxis(int axis)
{
    // Unlike a step, a view button takes the index from the edit. Index and axis are stored first,
    // then the tables are built from them, and the panes are painted last.
    CEdit& edit = axis == 1 ? m_iEdit : axis == 2 ? m_jEdit : m_kEdit;
    const int typed = ReadInteger(edit.GetWindowText());
    // A typed index outside the axis would send the builders and the navigator past the grid:
    // the nearest plane is shown, and the edit says which.
    const int index = std::clamp(typed, 0, std::max(MaxOf(axis), 0));
    if (index != typed)
        edit.SetWindowText(Fmt("%d", index));
    (axis == 1 ? m_planeI : axis == 2 ? m_planeJ : m_planeK) = index;
    // Must be set before ScalePlaneView, which passes it on to the pane.
    m_planeAxis = axis;

    // Row a - 1 holds the controls of axis a, so only the group of the axis shown can be used.
    CWnd* controls[3][3] = {{&m_iLeftButton, &m_iRightButton, &m_iEdit},
                            {&m_jUpButton, &m_jDownButton, &m_jEdit},
                            {&m_kUpButton, &m_kDownButton, &m_kEdit}};
    for (int a = 1; a <= 3; ++a)
        for (CWnd* w : controls[a - 1])
            w->EnableWindow(a == axis);

    NavigatorOf(axis).m_planeIndex = index;
    for (int a = 1; a <= 3; ++a)
        NavigatorOf(a).m_planeAxis = axis;
    BuildPlaneCellMap(axis);
    ScalePlaneView(axis);
    ResetCursor();
    // All three navigators are painted, because each of them has been given the new axis.
    Repaint(m_navX);
    Repaint(m_navY);
    Repaint(m_navZ);
    Repaint(m_bigView);
}

void CParameterViewDlg::OnViewX() { ShowAxis(1); }
void CParameterViewDlg::OnViewY() { ShowAxis(2); }
void CParameterViewDlg::OnViewZ() { ShowAxis(3); }

// ---- panning and the cursor sliders ----

void CParameterViewDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // Sliders and scroll bars report through the same message, so the sender decides whether the
    // cursor moves or the view pans.
    CWnd* source = AfxScrollSource(pScrollBar);
    if (source == &m_sliderH) {
        TrackCursor(true);
    } else if (source == &m_scrollH) {
        SCROLLINFO info;
        m_scrollH.GetScrollInfo(&info, SIF_ALL);
        const int next = ScrollTarget(info, nSBCode, nPos);
        // A request that changes nothing, such as a line step at the end of the range, leaves the
        // cursor and the picture alone.
        if (next != m_scrollPosH) {
            m_scrollH.SetScrollPos(next);
            m_scrollMinH = info.nMin;
            m_scrollMaxH = info.nMax;
            m_scrollPosH = next;
            // Panning only selects another column of the existing screen tables, so nothing is
            // scaled again.
            m_bigView.m_curScrollH = next;
            ResetCursor();
            m_bigView.Invalidate(TRUE);
        }
    }
    Default();
}

void CParameterViewDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // The vertical counterpart of OnHScroll, with the same choice between moving the cursor and
    // panning.
    CWnd* source = AfxScrollSource(pScrollBar);
    if (source == &m_sliderV) {
        TrackCursor(false);
    } else if (source == &m_scrollV) {
        SCROLLINFO info;
        m_scrollV.GetScrollInfo(&info, SIF_ALL);
        const int next = ScrollTarget(info, nSBCode, nPos);
        m_scrollV.SetScrollPos(next);
        if (next != m_scrollPosV) {
            m_scrollMinV = info.nMin;
            m_scrollMaxV = info.nMax;
            m_scrollPosV = next;
            m_bigView.m_curScrollV = next;
            ResetCursor();
            m_bigView.Invalidate(TRUE);
        }
    }
    Default();
}

// The grid line nearest to a cursor slider, shown in its edit and drawn as the cross.
void CParameterViewDlg::TrackCursor(bool horizontal)
{
    if (!m_tablesMade || m_planeAxis < 1 || m_planeAxis > 3)
        return;
    const AxisScreen& s = m_screen.axis[m_planeAxis - 1];
    const int columnH = m_bigView.m_curScrollH;
    const int columnV = m_bigView.m_curScrollV;
    // A scroll position without a column would read past the mesh tables.
    if (size_t(columnH) >= s.windowStartH.size() || size_t(columnV) >= s.windowStartV.size())
        return;
    const int A = m_planeAxis == 1 ? m_jmax : m_imax; // last line across
    const int B = m_planeAxis == 3 ? m_jmax : m_kmax; // last line up
    const auto X = [&](int g) { return s.meshH[size_t(g)][size_t(columnH)]; };
    const auto Y = [&](int g) { return s.meshV[size_t(g)][size_t(columnV)]; };
    const auto mid = [](int a, int b) { return float(a + b) * 0.5f; };

    if (horizontal) {
        const int pos = m_sliderH.GetPos();
        const int start = s.windowStartH[size_t(columnH)], end = s.windowEndH[size_t(columnH)];
        int g = start + 1;
        bool found = false;
        // Line g takes the positions from halfway to its left neighbour up to halfway to its right
        // one. With lines at 100, 120 and 150, the middle line takes 110 up to but not including
        // 135. The first and last lines of the window are not candidates, because each candidate
        // needs a neighbour on both sides.
        for (; g <= end - 1; ++g)
            if (mid(X(g - 1), X(g)) <= float(pos) && float(pos) < mid(X(g), X(g + 1))) {
                found = true;
                break;
            }
        // If no line matches, the edit shows a blank and g has run past the last candidate;
        // std::min keeps it from passing the end of the grid.
        m_cursorHEdit.SetWindowText(found && pos >= 0 && pos <= m_clientWidth ? Fmt("%d", g) : " ");
        m_bigView.m_cursorH = std::min(g, A);
        // The band of the old and the new cross: between the lines next to the other cursor.
        const int cv = m_bigView.m_cursorV;
        const bool inside = cv >= 1 && cv <= B - 1;
        const int above = inside ? cv + 1 : std::min(1, B);
        const int below = inside ? cv - 1 : 0;
        // The band runs over the full visible width, so it covers the cross at its old position as
        // well as at its new one, while the rest of the pane is not repainted.
        const CRect band(X(start), Y(above), X(end), Y(below));
        m_bigView.InvalidateRect(&band, TRUE);
    } else {
        const int pos = m_sliderV.GetPos();
        const int start = s.windowStartV[size_t(columnV)], end = s.windowEndV[size_t(columnV)];
        int g = start + 1;
        bool found = false;
        // The comparisons are mirrored because pixels fall as the line number rises. With lines at
        // 300, 280 and 250, the middle line takes positions above 265 up to and including 290.
        for (; g <= end - 1; ++g)
            if (mid(Y(g), Y(g + 1)) < float(pos) && float(pos) <= mid(Y(g - 1), Y(g))) {
                found = true;
                break;
            }
        m_cursorVEdit.SetWindowText(found && pos >= 0 && pos <= m_clientHeight ? Fmt("%d", g) : " ");
        m_bigView.m_cursorV = std::min(g, B);
        const int ch = m_bigView.m_cursorH;
        const bool inside = ch >= 1 && ch <= A - 1;
        const int left = inside ? ch - 1 : 0;
        const int right = inside ? ch + 1 : std::min(1, A);
        // The line named end has the smallest pixel row and so forms the top of the band.
        const CRect band(X(left), Y(end), X(right), Y(start));
        m_bigView.InvalidateRect(&band, TRUE);
    }
}

// ---- zoom and display switches ----

void CParameterViewDlg::OnCloseupZoom()
{
    // An empty list text reads as 0, which is not a factor.
    const int z = ReadInteger(m_zoomList.GetWindowText());
    // Only the list's factors have pages; nothing chosen leaves the view as it is.
    if (!IsZoomFactor(z))
        return;
    m_zoomFactor = z;
    m_bigView.m_zoomFactor = z;
    const auto recentre = [z](int min, int max, int& page, int& pos) {
        const int oldPage = page;
        // Computed from the whole range, not from the old page, so factors do not multiply: over
        // 100 positions, factor 4 followed by factor 2 gives a page of 50.
        page = (max - min + 1) / z;
        // Keeps the middle of the view in place: over positions 0 to 99, going from page 100 at 0
        // to factor 4 gives page 25 and position (100 + 0 - 25) / 2 = 37. Near an edge the limits
        // below apply: from page 25 at 75 to factor 2, the result 62 would end at 111, so it
        // becomes 99 - 50 + 1 = 50.
        pos = (oldPage + 2 * pos - page) / 2;
        if (pos < min)
            pos = min;
        if (pos + page - 1 > max)
            pos = max - page + 1;
    };
    recentre(m_scrollMinH, m_scrollMaxH, m_scrollPageH, m_scrollPosH);
    recentre(m_scrollMinV, m_scrollMaxV, m_scrollPageV, m_scrollPosV);
    SetScrollBars();
    // The new page and position go into the tables through Window(). The cell map does not depend
    // on the zoom and stays as it is.
    ScalePlaneView(m_planeAxis);
    ResetCursor();
    Repaint(m_bigView);
}

void CParameterViewDlg::OnDielectrics()
{
    // The switches change only what is painted; the tables always hold all the layers, so nothing
    // is rebuilt. The other three handlers work the same way.
    m_bigView.m_showDielectrics = m_dielectricsCheck.GetCheck() == BST_CHECKED ? 1 : 0;
    m_bigView.Invalidate(TRUE);
}

void CParameterViewDlg::OnDielectricsOutline()
{
    m_bigView.m_showDielectricsOutline = m_dielectricsOutlineCheck.GetCheck() == BST_CHECKED ? 1 : 0;
    m_bigView.Invalidate(TRUE);
}

void CParameterViewDlg::OnPECCells()
{
    m_bigView.m_showPECCells = m_pecCellsCheck.GetCheck() == BST_CHECKED ? 1 : 0;
    m_bigView.Invalidate(TRUE);
}

void CParameterViewDlg::OnPECOutline()
{
    m_bigView.m_showPECOutline = m_pecOutlineCheck.GetCheck() == BST_CHECKED ? 1 : 0;
    m_bigView.Invalidate(TRUE);
}
