#include "land/LandMoveOrder.h"

#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "land/BaseSelectDlg.h"
#include "land/LandMoveDlg.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"
#include "shell/OperationState.h"
#include "shell/RegisteredMessages.h"

namespace {

constexpr const char* kPickerTitle = "移動先選択";

// The neighbour the player picks; null when cancelled or when the base has none.
CBase* AskDestination(CMainFrame& frame, CTamrelDoc& doc, CBase& base) {
    CBasePointArray neighbours;
    base.GetNeighbours(&neighbours);
    if (neighbours.GetSize() == 0) return nullptr;
    CBaseSelectDlg picker(&frame);
    picker.m_pOrigin = &base;
    picker.m_pCandidates = &neighbours;
    picker.m_strTitle = kPickerTitle;
    picker.m_nMode = BaseSelectMode::kMove;
    picker.m_pDoc = &doc;
    if (picker.DoModal() != IDOK) return nullptr;
    return dynamic_cast<CBase*>(picker.m_pChosen);
}

} // namespace

bool RunLandMoveOrder(CMainFrame& frame, int command, CBasePoint* object) {
    CTamrelDoc* doc = frame.GetTamrelDoc();
    auto* base = dynamic_cast<CBase*>(object);
    if (!doc || !base) return true;
    OperationStateOf(frame).m_nPendingOrder = command;
    frame.SetDialogBusy(1);
    frame.HideLargeMap();
    if (IMainMapScreen* map = frame.GetMainMapScreen()) map->MarkSelected(base);
    bool moved = false;
    if (CBase* destination = AskDestination(frame, *doc, *base)) {
        CLandMoveDlg dialog(&frame);
        dialog.m_pSource = base;
        dialog.m_pDestination = destination;
        dialog.m_pDoc = doc;
        moved = dialog.DoModal() == IDOK;
    }
    // The map may have gone while the dialogs ran (the game ended under them).
    if (IMainMapScreen* map = frame.GetMainMapScreen()) {
        map->MarkSelected(nullptr);
        map->MarkTarget(nullptr);
    }
    if (moved)
        frame.CloseLargeMap();
    else
        frame.RestoreLargeMap();
    frame.SetDialogBusy(0);
    OperationStateOf(frame).m_nPendingOrder = -1;
    if (!moved) return true;
    // The move is the player's action of this operation step.
    OperationStateOf(frame).m_bPlayerActed = 1;
    OperationStateOf(frame).m_bStepRunning = 1;
    PostStep(frame, TurnStep::NextOperation);
    return true;
}
