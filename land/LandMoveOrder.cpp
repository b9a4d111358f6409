#include "land/LandMoveOrder.h"

#include "document/TamrelDoc.h"
#include "land/BaseSelectDlg.h"
#include "land/LandMoveDlg.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "shell/MainFrame.h"
#include "shell/OrderScope.h"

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
    COrderScope scope(frame, command, base);
    bool moved = false;
    if (CBase* destination = AskDestination(frame, *doc, *base)) {
        CLandMoveDlg dialog(&frame);
        dialog.m_pSource = base;
        dialog.m_pDestination = destination;
        dialog.m_pDoc = doc;
        moved = dialog.DoModal() == IDOK;
    }
    scope.End(moved);
    // The move is the player's action of this operation step.
    if (moved) COrderScope::EndAsPlayerAction(frame, COrderScope::NextOperation::Posted);
    return true;
}
