#include "DomainDlg.h"

#include "Format.h"
#include "Resource.h"

namespace {

struct DomainMessage {
    int code;
    const char* text;
    const char* caption;
};
const DomainMessage kDomainMessages[] = {
    {1, "imax must be within 2 and 1000 !!", "Domain"},
    {2, "jmax must be within 2 and 1000 !!", "Domain"},
    {3, "kmax must be within 2 and 1000 !!", "Domain"},
    {4, "nmax must be within 1 and 1000000 !!", "Domain"},
    {5, "Memory required for this domain size exceeds 20 MB !!", "Domain Size"},
};
constexpr const char* kPmlLayersMessage = "Number of PML layers exceeds 12 !";

// The layer count that a click on "Mur" writes.
constexpr int kMurLayers = 6;

} // namespace

BEGIN_MESSAGE_MAP(CDomainDlg, CPropertyPage)
    ON_BN_CLICKED(IDC_MUR, OnMur)
    ON_BN_CLICKED(IDC_PML, OnPml)
END_MESSAGE_MAP()

CDomainDlg::CDomainDlg()
    : CPropertyPage(IDD_DOMAIN), m_debugFlag(0), m_imax(0), m_jmax(0), m_kmax(0), m_nmax(0), m_pmlLayers(0),
      m_abcRadio(-1)
{
}

CDomainDlg::~CDomainDlg() = default;

void CDomainDlg::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NMAX, m_nmaxEdit);
    DDX_Control(pDX, IDC_KMAX, m_kmaxEdit);
    DDX_Control(pDX, IDC_JMAX, m_jmaxEdit);
    DDX_Control(pDX, IDC_IMAX, m_imaxEdit);
    DDX_Control(pDX, IDC_DEBUG_FLAG, m_debugFlagCheck);
    DDX_Control(pDX, IDC_PML_LAYERS, m_pmlLayersEdit);
    DDX_Control(pDX, IDC_ABC_GROUP, m_abcGroup);
    DDX_Check(pDX, IDC_DEBUG_FLAG, m_debugFlag);
    DDX_Text(pDX, IDC_IMAX, m_imax);
    DDV_MinMaxInt(pDX, m_imax, 0, 1000000);
    DDX_Text(pDX, IDC_JMAX, m_jmax);
    DDV_MinMaxInt(pDX, m_jmax, 0, 1000000);
    DDX_Text(pDX, IDC_KMAX, m_kmax);
    DDV_MinMaxInt(pDX, m_kmax, 0, 1000000);
    DDX_Text(pDX, IDC_NMAX, m_nmax);
    DDV_MinMaxInt(pDX, m_nmax, 0, 1000000);
    DDX_Text(pDX, IDC_PML_LAYERS, m_pmlLayers);
    DDV_MinMaxInt(pDX, m_pmlLayers, 1, 24);
    DDX_Radio(pDX, IDC_MUR, m_abcRadio);
}

BOOL CDomainDlg::OnInitDialog()
{
    CPropertyPage::OnInitDialog();

    for (const DomainMessage& m : kDomainMessages)
        if (m.code == m_errDomain)
            MessageBox(m.text, m.caption, MB_ICONERROR);
    if (m_errPMLLayers == 1)
        MessageBox(kPmlLayersMessage, "Domain", MB_ICONERROR);

    m_pmlLayersEdit.EnableWindow(m_abcType != 1 && m_abcType != 2);
    m_pmlLayersEdit.SetWindowText(Fmt("%d", m_pmlLayers));

    if (m_circuitCode == 2)
        m_debugFlagCheck.EnableWindow(FALSE);
    return TRUE;
}

void CDomainDlg::OnMur()
{
    m_pmlLayersEdit.SetWindowText(Fmt("%d", kMurLayers));
    m_pmlLayersEdit.EnableWindow(FALSE);
}

void CDomainDlg::OnPml()
{
    m_pmlLayersEdit.EnableWindow(TRUE);
}
