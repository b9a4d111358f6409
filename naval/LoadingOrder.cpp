#include "naval/LoadingOrder.h"

#include "naval/LoadingDlg.h"
#include "naval/LoadingSession.h"
#include "shell/MainFrame.h"
#include "shell/OrderSession.h"

bool RunLoadingOrder(CMainFrame& frame, int command, CBasePoint* object) {
    if (!object || !CLoadingSession::FindPortBase(*object)) {
        COrderSession::EndUnstarted(frame);
        return true;
    }
    // The enlarged map stays as it is.
    COrderSession session(frame, command, object, {.hideLargeMap = false});
    CLoadingDlg dlg(&frame);
    dlg.m_pPlace = object;
    const int result = dlg.DoModal();
    session.End(result == IDOK);
    if (result == IDOK) COrderSession::EndAsPlayerAction(frame, COrderSession::NextOperation::Now);
    return true;
}
