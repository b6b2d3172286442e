// The Radiation Pattern page's template (211) with the Virtual Box, the Frequency and Cut groups
// and its picture (215), and its delete confirmation (216); the Field Plot page's template (218)
// and its delete confirmation (217).
#include "QuintaraRes.h"

#include "Gdi.h"

namespace {

// Builds the dialog templates of two parameter sheet pages and their delete confirmations, plus a
// picture drawn by code, and hands them to the layer. One function per page returns its controls
// as a vector. The Radiation Pattern page calls AddList twice, as its frequency and cut groups
// differ only in the labels, ids and top edge that a ListGroup carries. Nothing is registered
// until RegisterRadiationPatternResources runs.
struct ListGroup {
    const char* group;
    const char* valueLabel;
    const char* unit;
    int list, no, value, change, remove, number, numberChange;
    int y;
};

// Each y is an offset from g.y and each x is fixed, so the groups line up in the same columns.
// With g.y = 98 the frame spans 98 to 184 and the list box 134 to 178.
void AddList(std::vector<DLGCONTROL>& c, const ListGroup& g)
{
    const DWORD edit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    const int y = g.y;
    c.push_back({DlgCtrl::GroupBox, -1, g.group, 180, y, 190, 86});
    c.push_back({DlgCtrl::LText, -1, "No", 190, y + 11, 12, 8});
    c.push_back({DlgCtrl::Edit, g.no, "", 188, y + 21, 18, 12, edit});
    c.push_back({DlgCtrl::LText, -1, g.valueLabel, 214, y + 11, 20, 8});
    c.push_back({DlgCtrl::Edit, g.value, "", 208, y + 21, 36, 12, edit});
    c.push_back({DlgCtrl::LText, -1, g.unit, 246, y + 23, 22, 8});
    // LBS_USETABSTOPS makes the list box expand tab characters, so a row can show columns. Without
    // LBS_SORT the rows keep the order in which they are added.
    c.push_back({DlgCtrl::ListBox, g.list, "", 188, y + 36, 80, 44,
                 LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP});
    c.push_back({DlgCtrl::PushButton, g.change, "Change", 274, y + 20, 27, 14, WS_TABSTOP});
    c.push_back({DlgCtrl::PushButton, g.remove, "Delete", 274, y + 37, 27, 14, WS_TABSTOP});
    c.push_back({DlgCtrl::LText, -1, "Number", 318, y + 24, 26, 8});
    c.push_back({DlgCtrl::Edit, g.number, "", 320, y + 35, 21, 12, edit});
    c.push_back({DlgCtrl::PushButton, g.numberChange, "Change", 317, y + 51, 27, 14, WS_TABSTOP});
}

std::vector<DLGCONTROL> RadiationPatternControls()
{
    const DWORD edit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    // The bitmap control names its picture by the text "215", the value of IDB_RADIATION_PATTERN;
    // a change of that id has to be made here too.
    std::vector<DLGCONTROL> c = {
        {DlgCtrl::AutoCheckBox, IDC_CALCULATE_RADIATION_PATTERN, "Calculate Radiation Pattern", 14, 10, 120, 10,
         WS_TABSTOP},
        {DlgCtrl::GroupBox, -1, "Virtual Box", 7, 26, 166, 62},
        {DlgCtrl::LText, -1, "min", 40, 36, 16, 8},
        {DlgCtrl::LText, -1, "max", 75, 36, 16, 8},
        {DlgCtrl::Bitmap, -1, "215", 104, 36, 64, 48},
    };
    const char* const rows[3] = {"i", "j", "k"};
    const int ids[3][2] = {{IDC_VIRTUAL_BOX_IMIN, IDC_VIRTUAL_BOX_IMAX},
                           {IDC_VIRTUAL_BOX_JMIN, IDC_VIRTUAL_BOX_JMAX},
                           {IDC_VIRTUAL_BOX_KMIN, IDC_VIRTUAL_BOX_KMAX}};
    // Rows are 13 units apart and edits 12 high: they start at 46, 59 and 72, and the last ends at
    // 84, inside the frame's lower edge at 88.
    for (int r = 0; r < 3; ++r) {
        c.push_back({DlgCtrl::LText, -1, rows[r], 18, 48 + 13 * r, 8, 8});
        c.push_back({DlgCtrl::Edit, ids[r][0], "", 32, 46 + 13 * r, 30, 12, edit});
        c.push_back({DlgCtrl::Edit, ids[r][1], "", 67, 46 + 13 * r, 30, 12, edit});
    }
    // The ids are matched to ListGroup by position and are all plain int, so two swapped ones
    // still compile and wire the wrong control. The tops 7 and 98 leave 5 units between the
    // groups, each 86 high.
    AddList(c, {"Frequency", "Freq", "(GHz)", IDC_FREQUENCY_LIST, IDC_FREQUENCY_NO, IDC_FREQUENCY_VALUE,
                IDC_FREQUENCY_CHANGE, IDC_FREQUENCY_DELETE, IDC_FREQUENCY_NUMBER, IDC_FREQUENCY_NUMBER_CHANGE, 7});
    AddList(c, {"Cut", "Phi", "(Deg)", IDC_CUT_LIST, IDC_CUT_NO, IDC_CUT_PHI, IDC_CUT_CHANGE, IDC_CUT_DELETE,
                IDC_CUT_NUMBER, IDC_CUT_NUMBER_CHANGE, 98});
    return c;
}

// The box in oblique view with its i, j, k edges and the angle phi in the i-j plane.
void DrawPatternBox(CDC& dc, int width, int height)
{
    CRect all(0, 0, width, height);
    dc.FillSolidRect(&all, RGB(240, 240, 240));
    dc.SetBkMode(TRANSPARENT);
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 160));
    CPen* old = dc.SelectObject(&pen);
    // All points derive from the size by integer division. For 60 x 48: x0 = 10, y0 = 40, w = 30,
    // h = 24, d = 10, so the back edge runs from (20, 6) to (50, 6). The top stays inside the
    // picture while the width is at most about twice the height.
    const int x0 = width / 6, y0 = height * 5 / 6, w = width / 2, h = height / 2, d = width / 6;
    const POINT front[5] = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 - h}, {x0, y0 - h}, {x0, y0}};
    for (int p = 1; p < 5; ++p) {
        dc.MoveTo(front[p - 1].x, front[p - 1].y);
        dc.LineTo(front[p].x, front[p].y);
    }
    // front[0], the lower left corner, is left out because its receding edge is hidden behind the
    // front face.
    for (const POINT& p : {front[1], front[2], front[3]}) {
        dc.MoveTo(p.x, p.y);
        dc.LineTo(p.x + d, p.y - d);
    }
    dc.MoveTo(x0 + d, y0 - h - d);
    dc.LineTo(x0 + w + d, y0 - h - d);
    dc.LineTo(x0 + w + d, y0 - d);
    // The old pen goes back before the local one is destroyed, since a GDI object must not be
    // deleted while selected.
    dc.SelectObject(old);
    dc.SetTextColor(RGB(200, 0, 0));
    dc.TextOut(x0 + w / 2, y0 + 1, "i");
    // Below the receding edge, clear of it.
    dc.TextOut(x0 + w + d / 2 + 4, y0 - d / 2, "j");
    dc.TextOut(x0 - 8, y0 - h / 2, "k");
    dc.TextOut(x0 + w / 3, y0 - dc.GetTextExtent("phi").cy - 2, "phi");
}

