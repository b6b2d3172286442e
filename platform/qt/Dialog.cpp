#include "Dialog.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cctype>
#include <map>

#include "Gdi.h"
#include "LayerImpl.h"
#include "Resources.h"
#include "UiService.h"
#include "WinApp.h"

using layer::Kind;
using layer::State;
using layer::WndState;

namespace {

// The face colour of dialogs.
constexpr COLORREF kDialogFace = RGB(240, 240, 240);

// A drop-down list that tells its dialog when the list closes, after the selection is taken.
class CloseUpComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> onCloseUp;
    void hidePopup() override
    {
        // Qt may close a closed list again; only a list that was open closes up.
        const bool wasOpen = view() && view()->window()->isVisible();
        QComboBox::hidePopup();
        // Qt takes a chosen item only after closing the list; the notice follows that.
        if (wasOpen && onCloseUp)
            QMetaObject::invokeMethod(this, [this] { onCloseUp(); }, Qt::QueuedConnection);
    }
};

// Sends a control's notification to its parent, found again at the time of the notification
// (a member wrapper may have taken the control over meanwhile).
void Notify(HWND control, int code)
{
    CWnd* c = layer::Lookup(control);
    if (!c)
        return;
    WndState* s = State(c);
    if (s && s->parent)
        DispatchToWindow(s->parent, WM_COMMAND, MAKEWPARAM(s->id, unsigned(code)), LPARAM(control));
}

QRect DialogUnitsRect(int x, int y, int cx, int cy)
{
    return QRect(DialogUnitsToPixelsX(x), DialogUnitsToPixelsY(y), DialogUnitsToPixelsX(cx),
                 DialogUnitsToPixelsY(cy));
}

} // namespace

// Makes the Qt control of one template line (or of a wrapper's Create) as a child of `parent`.
void CreateControlWindow(CWnd& wnd, DlgCtrl kind, const char* text, DWORD style, const QRect& px,
                         CWnd* parent, int id)
{
    WndState& s = *wnd.LayerState();
    QWidget* parentWidget = State(parent)->widget;
    const QString caption = layer::ToQString(text ? text : "");
    QWidget* widget = nullptr;
    switch (kind) {
    case DlgCtrl::PushButton:
    case DlgCtrl::DefPushButton: {
        auto* b = new QPushButton(caption, parentWidget);
        b->setAutoDefault(false);
        widget = b;
        break;
    }
    case DlgCtrl::AutoCheckBox:
        widget = new QCheckBox(caption, parentWidget);
        break;
    case DlgCtrl::GroupBox:
        widget = new QGroupBox(layer::StripMnemonics(caption), parentWidget);
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        break;
    case DlgCtrl::LText:
    case DlgCtrl::CText:
    case DlgCtrl::RText: {
        auto* l = new QLabel(layer::StripMnemonics(caption), parentWidget);
        const Qt::Alignment h = kind == DlgCtrl::LText   ? Qt::AlignLeft
                                : kind == DlgCtrl::CText ? Qt::AlignHCenter
                                                         : Qt::AlignRight;
        l->setAlignment(h | Qt::AlignTop);
        l->setWordWrap(true);
        widget = l;
        break;
    }
    case DlgCtrl::Frame: {
        auto* f = new QFrame(parentWidget);
        f->setFrameStyle(QFrame::Box | ((style & 0xFFFF) == SS_ETCHEDFRAME ? QFrame::Sunken : QFrame::Plain));
        widget = f;
        break;
    }
    case DlgCtrl::Icon: {
        auto* l = new QLabel(parentWidget);
        if (HICON icon = AfxLoadIcon(IDR_MAINFRAME))
            l->setPixmap(QPixmap::fromImage(icon->image));
        widget = l;
        break;
    }
    case DlgCtrl::Edit: {
        auto* e = new QLineEdit(caption, parentWidget);
        const DWORD align = style & 0x3;
        e->setAlignment(align == ES_CENTER ? Qt::AlignHCenter : align == ES_RIGHT ? Qt::AlignRight : Qt::AlignLeft);
        e->setReadOnly((style & ES_READONLY) != 0);
        widget = e;
        break;
    }
    case DlgCtrl::ComboBox: {
        auto* c = new CloseUpComboBox(parentWidget);
        widget = c;
        break;
    }
    }
    s.kind = Kind::Control;
    s.control = kind;
    s.style = style;
    s.id = UINT(id);
    s.text = text ? text : "";
    s.parent = parent;
    s.widget = widget;
    QRect geometry = px;
    if (kind == DlgCtrl::ComboBox) // the template height includes the dropped list
        geometry.setHeight(std::min(px.height(), widget->sizeHint().height()));
    widget->setGeometry(geometry);
    if (style & WS_DISABLED)
        widget->setEnabled(false);
    layer::RegisterWindow(&wnd);
    layer::BindWidget(widget, &wnd);
    State(parent)->children.push_back(&wnd);

    const HWND h = wnd.m_hWnd;
    if (auto* b = qobject_cast<QAbstractButton*>(widget))
        QObject::connect(b, &QAbstractButton::clicked, [h] { Notify(h, BN_CLICKED); });
    if (auto* e = qobject_cast<QLineEdit*>(widget))
        QObject::connect(e, &QLineEdit::textEdited, [h] { Notify(h, EN_UPDATE); });
    if (auto* c = dynamic_cast<CloseUpComboBox*>(widget))
        c->onCloseUp = [h] { Notify(h, CBN_CLOSEUP); };
    widget->show();
}

