// The Delta page's template (143) with its three axis groups, the delete confirmations of the
// list pages (one shape, each with its id and caption) and the Delta page's axis pictures.
#include "QuintaraRes.h"

#include <algorithm>

#include "Gdi.h"

namespace {

// Builds the Delta page by laying out one axis group three times, and also supplies the delete
// confirmation shape that the Device page shares and the three axis pictures. DeltaControls passes
// one id set per axis to AddAxis, DeltaTemplate keeps the finished page, and
// RegisterDeltaResources submits the page, the confirmation and the drawing functions. The id sets
// are filled by position, so two swapped ids still compile and show up only as controls answering
// for each other.
struct AxisIds {
    int number, numberChange, no, list, begin, end, size, change, remove;
    const char* group;
    const char* picture; // the bitmap's id as text
    int dy;              // below the X group
    int groupTop;        // the group box's own top
    int groupHeight;
    int listWidth;
};

void AddAxis(std::vector<DLGCONTROL>& c, const AxisIds& a)
{
    // Shifts everything except the group box, which takes its own absolute top, so moving an axis
    // means changing dy and groupTop together.
    const int y = a.dy;
    const DWORD edit = WS_BORDER | WS_TABSTOP;
    c.push_back({DlgCtrl::GroupBox, -1, a.group, 7, a.groupTop, 349, a.groupHeight});
    c.push_back({DlgCtrl::Bitmap, -1, a.picture, 14, 24 + y, 86, 52});
    c.push_back({DlgCtrl::LText, -1, "Number", 111, 35 + y, 26, 8});
    c.push_back({DlgCtrl::Edit, a.number, "", 113, 44 + y, 21, 12, edit});
    c.push_back({DlgCtrl::PushButton, a.numberChange, "Change", 109, 62 + y, 28, 13, WS_TABSTOP});
    c.push_back({DlgCtrl::LText, -1, "No", 148, 24 + y, 12, 8});
    c.push_back({DlgCtrl::LText, -1, "Begin", 175, 24 + y, 20, 8});
    c.push_back({DlgCtrl::LText, -1, "End", 212, 24 + y, 14, 8});
    c.push_back({DlgCtrl::LText, -1, "Size (m)", 249, 24 + y, 30, 8});
    c.push_back({DlgCtrl::Edit, a.no, "", 143, 33 + y, 23, 12, edit});
    c.push_back({DlgCtrl::Edit, a.begin, "", 167, 33 + y, 34, 12, edit});
    c.push_back({DlgCtrl::Edit, a.end, "", 202, 33 + y, 34, 12, edit});
    c.push_back({DlgCtrl::Edit, a.size, "", 237, 33 + y, 52, 12, edit});
    // The tab stop style lets tabs in a row's text line up as columns under the edits above;
    // without LBS_NOINTEGRALHEIGHT the box could shrink to a whole number of rows.
    c.push_back({DlgCtrl::ListBox, a.list, "", 143, 46 + y, a.listWidth, 26,
                 LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP});
    c.push_back({DlgCtrl::PushButton, a.change, "Change", 310, 32 + y, 28, 12, WS_TABSTOP});
    c.push_back({DlgCtrl::PushButton, a.remove, "Delete", 310, 48 + y, 28, 12, WS_TABSTOP});
}

std::vector<DLGCONTROL> DeltaControls()
{
    std::vector<DLGCONTROL> c;
    AddAxis(c, {IDC_DELTA_X_NUMBER, IDC_DELTA_X_NUMBER_CHANGE, IDC_DELTA_X_NO, IDC_DELTA_X_LIST, IDC_DELTA_X_BEGIN,
                IDC_DELTA_X_END, IDC_DELTA_X_SIZE, IDC_DELTA_X_CHANGE, IDC_DELTA_X_DELETE, "Delta X", "186", 0, 13, 70,
                157});
    AddAxis(c, {IDC_DELTA_Y_NUMBER, IDC_DELTA_Y_NUMBER_CHANGE, IDC_DELTA_Y_NO, IDC_DELTA_Y_LIST, IDC_DELTA_Y_BEGIN,
                IDC_DELTA_Y_END, IDC_DELTA_Y_SIZE, IDC_DELTA_Y_CHANGE, IDC_DELTA_Y_DELETE, "Delta Y", "187", 75, 88, 71,
                158});
    // The Z frame does not follow its offset exactly: 13 + 151 would be 164, but its top is 162,
    // while for Y 13 + 75 is the 88 given.
    AddAxis(c, {IDC_DELTA_Z_NUMBER, IDC_DELTA_Z_NUMBER_CHANGE, IDC_DELTA_Z_NO, IDC_DELTA_Z_LIST, IDC_DELTA_Z_BEGIN,
                IDC_DELTA_Z_END, IDC_DELTA_Z_SIZE, IDC_DELTA_Z_CHANGE, IDC_DELTA_Z_DELETE, "Delta Z", "188", 151, 162, 70,
                158});
    return c;
}

// An axis picture: a row of cells whose width changes from segment to segment along the axis,
// with the axis' name and index.
void DrawAxis(CDC& dc, int width, int height, const char* axis)
{
    CRect all(0, 0, width, height);
    dc.FillSolidRect(&all, RGB(240, 240, 240));
    dc.SetBkMode(TRANSPARENT);
    const int left = width / 10;
    const int right = width - width / 10;
    const int top = height / 3;
    const int bottom = height * 2 / 3;
    CPen grid;
    grid.CreatePen(PS_SOLID, 1, RGB(0, 0, 160));
    CPen* old = dc.SelectObject(&grid);
    dc.MoveTo(left, top);
    dc.LineTo(right, top);
    dc.MoveTo(left, bottom);
    dc.LineTo(right, bottom);
    // Three segments: fine, coarse, fine.
    const int span = right - left;
    // With a width of 180, left is 18 and span is 144, so the steps are 8, 24 and 8 and the
    // segments end at 54, 126 and 162.
    const int steps[3] = {span / 18, span / 6, span / 18};
    const int ends[3] = {left + span / 4, left + span * 3 / 4, right};
    int x = left;
    for (int s = 0; s < 3; ++s) {
        // A span under 18 makes the fine step 0, and without the minimum of 1 this loop would
        // never end.
        for (; x < ends[s]; x += std::max(1, steps[s])) {
            dc.MoveTo(x, top);
            dc.LineTo(x, bottom);
        }
        // The last step may overshoot, as from 50 to 58 when the segment ends at 54; resetting x
        // puts the next segment's first line on the boundary.
        x = ends[s];
    }
    // The loops stop short of each segment's end, so the closing line at the right edge is drawn
    // here.
    dc.MoveTo(right, top);
    dc.LineTo(right, bottom);
    // The pen must be out of the device context before it is destroyed on return.
    dc.SelectObject(old);
    dc.SetTextColor(RGB(200, 0, 0));
    dc.TextOut(left, bottom + 3, axis);
}

// The bitmap registration takes a plain function with only the context and size, so each axis
// needs its own wrapper to supply the label.
void DrawDeltaX(CDC& dc, int width, int height) { DrawAxis(dc, width, height, "x (i)"); }
void DrawDeltaY(CDC& dc, int width, int height) { DrawAxis(dc, width, height, "y (j)"); }
void DrawDeltaZ(CDC& dc, int width, int height) { DrawAxis(dc, width, height, "z (k)"); }

} // namespace

