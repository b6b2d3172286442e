/*
 * Asks which circuits to run, with a check box for each. The boxes and the two int members are
 * kept in step by the click handlers, and the caller reads the ints after OK.
 */
#include "SimulationStartOption.h"

BEGIN_MESSAGE_MAP(CSimulationStartOption, CDialog)
    ON_BN_CLICKED(IDC_REFERENCE_CIRCUIT, OnReferenceCircuit)
    ON_BN_CLICKED(IDC_MAIN_CIRCUIT, OnMainCircuit)
END_MESSAGE_MAP()

CSimulationStartOption::CSimulationStartOption(CWnd* pParent)
    : CDialog(IDD, pParent), m_mainCircuit(0), m_referenceCircuit(0)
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
    // Set by hand because SetCheck sends no click: without this, OK on untouched boxes would run
    // neither circuit.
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
