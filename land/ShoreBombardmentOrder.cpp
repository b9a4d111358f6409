#include "land/ShoreBombardmentOrder.h"

#include "core/Notice.h"
#include "document/TamrelDoc.h"
#include "land/BaseSelectDlg.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/History.h"
#include "model/TF.h"
#include "naval/BombardmentDlg.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"
#include "shell/OperationState.h"
#include "shell/OrderScope.h"

namespace {

constexpr int kBombardmentRangeKm = 50;
// The Allied fleet closes in as far as the screen decides.
constexpr int kDistanceChosenByScreen = -1;

// The base the player picks and the distance the approach ends at; null when cancelled.
CBase* AskTarget(CMainFrame& frame, CTamrelDoc& doc, CTF& fleet, int& distance) {
    CBasePointArray bases;
    doc.GetBasesInRange(fleet.GetPosition(), kBombardmentRangeKm, &bases);
    // The command is refused on the map when no base lies in range; an empty list leaves nothing to pick.
    if (bases.GetSize() == 0) return nullptr;
    CBaseSelectDlg picker(&frame);
    picker.m_pOrigin = &fleet;
    picker.m_pCandidates = &bases;
    picker.m_nMode = BaseSelectMode::kBombardment;
    picker.m_pDoc = &doc;
    if (picker.DoModal() != IDOK) return nullptr;
    auto* base = dynamic_cast<CBase*>(picker.m_pChosen);
    if (!base) return nullptr;
    CBombardmentDlg order(&frame);
    order.m_pFleet = &fleet;
    if (order.DoModal() != IDOK) return nullptr;
    distance = order.GetDistance();
    return base;
}

} // namespace

bool RunShoreBombardmentOrder(CMainFrame& frame, int command, CBasePoint* object) {
    CTamrelDoc* doc = frame.GetTamrelDoc();
    auto* fleet = dynamic_cast<CTF*>(object);
    if (!doc || !fleet) return true;
    // The enlarged map stays as it is.
    COrderScope scope(frame, command, fleet, {.hideLargeMap = false});
    int distance = 0;
    CBase* base = AskTarget(frame, *doc, *fleet, distance);
    scope.End(base != nullptr);
    if (!base) return true;
    fleet->m_bLandCommandDone = 1;
    doc->m_HistoryArray.AddEntry(CHistory::kBombardment, base);
    // The screen's end counts the command as the player's action.
    COperationState& state = OperationStateOf(frame);
    state.MarkPlayerAction();
    if (!frame.SwitchToLandCannonView(fleet, base, distance)) {
        // Nothing was shelled: the fleet keeps its command and the player the turn.
        fleet->m_bLandCommandDone = 0;
        doc->m_HistoryArray.DropOpenEntry();
        state.EndStep();
    }
    return true;
}

bool StartAlliedBombardment(CMainFrame& frame, CTF* fleet, CBase* base) {
    CTamrelDoc* doc = frame.GetTamrelDoc();
    // An order that outlived its fleet or its base (sunk or taken since it was posted) shells nothing.
    if (!doc || !fleet || !base || !doc->IsLiveObject(fleet) || !doc->IsLiveObject(base)) return false;
    IMainMapScreen* map = frame.GetMainMapScreen();
    if (map) map->BlinkMarker(base);
    ShowNotice("", base->GetDisplayName() + "より入電、敵艦隊艦砲射撃開始せり！");
    if ((map = frame.GetMainMapScreen())) map->BlinkMarker(nullptr);
    doc->m_HistoryArray.AddEntry(CHistory::kBombardment, base);
    // The screen's end counts the command as the Allies' action.
    COperationState& state = OperationStateOf(frame);
    state.MarkAlliedAction();
    if (frame.SwitchToLandCannonView(fleet, base, kDistanceChosenByScreen)) return true;
    doc->m_HistoryArray.DropOpenEntry();
    return false;
}
