/*
 * Runs a set of pages as one modal dialog whose template is computed from the page sizes just
 * before it opens. The tab row, the Ctrl key shortcuts and the opening code all change pages
 * through SetActivePage, which lets the shown page refuse, creates the target on its first showing
 * and keeps m_active and the selected tab in step. OK and Cancel are passed on to the pages
 * created so far. The sheet holds plain pointers and does not delete its pages, so they must live
 * as long as it uses them.
 */
#include "PropertySheet.h"

#include <QWidget>

#include <algorithm>

#include "LayerImpl.h"
#include "Resources.h"
#include "controls/ControlKind.h"

namespace {

// Dialog units of the sheet around its pages.
constexpr int kMargin = 7;
constexpr int kTabHeader = 14; // the tabs above the page area
constexpr int kPageInset = 2;  // the frame of the page area
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 6;

// Whether the widget or one inside it has its window's focus (also while the window is not
// the active one).
bool HoldsFocus(const QWidget* w)
{
    const QWidget* focus = w ? w->window()->focusWidget() : nullptr;
    return focus && (focus == w || w->isAncestorOf(focus));
}

} // namespace

// ---- CPropertyPage ----

CPropertyPage::CPropertyPage(UINT nIDTemplate) : CDialog(nIDTemplate) {}

BOOL CPropertyPage::OnSetActive()
{
    return TRUE;
}

// FALSE keeps the page in front: SetActivePage then refuses the change and the sheet's OnOK does
// not close.
BOOL CPropertyPage::OnKillActive()
{
    return UpdateData(TRUE);
}

// Empty so that CDialog's own OK handling does not run for a page; the sheet calls this and then
// ends itself.
void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

CString CPropertyPage::GetCaption() const
{
    const DLGTEMPLATE* t = AfxFindDialogTemplate(GetTemplateId());
    return t && t->caption ? CString(t->caption) : CString();
}

// ---- CPropertySheet ----

BEGIN_MESSAGE_MAP(CPropertySheet, CDialog)
    ON_CONTROL(TCN_SELCHANGE, AFX_IDC_TAB_CONTROL, OnTabSelChange)
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet(const char* pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CDialog(IDD_PROPERTY_SHEET, pParentWnd), m_caption(pszCaption ? pszCaption : "")
{
    m_psh.nStartPage = iSelectPage;
}

CPropertySheet::~CPropertySheet() = default;

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    if (pPage)
        m_pages.push_back(pPage);
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[size_t(nPage)] : nullptr;
}

int CPropertySheet::GetActiveIndex() const
{
    // Before the window exists this is the requested start page; afterwards it is the shown one,
    // or -1 until the first page is up.
    return m_hWnd ? m_active : int(m_psh.nStartPage);
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return GetPage(GetActiveIndex());
}

int CPropertySheet::GetPageIndex(const CPropertyPage* pPage) const
{
    auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
    return it == m_pages.end() ? -1 : int(it - m_pages.begin());
}

// Takes the tab control's window rectangle into the sheet's client coordinates, then lets the
// control reduce it to the area inside its tabs and frame. Without a tab control the rectangle is
// empty.
RECT CPropertySheet::PageRect() const
{
    RECT r{};
    if (CWnd* tab = GetTabControl()) {
        tab->GetWindowRect(&r);
        ScreenToClient(&r);
        LRESULT ignored = 0;
        layer::ControlProc(*tab, TCM_ADJUSTRECT, FALSE, LPARAM(&r), ignored);
    }
    return r;
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    CPropertyPage* target = GetPage(nPage);
    if (!target)
        return FALSE;
    if (!m_hWnd) {
        m_psh.nStartPage = UINT(nPage);
        return TRUE;
    }
    if (nPage == m_active)
        return TRUE;
    // On the first call m_active is -1, so there is no page to ask or hide.
    if (CPropertyPage* shown = GetPage(m_active)) {
        if (!shown->OnKillActive())
            return FALSE;
        shown->ShowWindow(SW_HIDE);
    }
    if (!target->IsCreated() && !target->CreateAsChild(this, PageRect()))
        return FALSE;
    m_active = nPage;
    if (CWnd* tab = GetTabControl()) {
        LRESULT ignored = 0;
        layer::ControlProc(*tab, TCM_SETCURSEL, WPARAM(nPage), 0, ignored);
    }
    target->ShowWindow(SW_SHOW);
    target->OnSetActive();
    target->FocusFirstTabStop();
    return TRUE;
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage)
{
    // A page that was not added has index -1, which the other overload rejects.
    return SetActivePage(GetPageIndex(pPage));
}

