#include "shell/OrderScope.h"

#include "core/TurnSteps.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"
#include "shell/OperationState.h"
#include "shell/RegisteredMessages.h"

COrderScope::COrderScope(CMainFrame& frame, int command, CBasePoint* marked)
    : COrderScope(frame, command, marked, Options{}) {}

COrderScope::COrderScope(CMainFrame& frame, int command, CBasePoint* marked, Options options)
    : m_frame(frame), m_options(options) {
    OperationStateOf(frame).SetPendingOrder(command);
    frame.SetDialogBusy(1);
    if (options.hideLargeMap) frame.HideLargeMap();
    if (IMainMapScreen* map = frame.GetMainMapScreen()) map->MarkSelected(marked);
}

COrderScope::~COrderScope() {
    if (!m_bEnded) End(false);
}

void COrderScope::End(bool goneAhead) {
    if (m_bEnded) return;
    m_bEnded = true;
    ClearMarks(m_frame, m_options.refreshBoard);
    if (m_options.hideLargeMap) {
        if (goneAhead)
            m_frame.CloseLargeMap();
        else
            m_frame.RestoreLargeMap();
    }
    m_frame.SetDialogBusy(0);
    EndUnstarted(m_frame);
}

void COrderScope::EndUnstarted(CMainFrame& frame) { OperationStateOf(frame).ClearPendingOrder(); }

void COrderScope::ClearMarks(CMainFrame& frame, bool refreshBoard) {
    if (IMainMapScreen* map = frame.GetMainMapScreen()) {
        map->MarkSelected(nullptr);
        map->MarkTarget(nullptr);
        if (refreshBoard) map->RefreshBoard();
    }
}

void COrderScope::EndAsPlayerAction(CMainFrame& frame, NextOperation next) {
    OperationStateOf(frame).MarkPlayerAction();
    if (next == NextOperation::Posted)
        PostStep(frame, TurnStep::NextOperation);
    else
        frame.NextOperationStep();
}
