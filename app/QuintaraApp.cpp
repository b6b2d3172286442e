/*
 * Starts the application and passes requests to open a project on to the document. InitInstance
 * ties document, frame and view together in one template, then runs the start-up command, which
 * must come before any use of the main window or of the document. A recent project is found
 * through the main frame, and its path is handed to the document's OpenProject, which asks about
 * saving and returns to the previous names if the open fails.
 */
#include "QuintaraApp.h"

#include "AboutDlg.h"
#include "MainFrm.h"
#include "QuintaraDoc.h"
#include "QuintaraRes.h"
#include "QuintaraView.h"

BEGIN_MESSAGE_MAP(CQuintaraApp, CSdiApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, OnOpenRecentFile)
END_MESSAGE_MAP()

CQuintaraApp::CQuintaraApp() : CSdiApp(kAppTitle) {}

BOOL CQuintaraApp::InitInstance()
{
    // Control containment and three-dimensional controls need nothing on this platform.
    RegisterResources();
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);
    AddDocTemplate(new CSingleDocTemplate(
        IDR_QUINTATYPE, [] { return new CQuintaraDoc; }, [] { return new CMainFrame; },
        [] { return new CQuintaraView; }));
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // m_pMainWnd is used right below, so a start-up command that fails has to leave here.
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    // A project named on the command line opens in the window shown, after the start-up New.
    if (cmdInfo.m_nShellCommand == CCommandLineInfo::FileOpen)
        OpenShellFile(cmdInfo.m_strFileName);
    return TRUE;
}

void CQuintaraApp::OpenShellFile(const CString& fileName)
{
    if (auto* doc = dynamic_cast<CQuintaraDoc*>(GetDocTemplate()->GetDocument()))
        doc->OpenProjectFromCommandLine(fileName);
}

void CQuintaraApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

BOOL CQuintaraApp::OnOpenRecentFile(UINT nID)
{
    const int entry = int(nID - ID_FILE_MRU_FILE1);
    if (!m_pRecentFileList || entry < 0 || entry >= m_pRecentFileList->GetCount())
        return FALSE;
    const CString path = (*m_pRecentFileList)[entry];
    CString folder, name;
    const size_t cut = path.find_last_of(kPathSep);
    if (cut == CString::npos) {
        name = path;
    } else {
        folder = path.substr(0, cut + 1);
        name = path.substr(cut + 1);
    }
    auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
    auto* doc = frame ? dynamic_cast<CQuintaraDoc*>(frame->GetActiveDocument()) : nullptr;
    if (!doc)
        return FALSE;
    // The old names are kept before they are overwritten: OpenProject offers to save under
    // m_prevProjectPath and takes the project to open from m_projectPath.
    doc->m_prevProjectDir = doc->m_projectDir;
    doc->m_prevProjectFileName = doc->m_projectFileName;
    doc->m_prevProjectPath = doc->m_projectPath;
    doc->m_projectDir = folder;
    doc->m_projectFileName = name;
    doc->m_projectPath = folder + name;
    return doc->OpenProject();
}
