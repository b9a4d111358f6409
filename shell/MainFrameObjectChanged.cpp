// The object-changed broadcast: a rule that changes or removes a game object tells the frame
// (through the model's notice), and the frame tells every open window that shows such objects.
#include "model/ObjectChangedNotice.h"
#include "platform/Dialog.h"
#include "platform/View.h"
#include "shell/LargeMapHost.h"
#include "shell/MainFrame.h"
#include "shell/ObjectChangedListener.h"
#include "shell/RegisteredMessages.h"
#include "shell/TriggerCodes.h"

namespace {

void TellListener(CWnd* window, int kind, CObject* object) {
    if (auto* listener = dynamic_cast<IObjectChangedListener*>(window)) listener->OnObjectChanged(kind, object);
}

} // namespace

void CMainFrame::DeliverObjectChanged(int kind, CObject* object, int extra) {
    CMainFrame* frame = GetMainFrame();
    if (frame && frame->GetSafeHwnd()) frame->NotifyObjectChanged(kind, object, extra);
}

void CMainFrame::NotifyObjectChanged(int kind, CObject* object, int /*extra*/) {
    const UINT trigger = GetTriggerMessage();
    // A listener may close its own frame, which empties its slot at once: each slot is read
    // afresh when its turn comes.
    for (const PopupSlotInfo& info : kPopupSlots) {
        CFrameWnd* popup = this->*info.slot;
        if (!popup || !popup->GetSafeHwnd()) continue;
        TellListener(popup->GetDlgItem(AFX_IDW_PANE_FIRST), kind, object);
    }
    if (kind == kObjectChangedShipRemoving) {
        // The base sheet's lists and the dock list hear of a ship that goes as a TRIGGER message.
        if (m_pBaseDataFrame && m_pBaseDataFrame->GetSafeHwnd())
            m_pBaseDataFrame->SendMessageToDescendants(trigger, kTriggerObjectChanged,
                                                       reinterpret_cast<LPARAM>(object), TRUE);
        if (m_pDockListDlg && m_pDockListDlg->GetSafeHwnd())
            m_pDockListDlg->SendMessage(trigger, kTriggerObjectChanged, reinterpret_cast<LPARAM>(object));
    }
    // The point panels of the main map and of the large map.
    TellListener(m_pPointPanel, kind, object);
    if (ILargeMapHost* largeMap = GetLargeMap()) TellListener(largeMap->GetPointPanel(), kind, object);
}
