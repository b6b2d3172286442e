// The application object and the start and end of the window layer.
#pragma once

#include "Gdi.h"
#include "Wnd.h"

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(const char* lpszAppName = nullptr);
    ~CWinApp() override;

    const char* m_pszAppName;
    CWnd* m_pMainWnd = nullptr;

    // FALSE ends the program before the message loop.
    virtual BOOL InitInstance();
    // The message loop; returns once the main window is destroyed or AfxPostQuitMessage ran.
    virtual int Run();
    virtual int ExitInstance();
    HICON LoadIcon(UINT nIDResource) const { return AfxLoadIcon(nIDResource); }
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// Starts the layer on the calling thread, which becomes the GUI thread: the Qt application
// object, the "C" numeric locale for the whole process (set after Qt's own locale set-up), the
// posted-message queue and the real UI service. Tests call it from their main.
bool AfxWinInit(int& argc, char** argv);
// Removes what is left of the windows and the Qt application object.
void AfxWinTerm();
// The program's entry: AfxWinInit, the application's InitInstance and Run, AfxWinTerm.
int AfxWinMain(int argc, char** argv);
void AfxPostQuitMessage(int nExitCode);
