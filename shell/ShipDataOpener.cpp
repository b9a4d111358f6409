#include "shell/ShipDataOpener.h"

#include "model/Ship.h"
#include "platform/FrameWnd.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "shell/StepStandIns.h"

void ShowShipData(CShip* ship) {
    if (!ship) return;
    CMainFrame* frame = GetMainFrame();
    if (!frame || !CPopupFrameKinds::IsAvailable(PopupKind::ShipData))
        return RunStepStandIn(StepStandIn::UnitDataFrames);
    // Restored before it is handed the ship, so the sheet is drawn at the size it is shown in.
    if (CFrameWnd* open = frame->m_pShipDataFrame) open->ActivateFrame(SW_RESTORE);
    if (!CPopupFrameKinds::OpenOrActivate(*frame, PopupKind::ShipData, ship))
        RunStepStandIn(StepStandIn::UnitDataFrames);
}

ShipDataParts& GetShipDataParts() {
    static ShipDataParts parts;
    return parts;
}
