#include "naval/ForceDialogRunners.h"

#include <memory>
#include <utility>

#include "model/ForceOrganize.h"
#include "naval/ForceShipSelectDlg.h"
#include "naval/MoveModeDlg.h"
#include "naval/RouteListDlg.h"
#include "naval/RouteSelectDlg.h"

std::unique_ptr<CForceOrganize> RunForceShipSelection(CWnd* parent, CBasePoint* base, int kind,
                                                      std::unique_ptr<CForceOrganize> organize) {
    CForceShipSelectDlg dlg(parent);
    dlg.m_pBase = base;
    dlg.m_nKind = kind;
    dlg.m_pOrganize = std::move(organize);
    if (dlg.DoModal() != IDOK) return nullptr;
    return std::move(dlg.m_pOrganize);
}

int RunMoveModeChoice(CWnd* parent, CBasePoint* base, int force) {
    CMoveModeDlg dlg(parent);
    dlg.m_pBase = base;
    dlg.m_bForce = force;
    return dlg.DoModal() == IDOK ? dlg.m_nHover : -1;
}

void RunRouteList(CWnd* parent) {
    CRouteListDlg dlg(parent);
    dlg.DoModal();
}

int RunRouteSelection(CWnd* parent, CForceOrganize* organize) {
    CRouteSelectDlg dlg(parent);
    dlg.m_pOrganize = organize;
    return dlg.DoModal() == IDOK ? dlg.m_nChosen : -1;
}
