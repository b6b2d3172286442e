/*
 * Checks the grid's values and runs the page that edits them. DomainErrorCode reduces the checks
 * to one code, and DomainErrorMessage turns that code into the text that OnInitDialog shows when
 * the page opens with a pending error. The dialog data exchange applies its own, separate ranges,
 * and the two radio button handlers only open or lock the layer edit.
 */
#include "DomainDlg.h"

#include "Capacities.h"
#include "Format.h"
#include "Resource.h"

const char* const kPmlLayersMessage = "Number of PML layers exceeds 12 !";

int DomainErrorCode(int imax, int jmax, int kmax, int nmax)
{
    const auto outside = [](int v, int lo, int hi) { return v < lo || v > hi; };
    if (outside(imax, kMinCells, kMaxCells))
        return 1;
    if (outside(jmax, kMinCells, kMaxCells))
        return 2;
    if (outside(kmax, kMinCells, kMaxCells))
        return 3;
    if (outside(nmax, 1, kMaxTimeSteps))
        return 4;
    // A grid has one node more than cells along each axis: 100 x 50 x 20 cells give 101 * 51 * 21
    // = 108171 nodes. The LL operands make the product 64 bits wide, since 1300 * 1300 * 1300
    // would already overflow an int.
    if ((imax + 1LL) * (jmax + 1LL) * (kmax + 1LL) > kMaxGridNodes)
        return 5;
    return 0;
}

DomainMessage DomainErrorMessage(int code)
{
    const char* const axes[3] = {"imax", "jmax", "kmax"};
    // Codes 1 to 3 index the axis names, so code 2 reports jmax.
    if (code >= 1 && code <= 3)
        return {Fmt("%s must be within %d and %d !!", axes[code - 1], kMinCells, kMaxCells), "Domain"};
    if (code == 4)
        return {Fmt("nmax must be within 1 and %d !!", kMaxTimeSteps), "Domain"};
    if (code == 5)
        return {"Memory required for this domain size exceeds 20 MB !!", "Domain Size"};
    return {"", ""};
}

bool PmlLayersExceed(int layers) { return layers > kMaxPmlLayers; }

namespace {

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
    // Each range check follows the exchange of its own field, because the framework returns the
    // focus to the field exchanged last when a check fails.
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
    // The base call exchanges the data and attaches the controls, so it must come before they are
    // used.
    CPropertyPage::OnInitDialog();

    const DomainMessage domain = DomainErrorMessage(m_errDomain);
    if (!domain.text.empty())
        MessageBox(domain.text.c_str(), domain.caption, MB_ICONERROR);
    if (m_errPMLLayers == 1)
        MessageBox(kPmlLayersMessage, "Domain", MB_ICONERROR);

    // Any type other than the two Mur ones, 0 included, leaves the layer count open.
    m_pmlLayersEdit.EnableWindow(m_abcType != 1 && m_abcType != 2);
    m_pmlLayersEdit.SetWindowText(Fmt("%d", m_pmlLayers));

    if (m_circuitCode == 2)
        m_debugFlagCheck.EnableWindow(FALSE);
    return TRUE;
}

void CDomainDlg::OnMur()
{
    // Only the control's text changes here; m_pmlLayers follows at the next data exchange.
    m_pmlLayersEdit.SetWindowText(Fmt("%d", kMurLayers));
    m_pmlLayersEdit.EnableWindow(FALSE);
}

void CDomainDlg::OnPml()
{
    // The edit keeps the text it has; a count replaced by a click on "Mur" does not come back.
    m_pmlLayersEdit.EnableWindow(TRUE);
}
