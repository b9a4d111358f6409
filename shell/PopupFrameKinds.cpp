/*
 * Opens pop-up frames from two tables indexed by the kind's number: the fixed rows of kKinds and
 * the replaceable classes behind Installed. A menu command enters at OnCmdMsg, is matched to a
 * row, and goes through OpenOrTell to OpenOrActivate, which brings forward the frame in the main
 * frame's slot or creates one. Apart from the check-flag form, a kind's classes must be installed
 * before its frame can be created. The slot is filled here, and emptied here only when the window
 * cannot be made.
 */
#include "shell/PopupFrameKinds.h"
#include "resources/ResourceIds.h"

#include <array>

#include "platform/DocTemplate.h"
#include "platform/FrameWnd.h"
#include "platform/View.h"
#include "shell/CheckFlagFrame.h"
#include "shell/CheckFlagView.h"
#include "shell/MainFrame.h"
#include "shell/StepStandIns.h"

namespace {

using K = PopupKind;
using M = CMainFrame;

// In the order of PopupKind.
constexpr PopupKindInfo kKinds[] = {
    {K::BaseEdit, ID_EDIT_BASE, &M::m_pBaseEditFrame, "根拠地エディット", 0, false, true, true},
    {K::UsaBaseEdit, ID_EDIT_USA_BASE, &M::m_pUsaBaseEditFrame, "米本土根拠地エディット", 1, false, true, true},
    {K::AirEdit, ID_EDIT_AIR, &M::m_pAirEditFrame, "航空機エディット", 0, false, false, true},
    {K::ClassEdit, ID_EDIT_CLASS, &M::m_pClassEditFrame, "艦型エディット", 0, false, true, false},
    {K::CorpsEdit, ID_EDIT_LAND_WEAPON, &M::m_pCorpsEditFrame, "陸戦兵器エディット", 0, false, true, false},
    {K::ShipEdit, ID_EDIT_SHIP, &M::m_pShipEditFrame, "個艦エディット", 0, false, true, true},
    {K::SinarioEdit, ID_EDIT_SCENARIO, &M::m_pSinarioEditFrame, "シナリオエディット", 0, false, false, true},
    {K::TaskForceEdit, ID_EDIT_FLEET, &M::m_pTaskForceEditFrame, "艦隊エディット", 0, false, false, false},
    {K::SubMarineForceEdit, ID_EDIT_SUBMARINE_FORCE, &M::m_pSubMarineForceEditFrame, "潜水隊エディット", 0, false, true,
     false},
    {K::ShipNameEdit, ID_EDIT_SHIP_NAMES, &M::m_pShipNameEditFrame, "個艦名エディット", 0, false, false, true},
    {K::UsaShipProductEdit, ID_EDIT_US_SHIP_SCHEDULE, &M::m_pUsaShipProductEditFrame, "米艦船建造予定エディット", 0,
     false, false, true},
    {K::UkShipProductEdit, ID_EDIT_UK_SHIP_SCHEDULE, &M::m_pUkShipProductEditFrame, "英艦船建造予定エディット", 1,
     false, false, true},
    {K::UkSubmarineProductEdit, ID_EDIT_UK_SUBMARINE_SCHEDULE, &M::m_pUkSubmarineProductEditFrame,
     "英潜水艦建造予定エディット", 2, false, false, true},
    {K::TrainEdit, ID_EDIT_RAILWAY, &M::m_pTrainEditFrame, "鉄道エディット", 0, false, true, true},
    {K::TechnologyEdit, ID_EDIT_TECHNOLOGY, &M::m_pTechnologyEditFrame, "科学技術エディット", 0, false, false, false},
    {K::CountryBaseEdit, ID_EDIT_HOMELAND, &M::m_pCountryBaseEditFrame, "本国データエディット", 0, false, false, false},
    {K::WeatherEdit, ID_EDIT_WEATHER, &M::m_pWeatherEditFrame, "天候エディット", 0, false, false, true},
    {K::CheckFlag, ID_CHECK_FLAGS, &M::m_pCheckFlagFrame, "チェックフラグ", 0, false},
    {K::ClassList, ID_CLASS_OVERVIEW, &M::m_pClassListFrame, "艦型総覧", 0, false},
    {K::AirList, ID_AIR_OVERVIEW, &M::m_pAirListFrame, "航空機総覧", 0, false},
    {K::ShipList, ID_SHIP_OVERVIEW, &M::m_pShipListFrame, "個艦総覧", 0, false},
    {K::BaseList, ID_BASE_OVERVIEW, &M::m_pBaseListFrame, "根拠地総覧", 0, false},
    {K::TFList, ID_FLEET_OVERVIEW, &M::m_pTFListFrame, "艦隊総覧", 0, false},
    {K::SFList, ID_SUBMARINE_FORCE_OVERVIEW, &M::m_pSFListFrame, "潜水隊総覧", 1, false},
    {K::CorpsList, ID_LAND_FORCE_OVERVIEW, &M::m_pCorpsListFrame, "陸上兵力総覧", 0, false},
    {K::StockList, ID_MATERIAL_OVERVIEW, &M::m_pStockListFrame, "物資総覧", 0, false},
    {K::History, ID_BATTLE_HISTORY, &M::m_pHistoryFrame, "戦闘履歴", 0, true},
    {K::AirData, 0, &M::m_pAirDataFrame, "航空機データ", 0, false},
    {K::ClassData, 0, &M::m_pClassDataFrame, "艦型データ", 0, false},
    {K::ShipData, 0, &M::m_pShipDataFrame, "個艦データ", 0, false},
    {K::BaseData, 0, &M::m_pBaseDataFrame, "根拠地データ", 0, false},
    {K::TFData, 0, &M::m_pTFDataFrame, "艦隊情報", 0, false},
    {K::SFData, 0, &M::m_pSFDataFrame, "潜水隊情報", 1, false},
    {K::CorpsData, 0, &M::m_pCorpsDataFrame, "陸上兵力データ", 0, false},
    {K::AirPositionList, 0, &M::m_pAirPositionListFrame, "航空機所在地", 0, false},
    {K::CorpsPositionList, 0, &M::m_pCorpsPositionListFrame, "陸上兵力所在地", 0, false},
    {K::ClassPositionList, 0, &M::m_pClassPositionListFrame, "同型艦", 0, false},
    {K::ClassSpec, 0, &M::m_pClassSpecFrame, "史実", 0, false},
    {K::TankSpec, 0, &M::m_pTankSpecFrame, "史実", 0, false},
    {K::AirSpec, 0, &M::m_pAirSpecFrame, "史実", 0, false},
};
constexpr int kKindCount = static_cast<int>(PopupKind::Count);
// The array takes its size from its rows, so a kind added to the enum without a row, or the
// reverse, stops the build.
static_assert(std::size(kKinds) == kKindCount);

// The count alone would miss two swapped rows, and Info would then return the wrong one. If the
// rows of BaseEdit (0) and UsaBaseEdit (1) changed places, row 0 would hold kind 1 and the
// assertion below would fail.
constexpr bool KindsInOrder() {
    for (int i = 0; i < kKindCount; ++i)
        if (static_cast<int>(kKinds[i].kind) != i) return false;
    return true;
}
static_assert(KindsInOrder());

// The check-flag form is the shell's own; every other kind comes with the screens that own it.
std::array<PopupFrameClasses, kKindCount>& Installed() {
    // Built on the first call, so an Install made during static initialisation finds the array
    // ready. The kinds not set here start with null classes, which IsAvailable reports as
    // unavailable.
    static std::array<PopupFrameClasses, kKindCount> classes = [] {
        std::array<PopupFrameClasses, kKindCount> initial{};
        initial[static_cast<int>(PopupKind::CheckFlag)] = {RUNTIME_CLASS(CCheckFlagFrame),
                                                           RUNTIME_CLASS(CCheckFlagView), nullptr, nullptr};
        return initial;
    }();
    return classes;
}

// Falls back to the first pane because a frame that has not had its initial update may have no
// active view yet. The class is checked before the cast; a pane that is no view gives null, and
// the callers then skip their callback.
CView* PaneView(CFrameWnd* frame) {
    if (CView* active = frame->GetActiveView()) return active;
    CWnd* pane = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
    return pane && pane->IsKindOf(RUNTIME_CLASS(CView)) ? static_cast<CView*>(pane) : nullptr;
}

// The menu state and the command itself both ask here, so they agree. The battle history is the
// one row that sets the flag.
bool RefusedNow(CMainFrame& mainFrame, const PopupKindInfo& info) {
    return info.refusedWhileBusy && mainFrame.IsBusy();
}

} // namespace

