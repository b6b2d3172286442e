/*
 * Builds dialogs from registered templates, runs them modal or modeless, and moves values between
 * members and controls. DoModal, Create and CreateAsChild all go through CreateDialogWindow, which
 * makes the widget and its controls and then dispatches WM_INITDIALOG; the base OnInitDialog loads
 * the controls through UpdateData and DoDataExchange. EndDialog only leaves a result and a flag,
 * which the modal loop reads. Controls start out held by the dialog's owned list until DDX_Control
 * hands one to a member wrapper. The button, edit and list wrappers turn their calls into control
 * messages.
 */
#include "Dialog.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

#include "Gdi.h"
#include "LayerImpl.h"
#include "Resources.h"
#include "UiService.h"
#include "WinApp.h"
#include "controls/ControlKind.h"

using layer::Kind;
using layer::State;
using layer::WndState;

namespace {

// The face colour of dialogs.
constexpr COLORREF kDialogFace = RGB(240, 240, 240);

// Position and size are converted separately: 8, 8, 40, 16 in dialog units becomes 12, 13, 60, 26
// in pixels.
QRect DialogUnitsRect(int x, int y, int cx, int cy)
{
    return QRect(DialogUnitsToPixelsX(x), DialogUnitsToPixelsY(y), DialogUnitsToPixelsX(cx),
                 DialogUnitsToPixelsY(cy));
}

} // namespace

// Moves a live control from one wrapper to another without touching its widget. The new wrapper
// takes the old one's place among the children, so the order that radio groups and the first tab
// stop depend on is kept.
void AttachControl(CWnd& from, CWnd& to)
{
    WndState* s = State(&from);
    // Read before the move, since from has no state afterwards.
    CWnd* parent = s->parent;
    to.m_state = std::move(from.m_state);
    layer::RebindWindow(&from, &to);
    WndState* ps = State(parent);
    std::replace(ps->children.begin(), ps->children.end(), &from, &to);
    auto& owned = ps->owned;
    auto it = std::find_if(owned.begin(), owned.end(), [&](const std::unique_ptr<CWnd>& p) { return p.get() == &from; });
    // Erasing the entry destroys from, so this comes last and the caller must not use its pointer
    // again.
    if (it != owned.end())
        owned.erase(it);
}

// ---- data exchange ----

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

void CDataExchange::Fail()
{
    const bool first = !m_bFailed;
    m_bFailed = TRUE;
    // Only the first failure moves the focus, and only while reading. A control that was not found
    // leaves m_pLastCtrl null, so there is nothing to focus.
    if (!first || !m_bSaveAndValidate || !m_pLastCtrl)
        return;
    m_pLastCtrl->SetFocus();
    if (m_bEditLastControl) {
        LRESULT ignored = 0;
        // The range 0 to -1 selects the whole text, ready to be typed over.
        layer::ControlProc(*m_pLastCtrl, EM_SETSEL, 0, LPARAM(-1), ignored);
    }
}

CWnd* CDataExchange::PrepareCtrl(int nIDC)
{
    CWnd* c = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
    // Recorded before Fail can run, so a missing id does not put the focus on the control of an
    // earlier call.
    m_pLastCtrl = c;
    m_bEditLastControl = false;
    if (!c)
        Fail();
    return c;
}

