#include "shell/OrderSession.h"

#include "core/TurnSteps.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"
#include "shell/OperationState.h"
#include "shell/RegisteredMessages.h"

COrderSession::COrderSession(CMainFrame& frame, int command, CBasePoint* marked)
    : COrderSession(frame, command, marked, Options{}) {}

COrderSession::COrderSession(CMainFrame& frame, int command, CBasePoint* marked, Options options)
    : m_frame(frame), m_options(options) {
    OperationStateOf(frame).SetPendingOrder(command);
    frame.SetDialogBusy(1);
    if (options.hideLargeMap) frame.HideLargeMap();
    if (IMainMapScreen* map = frame.GetMainMapScreen()) map->MarkSelected(marked);
}

COrderSession::~COrderSession() {
    if (!m_bEnded) End(false);
}

void COrderSession::End(bool goneAhead) {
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

void COrderSession::EndUnstarted(CMainFrame& frame) { OperationStateOf(frame).ClearPendingOrder(); }

void COrderSession::ClearMarks(CMainFrame& frame, bool refreshBoard) {
    if (IMainMapScreen* map = frame.GetMainMapScreen()) {
        map->MarkSelected(nullptr);
        map->MarkTarget(nullptr);
        if (refreshBoard) map->RefreshBoard();
    }
}

void COrderSession::EndAsPlayerAction(CMainFrame& frame, NextOperation next) {
    OperationStateOf(frame).MarkPlayerAction();
    if (next == NextOperation::Posted)
        PostStep(frame, TurnStep::NextOperation);
    else
        frame.NextOperationStep();
}
