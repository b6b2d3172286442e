// The application object: start-up, the About box and the recent-project command.
#pragma once

#include "SdiApp.h"

class CQuintaraApp : public CSdiApp {
public:
    CQuintaraApp();

    BOOL InitInstance() override;
    // A project named on the command line: opened as File > Open of its marker.
    void OpenShellFile(const CString& fileName) override;

protected:
    void OnAppAbout();
    BOOL OnOpenRecentFile(UINT nID);

    DECLARE_MESSAGE_MAP()
};
