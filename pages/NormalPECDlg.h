// The Normal PEC page: the circuit's PEC solids, each of eight vertices P1..P8 given by cell
// indices. The list shows a solid as four lines (its i, j and k rows and a separator); the
// eight vertex edits hold one row at a time, the one chosen in the "PO" list. The page is the
// list-page family's row variant: it has its own handlers over the family's shared pieces.
#pragma once

#include <memory>

#include "ListPage.h"
#include "ParameterErrors.h"

inline constexpr int kNormalPECCapacity = 200;

class CNormalPECDlg : public CPropertyPage {
public:
    CNormalPECDlg();
    ~CNormalPECDlg() override;

    int m_circuitCode = 0; // 1 Main circuit, 2 Reference circuit; the page does not read it
    CString m_strNormalPECNo;
    int m_errNormalPEC = 0;
    int m_normalPECCount = 0;
    // [vertex][solid], the solid 1-based.
    int m_normalPECI[8][201] = {};
    int m_normalPECJ[8][201] = {};
    int m_normalPECK[8][201] = {};

    CEdit m_number;
    CButton m_numberChange;
    CListBox m_po;
    CEdit m_no;
    CListBox m_list;
    CButton m_delete;
    CButton m_change;
    CEdit m_vertex[8]; // P1..P8

    // The four lines of solid n.
    CString Line(int n, int row) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnDblclkNormalPECList();
    void OnChangeNormalPEC();
    void OnDeleteNormalPEC();
    void OnChangeNormalPECNumber();
    void OnUpdateNormalPECNo();
    void OnUpdateNormalPECNumber();

    DECLARE_MESSAGE_MAP()

private:
    int (*Row(int row))[201];
    const int (*Row(int row) const)[201];
    void EnableItemControls(BOOL enable);
    void ShowCount();
    // No, the PO row and the row's vertices of solid n into the edits.
    void ShowRow(int n, int row);
    void AppendLines(int n);
    void WriteMirror();
};

// The check after OK of the solids against the Domain's cell counts: the first failure's code
// (1 count, 2 i, 3 j, 4 k, 5 a single point) and the solid's number go into the pending errors.
// Answers false on a failure.
bool CheckNormalPECPage(const CNormalPECDlg& page, int imax, int jmax, int kmax, CParameterErrors& errors);
