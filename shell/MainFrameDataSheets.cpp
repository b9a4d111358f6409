// The history sheets and the data sheets of the main frame: one frame per kind, opened on an
// object or handed the next one.
#include "model/Air.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/SF.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"

namespace {

// The history sheets and the force and ship sheets; the player is told when one cannot open.
CFrameWnd* ShowDataSheet(CMainFrame& mainFrame, PopupKind kind, CObject* object) {
    // Restored before it is handed the object, so the text is laid out at the size it is shown in.
    if (CFrameWnd* open = mainFrame.*CPopupFrameKinds::Info(kind).slot) open->ActivateFrame(SW_RESTORE);
    return CPopupFrameKinds::OpenOrTell(mainFrame, kind, object);
}

// The lists of where the things of one type are: an open list is switched to the type.
void ShowPositionList(CMainFrame& mainFrame, PopupKind kind, CObject* type) {
    CPopupFrameKinds::OpenOrTell(mainFrame, kind, type);
}

} // namespace

void CMainFrame::ShowClassSpec(CClass* shipClass) { ShowDataSheet(*this, PopupKind::ClassSpec, shipClass); }

void CMainFrame::ShowTankSpec(CCorps* corps) { ShowDataSheet(*this, PopupKind::TankSpec, corps); }

void CMainFrame::ShowAirSpec(CAir* air) { ShowDataSheet(*this, PopupKind::AirSpec, air); }

void CMainFrame::ShowBaseData(CBase* base) {
    if (base) CPopupFrameKinds::OpenOrTell(*this, PopupKind::BaseData, base);
}

void CMainFrame::ShowShipData(CShip* ship) {
    if (ship) ShowDataSheet(*this, PopupKind::ShipData, ship);
}

void CMainFrame::ShowUnitData(CBasePoint* object) {
    if (auto* base = dynamic_cast<CBase*>(object)) return ShowBaseData(base);
    if (IsTF(object)) ShowFleetInfo(static_cast<CTF*>(object));
    if (IsSF(object)) ShowSubForceInfo(static_cast<CSF*>(object));
}

BOOL CMainFrame::ShowFleetInfo(CTF* fleet) {
    return fleet && ShowDataSheet(*this, PopupKind::TFData, fleet) ? TRUE : FALSE;
}

BOOL CMainFrame::ShowSubForceInfo(CSF* force) {
    return force && ShowDataSheet(*this, PopupKind::SFData, force) ? TRUE : FALSE;
}

void CMainFrame::ShowAirData(CAir* air) { CPopupFrameKinds::OpenOrTell(*this, PopupKind::AirData, air); }

void CMainFrame::ShowAirPositionList(CAir* air) {
    if (air) ShowPositionList(*this, PopupKind::AirPositionList, air);
}

void CMainFrame::ShowClassData(CClass* shipClass) {
    if (shipClass) CPopupFrameKinds::OpenOrTell(*this, PopupKind::ClassData, shipClass);
}

void CMainFrame::ShowCorpsData(CCorps* corps) {
    if (corps) CPopupFrameKinds::OpenOrTell(*this, PopupKind::CorpsData, corps);
}

void CMainFrame::ShowSameClassList(CClass* shipClass) {
    if (shipClass) ShowPositionList(*this, PopupKind::ClassPositionList, shipClass);
}

void CMainFrame::ShowCorpsPositionList(CCorps* corps) {
    if (corps) ShowPositionList(*this, PopupKind::CorpsPositionList, corps);
}
