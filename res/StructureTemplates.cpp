// The structure pages' templates, their delete confirmations and their pictures.
#include "QuintaraRes.h"

#include <algorithm>

#include "Gdi.h"

namespace {

// Shared by the edit boxes of all the structure pages; ES_AUTOHSCROLL allows values wider than the
// box.
constexpr DWORD kEdit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// Meant for the lists of entries: LBS_USETABSTOPS expands the tabs in a row into columns. The
// small PO picker on the Normal PEC page spells out its own styles instead.
constexpr DWORD kList = LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

// A field edit with its label above it.
void AddField(std::vector<DLGCONTROL>& c, int id, const char* label, int labelX, int labelW, int x, int w)
{
    // Label and box take separate x positions because labels are centred by hand. The rows are
    // fixed: the label covers y 18 to 26 and the box starts at 28.
    c.push_back({DlgCtrl::LText, -1, label, labelX, 18, labelW, 8});
    c.push_back({DlgCtrl::Edit, id, "", x, 28, w, 12, kEdit});
}

// Builds the Normal Dielectric page: picture and Number column on the left, one row of fields, the
// list of entries below it, and the buttons on the right.
std::vector<DLGCONTROL> NormalDielectricControls()
{
    std::vector<DLGCONTROL> c;
    c.push_back({DlgCtrl::GroupBox, -1, "", 7, 7, 358, 188});
    // For a Bitmap control the text is not a caption but the number of the picture, written as
    // digits.
    c.push_back({DlgCtrl::Bitmap, -1, "138", 13, 44, 59, 43});
    c.push_back({DlgCtrl::LText, -1, "Number", 29, 108, 25, 8});
    c.push_back({DlgCtrl::Edit, IDC_NORMAL_DIELECTRIC_NUMBER, "", 30, 120, 21, 12, kEdit});
    c.push_back({DlgCtrl::PushButton, IDC_NORMAL_DIELECTRIC_NUMBER_CHANGE, "Change", 27, 136, 27, 14, WS_TABSTOP});
    c.push_back({DlgCtrl::LText, -1, "No", 83, 18, 10, 8});
    c.push_back({DlgCtrl::Edit, IDC_NORMAL_DIELECTRIC_NO, "", 80, 28, 16, 12, kEdit});
    c.push_back({DlgCtrl::ListBox, IDC_NORMAL_DIELECTRIC_LIST, "", 80, 43, 245, 136, kList});
    // The six index boxes are 25 units apart and 23 wide, so "is" covers 97 to 120 and "ie" starts
    // at 122. The wider eps and loss boxes follow at 247 and 281.
    AddField(c, IDC_NORMAL_DIELECTRIC_IS, "is", 107, 8, 97, 23);
    AddField(c, IDC_NORMAL_DIELECTRIC_IE, "ie", 131, 8, 122, 23);
    AddField(c, IDC_NORMAL_DIELECTRIC_JS, "js", 157, 8, 147, 23);
    AddField(c, IDC_NORMAL_DIELECTRIC_JE, "je", 183, 8, 172, 23);
    AddField(c, IDC_NORMAL_DIELECTRIC_KS, "ks", 206, 8, 197, 23);
    AddField(c, IDC_NORMAL_DIELECTRIC_KE, "ke", 230, 8, 222, 23);
    AddField(c, IDC_NORMAL_DIELECTRIC_EPS, "eps", 256, 12, 247, 32);
    AddField(c, IDC_NORMAL_DIELECTRIC_LOSS, "loss", 289, 13, 281, 32);
    c.push_back({DlgCtrl::PushButton, IDC_NORMAL_DIELECTRIC_CHANGE, "Change", 329, 26, 27, 14, WS_TABSTOP});
    c.push_back({DlgCtrl::PushButton, IDC_NORMAL_DIELECTRIC_DELETE, "Delete", 329, 43, 27, 14, WS_TABSTOP});
    return c;
}

// One group of the PEC strip page, placed by its offsets from the X group's layout.
struct StripGroup {
    const char* text;
    // Both are absolute, and dy is not added to them. The Z group needs this: its box starts at
    // 159, whereas 7 plus its dy of 154 would give 161.
    int top, height;
    const char* picture;
    // Absolute as well, so moving a group by dy leaves its picture where it was.
    int pictureX, pictureY;
    int dy;     // the rows below the X group's
    int dx;     // the No edit, list, item edits and buttons right of the X group's
    int lower;  // the No edit, the item edits and "Delete" below the row of the others
    // AddStripGroup picks ids by position, so the order is binding. A shorter list still compiles,
    // and the places left over become 0.
    int ids[11]; // Number, its Change, No, list, five item edits, Change, Delete
    // Captions of the five item edits, paired by index with ids[4] to ids[8].
    const char* labels[5];
};

// Appends one group to c; PecStripControls calls it once for each strip direction. The Number
// column ignores dx and moves with dy alone.
void AddStripGroup(std::vector<DLGCONTROL>& c, const StripGroup& g)
{
    const int y = g.dy, x = g.dx;
    c.push_back({DlgCtrl::GroupBox, -1, g.text, 7, g.top, 302, g.height});
    c.push_back({DlgCtrl::Bitmap, -1, g.picture, g.pictureX, g.pictureY, 59, 43});
    c.push_back({DlgCtrl::LText, -1, "Number", 86, 28 + y, 25, 8});
    c.push_back({DlgCtrl::Edit, g.ids[0], "", 87, 39 + y, 21, 12, kEdit});
    c.push_back({DlgCtrl::PushButton, g.ids[1], "Change", 84, 55 + y, 27, 14, WS_TABSTOP});
    // Groups with a non-zero dx also have their labels one unit lower: the Y group's stand at 17 +
    // 77 + 1 = 95. The item labels below use the same rule.
    c.push_back({DlgCtrl::LText, -1, "No", 128 + x, 17 + y + (x ? 1 : 0), 10, 8});
    // With the Z group's values the box lands at y 28 + 154 + 1 = 183; in the Y group, where lower
    // is 0, it lands at 28 + 77 = 105.
    c.push_back({DlgCtrl::Edit, g.ids[2], "", 121 + x, 28 + y + g.lower, 23, 12, kEdit});
    c.push_back({DlgCtrl::ListBox, g.ids[3], "", 121 + x, 44 + y, 136, 27, kList});
    for (int f = 0; f < 5; ++f) {
        // The step of 20 leaves one unit between boxes 19 wide. In the X group the fields start at
        // 148, 168, 188, 208 and 228, and the last one ends at 247, inside the list's right edge
        // at 257.
        const int left = 148 + x + 20 * f;
        c.push_back({DlgCtrl::LText, -1, g.labels[f], left + 6, 17 + y + (x ? 1 : 0), 8, 8});
        c.push_back({DlgCtrl::Edit, g.ids[4 + f], "", left, 28 + y + g.lower, 19, 12, kEdit});
    }
    c.push_back({DlgCtrl::PushButton, g.ids[9], "Change", 261 + x, 26 + y, 27, 14, WS_TABSTOP});
    // Delete follows lower but Change does not, so in the Z group they stand at 199 and 180, one
    // unit further apart than in the other groups.
    c.push_back({DlgCtrl::PushButton, g.ids[10], "Delete", 261 + x, 44 + y + g.lower, 27, 14, WS_TABSTOP});
}

// Lays out the three strip groups. A strip is flat, so it has one index along its normal and a
// pair of bounds along each of the other two axes. That single index is first in the X group,
// third in Y and last in Z, and ids and labels must be listed in the same order.
std::vector<DLGCONTROL> PecStripControls()
{
    std::vector<DLGCONTROL> c;
    AddStripGroup(c, {" Normal-to-X ", 7, 70, "183", 14, 22, 0, 0, 0,
                      {IDC_PEC_STRIP_X_NUMBER, IDC_PEC_STRIP_X_NUMBER_CHANGE, IDC_PEC_STRIP_X_NO, IDC_PEC_STRIP_X_LIST,
                       IDC_PEC_STRIP_X_I, IDC_PEC_STRIP_X_J1, IDC_PEC_STRIP_X_J2, IDC_PEC_STRIP_X_K1,
                       IDC_PEC_STRIP_X_K2, IDC_PEC_STRIP_X_CHANGE, IDC_PEC_STRIP_X_DELETE},
                      {"i", "j1", "j2", "k1", "k2"}});
    // A dy of 77 puts the rows below those of the X group, whose box ends at 7 + 70 = 77; this box
    // starts at 84.
    AddStripGroup(c, {" Normal-to-Y ", 84, 69, "181", 16, 97, 77, 1, 0,
                      {IDC_PEC_STRIP_Y_NUMBER, IDC_PEC_STRIP_Y_NUMBER_CHANGE, IDC_PEC_STRIP_Y_NO, IDC_PEC_STRIP_Y_LIST,
                       IDC_PEC_STRIP_Y_I1, IDC_PEC_STRIP_Y_I2, IDC_PEC_STRIP_Y_J, IDC_PEC_STRIP_Y_K1,
                       IDC_PEC_STRIP_Y_K2, IDC_PEC_STRIP_Y_CHANGE, IDC_PEC_STRIP_Y_DELETE},
                      {"i1", "i2", "j", "k1", "k2"}});
    AddStripGroup(c, {" Normal-to-Z", 159, 71, "182", 13, 175, 154, 1, 1,
                      {IDC_PEC_STRIP_Z_NUMBER, IDC_PEC_STRIP_Z_NUMBER_CHANGE, IDC_PEC_STRIP_Z_NO, IDC_PEC_STRIP_Z_LIST,
                       IDC_PEC_STRIP_Z_I1, IDC_PEC_STRIP_Z_I2, IDC_PEC_STRIP_Z_J1, IDC_PEC_STRIP_Z_J2,
                       IDC_PEC_STRIP_Z_K, IDC_PEC_STRIP_Z_CHANGE, IDC_PEC_STRIP_Z_DELETE},
                      {"i1", "i2", "j1", "j2", "k"}});
    return c;
}

// A strip as a filled four-cornered shape with a black outline and its bounds named.
void DrawStrip(CDC& dc, int width, int height, const POINT (&corners)[4], const char* const (&names)[5],
               const POINT (&at)[5])
{
    CRect all(0, 0, width, height);
    dc.FillSolidRect(&all, RGB(240, 240, 240));
    // Without this each label would be drawn on a filled rectangle and cover part of the shape.
    dc.SetBkMode(TRANSPARENT);
    CBrush fill;
    fill.CreateSolidBrush(RGB(255, 200, 0));
    CPen outline;
    outline.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    // Polygon uses whatever brush and pen are selected: the brush fills the shape and the pen
    // draws its outline, including the closing edge from the last corner to the first.
    CBrush* oldBrush = dc.SelectObject(&fill);
    CPen* oldPen = dc.SelectObject(&outline);
    dc.Polygon(corners, 4);
    // The old objects go back before fill and outline are destroyed at the end of the function,
    // since GDI objects must not be deleted while a device context still has them selected.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SetTextColor(RGB(200, 0, 0));
    // Names and positions are paired by index, and the text is drawn last so that it lies over the
    // shape.
    for (int n = 0; n < 5; ++n)
        dc.TextOut(at[n].x, at[n].y, names[n]);
}

// Draws the strip seen at an angle, with upright left and right edges. Positions are fractions of
// the picture's size: at 60 by 60 the corners are (20, 30), (30, 10), (30, 30) and (20, 50). They
// must follow the outline, or the polygon would cross itself.
void DrawStripX(CDC& dc, int w, int h)
{
    const POINT corners[4] = {{w / 3, h / 2}, {w / 2, h / 6}, {w / 2, h / 2}, {w / 3, h * 5 / 6}};
    const char* const names[5] = {"i", "j1", "j2", "k1", "k2"};
    const POINT at[5] = {{w / 3 - 2, h * 5 / 6}, {w / 2 + 4, h / 2}, {w / 2 + 4, h / 6}, {2, h * 2 / 3}, {2, h / 4}};
    DrawStrip(dc, w, h, corners, names, at);
}

// Draws the strip facing the viewer as a plain rectangle; at 60 by 60 it spans (15, 10) to (45,
// 40). Its i names stand below it, the k names at the left margin, and j beside the lower right
// corner.
void DrawStripY(CDC& dc, int w, int h)
{
    const POINT corners[4] = {{w / 4, h / 6}, {w * 3 / 4, h / 6}, {w * 3 / 4, h * 2 / 3}, {w / 4, h * 2 / 3}};
    const char* const names[5] = {"i1", "i2", "j", "k1", "k2"};
    const POINT at[5] = {{w / 4, h * 2 / 3 + 2}, {w * 3 / 4 - 10, h * 2 / 3 + 2}, {w * 3 / 4 + 2, h * 2 / 3 - 6},
                         {2, h / 2}, {2, h / 6}};
    DrawStrip(dc, w, h, corners, names, at);
}

// Draws the strip lying flat, as a parallelogram leaning to the right. At 60 by 60 the near edge
// runs from x 15 to 40 and the far edge from 25 to 50; w * 5 / 12 is what keeps both 25 long.
void DrawStripZ(CDC& dc, int w, int h)
{
    const POINT corners[4] = {{w / 4, h * 2 / 3}, {w * 2 / 3, h * 2 / 3}, {w * 5 / 6, h / 3}, {w * 5 / 12, h / 3}};
    const char* const names[5] = {"i1", "i2", "j1", "j2", "k"};
    const POINT at[5] = {{w / 4, h * 2 / 3 + 2}, {w * 2 / 3 - 10, h * 2 / 3 + 2}, {w * 3 / 4 + 6, h / 2},
                         {w * 5 / 6 + 2, h / 4}, {2, h / 2}};
    DrawStrip(dc, w, h, corners, names, at);
}

// Builds the page for solids given by eight numbered vertices, with a PO picker and one box for
// each vertex. The numbers match the ones DrawSolid writes at the corners.
std::vector<DLGCONTROL> NormalPecControls()
{
    std::vector<DLGCONTROL> c;
    c.push_back({DlgCtrl::GroupBox, -1, "", 7, 7, 343, 188});
    c.push_back({DlgCtrl::Bitmap, -1, "140", 15, 41, 55, 47});
    c.push_back({DlgCtrl::LText, -1, "Number", 30, 106, 25, 8});
    c.push_back({DlgCtrl::Edit, IDC_NORMAL_PEC_NUMBER, "", 31, 118, 21, 12, kEdit});
    c.push_back({DlgCtrl::PushButton, IDC_NORMAL_PEC_NUMBER_CHANGE, "Change", 28, 134, 27, 14, WS_TABSTOP});
    c.push_back({DlgCtrl::LText, -1, "No", 84, 19, 10, 8});
    c.push_back({DlgCtrl::Edit, IDC_NORMAL_PEC_NO, "", 73, 29, 16, 12, kEdit});
    c.push_back({DlgCtrl::LText, -1, "PO", 100, 19, 11, 8});
    // Has neither a scroll bar nor a tab stop: the whole 17 units are left for the text, and the
    // Tab key passes over this list.
    c.push_back({DlgCtrl::ListBox, IDC_NORMAL_PEC_PO, "", 94, 29, 17, 12, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_BORDER});
    c.push_back({DlgCtrl::ListBox, IDC_NORMAL_PEC_LIST, "", 73, 44, 239, 148, kList});
    // The boxes are 23 units apart and 22 wide. The label positions are listed separately because
    // their offset from the box varies between 7 and 9 units.
    const int edits[8] = {112, 135, 158, 181, 204, 227, 250, 273};
    const int labels[8] = {121, 143, 165, 190, 211, 234, 257, 281};
    const char* const names[8] = {"1", "2", "3", "4", "5", "6", "7", "8"};
    for (int v = 0; v < 8; ++v) {
        c.push_back({DlgCtrl::LText, -1, names[v], labels[v], 19, 8, 8});
        // The ids for vertices 2 to 8 are counted up from IDC_NORMAL_PEC_P2, so v = 7 gives
        // IDC_NORMAL_PEC_P2 + 6. Those seven ids must stay consecutive, while IDC_NORMAL_PEC_P1
        // may lie elsewhere.
        c.push_back({DlgCtrl::Edit, v == 0 ? IDC_NORMAL_PEC_P1 : IDC_NORMAL_PEC_P2 + v - 1, "", edits[v], 29, 22, 12,
                     kEdit});
    }
    c.push_back({DlgCtrl::PushButton, IDC_NORMAL_PEC_CHANGE, "Change", 317, 27, 27, 14, WS_TABSTOP});
    c.push_back({DlgCtrl::PushButton, IDC_NORMAL_PEC_DELETE, "Delete", 317, 45, 27, 14, WS_TABSTOP});
    return c;
}

// The solid in oblique view, its vertices numbered: 1..4 on the near face, 5..8 behind them.
void DrawSolid(CDC& dc, int width, int height)
{
    CRect all(0, 0, width, height);
    dc.FillSolidRect(&all, RGB(240, 240, 240));
    dc.SetBkMode(TRANSPARENT);
    // The far face is the near one moved right by dx and up by dy. Taking dx off the right side
    // and adding dy to the top makes room for it: at 80 by 80 the near face spans (10, 30) to (50,
    // 70) and the far one (30, 10) to (70, 50).
    const int dx = width / 4, dy = height / 4;
    const int l = width / 8, r = width - width / 8 - dx, t = height / 8 + dy, b = height - height / 8;
    // P1 (l, b) P2 (l, t) P3 (r, t) P4 (r, b) in front, P5..P8 behind them.
    const POINT p[8] = {{l, b}, {l, t}, {r, t}, {r, b}, {l + dx, b - dy}, {l + dx, t - dy}, {r + dx, t - dy},
                        {r + dx, b - dy}};
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 160));
    CPen* old = dc.SelectObject(&pen);
    // Index pairs into p: four edges of the near face, four of the far face, then four that join
    // vertex n to vertex n + 4. All twelve are drawn, so the solid looks like a wire frame.
    const int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& e : edges) {
        dc.MoveTo(p[e[0]].x, p[e[0]].y);
        dc.LineTo(p[e[1]].x, p[e[1]].y);
    }
    // Must come before pen goes out of scope, because a selected pen can't be deleted properly.
    dc.SelectObject(old);
    dc.SetTextColor(RGB(200, 0, 0));
    const char* const names[8] = {"1", "2", "3", "4", "5", "6", "7", "8"};
    // The number sits just above and to the right of its vertex, 9 pixels being allowed for the
    // height of the text.
    for (int v = 0; v < 8; ++v)
        dc.TextOut(p[v].x + 1, p[v].y - 9, names[v]);
}

