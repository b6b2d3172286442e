// The Device page: the lumped resistors and capacitors of a circuit, two lists of up to 30, each
// element a box of cells with its direction (0 i, 1 j, 2 k on the page) and a whole-number value.
// The page stays editable for the Reference circuit too.
#pragma once

#include "ListPage.h"

class CDeviceDlg : public CListPage {
public:
    CDeviceDlg();
    ~CDeviceDlg() override;

    int m_circuitCode = 0; // kept, not read
    CString m_strResistorNo;
    int m_errResistor = 0;
    int m_resistorCount = 0;
    int m_resistorDirection[31] = {}; // 0 i, 1 j, 2 k
    int m_resistorValue[31] = {};
    int m_resistorIs[31] = {}, m_resistorIe[31] = {};
    int m_resistorJs[31] = {}, m_resistorJe[31] = {};
    int m_resistorKs[31] = {}, m_resistorKe[31] = {};
    CString m_strCapacitorNo;
    int m_errCapacitor = 0;
    int m_capacitorCount = 0;
    int m_capacitorValue[31] = {};
    int m_capacitorDirection[31] = {}; // 0 i, 1 j, 2 k
    int m_capacitorIs[31] = {}, m_capacitorIe[31] = {};
    int m_capacitorJs[31] = {}, m_capacitorJe[31] = {};
    int m_capacitorKs[31] = {}, m_capacitorKe[31] = {};

protected:
    void OnChangeResistor() { ChangeItem(0); }
    void OnDeleteResistor() { DeleteItem(0); }
    void OnDblclkResistorList() { DblclkList(0); }
    void OnUpdateResistorNo() { UpdateNo(0); }
    void OnChangeResistorNumber() { ChangeNumber(0); }
    void OnUpdateResistorNumber() { UpdateNumber(0); }
    void OnChangeCapacitor() { ChangeItem(1); }
    void OnDeleteCapacitor() { DeleteItem(1); }
    void OnDblclkCapacitorList() { DblclkList(1); }
    void OnUpdateCapacitorNo() { UpdateNo(1); }
    void OnChangeCapacitorNumber() { ChangeNumber(1); }
    void OnUpdateCapacitorNumber() { UpdateNumber(1); }

    DECLARE_MESSAGE_MAP()
};

// The lumped-element direction between the page (0 i, 1 j, 2 k) and the parameter file and
// solver (1 x, 2 y, 3 z). Every value converts, so a code outside the range comes back as it went.
inline int DeviceDirectionFromFile(int code) { return code - 1; }
inline int DeviceDirectionToFile(int index) { return index + 1; }
