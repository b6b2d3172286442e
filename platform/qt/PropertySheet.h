// Property sheets and their pages. A sheet is a modal dialog with a tab control, OK and Cancel
// (and Apply unless PSH_NOAPPLYNOW); its template is built from its pages'. A page is a child
// dialog of the sheet, made from its own template when it is first shown, laid over the tab
// control's page area; its tab shows its template's caption.
//
// Leaving the page shown (another tab, SetActivePage, OK) reads its values back (OnKillActive,
// that is UpdateData(TRUE)); a refusal keeps that page. OK then ends the sheet with IDOK; Cancel,
// Esc and the close box end it with IDCANCEL without reading anything. Pages that were never
// shown keep the values the caller gave them.
#pragma once

#include <string>
#include <vector>

#include "Dialog.h"

// The template id a sheet runs under (scripts of modal dialogs know a sheet by it).
inline constexpr UINT IDD_PROPERTY_SHEET = 0x7F10;
// Controls of a sheet.
inline constexpr int AFX_IDC_TAB_CONTROL = 0x3020;
inline constexpr int ID_APPLY_NOW = 0x3021;
// Sheet header flags.
inline constexpr DWORD PSH_NOAPPLYNOW = 0x0080;

class CPropertySheet;

class CPropertyPage : public CDialog {
public:
    explicit CPropertyPage(UINT nIDTemplate);

    // Turned to: the page is shown. Answers TRUE.
    virtual BOOL OnSetActive();
    // Turned away from: the values are read back; FALSE keeps the page.
    virtual BOOL OnKillActive();
    // The sheet ended with OK or Cancel (pages that were shown).
    void OnOK() override;
    void OnCancel() override;

    // The tab's text: the template's caption.
    CString GetCaption() const;
    bool IsCreated() const { return m_hWnd != 0; }
};

class CPropertySheet : public CDialog {
public:
    explicit CPropertySheet(const char* pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;

    // The page is added in the order of its index; no window is made yet.
    void AddPage(CPropertyPage* pPage);
    int GetPageCount() const { return int(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    int GetPageIndex(const CPropertyPage* pPage) const;
    // Before the sheet is shown: the page shown first. While it is shown: turns to the page,
    // FALSE when the page shown refuses to be left (or there is no such page).
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    CWnd* GetTabControl() const { return GetDlgItem(AFX_IDC_TAB_CONTROL); }

    INT_PTR DoModal() override;
    // Ctrl+Tab and Ctrl+Page Down turn to the next page, Ctrl+Shift+Tab and Ctrl+Page Up to the
    // one before, round the row.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    struct PROPSHEETHEADER {
        DWORD dwFlags = 0;
        UINT nStartPage = 0;
    } m_psh;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnTabSelChange();

    DECLARE_MESSAGE_MAP()

private:
    void BuildTemplate();
    RECT PageRect() const;

    std::vector<CPropertyPage*> m_pages;
    int m_active = -1; // the page shown while the window exists
    std::string m_caption;
    DLGTEMPLATE m_template{};
};
