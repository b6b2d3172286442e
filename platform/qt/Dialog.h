// Dialogs made from templates, their controls and data exchange.
//
// A template is a table of controls placed in dialog units (x px = dlu * 6 / 4, y px =
// dlu * 13 / 8). DoModal creates the window and its controls, runs OnInitDialog (the base binds
// the controls through DoDataExchange), shows the dialog with its owner disabled, and runs a
// modal loop that also delivers posted messages, until EndDialog. EndDialog of an outer dialog
// while an inner loop runs takes effect once control is back in the outer loop.
#pragma once

#include <string>
#include <vector>

#include "Wnd.h"

enum class DlgCtrl {
    PushButton,
    DefPushButton,
    AutoCheckBox,
    GroupBox,
    LText,    // static text, left aligned (word-wrapped)
    CText,    // static text, centred
    RText,    // static text, right aligned
    Frame,    // static frame (SS_BLACKFRAME or SS_ETCHEDFRAME in the style)
    Icon,     // static picture of an icon resource (the text is unused)
    Edit,     // single-line edit (ES_CENTER, ES_READONLY, ...)
    ComboBox, // drop-down list
};

struct DLGCONTROL {
    DlgCtrl kind;
    int id;           // -1 for controls no code reaches
    const char* text; // caption; for Icon the resource id as text is not used
    int x, y, cx, cy; // dialog units
    DWORD style = 0;  // WS_DISABLED, WS_TABSTOP, WS_GROUP and the control's own styles
};

struct DLGTEMPLATE {
    UINT id;
    const char* caption;
    int cx, cy;      // client size in dialog units
    DWORD style;     // WS_CAPTION, WS_SYSMENU, WS_MINIMIZEBOX, DS_MODALFRAME, WS_VISIBLE, ...
    const char* fontName;
    int fontSize;
    std::vector<DLGCONTROL> controls;
};

class CDialog;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    // Ends the exchange as failed: later calls of this exchange do nothing.
    void Fail();
    BOOL Failed() const { return m_bFailed; }
    // The control of the id; null (and the exchange failed) when the dialog has none.
    CWnd* PrepareCtrl(int nIDC);

private:
    BOOL m_bFailed = FALSE;
};

// Binds a member wrapper to the dialog's control of the id (once; later calls do nothing).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// Check box state <-> int (0 or 1).
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// Edit or combo text <-> string; for a drop-down list, loading selects the first item that
// begins with the string.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);

class CDialog : public CWnd {
public:
    explicit CDialog(const DLGTEMPLATE& tmpl, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Answers the value given to EndDialog, or -1 when the window could not be made.
    virtual INT_PTR DoModal();
    // A modeless dialog: the window and its controls, OnInitDialog, shown when the template
    // says WS_VISIBLE. Answers TRUE when the window was made.
    BOOL Create(CWnd* pParentWnd = nullptr);
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    const DLGTEMPLATE& GetTemplate() const { return m_template; }
    UINT GetTemplateId() const { return m_template.id; }
    // The modal loop of this dialog is running and no EndDialog ended it yet.
    bool IsModalRunning() const { return m_inModalLoop && !m_endRequested; }
    bool HasEnded() const { return m_endRequested; }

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

private:
    BOOL CreateDialogWindow(CWnd* owner);
    void CreateControls();

    const DLGTEMPLATE& m_template;
    int m_nModalResult = -1;
    bool m_endRequested = false;
    bool m_inModalLoop = false;

    friend void RunDefaultModalLoop(CDialog& dlg);
};

// The loop a modal dialog runs when the UI service leaves it to the layer: posted messages,
// input and paints until EndDialog.
void RunDefaultModalLoop(CDialog& dlg);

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
