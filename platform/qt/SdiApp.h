// The application object of a single-document program: the settings key and the recent-file
// list, its one document template, the command line, and the application's commands (New,
// Open, Print Setup, Exit).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DocTemplate.h"
#include "Settings.h"
#include "WinApp.h"

struct CCommandLineInfo {
    enum { FileNew, FileOpen } m_nShellCommand = FileNew;
    CString m_strFileName;
};

class CSdiApp : public CWinApp {
public:
    explicit CSdiApp(const char* lpszAppName = nullptr);
    ~CSdiApp() override;

    // Settings go under this key and the program's title.
    void SetRegistryKey(const char* lpszRegistryKey);
    // Reads the recent-file list (nMaxMRU entries) from the settings.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    void AddDocTemplate(CSingleDocTemplate* pTemplate); // the application owns it
    CSingleDocTemplate* GetDocTemplate() const { return m_pDocTemplate.get(); }
    virtual void AddToRecentFileList(const CString& pathName);
    std::vector<std::string> GetRecentFiles() const;

    // The program's arguments (without the program's name): none is New, one is a file.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // The start-up New (which makes the document, the frame and the view). FALSE when it
    // failed. A file given is left to OpenShellFile, once the main window shows.
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    // Opens a file named on the command line; the base does nothing.
    virtual void OpenShellFile(const CString& fileName);

    int ExitInstance() override;

    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    // The arguments ParseCommandLine reads (without the program's name); the process's own
    // when not set.
    std::optional<std::vector<std::string>> m_arguments;

protected:
    void OnFileNew();
    void OnFileOpen() {}
    void OnFilePrintSetup() {}
    void OnAppExit();

    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CSingleDocTemplate> m_pDocTemplate;
};

CSdiApp* AfxGetSdiApp();
