// Dialogs made from templates, their controls and data exchange.
//
// A template is a table of controls placed in dialog units (x px = dlu * 6 / 4, y px =
// dlu * 13 / 8). DoModal creates the window and its controls, runs OnInitDialog (the base binds
// the controls through DoDataExchange), shows the dialog with every other window of the program
// disabled (its owner and the modeless ones), and runs a modal loop that also delivers posted
// messages, until EndDialog. EndDialog of an outer dialog
// while an inner loop runs takes effect once control is back in the outer loop.
//
// Each kind of control has one unit in controls/ that makes it, notifies for it and answers the
// messages sent to it (BM_, CB_, EM_, WM_SETTEXT, ...); data exchange and the wrappers below go
// through that unit too.
#pragma once

#include <string>
#include <vector>

#include "DlgTemplate.h"
#include "Wnd.h"

class CDialog;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    // Ends the exchange as failed: later calls of this exchange do nothing. When values were
    // being read, the control prepared last gets the focus, an edit with its text selected.
    void Fail();
    BOOL Failed() const { return m_bFailed; }
    // The control of the id; null (and the exchange failed) when the dialog has none.
    CWnd* PrepareCtrl(int nIDC);
    CWnd* PrepareEditCtrl(int nIDC);

private:
    BOOL m_bFailed = FALSE;
    CWnd* m_pLastCtrl = nullptr;
    bool m_bEditLastControl = false;
};

// Binds a member wrapper to the dialog's control of the id (once; later calls do nothing).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// Check box state <-> int (0 or 1).
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// Edit or combo text <-> string; for a drop-down list, loading selects the first item that
// begins with the string.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
// Edit text <-> number (DataExchange.cpp). Reading refuses a text that is not a number with the
// platform's message ("Please enter an integer.", "Please enter a number.") and fails.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
// After a DDX_Text of the value: reading refuses a value outside min..max with "Please enter an
// integer between %1 and %2." and fails, the edit focused.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
// The radio group that starts at nIDC <-> index of its checked button (-1: none checked).
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);

// The platform's refusal texts of the data exchange.
inline constexpr const char* kParseIntMessage = "Please enter an integer.";
inline constexpr const char* kParseRealMessage = "Please enter a number.";
inline constexpr const char* kIntRangeMessage = "Please enter an integer between %1 and %2.";

class CDialog : public CWnd {
public:
    // The template is looked up by id (AfxRegisterDialogTemplate) when the window is made.
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Answers the value given to EndDialog, or -1 when the window could not be made (also when
    // no template is registered under the dialog's id).
    virtual INT_PTR DoModal();
    // A modeless dialog: the window and its controls, OnInitDialog, shown when the template
    // says WS_VISIBLE. Answers TRUE when the window was made.
    BOOL Create(CWnd* pParentWnd = nullptr);
    // A dialog inside the parent's client area at `rect` (a page of a larger window), from a
    // template with WS_CHILD: its controls, OnInitDialog, shown when the template says
    // WS_VISIBLE. It goes with the parent. Answers TRUE when the window was made.
    BOOL CreateAsChild(CWnd* pParentWnd, const RECT& rect);
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    UINT GetTemplateId() const { return m_nIDTemplate; }
    // The modal loop of this dialog is running and no EndDialog ended it yet.
    bool IsModalRunning() const { return m_inModalLoop && !m_endRequested; }
    bool HasEnded() const { return m_endRequested; }
    // Gives the focus to the first enabled control that Tab stops at.
    void FocusFirstTabStop();

    // Enter and Esc; a child dialog leaves them to the dialog around it.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // IDOK: UpdateData(TRUE), then EndDialog(IDOK) when the exchange passed.
    virtual void OnOK();
    // IDCANCEL: EndDialog(IDCANCEL).
    virtual void OnCancel();

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // WM_CLOSE without a handler is IDCANCEL; WM_PAINT fills with the dialog's face colour.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CWnd* m_pParentWnd;

    DECLARE_MESSAGE_MAP()

    // A template of the dialog's own in place of the one registered under its id (a property
    // sheet builds its template from its pages). It must outlive the window.
    void UseOwnTemplate(const DLGTEMPLATE* pTemplate) { m_pOwnTemplate = pTemplate; }
private:
    // A top-level window owned by `owner`, or with `childRect` a child of `parent`.
    BOOL CreateDialogWindow(CWnd* owner, CWnd* parent = nullptr, const RECT* childRect = nullptr);
    void CreateControls();

    UINT m_nIDTemplate;
    const DLGTEMPLATE* m_pTemplate = nullptr; // found when the window is made
    const DLGTEMPLATE* m_pOwnTemplate = nullptr;
    int m_nModalResult = -1;
    bool m_endRequested = false;
    bool m_inModalLoop = false;

    friend void RunDefaultModalLoop(CDialog& dlg);
};

// The loop a modal dialog runs when the UI service leaves it to the layer: posted messages,
// input and paints until EndDialog.
void RunDefaultModalLoop(CDialog& dlg);
// Delivers the posted messages that wait and runs the paints that wait. A modal loop calls it at
// every turn, so a loop opened by a handler never waits on a wake-up or a paint event that Qt
// holds for the loop around it.
void DeliverPendingWork();

// ---- control wrappers (bound with DDX_Control or made with Create) ----

class CButton : public CWnd {
public:
    // A push button (or check box with BS_AUTOCHECKBOX in the style) in the parent's client area.
    BOOL Create(const char* lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetCheck() const;
    // Sends no notification.
    void SetCheck(int nCheck);
};

inline constexpr DWORD BS_PUSHBUTTON = 0x0000;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x0003;

// SetWindowText sends EN_UPDATE to the parent before it returns, also when the text is the same;
// typing sends one EN_UPDATE per change.
class CEdit : public CWnd {
public:
    void SetReadOnly(BOOL bReadOnly = TRUE);
};

class CStatic : public CWnd {};

// A font as its fields: height in pixels, width 0 for the face's own average width.
struct LOGFONT {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    char lfFaceName[32] = {};
};

// The font of dialogs and their controls (every dialog uses the one dialog font; a window can be
// given another).
class CFont {
public:
    // Size in tenths of a point.
    BOOL CreatePointFont(int nPointSize, const char* lpszFaceName);
    // Fills the fields (height at 96 dpi, width 0); answers the bytes filled.
    int GetLogFont(LOGFONT* pLogFont) const;
    CString m_faceName = "MS Sans Serif";
    int m_pointSize = 80;
};

class CComboBox : public CWnd {
public:
    int AddString(const char* lpszString);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect); // -1 clears; sends no notification; answers CB_ERR for a bad index
    int GetLBText(int nIndex, CString& rString) const;
    void ResetContent();
};

inline constexpr int CB_ERR = -1;

// An unsorted list box: line n stays at index n. Lines and selections set from code send
// nothing; a double-click on the list sends LBN_DBLCLK to the parent (also on empty space).
// A tab in a line moves on to the next tab stop set with SetTabStops (dialog units).
class CListBox : public CWnd {
public:
    int AddString(const char* lpszItem);
    // nIndex -1 appends; answers the line's index, or LB_ERR beyond the end.
    int InsertString(int nIndex, const char* lpszItem);
    // Answers the lines left, or LB_ERR for a bad index.
    int DeleteString(UINT nIndex);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect); // -1 clears; answers LB_ERR for a bad index
    int GetText(int nIndex, CString& rString) const;
    void ResetContent();
    BOOL SetTabStops(int nTabStops, const int* rgTabStops);
};