void AttachControl(CWnd& from, CWnd& to)
{
    WndState* s = State(&from);
    CWnd* parent = s->parent;
    to.m_state = std::move(from.m_state);
    layer::RebindWindow(&from, &to);
    WndState* ps = State(parent);
    std::replace(ps->children.begin(), ps->children.end(), &from, &to);
    auto& owned = ps->owned;
    auto it = std::find_if(owned.begin(), owned.end(), [&](const std::unique_ptr<CWnd>& p) { return p.get() == &from; });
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
    m_bFailed = TRUE;
}

CWnd* CDataExchange::PrepareCtrl(int nIDC)
{
    CWnd* c = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
    if (!c)
        Fail();
    return c;
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (pDX->Failed() || rControl.m_hWnd)
        return;
    CWnd* c = pDX->PrepareCtrl(nIDC);
    if (!c || c == &rControl)
        return;
    // Only a control that no other wrapper holds can be taken over.
    WndState* ps = State(pDX->m_pDlgWnd);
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
    auto* b = c ? qobject_cast<QAbstractButton*>(State(c)->widget.data()) : nullptr;
    if (!b)
        return;
    if (pDX->m_bSaveAndValidate)
        value = b->isChecked() ? 1 : 0;
    else
        b->setChecked(value != 0);
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    if (pDX->Failed())
        return;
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
    auto* combo = c ? qobject_cast<QComboBox*>(State(c)->widget.data()) : nullptr;
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = layer::FromQString(combo->currentText());
        return;
    }
    const QString prefix = layer::ToQString(value);
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).startsWith(prefix, Qt::CaseInsensitive)) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

// ---- CDialog ----

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {
std::map<UINT, const DLGTEMPLATE*>& DialogTemplates()
{
    static std::map<UINT, const DLGTEMPLATE*> templates;
    return templates;
}
} // namespace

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

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_pParentWnd(pParentWnd), m_nIDTemplate(nIDTemplate) {}

