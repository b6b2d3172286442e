// The Device page: the lumped resistors and capacitors of a circuit, two lists of up to 30, each
// element a box of cells with its direction (0 i, 1 j, 2 k on the page) and a whole-number value.
// The page stays editable for the Reference circuit too.
#pragma once

#include "Capacities.h"
#include "ListPage.h"
#include "ParameterErrors.h"

class CDeviceDlg : public CListPage {
public:
    CDeviceDlg();
    ~CDeviceDlg() override;

    int m_circuitCode = 0; // kept, not read
    CString m_strResistorNo;
    int m_errResistor = 0;
    int m_resistorCount = 0;
    int m_resistorDirection[kLumpedCapacity + 1] = {}; // 0 i, 1 j, 2 k
    int m_resistorValue[kLumpedCapacity + 1] = {};
    int m_resistorIs[kLumpedCapacity + 1] = {}, m_resistorIe[kLumpedCapacity + 1] = {};
    int m_resistorJs[kLumpedCapacity + 1] = {}, m_resistorJe[kLumpedCapacity + 1] = {};
    int m_resistorKs[kLumpedCapacity + 1] = {}, m_resistorKe[kLumpedCapacity + 1] = {};
    CString m_strCapacitorNo;
    int m_errCapacitor = 0;
    int m_capacitorCount = 0;
    int m_capacitorValue[kLumpedCapacity + 1] = {};
    int m_capacitorDirection[kLumpedCapacity + 1] = {}; // 0 i, 1 j, 2 k
    int m_capacitorIs[kLumpedCapacity + 1] = {}, m_capacitorIe[kLumpedCapacity + 1] = {};
    int m_capacitorJs[kLumpedCapacity + 1] = {}, m_capacitorJe[kLumpedCapacity + 1] = {};
    int m_capacitorKs[kLumpedCapacity + 1] = {}, m_capacitorKe[kLumpedCapacity + 1] = {};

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

// The check after OK against the Domain's cell counts of this OK: false on the first failing
// item (or count), with its code and the item's number ("" for a count) in the pending errors.
// Resistors, then capacitors; code 9 is a bound beyond the domain.
bool CheckDevicePage(const CDeviceDlg& page, int imax, int jmax, int kmax, CParameterErrors& errors);