// One group of the Cylindrical Dielectric page; `dy` below the X group, `z` for the Z group's
// own places.
void AddCylinderGroup(std::vector<DLGCONTROL>& c, const char* text, const char* picture, int px, int py, int dy,
                      bool z, const int (&ids)[13])
{
    // ids: Number, its Change, No, list, c_1, c_2, radius, l_1, l_2, eps, loss, Change, Delete
    c.push_back({DlgCtrl::GroupBox, -1, text, 7, z ? 155 : 10 + dy, 386, 66});
    // px and py are absolute, so changing dy does not move the picture.
    c.push_back({DlgCtrl::Bitmap, -1, picture, px, py, 59, 43});
    c.push_back({DlgCtrl::LText, -1, "Number", 86, 28 + dy, 25, 8});
    // The positions given for z are absolute and don't follow dy. For this box the common formula
    // would give 40 + 145 = 185, and the Z group has 187. Moving the Z group therefore takes new
    // values here as well as a new dy.
    c.push_back({DlgCtrl::Edit, ids[0], "", z ? 89 : 87, z ? 187 : 40 + dy, 21, 12, kEdit});
    c.push_back({DlgCtrl::PushButton, ids[1], "Change", z ? 85 : 84, z ? 202 : 56 + dy, 27, 14, WS_TABSTOP});
    const char* const labels[8] = {"No", "c_1", "c_2", "radius", "l_1", "l_2", "eps", "loss"};
    const int labelLefts[8] = {122, 144, 172, 195, 226, 248, 269, 295};
    const int lefts[8] = {119, 137, 164, 191, 220, 242, 263, 294};
    const int widths[8] = {16, 25, 25, 25, 19, 19, 31, 30};
    // Puts the ids in the order of the labels, leaving out ids[3], which belongs to the list.
    const int editIds[8] = {ids[2], ids[4], ids[5], ids[6], ids[7], ids[8], ids[9], ids[10]};
    for (int f = 0; f < 8; ++f) {
        // The Z group's "loss" stands centred over its box.
        if (f == 7 && z)
            c.push_back({DlgCtrl::CText, -1, labels[f], lefts[f], 17 + dy, widths[f], 8});
        else
            c.push_back({DlgCtrl::LText, -1, labels[f], labelLefts[f], 17 + dy, 20, 8});
        c.push_back({DlgCtrl::Edit, editIds[f], "", lefts[f], 27 + dy, widths[f], 12, kEdit});
    }
    // Both variants end at the same right edge: 119 + 225 and 120 + 224 are both 344.
    c.push_back({DlgCtrl::ListBox, ids[3], "", z ? 120 : 119, z ? 189 : 43 + dy, z ? 224 : 225, 27, kList});
    c.push_back({DlgCtrl::PushButton, ids[11], "Change", 356, z ? 170 : 25 + dy, 27, 14, WS_TABSTOP});
    c.push_back({DlgCtrl::PushButton, ids[12], "Delete", 356, z ? 188 : 42 + dy, 27, 14, WS_TABSTOP});
}

