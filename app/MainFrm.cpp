/*
 * Builds the frame's bars in OnCreate and keeps four status texts as members that are copied into
 * the panes on request. Code that changes a pane string has to call UpdateStatusPanes afterwards,
 * which measures the text again and shows it. Closing passes through two prompts, and either one
 * can stop it before the base class handles the close.
 */
#include "MainFrm.h"

#include <cstdio>

#include "Gdi.h"
#include "QuintaraDoc.h"
#include "QuintaraRes.h"
#include "QuitDlg.h"
#include "WinApp.h"

namespace {

// The order is shared with the strings arrays below: entry 0 is the message pane, and pane n from
// 1 to 4 shows strings[n - 1].
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_LAYER, ID_INDICATOR_CURSOR, ID_INDICATOR_TOOL,
                            ID_INDICATOR_ZOOM};

void Trace(const char* text)
{
    std::fputs(text, stderr);
}

} // namespace

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CMainFrame::CMainFrame()
    : m_strLayerPane("Layer 0"), m_strCursorPane("(x,y)"), m_strToolPane("Pointer"), m_strZoomPane("1X")
{
    m_loadString = [](UINT id) { return LoadResString(id); };
}

CMainFrame::~CMainFrame() = default;

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    return CFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Returning -1 from OnCreate makes the creation of the frame window fail, so the frame never
    // runs with only one of its bars.
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0),
                               AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(IDR_QUINTATYPE)) {
        Trace("Failed to create toolbar\n");
        return -1;
    }
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kIndicators, int(sizeof(kIndicators) / sizeof(kIndicators[0])))) {
        Trace("Failed to create status bar\n");
        return -1;
    }
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    // Both the toolbar and the frame must allow docking before DockControlBar is called.
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);

    CClientDC dc(this);
    SetPaneWidths(dc);
    return 0;
}

void CMainFrame::SetPaneWidths(CDC& dc)
{
    const CString* strings[4] = {&m_strLayerPane, &m_strCursorPane, &m_strToolPane, &m_strZoomPane};
    for (int pane = 1; pane <= 4; ++pane)
        m_wndStatusBar.SetPaneInfo(pane, kIndicators[pane], SBPS_NORMAL, dc.GetTextExtent(*strings[pane - 1]).cx);
}

void CMainFrame::UpdateStatusPanes()
{
    // The strings may change before the status bar has a window; they stay in the members until a
    // later call.
    if (!m_wndStatusBar.m_hWnd)
        return;
    CClientDC dc(this);
    const CString* strings[4] = {&m_strLayerPane, &m_strCursorPane, &m_strToolPane, &m_strZoomPane};
    for (int pane = 1; pane <= 4; ++pane) {
        m_wndStatusBar.SetPaneInfo(pane, kIndicators[pane], SBPS_NORMAL, dc.GetTextExtent(*strings[pane - 1]).cx);
        m_wndStatusBar.SetPaneText(pane, *strings[pane - 1], TRUE);
    }
}

void CMainFrame::OnClose()
{
    CQuitDlg quit;
    if (quit.DoModal() == IDCANCEL)
        return;
    // A save that fails keeps the program running, so the drawing can still be saved.
    auto* doc = dynamic_cast<CQuintaraDoc*>(GetActiveDocument());
    // With no document of this class there is nothing to save, and the frame closes without the
    // second prompt.
    if (doc && !doc->SavePrompt(doc->m_projectPath))
        return;
    CFrameWnd::OnClose();
}

CMainFrame* GetMainFrame()
{
    // Gives null when the main window is absent or of another class, so callers have to test the
    // result.
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}
