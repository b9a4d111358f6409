// The turn engine: every step of the turn arrives at the main frame as TRIGGER with its code, and
// one table sends each code to its handler. A step sets the phase, switches the screen, runs a rule
// of the document, or posts the next code; screens and dialogs post the next code when they end.
// Steps whose screens or rules the game does not have yet go through the stand-in table
// (shell/StepStandIns.h) and then on as they do when there is nothing to do.
#include <initializer_list>
#include <memory>

#include "air/AirOrganize.h"
#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "core/Notice.h"
#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "document/AirMissionOrder.h"
#include "document/AlliedTurnDriver.h"
#include "document/BombardmentOrder.h"
#include "document/LandAttackOrder.h"
#include "document/PhaseOpenings.h"
#include "document/RoutePhaseMove.h"
#include "document/ScenarioEnd.h"
#include "document/ScenarioHead.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/History.h"
#include "platform/Menu.h"
#include "platform/View.h"
#include "platform/WindowDefs.h"
#include "resources/ResourceIds.h"
#include "shell/AirMissionFlow.h"
#include "shell/AirborneFlow.h"
#include "shell/CommandCountDlg.h"
#include "shell/ForceOrganizeFlow.h"
#include "shell/LargeMapHost.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"
#include "shell/OperationOrderTable.h"
#include "shell/PostedOrders.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/Seam.h"
#include "shell/StepStandIns.h"
#include "shell/TamrelApp.h"

namespace {

// The developer's own scenario file, tried before the chosen one in developer mode.
constexpr int kDeveloperScenario = 16;

// The map's wipe after the US-mainland map, which posts nothing.
constexpr int kTransitionUsaMapClosed = 15;

void PostCommand(CMainFrame& frame, UINT command) { frame.PostMessage(WM_COMMAND, command, 0); }

bool HasScreen(ScreenKind kind) { return FindScreenView(kind) != nullptr; }

// The aircraft development and production steps come in pairs, the navy's first, then the army's.
const char* ServiceName(bool navy) { return navy ? "海軍" : "陸軍"; }

bool IsActive(const CMainFrame& frame, const CView* view) { return view && frame.GetActiveView() == view; }

// The skip flag of a step: the next code is posted and the phase stays as it was.
bool Skipped(CMainFrame& frame, int checkFlag, TurnStep next) {
    if (!CheckFlags[checkFlag]) return false;
    PostStep(frame, next);
    return true;
}

// An Allied attack whose target and origin are still in the game, with units to send.
bool IsLiveAttack(const CTamrelDoc& doc, const LandAttackOrder& order) {
    return order.units && order.target && doc.IsLiveObject(order.target) &&
           (!order.source || doc.IsLiveObject(order.source));
}

} // namespace

// The handlers of the step table. A friend of the frame: the steps use its screen helpers.
class CTurnSteps {
public:
    using Handler = void (*)(CMainFrame& frame, CTamrelDoc& doc, TurnStep step, LPARAM lParam);
    struct Row {
        constexpr Row(TurnStep only, Handler h) : first(only), last(only), handler(h) {}
        constexpr Row(TurnStep from, TurnStep to, Handler h) : first(from), last(to), handler(h) {}
        TurnStep first;
        TurnStep last;
        Handler handler;
    };
    static const Row kTable[];

    static Handler Find(int code);

private:
    static CSinarioHeader& Header(CTamrelDoc& doc) { return doc.m_SinarioHeader; }

    // A screen of the turn: shown when the game has it, else its stand-in (which of the screen's
    // uses it is, before its name) and the next code.
    template <class TSwitch>
    static void Screen(CMainFrame& frame, ScreenKind kind, TurnStep next, TSwitch&& show, const char* which = "") {
        if (HasScreen(kind)) {
            show();
            return;
        }
        RunScreenStandIn(kind, which);
        PostStep(frame, next);
    }
    static void TurnStepMenu(CMainFrame& frame) {
        frame.SwitchMenu(DeveloperMode ? IDR_MENU_TURN_STEP_DEVELOPER : IDR_MENU_TURN_STEP);
        frame.DrawMenuBar();
    }
    static void MenuByPhase(CMainFrame& frame) {
        frame.SetMenuByPhase();
        frame.DrawMenuBar();
    }
    // The player's action or the computer's has ended: the counter hands on (operation phase only).
    static void EndAction(CMainFrame& frame) {
        if (frame.GetTamrelDoc()->m_SinarioHeader.m_nPhase != TurnPhase::Operation) return;
        frame.m_operation.BeginStep();
        frame.NextOperationStep();
    }
    static void EndAlliedAction(CMainFrame& frame) {
        frame.m_operation.CountActionAsAllies();
        EndAction(frame);
    }

public:
    // ---- the route editors' marks on the main map, while it is the active view, and on the
    // enlarged map: the route, the window its clicks go to and its highlighted point. A route
    // dropped leaves the main map behind another screen too, since it may be deleted next.
    static void MapRouteDisplay(CMainFrame& frame, CTamrelDoc&, TurnStep step, LPARAM lParam) {
        IMainMapScreen* map = frame.IsMainMapActive() ? frame.GetMainMapScreen() : nullptr;
        ILargeMapHost* large = frame.GetLargeMap();
        if (step == TurnStep::EditedRoute) {
            const auto* route = reinterpret_cast<const CRute*>(lParam);
            if (!route) map = frame.GetMainMapScreen();
            if (map) map->SetEditedRoute(route);
            if (large) large->SetEditedRoute(route);
        } else if (step == TurnStep::ClickForwarding) {
            auto* window = reinterpret_cast<CWnd*>(lParam);
            if (map) map->SetClickForwardingWindow(window);
            if (large) large->SetClickForwardingWindow(window);
        } else {
            if (map) map->SetEditedRoutePoint(static_cast<int>(lParam));
            if (large) large->SetEditedRoutePoint(static_cast<int>(lParam));
        }
    }