// Stacks three cylinder groups with the rows moved down by 0, 72 and 145. Each id list must hold
// 13 values in the order AddCylinderGroup reads them; a shorter one would be filled up with zeros
// without a compile error.
std::vector<DLGCONTROL> CylindricalDielectricControls()
{
    std::vector<DLGCONTROL> c;
    AddCylinderGroup(c, "Normal-to-X", "189", 17, 31, 0, false,
                     {IDC_CYL_DIEL_X_NUMBER, IDC_CYL_DIEL_X_NUMBER_CHANGE, IDC_CYL_DIEL_X_NO, IDC_CYL_DIEL_X_LIST,
                      IDC_CYL_DIEL_X_C1, IDC_CYL_DIEL_X_C2, IDC_CYL_DIEL_X_RADIUS, IDC_CYL_DIEL_X_L1,
                      IDC_CYL_DIEL_X_L2, IDC_CYL_DIEL_X_EPS, IDC_CYL_DIEL_X_LOSS, IDC_CYL_DIEL_X_CHANGE,
                      IDC_CYL_DIEL_X_DELETE});
    AddCylinderGroup(c, "Normal-to-Y", "190", 14, 100, 72, false,
                     {IDC_CYL_DIEL_Y_NUMBER, IDC_CYL_DIEL_Y_NUMBER_CHANGE, IDC_CYL_DIEL_Y_NO, IDC_CYL_DIEL_Y_LIST,
                      IDC_CYL_DIEL_Y_C1, IDC_CYL_DIEL_Y_C2, IDC_CYL_DIEL_Y_RADIUS, IDC_CYL_DIEL_Y_L1,
                      IDC_CYL_DIEL_Y_L2, IDC_CYL_DIEL_Y_EPS, IDC_CYL_DIEL_Y_LOSS, IDC_CYL_DIEL_Y_CHANGE,
                      IDC_CYL_DIEL_Y_DELETE});
    AddCylinderGroup(c, "Normal-to-Z", "191", 17, 176, 145, true,
                     {IDC_CYL_DIEL_Z_NUMBER, IDC_CYL_DIEL_Z_NUMBER_CHANGE, IDC_CYL_DIEL_Z_NO, IDC_CYL_DIEL_Z_LIST,
                      IDC_CYL_DIEL_Z_C1, IDC_CYL_DIEL_Z_C2, IDC_CYL_DIEL_Z_RADIUS, IDC_CYL_DIEL_Z_L1,
                      IDC_CYL_DIEL_Z_L2, IDC_CYL_DIEL_Z_EPS, IDC_CYL_DIEL_Z_LOSS, IDC_CYL_DIEL_Z_CHANGE,
                      IDC_CYL_DIEL_Z_DELETE});
    return c;
}

