// The history sheets of the main frame: one frame per kind of type, opened on a type or handed the
// next one.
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

// The data sheets and lists: handed the object while open, then restored.
void ShowObjectWindow(CMainFrame& mainFrame, PopupKind kind, CObject* object) {
    if (!CPopupFrameKinds::OpenOrActivate(mainFrame, kind, object))
        RunStepStandIn(StepStandIn::UnitDataFrames, CPopupFrameKinds::Info(kind).title);
}

} // namespace

void CMainFrame::ShowClassSpec(CClass* shipClass) { ShowDataSheet(*this, PopupKind::ClassSpec, shipClass); }

void CMainFrame::ShowTankSpec(CCorps* corps) { ShowDataSheet(*this, PopupKind::TankSpec, corps); }

void CMainFrame::ShowAirSpec(CAir* air) { ShowDataSheet(*this, PopupKind::AirSpec, air); }

void CMainFrame::ShowAirData(CAir* air) { ShowObjectWindow(*this, PopupKind::AirData, air); }

void CMainFrame::ShowAirPositionList(CAir* air) { ShowObjectWindow(*this, PopupKind::AirPositionList, air); }
