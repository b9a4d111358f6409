#include "maps/EntryPortHook.h"

#include "maps/PointPanelWnd.h"
#include "model/Base.h"
#include "model/ForceOrganize.h"
#include "naval/EntryPortDlg.h"

namespace {

CBasePoint* RunEntryPortDialog(CPointPanelWnd& panel, CBasePoint* force) {
    CEntryPortDlg dlg(&panel);
    dlg.m_pDoc = panel.m_pDoc;
    if (auto* organiser = dynamic_cast<CForceOrganize*>(force))
        dlg.m_pOrganiser = organiser;
    else
        dlg.m_pForce = force;
    return dlg.DoModal() == IDOK ? dlg.m_pResult : nullptr;
}

} // namespace

void InstallEntryPortDialog() {
    PointPanelPopupHooks hooks = GetPointPanelPopupHooks();
    hooks.runEntryPortDialog = RunEntryPortDialog;
    SetPointPanelPopupHooks(hooks);
}