// One group of the Cylindrical PEC page, `dy` below the X group (its header labels `labelDy`).
void AddPecCylinderGroup(std::vector<DLGCONTROL>& c, const char* text, const char* picture, int px, int py, int dy,
                         int labelDy, int listWidth, const int (&ids)[11])
{
    // ids: Number, its Change, list, No, c_1, c_2, radius, l_1, l_2, Change, Delete
    c.push_back({DlgCtrl::GroupBox, -1, text, 14, 12 + dy, 316, 66});
    c.push_back({DlgCtrl::Bitmap, -1, picture, px, py, 0, 0}); // at the bitmap's own size
    c.push_back({DlgCtrl::LText, -1, "Number", 97, 30 + dy, 25, 8});
    c.push_back({DlgCtrl::Edit, ids[0], "", 98, 42 + dy, 21, 12, kEdit});
    c.push_back({DlgCtrl::PushButton, ids[1], "Change", 95, 58 + dy, 27, 14, WS_TABSTOP});
    const char* const labels[6] = {"No", "c_1", "c_2", "radius", "l_1", "l_2"};
    const int labelLefts[6] = {133, 155, 183, 206, 237, 259};
    const int lefts[6] = {130, 148, 175, 202, 231, 253};
    const int widths[6] = {16, 25, 25, 25, 19, 19};
    // Here ids[2] is the list and ids[3] is No, the reverse of AddCylinderGroup, so an id list
    // can't be carried over from one page to the other unchanged.
    const int editIds[6] = {ids[3], ids[4], ids[5], ids[6], ids[7], ids[8]};
    for (int f = 0; f < 6; ++f) {
        // Labels move by labelDy and boxes by dy because the two distances differ: in the Y group
        // the labels stand at 20 + 71 = 91 and the boxes at 29 + 72 = 101.
        c.push_back({DlgCtrl::LText, -1, labels[f], labelLefts[f], 20 + labelDy, 20, 8});
        c.push_back({DlgCtrl::Edit, editIds[f], "", lefts[f], 29 + dy, widths[f], 12, kEdit});
    }
    c.push_back({DlgCtrl::ListBox, ids[2], "", 130, 45 + dy, listWidth, 27, kList});
    c.push_back({DlgCtrl::PushButton, ids[9], "Change", 291, 29 + dy, 27, 14, WS_TABSTOP});
    c.push_back({DlgCtrl::PushButton, ids[10], "Delete", 291, 46 + dy, 27, 14, WS_TABSTOP});
}