const CRuntimeClass* FindPopupFrameClass(std::span<const PopupFrameClassRow> frames, PopupKind kind) {
    // The first matching row wins if a table names a kind twice.
    for (const PopupFrameClassRow& row : frames)
        if (row.kind == kind) return row.frameClass;
    return nullptr;
}

BOOL InstallPopupView(std::span<const PopupFrameClassRow> frames, PopupKind kind, const CRuntimeClass* viewClass,
                      void (*prepareView)(CView*, int, CObject*), void (*showObject)(CView*, CObject*)) {
    const CRuntimeClass* frameClass = FindPopupFrameClass(frames, kind);
    if (!frameClass) return FALSE;
    // All four fields are replaced together, so a null callback also clears one installed earlier.
    CPopupFrameKinds::Install(kind, {frameClass, viewClass, prepareView, showObject});
    return TRUE;
}

// The index is not checked: kind must be a real kind, not Count.
const PopupKindInfo& CPopupFrameKinds::Info(PopupKind kind) { return kKinds[static_cast<int>(kind)]; }

const PopupKindInfo* CPopupFrameKinds::FindByCommand(UINT command) {
    // The rows opened by a function hold command 0, so without this test an id of 0 would match
    // the first of them, AirData.
    if (command == 0) return nullptr;
    for (const PopupKindInfo& info : kKinds)
        if (info.command == command) return &info;
    return nullptr;
}