const DLGTEMPLATE& DeltaTemplate()
{
    static const DLGTEMPLATE t = {IDD_DELTA, "Delta", 363, 247, WS_CHILD | WS_CAPTION, "MS Sans Serif", 8,
                                  DeltaControls()};
    return t;
}

// Returned by value, so callers keep the result in a static of their own; the buttons report IDOK
// and IDCANCEL whichever list is concerned.
DLGTEMPLATE DeleteConfirmTemplate(UINT id, const char* caption)
{
    return {id,
            caption,
            187,
            98,
            WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
            "MS Sans Serif",
            8,
            {
                {DlgCtrl::LText, -1, "Warning !! You are deleting some of the data from the list.", 24, 18, 140, 18},
                {DlgCtrl::LText, -1, "Proceed ?", 24, 44, 60, 8},
                {DlgCtrl::DefPushButton, IDOK, "OK", 30, 70, 50, 14, WS_TABSTOP},
                {DlgCtrl::PushButton, IDCANCEL, "Cancel", 106, 70, 50, 14, WS_TABSTOP},
            }};
}

void RegisterDeltaResources()
{
    static const DLGTEMPLATE deleteTemplate = DeleteConfirmTemplate(IDD_DELTA_DELETE, "Delta Deleting");
    AfxRegisterDialogTemplate(DeltaTemplate());
    AfxRegisterDialogTemplate(deleteTemplate);
    AfxRegisterBitmap(IDB_DELTA_X, &DrawDeltaX);
    AfxRegisterBitmap(IDB_DELTA_Y, &DrawDeltaY);
    AfxRegisterBitmap(IDB_DELTA_Z, &DrawDeltaZ);
}