    // ---- the start of a game
    static void NewGame(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM) {
        doc.SetupNewGame();
        CSinarioHeader& h = Header(doc);
        h.m_bLandCountAll = 0;
        h.m_nAllianceMorale = 0;
        h.m_nNewGameValue = 5;
        h.ResetHitRateLevels();
        // The settings screen posts the start dialogs' step when the player is done.
        frame.SwitchToOptionView();
    }
    static void StartDialogs(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM) {
        CSinarioHeader& h = Header(doc);
        h.m_nEndingBaseReference = doc.m_BaseArray.CountJapaneseBases();
        const FrameParts& parts = CMainFrame::s_parts;
        if (h.m_nSinarioType == CSinarioHeader::kWarOpeningType)
            CallFramePart(parts, &FrameParts::fleetRedeployDlg, &frame);
        if (h.m_nSinarioNumber == CSinarioHeader::kShipClassChoiceScenario)
            CallFramePart(parts, &FrameParts::shipClassChoiceDlg, &frame);
        CallFramePart(parts, &FrameParts::historySettings, &frame, nullptr);
        CCommandCountDlg commands(&frame);
        commands.DoModal();
        h.m_nCommandsPerTurn = commands.m_nResult;
        Notice question;
        question.style = 1;
        question.defaultButton = kNoticeNo;
        question.caption = "シナリオエディター";
        question.text = "シナリオエディターを使用しますか？\n"
                        "\n"
                        "警告：シナリオエディターを使用すると\n"
                        "　　　エンディングメッセージが表示されなくなります\n"
                        "　　　最初は使用しないでプレイする事をお勧めします\n"
                        "　　　またエディタ使用時の諸注意はメニューから[ﾍﾙﾌﾟ]-[ｱﾄﾞﾊﾞｲｽ]をご覧下さい";
        if (ShowNotice(question) == kNoticeYes) {
            doc.SnapshotMasterData();
            PostStep(frame, TurnStep::ScenarioEditorHub);
        } else {
            PostStep(frame, TurnStep::TurnStart);
        }
    }
    static void ScenarioEditor(CMainFrame& frame, CTamrelDoc&, TurnStep step, LPARAM) {
        // Without the hub the editor is over; without a page, back to the hub.
        static constexpr ScreenKind kKinds[] = {ScreenKind::ManualEdit,      ScreenKind::ManualAirEdit,
                                                ScreenKind::ManualCorpsEdit, ScreenKind::ManualClassEdit,
                                                ScreenKind::ManualShipEdit,  ScreenKind::ManualBaseEdit};
        static constexpr BOOL (CMainFrame::*kSwitches[])() = {
            &CMainFrame::SwitchToManualEditView,      &CMainFrame::SwitchToManualAirEditView,
            &CMainFrame::SwitchToManualCorpsEditView, &CMainFrame::SwitchToManualClassEditView,
            &CMainFrame::SwitchToManualShipEditView,  &CMainFrame::SwitchToManualBaseEditView};
        const int page = StepCode(step) - StepCode(TurnStep::ScenarioEditorHub);
        Screen(frame, kKinds[page], page == 0 ? TurnStep::TurnStart : TurnStep::ScenarioEditorHub, [&] { (frame.*kSwitches[page])(); });
    }

