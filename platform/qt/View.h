// The view of a single-document program: a child window of the frame that shows its document.
// In the command routing it comes first, then its document.
#pragma once

#include "Wnd.h"

class CDocument;
class CDC;

class CView : public CWnd {
public:
    CView() = default;
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    // First display of the document: the base calls OnUpdate(nullptr, 0, nullptr).
    virtual void OnInitialUpdate();
    // The base invalidates the whole view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, void* pHint);
    virtual void OnDraw(CDC* pDC);
    // Commands reach the view first, then its document.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    // The base paints through OnDraw.
    void OnPaint();

    CDocument* m_pDocument = nullptr;

    DECLARE_MESSAGE_MAP()

    friend class CSingleDocTemplate;
    friend class CDocument;
};
