/*
 * Runs the start-up, the commands and the recent-file list of a program with one document
 * template. SetRegistryKey comes before LoadStdProfileSettings, which reads the list from the file
 * that key selects; until the list is loaded, added paths are dropped. The template must be added
 * before ProcessShellCommand, which makes the document and the main window through OnFileNew.
 * ExitInstance writes the list back.
 */
#include "SdiApp.h"

#include <QCoreApplication>
#include <QStringList>

#include "AfxRes.h"
#include "Document.h"

BEGIN_MESSAGE_MAP(CSdiApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

CSdiApp::CSdiApp(const char* lpszAppName) : CWinApp(lpszAppName) {}

// The main window is the template's frame, so the pointer is cleared before the template goes.
CSdiApp::~CSdiApp()
{
    m_pMainWnd = nullptr;
    m_pDocTemplate.reset();
}

CSdiApp* AfxGetSdiApp()
{
    return dynamic_cast<CSdiApp*>(AfxGetApp());
}

void CSdiApp::SetRegistryKey(const char* lpszRegistryKey)
{
    SetSettingsKey(lpszRegistryKey, m_pszAppName);
}

void CSdiApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    m_pRecentFileList = std::make_unique<CRecentFileList>(int(nMaxMRU));
    m_pRecentFileList->ReadList();
}

void CSdiApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList();
}

void CSdiApp::AddDocTemplate(CSingleDocTemplate* pTemplate)
{
    m_pDocTemplate.reset(pTemplate);
}

void CSdiApp::AddToRecentFileList(const CString& pathName)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(pathName);
}

std::vector<std::string> CSdiApp::GetRecentFiles() const
{
    std::vector<std::string> files;
    if (m_pRecentFileList)
        for (int i = 0; i < m_pRecentFileList->GetCount(); ++i)
            files.push_back((*m_pRecentFileList)[i]);
    return files;
}

void CSdiApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    // Arguments that are set replace the process's own even when the list is empty. Only the first
    // one counts, as the file to open.
    std::vector<std::string> args = m_arguments.value_or(std::vector<std::string>());
    if (!m_arguments && QCoreApplication::instance()) {
        const QStringList all = QCoreApplication::arguments();
        for (qsizetype i = 1; i < all.size(); ++i)
            args.push_back(all[i].toStdString());
    }
    rCmdInfo = CCommandLineInfo();
    if (!args.empty()) {
        rCmdInfo.m_nShellCommand = CCommandLineInfo::FileOpen;
        rCmdInfo.m_strFileName = args.front();
    }
}

BOOL CSdiApp::ProcessShellCommand(CCommandLineInfo&)
{
    OnFileNew();
    return m_pDocTemplate && m_pDocTemplate->GetDocument() && m_pMainWnd;
}

void CSdiApp::OpenShellFile(const CString&) {}

void CSdiApp::OnFileNew()
{
    if (!m_pDocTemplate)
        return;
    // Read before the document is made, since afterwards it is never null. Only the New that makes
    // the first document sets the main window and gives the frame its source of recent files.
    const bool first = m_pDocTemplate->GetDocument() == nullptr;
    m_pDocTemplate->OpenDocumentFile(nullptr);
    if (first && m_pDocTemplate->GetFrame()) {
        m_pMainWnd = m_pDocTemplate->GetFrame();
        m_pDocTemplate->GetFrame()->m_recentFiles = [this] { return GetRecentFiles(); };
    }
}

void CSdiApp::OnAppExit()
{
    if (m_pMainWnd && m_pMainWnd->m_hWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

int CSdiApp::ExitInstance()
{
    SaveStdProfileSettings();
    return CWinApp::ExitInstance();
}
