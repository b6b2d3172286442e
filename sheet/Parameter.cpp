#include "Parameter.h"

#include "Resource.h"

BEGIN_MESSAGE_MAP(CParameter, CPropertySheet)
    ON_BN_CLICKED(IDC_SHEET_VIEW, OnView)
END_MESSAGE_MAP()

// The mirror is left as it is: the edit command writes every field a reader relies on.
CParameter::CParameter(const char* pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage)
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

void CParameter::OnView() {}