// The groups name the same pictures, 189 to 191, as the Cylindrical Dielectric page. Cylinders
// here have no eps or loss, so each group has 11 ids instead of 13.
std::vector<DLGCONTROL> CylindricalPecControls()
{
    std::vector<DLGCONTROL> c;
    AddPecCylinderGroup(c, "Normal-to-X", "189", 25, 33, 0, 0, 156,
                        {IDC_CYL_PEC_X_NUMBER, IDC_CYL_PEC_X_NUMBER_CHANGE, IDC_CYL_PEC_X_LIST, IDC_CYL_PEC_X_NO,
                         IDC_CYL_PEC_X_C1, IDC_CYL_PEC_X_C2, IDC_CYL_PEC_X_RADIUS, IDC_CYL_PEC_X_L1, IDC_CYL_PEC_X_L2,
                         IDC_CYL_PEC_X_CHANGE, IDC_CYL_PEC_X_DELETE});
    AddPecCylinderGroup(c, "Normal-to-Y", "190", 21, 103, 72, 71, 155,
                        {IDC_CYL_PEC_Y_NUMBER, IDC_CYL_PEC_Y_NUMBER_CHANGE, IDC_CYL_PEC_Y_LIST, IDC_CYL_PEC_Y_NO,
                         IDC_CYL_PEC_Y_C1, IDC_CYL_PEC_Y_C2, IDC_CYL_PEC_Y_RADIUS, IDC_CYL_PEC_Y_L1, IDC_CYL_PEC_Y_L2,
                         IDC_CYL_PEC_Y_CHANGE, IDC_CYL_PEC_Y_DELETE});
    AddPecCylinderGroup(c, "Normal-to-Z", "191", 25, 178, 145, 144, 155,
                        {IDC_CYL_PEC_Z_NUMBER, IDC_CYL_PEC_Z_NUMBER_CHANGE, IDC_CYL_PEC_Z_LIST, IDC_CYL_PEC_Z_NO,
                         IDC_CYL_PEC_Z_C1, IDC_CYL_PEC_Z_C2, IDC_CYL_PEC_Z_RADIUS, IDC_CYL_PEC_Z_L1, IDC_CYL_PEC_Z_L2,
                         IDC_CYL_PEC_Z_CHANGE, IDC_CYL_PEC_Z_DELETE});
    return c;
}

