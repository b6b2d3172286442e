// The main frame: toolbar, status bar with the message pane and four text panes, and the
// closing sequence with its two prompts.
#pragma once

#include "Frame.h"

class CMainFrame : public CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Writes the four pane strings into their panes, each pane as wide as its string.
    void UpdateStatusPanes();

    CString m_strLayerPane;
    CString m_strCursorPane;
    CString m_strToolPane;
    CString m_strZoomPane;
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();

    DECLARE_MESSAGE_MAP()

private:
    void SetPaneWidths(CDC& dc);
};