    // ---- the turn's screens
    static void TurnStart(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM) {
        StartStandInTurn();
        OpenTurn(doc);
        TurnStepMenu(frame);
        // The event screen runs the Allied production and reports on it; a program without the
        // screen runs the production here and drops its news.
        if (!HasScreen(ScreenKind::Event)) {
            CTamrelDoc::AlliedTurnNews news;
            RunAlliedTurnStartProduction(doc, frame.m_pAlliedPlayer, news);
        }
        Screen(frame, ScreenKind::Event, TurnStep::Diplomacy,
               [&] { frame.SwitchToEventView(); });
    }
    static void Diplomacy(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM) {
        Header(doc).m_nPhase = TurnPhase::Diplomacy;
        Screen(frame, ScreenKind::Diplomacy, TurnStep::TechnologyDevelopment,
               [&] { frame.SwitchToDiplomacyView(0); });
    }
    static void Technology(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM) {
        if (Skipped(frame, CFTECHNOLOGYDEVELOPMENTSKIP, TurnStep::AirDevelopmentFirst)) return;
        Header(doc).m_nPhase = TurnPhase::TechnologyDevelopment;
        Screen(frame, ScreenKind::TechnologyDevelopment, TurnStep::AirDevelopmentFirst,
               [&] { frame.SwitchToTechnologyDevelopmentView(); });
    }
    static void AirDevelopment(CMainFrame& frame, CTamrelDoc& doc, TurnStep step, LPARAM) {
        const bool first = step == TurnStep::AirDevelopmentFirst;
        const TurnStep next = first ? TurnStep::AirDevelopmentSecond : TurnStep::TankDevelopment;
        if (Skipped(frame, AIRDEVELOPMENTSKIP, next)) return;
        const int screen = first ? 0 : 1;
        Header(doc).m_nPhase = screen == 0 ? TurnPhase::AirDevelopmentFirst : TurnPhase::AirDevelopmentSecond;
        Screen(frame, ScreenKind::AirDevelopment, next, [&] { frame.SwitchToAirDevelopmentView(screen); },
               ServiceName(first));
    }
    static void TankDevelopment(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM) {
        if (Skipped(frame, CFTANKDEVELOPMENTSKIP, TurnStep::ClassDevelopment)) return;
        Header(doc).m_nPhase = TurnPhase::TankDevelopment;
        Screen(frame, ScreenKind::TankDevelopment, TurnStep::ClassDevelopment,
               [&] { frame.SwitchToTankDevelopmentView(); });
    }
    static void ClassDevelopment(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM) {
        if (Skipped(frame, CFCLASSDEVELOPMENTSKIP, TurnStep::Mining)) return;
        Header(doc).m_nPhase = TurnPhase::ClassDevelopment;
        Screen(frame, ScreenKind::ClassDevelopment, TurnStep::Mining,
               [&] { frame.SwitchToClassDevelopmentView(); });
    }
    static void Mining(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM) {
        // Recorded every turn, the skipped mining screen too: the charts read the records.
        doc.RecordTurnStatistics();
        Header(doc).m_nPhase = TurnPhase::Statistics;
        if (Skipped(frame, CFMINEPRODUCTSKIP, TurnStep::Processing)) return;
        Header(doc).m_nPhase = TurnPhase::Mining;
        Screen(frame, ScreenKind::MineProduct, TurnStep::Processing,
               [&] { frame.SwitchToMineProductView(); });
    }
    static void Processing(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM) {
        if (Skipped(frame, CFMAKEPRODUCTSKIP, TurnStep::Mobilisation)) return;
        Header(doc).m_nPhase = TurnPhase::Processing;
        Screen(frame, ScreenKind::MakeProduct, TurnStep::Mobilisation,
               [&] { frame.SwitchToMakeProductView(); });
    }
    static void Mobilisation(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM) {
        if (Skipped(frame, INFANTORYPRODUCTSKIP, TurnStep::Shipyard)) return;
        if (!IsMobilisationTurn(Header(doc).m_nTurn)) {
            PostStep(frame, TurnStep::Shipyard);
            return;
        }
        Screen(frame, ScreenKind::InfPro, TurnStep::Shipyard,
               [&] { frame.SwitchToInfProView(); });
    }
    static void Shipyard(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM) {
        if (Skipped(frame, SHIPBUILDSKIP, TurnStep::NavyAirProduction)) return;
        Screen(frame, ScreenKind::ShipBuild, TurnStep::NavyAirProduction, [&] {
            frame.SwitchToShipBuildView();
            frame.RefreshAllWindows();
        });
    }
    static void AirProduction(CMainFrame& frame, CTamrelDoc& doc, TurnStep step, LPARAM) {
        const bool navy = step == TurnStep::NavyAirProduction;
        const TurnStep next = navy ? TurnStep::ArmyAirProduction : TurnStep::TankProduction;
        if (Skipped(frame, AIRPRODUCTSKIP, next)) return;
        // A lost plant shows the main map instead; both screens are needed.
        if (HasScreen(ScreenKind::AirProduct) && HasScreen(ScreenKind::MainMap)) {
            if (navy)
                frame.StartNavyAirProduction();
            else
                frame.StartArmyAirProduction();
            frame.RefreshAllWindows();
            return;
        }
        Header(doc).m_nPhase = navy ? TurnPhase::NavyAircraft : TurnPhase::ArmyAircraft;
        RunScreenStandIn(ScreenKind::AirProduct, ServiceName(navy));
        PostStep(frame, next);
    }
    static void TankProduction(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM) {
        if (Skipped(frame, CFTANKPRODUCTSKIP, TurnStep::PatrolPhase)) return;
        Header(doc).m_nPhase = TurnPhase::TankProduction;
        Screen(frame, ScreenKind::TankProduct, TurnStep::PatrolPhase,
               [&] { frame.SwitchToTankProductView(); });
    }

