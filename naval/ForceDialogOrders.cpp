#include "naval/ForceDialogOrders.h"

#include "core/OperationCommands.h"
#include "naval/ForceReorganizeDlg.h"
#include "naval/ForceSplitDlg.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"
#include "shell/OperationState.h"

namespace {


} // namespace

bool RunForceDialogOrder(CMainFrame& frame, int command, CBasePoint* object) {
    OperationStateOf(frame).m_nPendingOrder = command;
    if (object) {
        frame.SetDialogBusy(1);
        if (IMainMapScreen* map = frame.GetMainMapScreen()) map->MarkSelected(object);
        if (command == OperationCommand::Split) {
            CForceSplitDlg dlg(&frame);
            dlg.m_pForce = object;
            dlg.DoModal();
        } else {
            CForceReorganizeDlg dlg(&frame);
            dlg.m_pForce = object;
            dlg.DoModal();
        }
        // The map may have gone while the dialog ran; a force the reorganisation removed is no
        // longer marked.
        if (IMainMapScreen* map = frame.GetMainMapScreen()) {
            map->MarkSelected(nullptr);
            map->MarkTarget(nullptr);
            map->RefreshBoard();
        }
        frame.SetDialogBusy(0);
    }
    OperationStateOf(frame).m_nPendingOrder = -1;
    return true;
}
