/*
 * Finds the handler for a message or command by walking static tables from the most derived class
 * down to the root, then runs it through the entry's thunk. Update queries take the same path as
 * commands, with the CCmdUI handed on in pExtra and then in lParam.
 */
#include "MsgMap.h"

void CCmdUI::Enable(BOOL bOn)
{
    m_bEnabled = bOn;
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    m_nCheck = nCheck;
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target)
{
    m_bEnableChanged = FALSE;
    if (!target)
        return FALSE;
    const BOOL handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    // A handler that called Enable but let the routing go on still counts as an answer; SetCheck
    // alone does not set that flag.
    return handled || m_bEnableChanged;
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, UINT code, UINT id) const
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
            if (e->nMessage != message)
                continue;
            // Only commands and notifications compare code and id; for other messages the first
            // match wins, so a derived entry hides its base's.
            if (message != WM_COMMAND && message != WM_NOTIFY)
                return e;
            if (e->nCode == code && id >= e->nID && id <= e->nLastID)
                return e;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::DispatchCmdMsg(const AFX_MSGMAP_ENTRY& entry, UINT nID, int nCode, void* pExtra)
{
    if (nCode == CN_UPDATE_COMMAND_UI) {
        auto* ui = static_cast<CCmdUI*>(pExtra);
        // Cleared before the handler runs, so the query stops here unless the handler sets it to
        // TRUE.
        ui->m_bContinueRouting = FALSE;
        entry.pfn(this, nID, 0, reinterpret_cast<LPARAM>(ui));
        return !ui->m_bContinueRouting;
    }
    return entry.pfn(this, nID, 0, 0) != 0;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_COMMAND, UINT(nCode), nID);
    if (!entry)
        return FALSE;
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        return TRUE;
    }
    return DispatchCmdMsg(*entry, nID, nCode, pExtra);
}
