/*
 * Makes the document, frame and view on the first OpenDocumentFile and uses the same three again
 * on later calls. The document comes first, then the frame; the view is made inside LoadFrame,
 * through the callback in the create context. After that both kinds of call run the same File >
 * New steps.
 */
#include "DocTemplate.h"

#include "Document.h"
#include "View.h"

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, std::function<CDocument*()> newDocument,
                                       std::function<CFrameWnd*()> newFrame, std::function<CView*()> newView)
    : m_nIDResource(nIDResource), m_newDocument(std::move(newDocument)), m_newFrame(std::move(newFrame)),
      m_newView(std::move(newView))
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    // The view is a child of the frame: the frame's window goes first, then the objects.
    if (m_pFrame && m_pFrame->m_hWnd)
        m_pFrame->DestroyWindow();
    delete m_pView;
    delete m_pFrame;
    delete m_pOnlyDoc;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char*, BOOL)
{
    bool created = false;
    if (!m_pOnlyDoc) {
        m_pOnlyDoc = m_newDocument();
        m_pOnlyDoc->m_pDocTemplate = this;
        m_pFrame = m_newFrame();
        CCreateContext context;
        context.m_pCurrentDoc = m_pOnlyDoc;
        // Runs while LoadFrame creates the window. The context is a local, so the frame must not
        // keep it after LoadFrame returns.
        context.m_newView = [this] {
            m_pView = m_newView();
            m_pOnlyDoc->AddView(m_pView);
            return m_pView;
        };
        if (!m_pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW, nullptr, &context)) {
            delete m_pView;
            m_pView = nullptr;
            delete m_pFrame;
            m_pFrame = nullptr;
            delete m_pOnlyDoc;
            m_pOnlyDoc = nullptr;
            return nullptr;
        }
        created = true;
    } else if (!m_pOnlyDoc->SaveModified()) {
        // A refusal comes before any change, so the title and contents stay as they were.
        return nullptr;
    }

    const CString oldTitle = m_pOnlyDoc->GetTitle();
    // The title is set before OnNewDocument, so an override can still replace it.
    m_pOnlyDoc->SetTitle(m_strUntitled);
    if (!m_pOnlyDoc->OnNewDocument()) {
        if (created) {
            CloseAllDocuments(FALSE);
            return nullptr;
        }
        m_pOnlyDoc->SetTitle(oldTitle);
        return nullptr;
    }
    if (m_pView)
        m_pView->OnInitialUpdate();
    m_pFrame->OnUpdateFrameTitle();
    return m_pOnlyDoc;
}

void CSingleDocTemplate::CloseAllDocuments(BOOL)
{
    if (m_pFrame && m_pFrame->m_hWnd)
        m_pFrame->DestroyWindow();
}