CWnd* CDataExchange::PrepareEditCtrl(int nIDC)
{
    CWnd* c = PrepareCtrl(nIDC);
    // Set after PrepareCtrl, which clears the flag.
    m_bEditLastControl = c != nullptr;
    return c;
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // A wrapper that already has a window is bound, so the same DoDataExchange can run again for
    // every UpdateData.
    if (pDX->Failed() || rControl.m_hWnd)
        return;
    CWnd* c = pDX->PrepareCtrl(nIDC);
    if (!c || c == &rControl)
        return;
    // Only a control that no other wrapper holds can be taken over.
    WndState* ps = State(pDX->m_pDlgWnd);
    // The owned list holds the wrappers CreateControls made; a control already handed to a member
    // has left it.
    const bool owned = std::any_of(ps->owned.begin(), ps->owned.end(),
                                   [&](const std::unique_ptr<CWnd>& p) { return p.get() == c; });
    if (owned)
        AttachControl(*c, rControl);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    if (pDX->Failed())
        return;
    CWnd* c = pDX->PrepareCtrl(nIDC);
    if (!c)
        return;
    LRESULT check = 0;
    if (pDX->m_bSaveAndValidate) {
        // A control that does not answer BM_GETCHECK leaves the value alone. Any state other than
        // BST_CHECKED reads as 0.
        if (layer::ControlProc(*c, BM_GETCHECK, 0, 0, check))
            value = check == BST_CHECKED ? 1 : 0;
    } else {
        layer::ControlProc(*c, BM_SETCHECK, value != 0 ? BST_CHECKED : BST_UNCHECKED, 0, check);
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    if (pDX->Failed())
        return;
    // Uses PrepareCtrl because the control may be something other than an edit, so a failure right
    // after it focuses without selecting text.
    CWnd* c = pDX->PrepareCtrl(nIDC);
    if (!c)
        return;
    if (pDX->m_bSaveAndValidate)
        value = c->GetWindowText();
    else
        c->SetWindowText(value);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    if (pDX->Failed())
        return;
    CWnd* c = pDX->PrepareCtrl(nIDC);
    LRESULT sel = CB_ERR;
    // Only a list answers CB_GETCURSEL; anything else is left as it is.
    if (!c || !layer::ControlProc(*c, CB_GETCURSEL, 0, 0, sel))
        return;
    if (pDX->m_bSaveAndValidate) {
        value = c->GetWindowText();
        return;
    }
    LRESULT found = CB_ERR;
    // The start index -1 searches from the top of the list. The answer is not looked at, so a
    // string without a matching item does not fail the exchange.
    layer::ControlProc(*c, CB_SELECTSTRING, WPARAM(-1), LPARAM(value.c_str()), found);
}

// ---- CDialog ----

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {
// The map is made on the first call, so templates can be registered from static initialisers in
// whatever order these run.
std::map<UINT, const DLGTEMPLATE*>& DialogTemplates()
{
    static std::map<UINT, const DLGTEMPLATE*> templates;
    return templates;
}
} // namespace

// Keeps the address, not a copy, so the template must outlive its use. A second template with the
// same id replaces the first.
void AfxRegisterDialogTemplate(const DLGTEMPLATE& tmpl)
{
    DialogTemplates()[tmpl.id] = &tmpl;
}

const DLGTEMPLATE* AfxFindDialogTemplate(UINT id)
{
    const auto& templates = DialogTemplates();
    auto it = templates.find(id);
    return it == templates.end() ? nullptr : it->second;
}

// The map is sorted, so the templates come in ascending order of id.
std::vector<const DLGTEMPLATE*> AfxDialogTemplates()
{
    std::vector<const DLGTEMPLATE*> all;
    for (const auto& [id, tmpl] : DialogTemplates())
        all.push_back(tmpl);
    return all;
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_pParentWnd(pParentWnd), m_nIDTemplate(nIDTemplate) {}

// Takes the dialog off the modal stack in case it is destroyed while still on it; DoModal would
// otherwise pick a dangling pointer as owner.
CDialog::~CDialog()
{
    auto& stack = layer::ModalStack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

void CDialog::CreateControls()
{
    WndState* s = State(this);
    QWidget* previousStop = nullptr;
    for (const DLGCONTROL& c : m_pTemplate->controls) {
        auto control = std::make_unique<CWnd>();
        control->MakeState();
        layer::CreateControl(*control, c.kind, c.text, c.style, DialogUnitsRect(c.x, c.y, c.cx, c.cy), this, c.id);
        // Tab goes through the controls with WS_TABSTOP in the template's order; the others
        // take the focus only from a click.
        QWidget* w = State(control.get())->widget;
        if (w && (w->focusPolicy() & Qt::TabFocus)) {
            if (c.style & WS_TABSTOP) {
                if (previousStop)
                    QWidget::setTabOrder(previousStop, w);
                previousStop = w;
            } else {
                w->setFocusPolicy(Qt::ClickFocus);
            }
        }
        // The dialog owns the plain wrapper from here on, until DDX_Control replaces it with a
        // member.
        s->owned.push_back(std::move(control));
    }
}

// Goes through the children in order and passes over controls that CreateControls left with click
// focus only.
void CDialog::FocusFirstTabStop()
{
    WndState* s = State(this);
    if (!s)
        return;
    for (CWnd* c : s->children) {
        QWidget* w = State(c)->widget;
        // Tests isHidden and not isVisible: this runs before the dialog is shown, when none of its
        // controls is visible yet but only those hidden on purpose count as hidden.
        if (w && w->isEnabled() && !w->isHidden() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// A non-null childRect makes a child of parent, otherwise a top-level window owned by owner. The
// state, widget and registration must be in place before the controls, and the controls before
// WM_INITDIALOG, whose handler binds and fills them.
BOOL CDialog::CreateDialogWindow(CWnd* owner, CWnd* parent, const RECT* childRect)
{
    // No template under the id, no window: DoModal answers -1, Create FALSE.
    m_pTemplate = m_pOwnTemplate ? m_pOwnTemplate : AfxFindDialogTemplate(m_nIDTemplate);
    if (!m_pTemplate)
        return FALSE;
    const DLGTEMPLATE& t = *m_pTemplate;
    const bool child = childRect != nullptr;
    // Checked before MakeState, so a refused child leaves no half-made window behind.
    if (child && (!(t.style & WS_CHILD) || !State(parent) || !State(parent)->widget))
        return FALSE;

    WndState& s = MakeState();
    s.kind = Kind::Custom;
    s.topLevel = !child;
    s.style = t.style;
    s.id = t.id;
    s.background = kDialogFace;
    s.text = t.caption ? t.caption : "";

    layer::WindowWidget* widget = nullptr;
    QSize size;
    if (child) {
        widget = new layer::WindowWidget(this, State(parent)->widget, Qt::Widget);
        // Normalized, so a rectangle with swapped edges still gives a positive size.
        const QRect r = layer::ToQRect(*childRect).normalized();
        size = r.size();
        widget->setGeometry(r);
        s.parent = parent;
        // The parent lists the child but does not take it into its owned list; the dialog object
        // stays with whoever made it.
        State(parent)->children.push_back(this);
    } else {
        s.owner = owner;
        // CustomizeWindowHint turns off Qt's default title bar buttons, so the close and minimise
        // buttons appear only when the template's style asks for them.
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (t.style & WS_SYSMENU)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (t.style & WS_MINIMIZEBOX)
            flags |= Qt::WindowMinimizeButtonHint;
        // No Qt parent: a dialog stays on the screen when its owner is minimised.
        widget = new layer::WindowWidget(this, nullptr, flags);
        widget->setWindowTitle(layer::ToQString(s.text));
        size = QSize(DialogUnitsToPixelsX(t.cx), DialogUnitsToPixelsY(t.cy));
        widget->setFixedSize(size);
    }
    s.widget = widget;
    s.backing = QImage(size, QImage::Format_RGB32);
    s.backing.fill(layer::ToQColor(kDialogFace));
    layer::RegisterWindow(this);
    layer::BindWidget(widget, this);
    if (!child)
        CenterWindow();
    CreateControls();

    // The handler of WM_INITDIALOG may destroy the window. The saved handle is looked up again
    // afterwards to tell, before anything else touches the state.
    const HWND h = m_hWnd;
    const LRESULT focusFirst = DispatchToWindow(this, WM_INITDIALOG, 0, 0);
    if (layer::Lookup(h) != this)
        return FALSE;
    // OnInitDialog answers FALSE when it has placed the focus itself, and that choice is then
    // kept.
    if (focusFirst)
        FocusFirstTabStop();
    Invalidate(TRUE);
    return TRUE;
}

// Creates the window, runs the loop and destroys the window before it returns, so the object can
// be run again. A dialog that already has a window answers -1.
INT_PTR CDialog::DoModal()
{
    if (m_hWnd)
        return -1;
    auto& stack = layer::ModalStack();
    // The owner is the parent's top-level window, else the innermost running modal dialog, else
    // the main window.
    CWnd* owner = m_pParentWnd ? m_pParentWnd->GetTopLevelParent() : nullptr;
    if (!owner && !stack.empty())
        owner = stack.back();
    if (!owner)
        owner = AfxGetMainWnd();

    // Reset before the window is made, because OnInitDialog may already call EndDialog. The loop
    // is then skipped, the dialog is never shown, and the result given there is still answered.
    m_endRequested = false;
    m_nModalResult = -1;
    if (!CreateDialogWindow(owner))
        return -1;
    stack.push_back(this);
    if (!m_endRequested && m_hWnd) {
        // The owner and every modeless window too: no other command may run meanwhile.
        layer::ModalInputBlock block(this);
        QWidget* w = State(this)->widget;
        w->show();
        layer::RaiseWindow(w);
        m_inModalLoop = true;
        AfxGetWindowUiService().RunModalLoop(*this);
        m_inModalLoop = false;
    }
    // Removes this dialog wherever it stands in the stack, not just the top entry.
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
    // A handler may have destroyed the window during the loop already.
    if (m_hWnd)
        DestroyWindow();
    return m_nModalResult;
}

BOOL CDialog::Create(CWnd* pParentWnd)
{
    if (m_hWnd)
        return FALSE;
    // A null argument keeps the parent given to the constructor.
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    m_endRequested = false;
    if (!CreateDialogWindow(m_pParentWnd ? m_pParentWnd->GetTopLevelParent() : AfxGetMainWnd()))
        return FALSE;
    if (m_pTemplate->style & WS_VISIBLE)
        State(this)->widget->show();
    return TRUE;
}

BOOL CDialog::CreateAsChild(CWnd* pParentWnd, const RECT& rect)
{
    if (m_hWnd || !pParentWnd)
        return FALSE;
    m_pParentWnd = pParentWnd;
    m_endRequested = false;
    // The parent is passed as it is, not its top-level window, since the page lies inside that
    // very window.
    if (!CreateDialogWindow(nullptr, pParentWnd, &rect))
        return FALSE;
    QWidget* w = State(this)->widget;
    if (m_pTemplate->style & WS_VISIBLE)
        w->show();
    else if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide))
        w->hide(); // else Qt shows it with its parent, unless OnInitDialog chose already
    return TRUE;
}

// Only records the result; the window lives on while the calling handler finishes, and DoModal
// destroys it later. The wake-up makes a loop that waits for events look at the flag.
void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    m_endRequested = true;
    layer::WakeUp();
}

// TRUE asks CreateDialogWindow to focus the first tab stop.
BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    // A new exchange for each call, so an earlier failure does not carry over.
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.Failed();
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK()
{
    // A refused value keeps the dialog open, with the focus on the control at fault.
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

// WM_INITDIALOG goes straight to the virtual OnInitDialog, past the message map, and its answer
// becomes the dispatch result that CreateDialogWindow reads.
BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_INITDIALOG) {
        *pResult = OnInitDialog();
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, pResult);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        CWnd* cancel = GetDlgItem(IDCANCEL);
        // Sent as a command, so an OnCancel override decides about closing too. The window itself
        // is not destroyed here.
        DispatchToWindow(this, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), LPARAM(cancel ? cancel->m_hWnd : 0));
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    const WndState* s = State(this);
    // FALSE passes the key on; a child dialog returns here so that the dialog around it can handle
    // Enter and Esc.
    if (pMsg->message != WM_KEYDOWN || !m_pTemplate || !s || !s->topLevel)
        return FALSE;
    if (pMsg->wParam == VK_RETURN) {
        // A push button with the focus is the default while it has it: Enter clicks that one.
        CWnd* focused = layer::Lookup(pMsg->hwnd);
        const WndState* fs = focused && focused != this ? State(focused) : nullptr;
        if (fs && fs->kind == Kind::Control && qobject_cast<QPushButton*>(fs->widget.data())) {
            // The command goes to the button's own parent, which may be a child page and not this
            // dialog. A disabled button still uses up the key.
            if (focused->IsWindowEnabled())
                DispatchToWindow(focused->GetParent(), WM_COMMAND, MAKEWPARAM(fs->id, BN_CLICKED),
                                 LPARAM(focused->m_hWnd));
            return TRUE;
        }
        // Enter is the template's default button, or IDOK; a disabled default does nothing.
        int id = IDOK;
        // Without a break, the last default button in the template wins if there are several.
        for (const DLGCONTROL& c : m_pTemplate->controls)
            if (c.kind == DlgCtrl::DefPushButton)
                id = c.id;
        CWnd* button = GetDlgItem(id);
        if (button && !button->IsWindowEnabled())
            return TRUE;
        // Without a control of that id the command is still sent, with a null handle, so Enter
        // reaches OnOK in a dialog that has no OK button.
        DispatchToWindow(this, WM_COMMAND, MAKEWPARAM(unsigned(id), BN_CLICKED), LPARAM(button ? button->m_hWnd : 0));
        return TRUE;
    }
    if (pMsg->wParam == VK_ESCAPE) {
        CWnd* cancel = GetDlgItem(IDCANCEL);
        DispatchToWindow(this, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), LPARAM(cancel ? cancel->m_hWnd : 0));
        return TRUE;
    }
    return FALSE;
}

