#include "naval/EntryPortOrder.h"

#include "core/Notice.h"
#include "document/TamrelDoc.h"
#include "model/Force.h"
#include "naval/EntryPortDlg.h"
#include "shell/MainFrame.h"
#include "shell/OrderScope.h"

namespace {

// Whether the force is dissolved in port: the scenario's setting, else the player's answer.
bool AskDissolve(const CTamrelDoc& doc, CBasePoint& force) {
    if (doc.m_SinarioHeader.m_bAutoPortEntry) return true;
    Notice question;
    question.style = 1;
    question.caption = "入港";
    question.text = force.GetDisplayName() + "\nを解散しますか？";
    return ShowNotice(question) == kNoticeYes;
}

} // namespace

bool RunEntryPortOrder(CMainFrame& frame, int command, CBasePoint* object) {
    CTamrelDoc* doc = frame.GetTamrelDoc();
    auto* force = IsTF(object) || IsSF(object) ? static_cast<CForce*>(object) : nullptr;
    if (!doc || !force || !force->IsAtSea()) {
        COrderScope::EndUnstarted(frame);
        return true;
    }
    // The force leaves the map's board when it enters: the board is drawn again.
    COrderScope scope(frame, command, force, {.refreshBoard = true});
    CEntryPortDlg dlg(&frame);
    dlg.m_pDoc = doc;
    dlg.m_pForce = force;
    CBase* port = dlg.DoModal() == IDOK ? dlg.m_pResult : nullptr;
    if (port) doc->EnterPort(port, force, AskDissolve(*doc, *force) ? 1 : 0);
    scope.End(port != nullptr);
    if (port) COrderScope::EndAsPlayerAction(frame, COrderScope::NextOperation::Now);
    return true;
}