    // ---- the phases on the main map
    // The map of the phase with its normal ground and no patrol circles.
    static void ShowNormalMap(CMainFrame& frame) {
        if (IMainMapScreen* map = frame.GetMainMapScreen()) map->ShowNormalMap();
    }
    static void PatrolPhase(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM) {
        doc.UpdateBaseMorale();
        doc.UpdateCombatUnitFactor();
        Header(doc).m_nPhase = TurnPhase::Patrol;
        frame.RefreshAllWindows();
        doc.UpdateFleetDetection();
        doc.m_BaseArray.MarkBattleBasesScouted();
        MenuByPhase(frame);
        frame.SwitchToMainMap();
        ShowNormalMap(frame);
        if (CheckFlags[CFPATROLSKIP]) {
            PostStep(frame, TurnStep::OperationPhase);
            return;
        }
        frame.ShowPhaseNotice();
    }
    static void OperationPhase(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM) {
        const bool alliedFirst = OpenOperationPhase(doc);
        MenuByPhase(frame);
        ShowNormalMap(frame);
        if (CheckFlags[CFOPERATIONSKIP]) {
            PostStep(frame, TurnStep::RouteNavigationPhase);
            return;
        }
        frame.ShowPhaseNotice();
        frame.RefreshAllWindows();
        if (alliedFirst) frame.RunAlliedOperations();
    }
    static void RouteNavigation(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM) {
        if (Skipped(frame, CFRUTEPHASESKIP, TurnStep::MaterialsPhase)) return;
        Header(doc).m_nPhase = TurnPhase::RouteNavigation;
        frame.RefreshAllWindows();
        if (IMainMapScreen* map = frame.GetMainMapScreen()) map->RefreshBoard();
        MenuByPhase(frame);
        frame.ShowPhaseNotice();
        PostStep(frame, TurnStep::RouteMove);
    }
    // One force of the route phase moves, or none is left and the materials phase follows.
    static void RouteMove(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM) {
        IMainMapScreen* map = frame.GetMainMapScreen();
        const RoutePhaseStep step = ExecuteNextMove(doc, map && map->GetNavigationFlag(), frame.m_pAlliedPlayer);
        if (step.alliedMovesBegin && map) {
            map->SetNavigationFlag(1);
            map->RefreshBoard();
        }
        if (step.next) PostStep(frame, *step.next, reinterpret_cast<LPARAM>(step.force));
    }
    static void MaterialsPhase(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM) {
        if (IMainMapScreen* map = frame.GetMainMapScreen()) {
            if (map->GetNavigationFlag()) map->SetNavigationFlag(0);
            map->RefreshBoard();
        }
        frame.OfferRepair();
        Header(doc).m_nPhase = TurnPhase::Materials;
        frame.RefreshAllWindows();
        if (IMainMapScreen* map = frame.GetMainMapScreen()) map->SelectRailwayMapQuiet();
        frame.ShowPhaseNotice();
    }
    static void ConstructionPhase(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM) {
        Header(doc).m_nPhase = TurnPhase::Construction;
        if (IMainMapScreen* map = frame.GetMainMapScreen()) map->ShowRailwayMap();
        frame.ShowPhaseNotice();
    }
    static void PublicOrderPhase(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM) {
        Header(doc).m_nPhase = TurnPhase::PublicOrder;
        frame.RefreshAllWindows();
        if (IMainMapScreen* map = frame.GetMainMapScreen()) map->SelectNormalMapQuiet();
        frame.ShowPhaseNotice();
        frame.CheckUprisings();
        PostStep(frame, TurnStep::MaintenancePhase);
    }
    static void MaintenancePhase(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM) {
        Header(doc).m_nPhase = TurnPhase::Maintenance;
        frame.RefreshAllWindows();
        if (IMainMapScreen* map = frame.GetMainMapScreen()) map->SelectNormalMapQuiet();
        frame.ShowPhaseNotice();
    }
    static void SpecialMissions(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM) {
        Header(doc).m_nPhase = TurnPhase::SpecialMissions;
        frame.RefreshAllWindows();
        TurnStepMenu(frame);
        frame.SwitchToSSOperationView(0);
    }
    static void ScenarioEnd(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM) {
        const int result = doc.CheckScenarioEnd();
        if (result == ScenarioEnd::kGoesOn) {
            PostCommand(frame, ID_TURN_END);
            return;
        }
        if (result == ScenarioEnd::kLastTurn && Header(doc).m_bCampaignCapable) {
            Notice question;
            question.style = 1;
            question.caption = "継続";
            question.text = "シナリオの最終ターンが終了しました。\nこのシナリオをキャンペーンシナリオへ移行しますか？";
            if (ShowNotice(question) == kNoticeYes) {
                doc.ConvertToCampaign();
                PostCommand(frame, ID_TURN_END);
                return;
            }
        }
        PostStep(frame, TurnStep::Ending, result);
    }
    static void Ending(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM lParam) {
        frame.SwitchToEndingView(static_cast<int>(lParam));
        // The game is over: the title's menu, to start a new scenario or load a game.
        frame.SetTitleMenu();
        frame.DrawMenuBar();
    }

