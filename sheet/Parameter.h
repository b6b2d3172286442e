// The parameter sheet: a property sheet with a View button beside the standard buttons and the
// mirror of every page's data (ParameterMirror). The View button's tests and the Structural
// View's block are given by the command that shows the sheet: they know every list page, the
// sheet knows none.
#pragma once

#include <string>

#include "ParameterMirror.h"
#include "PropertySheet.h"

class CParameterViewDlg;

// The first failing test of the View button: the page to bring forward (1-based), the caption
// and the text of its message. Page 0: every test passed.
struct ViewFailure {
    int page = 0;
    std::string caption;
    std::string text;
};

class CParameter : public CPropertySheet, public ParameterMirror {
public:
    explicit CParameter(const char* pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    // The caption from the string table (empty for an id it does not hold).
    explicit CParameter(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CParameter() override;

    CButton m_viewButton;  // "View", made with the sheet's window
    CButton m_spareButton; // never made as a window

    // Sheet state: 1 Main, 2 Reference; the 1-based page shown first. The sheet reads neither.
    int m_circuitCode;
    int m_startPage;

    // The page of each number (1 Domain .. 12 Field Plot), null while that page is not built;
    // the View button brings the page of a failing list forward by it.
    CPropertyPage* m_pageOfNumber[13] = {};

    // The View button's tests of the mirror (null: none) and the Structural View's block from it.
    ViewFailure (*m_checkForView)(ParameterMirror& mirror) = nullptr;
    void (*m_fillStructuralView)(const ParameterMirror& mirror, CParameterViewDlg& dlg) = nullptr;

protected:
    BOOL OnInitDialog() override;
    // The View button: the domain values from the Domain page's edits, the tests of the mirror,
    // then the Structural View of the mirror's values, or the first failure's message and page.
    void OnView();

    DECLARE_MESSAGE_MAP()
};
