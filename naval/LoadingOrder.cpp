#include "naval/LoadingOrder.h"

#include "naval/LoadingDlg.h"
#include "naval/LoadingSession.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"
#include "shell/OperationState.h"

namespace {


} // namespace

bool RunLoadingOrder(CMainFrame& frame, int command, CBasePoint* object) {
    OperationStateOf(frame).m_nPendingOrder = command;
    if (!object || !CLoadingSession::FindPortBase(*object)) {
        OperationStateOf(frame).m_nPendingOrder = -1;
        return true;
    }
    IMainMapScreen* map = frame.GetMainMapScreen();
    frame.SetDialogBusy(1);
    if (map) map->MarkSelected(object);
    CLoadingDlg dlg(&frame);
    dlg.m_pPlace = object;
    const int result = dlg.DoModal();
    // The map may have gone while the dialog ran (the game ended under it).
    map = frame.GetMainMapScreen();
    if (map) {
        map->MarkSelected(nullptr);
        map->MarkTarget(nullptr);
    }
    frame.SetDialogBusy(0);
    OperationStateOf(frame).m_nPendingOrder = -1;
    if (result == IDOK) {
        OperationStateOf(frame).m_bPlayerActed = 1;
        OperationStateOf(frame).m_bStepRunning = 1;
        frame.NextOperationStep();
    }
    return true;
}