    // ---- returns to the main map
    static void DiplomacyFromMenu(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM) {
        if (IsActive(frame, frame.m_pDiplomacyView))
            frame.ReturnFromDiplomacyView();
        else
            MenuByPhase(frame);
    }
    static void BackToMap(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM) {
        MenuByPhase(frame);
        frame.ReturnToMainMap();
    }
    static void UsaMapClosed(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM) {
        MenuByPhase(frame);
        if (!frame.BringBackMainMap()) return;
        if (IMainMapScreen* map = frame.GetMainMapScreen()) map->StartScreenTransition(kTransitionUsaMapClosed);
    }
    // A battle or raid screen's end: the first delivery, with the screen still active, starts the
    // map's wipe; the second, from the map, does the after-work.
    static void AirMissionEnd(CMainFrame& frame, CTamrelDoc&, TurnStep step, LPARAM) {
        switch (step) {
        case TurnStep::AirCombatOver:
            if (IsActive(frame, frame.m_pDogFightView)) return frame.ReturnFromDogFightView();
            break;
        case TurnStep::FleetRaidOver:
            if (IsActive(frame, frame.m_pBombingForceView)) return frame.ReturnFromBombingForceView();
            break;
        case TurnStep::BaseRaidOver:
        case TurnStep::AirborneLandingOver:
            if (IsActive(frame, frame.m_pBombingBaseView)) return frame.ReturnFromBombingBaseView(step);
            break;
        default:
            break;
        }
        // No strike group is held: nothing is in the air, and the action ends.
        if (!frame.AirMission().m_pRaid) {
            DebugTrace(0, "航空作戦: 編隊がありません");
            EndAction(frame);
            return;
        }
        switch (step) {
        case TurnStep::StrikeArrival:
            return frame.AirMission().ArriveStrike();
        case TurnStep::Interception:
            return frame.AirMission().RunOverTarget();
        case TurnStep::AirCombatOver:
            return frame.AirMission().AfterAirCombat();
        case TurnStep::FleetRaidOver:
        case TurnStep::BaseRaidOver:
            return frame.AirMission().AfterRaid();
        case TurnStep::AirborneLanding:
            return frame.Airborne().AfterAirborneDrop();
        case TurnStep::AirborneLandingOver:
            return frame.AirMission().AfterRaidLanding();
        default: return EndAction(frame);
        }
    }
    // A counter-attack at a meeting of fleets is over: the map takes up the move it interrupted,
    // which ends with TurnStep::MoveOver; with no move left to take up, the move is over now.
    static void AirStrikeContinue(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM) {
        if (IMainMapScreen* map = frame.GetMainMapScreen(); map && map->AfterAirStrikeContinue()) return;
        PostStep(frame, TurnStep::MoveOver);
    }
    static void BattleEnd(CMainFrame& frame, CTamrelDoc&, TurnStep step, LPARAM lParam) {
        switch (step) {
        case TurnStep::LandBattleOver:
            if (IsActive(frame, frame.m_pLandBattleView))
                return frame.ReturnFromLandBattleView(static_cast<int>(lParam));
            break;
        case TurnStep::BombardmentOver:
            if (IsActive(frame, frame.m_pLandCannonView)) return frame.ReturnFromLandCannonView();
            break;
        case TurnStep::SeaBattleOver:
            // The battle hands over the forces it left without a ship; the frame passes them on.
            if (IsActive(frame, frame.m_pSeaBattleView))
                return frame.ReturnFromSeaBattleView(reinterpret_cast<CBasePointArray*>(lParam));
            break;
        case TurnStep::SubmarineBattleOver:
            if (IsActive(frame, frame.m_pSSBattleView))
                return frame.ReturnFromSSBattleView(reinterpret_cast<CBasePointArray*>(lParam));
            break;
        default:
            break;
        }
        // Back on the map after the land battle of an airborne drop: the group flies home.
        if (step == TurnStep::LandBattleOver && frame.AirMission().m_pRaid) return frame.AirMission().AfterRaid();
        // A battle's list of forces is the frame's to delete, even when its view is no longer there.
        if (step == TurnStep::SeaBattleOver || step == TurnStep::SubmarineBattleOver)
            delete reinterpret_cast<CBasePointArray*>(lParam);
        // Back on the map after a bombardment: it was one action of the operation phase.
        if (step == TurnStep::BombardmentOver) return EndAction(frame);
        // Back on the map after a battle that a force met on its way: the force moves on; with no
        // move left to take up, the move is over now.
        if (step == TurnStep::SeaBattleOver || step == TurnStep::SubmarineBattleOver) {
            if (IMainMapScreen* map = frame.GetMainMapScreen(); map && map->AfterBattleContinue()) return;
            PostStep(frame, TurnStep::MoveOver);
            return;
        }
        // Back on the map after a land battle: it was one action of the operation phase.
        EndAction(frame);
    }