std::vector<DLGCONTROL> FieldPlotControls()
{
    const DWORD edit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    // LBS_NOINTEGRALHEIGHT keeps the exact height given, which matters for the PO list of only 12
    // units. Tab stops are added just for the large list.
    const DWORD list = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
    return {
        {DlgCtrl::GroupBox, -1, "", 7, 1, 264, 213},
        {DlgCtrl::AutoCheckBox, IDC_PERFORM_FIELD_PLOT, "Perform Field Plot", 174, 28, 71, 10, WS_TABSTOP},
        {DlgCtrl::LText, -1, "Number", 48, 86, 25, 8},
        {DlgCtrl::Edit, IDC_FIELD_PLOT_NUMBER, "", 50, 96, 21, 12, edit},
        {DlgCtrl::PushButton, IDC_FIELD_PLOT_NUMBER_CHANGE, "Change", 46, 112, 27, 14, WS_TABSTOP},
        {DlgCtrl::LText, -1, "No", 85, 65, 10, 8},
        {DlgCtrl::Edit, IDC_FIELD_PLOT_NO, "", 82, 75, 16, 12, edit},
        {DlgCtrl::LText, -1, "PO", 105, 65, 11, 8},
        {DlgCtrl::ListBox, IDC_FIELD_PLOT_PO, "", 100, 75, 21, 12, list},
        {DlgCtrl::LText, -1, "At", 133, 65, 8, 8},
        {DlgCtrl::Edit, IDC_FIELD_PLOT_AT, "", 126, 75, 19, 12, edit},
        {DlgCtrl::LText, -1, "Freq (GHz)", 154, 65, 35, 8},
        {DlgCtrl::Edit, IDC_FIELD_PLOT_FREQ, "", 150, 75, 40, 12, edit},
        {DlgCtrl::ListBox, IDC_FIELD_PLOT_LIST, "", 82, 91, 121, 96, list | LBS_USETABSTOPS},
        {DlgCtrl::PushButton, IDC_FIELD_PLOT_CHANGE, "Change", 209, 75, 27, 14, WS_TABSTOP},
        {DlgCtrl::PushButton, IDC_FIELD_PLOT_DELETE, "Delete", 209, 91, 27, 14, WS_TABSTOP},
    };
}

