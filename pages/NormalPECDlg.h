// The Normal PEC page: the circuit's PEC solids, each of eight vertices P1..P8 given by cell
// indices, on the list-page engine as its list of rows. The list shows a solid as four lines
// (its i, j and k rows and a separator); the eight vertex edits hold one row at a time, the one
// chosen in the "PO" list.
#pragma once

#include <array>
#include <functional>

#include "Capacities.h"
#include "ListPage.h"
#include "ParameterErrors.h"


class CNormalPECDlg : public CListPage {
public:
    CNormalPECDlg();
    ~CNormalPECDlg() override;

    int m_circuitCode = 0; // 1 Main circuit, 2 Reference circuit; the page does not read it
    CString m_strNormalPECNo;
    int m_errNormalPEC = 0;
    int m_normalPECCount = 0;
    // [vertex][solid], the solid 1-based.
    int m_normalPECI[8][kPecBoxCapacity + 1] = {};
    int m_normalPECJ[8][kPecBoxCapacity + 1] = {};
    int m_normalPECK[8][kPecBoxCapacity + 1] = {};

private:
    // The list's controls as the engine holds them; made with the list, before the names below.
    ListControls& m_solids;

public:
    // The eight vertex edits, P1..P8.
    struct VertexEdits {
        std::array<std::reference_wrapper<CEdit>, 8> edits;
        CEdit& operator[](int v) const { return edits[size_t(v)]; }
        auto begin() const { return edits.begin(); }
        auto end() const { return edits.end(); }
    };

    CEdit& m_number;
    CButton& m_numberChange;
    CListBox& m_po;
    CEdit& m_no;
    CListBox& m_list;
    CButton& m_delete;
    CButton& m_change;
    const VertexEdits m_vertex;

protected:
    void OnDblclkNormalPECList() { DblclkList(0); }
    void OnChangeNormalPEC() { ChangeItem(0); }
    void OnDeleteNormalPEC() { DeleteItem(0); }
    void OnChangeNormalPECNumber() { ChangeNumber(0); }
    void OnUpdateNormalPECNo() { UpdateNo(0); }
    void OnUpdateNormalPECNumber() { UpdateNumber(0); }

    DECLARE_MESSAGE_MAP()

private:
    ListSpec SolidList();
};

// The check after OK of the solids against the Domain's cell counts: the first failure's code
// (1 count, 2 i, 3 j, 4 k, 5 a single point) and the solid's number go into the pending errors.
// Answers false on a failure.
bool CheckNormalPECPage(const CNormalPECDlg& page, int imax, int jmax, int kmax, CParameterErrors& errors);