    // ---- the operation phase
    static void PanelPatrol(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM lParam) {
        frame.AirMission().OrderPanelPatrol(reinterpret_cast<CBasePoint*>(lParam));
    }
    // The base's construction duty; OK sets it, or starts or gives up a railway.
    static void ConstructionDuty(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM lParam) {
        auto* base = dynamic_cast<CBase*>(reinterpret_cast<CBasePoint*>(lParam));
        if (base) CallFramePart(CMainFrame::s_parts, &FrameParts::railwayTaskDlg, &frame, *base);
    }
    // Materials moved by rail from the base to a neighbour, now or as a regular transport; the
    // frame is busy meanwhile and the map's marks go afterwards.
    static void MaterialMove(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM lParam) {
        auto* base = dynamic_cast<CBase*>(reinterpret_cast<CBasePoint*>(lParam));
        if (!base) return;
        frame.ClosePointPanels();
        frame.SetDialogBusy(1);
        CallFramePart(CMainFrame::s_parts, &FrameParts::materialMoveOrder, &frame, *base);
        frame.SetDialogBusy(0);
        if (IMainMapScreen* map = frame.GetMainMapScreen()) {
            map->MarkSelected(nullptr);
            map->MarkTarget(nullptr);
        }
    }
    // The order of the base's aircraft types; OK gives the base the new order.
    static void AirOrder(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM lParam) {
        auto* base = dynamic_cast<CBase*>(reinterpret_cast<CBasePoint*>(lParam));
        if (base) CallFramePart(CMainFrame::s_parts, &FrameParts::airOrderDlg, &frame, *base);
    }
    // The line scale's start and each end measured from it, chosen on the map.
    static void LineScale(CMainFrame& frame, CTamrelDoc&, TurnStep step, LPARAM lParam) {
        IMainMapScreen* map = frame.GetMainMapScreen();
        auto* object = reinterpret_cast<CBasePoint*>(lParam);
        if (!map || !object) return;
        if (step == TurnStep::ScaleStart)
            map->SetScaleStart(object);
        else
            map->ShowScaleDistance(object);
    }
    // The point panel's object: the first mark with no order pending, else the order's target.
    static void PanelMark(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM lParam) {
        IMainMapScreen* map = frame.GetMainMapScreen();
        if (!map) return;
        auto* object = reinterpret_cast<CBasePoint*>(lParam);
        if (frame.m_operation.PendingOrder() < 0)
            map->MarkSelected(object);
        else
            map->MarkTarget(object);
    }
    static void AirTarget(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM lParam) {
        frame.AirMission().ChooseAirTarget(reinterpret_cast<CBasePoint*>(lParam));
    }
    static void StrategicTarget(CMainFrame& frame, CTamrelDoc&, TurnStep step, LPARAM lParam) {
        frame.AirMission().RunStrategicTargetStep(step, lParam);
    }
    // The pop-up's command goes to its order. A command its order cannot take (a code the pop-up
    // does not have, an object the order is not for) ends the order; an order start-up did not
    // install tells the player first.
    static void OperationCommand(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM lParam) {
        if (const auto* source = reinterpret_cast<const IOperationCommandSource*>(lParam)) {
            const int command = source->GetCommandCode();
            CBasePoint* object = source->GetCommandObject();
            // The panel takes the pop-up with it: read it first.
            frame.ClosePointPanels();
            if (OperationOrderTable::Run(frame, command, object)) return;
            if (OperationOrderTable::RowOf(command) && !OperationOrderTable::RunnerOf(command))
                RunPartNotInstalled("OperationOrderTable");
        }
        frame.m_operation.ClearPendingOrder();
    }
    static void ForceOrganize(CMainFrame& frame, CTamrelDoc&, TurnStep step, LPARAM lParam) {
        frame.ForceOrganize().RunForceOrganizeStep(step, lParam);
    }
    static void NextOperation(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM) { frame.NextOperationStep(); }
    static void MoveOver(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM) {
        if (IMainMapScreen* map = frame.GetMainMapScreen()) map->AnimateForceMove(nullptr);
        frame.m_operation.ClearPendingOrder();
        const int phase = Header(doc).m_nPhase;
        if (phase == TurnPhase::Operation)
            frame.NextOperationStep();
        else if (phase == TurnPhase::RouteNavigation)
            PostStep(frame, TurnStep::RouteMove);
    }
    // The computer's air mission launches; the order is this step's. One whose source or target
    // went (a fleet sunk, a base taken off) since it was posted flies nothing: the action ends.
    static void AlliedAirMission(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM lParam) {
        const std::unique_ptr<AirMissionOrder> order = TakePostedOrder<AirMissionOrder>(lParam);
        if (!order || !order->organiser || !IsAirMissionOrderLive(doc, *order)) {
            EndAlliedAction(frame);
            return;
        }
        frame.AirMission().LaunchAlliedAirMission(order.get());
    }
    // Only the pointers are compared: nothing an order names is read before it is known live.
    static bool IsAirMissionOrderLive(const CTamrelDoc& doc, const AirMissionOrder& order) {
        const CBasePoint* source = order.organiser->GetSource();
        if (!source || !doc.IsLiveObject(source)) return false;
        return !order.target || doc.IsLiveObject(order.target);
    }
    // The Allied units moved already: the operation phase goes on.
    static void AlliedLandMove(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM) { EndAlliedAction(frame); }
    // An Allied land force attacks a Japanese base; the order is this step's, its units the attack's.
    static void AlliedLandAttack(CMainFrame& frame, CTamrelDoc& doc, TurnStep step, LPARAM lParam) {
        const std::unique_ptr<LandAttackOrder> order = TakePostedOrder<LandAttackOrder>(lParam);
        // Over a road, paratroops may open the attack: the drop then carries the attack's units
        // with it and the battle opens where it lands. The computer player runs the thinking and
        // holds its answer to the step it posted; without one no drop is tried.
        if (step == TurnStep::AlliedInvasion && order && IsLiveAttack(doc, *order) && frame.m_pAlliedPlayer &&
            frame.m_pAlliedPlayer->ThinkAirborneOperation(*order)) {
            doc.m_HistoryArray.AddEntry(CHistory::kLandDefence, order->target);
            return;
        }
        // The starter owns the units; without one they go with the order.
        const FrameParts& parts = CMainFrame::s_parts;
        CCorpsListPlus* units = order && parts.alliedLandAttack ? order->units.release() : nullptr;
        if (!order || !CallFramePart(parts, &FrameParts::alliedLandAttack, frame, step == TurnStep::AlliedLanding,
                                     units, order->source, order->target))
            EndAlliedAction(frame);
    }
    // The Allied garrison resumes the battle carried over at the base in lParam.
    static void AlliedLandBattle(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM lParam) {
        if (!CallFramePart(CMainFrame::s_parts, &FrameParts::alliedBattleResume, frame,
                           reinterpret_cast<CBase*>(lParam)))
            EndAlliedAction(frame);
    }
    // An Allied fleet shells a Japanese base; the order is this step's.
    static void AlliedBombardment(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM lParam) {
        const std::unique_ptr<BombardmentOrder> order = TakePostedOrder<BombardmentOrder>(lParam);
        if (!order ||
            !CallFramePart(CMainFrame::s_parts, &FrameParts::alliedBombardment, frame, order->fleet, order->target))
            EndAlliedAction(frame);
    }
    static void AlliedSeaMove(CMainFrame& frame, CTamrelDoc& doc, TurnStep, LPARAM lParam) {
        frame.m_operation.MarkAlliedAction();
        AnimateMove(frame, doc, TurnStep::AnimateMove, lParam);
    }
    // The map moves the force in lParam and posts MoveOver at the end; with no map the move is over.
    static void AnimateMove(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM lParam) {
        auto* force = reinterpret_cast<CBasePoint*>(lParam);
        IMainMapScreen* map = frame.GetMainMapScreen();
        if (!map || !force) {
            PostStep(frame, TurnStep::MoveOver);
            return;
        }
        map->AnimateForceMove(force);
    }
    // One patrol of the patrol phase (lParam: its organiser, the frame's to delete) flies; the
    // phase end then goes on with the next one.
    static void PatrolFlight(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM lParam) {
        frame.AirMission().FlyPatrol(std::unique_ptr<CAirOrganize>(reinterpret_cast<CAirOrganize*>(lParam)));
        PostCommand(frame, ID_PHASE_END);
    }

