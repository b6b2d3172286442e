// The main view. Stand-in: it holds what the document and the shell call on it (the initial
// update, its window handle in the document, the repaint message) and paints a plain
// background; the layout painting, the editing tools and the Parameter commands come later.
#pragma once

#include "View.h"
#include "WinDef.h"

class CQuintaraDoc;

class CQuintaraView : public CView {
public:
    CQuintaraView();
    ~CQuintaraView() override;

    CQuintaraDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, void* pHint) override;
    void OnDraw(CDC* pDC) override;

    // Handler of WM_REDRAW_VIEW; also called directly.
    LRESULT OnRedrawView(WPARAM wParam = 0, LPARAM lParam = 0);

    int m_resizeHandle = 0;
    HWND m_hCircuitViewControl = 0;
    int m_dragging = 0;
    int m_firstPaint = 0;
    int m_initialUpdateDone = 0;
    void* m_pCircuitViewControl = nullptr;

protected:
    void OnPaint();
    void OnFilePrint() {}
    void OnFilePrintPreview() {}
    // Stand-ins of the post-processing commands that have no update handler: they stay enabled.
    void OnPostRadiationPattern() {}
    void OnPostCurrent() {}

    DECLARE_MESSAGE_MAP()
};