PopupFrameClasses CPopupFrameKinds::Install(PopupKind kind, const PopupFrameClasses& classes) {
    PopupFrameClasses& slot = Installed()[static_cast<int>(kind)];
    // Copied before the slot is overwritten, so a caller can later pass it back to Install and
    // restore the earlier classes.
    const PopupFrameClasses previous = slot;
    slot = classes;
    return previous;
}

bool CPopupFrameKinds::IsAvailable(PopupKind kind) {
    const PopupFrameClasses& classes = Installed()[static_cast<int>(kind)];
    // The two callbacks are optional and do not count here.
    return classes.frameClass && classes.viewClass;
}

CFrameWnd* CPopupFrameKinds::OpenOrActivate(CMainFrame& mainFrame, PopupKind kind, CObject* object) {
    const PopupKindInfo& info = Info(kind);
    const PopupFrameClasses classes = Installed()[static_cast<int>(kind)];
    // A reference to the main frame's own member, so the assignments below change the main frame.
    CFrameWnd*& slot = mainFrame.*info.slot;
    // An open frame is handled before the availability test, so it can still be brought forward
    // after its classes were removed.
    if (CFrameWnd* open = slot) {
        if (object && classes.showObject) {
            if (CView* view = PaneView(open)) classes.showObject(view, object);
        }
        if (open->IsIconic()) open->ShowWindow(SW_RESTORE);
        open->BringWindowToTop();
        return open;
    }
    if (!IsAvailable(kind)) return nullptr;
    auto* frame = dynamic_cast<CFrameWnd*>(classes.frameClass->CreateObject());
    if (!frame) return nullptr;
    // The slot is filled before the window is made, so code that runs during Create already finds
    // the frame there and does not start a second one.
    slot = frame;
    // The frame creates its view from this context during Create, on the document that is active
    // in the main frame now.
    CCreateContext context;
    context.m_pNewViewClass = classes.viewClass;
    context.m_pCurrentDoc = mainFrame.GetActiveDocument();
    if (!frame->Create(nullptr, info.title, WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, nullptr, nullptr, 0,
                       &context)) {
        // The slot never keeps a frame without a window.
        slot = nullptr;
        return nullptr;
    }
    if (classes.prepareView) {
        // This has to come before InitialUpdateFrame, which runs the view's first update: the view
        // needs its setting by then. UkSubmarineProductEdit, for example, is given 2 here.
        if (CView* view = PaneView(frame)) classes.prepareView(view, info.setting, object);
    }
    frame->InitialUpdateFrame(context.m_pCurrentDoc, TRUE);
    return frame;
}

CFrameWnd* CPopupFrameKinds::OpenOrTell(CMainFrame& mainFrame, PopupKind kind, CObject* object) {
    CFrameWnd* frame = OpenOrActivate(mainFrame, kind, object);
    if (frame) return frame;
    // A kind the game has no view of yet tells its row; one whose owner did not install it is a fault.
    RunStepStandIn(FindPopupStandIn(kind).value_or(StepStandIn::ScreenWithoutView), Info(kind).title);
    return frame;
}

BOOL CPopupFrameKinds::OnCmdMsg(CMainFrame& mainFrame, UINT id, int code, void* extra,
                                AFX_CMDHANDLERINFO* handlerInfo) {
    const PopupKindInfo* info = FindByCommand(id);
    if (!info || (!IsAvailable(info->kind) && !FindPopupStandIn(info->kind))) return FALSE;
    if (code == CN_UPDATE_COMMAND_UI) {
        if (!handlerInfo && extra) static_cast<CCmdUI*>(extra)->Enable(!RefusedNow(mainFrame, *info));
        return TRUE;
    }
    if (code != CN_COMMAND) return FALSE;
    // With handlerInfo the caller is asking who would handle the command, so the target is filled
    // in and nothing is opened.
    if (handlerInfo) {
        handlerInfo->pTarget = &mainFrame;
        return TRUE;
    }
    // A refused command still counts as handled. While the main frame is busy, ID_BATTLE_HISTORY
    // opens nothing and returns TRUE, so it is not routed further.
    if (!RefusedNow(mainFrame, *info)) OpenOrTell(mainFrame, info->kind, nullptr);
    return TRUE;
}