// A cylinder with its two ends l_1, l_2 and an end face's centre c_1, c_2; `along` 0 lying, 1
// into the page, 2 upright.
void DrawCylinder(CDC& dc, int w, int h, int along)
{
    CRect all(0, 0, w, h);
    dc.FillSolidRect(&all, RGB(240, 240, 240));
    dc.SetBkMode(TRANSPARENT);
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 160));
    CPen* old = dc.SelectObject(&pen);
    dc.SetTextColor(RGB(200, 0, 0));
    // The labels keep clear of the drawing: one text line of the picture's font above or below
    // the cylinder, the line from "c_1,c_2" pointing at the end face's centre.
    const CSize c12 = dc.GetTextExtent("c_1,c_2");
    const CSize l1 = dc.GetTextExtent("l_1");
    const CSize l2 = dc.GetTextExtent("l_2");
    // The height of one text line, used below to reserve room for the labels above or below the
    // cylinder.
    const int line = c12.cy;
    if (along == 1) {
        const int cx = w / 2, cy = h / 2;
        // The radius is the largest that clears "l_1" at the side and a text line above, but at
        // least 4 so that a tiny picture still shows a circle. With a picture of 103 by 73, a
        // label 14 wide and a line of 13, it is min(51 - 14 - 2, 36 - 13) = 23.
        const int r = std::max(4, std::min(cx - l1.cx - 2, cy - line));
        dc.Ellipse(cx - r, cy - r, cx + r, cy + r);
        // The inner circle, three fifths of the radius, suggests the depth of the cylinder; a
        // radius of 23 gives 13.
        dc.Ellipse(cx - r * 3 / 5, cy - r * 3 / 5, cx + r * 3 / 5, cy + r * 3 / 5);
        dc.TextOut(w - c12.cx - 2, 1, "c_1,c_2");
        dc.MoveTo(w - c12.cx, line);
        dc.LineTo(cx, cy);
        dc.TextOut(2, 1, "l_1");
        dc.TextOut(w - l2.cx - 2, h - line - 1, "l_2");
    } else if (along == 0) {
        // Keeps one text line free above and one below. With h = 57 and a line of 13 the body runs
        // from 14 to 43; the lower limit of top + 4 stops it from turning inside out in a low
        // picture.
        const int top = line + 1, bottom = std::max(top + 4, h - line - 1);
        const int left = w / 8, right = w * 7 / 8, ew = w / 8;
        dc.Ellipse(left, top, left + ew, bottom);
        dc.Ellipse(right - ew, top, right, bottom);
        // The long edges run between the middles of the two ellipses, where these reach their
        // highest and lowest points, so that they meet the curves.
        dc.MoveTo(left + ew / 2, top);
        dc.LineTo(right - ew / 2, top);
        // GDI leaves out the bottom row of an ellipse's bounding box, so the lowest drawn pixels
        // are at bottom - 1 and the line has to be there too.
        dc.MoveTo(left + ew / 2, bottom - 1);
        dc.LineTo(right - ew / 2, bottom - 1);
        dc.TextOut(left + ew / 2 - l1.cx / 2, bottom, "l_1");
        dc.TextOut(right - ew / 2 - l2.cx / 2, bottom, "l_2");
        dc.TextOut(left, 0, "c_1,c_2");
        dc.MoveTo(left + c12.cx, line / 2);
        // The pointer starts at the right end of the "c_1,c_2" text and ends at the centre of the
        // right-hand ellipse.
        dc.LineTo(right - ew / 2, (top + bottom) / 2);
    } else {
        // The right edge leaves room for "l_1" beside the cylinder: with w = 89 and a label 14
        // wide, the body runs from x 22 to 69.
        const int left = w / 4, right = std::max(left + 4, w - l1.cx - 6);
        const int eh = std::max(4, h / 7);
        const int top = line + 1, bottom = h - 2;
        dc.Ellipse(left, top, right, top + eh);
        dc.Ellipse(left, bottom - eh, right, bottom);
        dc.MoveTo(left, top + eh / 2);
        dc.LineTo(left, bottom - eh / 2);
        // One pixel inside for the same reason as the lower edge of the lying cylinder: the
        // ellipse does not reach its bounding box's right column.
        dc.MoveTo(right - 1, top + eh / 2);
        dc.LineTo(right - 1, bottom - eh / 2);
        // Centred on the lower ellipse, unless that would push the text out of the picture. With h
        // = 59, a line of 13 and an ellipse 8 high, the centred position is 47, so h - line = 46
        // is used.
        dc.TextOut(right + 2, std::min(bottom - eh / 2 - line / 2, h - line), "l_1");
        dc.TextOut(right + 2, top + eh / 2 - line / 2, "l_2");
        dc.TextOut(2, 0, "c_1,c_2");
        dc.MoveTo(2 + c12.cx, line / 2);
        dc.LineTo((left + right) / 2, top + eh / 2);
    }
    dc.SelectObject(old);
}

