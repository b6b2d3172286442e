#include "Parameter.h"

#include <memory>

#include "ListPage.h"
#include "PageNumbers.h"
#include "ParameterViewDlg.h"
#include "QuintaraRes.h"
#include "Resource.h"

BEGIN_MESSAGE_MAP(CParameter, CPropertySheet)
    ON_BN_CLICKED(IDC_SHEET_VIEW, OnView)
END_MESSAGE_MAP()

// The mirror is left as it is: the edit command writes every field a reader relies on.
CParameter::CParameter(const char* pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage)
{
}

CParameter::CParameter(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CParameter(LoadResString(nIDCaption).c_str(), pParentWnd, iSelectPage)
{
}

CParameter::~CParameter() = default;

BOOL CParameter::OnInitDialog()
{
    const BOOL result = CPropertySheet::OnInitDialog();

    // The View button: the OK button's rectangle moved to the tab control's left edge.
    CRect ok;
    CRect tab;
    if (CWnd* okButton = GetDlgItem(IDOK))
        okButton->GetWindowRect(&ok);
    if (CWnd* tabControl = GetTabControl())
        tabControl->GetWindowRect(&tab);
    ScreenToClient(&ok);
    ScreenToClient(&tab);
    const CRect view(tab.left, ok.top, tab.left + ok.Width(), ok.bottom);
    m_viewButton.Create("View", WS_CHILD | WS_VISIBLE | WS_TABSTOP, view, this, IDC_SHEET_VIEW);
    m_viewButton.SetFont(GetFont());

    CenterWindow();
    return result;
}

void CParameter::OnView()
{
    // The Domain page writes no mirror: its edits are read, with the page shown for that. Leaving
    // it again runs its own validation, which may keep it in front; the tests go on either way.
    if (CPropertyPage* domain = m_pageOfNumber[PAGE_DOMAIN]) {
        CPropertyPage* active = GetActivePage();
        SetActivePage(domain);
        const auto text = [domain](int id) {
            CWnd* edit = domain->GetDlgItem(id);
            return edit ? edit->GetWindowText() : CString();
        };
        m_imax = ReadIntText(text(IDC_IMAX).c_str());
        m_jmax = ReadIntText(text(IDC_JMAX).c_str());
        m_kmax = ReadIntText(text(IDC_KMAX).c_str());
        m_nmax = ReadIntText(text(IDC_NMAX).c_str());
        m_pmlLayers = ReadIntText(text(IDC_PML_LAYERS).c_str());
        if (active)
            SetActivePage(active);
    }

    const ViewFailure failure = m_checkForView ? m_checkForView(*this) : ViewFailure{};
    if (failure.page != 0) {
        MessageBox(failure.text.c_str(), failure.caption.c_str(), MB_ICONERROR);
        // A page not built yet cannot come forward; the sheet stays where it is.
        if (CPropertyPage* page = m_pageOfNumber[failure.page])
            SetActivePage(page);
        return;
    }
    // Large (every list at full capacity): on the heap, not on the sheet's stack frame.
    auto view = std::make_unique<CParameterViewDlg>();
    if (m_fillStructuralView)
        m_fillStructuralView(*this, *view);
    view->DoModal();
}
