/*
 * Keeps a document and its views linked in both directions and hands unhandled commands to the
 * template. Closing and retitling reach the frame through the template, so a document without one
 * changes only its own state.
 */
#include "Document.h"

#include <algorithm>

#include "DocTemplate.h"
#include "View.h"

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
END_MESSAGE_MAP()

CDocument::~CDocument()
{
    for (CView* v : m_viewList)
        v->m_pDocument = nullptr;
}

void CDocument::AddView(CView* pView)
{
    // Adding a view twice leaves one entry, so UpdateAllViews calls its OnUpdate once.
    if (std::find(m_viewList.begin(), m_viewList.end(), pView) == m_viewList.end())
        m_viewList.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView)
{
    m_viewList.erase(std::remove(m_viewList.begin(), m_viewList.end(), pView), m_viewList.end());
    // A view that already belongs to another document keeps that link.
    if (pView->m_pDocument == this)
        pView->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, void* pHint)
{
    // A null sender leaves no view out.
    for (CView* v : m_viewList)
        if (v != pSender)
            v->OnUpdate(pSender, lHint, pHint);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_bModified = FALSE;
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    if (m_pDocTemplate)
        m_pDocTemplate->CloseAllDocuments(FALSE);
}

void CDocument::SetTitle(const CString& title)
{
    m_strTitle = title;
    if (m_pDocTemplate)
        if (CFrameWnd* frame = m_pDocTemplate->GetFrame())
            if (frame->m_hWnd)
                frame->OnUpdateFrameTitle();
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocTemplate ? m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) : FALSE;
}
