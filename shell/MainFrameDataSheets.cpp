// The history sheets and the data sheets of the main frame: one frame per kind, opened on an
// object or handed the next one.
// The history sheets and the type data sheets of the main frame: one frame per kind, opened on a
// type or handed the next one.
#include "model/Air.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/SF.h"
#include "model/TF.h"
#include "shell/DataSheetOpeners.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"
#include "shell/StepStandIns.h"

namespace {

CFrameWnd* ShowDataSheet(CMainFrame& mainFrame, PopupKind kind, CObject* object) {
    // Restored before it is handed the type, so the text is laid out at the size it is shown in.
    if (CFrameWnd* open = mainFrame.*CPopupFrameKinds::Info(kind).slot) open->ActivateFrame(SW_RESTORE);
    return CPopupFrameKinds::OpenOrActivate(mainFrame, kind, object);
}

// The data sheets and lists: handed the object while open, then restored.
void ShowObjectWindow(CMainFrame& mainFrame, PopupKind kind, CObject* object) {
    if (!CPopupFrameKinds::OpenOrActivate(mainFrame, kind, object))
        RunStepStandIn(StepStandIn::UnitDataFrames, CPopupFrameKinds::Info(kind).title);
}

// The lists of where the things of one type are; named by their titles while they are missing.
void ShowPositionList(CMainFrame& mainFrame, PopupKind kind, CObject* type) {
    if (!CPopupFrameKinds::OpenOrActivate(mainFrame, kind, type))
        RunStepStandIn(StepStandIn::PositionLists, CPopupFrameKinds::Info(kind).title);
}

} // namespace

void CMainFrame::ShowClassSpec(CClass* shipClass) { ShowDataSheet(*this, PopupKind::ClassSpec, shipClass); }

void CMainFrame::ShowTankSpec(CCorps* corps) { ShowDataSheet(*this, PopupKind::TankSpec, corps); }

void CMainFrame::ShowAirSpec(CAir* air) { ShowDataSheet(*this, PopupKind::AirSpec, air); }

void ShowBaseData(CMainFrame& frame, CBase* base) {
    if (!base) return;
    ShowObjectWindow(frame, PopupKind::BaseData, base);
}

void ShowUnitData(CMainFrame& frame, CBasePoint* object) {
    if (!object) return;
    if (auto* base = dynamic_cast<CBase*>(object)) return ShowBaseData(frame, base);
    BOOL shown = FALSE;
    if (IsTF(object)) shown = frame.ShowFleetInfo(static_cast<CTF*>(object));
    if (IsSF(object)) shown = frame.ShowSubForceInfo(static_cast<CSF*>(object));
    if (!shown) RunStepStandIn(StepStandIn::UnitDataFrames);
}

BOOL CMainFrame::ShowFleetInfo(CTF* fleet) {
    return fleet && ShowDataSheet(*this, PopupKind::TFData, fleet) ? TRUE : FALSE;
}

BOOL CMainFrame::ShowSubForceInfo(CSF* force) {
    return force && ShowDataSheet(*this, PopupKind::SFData, force) ? TRUE : FALSE;
}

void CMainFrame::ShowAirData(CAir* air) { ShowObjectWindow(*this, PopupKind::AirData, air); }

void CMainFrame::ShowAirPositionList(CAir* air) { ShowPositionList(*this, PopupKind::AirPositionList, air); }

void CMainFrame::ShowClassData(CClass* shipClass) {
    if (shipClass) ShowObjectWindow(*this, PopupKind::ClassData, shipClass);
}

void CMainFrame::ShowCorpsData(CCorps* corps) {
    if (corps) ShowObjectWindow(*this, PopupKind::CorpsData, corps);
}

void CMainFrame::ShowSameClassList(CClass* shipClass) {
    if (shipClass) ShowPositionList(*this, PopupKind::ClassPositionList, shipClass);
}

void CMainFrame::ShowCorpsPositionList(CCorps* corps) {
    if (corps) ShowPositionList(*this, PopupKind::CorpsPositionList, corps);
}
