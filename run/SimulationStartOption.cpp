#include "SimulationStartOption.h"

namespace {

constexpr int IDC_MAIN_CIRCUIT = 1295;
constexpr int IDC_REFERENCE_CIRCUIT = 1296;

const DLGTEMPLATE kOptionTemplate = {
    CSimulationStartOption::IDD,
    "Simulation Option",
    239,
    145,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    {
        {DlgCtrl::LText, -1, "You are about to start simulation. Choose how you want to do the simulation ....", 27,
         22, 184, 27},
        {DlgCtrl::AutoCheckBox, IDC_REFERENCE_CIRCUIT, "Reference Circuit", 54, 69, 71, 10, WS_TABSTOP},
        {DlgCtrl::AutoCheckBox, IDC_MAIN_CIRCUIT, "Main Circuit", 54, 85, 53, 10, WS_TABSTOP},
        {DlgCtrl::DefPushButton, IDOK, "OK", 63, 120, 50, 14, WS_TABSTOP},
        {DlgCtrl::PushButton, IDCANCEL, "Cancel", 157, 120, 50, 14, WS_TABSTOP},
    },
};

} // namespace

BEGIN_MESSAGE_MAP(CSimulationStartOption, CDialog)
    ON_BN_CLICKED(IDC_REFERENCE_CIRCUIT, OnReferenceCircuit)
    ON_BN_CLICKED(IDC_MAIN_CIRCUIT, OnMainCircuit)
END_MESSAGE_MAP()

CSimulationStartOption::CSimulationStartOption(CWnd* pParent)
    : CDialog(kOptionTemplate, pParent), m_mainCircuit(0), m_referenceCircuit(0)
{
}

void CSimulationStartOption::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REFERENCE_CIRCUIT, m_referenceCheck);
    DDX_Control(pDX, IDC_MAIN_CIRCUIT, m_mainCheck);
}

BOOL CSimulationStartOption::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_referenceCheck.SetCheck(1);
    m_mainCheck.SetCheck(1);
    m_mainCircuit = 1;
    m_referenceCircuit = 1;
    return TRUE;
}

void CSimulationStartOption::OnReferenceCircuit()
{
    m_referenceCircuit = m_referenceCheck.GetCheck();
}

void CSimulationStartOption::OnMainCircuit()
{
    m_mainCircuit = m_mainCheck.GetCheck();
}
