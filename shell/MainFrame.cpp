/*
 * Runs the main window from creation to its end: fixed size, menu bar, pop-up slots, busy state
 * and command routing. Commands pass through OnCmdMsg, which also greys items without a handler. A
 * closing pop-up reports through OnRegisteredMessage to OnPopupClosed, which clears the pointer
 * held for it, so code here destroys pop-ups without touching their slots. The busy setters store
 * their state first and then call RefreshAllWindows, so a window that asks IsBusy while repainting
 * gets the new answer. The constructor diverts trace records and object-changed notices to the
 * frame, and the destructor hands both back.
 */
#include "shell/MainFrame.h"
#include "resources/ResourceIds.h"

#include <algorithm>

#include "core/TurnPhases.h"
#include "document/TamrelDoc.h"
#include "model/ForceOrganize.h"
#include "model/ObjectChangedNotice.h"
#include "platform/Menu.h"
#include "platform/ResourceTypes.h"
#include "platform/SoundDevices.h"
#include "platform/View.h"
#include "platform/WinApp.h"
#include "platform/WindowManager.h"
#include "shell/AirMissionFlow.h"
#include "shell/AirborneFlow.h"
#include "shell/CounterAttackFlow.h"
#include "shell/ForceOrganizeFlow.h"
#include "shell/LargeMapHost.h"
#include "shell/MessageDlg.h"
#include "shell/PopupFrameKinds.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScreenInputs.h"
#include "shell/WindowHelpers.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

// In the order CLOSE looks them up and the frame's end destroys them.
const CMainFrame::PopupSlotInfo CMainFrame::kPopupSlots[kPopupSlotCount] = {
    {&CMainFrame::m_pBaseEditFrame, false},
    {&CMainFrame::m_pUsaBaseEditFrame, false},
    {&CMainFrame::m_pAirEditFrame, false},
    {&CMainFrame::m_pClassEditFrame, false},
    {&CMainFrame::m_pCorpsEditFrame, false},
    {&CMainFrame::m_pShipEditFrame, false},
    {&CMainFrame::m_pSinarioEditFrame, false},
    {&CMainFrame::m_pTaskForceEditFrame, false},
    {&CMainFrame::m_pSubMarineForceEditFrame, false},
    {&CMainFrame::m_pShipNameEditFrame, false},
    {&CMainFrame::m_pUsaShipProductEditFrame, false},
    {&CMainFrame::m_pUkShipProductEditFrame, false},
    {&CMainFrame::m_pUkSubmarineProductEditFrame, false},
    {&CMainFrame::m_pTrainEditFrame, false},
    {&CMainFrame::m_pTechnologyEditFrame, false},
    {&CMainFrame::m_pLargeMapFrame, false}, // closed by CloseAllPopups on its own
    {&CMainFrame::m_pCountryBaseEditFrame, false},
    {&CMainFrame::m_pCheckFlagFrame, false},
    {&CMainFrame::m_pAirDataFrame, true},
    {&CMainFrame::m_pClassListFrame, true},
    {&CMainFrame::m_pClassDataFrame, true},
    {&CMainFrame::m_pAirListFrame, true},
    {&CMainFrame::m_pShipListFrame, true},
    {&CMainFrame::m_pShipDataFrame, true},
    {&CMainFrame::m_pBaseDataFrame, true},
    {&CMainFrame::m_pBaseListFrame, true},
    {&CMainFrame::m_pTFListFrame, true},
    {&CMainFrame::m_pSFListFrame, true},
    {&CMainFrame::m_pTFDataFrame, true},
    {&CMainFrame::m_pSFDataFrame, true},
    {&CMainFrame::m_pWeatherEditFrame, false},
    {&CMainFrame::m_pCorpsDataFrame, true},
    {&CMainFrame::m_pCorpsListFrame, true},
    {&CMainFrame::m_pStockListFrame, true},
    {&CMainFrame::m_pAirPositionListFrame, true},
    {&CMainFrame::m_pCorpsPositionListFrame, true},
    {&CMainFrame::m_pClassPositionListFrame, true},
    {&CMainFrame::m_pClassSpecFrame, true},
    {&CMainFrame::m_pTankSpecFrame, true},
    {&CMainFrame::m_pAirSpecFrame, true},
    {&CMainFrame::m_pHistoryFrame, true},
};

// Null while there is no main window, and also when the main window is of another class, so
// callers have to test the result.
CMainFrame* GetMainFrame() { return dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }

