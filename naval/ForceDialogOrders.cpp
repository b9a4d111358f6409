#include "naval/ForceDialogOrders.h"

#include "core/OperationCommands.h"
#include "naval/ForceReorganizeDlg.h"
#include "naval/ForceSplitDlg.h"
#include "shell/MainFrame.h"
#include "shell/OrderScope.h"

bool RunForceDialogOrder(CMainFrame& frame, int command, CBasePoint* object) {
    if (!object) {
        COrderScope::EndUnstarted(frame);
        return true;
    }
    // The enlarged map stays as it is. The board is redrawn after: a force the reorganisation
    // removed is no longer marked.
    COrderScope scope(frame, command, object, {.hideLargeMap = false, .refreshBoard = true});
    if (command == OperationCommand::Split) {
        CForceSplitDlg dlg(&frame);
        dlg.m_pForce = object;
        dlg.DoModal();
    } else {
        CForceReorganizeDlg dlg(&frame);
        dlg.m_pForce = object;
        dlg.DoModal();
    }
    return true;
}
