// The Cylindrical PEC page: the circuit's PEC cylinders normal to X, Y and Z, three lists of up
// to 30 (the centre c_1, c_2 in grid coordinates, the radius in metres, the cells l_1..l_2 along
// the axis) on the list-page engine.
#pragma once

#include "Capacities.h"
#include "ListPage.h"
#include "ParameterErrors.h"

class CCylindricalPECDlg : public CListPage {
public:
    CCylindricalPECDlg();
    ~CCylindricalPECDlg() override;

    int m_circuitCode = 0; // 1 Main circuit, 2 Reference circuit; the page does not read it
    CString m_strCylindricalPECXNo;
    int m_errCylindricalPECX = 0;
    int m_cylindricalPECXCount = 0;
    float m_cylindricalPECXC1[kPecCylinderCapacity + 1] = {};
    float m_cylindricalPECXC2[kPecCylinderCapacity + 1] = {};
    int m_cylindricalPECXL1[kPecCylinderCapacity + 1] = {};
    int m_cylindricalPECXL2[kPecCylinderCapacity + 1] = {};
    float m_cylindricalPECXRadius[kPecCylinderCapacity + 1] = {};
    CString m_strCylindricalPECYNo;
    int m_errCylindricalPECY = 0;
    int m_cylindricalPECYCount = 0;
    float m_cylindricalPECYC1[kPecCylinderCapacity + 1] = {};
    float m_cylindricalPECYC2[kPecCylinderCapacity + 1] = {};
    int m_cylindricalPECYL1[kPecCylinderCapacity + 1] = {};
    int m_cylindricalPECYL2[kPecCylinderCapacity + 1] = {};
    float m_cylindricalPECYRadius[kPecCylinderCapacity + 1] = {};
    CString m_strCylindricalPECZNo;
    int m_errCylindricalPECZ = 0;
    int m_cylindricalPECZCount = 0;
    float m_cylindricalPECZC1[kPecCylinderCapacity + 1] = {};
    float m_cylindricalPECZC2[kPecCylinderCapacity + 1] = {};
    int m_cylindricalPECZL1[kPecCylinderCapacity + 1] = {};
    int m_cylindricalPECZL2[kPecCylinderCapacity + 1] = {};
    float m_cylindricalPECZRadius[kPecCylinderCapacity + 1] = {};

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
// first failure's code (1 count, 2..11 of a cylinder; 11 l_1..l_2 past the cells of the
// cylinder's axis) and the cylinder's number go into the pending errors. Answers false on a
// failure.
bool CheckCylindricalPECPage(const CCylindricalPECDlg& page, int imax, int jmax, int kmax, CParameterErrors& errors);
