#include "naval/LoadingOrder.h"

#include "naval/LoadingDlg.h"
#include "naval/LoadingSession.h"
#include "shell/MainFrame.h"
#include "shell/OrderScope.h"

bool RunLoadingOrder(CMainFrame& frame, int command, CBasePoint* object) {
    if (!object || !CLoadingSession::FindPortBase(*object)) {
        COrderScope::EndUnstarted(frame);
        return true;
    }
    // The enlarged map stays as it is.
    COrderScope scope(frame, command, object, {.hideLargeMap = false});
    CLoadingDlg dlg(&frame);
    dlg.m_pPlace = object;
    const int result = dlg.DoModal();
    scope.End(result == IDOK);
    if (result == IDOK) COrderScope::EndAsPlayerAction(frame, COrderScope::NextOperation::Now);
    return true;
}
