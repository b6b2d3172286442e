// The Domain page: grid size, time steps, the absorbing boundary (Mur, or PML with its layer
// count) and the debug flag, exchanged with its controls by dialog data exchange with the
// framework's range checks. When it opens it shows the pending errors of the checks after OK.
#pragma once

#include <string>

#include "PropertySheet.h"

// The grid's values against their limits, the one rule of the checks after OK and of the View
// button: 0 when imax, jmax and kmax (kMinCells .. kMaxCells), nmax (1 .. kMaxTimeSteps) and the
// node count (at most kMaxGridNodes) fit, else the code of the first that does not: 1 imax,
// 2 jmax, 3 kmax, 4 nmax, 5 the node count.
int DomainErrorCode(int imax, int jmax, int kmax, int nmax);

struct DomainMessage {
    std::string text;
    const char* caption;
};
// What the Domain page shows for a code 1..5; an empty text for any other code.
DomainMessage DomainErrorMessage(int code);

// More PML layers than the solver takes (no lower bound), and the message for them.
bool PmlLayersExceed(int layers);
extern const char* const kPmlLayersMessage;

class CDomainDlg : public CPropertyPage {
public:
    CDomainDlg();
    ~CDomainDlg() override;

    int m_circuitCode = 0;  // 1 Main circuit, 2 Reference circuit
    int m_errPMLLayers = 0; // 1: too many layers
    int m_abcType = 0;      // as the parameter set holds it: 1 or 2 Mur, 3 PML
    int m_errDomain = 0;    // 1..5, see OnInitDialog
    CEdit m_nmaxEdit;
    CEdit m_kmaxEdit;
    CEdit m_jmaxEdit;
    CEdit m_imaxEdit;
    CButton m_debugFlagCheck;
    CEdit m_pmlLayersEdit;
    CButton m_abcGroup;
    int m_debugFlag;
    int m_imax;
    int m_jmax;
    int m_kmax;
    int m_nmax;
    int m_pmlLayers;
    int m_abcRadio; // 0 Mur, 1 PML, -1 none

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnMur();
    void OnPml();

    DECLARE_MESSAGE_MAP()
};
