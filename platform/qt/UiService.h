// The UI service of the window layer: message boxes, file dialogs and modal loops go through the
// service installed with SetUiService. The real one shows Qt boxes and dialogs; tests install a
// scripted one that answers boxes and drives modal dialogs.
#pragma once

#include "Dialog.h"

inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

struct FileDialogRequest {
    bool open = true;
    CString title;      // empty: the dialog's own default title
    CString defaultExt; // added (with a dot) to a chosen name that has no extension
    CString fileName;   // initial name
    CString filter;     // "Quintara Project File (*.qnt)|*.qnt||"
    CString initialDir;
    DWORD flags = 0;
    CString result;     // the chosen full path
};

class IWindowUiService : public IUiService {
public:
    // Runs the modal loop of a dialog whose OnInitDialog has run and whose window is shown,
    // until the dialog has ended.
    virtual void RunModalLoop(CDialog& dlg) = 0;
    // An open or save dialog; TRUE with request.result set when the user chose a file.
    virtual BOOL RunFileDialog(FileDialogRequest& request) = 0;
};

// The real service, installed by AfxWinInit. A box asked for on another thread is shown by the
// GUI thread while the asking thread waits for the answer. File dialogs leave the current
// directory as it is.
class QtUiService : public IWindowUiService {
public:
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    void RunModalLoop(CDialog& dlg) override;
    BOOL RunFileDialog(FileDialogRequest& request) override;
};

// The installed service when it is a window service; otherwise the real one, so a tool that
// installed a plain box service still gets modal loops.
IWindowUiService& AfxGetWindowUiService();

class CFileDialog {
public:
    explicit CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt = nullptr,
                         const char* lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         const char* lpszFilter = nullptr, CWnd* pParentWnd = nullptr);

    struct OpenFileName {
        const char* lpstrTitle = nullptr;
        const char* lpstrInitialDir = nullptr;
        DWORD Flags = 0;
    } m_ofn;

    INT_PTR DoModal(); // IDOK or IDCANCEL
    CString GetPathName() const { return m_path; }
    CString GetFileName() const;  // name with extension
    CString GetFileExt() const;   // without the dot
    CString GetFileTitle() const; // name without extension

private:
    BOOL m_bOpen;
    CString m_defExt;
    CString m_fileName;
    CString m_filter;
    CString m_path;
};
