/*
 * Lets the user choose which groups of the main circuit go into the reference circuit. Each group
 * has an int flag and a check box bound to the same control ID; the dialog data exchange carries
 * the flags to the boxes on opening and the boxes back to the flags on OK. The Copy All and Copy
 * None handlers set both sides themselves, so flags and screen agree at once. The caller reads the
 * flags after DoModal returns IDOK.
 */
#include "ParameterReferenceCopyDlg.h"

// Neither handler ends the dialog, so the user can still change single boxes after either button.
BEGIN_MESSAGE_MAP(CParameterReferenceCopyDlg, CDialog)
    ON_BN_CLICKED(IDC_COPY_ALL, OnCopyAll)
    ON_BN_CLICKED(IDC_COPY_NONE, OnCopyNone)
END_MESSAGE_MAP()

CParameterReferenceCopyDlg::CParameterReferenceCopyDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_copyPECStripZ(0), m_copyPECStripY(0), m_copyPECStripX(0), m_copyNormalPEC(0),
      m_copyNormalDielectric(0), m_copyDomainSize(0), m_copyDevice(0), m_copyCylindricalPECZ(0),
      m_copyCylindricalPECY(0), m_copyCylindricalPECX(0), m_copyCylindricalDielectricZ(0),
      m_copyCylindricalDielectricY(0), m_copyCylindricalDielectricX(0)
{
}

// Runs in both directions: from OnInitDialog it fills the boxes, and from OnOK it reads them.
// Cancel does not read the boxes back.
void CParameterReferenceCopyDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The first pass attaches each CButton to its window; until then the SetCheck calls of the two
    // button handlers would have no control to act on.
    DDX_Control(pDX, IDC_COPY_PEC_STRIP_Z, m_pecStripZCheck);
    DDX_Control(pDX, IDC_COPY_PEC_STRIP_Y, m_pecStripYCheck);
    DDX_Control(pDX, IDC_COPY_PEC_STRIP_X, m_pecStripXCheck);
    DDX_Control(pDX, IDC_COPY_NORMAL_PEC, m_normalPECCheck);
    DDX_Control(pDX, IDC_COPY_DOMAIN_SIZE, m_domainSizeCheck);
    DDX_Control(pDX, IDC_COPY_NORMAL_DIELECTRIC, m_normalDielectricCheck);
    DDX_Control(pDX, IDC_COPY_DEVICE, m_deviceCheck);
    DDX_Control(pDX, IDC_COPY_CYLINDRICAL_PEC_Z, m_cylindricalPECZCheck);
    DDX_Control(pDX, IDC_COPY_CYLINDRICAL_PEC_Y, m_cylindricalPECYCheck);
    DDX_Control(pDX, IDC_COPY_CYLINDRICAL_PEC_X, m_cylindricalPECXCheck);
    DDX_Control(pDX, IDC_COPY_CYLINDRICAL_DIELECTRIC_Z, m_cylindricalDielectricZCheck);
    DDX_Control(pDX, IDC_COPY_CYLINDRICAL_DIELECTRIC_Y, m_cylindricalDielectricYCheck);
    DDX_Control(pDX, IDC_COPY_CYLINDRICAL_DIELECTRIC_X, m_cylindricalDielectricXCheck);
    DDX_Control(pDX, IDC_COPY_NONE, m_copyNoneButton);
    DDX_Control(pDX, IDC_COPY_ALL, m_copyAllButton);
    // Here 1 means ticked and 0 unticked. The ID must be the one its CButton is bound to above, or
    // the buttons would tick one box and set another group's flag.
    DDX_Check(pDX, IDC_COPY_PEC_STRIP_Z, m_copyPECStripZ);
    DDX_Check(pDX, IDC_COPY_PEC_STRIP_Y, m_copyPECStripY);
    DDX_Check(pDX, IDC_COPY_PEC_STRIP_X, m_copyPECStripX);
    DDX_Check(pDX, IDC_COPY_NORMAL_PEC, m_copyNormalPEC);
    DDX_Check(pDX, IDC_COPY_NORMAL_DIELECTRIC, m_copyNormalDielectric);
    DDX_Check(pDX, IDC_COPY_DOMAIN_SIZE, m_copyDomainSize);
    DDX_Check(pDX, IDC_COPY_DEVICE, m_copyDevice);
    DDX_Check(pDX, IDC_COPY_CYLINDRICAL_PEC_Z, m_copyCylindricalPECZ);
    DDX_Check(pDX, IDC_COPY_CYLINDRICAL_PEC_Y, m_copyCylindricalPECY);
    DDX_Check(pDX, IDC_COPY_CYLINDRICAL_PEC_X, m_copyCylindricalPECX);
    DDX_Check(pDX, IDC_COPY_CYLINDRICAL_DIELECTRIC_Z, m_copyCylindricalDielectricZ);
    DDX_Check(pDX, IDC_COPY_CYLINDRICAL_DIELECTRIC_Y, m_copyCylindricalDielectricY);
    DDX_Check(pDX, IDC_COPY_CYLINDRICAL_DIELECTRIC_X, m_copyCylindricalDielectricX);
}

