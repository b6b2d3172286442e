// The document of a single-document program: its title, its one view and its place in the
// command routing (after the view, before the frame).
#pragma once

#include <vector>

#include "MsgMap.h"

class CView;
class CSingleDocTemplate;

class CDocument : public CCmdTarget {
public:
    CDocument() = default;
    ~CDocument() override;

    // File > New: clears the contents (DeleteContents) and answers TRUE.
    virtual BOOL OnNewDocument();
    // Closes the frame (with its view) and deletes the document.
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}
    // The document holds no data in its file: nothing is read or written here.
    virtual void Serialize() {}
    // Asked before the contents go; the program never sets the modified flag.
    virtual BOOL SaveModified() { return TRUE; }
    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    // The frame's caption follows the title: title + " - " + the program's title.
    virtual void SetTitle(const CString& title);
    const CString& GetTitle() const { return m_strTitle; }

    CView* GetFirstView() const { return m_viewList.empty() ? nullptr : m_viewList.front(); }
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    const std::vector<CView*>& GetViews() const { return m_viewList; }
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, void* pHint = nullptr);
    CSingleDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    CString m_strTitle;
    BOOL m_bModified = FALSE;
    std::vector<CView*> m_viewList;
    CSingleDocTemplate* m_pDocTemplate = nullptr;

    DECLARE_MESSAGE_MAP()

    friend class CSingleDocTemplate;
    friend class CView;
};
