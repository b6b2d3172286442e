// The Field Plot page: the "Perform Field Plot" flag and up to 20 planes, each normal to x, y
// or z at a cell index, with one frequency in GHz. With the flag cleared, and for the Reference
// circuit, every list control is disabled; the check box stays enabled.
#pragma once

#include "Capacities.h"
#include "ListPage.h"
#include "ParameterErrors.h"

class CFieldPlotDlg : public CListPage {
public:
    CFieldPlotDlg();
    ~CFieldPlotDlg() override;

    int m_circuitCode = 0;
    int m_performFieldPlot = 0;
    int m_fieldPlotCount = 0;
    int m_fieldPlotPlane[kFieldPlotCapacity + 1][2] = {}; // [i][0] axis 1 x, 2 y, 3 z; [i][1] cell index
    float m_fieldPlotFreq[kFieldPlotCapacity + 1] = {};   // GHz
    int m_errFieldPlot = 0;
    CString m_strFieldPlotNo;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnChangeFieldPlot() { ChangeItem(0); }
    void OnDeleteFieldPlot() { DeleteItem(0); }
    void OnDblclkFieldPlotList() { DblclkList(0); }
    void OnUpdateFieldPlotNo() { UpdateNo(0); }
    void OnPerformFieldPlot();
    void OnChangeFieldPlotNumber();
    void OnUpdateFieldPlotNumber() { UpdateNumber(0); }

    DECLARE_MESSAGE_MAP()

private:
    CButton m_perform;
    // Number "Change" shows frequencies with one decimal.
    bool m_countChanging = false;
};

// A frequency as the page shows it: `format` ("%5.2f", "%5.1f") without its leading blanks.
CString FieldPlotFrequencyText(const char* format, double ghz);

// The check after OK against the Domain's cell counts of this OK: false on the first failing
// item (or count), with its code and the item's number ("" for a count) in the pending errors.
// While the plots are performed also code 5 (an axis not 1..3) and 4 (an index past its axis).
bool CheckFieldPlotPage(const CFieldPlotDlg& page, int imax, int jmax, int kmax, CParameterErrors& errors);