    // ---- the scenario screens and the map screen
    static void ScenarioInfo(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM lParam) {
        frame.SwitchToSinarioInfoView(static_cast<int>(lParam));
    }
    static void ScenarioChosen(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM lParam) {
        frame.CloseAllPopups();
        frame.LoadChosenScenario(static_cast<int>(lParam));
    }
    static void LeaveScenarioScreens(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM) {
        frame.LeaveScenarioScreens();
        if (frame.IsMainMapActive())
            frame.SetMenuByPhase();
        else
            frame.SetTitleMenu();
        frame.DrawMenuBar();
    }
    static void LoadedGame(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM) {
        StartStandInTurn();
        MenuByPhase(frame);
        frame.ResetToMainMap();
    }
    static void MapScreen(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM) {
        MenuByPhase(frame);
        frame.ReturnToMapScreen();
    }
    static void CheckFlagView(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM lParam) {
        const auto* viewClass = reinterpret_cast<const CRuntimeClass*>(lParam);
        CView* active = frame.GetActiveView();
        if (viewClass && active && active->IsKindOf(viewClass)) PostStep(*active, TurnStep::CheckFlagView);
    }
    static void EnableLargeMap(CMainFrame& frame, CTamrelDoc&, TurnStep, LPARAM lParam) {
        if (frame.m_pLargeMapFrame) frame.m_pLargeMapFrame->EnableWindow(lParam != 0);
    }
};

// Every step the frame acts on; the turn's own steps come first, in the order a turn runs them.
// Every other code belongs to other windows, and one of them that reaches the frame is traced as
// a step without a handler.
const CTurnSteps::Row CTurnSteps::kTable[] = {
    // the start of a game
    {TurnStep::ScenarioChosen, &CTurnSteps::ScenarioChosen},
    {TurnStep::NewGame, &CTurnSteps::NewGame},
    {TurnStep::StartDialogs, &CTurnSteps::StartDialogs},
    {TurnStep::ScenarioEditorHub, TurnStep::ScenarioEditorBase, &CTurnSteps::ScenarioEditor},
    // the turn
    {TurnStep::TurnStart, &CTurnSteps::TurnStart},
    {TurnStep::Diplomacy, &CTurnSteps::Diplomacy},
    {TurnStep::TechnologyDevelopment, &CTurnSteps::Technology},
    {TurnStep::AirDevelopmentFirst, TurnStep::AirDevelopmentSecond, &CTurnSteps::AirDevelopment},
    {TurnStep::TankDevelopment, &CTurnSteps::TankDevelopment},
    {TurnStep::ClassDevelopment, &CTurnSteps::ClassDevelopment},
    {TurnStep::Mining, &CTurnSteps::Mining},
    {TurnStep::Processing, &CTurnSteps::Processing},
    {TurnStep::Mobilisation, &CTurnSteps::Mobilisation},
    {TurnStep::Shipyard, &CTurnSteps::Shipyard},
    {TurnStep::NavyAirProduction, TurnStep::ArmyAirProduction, &CTurnSteps::AirProduction},
    {TurnStep::TankProduction, &CTurnSteps::TankProduction},
    {TurnStep::PatrolPhase, &CTurnSteps::PatrolPhase},
    {TurnStep::OperationPhase, &CTurnSteps::OperationPhase},
    {TurnStep::RouteNavigationPhase, &CTurnSteps::RouteNavigation},
    {TurnStep::RouteMove, &CTurnSteps::RouteMove},
    {TurnStep::MaterialsPhase, &CTurnSteps::MaterialsPhase},
    {TurnStep::ConstructionPhase, &CTurnSteps::ConstructionPhase},
    {TurnStep::PublicOrderPhase, &CTurnSteps::PublicOrderPhase},
    {TurnStep::MaintenancePhase, &CTurnSteps::MaintenancePhase},
    {TurnStep::SpecialMissionPhase, &CTurnSteps::SpecialMissions},
    {TurnStep::TurnEnd, &CTurnSteps::ScenarioEnd},
    {TurnStep::Ending, &CTurnSteps::Ending},
    // the patrol phase's flights
    {TurnStep::AlliedPatrol, TurnStep::RegularPatrol, &CTurnSteps::PatrolFlight},
    // the operation phase: the player's orders and the command counter
    {TurnStep::PanelPatrol, &CTurnSteps::PanelPatrol},
    {TurnStep::PanelMaterialMove, &CTurnSteps::MaterialMove},
    {TurnStep::PanelConstruction, &CTurnSteps::ConstructionDuty},
    {TurnStep::PanelOrderChange, &CTurnSteps::AirOrder},
    {TurnStep::ScaleStart, TurnStep::ScaleEnd, &CTurnSteps::LineScale},
    {TurnStep::OperationCommand, &CTurnSteps::OperationCommand},
    {TurnStep::PanelMark, &CTurnSteps::PanelMark},
    {TurnStep::AirTarget, &CTurnSteps::AirTarget},
    {TurnStep::MoveMode, &CTurnSteps::ForceOrganize},
    {TurnStep::AddLeg, TurnStep::FinishPlot, &CTurnSteps::ForceOrganize},
    {TurnStep::AnimateMove, &CTurnSteps::AnimateMove},
    {TurnStep::MoveOver, &CTurnSteps::MoveOver},
    {TurnStep::NextOperation, &CTurnSteps::NextOperation},
    // air missions and battles
    {TurnStep::StrikeArrival, TurnStep::Interception, &CTurnSteps::AirMissionEnd},
    {TurnStep::AirCombatOver, &CTurnSteps::AirMissionEnd},
    {TurnStep::FleetRaidOver, TurnStep::AirborneLandingOver, &CTurnSteps::AirMissionEnd},
    {TurnStep::AirStrikeContinue, &CTurnSteps::AirStrikeContinue},
    {TurnStep::StrategicTargetChosen, TurnStep::StrategicTargetCancelled, &CTurnSteps::StrategicTarget},
    {TurnStep::LandBattleOver, TurnStep::SubmarineBattleOver, &CTurnSteps::BattleEnd},
    // the computer player's actions
    {TurnStep::AlliedInvasion, TurnStep::AlliedLanding, &CTurnSteps::AlliedLandAttack},
    {TurnStep::AlliedLandMove, &CTurnSteps::AlliedLandMove},
    {TurnStep::AlliedSeaMove, &CTurnSteps::AlliedSeaMove},
    {TurnStep::AlliedLandBattle, &CTurnSteps::AlliedLandBattle},
    {TurnStep::AlliedBombardment, &CTurnSteps::AlliedBombardment},
    {TurnStep::AlliedAirMission, &CTurnSteps::AlliedAirMission},
    // returns to the main map
    {TurnStep::DiplomacyClosed, &CTurnSteps::DiplomacyFromMenu},
    {TurnStep::BackToMap, &CTurnSteps::BackToMap},
    {TurnStep::UsaMapClosed, &CTurnSteps::UsaMapClosed},
    {TurnStep::GameLoaded, &CTurnSteps::LoadedGame},
    {TurnStep::MapScreen, &CTurnSteps::MapScreen},
    // the scenario screens, the maps and the developer's screens
    {TurnStep::ScenarioInfo, &CTurnSteps::ScenarioInfo},
    {TurnStep::LeaveScenarioScreens, &CTurnSteps::LeaveScenarioScreens},
    {TurnStep::EditedRoute, TurnStep::ClickForwarding, &CTurnSteps::MapRouteDisplay},
    {TurnStep::EditedRoutePoint, &CTurnSteps::MapRouteDisplay},
    {TurnStep::EnableLargeMap, &CTurnSteps::EnableLargeMap},
    {TurnStep::CheckFlagView, &CTurnSteps::CheckFlagView},
};

