// The Observation page: up to 50 observation boxes of a circuit, each with its field component
// (Ex, Ey, Ez) and a "Progress" mark; at most two items carry the mark, and they are the two
// points whose voltages the progress dialog draws. The Reference circuit's page is shown locked.
#pragma once

#include "Capacities.h"
#include "ListPage.h"
#include "ParameterErrors.h"

class CObservationDlg : public CListPage {
public:
    CObservationDlg();
    ~CObservationDlg() override;

    int m_circuitCode = 0; // 1 Main circuit, 2 Reference circuit
    CString m_strObservationNo;
    int m_errObservation = 0;
    int m_observationCount = 0;
    int m_observationDirection[kObservationCapacity + 1] = {}; // 1 Ex, 2 Ey, 3 Ez
    int m_observationIs[kObservationCapacity + 1] = {}, m_observationIe[kObservationCapacity + 1] = {};
    int m_observationJs[kObservationCapacity + 1] = {}, m_observationJe[kObservationCapacity + 1] = {};
    int m_observationKs[kObservationCapacity + 1] = {}, m_observationKe[kObservationCapacity + 1] = {};
    int m_observationProgress[kObservationCapacity + 1] = {}; // 1 = a progress point
    int m_progressPointCount = 0;       // flagged items among 1..count

protected:
    BOOL OnInitDialog() override;

    void OnDblclkObservationList() { DblclkList(0); }
    void OnChangeObservation() { ChangeItem(0); }
    void OnDeleteObservation() { DeleteItem(0); }
    void OnChangeObservationNumber() { ChangeNumber(0); }
    void OnUpdateObservationNo() { UpdateNo(0); }
    void OnUpdateObservationNumber() { UpdateNumber(0); }

    DECLARE_MESSAGE_MAP()

private:
    int CountProgressPoints() const;
};

// The set's two progress points from the per-item flags (1-based, items 1 to count): the first
// two flagged items in ascending order, 0 for a slot that gets none; a third flag has no slot.
void ProgressPointsFromFlags(const int* flags, int count, int& point1, int& point2);

// The check after OK against the Domain's cell counts of this OK: false on the first failing
// item (or count), with its code and the item's number ("" for a count) in the pending errors.
bool CheckObservationPage(const CObservationDlg& page, int imax, int jmax, int kmax, CParameterErrors& errors);