// Messages first, then paints, so that the paints show what the handlers changed.
void DeliverPendingWork()
{
    layer::DeliverPosted();
    layer::PaintPending();
}

void RunDefaultModalLoop(CDialog& dlg)
{
    while (!dlg.m_endRequested && dlg.m_hWnd) {
        DeliverPendingWork();
        // Checked again because a delivered handler may have ended or destroyed the dialog;
        // without this the loop would go on to wait for an event that may not come.
        if (dlg.m_endRequested || !dlg.m_hWnd)
            break;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// ---- control wrappers ----

BOOL CButton::Create(const char* lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (m_hWnd || !pParentWnd || !State(pParentWnd) || !State(pParentWnd)->widget)
        return FALSE;
    MakeState();
    // The low four bits hold the button type: 0x10003 gives 3, a check box. Types not named below
    // become a plain push button.
    const DWORD type = dwStyle & 0xF;
    const DlgCtrl kind = type == BS_AUTOCHECKBOX ? DlgCtrl::AutoCheckBox
                         : type == BS_DEFPUSHBUTTON ? DlgCtrl::DefPushButton
                                                    : DlgCtrl::PushButton;
    layer::CreateControl(*this, kind, lpszCaption, dwStyle, layer::ToQRect(rect), pParentWnd, int(nID));
    if (!(dwStyle & WS_VISIBLE))
        State(this)->widget->hide();
    return TRUE;
}

int CButton::GetCheck() const
{
    return int(layer::ToControl(this, BM_GETCHECK, 0, 0, BST_UNCHECKED));
}

// A size of zero or less is refused and leaves the font as it was; a null face name becomes an
// empty one.
BOOL CFont::CreatePointFont(int nPointSize, const char* lpszFaceName)
{
    if (nPointSize <= 0)
        return FALSE;
    m_pointSize = nPointSize;
    m_faceName = lpszFaceName ? lpszFaceName : "";
    return TRUE;
}

void CButton::SetCheck(int nCheck)
{
    layer::ToControl(this, BM_SETCHECK, WPARAM(nCheck), 0, 0);
}

void CEdit::SetReadOnly(BOOL bReadOnly)
{
    layer::ToControl(this, EM_SETREADONLY, bReadOnly != FALSE, 0, 0);
}

int CComboBox::AddString(const char* lpszString)
{
    return int(layer::ToControl(this, CB_ADDSTRING, 0, LPARAM(lpszString ? lpszString : ""), CB_ERR));
}

int CComboBox::GetCount() const
{
    return int(layer::ToControl(this, CB_GETCOUNT, 0, 0, CB_ERR));
}

int CComboBox::GetCurSel() const
{
    return int(layer::ToControl(this, CB_GETCURSEL, 0, 0, CB_ERR));
}

int CComboBox::SetCurSel(int nSelect)
{
    return int(layer::ToControl(this, CB_SETCURSEL, WPARAM(nSelect), 0, CB_ERR));
}

// Asks for the length first, then has the text copied into a buffer with one more byte for the
// terminator, which the resize cuts off. A bad index answers CB_ERR and leaves rString alone.
int CComboBox::GetLBText(int nIndex, CString& rString) const
{
    const LRESULT length = layer::ToControl(this, CB_GETLBTEXTLEN, WPARAM(nIndex), 0, CB_ERR);
    if (length == CB_ERR)
        return CB_ERR;
    std::string buffer(size_t(length) + 1, '\0');
    layer::ToControl(this, CB_GETLBTEXT, WPARAM(nIndex), LPARAM(buffer.data()), CB_ERR);
    buffer.resize(size_t(length));
    rString = buffer;
    return int(length);
}

void CComboBox::ResetContent()
{
    layer::ToControl(this, CB_RESETCONTENT, 0, 0, 0);
}

int CFont::GetLogFont(LOGFONT* pLogFont) const
{
    if (!pLogFont)
        return 0;
    *pLogFont = LOGFONT();
    // Character height at 96 dpi, negative as a point size gives it.
    pLogFont->lfHeight = -MulDiv(m_pointSize, 96, 720);
    pLogFont->lfWidth = 0;
    // Copies at most 31 characters of the name; the terminator is there because the structure was
    // zeroed above.
    const size_t n = std::min(m_faceName.size(), sizeof(pLogFont->lfFaceName) - 1);
    std::memcpy(pLogFont->lfFaceName, m_faceName.data(), n);
    return int(sizeof(LOGFONT));
}

int CListBox::AddString(const char* lpszItem)
{
    return int(layer::ToControl(this, LB_ADDSTRING, 0, LPARAM(lpszItem ? lpszItem : ""), LB_ERR));
}

int CListBox::InsertString(int nIndex, const char* lpszItem)
{
    return int(layer::ToControl(this, LB_INSERTSTRING, WPARAM(nIndex), LPARAM(lpszItem ? lpszItem : ""), LB_ERR));
}

int CListBox::DeleteString(UINT nIndex)
{
    return int(layer::ToControl(this, LB_DELETESTRING, WPARAM(nIndex), 0, LB_ERR));
}

int CListBox::GetCount() const
{
    return int(layer::ToControl(this, LB_GETCOUNT, 0, 0, LB_ERR));
}

int CListBox::GetCurSel() const
{
    return int(layer::ToControl(this, LB_GETCURSEL, 0, 0, LB_ERR));
}

int CListBox::SetCurSel(int nSelect)
{
    return int(layer::ToControl(this, LB_SETCURSEL, WPARAM(nSelect), 0, LB_ERR));
}

// Works like CComboBox::GetLBText: length, buffer with room for the terminator, then the text. On
// LB_ERR rString is unchanged.
int CListBox::GetText(int nIndex, CString& rString) const
{
    const LRESULT length = layer::ToControl(this, LB_GETTEXTLEN, WPARAM(nIndex), 0, LB_ERR);
    if (length == LB_ERR)
        return LB_ERR;
    std::string buffer(size_t(length) + 1, '\0');
    layer::ToControl(this, LB_GETTEXT, WPARAM(nIndex), LPARAM(buffer.data()), LB_ERR);
    buffer.resize(size_t(length));
    rString = buffer;
    return int(length);
}

void CListBox::ResetContent()
{
    layer::ToControl(this, LB_RESETCONTENT, 0, 0, 0);
}

// rgTabStops must hold nTabStops entries, as only the pointer and the count travel in the message.
BOOL CListBox::SetTabStops(int nTabStops, const int* rgTabStops)
{
    return BOOL(layer::ToControl(this, LB_SETTABSTOPS, WPARAM(nTabStops), LPARAM(rgTabStops), FALSE));
}