CDialog::~CDialog()
{
    auto& stack = layer::ModalStack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

void CDialog::CreateControls()
{
    WndState* s = State(this);
    for (const DLGCONTROL& c : m_pTemplate->controls) {
        auto control = std::make_unique<CWnd>();
        control->MakeState();
        CreateControlWindow(*control, c.kind, c.text, c.style, DialogUnitsRect(c.x, c.y, c.cx, c.cy), this, c.id);
        s->owned.push_back(std::move(control));
    }
}

BOOL CDialog::CreateDialogWindow(CWnd* owner, CWnd* parent, const RECT* childRect)
{
    // No template under the id, no window: DoModal answers -1, Create FALSE.
    m_pTemplate = AfxFindDialogTemplate(m_nIDTemplate);
    if (!m_pTemplate)
        return FALSE;
    const DLGTEMPLATE& t = *m_pTemplate;
    const bool child = childRect != nullptr;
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
        const QRect r = layer::ToQRect(*childRect).normalized();
        size = r.size();
        widget->setGeometry(r);
        s.parent = parent;
        State(parent)->children.push_back(this);
    } else {
        s.owner = owner;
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

    const HWND h = m_hWnd;
    const LRESULT focusFirst = DispatchToWindow(this, WM_INITDIALOG, 0, 0);
    if (layer::Lookup(h) != this)
        return FALSE;
    if (focusFirst) {
        for (CWnd* c : State(this)->children) {
            QWidget* w = State(c)->widget;
            if (w && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    Invalidate(TRUE);
    return TRUE;
}

INT_PTR CDialog::DoModal()
{
    if (m_hWnd)
        return -1;
    auto& stack = layer::ModalStack();
    CWnd* owner = m_pParentWnd ? m_pParentWnd->GetTopLevelParent() : nullptr;
    if (!owner && !stack.empty())
        owner = stack.back();
    if (!owner)
        owner = AfxGetMainWnd();
    const HWND ownerHandle = owner ? owner->m_hWnd : 0;

    m_endRequested = false;
    m_nModalResult = -1;
    if (!CreateDialogWindow(owner))
        return -1;
    // Only the owner is disabled: modeless windows stay usable during the loop.
    const bool disableOwner = owner && owner->IsWindowEnabled();
    if (disableOwner)
        owner->EnableWindow(FALSE);
    stack.push_back(this);
    if (!m_endRequested && m_hWnd) {
        QWidget* w = State(this)->widget;
        w->show();
        layer::RaiseWindow(w);
        m_inModalLoop = true;
        AfxGetWindowUiService().RunModalLoop(*this);
        m_inModalLoop = false;
    }
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
    if (disableOwner)
        if (CWnd* o = CWnd::FromHandle(ownerHandle))
            o->EnableWindow(TRUE);
    if (m_hWnd)
        DestroyWindow();
    return m_nModalResult;
}

BOOL CDialog::Create(CWnd* pParentWnd)
{
    if (m_hWnd)
        return FALSE;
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
    if (!CreateDialogWindow(nullptr, pParentWnd, &rect))
        return FALSE;
    if (m_pTemplate->style & WS_VISIBLE)
        State(this)->widget->show();
    return TRUE;
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    m_endRequested = true;
    layer::WakeUp();
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.Failed();
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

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
        DispatchToWindow(this, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), LPARAM(cancel ? cancel->m_hWnd : 0));
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    const WndState* s = State(this);
    if (pMsg->message != WM_KEYDOWN || !m_pTemplate || !s || !s->topLevel)
        return FALSE;
    if (pMsg->wParam == VK_RETURN) {
        // Enter is the template's default button, or IDOK; a disabled default does nothing.
        int id = IDOK;
        for (const DLGCONTROL& c : m_pTemplate->controls)
            if (c.kind == DlgCtrl::DefPushButton)
                id = c.id;
        CWnd* button = GetDlgItem(id);
        if (button && !button->IsWindowEnabled())
            return TRUE;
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

void RunDefaultModalLoop(CDialog& dlg)
{
    while (!dlg.m_endRequested && dlg.m_hWnd)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// ---- control wrappers ----

BOOL CButton::Create(const char* lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (m_hWnd || !pParentWnd || !State(pParentWnd) || !State(pParentWnd)->widget)
        return FALSE;
    MakeState();
    const DWORD type = dwStyle & 0xF;
    const DlgCtrl kind = type == BS_AUTOCHECKBOX ? DlgCtrl::AutoCheckBox
                         : type == BS_DEFPUSHBUTTON ? DlgCtrl::DefPushButton
                                                    : DlgCtrl::PushButton;
    CreateControlWindow(*this, kind, lpszCaption, dwStyle, layer::ToQRect(rect), pParentWnd, int(nID));
    if (!(dwStyle & WS_VISIBLE))
        State(this)->widget->hide();
    return TRUE;
}

int CButton::GetCheck() const
{
    const WndState* s = State(this);
    auto* b = s ? qobject_cast<QAbstractButton*>(s->widget.data()) : nullptr;
    return b && b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck)
{
    WndState* s = State(this);
    if (auto* b = s ? qobject_cast<QAbstractButton*>(s->widget.data()) : nullptr) {
        b->setCheckable(true);
        b->setChecked(nCheck != BST_UNCHECKED);
    }
}

void CEdit::SetReadOnly(BOOL bReadOnly)
{
    WndState* s = State(this);
    if (auto* e = s ? qobject_cast<QLineEdit*>(s->widget.data()) : nullptr)
        e->setReadOnly(bReadOnly != FALSE);
}

namespace {
QComboBox* Combo(const CWnd* w)
{
    const WndState* s = State(w);
    return s ? qobject_cast<QComboBox*>(s->widget.data()) : nullptr;
}
} // namespace

int CComboBox::AddString(const char* lpszString)
{
    QComboBox* c = Combo(this);
    if (!c)
        return CB_ERR;
    const bool wasEmpty = c->count() == 0;
    c->addItem(layer::ToQString(lpszString ? lpszString : ""));
    // A new list shows no selection until one is set.
    if (wasEmpty)
        c->setCurrentIndex(-1);
    return c->count() - 1;
}

int CComboBox::GetCount() const
{
    QComboBox* c = Combo(this);
    return c ? c->count() : CB_ERR;
}

int CComboBox::GetCurSel() const
{
    QComboBox* c = Combo(this);
    return c ? c->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int nSelect)
{
    QComboBox* c = Combo(this);
    if (!c)
        return CB_ERR;
    if (nSelect < -1 || nSelect >= c->count()) {
        c->setCurrentIndex(-1);
        return CB_ERR;
    }
    c->setCurrentIndex(nSelect);
    return nSelect;
}

int CComboBox::GetLBText(int nIndex, CString& rString) const
{
    QComboBox* c = Combo(this);
    if (!c || nIndex < 0 || nIndex >= c->count())
        return CB_ERR;
    rString = layer::FromQString(c->itemText(nIndex));
    return int(rString.size());
}

void CComboBox::ResetContent()
{
    if (QComboBox* c = Combo(this))
        c->clear();
}