// Handed out by reference, so whatever is installed through it lands in the same static object
// that the frame reads.
FrameParts& InstalledFrameParts() { return CMainFrame::s_parts; }

namespace {
int DeliverToReportWindows(const TraceRecord& record) {
    CMainFrame* frame = GetMainFrame();
    // Before the main window exists (or after it has gone) no trace line is lost: it goes to standard error.
    if (!frame || !frame->GetSafeHwnd()) return WriteTraceToStandardError(record);
    frame->m_reportList.Dispatch(record);
    return 0;
}
} // namespace

// The member order matters: airborne and counterAttack are built with a reference to airMission,
// so it must be declared before them. It is then constructed first and destroyed after both.
struct CMainFrame::Flows {
    explicit Flows(CMainFrame& frame)
        : airMission(frame), airborne(frame, airMission), counterAttack(frame, airMission), forceOrganize(frame) {}
    CAirMissionFlow airMission;
    CAirborneFlow airborne;
    CCounterAttackFlow counterAttack;
    CForceOrganizeFlow forceOrganize;
};

// Both receivers are switched over before the window exists. Trace records arriving in between
// still find a way out, because DeliverToReportWindows checks for a window handle and falls back
// to standard error.
CMainFrame::CMainFrame() : m_sound(this), m_pFlows(std::make_unique<Flows>(*this)) {
    m_pOuterTraceHandler = SetTraceRecordHandler(&DeliverToReportWindows);
    m_pOuterObjectChangedHandler = SetObjectChangedHandler(&CMainFrame::DeliverObjectChanged);
}

CMainFrame::~CMainFrame() {
    // A strike group still in flight, a mission still being ordered or a force still being formed
    // when the game ends goes with the frame.
    m_pFlows.reset();
    // The receivers that were there before the frame come back only after the flows are gone, and
    // from here on nothing is directed at the dying frame any more.
    SetTraceRecordHandler(m_pOuterTraceHandler);
    SetObjectChangedHandler(m_pOuterObjectChangedHandler);
    m_sound.CloseDevices();
}

// The four flow accessors dereference m_pFlows without a test. They hold from the end of member
// construction until the destructor resets the pointer, and must not be used after that.
CAirMissionFlow& CMainFrame::AirMission() const { return m_pFlows->airMission; }

CAirborneFlow& CMainFrame::Airborne() const { return m_pFlows->airborne; }

CCounterAttackFlow& CMainFrame::CounterAttack() const { return m_pFlows->counterAttack; }

CForceOrganizeFlow& CMainFrame::ForceOrganize() const { return m_pFlows->forceOrganize; }

// The command map can name only members of this class, so the air mission's commands need these
// thin forwarders.
void CMainFrame::OnBackToOrganize() { AirMission().OnBackToOrganize(); }

void CMainFrame::OnCancelOperation() { AirMission().OnCancelOperation(); }

void CMainFrame::OnUpdateAirPlanning(CCmdUI* cmdUI) { AirMission().OnUpdateAirPlanning(cmdUI); }

// Null when no document is active or it is of another class; IsBusy counts that as busy.
CTamrelDoc* CMainFrame::GetTamrelDoc() const { return dynamic_cast<CTamrelDoc*>(GetActiveDocument()); }

// ---- window

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    // The base call goes first so that the mask below also removes any of these bits the base
    // class sets.
    if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
    // A fixed 800 x 519 board: no sizing border, no maximise, and no document name in the title.
    cs.style &= ~(WS_THICKFRAME | WS_MAXIMIZEBOX | FWS_ADDTOTITLE);
    return TRUE;
}

BOOL CMainFrame::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
    if (!CFrameWnd::LoadFrame(resourceId, style, parent, context)) return FALSE;
    // The title is the first field of the template's string.
    CString title;
    // With a string such as "A\nB\nC" the title becomes "A"; a string without a newline is used
    // whole. If the string cannot be loaded, the title stays as the base class left it and the
    // frame still counts as loaded.
    if (LoadStringResource(resourceId, title)) {
        const int end = title.Find('\n');
        SetWindowText(end < 0 ? title.GetString() : title.Left(end).GetString());
    }
    return TRUE;
}

