// The Normal Dielectric page: the circuit's dielectric boxes, each a range of cell indices on
// the three axes with its permittivity and electric loss, on the list-page engine. Every box the
// page stores has permeability 1 and magnetic loss 0, which the page does not show.
#pragma once

#include "Capacities.h"
#include "ListPage.h"
#include "ParameterErrors.h"

// The box code of a sheet with no dielectric item at all (boxes and cylinders).
inline constexpr int kNoDielectric = 10;

class CNormalDielectricDlg : public CListPage {
public:
    CNormalDielectricDlg();
    ~CNormalDielectricDlg() override;

    int m_circuitCode = 0; // 1 Main circuit, 2 Reference circuit; the page does not read it
    CString m_strNormalDielectricNo;
    int m_errNormalDielectric = 0;
    int m_normalDielectricCount = 0;
    int m_normalDielectricIs[kDielectricBoxCapacity + 1] = {};
    int m_normalDielectricIe[kDielectricBoxCapacity + 1] = {};
    int m_normalDielectricJs[kDielectricBoxCapacity + 1] = {};
    int m_normalDielectricJe[kDielectricBoxCapacity + 1] = {};
    int m_normalDielectricKs[kDielectricBoxCapacity + 1] = {};
    int m_normalDielectricKe[kDielectricBoxCapacity + 1] = {};
    float m_normalDielectricEps[kDielectricBoxCapacity + 1] = {};
    float m_normalDielectricLoss[kDielectricBoxCapacity + 1] = {};
    float m_normalDielectricMu[kDielectricBoxCapacity + 1] = {};
    float m_normalDielectricLossH[kDielectricBoxCapacity + 1] = {};

protected:
    void OnUpdateNormalDielectricNumber() { UpdateNumber(0); }
    void OnChangeNormalDielectricNumber() { ChangeNumber(0); }
    void OnUpdateNormalDielectricNo() { UpdateNo(0); }
    void OnChangeNormalDielectric() { ChangeItem(0); }
    void OnDeleteNormalDielectric() { DeleteItem(0); }
    void OnDblclkNormalDielectricList() { DblclkList(0); }

    DECLARE_MESSAGE_MAP()
};

// The check after OK of the boxes against the Domain's cell counts: the first failure's code
// (1 count, 2..8 of a box) and the box's number go into the pending errors. Answers false on a
// failure.
bool CheckNormalDielectricPage(const CNormalDielectricDlg& page, int imax, int jmax, int kmax,
                               CParameterErrors& errors);
