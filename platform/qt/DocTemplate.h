// The single-document template: makes the one document, its frame and its view, and runs
// File > New on them.
#pragma once

#include <functional>

#include "Frame.h"

class CDocument;
class CView;

class CSingleDocTemplate : public CCmdTarget {
public:
    CSingleDocTemplate(UINT nIDResource, std::function<CDocument*()> newDocument,
                       std::function<CFrameWnd*()> newFrame, std::function<CView*()> newView);
    ~CSingleDocTemplate() override;

    // File > New. The first call makes the document, the frame (with its view) and runs the
    // document's first OnNewDocument; every call then runs the view's initial update. When
    // OnNewDocument answers FALSE on a later call, the document keeps its title and the initial
    // update is skipped. Answers the document, or null when nothing new was made.
    CDocument* OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible = TRUE);
    // After the document closed: the frame's window is gone (the objects stay until the
    // template goes).
    void CloseAllDocuments(BOOL bEndSession);

    CDocument* GetDocument() const { return m_pOnlyDoc; }
    CFrameWnd* GetFrame() const { return m_pFrame; }
    CView* GetView() const { return m_pView; }
    UINT GetResourceId() const { return m_nIDResource; }

    // The untitled name given to a new document.
    CString m_strUntitled = "Untitled";

private:
    UINT m_nIDResource;
    std::function<CDocument*()> m_newDocument;
    std::function<CFrameWnd*()> m_newFrame;
    std::function<CView*()> m_newView;
    CDocument* m_pOnlyDoc = nullptr;
    CFrameWnd* m_pFrame = nullptr;
    CView* m_pView = nullptr;
};
