// The main frame's Debug and Information menu commands that are not pop-up frames (those open
// through CPopupFrameKinds): the scenario file, the developer's repairs of the data, the new
// scenario, the maps of the Information menu, the regular-transport list, the advice page, and
// the enable rules of the menus.
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/ForceOrganize.h"
#include "platform/FileDialog.h"
#include "resources/ResourceIds.h"
#include "shell/ForceOrganizeFlow.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"
#include "shell/MessageDlg.h"
#include "shell/PageOpener.h"
#include "shell/StepStandIns.h"
#include "shell/TamrelApp.h"

Seam<MoveStockListDialogRunner> CMainFrame::s_pfnMoveStockListDlg{"CMainFrame::s_pfnMoveStockListDlg"};
Seam<RouteListDialogRunner> CMainFrame::s_pfnRouteListDlg{"CMainFrame::s_pfnRouteListDlg"};

namespace {

constexpr const char* kScenarioFilter = "Ostrevo２シナリオデータ(*.SNR)|*.SNR|全てのﾌｧｲﾙ(*.*)|*.*||";
constexpr const char* kScenarioExtension = "SNR";
constexpr const char* kAdvicePage = "advice.html";

// The carrier grades of the Allied strike aircraft, by type name: the higher the grade, the later
// the type replaces the one before it aboard the carriers.
struct CarrierGrade {
    const char* name;
    int grade;
};
constexpr CarrierGrade kDiveBomberGrades[] = {{"SBD艦爆", 0}, {"SB2C1艦爆", 1}, {"SB2C3艦爆", 2}, {"AD1艦攻", 3}};
constexpr CarrierGrade kTorpedoBomberGrades[] = {{"TBD艦攻", 0}, {"TBF1艦攻", 1}, {"TBF3艦攻", 2}, {"AD1艦攻", 3}};

// The chosen path, or empty when the player cancelled. Saving may name a new file and asks before
// it replaces one.
CString AskScenarioPath(CMainFrame& frame, BOOL open) {
    const DWORD flags =
        OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | (open ? OFN_FILEMUSTEXIST : static_cast<DWORD>(OFN_OVERWRITEPROMPT));
    CFileDialog dlg(open, kScenarioExtension, nullptr, flags, kScenarioFilter, &frame);
    const CString folder = GetAppFolder();
    dlg.m_ofn.lpstrInitialDir = folder.GetString();
    if (dlg.DoModal() != IDOK) return CString();
    return dlg.GetPathName();
}

void ClearMarks(CMainFrame& frame) {
    if (IMainMapScreen* map = frame.GetMainMapScreen()) {
        map->MarkSelected(nullptr);
        map->MarkTarget(nullptr);
    }
}

void ClearSelectedMark(CMainFrame& frame) {
    if (IMainMapScreen* map = frame.GetMainMapScreen()) map->MarkSelected(nullptr);
}

void SetMenuPair(CMainFrame& frame, UINT developer, UINT normal) {
    frame.SwitchMenu(DeveloperMode ? developer : normal);
    frame.DrawMenuBar();
}

bool HasMoveStockOrders(const CMainFrame& frame) {
    const CTamrelDoc* doc = frame.GetTamrelDoc();
    return doc && doc->m_MoveStockArray.GetSize() > 0;
}

} // namespace

// ---- the scenario file

void CMainFrame::OnLoadScenarioData() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    const CString path = AskScenarioPath(*this, TRUE);
    // A file that cannot be read leaves the game as it was, without a word.
    if (!path.IsEmpty()) doc->LoadScenarioFile(path.GetString());
}

void CMainFrame::OnSaveScenarioData() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    const CString path = AskScenarioPath(*this, FALSE);
    if (!path.IsEmpty()) doc->SaveScenarioFile(path.GetString());
}

// ---- the developer's repairs of the data

void CMainFrame::OnRoutePlot() { SwitchToMainMap(); }

void CMainFrame::OnBritishReserve() {
    if (CTamrelDoc* doc = GetTamrelDoc()) doc->m_CountryArray.EnsureTwelve();
}

void CMainFrame::OnCarrierGrades() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    for (const CarrierGrade& entry : kDiveBomberGrades)
        if (CAir* type = doc->m_AirArray.FindByName(entry.name)) type->m_nCarrierBomberGrade = entry.grade;
    for (const CarrierGrade& entry : kTorpedoBomberGrades)
        if (CAir* type = doc->m_AirArray.FindByName(entry.name)) type->m_nCarrierAttackerGrade = entry.grade;
}