// The Field Plot delete confirmation: its own size and a wider "Proceed ?".
const DLGTEMPLATE kFieldPlotDeleteTemplate = {
    IDD_FIELD_PLOT_DELETE, "Field Plot Deleting !!", 186, 95, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif", 8,
    {
        {DlgCtrl::DefPushButton, IDOK, "OK", 35, 65, 50, 14, WS_TABSTOP},
        {DlgCtrl::PushButton, IDCANCEL, "Cancel", 109, 65, 50, 14, WS_TABSTOP},
        {DlgCtrl::LText, -1, "Warning !! You are deleting some of the data from the list.", 42, 18, 107, 21},
        {DlgCtrl::LText, -1, "Proceed ?", 41, 44, 44, 8},
    },
};

} // namespace

void RegisterRadiationPatternResources()
{
    // The size follows from the controls: the list groups end at x = 370 and y = 184, within 377 x
    // 192. The template is static, so it is built on the first call and outlives it.
    static const DLGTEMPLATE page = {IDD_RADIATION_PATTERN, "Radiation Pattern", 377, 192, WS_CHILD | WS_CAPTION,
                                     "MS Sans Serif", 8, RadiationPatternControls()};
    static const DLGTEMPLATE confirm = DeleteConfirmTemplate(IDD_RADIATION_PATTERN_DELETE, "Radiation Pattern Deleting !!");
    AfxRegisterDialogTemplate(page);
    AfxRegisterDialogTemplate(confirm);
    AfxRegisterBitmap(IDB_RADIATION_PATTERN, &DrawPatternBox);
    static const DLGTEMPLATE fieldPlot = {IDD_FIELD_PLOT, "Field Plot", 291, 221, WS_CHILD | WS_CAPTION,
                                          "MS Sans Serif", 8, FieldPlotControls()};
    AfxRegisterDialogTemplate(fieldPlot);
    // Unlike the function's own statics, this template is built during static initialisation, so
    // the function must not be called from another file's static initialiser.
    AfxRegisterDialogTemplate(kFieldPlotDeleteTemplate);
}
