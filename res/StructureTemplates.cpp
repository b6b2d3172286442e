// The structure pages' templates, their delete confirmations and their pictures.
#include "QuintaraRes.h"

#include "Gdi.h"

namespace {

constexpr DWORD kEdit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kList = LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

// A field edit with its label above it.
void AddField(std::vector<DLGCONTROL>& c, int id, const char* label, int labelX, int labelW, int x, int w)
{
    c.push_back({DlgCtrl::LText, -1, label, labelX, 18, labelW, 8});
    c.push_back({DlgCtrl::Edit, id, "", x, 28, w, 12, kEdit});
}

std::vector<DLGCONTROL> NormalDielectricControls()
{
    std::vector<DLGCONTROL> c;
    c.push_back({DlgCtrl::GroupBox, -1, "", 7, 7, 358, 188});
    c.push_back({DlgCtrl::Bitmap, -1, "138", 13, 44, 59, 43});
    c.push_back({DlgCtrl::LText, -1, "Number", 29, 108, 25, 8});
    c.push_back({DlgCtrl::Edit, IDC_NORMAL_DIELECTRIC_NUMBER, "", 30, 120, 21, 12, kEdit});
    c.push_back({DlgCtrl::PushButton, IDC_NORMAL_DIELECTRIC_NUMBER_CHANGE, "Change", 27, 136, 27, 14, WS_TABSTOP});
    c.push_back({DlgCtrl::LText, -1, "No", 83, 18, 10, 8});
    c.push_back({DlgCtrl::Edit, IDC_NORMAL_DIELECTRIC_NO, "", 80, 28, 16, 12, kEdit});
    c.push_back({DlgCtrl::ListBox, IDC_NORMAL_DIELECTRIC_LIST, "", 80, 43, 245, 136, kList});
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

// A box in oblique view with its edges named.
void DrawBox(CDC& dc, int width, int height)
{
    CRect all(0, 0, width, height);
    dc.FillSolidRect(&all, RGB(240, 240, 240));
    dc.SetBkMode(TRANSPARENT);
    const int dx = width / 5, dy = height / 5;
    const int l = width / 8, r = width - width / 8 - dx, t = height / 6 + dy, b = height - height / 6;
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 160));
    CPen* old = dc.SelectObject(&pen);
    const POINT front[5] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
    dc.Polyline(front, 5);
    const POINT top[4] = {{l, t}, {l + dx, t - dy}, {r + dx, t - dy}, {r, t}};
    dc.Polyline(top, 4);
    const POINT side[3] = {{r + dx, t - dy}, {r + dx, b - dy}, {r, b}};
    dc.Polyline(side, 3);
    dc.SelectObject(old);
    dc.SetTextColor(RGB(200, 0, 0));
    dc.TextOut(l, b + 1, "is");
    dc.TextOut(r - 8, b + 1, "ie");
    dc.TextOut(r + dx + 1, b - dy - 8, "js");
    dc.TextOut(r + dx + 1, t - dy, "je");
    dc.TextOut(0, b - 8, "ks");
    dc.TextOut(0, t, "ke");
}

} // namespace

void RegisterStructureResources()
{
    static const DLGTEMPLATE normalDielectric = {IDD_NORMAL_DIELECTRIC,       "Normal Dielectric", 372, 202,
                                                 WS_CHILD | WS_CAPTION,       "MS Sans Serif",     8,
                                                 NormalDielectricControls()};
    static const DLGTEMPLATE normalDielectricDelete =
        DeleteConfirmTemplate(IDD_NORMAL_DIELECTRIC_DELETE, "Normal Dielectric Deleting !!");
    AfxRegisterDialogTemplate(normalDielectric);
    AfxRegisterDialogTemplate(normalDielectricDelete);
    AfxRegisterBitmap(IDB_NORMAL_DIELECTRIC, &DrawBox);
}
