// The PEC strip page: the circuit's strips normal to X, Y and Z, three lists of cell indices
// (the plane index and the two ranges in the plane) on the list-page engine.
#pragma once

#include "Capacities.h"
#include "ListPage.h"
#include "ParameterErrors.h"

class CPECStripDlg : public CListPage {
public:
    CPECStripDlg();
    ~CPECStripDlg() override;

    int m_circuitCode = 0; // 1 Main circuit, 2 Reference circuit; the page does not read it
    CString m_strPECStripXNo;
    int m_errPECStripX = 0;
    int m_pecStripXCount = 0;
    int m_pecStripXI[kPecStripCapacity + 1] = {};
    int m_pecStripXJ1[kPecStripCapacity + 1] = {};
    int m_pecStripXJ2[kPecStripCapacity + 1] = {};
    int m_pecStripXK1[kPecStripCapacity + 1] = {};
    int m_pecStripXK2[kPecStripCapacity + 1] = {};
    CString m_strPECStripYNo;
    int m_errPECStripY = 0;
    int m_pecStripYCount = 0;
    int m_pecStripYI1[kPecStripCapacity + 1] = {};
    int m_pecStripYI2[kPecStripCapacity + 1] = {};
    int m_pecStripYJ[kPecStripCapacity + 1] = {};
    int m_pecStripYK1[kPecStripCapacity + 1] = {};
    int m_pecStripYK2[kPecStripCapacity + 1] = {};
    CString m_strPECStripZNo;
    int m_errPECStripZ = 0;
    int m_pecStripZCount = 0;
    int m_pecStripZI1[kPecStripCapacity + 1] = {};
    int m_pecStripZI2[kPecStripCapacity + 1] = {};
    int m_pecStripZJ1[kPecStripCapacity + 1] = {};
    int m_pecStripZJ2[kPecStripCapacity + 1] = {};
    int m_pecStripZK[kPecStripCapacity + 1] = {};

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
// first failure's code (1 count, 2 X bounds, 3 Y bounds, 4 Z bounds, 5 a point) and the
// strip's number go into the pending errors. Answers false on a failure.
bool CheckPECStripPage(const CPECStripDlg& page, int imax, int jmax, int kmax, CParameterErrors& errors);