CTurnSteps::Handler CTurnSteps::Find(int code) {
    for (const Row& row : kTable)
        if (code >= StepCode(row.first) && code <= StepCode(row.last)) return row.handler;
    return nullptr;
}

LRESULT CMainFrame::OnTrigger(WPARAM wParam, LPARAM lParam) {
    const int code = static_cast<int>(wParam);
    CTurnSteps::Handler handler = CTurnSteps::Find(code);
    if (!handler) {
        CString step;
        step.Format("ステップ%d", code);
        RunStepStandIn(StepStandIn::StepWithoutHandler, step);
        return 0;
    }
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return 0;
    const CSinarioHeader& h = doc->m_SinarioHeader;
    switch (m_stepBound.Check(code, h.m_nTurn, h.m_nPhase)) {
    case CStepRunBound::kRun:
        break;
    case CStepRunBound::kStopNow: {
        CString text;
        text.Format("ステップ%dが繰り返し続くため止めました", code);
        DebugTrace(0, text);
        ShowNotice("お知らせ", text);
        return 0;
    }
    case CStepRunBound::kStopped:
        return 0;
    }
    handler(*this, *doc, ToTurnStep(code), lParam);
    return 0;
}

void CMainFrame::SetMenuByPhase() { SetMainMapMenu(); }

void CMainFrame::NextOperationStep() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    CSinarioHeader& h = doc->m_SinarioHeader;
    if (h.m_nPhase != TurnPhase::Operation) return;
    SetStepRunning(0);
    IMainMapScreen* map = GetMainMapScreen();
    if (map && map->GetNavigationFlag()) {
        map->SetNavigationFlag(0);
        map->RefreshBoard();
    }
    // The second action of a cycle uses up its command: the player's when the Allies act first.
    const bool secondOfCycle = h.m_bAlliedInitiative ? m_operation.PlayerActed() : !m_operation.PlayerActed();
    if (secondOfCycle) {
        // A count already at 0 (a header without commands) ends the phase too.
        if (--h.m_nCommandsLeft <= 0) {
            h.m_nCommandsLeft = 0;
            EndOperationPhase();
            return;
        }
        h.UpdateOpeningSurprise();
        if (map) map->RefreshBoard();
    }
    if (m_operation.PlayerActed()) {
        RunAlliedOperations();
        return;
    }
    if (m_bPhaseEndRequested) {
        m_operation.MarkPlayerAction();
        PostStep(*this, TurnStep::NextOperation);
        return;
    }
    if (CMenu* bar = GetMenu()) bar->EnableMenuItem(ID_SKIP, MF_BYCOMMAND | MF_ENABLED);
    DrawMenuBar();
}

void CMainFrame::LoadChosenScenario(int number) {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    if (DeveloperMode && doc->LoadScenarioNumber(kDeveloperScenario)) {
        PostStep(*this, TurnStep::NewGame);
        return;
    }
    CString damage;
    // A file that holds no world yet (a scenario still being made: its header and types alone) is
    // not started either; the information screen shows it without its figures.
    CScenarioHead head;
    if (head.ReadScenario(number) && doc->LoadScenarioNumber(number, &damage)) {
        PostStep(*this, TurnStep::NewGame);
        return;
    }
    // The game does not start from whatever the document held before: the selection stays.
    CString text;
    if (head.HoldsNoWorld())
        text.Format("シナリオ%dはデータ作成中のため、まだ開始できません", number);
    else if (damage.IsEmpty())
        text.Format("シナリオ%dのファイルを読み込めませんでした", number);
    else
        text = damage;
    ShowNotice("シナリオ", text);
}
