// The Radiation Pattern page: whether the solver computes the far-field pattern, the Virtual Box
// it is computed on, up to 10 frequencies (GHz) and up to 10 cuts (phi in whole degrees). With
// the flag cleared, and for the Reference circuit, everything but the check box is disabled.
#pragma once

#include "Capacities.h"
#include "ListPage.h"
#include "ParameterErrors.h"

// The frequency list's pending code of a virtual box that does not lie inside the grid.
inline constexpr int kVirtualBoxOutside = 3;
// Frequency code of a frequency that is no finite float in hertz.
inline constexpr int kFrequencyTooHigh = 4;

class CRadiationPatternDlg : public CListPage {
public:
    CRadiationPatternDlg();
    ~CRadiationPatternDlg() override;

    int m_circuitCode = 0;
    int m_calculateRadiationPattern = 0;
    int m_radiationFrequencyCount = 0;
    int m_radiationCutCount = 0;
    int m_virtualBoxImin = 0, m_virtualBoxImax = 0;
    int m_virtualBoxJmin = 0, m_virtualBoxJmax = 0;
    int m_virtualBoxKmin = 0, m_virtualBoxKmax = 0;
    float m_radiationFrequency[kPatternFrequencyCapacity + 1] = {}; // GHz
    int m_radiationCutPhi[kPatternCutCapacity + 1] = {};      // degrees
    int m_errRadiationFrequency = 0;
    CString m_strRadiationFrequencyNo;
    int m_errRadiationCut = 0;
    CString m_strRadiationCutNo;

protected:
    BOOL OnInitDialog() override;
    // The typed Virtual Box bounds become the page's.
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnCalculateRadiationPattern();
    void OnChangeCut() { ChangeItem(1); }
    void OnDeleteCut() { DeleteItem(1); }
    void OnDblclkCutList() { DblclkList(1); }
    void OnUpdateCutNo() { UpdateNo(1); }
    void OnChangeCutNumber() { ChangeNumber(1); }
    void OnUpdateCutNumber() { UpdateNumber(1); }
    void OnChangeFrequency() { ChangeItem(0); }
    void OnDeleteFrequency() { DeleteItem(0); }
    void OnDblclkFrequencyList() { DblclkList(0); }
    void OnUpdateFrequencyNo() { UpdateNo(0); }
    void OnChangeFrequencyNumber() { ChangeNumber(0); }
    void OnUpdateFrequencyNumber() { UpdateNumber(0); }

    DECLARE_MESSAGE_MAP()

private:
    CButton m_calculate;
    CEdit m_box[6];
    // The six box edits and every list control but the item buttons and value edits.
    void EnableBoxAndLists(BOOL enable);
};

// A frequency as the page shows it: "%5.2f" without its leading blanks.
CString RadiationFrequencyText(double ghz);

// The check after OK against the Domain's cell counts of this OK: false on the first failing
// item (or count), with its code and the item's number ("" for a count) in the pending errors.
// Frequencies, then (while the pattern is calculated) the virtual box as frequency code 3, then
// the cuts.
bool CheckRadiationPatternPage(const CRadiationPatternDlg& page, int imax, int jmax, int kmax,
                               CParameterErrors& errors);
