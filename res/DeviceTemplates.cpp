// The Device page's template (192) with its resistor and capacitor groups, their delete
// confirmations (160, 131) and the two element symbols (193, 194).
#include "QuintaraRes.h"

#include "Gdi.h"

namespace {

// Builds the Device page from two nearly identical groups, resistor and capacitor, and draws the
// symbol shown beside each. DeviceControls places the frames and pictures, then AddGroup adds the
// working controls from a set of ids and offsets. RegisterDeviceResources submits the page, two
// confirmations made by DeleteConfirmTemplate, and the drawing functions. The sets are filled by
// position, so their order must follow the fields here.
struct GroupIds {
    int number, numberChange, no, list, po, value, cells[6], change, remove;
    const char* valueLabel;
    int dy;     // below the resistor group
    int dx;     // to the right of the resistor group's edits
};

void AddGroup(std::vector<DLGCONTROL>& c, const GroupIds& g)
{
    const DWORD edit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    const DWORD selector = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
    // The capacitor group sits 96 units lower and 2 to the right; its labels one unit further
    // down and only one to the right, its count controls one unit higher.
    const int y = g.dy, x = g.dx;
    // For the capacitor group this gives ly 97, lx 1 and cy 95, so the count edit lands at 67, 143
    // and the No label at 101, 112. A zero offset has to stay zero, or the resistor group would
    // pick up the extra unit as well.
    const int ly = y ? y + 1 : 0, lx = x ? 1 : 0, cy = y ? y - 1 : 0;
    c.push_back({DlgCtrl::LText, -1, "Number", 63 + x, 36 + cy, 25, 8});
    c.push_back({DlgCtrl::Edit, g.number, "", 65 + x, 48 + cy, 21, 12, edit});
    c.push_back({DlgCtrl::PushButton, g.numberChange, "Change", 61 + x, 64 + cy, 27, 14, WS_TABSTOP});
    c.push_back({DlgCtrl::LText, -1, "No", 100 + lx, 15 + ly, 10, 8});
    c.push_back({DlgCtrl::Edit, g.no, "", 97 + x, 26 + y, 16, 12, edit});
    c.push_back({DlgCtrl::LText, -1, "PO", 122 + lx, 15 + ly, 11, 8});
    // A list box only 12 units high, so it shows about one entry at a time and is scrolled to
    // choose another.
    c.push_back({DlgCtrl::ListBox, g.po, "", 115 + x, 26 + y, 21, 12, selector});
    c.push_back({DlgCtrl::LText, -1, g.valueLabel, 145 + x, 15 + ly, 14, 8});
    // This edit and the six cell edits below ignore dx, so they share the same columns in both
    // groups.
    c.push_back({DlgCtrl::Edit, g.value, "", 139, 26 + y, 25, 12, edit});
    const char* const labels[6] = {"is", "ie", "js", "je", "ks", "ke"};
    // Kept as a table because the spacing is uneven: 20 units up to 234, then 18.
    const int labelX[6] = {174, 194, 214, 234, 252, 272};
    for (int i = 0; i < 6; ++i) {
        c.push_back({DlgCtrl::LText, -1, labels[i], labelX[i] + lx, 15 + ly, 8, 8});
        // The edits are 19 wide on a pitch of 20, running from 167 to 286 for i = 5. The ids in
        // cells must be in the same order as the labels, start before end for each axis.
        c.push_back({DlgCtrl::Edit, g.cells[i], "", 167 + 20 * i, 26 + y, 19, 12, edit});
    }
    c.push_back({DlgCtrl::ListBox, g.list, "", 97 + x, 42 + y, 199, 35, selector | LBS_USETABSTOPS});
    c.push_back({DlgCtrl::PushButton, g.change, "Change", 301 + x, 25 + y, 27, 14, WS_TABSTOP});
    c.push_back({DlgCtrl::PushButton, g.remove, "Delete", 301 + x, 42 + y, 27, 14, WS_TABSTOP});
}

std::vector<DLGCONTROL> DeviceControls()
{
    // Frames and pictures have absolute positions, so changing a group's dy or dx moves its
    // controls but leaves these behind.
    std::vector<DLGCONTROL> c = {
        {DlgCtrl::GroupBox, -1, " Resistor ", 7, 7, 333, 87},
        {DlgCtrl::Bitmap, -1, "193", 19, 40, 37, 25},
        {DlgCtrl::GroupBox, -1, " Capcitor ", 7, 98, 333, 89},
        {DlgCtrl::Bitmap, -1, "194", 13, 133, 32, 30},
    };
    AddGroup(c, {IDC_RESISTOR_NUMBER,
                 IDC_RESISTOR_NUMBER_CHANGE,
                 IDC_RESISTOR_NO,
                 IDC_RESISTOR_LIST,
                 IDC_RESISTOR_PO,
                 IDC_RESISTOR_VALUE,
                 {IDC_RESISTOR_IS, IDC_RESISTOR_IE, IDC_RESISTOR_JS, IDC_RESISTOR_JE, IDC_RESISTOR_KS, IDC_RESISTOR_KE},
                 IDC_RESISTOR_CHANGE,
                 IDC_RESISTOR_DELETE,
                 "Res",
                 0,
                 0});
    AddGroup(c, {IDC_CAPACITOR_NUMBER,
                 IDC_CAPACITOR_NUMBER_CHANGE,
                 IDC_CAPACITOR_NO,
                 IDC_CAPACITOR_LIST,
                 IDC_CAPACITOR_PO,
                 IDC_CAPACITOR_VALUE,
                 {IDC_CAPACITOR_IS, IDC_CAPACITOR_IE, IDC_CAPACITOR_JS, IDC_CAPACITOR_JE, IDC_CAPACITOR_KS,
                  IDC_CAPACITOR_KE},
                 IDC_CAPACITOR_CHANGE,
                 IDC_CAPACITOR_DELETE,
                 "Cap",
                 96,
                 2});
    return c;
}

// A zig-zag resistor between two leads.
void DrawResistor(CDC& dc, int width, int height)
{
    CRect all(0, 0, width, height);
    dc.FillSolidRect(&all, RGB(240, 240, 240));
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* old = dc.SelectObject(&pen);
    const int mid = height / 2, left = width / 5, right = width - width / 5, amp = height / 4;
    dc.MoveTo(0, mid);
    dc.LineTo(left, mid);
    const int teeth = 6;
    // Each peak sits in the middle of its sixth of the body. With a width of 120 the body runs
    // from 24 to 96 and the peaks fall at 30, 42, 54, 66, 78 and 90, alternately above and below
    // the lead. Multiplying before dividing keeps the integer rounding from adding up.
    for (int t = 0; t < teeth; ++t)
        dc.LineTo(left + (right - left) * (2 * t + 1) / (2 * teeth), t % 2 == 0 ? mid - amp : mid + amp);
    dc.LineTo(right, mid);
    dc.LineTo(width, mid);
    dc.SelectObject(old);
}

// Two plates between two leads.
void DrawCapacitor(CDC& dc, int width, int height)
{
    CRect all(0, 0, width, height);
    dc.FillSolidRect(&all, RGB(240, 240, 240));
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* old = dc.SelectObject(&pen);
    // In a picture of 100 by 60 the plates stand at x 40 and 60 and reach from y 10 to 50, with
    // the leads meeting them at y 30.
    const int mid = height / 2, gap = width / 10, plate = height / 3;
    dc.MoveTo(0, mid);
    dc.LineTo(width / 2 - gap, mid);
    dc.MoveTo(width / 2 - gap, mid - plate);
    dc.LineTo(width / 2 - gap, mid + plate);
    dc.MoveTo(width / 2 + gap, mid - plate);
    dc.LineTo(width / 2 + gap, mid + plate);
    dc.MoveTo(width / 2 + gap, mid);
    dc.LineTo(width, mid);
    dc.SelectObject(old);
}

} // namespace

void RegisterDeviceResources()
{
    static const DLGTEMPLATE page = {IDD_DEVICE, "Device", 347, 199, WS_CHILD | WS_CAPTION, "MS Sans Serif", 8,
                                     DeviceControls()};
    // Both confirmations are static, so they remain valid after this function returns.
    static const DLGTEMPLATE resistorDelete = DeleteConfirmTemplate(IDD_RESISTOR_DELETE, "Resistor Deleting");
    static const DLGTEMPLATE capacitorDelete = DeleteConfirmTemplate(IDD_CAPACITOR_DELETE, "Capacitor Deleting");
    AfxRegisterDialogTemplate(page);
    AfxRegisterDialogTemplate(resistorDelete);
    AfxRegisterDialogTemplate(capacitorDelete);
    AfxRegisterBitmap(IDB_RESISTOR, &DrawResistor);
    AfxRegisterBitmap(IDB_CAPACITOR, &DrawCapacitor);
}