// The outer size is the client area plus borders, caption and a one-line menu. With a 2-pixel edge
// and a 3-pixel dialog frame, sideX is 5 and the width 800 + 2 * 5 = 810; on a screen 1024 wide
// the window then starts at x = (1024 - 810) / 2 = 107.
void CMainFrame::FitToScreen() {
    CRect work;
    GetWorkAreaRect(this, work);
    const int sideX = GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXDLGFRAME);
    const int width = kClientWidth + 2 * sideX;
    const int height = kClientHeight + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) +
                       2 * (GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYEDGE));
    if (work.Width() > kClientWidth) {
        // Centred on the whole screen, then kept inside the work area, as centring on the desktop
        // window does.
        int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
        int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
        // The right limit is applied before the left one, so the left edge wins when both cannot
        // hold. In a work area from 0 to 805 an 810-wide window gets min(x, -5) = -5, then max(-5,
        // 0) = 0. The same order keeps the caption visible vertically.
        x = std::max(std::min(x, work.right - width), static_cast<int>(work.left));
        y = std::max(std::min(y, work.bottom - height), static_cast<int>(work.top));
        SetWindowPos(static_cast<const CWnd*>(nullptr), x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        // An 800-pixel screen has no room for the borders: the client area starts at its left edge.
        SetWindowPos(static_cast<const CWnd*>(nullptr), -sideX, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// The new menu is loaded before anything is changed, so a failed load returns FALSE with the
// present bar untouched.
BOOL CMainFrame::SwitchMenu(UINT menuId) {
    HMENU menu = ::LoadMenu(menuId);
    if (!menu) return FALSE;
    // The old handle has to be fetched before SetMenu replaces it. SetMenu does not destroy the
    // menu it replaces, so that is left to this method.
    HMENU old = ::GetMenu(m_hWnd);
    ::SetMenu(m_hWnd, menu);
    // The frame's default menu is usually the very menu on the window. It is destroyed here only
    // when it is a different one; otherwise the same handle would be destroyed twice, here and
    // again below.
    if (m_hMenuDefault && m_hMenuDefault != old) ::DestroyMenu(m_hMenuDefault);
    m_hMenuDefault = menu;
    if (old) ::DestroyMenu(old);
    return TRUE;
}

// The pop-ups have to go while the main window still exists, since their CLOSE messages are sent
// to it.
BOOL CMainFrame::DestroyWindow() {
    // Each pop-up sends CLOSE back from its DestroyWindow and so empties its own slot.
    m_reportList.DestroyAll();
    if (m_pPointPanel) m_pPointPanel->DestroyWindow();
    if (m_pAirGroupWnd) m_pAirGroupWnd->DestroyWindow();
    for (const PopupSlotInfo& info : kPopupSlots) {
        // The slot is read at its own turn, so a frame that already went along with an earlier one
        // is found null and skipped.
        if (CFrameWnd* frame = this->*info.slot) frame->DestroyWindow();
    }
    return CFrameWnd::DestroyWindow();
}

void CMainFrame::OnClose() {
    // A scenario editor page would check the edit the question takes the focus from; on Yes it
    // stays quiet while the program closes.
    auto* page = dynamic_cast<IManualEditScreen*>(GetActiveView());
    // Suspended before the dialog opens, because opening it is what moves the focus out of the
    // edit.
    if (page) page->SetValidationSuspended(1);
    CMessageDlg dlg(this);
    dlg.m_nStyle = 1;
    dlg.m_strCaption = "終了";
    dlg.m_strText = "ゲームを終了しますか？";
    dlg.m_nDefaultButton = IDNO;
    // Any result other than IDYES keeps the game running, and No is the preselected button, so a
    // stray Enter does not end it.
    if (dlg.DoModal() != IDYES) {
        // Asked again: the question's modal loop may have switched the page.
        if (auto* shown = dynamic_cast<IManualEditScreen*>(GetActiveView())) shown->SetValidationSuspended(0);
        return;
    }
    // The main map would veto the end during a screen transition; until it exists, nothing does.
    CFrameWnd::OnClose();
}

// Tries the normal routing first, then the pop-up kinds, and only then decides about greying. A
// plain command that neither takes returns FALSE here.
BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    // The pop-up frame kinds answer the commands that open them once their classes are installed.
    if (CPopupFrameKinds::OnCmdMsg(*this, nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    // Only a real update request for a menu item goes on. A call with handler info is just a query
    // for who would handle the command, and without pExtra there is no item to grey.
    if (nCode != CN_UPDATE_COMMAND_UI || pHandlerInfo || !pExtra) return FALSE;
    AFX_CMDHANDLERINFO handler;
    // Passing a handler info makes this a probe: it tells whether a command handler exists without
    // running it. ID_MEMO, for example, has a command handler but no update handler, so the probe
    // succeeds, FALSE is returned and the item is not greyed.
    if (CFrameWnd::OnCmdMsg(nID, CN_COMMAND, nullptr, &handler)) return FALSE;
    static_cast<CCmdUI*>(pExtra)->Enable(FALSE);
    return TRUE;
}

// ---- menu commands

BEGIN_COMMAND_MAP(CMainFrame, CFrameWnd)
ON_COMMAND(ID_ENVIRONMENT_SETTINGS, OnEnvironmentSettings)
ON_UPDATE_COMMAND_UI(ID_ENVIRONMENT_SETTINGS, OnUpdateEnvironmentSettings)
ON_COMMAND(ID_PHASE_END, OnPhaseEnd)
ON_COMMAND(ID_SKIP, OnSkip)
ON_COMMAND(ID_DATA_SAVE, OnDataSave)
ON_UPDATE_COMMAND_UI(ID_DATA_SAVE, OnUpdateDataSave)
ON_COMMAND(ID_DATA_LOAD, OnDataLoad)
ON_UPDATE_COMMAND_UI(ID_DATA_LOAD, OnUpdateDataLoad)
ON_COMMAND(ID_NEW_SCENARIO, OnNewScenario)
ON_UPDATE_COMMAND_UI(ID_NEW_SCENARIO, OnUpdateDataLoad)
ON_COMMAND(ID_DATA_DELETE, OnDataDelete)
ON_COMMAND(ID_TURN_END, OnTurnEnd)
ON_COMMAND(ID_SCENARIO_SETTINGS, OnScenarioSettings)
ON_UPDATE_COMMAND_UI(ID_SCENARIO_SETTINGS, OnUpdateScenarioSettings)
ON_COMMAND(ID_HOME_PAGE, OnHomePage)
ON_COMMAND(ID_PROGRAM_CODE_CHECK, OnProgramCodeCheck)
ON_COMMAND(ID_SCENARIO_DATA_LOAD, OnLoadScenarioData)
ON_COMMAND(ID_SCENARIO_DATA_SAVE, OnSaveScenarioData)
ON_COMMAND(ID_CLASS_LOAD, OnMasterDataFile)
ON_COMMAND(ID_CLASS_SAVE, OnMasterDataFile)
ON_COMMAND(ID_AIR_TYPE_LOAD, OnMasterDataFile)
ON_COMMAND(ID_AIR_TYPE_SAVE, OnMasterDataFile)
ON_COMMAND(ID_LAND_WEAPON_LOAD, OnMasterDataFile)
ON_COMMAND(ID_LAND_WEAPON_SAVE, OnMasterDataFile)
ON_COMMAND(ID_SHIP_LOAD, OnMasterDataFile)
ON_COMMAND(ID_SHIP_SAVE, OnMasterDataFile)
ON_COMMAND(ID_BASE_LOAD, OnMasterDataFile)
ON_COMMAND(ID_BASE_SAVE, OnMasterDataFile)
ON_COMMAND(ID_REQUIREMENT_LOAD, OnMasterDataFile)
ON_COMMAND(ID_REQUIREMENT_SAVE, OnMasterDataFile)
ON_COMMAND(ID_SHIP_NAME_LOAD, OnMasterDataFile)
ON_COMMAND(ID_SHIP_NAME_SAVE, OnMasterDataFile)
ON_COMMAND(ID_IMPORT_OLD_VERSION_DATA, OnImportOldVersionData)
ON_COMMAND(ID_ROUTE_PLOT, OnRoutePlot)
ON_COMMAND(ID_BRITISH_RESERVE, OnBritishReserve)
ON_COMMAND(ID_CARRIER_GRADES, OnCarrierGrades)
ON_COMMAND(ID_CLEAR_TANK_HISTORY, OnClearTankProductHistory)
ON_COMMAND(ID_MEMO, OnMemo)
ON_COMMAND(ID_DIPLOMACY_MAP, OnDiplomacyMap)
ON_UPDATE_COMMAND_UI(ID_DIPLOMACY_MAP, OnUpdateNotBusy)
ON_COMMAND(ID_USA_MAP, OnUsaMap)
ON_UPDATE_COMMAND_UI(ID_USA_MAP, OnUpdateNotBusy)
ON_COMMAND(ID_REGULAR_TRANSPORT_LIST, OnMoveStockList)
ON_UPDATE_COMMAND_UI(ID_REGULAR_TRANSPORT_LIST, OnUpdateMoveStockList)
ON_COMMAND(ID_ROUTE_LIST, OnRouteList)
ON_UPDATE_COMMAND_UI(ID_ROUTE_LIST, OnUpdateRouteList)
ON_COMMAND(ID_ADVICE, OnAdvice)
ON_UPDATE_COMMAND_UI(ID_UNDO_LEG, OnUpdateBackOneLeg)
ON_COMMAND(ID_DATA_BACKUP, OnDataBackup)
ON_COMMAND(ID_DATA_RESTORE, OnDataRestore)
ON_UPDATE_COMMAND_UI_RANGE(ID_DATA_DELETE, ID_DATA_RESTORE, OnUpdateTitleOnlyCommand)
ON_COMMAND(ID_TURN_INFO, OnTurnInfo)
ON_COMMAND(ID_ARMAMENT_LIST, OnArmamentList)
ON_COMMAND(ID_REGULAR_PATROL_LIST, OnRegularPatrolList)
ON_COMMAND(ID_ALL_CONSTRUCTION_DUTY, OnAllConstructionDuty)
ON_UPDATE_COMMAND_UI(ID_ALL_CONSTRUCTION_DUTY, OnUpdateNotBusy)
ON_COMMAND(ID_RAILWAY_LIST, OnRailwayList)
ON_UPDATE_COMMAND_UI(ID_RAILWAY_LIST, OnUpdateNotBusy)
ON_COMMAND(ID_DOCK_LIST, OnDockList)
ON_COMMAND(ID_HISTORY_SETTINGS, ShowHistorySettings)
ON_COMMAND(ID_LARGE_MAP, OnLargeMap)
ON_UPDATE_COMMAND_UI(ID_LARGE_MAP, OnUpdateLargeMap)
ON_COMMAND(ID_SIMPLE_SCALE, OnSimpleScale)
ON_COMMAND(ID_BACK_TO_ORGANIZE, OnBackToOrganize)
ON_UPDATE_COMMAND_UI(ID_BACK_TO_ORGANIZE, OnUpdateAirPlanning)
ON_COMMAND(ID_CANCEL_OPERATION, OnCancelOperation)
ON_UPDATE_COMMAND_UI(ID_CANCEL_OPERATION, OnUpdateAirPlanning)
END_COMMAND_MAP()

// ---- registered messages

namespace {

// PlayMusicAfterPresent's post to the frame (wParam the music).
constexpr UINT kPlayMusicMessage = WM_APP + 1;

} // namespace

// Music is delayed by a posted message that comes back to WindowProc with the music number in
// wParam. Without a window manager or a window there is nothing to post through, so the music
// starts at once.
void CMainFrame::PlayMusicAfterPresent(int music) {
    CWindowManager* wm = CWindowManager::Current();
    if (!wm || !GetSafeHwnd()) {
        PlayMusic(music);
        return;
    }
    wm->PostAfterPresent(GetSafeHwnd(), kPlayMusicMessage, static_cast<WPARAM>(music));
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A notification that the sound object does not claim continues to the base class like any
    // other message.
    if (message == MM_MCINOTIFY && m_sound.OnMciNotify(wParam, lParam)) return 0;
    if (message == kPlayMusicMessage) {
        PlayMusic(static_cast<int>(wParam));
        return 0;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
}

LRESULT CMainFrame::OnRegisteredMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Registered message numbers are fixed only at run time, so they are compared one by one and
    // cannot be case labels of a switch.
    if (message == GetCloseMessage()) return OnPopupClosed(wParam, lParam);
    if (message == GetTriggerMessage()) return OnTrigger(wParam, lParam);
    return CFrameWnd::OnRegisteredMessage(message, wParam, lParam);
}

// The window is recognised by its handle alone, so CLOSE must arrive while the closing window
// still has its handle; after that GetSafeHwnd would no longer match and the pointer would be left
// dangling. Nothing is destroyed here, only forgotten. A handle that matches no panel or slot is
// passed to the report list, whose answer is returned.
LRESULT CMainFrame::OnPopupClosed(WPARAM, LPARAM lParam) {
    const HWND closing = reinterpret_cast<HWND>(lParam);
    if (m_pPointPanel && m_pPointPanel->GetSafeHwnd() == closing) {
        m_pPointPanel = nullptr;
        return 1;
    }
    if (m_pAirGroupWnd && m_pAirGroupWnd->GetSafeHwnd() == closing) {
        m_pAirGroupWnd = nullptr;
        return 1;
    }
    for (const PopupSlotInfo& info : kPopupSlots) {
        // A reference to the member itself, so that assigning null below empties the slot and not
        // a local copy.
        CFrameWnd*& frame = this->*info.slot;
        if (frame && frame->GetSafeHwnd() == closing) {
            frame = nullptr;
            return 1;
        }
    }
    return m_reportList.RemoveWindow(closing);
}

// ---- state

void CMainFrame::RefreshAllWindows() {
    const UINT trigger = GetTriggerMessage();
    // The last argument carries the message down to children of children. It is sent, not posted,
    // so the windows have handled it when this returns.
    SendMessageToDescendants(trigger, kTriggerRepaint, 0, TRUE);
    // Top-level pop-ups, not descendants of the frame, that show game state too.
    for (CFrameWnd* frame : {m_pBaseDataFrame, m_pShipDataFrame, m_pTFDataFrame, m_pSFDataFrame, m_pLargeMapFrame}) {
        if (frame && frame->GetSafeHwnd()) frame->SendMessageToDescendants(trigger, kTriggerRepaint, 0, TRUE);
    }
}

BOOL CMainFrame::IsBusy() const {
    // Any one of these is enough, whatever the phase; the phase is looked at only when all four
    // are clear.
    if (m_operation.IsStepRunning() || m_bDataWindowBusy || m_bDialogBusy || m_bScaleMode) return TRUE;
    const CTamrelDoc* doc = GetTamrelDoc();
    // Without a document there is no phase to test, so commands that depend on this answer stay
    // unavailable.
    if (!doc) return TRUE;
    // The phases that wait for the player; the others run their steps on their own.
    switch (doc->m_SinarioHeader.m_nPhase) {
    case TurnPhase::Patrol:
    case TurnPhase::Operation:
    case TurnPhase::Materials:
    case TurnPhase::Construction:
    case TurnPhase::Maintenance:
        return FALSE;
    // A phase added to TurnPhase counts as busy until it is listed above.
    default:
        return TRUE;
    }
}

void CMainFrame::SetStepRunning(int value) {
    if (value)
        m_operation.BeginStep();
    else
        m_operation.EndStep();
    // Comes after the state change because repainting windows may ask IsBusy; refreshing first
    // would show them the old state.
    RefreshAllWindows();
}

// The flag is overwritten, not counted: after two calls with 1, a single call with 0 already
// clears it. The data-window and scale flags below work the same way.
void CMainFrame::SetDialogBusy(int value) {
    m_bDialogBusy = value;
    RefreshAllWindows();
}

void CMainFrame::SetDataWindowBusy(int value) {
    m_bDataWindowBusy = value;
    RefreshAllWindows();
}

void CMainFrame::SetScaleMode(int value) {
    m_bScaleMode = value;
    RefreshAllWindows();
}

// ---- pop-ups

void CMainFrame::ClosePointPanels() {
    // DestroyWindow makes the panel send CLOSE, and OnPopupClosed then sets m_pPointPanel to null,
    // so no assignment is needed here.
    if (m_pPointPanel) m_pPointPanel->DestroyWindow();
    // The large map can hold a point panel of its own, which m_pPointPanel does not cover.
    if (ILargeMapHost* largeMap = GetLargeMap())
        if (CWnd* panel = largeMap->GetPointPanel()) panel->DestroyWindow();
}

void CMainFrame::CloseLargeMap() {
    if (m_pLargeMapFrame) m_pLargeMapFrame->DestroyWindow();
}

void CMainFrame::CloseAllPopups() {
    // The panels go before the large map, because a panel held by the large map can be reached
    // only while that map is open.
    ClosePointPanels();
    if (m_pAirGroupWnd) m_pAirGroupWnd->DestroyWindow();
    // Closed by name since its table entry is not marked as information, so the loop below would
    // pass over it.
    CloseLargeMap();
    for (const PopupSlotInfo& info : kPopupSlots) {
        // Unmarked slots stay open: a base editor in m_pBaseEditFrame survives, while an aircraft
        // sheet in m_pAirDataFrame is destroyed and its slot emptied through CLOSE.
        if (!info.information) continue;
        if (CFrameWnd* frame = this->*info.slot) frame->DestroyWindow();
    }
}