void CMainFrame::OnClearTankProductHistory() {
    if (CTamrelDoc* doc = GetTamrelDoc()) doc->m_CorpsProductHistory.Clear();
}

void CMainFrame::OnMemo() {
    // The developer's memo key (F12) and menu item: answered, with nothing to do.
}

// ---- the new scenario and the maps of the Information menu

void CMainFrame::OnNewScenario() {
    // A screen the program does not have yet: the switch tells the player, and nothing changes.
    if (!FindScreenView(ScreenKind::SinarioSelect)) {
        SwitchToSinarioSelectView();
        return;
    }
    // A game that has ended goes back to the title first: leaving the selection returns there.
    if (m_pEndingView && GetActiveView() == m_pEndingView) ShowScreen(ScreenKind::Title, FALSE);
    ClosePointPanels();
    ClearMarks(*this);
    SetMenuPair(*this, IDR_MENU_FILE_SCREEN_DEVELOPER, IDR_MENU_FILE_SCREEN);
    SwitchToSinarioSelectView();
}

void CMainFrame::OnDiplomacyMap() {
    if (!FindScreenView(ScreenKind::Diplomacy)) {
        SwitchToDiplomacyView(1);
        return;
    }
    ClosePointPanels();
    ClearSelectedMark(*this);
    CloseLargeMap();
    SwitchToDiplomacyView(1);
    SetMenuPair(*this, IDR_MENU_INFO_MAP_DEVELOPER, IDR_MENU_INFO_MAP);
}

void CMainFrame::OnUsaMap() {
    if (!FindScreenView(ScreenKind::UsaMap)) {
        SwitchToUsaMapView(1);
        return;
    }
    ClosePointPanels();
    ClearSelectedMark(*this);
    CloseLargeMap();
    SwitchToUsaMapView(1);
    SetMenuPair(*this, IDR_MENU_INFO_MAP_DEVELOPER, IDR_MENU_INFO_MAP);
}

// ---- the regular-transport list

void CMainFrame::OnMoveStockList() {
    if (!HasMoveStockOrders(*this)) {
        CMessageDlg dlg(this);
        dlg.m_strText = "登録されている定期物動はありません";
        dlg.m_nDefaultButton = IDOK;
        dlg.DoModal();
        return;
    }
    ClosePointPanels();
    ClearSelectedMark(*this);
    EnableWindow(FALSE);
    SetDialogBusy(1);
    s_pfnMoveStockListDlg(this);
    ClearMarks(*this);
    SetDialogBusy(0);
    EnableWindow(TRUE);
}

void CMainFrame::OnUpdateMoveStockList(CCmdUI* cmdUI) { cmdUI->Enable(!IsBusy()); }

// ---- the registered routes

void CMainFrame::OnRouteList() {
    if (IsBusy()) return;
    s_pfnRouteListDlg(this);
}

void CMainFrame::OnUpdateRouteList(CCmdUI* cmdUI) { cmdUI->Enable(!IsBusy() && s_pfnRouteListDlg.IsInstalled()); }

// ---- the dock list

void CMainFrame::OnDockList() { CallFramePart(s_parts, &FrameParts::dockListDlg, this); }

// ---- help

void CMainFrame::OnAdvice() { OpenPageOrTell(MakeAppPath(kAdvicePage).GetString(), "アドバイスのページ"); }

// ---- enable rules

void CMainFrame::OnUpdateNotBusy(CCmdUI* cmdUI) { cmdUI->Enable(!IsBusy()); }

void CMainFrame::OnUpdateBackOneLeg(CCmdUI* cmdUI) {
    // Only the departure point plotted: there is no leg to take back.
    if (const CForceOrganize* organize = ForceOrganize().GetForceOrganize();
        organize && organize->GetRoutePointCount() == 1) {
        cmdUI->Enable(FALSE);
        return;
    }
    // Otherwise offered wherever a handler takes it; without one the item stays grey.
    AFX_CMDHANDLERINFO handler;
    cmdUI->Enable(CFrameWnd::OnCmdMsg(ID_UNDO_LEG, CN_COMMAND, nullptr, &handler));
}
