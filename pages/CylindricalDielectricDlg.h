// The Cylindrical Dielectric page: the circuit's dielectric cylinders normal to X, Y and Z,
// three lists of up to kDielectricCylinderCapacity (the centre c_1, c_2 in grid coordinates, the radius in metres, the
// cells l_1..l_2 along the axis, eps and loss) on the list-page engine. Every cylinder the page
// stores has permeability 1 and magnetic loss 0, which the page does not show.
#pragma once

#include "Capacities.h"
#include "ListPage.h"
#include "ParameterErrors.h"

class CCylindricalDielectricDlg : public CListPage {
public:
    CCylindricalDielectricDlg();
    ~CCylindricalDielectricDlg() override;

    int m_circuitCode = 0; // 1 Main circuit, 2 Reference circuit; the page does not read it
    int m_errCylindricalDielectricX = 0;
    CString m_strCylindricalDielectricXNo;
    int m_cylindricalDielectricXCount = 0;
    float m_cylindricalDielectricXC1[kDielectricCylinderCapacity + 1] = {};
    float m_cylindricalDielectricXC2[kDielectricCylinderCapacity + 1] = {};
    int m_cylindricalDielectricXL1[kDielectricCylinderCapacity + 1] = {};
    int m_cylindricalDielectricXL2[kDielectricCylinderCapacity + 1] = {};
    float m_cylindricalDielectricXRadius[kDielectricCylinderCapacity + 1] = {};
    float m_cylindricalDielectricXEps[kDielectricCylinderCapacity + 1] = {};
    float m_cylindricalDielectricXLoss[kDielectricCylinderCapacity + 1] = {};
    float m_cylindricalDielectricXMu[kDielectricCylinderCapacity + 1] = {};
    float m_cylindricalDielectricXLossH[kDielectricCylinderCapacity + 1] = {};
    int m_errCylindricalDielectricY = 0;
    CString m_strCylindricalDielectricYNo;
    int m_cylindricalDielectricYCount = 0;
    float m_cylindricalDielectricYC1[kDielectricCylinderCapacity + 1] = {};
    float m_cylindricalDielectricYC2[kDielectricCylinderCapacity + 1] = {};
    int m_cylindricalDielectricYL1[kDielectricCylinderCapacity + 1] = {};
    int m_cylindricalDielectricYL2[kDielectricCylinderCapacity + 1] = {};
    float m_cylindricalDielectricYRadius[kDielectricCylinderCapacity + 1] = {};
    float m_cylindricalDielectricYEps[kDielectricCylinderCapacity + 1] = {};
    float m_cylindricalDielectricYLoss[kDielectricCylinderCapacity + 1] = {};
    float m_cylindricalDielectricYMu[kDielectricCylinderCapacity + 1] = {};
    float m_cylindricalDielectricYLossH[kDielectricCylinderCapacity + 1] = {};
    int m_errCylindricalDielectricZ = 0;
    CString m_strCylindricalDielectricZNo;
    int m_cylindricalDielectricZCount = 0;
    float m_cylindricalDielectricZC1[kDielectricCylinderCapacity + 1] = {};
    float m_cylindricalDielectricZC2[kDielectricCylinderCapacity + 1] = {};
    int m_cylindricalDielectricZL1[kDielectricCylinderCapacity + 1] = {};
    int m_cylindricalDielectricZL2[kDielectricCylinderCapacity + 1] = {};
    float m_cylindricalDielectricZRadius[kDielectricCylinderCapacity + 1] = {};
    float m_cylindricalDielectricZEps[kDielectricCylinderCapacity + 1] = {};
    float m_cylindricalDielectricZLoss[kDielectricCylinderCapacity + 1] = {};
    float m_cylindricalDielectricZMu[kDielectricCylinderCapacity + 1] = {};
    float m_cylindricalDielectricZLossH[kDielectricCylinderCapacity + 1] = {};

protected:
    void OnUpdateNormalXNumber() { UpdateNumber(0); }
    void OnChangeNormalXNumber() { ChangeNumber(0); }
    void OnUpdateNormalXNo() { UpdateNo(0); }
    void OnChangeNormalX() { ChangeItem(0); }
    void OnDeleteNormalX() { DeleteItem(0); }
    void OnDblclkNormalXList() { DblclkList(0); }
    void OnUpdateNormalYNumber() { UpdateNumber(1); }
    void OnChangeNormalYNumber() { ChangeNumber(1); }
    void OnUpdateNormalYNo() { UpdateNo(1); }
    void OnChangeNormalY() { ChangeItem(1); }
    void OnDeleteNormalY() { DeleteItem(1); }
    void OnDblclkNormalYList() { DblclkList(1); }
    void OnUpdateNormalZNumber() { UpdateNumber(2); }
    void OnChangeNormalZNumber() { ChangeNumber(2); }
    void OnUpdateNormalZNo() { UpdateNo(2); }
    void OnChangeNormalZ() { ChangeItem(2); }
    void OnDeleteNormalZ() { DeleteItem(2); }
    void OnDblclkNormalZList() { DblclkList(2); }

    DECLARE_MESSAGE_MAP()
};

// The check after OK of the three lists, X then Y then Z, against the Domain's cell counts: the
// first failure's code (1 count, 2..16 of a cylinder; 15 a material the solver cannot hold, 16
// l_1..l_2 past the cells of the cylinder's axis) and the cylinder's number go into the pending
// errors. Answers false on a failure.
bool CheckCylindricalDielectricPage(const CCylindricalDielectricDlg& page, int imax, int jmax, int kmax,
                                    CParameterErrors& errors);