// These three fix the direction, leaving functions with the device, width and height parameters
// that AfxRegisterBitmap is given for the other pictures too.
void DrawCylinderX(CDC& dc, int w, int h) { DrawCylinder(dc, w, h, 0); }
void DrawCylinderY(CDC& dc, int w, int h) { DrawCylinder(dc, w, h, 1); }
void DrawCylinderZ(CDC& dc, int w, int h) { DrawCylinder(dc, w, h, 2); }

// A box in oblique view with its edges named.
void DrawBox(CDC& dc, int width, int height)
{
    CRect all(0, 0, width, height);
    dc.FillSolidRect(&all, RGB(240, 240, 240));
    dc.SetBkMode(TRANSPARENT);
    // Makes room for the depth as DrawSolid does. At 100 by 60 the offsets are 20 and 12, and the
    // front face spans (12, 22) to (68, 50).
    const int dx = width / 5, dy = height / 5;
    const int l = width / 8, r = width - width / 8 - dx, t = height / 6 + dy, b = height - height / 6;
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 160));
    CPen* old = dc.SelectObject(&pen);
    // Polyline does not close a figure by itself, so the first corner is repeated at the end.
    const POINT front[5] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
    dc.Polyline(front, 5);
    // The top and side outlines start or end on corners of the front face and add just the visible
    // edges; the three hidden ones are left out, unlike in DrawSolid.
    const POINT top[4] = {{l, t}, {l + dx, t - dy}, {r + dx, t - dy}, {r, t}};
    dc.Polyline(top, 4);
    const POINT side[3] = {{r + dx, t - dy}, {r + dx, b - dy}, {r, b}};
    dc.Polyline(side, 3);
    dc.SelectObject(old);
    dc.SetTextColor(RGB(200, 0, 0));
    // The i names go under the front edge, the j names to the right of the receding side, and the
    // k names at the left margin, each pair near the two ends of its range.
    dc.TextOut(l, b + 1, "is");
    dc.TextOut(r - 8, b + 1, "ie");
    dc.TextOut(r + dx + 1, b - dy - 8, "js");
    dc.TextOut(r + dx + 1, t - dy, "je");
    dc.TextOut(0, b - 8, "ks");
    dc.TextOut(0, t, "ke");
}

} // namespace

