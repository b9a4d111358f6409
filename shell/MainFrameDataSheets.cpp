// The history sheets and the type data sheets of the main frame: one frame per kind, opened on a
// type or handed the next one.
#include "model/Air.h"
#include "model/Class.h"
#include "model/Corps.h"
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

void CMainFrame::ShowClassData(CClass* shipClass) {
    if (!shipClass) return;
    if (!CPopupFrameKinds::OpenOrActivate(*this, PopupKind::ClassData, shipClass))
        RunStepStandIn(StepStandIn::UnitDataFrames);
}

void CMainFrame::ShowCorpsData(CCorps* corps) {
    if (!corps) return;
    if (!CPopupFrameKinds::OpenOrActivate(*this, PopupKind::CorpsData, corps))
        RunStepStandIn(StepStandIn::UnitDataFrames);
}

void CMainFrame::ShowSameClassList(CClass* shipClass) {
    if (!shipClass) return;
    if (!CPopupFrameKinds::OpenOrActivate(*this, PopupKind::ClassPositionList, shipClass))
        RunStepStandIn(StepStandIn::UnitDataFrames);
}

void CMainFrame::ShowCorpsPositionList(CCorps* corps) {
    if (!corps) return;
    if (!CPopupFrameKinds::OpenOrActivate(*this, PopupKind::CorpsPositionList, corps))
        RunStepStandIn(StepStandIn::UnitDataFrames);
}