BOOL CParameterReferenceCopyDlg::OnInitDialog()
{
    // Clears what an earlier showing of the same object left, so each showing starts from the same
    // five ticked groups out of thirteen.
    SetAll(0);
    m_copyDomainSize = m_copyNormalDielectric = 1;
    m_copyPECStripX = m_copyPECStripY = m_copyPECStripZ = 1;
    // The base call does the exchange that puts the flags into the boxes, so the defaults must be
    // set before it.
    CDialog::OnInitDialog();
    return TRUE;
}

void CParameterReferenceCopyDlg::SetAll(int value)
{
    // A new group's flag has to be added to this list, or it would keep its old value when the
    // others are set.
    for (int* flag : {&m_copyPECStripZ, &m_copyPECStripY, &m_copyPECStripX, &m_copyNormalPEC, &m_copyNormalDielectric,
                      &m_copyDomainSize, &m_copyDevice, &m_copyCylindricalPECZ, &m_copyCylindricalPECY,
                      &m_copyCylindricalPECX, &m_copyCylindricalDielectricZ, &m_copyCylindricalDielectricY,
                      &m_copyCylindricalDielectricX})
        *flag = value;
}

void CParameterReferenceCopyDlg::OnCopyAll()
{
    SetAll(1);
    // On OK the flags are read from the boxes again, so the boxes decide the result: one left out
    // here would put its own state back over the 1 just set.
    for (CButton* box : {&m_pecStripZCheck, &m_pecStripYCheck, &m_pecStripXCheck, &m_normalPECCheck,
                         &m_domainSizeCheck, &m_normalDielectricCheck, &m_deviceCheck, &m_cylindricalPECZCheck,
                         &m_cylindricalPECYCheck, &m_cylindricalPECXCheck, &m_cylindricalDielectricZCheck,
                         &m_cylindricalDielectricYCheck, &m_cylindricalDielectricXCheck})
        box->SetCheck(BST_CHECKED);
}

// Clears the groups ticked by default too. OK still makes a reference file then, since
// CopyMainToReference copies the cell sizes, sources and observation points whatever the flags
// say.
void CParameterReferenceCopyDlg::OnCopyNone()
{
    SetAll(0);
    for (CButton* box : {&m_pecStripZCheck, &m_pecStripYCheck, &m_pecStripXCheck, &m_normalPECCheck,
                         &m_domainSizeCheck, &m_normalDielectricCheck, &m_deviceCheck, &m_cylindricalPECZCheck,
                         &m_cylindricalPECYCheck, &m_cylindricalPECXCheck, &m_cylindricalDielectricZCheck,
                         &m_cylindricalDielectricYCheck, &m_cylindricalDielectricXCheck})
        box->SetCheck(BST_UNCHECKED);
}