// Registers five pages, each with its own delete confirmation, and the pictures their Bitmap
// controls show. The templates are static, so they are built on the first call and stay alive
// afterwards.
void RegisterStructureResources()
{
    static const DLGTEMPLATE normalDielectric = {IDD_NORMAL_DIELECTRIC,       "Normal Dielectric", 372, 202,
                                                 WS_CHILD | WS_CAPTION,       "MS Sans Serif",     8,
                                                 NormalDielectricControls()};
    // The confirmations here come from the shared DeleteConfirmTemplate, which takes just an id
    // and a caption, instead of being written out as on the Source and Observation pages.
    static const DLGTEMPLATE normalDielectricDelete =
        DeleteConfirmTemplate(IDD_NORMAL_DIELECTRIC_DELETE, "Normal Dielectric Deleting !!");
    AfxRegisterDialogTemplate(normalDielectric);
    AfxRegisterDialogTemplate(normalDielectricDelete);
    AfxRegisterBitmap(IDB_NORMAL_DIELECTRIC, &DrawBox);

    static const DLGTEMPLATE cylindricalDielectric = {IDD_CYLINDRICAL_DIELECTRIC, "Cylindrical Dielectric", 400, 237,
                                                      WS_CHILD | WS_CAPTION,      "MS Sans Serif",          8,
                                                      CylindricalDielectricControls()};
    static const DLGTEMPLATE cylindricalDielectricDelete =
        DeleteConfirmTemplate(IDD_CYLINDRICAL_DIELECTRIC_DELETE, "Cylindrical Dielectric Deleting !!");
    AfxRegisterDialogTemplate(cylindricalDielectric);
    AfxRegisterDialogTemplate(cylindricalDielectricDelete);
    // The cylinder pictures are registered with a size of their own, which the other pictures here
    // do without. The Cylindrical PEC page leaves its picture controls at 0 by 0 and relies on the
    // bitmap's size.
    AfxRegisterBitmap(IDB_CYLINDER_X, &DrawCylinderX, 85, 57);
    AfxRegisterBitmap(IDB_CYLINDER_Y, &DrawCylinderY, 103, 73);
    AfxRegisterBitmap(IDB_CYLINDER_Z, &DrawCylinderZ, 89, 59);

    // No pictures are registered for this page, since it shows the cylinder pictures already
    // registered above.
    static const DLGTEMPLATE cylindricalPec = {IDD_CYLINDRICAL_PEC, "Cylindrical PEC", 345, 242, WS_CHILD | WS_CAPTION,
                                               "MS Sans Serif",     8,                 CylindricalPecControls()};
    static const DLGTEMPLATE cylindricalPecDelete =
        DeleteConfirmTemplate(IDD_CYLINDRICAL_PEC_DELETE, "Cylindrical PEC Deleting !!");
    AfxRegisterDialogTemplate(cylindricalPec);
    AfxRegisterDialogTemplate(cylindricalPecDelete);

    static const DLGTEMPLATE normalPec = {IDD_NORMAL_PEC,  "Normal PEC", 357, 207, WS_CHILD | WS_CAPTION,
                                          "MS Sans Serif", 8,            NormalPecControls()};
    static const DLGTEMPLATE normalPecDelete = DeleteConfirmTemplate(IDD_NORMAL_PEC_DELETE, "Normal PEC Deleting !!");
    AfxRegisterDialogTemplate(normalPec);
    AfxRegisterDialogTemplate(normalPecDelete);
    AfxRegisterBitmap(IDB_NORMAL_PEC, &DrawSolid);

    static const DLGTEMPLATE pecStrip = {IDD_PEC_STRIP,   "PEC strip", 316, 238, WS_CHILD | WS_CAPTION,
                                         "MS Sans Serif", 8,           PecStripControls()};
    static const DLGTEMPLATE pecStripDelete = DeleteConfirmTemplate(IDD_PEC_STRIP_DELETE, "PEC Strip Deleting !!");
    AfxRegisterDialogTemplate(pecStrip);
    AfxRegisterDialogTemplate(pecStripDelete);
    // One picture for each group of the strip page; each drawing names its bounds with the labels
    // that PecStripControls gives the same group, so the two have to be changed together.
    AfxRegisterBitmap(IDB_PEC_STRIP_X, &DrawStripX);
    AfxRegisterBitmap(IDB_PEC_STRIP_Y, &DrawStripY);
    AfxRegisterBitmap(IDB_PEC_STRIP_Z, &DrawStripZ);
}