void CPropertySheet::BuildTemplate()
{
    int cx = 0;
    int cy = 0;
    // The largest width and the largest height may come from different pages. With a largest page
    // of 200 x 100 and an Apply button, the tab control is 204 x 118, the button row 162 wide, and
    // the sheet 218 x 153 with its buttons at y 132.
    for (const CPropertyPage* p : m_pages)
        if (const DLGTEMPLATE* t = AfxFindDialogTemplate(p->GetTemplateId())) {
            cx = std::max(cx, t->cx);
            cy = std::max(cy, t->cy);
        }
    const bool apply = !(m_psh.dwFlags & PSH_NOAPPLYNOW);
    const int buttons = apply ? 3 : 2;
    const int tabCx = cx + 2 * kPageInset;
    const int tabCy = cy + kTabHeader + 2 * kPageInset;
    const int rowWidth = buttons * kButtonWidth + (buttons - 1) * kButtonGap;
    const int width = std::max(tabCx, rowWidth) + 2 * kMargin;
    const int buttonY = kMargin + tabCy + kMargin;
    const int height = buttonY + kButtonHeight + kMargin;

    m_template = {};
    m_template.id = IDD_PROPERTY_SHEET;
    // The template keeps a pointer into m_caption, so that string must stay unchanged while the
    // template is in use.
    m_template.caption = m_caption.c_str();
    m_template.cx = width;
    m_template.cy = height;
    m_template.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    m_template.fontName = "MS Sans Serif";
    m_template.fontSize = 8;
    // The row is right-aligned: in the example above it starts at 218 - 7 - 162 = 49 and ends 7
    // units before the edge.
    int x = width - kMargin - rowWidth;
    m_template.controls.push_back({DlgCtrl::DefPushButton, IDOK, "OK", x, buttonY, kButtonWidth, kButtonHeight,
                                   WS_TABSTOP | WS_GROUP});
    x += kButtonWidth + kButtonGap;
    m_template.controls.push_back({DlgCtrl::PushButton, IDCANCEL, "Cancel", x, buttonY, kButtonWidth, kButtonHeight,
                                   WS_TABSTOP});
    if (apply) {
        x += kButtonWidth + kButtonGap;
        m_template.controls.push_back({DlgCtrl::PushButton, ID_APPLY_NOW, "&Apply", x, buttonY, kButtonWidth,
                                       kButtonHeight, WS_TABSTOP | WS_DISABLED});
    }
    m_template.controls.push_back({DlgCtrl::TabControl, AFX_IDC_TAB_CONTROL, "", kMargin, kMargin, tabCx, tabCy,
                                   WS_TABSTOP | WS_GROUP});
    UseOwnTemplate(&m_template);
}

INT_PTR CPropertySheet::DoModal()
{
    if (m_hWnd || m_pages.empty())
        return -1;
    BuildTemplate();
    // With no page active, the first SetActivePage cannot take its early return for an unchanged
    // page, even when the sheet is opened again.
    m_active = -1;
    const INT_PTR result = CDialog::DoModal();
    m_active = -1;
    return result;
}

BOOL CPropertySheet::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CWnd* tab = GetTabControl()) {
        LRESULT ignored = 0;
        for (size_t i = 0; i < m_pages.size(); ++i) {
            const CString caption = m_pages[i]->GetCaption();
            layer::ControlProc(*tab, TCM_INSERTITEM, WPARAM(i), LPARAM(caption.c_str()), ignored);
        }
    }
    int start = int(m_psh.nStartPage);
    // An out-of-range start falls back to page 0, which exists because DoModal refuses an empty
    // sheet.
    if (!GetPage(start))
        start = 0;
    SetActivePage(start);
    // The focus is on the page's first control.
    return FALSE;
}

void CPropertySheet::OnOK()
{
    CPropertyPage* shown = GetPage(m_active);
    // Only the shown page is checked here; the others passed OnKillActive when they were left.
    if (shown && !shown->OnKillActive())
        return;
    for (CPropertyPage* p : m_pages)
        if (p->IsCreated())
            p->OnOK();
    EndDialog(IDOK);
}

void CPropertySheet::OnCancel()
{
    for (CPropertyPage* p : m_pages)
        if (p->IsCreated())
            p->OnCancel();
    EndDialog(IDCANCEL);
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && m_hWnd && !m_pages.empty() && (GetKeyState(VK_CONTROL) & 0x8000)) {
        int step = 0;
        if (pMsg->wParam == VK_TAB)
            step = GetKeyState(VK_SHIFT) & 0x8000 ? -1 : 1;
        else if (pMsg->wParam == VK_NEXT)
            step = 1;
        else if (pMsg->wParam == VK_PRIOR)
            step = -1;
        if (step != 0) {
            const int count = GetPageCount();
            // The tab row keeps the focus where it had it.
            CWnd* tab = GetTabControl();
            // The focus is looked up before the switch, since SetActivePage moves it into the new
            // page.
            QWidget* row = tab && layer::State(tab) ? layer::State(tab)->widget : nullptr;
            const bool rowFocused = HoldsFocus(row);
            // Adding count keeps the index from going negative: with 3 pages, stepping back from 0
            // gives (-1 + 3) % 3 = 2. The key is consumed even if the page refuses to be left.
            SetActivePage(((m_active + step) % count + count) % count);
            if (rowFocused)
                row->setFocus(Qt::TabFocusReason);
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CPropertySheet::OnTabSelChange()
{
    CWnd* tab = GetTabControl();
    if (!tab)
        return;
    // Stays -1 if the control gives no answer; SetActivePage then fails and the old tab is
    // selected again.
    LRESULT chosen = -1;
    layer::ControlProc(*tab, TCM_GETCURSEL, 0, 0, chosen);
    // The tab row keeps the focus when the arrow keys chose the tab.
    QWidget* row = layer::State(tab) ? layer::State(tab)->widget : nullptr;
    const bool rowFocused = HoldsFocus(row);
    // A page that refuses to be left stays, and so does its tab.
    if (!SetActivePage(int(chosen))) {
        LRESULT ignored = 0;
        layer::ControlProc(*tab, TCM_SETCURSEL, WPARAM(m_active), 0, ignored);
    }
    if (rowFocused)
        row->setFocus(Qt::TabFocusReason);
}
