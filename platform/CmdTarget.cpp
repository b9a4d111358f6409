#include "platform/CmdTarget.h"

#include "platform/Menu.h"
#include "platform/Wnd.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {

// Only listens: whether some update handler greys the command right now.
class CTestCmdUI : public CCmdUI {
public:
    BOOL m_bEnabled = TRUE;
    void Enable(BOOL on) override {
        m_bEnabled = on;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(const char*) override {}
};

} // namespace

const CCommandMap* CCmdTarget::GetThisCommandMap() {
    static const CCommandEntry entries[] = {{0, 0, 0, nullptr}};
    static const CCommandMap map{nullptr, entries};
    return &map;
}

const CCommandMap* CCmdTarget::GetCommandMap() const { return GetThisCommandMap(); }

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The most derived class first, so a class can take over a command of its base.
    for (const CCommandMap* map = GetCommandMap(); map; map = map->base ? map->base() : nullptr) {
        for (const CCommandEntry* entry = map->entries; entry->invoke; ++entry) {
            if (entry->code != nCode || nID < entry->firstId || nID > entry->lastId) continue;
            if (pHandlerInfo) {
                pHandlerInfo->pTarget = this;
                pHandlerInfo->pEntry = entry;
                return TRUE;
            }
            return entry->invoke(this, nID, pExtra);
        }
    }
    return FALSE;
}

// ---------------------------------------------------------------------------------------------

void CCmdUI::Enable(BOOL on) {
    m_bEnableChanged = TRUE;
    if (m_pMenu) {
        // A sub-menu's title is not greyed on behalf of its first item.
        if (m_pSubMenu) return;
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
    } else if (m_pOther) {
        m_pOther->EnableWindow(on);
    }
}

void CCmdUI::SetCheck(int check) {
    if (m_pMenu) {
        if (m_pSubMenu) return;
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
    }
}

void CCmdUI::SetRadio(BOOL on) { SetCheck(on ? 1 : 0); }

void CCmdUI::SetText(const char* text) {
    if (m_pMenu) {
        if (m_pSubMenu) return;
        // The item keeps its id and its grey and check states.
        UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
        if (state == kMenuError) return;
        state &= MF_GRAYED | MF_DISABLED | MF_CHECKED;
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | state, m_nID, text);
    } else if (m_pOther) {
        m_pOther->SetWindowText(text);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target) {
    if (!target) return FALSE;
    m_bEnableChanged = FALSE;
    return target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
}

// ---------------------------------------------------------------------------------------------

BOOL AfxIsCommandEnabled(CCmdTarget* target, UINT id) {
    CTestCmdUI state;
    state.m_nID = id;
    state.DoUpdate(target);
    return state.m_bEnabled;
}
