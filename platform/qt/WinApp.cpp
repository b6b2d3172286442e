/*
 * Starts the window layer, pumps Qt events and shuts the layer down again. The CWinApp constructor
 * registers the object in g_app, where AfxWinMain finds it after AfxWinInit. AfxPostQuitMessage
 * leaves a flag and an exit code in globals that Run and ExitInstance read.
 */
#include "WinApp.h"

#include <QApplication>

#include <clocale>
#include <memory>

#include "LayerImpl.h"
#include "UiService.h"

namespace {

CWinApp* g_app = nullptr;
std::unique_ptr<QApplication> g_qtApp;
int g_argc = 0;
QtUiService g_realUi;
IUiService* g_previousUi = nullptr;
bool g_quit = false;
int g_exitCode = 0;

} // namespace

CWinApp::CWinApp(const char* lpszAppName) : m_pszAppName(lpszAppName ? lpszAppName : kAppTitle)
{
    g_app = this;
}

CWinApp::~CWinApp()
{
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    while (!g_quit) {
        if (m_pMainWnd && !m_pMainWnd->m_hWnd)
            break;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return ExitInstance();
}

int CWinApp::ExitInstance()
{
    return g_exitCode;
}

CWinApp* AfxGetApp()
{
    return g_app;
}

CWnd* AfxGetMainWnd()
{
    return g_app ? g_app->m_pMainWnd : nullptr;
}

bool AfxWinInit(int& argc, char** argv)
{
    if (!QCoreApplication::instance()) {
        // QApplication holds a reference to the count, so it gets a global that outlives the
        // caller's variable.
        g_argc = argc;
        g_qtApp = std::make_unique<QApplication>(g_argc, argv);
    }
    // Qt sets the locale from the environment; every data file of the program uses '.'.
    std::setlocale(LC_NUMERIC, "C");
    layer::StartLayer();
    g_previousUi = SetUiService(&g_realUi);
    g_quit = false;
    return true;
}

void AfxWinTerm()
{
    layer::StopLayer();
    // A service that someone else installed in the meantime stays in place.
    if (&GetUiService() == &g_realUi)
        SetUiService(g_previousUi);
    g_qtApp.reset();
}

int AfxWinMain(int argc, char** argv)
{
    if (!AfxWinInit(argc, argv))
        return 1;
    int code = 1;
    if (CWinApp* app = AfxGetApp())
        code = app->InitInstance() ? app->Run() : app->ExitInstance();
    AfxWinTerm();
    return code;
}

void AfxPostQuitMessage(int nExitCode)
{
    g_quit = true;
    g_exitCode = nExitCode;
    // Run may be asleep in processEvents and would not look at the flag until another event came.
    layer::WakeUp();
}
