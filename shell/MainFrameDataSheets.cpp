// The history sheets and the data sheets of the main frame: one frame per kind, opened on an
// object or handed the next one.
#include "model/Air.h"
#include "model/Class.h"
#include "model/Corps.h"
#include "model/SF.h"
#include "model/TF.h"
#include "shell/MainFrame.h"
#include "shell/PopupFrameKinds.h"

namespace {

CFrameWnd* ShowDataSheet(CMainFrame& mainFrame, PopupKind kind, CObject* object) {
    // Restored before it is handed the type, so the text is laid out at the size it is shown in.
    if (CFrameWnd* open = mainFrame.*CPopupFrameKinds::Info(kind).slot) open->ActivateFrame(SW_RESTORE);
    return CPopupFrameKinds::OpenOrActivate(mainFrame, kind, object);
}

} // namespace

void CMainFrame::ShowClassSpec(CClass* shipClass) { ShowDataSheet(*this, PopupKind::ClassSpec, shipClass); }

void CMainFrame::ShowTankSpec(CCorps* corps) { ShowDataSheet(*this, PopupKind::TankSpec, corps); }

void CMainFrame::ShowAirSpec(CAir* air) { ShowDataSheet(*this, PopupKind::AirSpec, air); }

BOOL CMainFrame::ShowFleetInfo(CTF* fleet) {
    return fleet && ShowDataSheet(*this, PopupKind::TFData, fleet) ? TRUE : FALSE;
}

BOOL CMainFrame::ShowSubForceInfo(CSF* force) {
    return force && ShowDataSheet(*this, PopupKind::SFData, force) ? TRUE : FALSE;
}

BOOL CMainFrame::ShowUnitData(CBasePoint* object) {
    if (!object) return FALSE;
    if (IsBase(object)) return ShowDataSheet(*this, PopupKind::BaseData, object) ? TRUE : FALSE;
    if (IsTF(object)) return ShowFleetInfo(static_cast<CTF*>(object));
    if (IsSF(object)) return ShowSubForceInfo(static_cast<CSF*>(object));
    return FALSE;
}
