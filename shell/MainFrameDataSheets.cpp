// The history sheets of the main frame: one frame per kind of type, opened on a type or handed the
// next one.
#include "model/Air.h"
#include "model/Class.h"
#include "model/BasePoint.h"
#include "model/Corps.h"
#include "model/Ship.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "shell/StepStandIns.h"

namespace {

void ShowDataSheet(CMainFrame& mainFrame, PopupKind kind, CObject* object) {
    // Restored before it is handed the type, so the text is laid out at the size it is shown in.
    if (CFrameWnd* open = mainFrame.*CPopupFrameKinds::Info(kind).slot) open->ActivateFrame(SW_RESTORE);
    CPopupFrameKinds::OpenOrActivate(mainFrame, kind, object);
}

} // namespace

void CMainFrame::ShowClassSpec(CClass* shipClass) { ShowDataSheet(*this, PopupKind::ClassSpec, shipClass); }

void CMainFrame::ShowTankSpec(CCorps* corps) { ShowDataSheet(*this, PopupKind::TankSpec, corps); }

void CMainFrame::ShowAirSpec(CAir* air) { ShowDataSheet(*this, PopupKind::AirSpec, air); }

void CMainFrame::ShowShipData(CShip* ship) {
    if (!ship) return;
    if (!CPopupFrameKinds::IsAvailable(PopupKind::ShipData)) return RunStepStandIn(StepStandIn::UnitDataFrames);
    ShowDataSheet(*this, PopupKind::ShipData, ship);
}

void CMainFrame::ShowUnitData(CBasePoint* object) {
    PopupKind kind;
    if (IsBase(object))
        kind = PopupKind::BaseData;
    else if (IsTF(object))
        kind = PopupKind::TFData;
    else if (IsSF(object))
        kind = PopupKind::SFData;
    else
        return;
    if (!CPopupFrameKinds::IsAvailable(kind)) return RunStepStandIn(StepStandIn::UnitDataFrames);
    ShowDataSheet(*this, kind, object);
}
