// The main frame's commands that drive the turn and the game files: phase end, skip, the end of
// the operation phase, the save-slot screen, the turn end, the scenario settings during play, the
// navigation board, the maker's web page and the developer's code search.
#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"
#include "platform/Menu.h"
#include "platform/View.h"
#include "resources/ResourceIds.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"
#include "shell/MessageDlg.h"
#include "shell/AlliedPatrols.h"
#include "shell/PageOpener.h"
#include "shell/RegisteredMessages.h"
#include "shell/TamrelApp.h"

namespace {

// Steps the commands hand on to the dispatcher.

constexpr int kDataSave = 0;
constexpr int kDataLoad = 1;
constexpr int kDataDelete = 2;

// The maker's site. The address is a reserved example domain until the game has a page of its own.
constexpr const char* kHomePageUrl = "https://www.velmora.example/";

int CurrentPhase(const CMainFrame& frame) {
    const CTamrelDoc* doc = frame.GetTamrelDoc();
    return doc ? doc->m_SinarioHeader.m_nPhase : -1;
}

void ClearMarks(CMainFrame& frame) {
    if (IMainMapScreen* map = frame.GetMainMapScreen()) {
        map->MarkSelected(nullptr);
        map->MarkTarget(nullptr);
    }
}

// Before a command works on the map: no panel open, nothing marked, and the large map closed.
void ClearMap(CMainFrame& frame) {
    frame.ClosePointPanels();
    ClearMarks(frame);
    frame.CloseLargeMap();
}

// The menu of the save-slot screen and the scenario settings.
void SetFileScreenMenu(CMainFrame& frame) {
    frame.SwitchMenu(DeveloperMode ? IDR_MENU_FILE_SCREEN_DEVELOPER : IDR_MENU_FILE_SCREEN);
    frame.DrawMenuBar();
}

} // namespace

BOOL CMainFrame::IsMainMapActive() const { return m_pMainMapView && GetActiveView() == m_pMainMapView; }

BOOL CMainFrame::IsTitleActive() const { return m_pTitleView && GetActiveView() == m_pTitleView; }

// ---- phase end and skip

void CMainFrame::OnPhaseEnd() {
    if (IsBusy()) return;
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    if (IsMainMapActive()) ClearMap(*this);
    switch (doc->m_SinarioHeader.m_nPhase) {
    case TurnPhase::Patrol:
        // Each patrol flight sends this command again when it is over, so the phase ends only
        // once no patrol of either side is left to fly.
        if (RunRegularPatrols() == 1) return;
        if (LaunchAlliedPatrolFrom(*this, *doc) == 1) return;
        if (IMainMapScreen* map = GetMainMapScreen()) map->SetNavigationFlag(0);
        doc->m_PatrolArray.ClearQueue();
        PostStep(*this, TurnStep::OperationPhase);
        return;
    case TurnPhase::Operation: {
        if (m_operation.IsStepRunning()) return;
        CMessageDlg dlg(this);
        dlg.m_nStyle = 1;
        dlg.m_strCaption = "フェイズ終了";
        dlg.m_strText = "作戦フェイズを終了しますか？";
        dlg.m_nDefaultButton = IDNO;
        if (dlg.DoModal() != IDYES) return;
        // The Allied side acts on until the operation commands are used up.
        m_bPhaseEndRequested = 1;
        m_operation.MarkPlayerAction();
        NextOperationStep();
        return;
    }
    case TurnPhase::Materials:
        doc->RunScheduledTransports();
        PostStep(*this, TurnStep::ConstructionPhase);
        return;
    case TurnPhase::Construction:
        doc->EndConstructionPhase();
        PostStep(*this, TurnStep::PublicOrderPhase);
        return;
    case TurnPhase::Maintenance:
        OfferAtSeaRefuel();
        PostStep(*this, TurnStep::SpecialMissionPhase);
        return;
    default:
        return;
    }
}

void CMainFrame::OnSkip() {
    if (!IsMainMapActive() || IsBusy()) return;
    ClearMap(*this);
    // The operation step offers the command again when the player is to move.
    if (CMenu* bar = GetMenu()) bar->EnableMenuItem(ID_SKIP, MF_BYCOMMAND | MF_GRAYED);
    DrawMenuBar();
    m_operation.MarkPlayerAction();
    PostStep(*this, TurnStep::NextOperation);
}

void CMainFrame::EndOperationPhase() {
    if (CurrentPhase(*this) != TurnPhase::Operation) return;
    m_bPhaseEndRequested = 0;
    PostStep(*this, TurnStep::RouteNavigationPhase);
}

void CMainFrame::ShowNavigationBoard() {
    IMainMapScreen* map = GetMainMapScreen();
    if (!map || map->GetNavigationFlag()) return;
    map->SetNavigationFlag(1);
    map->RefreshBoard();
}

// ---- the save-slot screen

namespace {

void OpenDataFileScreen(CMainFrame& frame, int mode) {
    // A screen the program does not have yet: the switch tells the player, and nothing changes.
    if (!FindScreenView(ScreenKind::DataFile)) {
        frame.SwitchToDataFileView(mode);
        return;
    }
    frame.ClosePointPanels();
    ClearMarks(frame);
    SetFileScreenMenu(frame);
    frame.SwitchToDataFileView(mode);
}

// The game can be saved from the main map, between steps, except while the fleets move.
bool CanUseSavesOnMap(const CMainFrame& frame) {
    return frame.IsMainMapActive() && !frame.IsBusy() && CurrentPhase(frame) != TurnPhase::RouteNavigation;
}

} // namespace

void CMainFrame::OnDataSave() { OpenDataFileScreen(*this, kDataSave); }

void CMainFrame::OnDataLoad() {
    // A game that has ended goes back to the title first: a load given up returns there.
    if (m_pEndingView && GetActiveView() == m_pEndingView && FindScreenView(ScreenKind::DataFile))
        ShowScreen(ScreenKind::Title, FALSE);
    OpenDataFileScreen(*this, kDataLoad);
}

void CMainFrame::OnDataDelete() { OpenDataFileScreen(*this, kDataDelete); }

void CMainFrame::OnUpdateDataSave(CCmdUI* cmdUI) { cmdUI->Enable(CanUseSavesOnMap(*this)); }

void CMainFrame::OnUpdateDataLoad(CCmdUI* cmdUI) {
    // After the ending screen the player starts anew or loads a game, as from the title.
    const BOOL ending = m_pEndingView && GetActiveView() == m_pEndingView;
    cmdUI->Enable(IsTitleActive() || ending || CanUseSavesOnMap(*this));
}

// ---- turn end and the scenario settings

void CMainFrame::OnTurnEnd() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    doc->EndTurn();
    PostStep(*this, TurnStep::TurnStart);
}

void CMainFrame::OnScenarioSettings() {
    if (!FindScreenView(ScreenKind::Option)) {
        OpenOptionViewInGame();
        return;
    }
    if (IsMainMapActive()) {
        ClosePointPanels();
        CloseLargeMap();
    }
    SetFileScreenMenu(*this);
    OpenOptionViewInGame();
}

void CMainFrame::OnUpdateScenarioSettings(CCmdUI* cmdUI) { cmdUI->Enable(IsMainMapActive() && !IsBusy()); }

// ---- help and the developer's tools

void CMainFrame::OnHomePage() { OpenPageOrTell(kHomePageUrl, "ホームページ"); }

void CMainFrame::OnProgramCodeCheck() {
    // The search is for one machine-code sequence that code built for this platform never holds:
    // it has no hit to report, so nothing is shown.
}
