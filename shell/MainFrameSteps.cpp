// The turn engine: every step of the turn arrives at the main frame as TRIGGER with its code, and
// one table sends each code to its handler. A step sets the phase, switches the screen, runs a rule
// of the document, or posts the next code; screens and dialogs post the next code when they end.
// Steps whose screens or rules the game does not have yet go through the stand-in table
// (shell/StepStandIns.h) and then on as they do when there is nothing to do.
#include <initializer_list>
#include <memory>

#include "core/CheckFlags.h"
#include "core/DebugTrace.h"
#include "core/Notice.h"
#include "document/AlliedBombardmentRecord.h"
#include "document/RoutePhaseMove.h"
#include "document/ScenarioHead.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/TurnDate.h"
#include "platform/Menu.h"
#include "platform/View.h"
#include "platform/WindowDefs.h"
#include "resources/ResourceIds.h"
#include "shell/CommandCountDlg.h"
#include "shell/MainFrame.h"
#include "shell/MainMapScreen.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScreenViewRegistry.h"
#include "shell/StepStandIns.h"
#include "shell/TamrelApp.h"

namespace {

constexpr int kPhaseTurnStart = 0;
constexpr int kPhaseDiplomacy = 50;
constexpr int kPhaseTechnology = 101;
constexpr int kPhaseAirDevelopmentFirst = 102;
constexpr int kPhaseAirDevelopmentSecond = 103;
constexpr int kPhaseTankDevelopment = 104;
constexpr int kPhaseClassDevelopment = 105;
constexpr int kPhaseStatistics = 200;
constexpr int kPhaseNavyAircraft = 205;
constexpr int kPhaseArmyAircraft = 206;
constexpr int kPhaseTankProduction = 207;
constexpr int kPhasePatrol = 300;
constexpr int kPhaseOperation = 400;
constexpr int kPhaseRouteNavigation = 500;
constexpr int kPhaseMaterials = 600;
constexpr int kPhaseConstruction = 700;
constexpr int kPhasePublicOrder = 800;
constexpr int kPhaseMaintenance = 900;
constexpr int kPhaseSpecialMissions = 950;

constexpr UINT kPhaseEndCommand = 32840;
constexpr UINT kTurnEndCommand = 32813;
constexpr UINT kSkipCommand = 32846;

// The player has been told this route phase that the Allied fleets hold their course.
bool s_bAlliedFleetsHeld = false;

// The third period of December 1941: Japan always acts first.
constexpr int kOpeningSurpriseTurn = 2;
// The developer's own scenario file, tried before the chosen one in developer mode.
constexpr int kDeveloperScenario = 16;
// The end-of-scenario check: the game goes on, or the last turn is over.
constexpr int kScenarioGoesOn = -1;
constexpr int kLastTurnOver = 4;

// The map's wipe after the US-mainland map, which posts nothing.
constexpr int kTransitionUsaMapClosed = 15;

void Post(CMainFrame& frame, int code, LPARAM lParam = 0) {
    frame.PostMessage(GetTriggerMessage(), static_cast<WPARAM>(code), lParam);
}

void PostCommand(CMainFrame& frame, UINT command) { frame.PostMessage(WM_COMMAND, command, 0); }

bool HasScreen(ScreenKind kind) { return FindScreenView(kind) != nullptr; }

bool IsActive(const CMainFrame& frame, const CView* view) { return view && frame.GetActiveView() == view; }

// The skip flag of a step: the next code is posted and the phase stays as it was.
bool Skipped(CMainFrame& frame, int checkFlag, int next) {
    if (!CheckFlags[checkFlag]) return false;
    Post(frame, next);
    return true;
}

} // namespace

// The handlers of the step table. A friend of the frame: the steps use its screen helpers.
class CTurnSteps {
public:
    using Handler = void (*)(CMainFrame& frame, CTamrelDoc& doc, int code, LPARAM lParam);
    struct Row {
        int first;
        int last;
        Handler handler;
    };
    static const Row kTable[];

    static Handler Find(int code);

private:
    static CSinarioHeader& Header(CTamrelDoc& doc) { return doc.m_SinarioHeader; }

    // A screen of the turn: shown when the game has it, else its stand-in and the next code.
    template <class TSwitch> static void Screen(CMainFrame& frame, ScreenKind kind, int next, TSwitch&& show) {
        if (HasScreen(kind)) {
            show();
            return;
        }
        RunScreenStandIn(kind);
        Post(frame, next);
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
        if (frame.GetTamrelDoc()->m_SinarioHeader.m_nPhase != kPhaseOperation) return;
        frame.m_bStepRunning = 1;
        frame.NextOperationStep();
    }
    static void EndAlliedAction(CMainFrame& frame) {
        frame.m_bPlayerActed = 0;
        EndAction(frame);
    }

public:
    // ---- the route editors' marks
    // ---- the route editors' marks on the main map, while it is the active view: the route (5),
    // the window its clicks go to (6) and its highlighted point (8)
    static void MapRouteDisplay(CMainFrame& frame, CTamrelDoc&, int code, LPARAM lParam) {
        IMainMapScreen* map = frame.IsMainMapActive() ? frame.GetMainMapScreen() : nullptr;
        if (!map) return;
        if (code == 5)
            map->SetEditedRoute(reinterpret_cast<const CRute*>(lParam));
        else if (code == 6)
            map->SetClickForwardingWindow(reinterpret_cast<CWnd*>(lParam));
        else
            map->SetEditedRoutePoint(static_cast<int>(lParam));
    }

    // ---- the start of a game
    static void NewGame(CMainFrame& frame, CTamrelDoc& doc, int, LPARAM) {
        doc.SetupNewGame();
        CSinarioHeader& h = Header(doc);
        h.m_bLandCountAll = 0;
        h.m_nAllianceMorale = 0;
        h.m_nNewGameValue = 5;
        h.ResetHitRateLevels();
        // The settings screen posts 10 when the player is done.
        frame.SwitchToOptionView();
    }
    static void StartDialogs(CMainFrame& frame, CTamrelDoc& doc, int, LPARAM) {
        CSinarioHeader& h = Header(doc);
        h.m_nEndingBaseReference = doc.m_BaseArray.CountJapaneseBases();
        const FrameParts& parts = CMainFrame::s_parts;
        if (h.m_nSinarioType == 1 && parts.fleetRedeployDlg) parts.fleetRedeployDlg(&frame);
        if (h.m_nSinarioNumber == 7 && parts.shipClassChoiceDlg) parts.shipClassChoiceDlg(&frame);
        if (parts.historySettings) parts.historySettings(&frame, nullptr);
        CCommandCountDlg commands(&frame);
        commands.DoModal();
        h.m_nCommandsPerTurn = commands.m_nResult;
        Notice question;
        question.style = 1;
        question.defaultButton = kNoticeNo;
        question.text = "シナリオエディターを使用しますか？\n\n警告：シナリオエディターを使用すると\n　　　エンディン"
                        "グメッセージが表示されなくなります\n　　　最初は使用しないで";
        if (ShowNotice(question) == kNoticeYes) {
            doc.SnapshotMasterData();
            Post(frame, 38);
        } else {
            Post(frame, 11);
        }
    }
    static void ScenarioEditor(CMainFrame& frame, CTamrelDoc&, int code, LPARAM) {
        // Without the hub the editor is over; without a page, back to the hub.
        static constexpr ScreenKind kKinds[] = {ScreenKind::ManualEdit,      ScreenKind::ManualAirEdit,
                                                ScreenKind::ManualCorpsEdit, ScreenKind::ManualClassEdit,
                                                ScreenKind::ManualShipEdit,  ScreenKind::ManualBaseEdit};
        static constexpr BOOL (CMainFrame::*kSwitches[])() = {
            &CMainFrame::SwitchToManualEditView,      &CMainFrame::SwitchToManualAirEditView,
            &CMainFrame::SwitchToManualCorpsEditView, &CMainFrame::SwitchToManualClassEditView,
            &CMainFrame::SwitchToManualShipEditView,  &CMainFrame::SwitchToManualBaseEditView};
        const int page = code - 38;
        Screen(frame, kKinds[page], page == 0 ? 11 : 38, [&] { (frame.*kSwitches[page])(); });
    }

    // ---- the turn's screens
    static void TurnStart(CMainFrame& frame, CTamrelDoc& doc, int, LPARAM) {
        CSinarioHeader& h = Header(doc);
        h.m_nCpuMode = RandomBelow(100) / 50;
        doc.m_Weather.UpdateTurn(h);
        doc.ComputeIntelligenceRate();
        h.m_nPhase = kPhaseTurnStart;
        TurnStepMenu(frame);
        Screen(frame, ScreenKind::Event, 12, [&] { frame.SwitchToEventView(); });
    }
    static void Diplomacy(CMainFrame& frame, CTamrelDoc& doc, int, LPARAM) {
        Header(doc).m_nPhase = kPhaseDiplomacy;
        Screen(frame, ScreenKind::Diplomacy, 13, [&] { frame.SwitchToDiplomacyView(0); });
    }
    static void Technology(CMainFrame& frame, CTamrelDoc& doc, int, LPARAM) {
        if (Skipped(frame, CFTECHNOLOGYDEVELOPMENTSKIP, 15)) return;
        Header(doc).m_nPhase = kPhaseTechnology;
        Screen(frame, ScreenKind::TechnologyDevelopment, 15, [&] { frame.SwitchToTechnologyDevelopmentView(); });
    }
    static void AirDevelopment(CMainFrame& frame, CTamrelDoc& doc, int code, LPARAM) {
        const int next = code + 1;
        if (Skipped(frame, AIRDEVELOPMENTSKIP, next)) return;
        const int screen = code == 15 ? 0 : 1;
        Header(doc).m_nPhase = screen == 0 ? kPhaseAirDevelopmentFirst : kPhaseAirDevelopmentSecond;
        Screen(frame, ScreenKind::AirDevelopment, next, [&] { frame.SwitchToAirDevelopmentView(screen); });
    }
    static void TankDevelopment(CMainFrame& frame, CTamrelDoc& doc, int, LPARAM) {
        if (Skipped(frame, CFTANKDEVELOPMENTSKIP, 18)) return;
        Header(doc).m_nPhase = kPhaseTankDevelopment;
        Screen(frame, ScreenKind::TankDevelopment, 18, [&] { frame.SwitchToTankDevelopmentView(); });
    }
    static void ClassDevelopment(CMainFrame& frame, CTamrelDoc& doc, int, LPARAM) {
        if (Skipped(frame, CFCLASSDEVELOPMENTSKIP, 19)) return;
        Header(doc).m_nPhase = kPhaseClassDevelopment;
        Screen(frame, ScreenKind::ClassDevelopment, 19, [&] { frame.SwitchToClassDevelopmentView(); });
    }
    static void Mining(CMainFrame& frame, CTamrelDoc& doc, int, LPARAM) {
        RunStepStandIn(StepStandIn::TurnStatistics);
        Header(doc).m_nPhase = kPhaseStatistics;
        if (Skipped(frame, CFMINEPRODUCTSKIP, 25)) return;
        Screen(frame, ScreenKind::MineProduct, 25, [&] { frame.SwitchToMineProductView(); });
    }
    static void Processing(CMainFrame& frame, CTamrelDoc&, int, LPARAM) {
        if (Skipped(frame, CFMAKEPRODUCTSKIP, 26)) return;
        Screen(frame, ScreenKind::MakeProduct, 26, [&] { frame.SwitchToMakeProductView(); });
    }
    static void Mobilisation(CMainFrame& frame, CTamrelDoc& doc, int, LPARAM) {
        if (Skipped(frame, INFANTORYPRODUCTSKIP, 20)) return;
        CTurnDate date;
        date.SetTurn(Header(doc).m_nTurn);
        // Only the first period of a month mobilises.
        if (date.m_nPeriod != 1) {
            Post(frame, 20);
            return;
        }
        Screen(frame, ScreenKind::InfPro, 20, [&] { frame.SwitchToInfProView(); });
    }
    static void Shipyard(CMainFrame& frame, CTamrelDoc&, int, LPARAM) {
        if (Skipped(frame, SHIPBUILDSKIP, 21)) return;
        Screen(frame, ScreenKind::ShipBuild, 21, [&] {
            frame.SwitchToShipBuildView();
            frame.RefreshAllWindows();
        });
    }
    static void AirProduction(CMainFrame& frame, CTamrelDoc& doc, int code, LPARAM) {
        const int next = code + 1;
        if (Skipped(frame, AIRPRODUCTSKIP, next)) return;
        // A lost plant shows the main map instead; both screens are needed.
        if (HasScreen(ScreenKind::AirProduct) && HasScreen(ScreenKind::MainMap)) {
            if (code == 21)
                frame.StartNavyAirProduction();
            else
                frame.StartArmyAirProduction();
            frame.RefreshAllWindows();
            return;
        }
        Header(doc).m_nPhase = code == 21 ? kPhaseNavyAircraft : kPhaseArmyAircraft;
        RunStepStandIn(StepStandIn::AirProductionScreen);
        Post(frame, next);
    }
    static void TankProduction(CMainFrame& frame, CTamrelDoc& doc, int, LPARAM) {
        if (Skipped(frame, CFTANKPRODUCTSKIP, 24)) return;
        Header(doc).m_nPhase = kPhaseTankProduction;
        Screen(frame, ScreenKind::TankProduct, 24, [&] { frame.SwitchToTankProductView(); });
    }

    // ---- the phases on the main map
    // The map of the phase with its normal ground and no patrol circles.
    static void ShowNormalMap(CMainFrame& frame) {
        if (IMainMapScreen* map = frame.GetMainMapScreen()) map->ShowNormalMap();
    }
    static void PatrolPhase(CMainFrame& frame, CTamrelDoc& doc, int, LPARAM) {
        doc.UpdateBaseMorale();
        doc.UpdateCombatUnitFactor();
        Header(doc).m_nPhase = kPhasePatrol;
        frame.RefreshAllWindows();
        doc.UpdateFleetDetection();
        doc.m_BaseArray.MarkBattleBasesScouted();
        MenuByPhase(frame);
        frame.SwitchToMainMap();
        ShowNormalMap(frame);
        if (CheckFlags[CFPATROLSKIP]) {
            Post(frame, 27);
            return;
        }
        frame.ShowPhaseNotice();
    }
    static void OperationPhase(CMainFrame& frame, CTamrelDoc& doc, int, LPARAM) {
        CSinarioHeader& h = Header(doc);
        h.m_nPhase = kPhaseOperation;
        doc.UpdateFleetDetection();
        h.ResetOperationCommands();
        h.m_bAlliedInitiative = h.m_nTurn == kOpeningSurpriseTurn ? 0 : (RandomBelow(100) < 50 ? 1 : 0);
        h.UpdateOpeningSurprise();
        MenuByPhase(frame);
        ShowNormalMap(frame);
        if (CheckFlags[CFOPERATIONSKIP]) {
            Post(frame, 28);
            return;
        }
        frame.ShowPhaseNotice();
        frame.RefreshAllWindows();
        if (h.m_bAlliedInitiative) frame.RunAlliedOperations();
    }
    static void RouteNavigation(CMainFrame& frame, CTamrelDoc& doc, int, LPARAM) {
        if (Skipped(frame, CFRUTEPHASESKIP, 30)) return;
        Header(doc).m_nPhase = kPhaseRouteNavigation;
        s_bAlliedFleetsHeld = false;
        frame.RefreshAllWindows();
        if (IMainMapScreen* map = frame.GetMainMapScreen()) map->RefreshBoard();
        MenuByPhase(frame);
        frame.ShowPhaseNotice();
        Post(frame, 29);
    }
    // One force of the route phase moves (93), or none is left (30).
    static void RouteMove(CMainFrame& frame, CTamrelDoc& doc, int, LPARAM) {
        IMainMapScreen* map = frame.GetMainMapScreen();
        bool unplannedFleet = false;
        const RoutePhaseStep step = ExecuteNextMove(doc, map && map->GetNavigationFlag(), &unplannedFleet);
        if (step.alliedMovesBegin && map) {
            map->SetNavigationFlag(1);
            map->RefreshBoard();
        }
        // Told once a phase: the Allied fleets hold their course until their planner exists.
        if (unplannedFleet && !s_bAlliedFleetsHeld) {
            s_bAlliedFleetsHeld = true;
            RunStepStandIn(StepStandIn::AlliedRouteFleets);
        }
        if (step.code != 0) Post(frame, step.code, reinterpret_cast<LPARAM>(step.force));
    }
    static void MaterialsPhase(CMainFrame& frame, CTamrelDoc& doc, int, LPARAM) {
        if (IMainMapScreen* map = frame.GetMainMapScreen()) {
            if (map->GetNavigationFlag()) map->SetNavigationFlag(0);
            map->RefreshBoard();
        }
        frame.OfferRepair();
        Header(doc).m_nPhase = kPhaseMaterials;
        frame.RefreshAllWindows();
        if (IMainMapScreen* map = frame.GetMainMapScreen()) map->SelectRailwayMapQuiet();
        frame.ShowPhaseNotice();
    }
    static void ConstructionPhase(CMainFrame& frame, CTamrelDoc& doc, int, LPARAM) {
        Header(doc).m_nPhase = kPhaseConstruction;
        if (IMainMapScreen* map = frame.GetMainMapScreen()) map->ShowRailwayMap();
        frame.ShowPhaseNotice();
    }
    static void PublicOrderPhase(CMainFrame& frame, CTamrelDoc& doc, int, LPARAM) {
        Header(doc).m_nPhase = kPhasePublicOrder;
        frame.RefreshAllWindows();
        if (IMainMapScreen* map = frame.GetMainMapScreen()) map->SelectNormalMapQuiet();
        frame.ShowPhaseNotice();
        frame.CheckUprisings();
        Post(frame, 33);
    }
    static void MaintenancePhase(CMainFrame& frame, CTamrelDoc& doc, int, LPARAM) {
        Header(doc).m_nPhase = kPhaseMaintenance;
        frame.RefreshAllWindows();
        if (IMainMapScreen* map = frame.GetMainMapScreen()) map->SelectNormalMapQuiet();
        frame.ShowPhaseNotice();
    }
    static void SpecialMissions(CMainFrame& frame, CTamrelDoc& doc, int, LPARAM) {
        Header(doc).m_nPhase = kPhaseSpecialMissions;
        frame.RefreshAllWindows();
        TurnStepMenu(frame);
        frame.SwitchToSSOperationView(0);
    }
    static void ScenarioEnd(CMainFrame& frame, CTamrelDoc& doc, int, LPARAM) {
        const int result = doc.CheckScenarioEnd();
        if (result == kScenarioGoesOn) {
            PostCommand(frame, kTurnEndCommand);
            return;
        }
        if (result == kLastTurnOver && Header(doc).m_bCampaignCapable) {
            Notice question;
            question.style = 1;
            question.caption = "継続";
            question.text = "シナリオの最終ターンが終了しました。\nこのシナリオをキャンペーンシナリオへ移行しますか？";
            if (ShowNotice(question) == kNoticeYes) {
                doc.ConvertToCampaign();
                PostCommand(frame, kTurnEndCommand);
                return;
            }
        }
        Post(frame, 48, result);
    }
    static void Ending(CMainFrame& frame, CTamrelDoc&, int, LPARAM lParam) {
        if (HasScreen(ScreenKind::Ending))
            frame.SwitchToEndingView(static_cast<int>(lParam));
        else
            RunScreenStandIn(ScreenKind::Ending);
    }

    // ---- returns to the main map
    static void DiplomacyFromMenu(CMainFrame& frame, CTamrelDoc&, int, LPARAM) {
        if (IsActive(frame, frame.m_pDiplomacyView))
            frame.ReturnFromDiplomacyView();
        else
            MenuByPhase(frame);
    }
    static void BackToMap(CMainFrame& frame, CTamrelDoc&, int, LPARAM) {
        MenuByPhase(frame);
        frame.ReturnToMainMap();
    }
    static void UsaMapClosed(CMainFrame& frame, CTamrelDoc&, int, LPARAM) {
        MenuByPhase(frame);
        if (!frame.BringBackMainMap()) return;
        if (IMainMapScreen* map = frame.GetMainMapScreen()) map->StartScreenTransition(kTransitionUsaMapClosed);
    }
    // A battle or raid screen's end: the first delivery, with the screen still active, starts the
    // map's wipe; the second, from the map, does the after-work.
    static void AirMissionEnd(CMainFrame& frame, CTamrelDoc&, int code, LPARAM) {
        switch (code) {
        case 62:
            if (IsActive(frame, frame.m_pDogFightView)) return frame.ReturnFromDogFightView();
            break;
        case 65:
            if (IsActive(frame, frame.m_pBombingForceView)) return frame.ReturnFromBombingForceView();
            break;
        case 66:
        case 68:
            if (IsActive(frame, frame.m_pBombingBaseView)) return frame.ReturnFromBombingBaseView(code);
            break;
        case 73:
        case 74:
            if (IsActive(frame, frame.m_pUsaMapView)) return frame.ReturnFromUsaMapView(code == 74);
            break;
        default:
            break;
        }
        RunStepStandIn(StepStandIn::AirMissionSteps);
        EndAction(frame);
    }
    static void BattleEnd(CMainFrame& frame, CTamrelDoc&, int code, LPARAM lParam) {
        switch (code) {
        case 80:
            if (IsActive(frame, frame.m_pLandBattleView))
                return frame.ReturnFromLandBattleView(static_cast<int>(lParam));
            break;
        case 81:
            if (IsActive(frame, frame.m_pLandCannonView)) return frame.ReturnFromLandCannonView();
            break;
        case 82:
            // The battle hands over the forces it left without a ship; the frame passes them on.
            if (IsActive(frame, frame.m_pSeaBattleView))
                return frame.ReturnFromSeaBattleView(reinterpret_cast<CBasePointArray*>(lParam));
            break;
        case 83:
            if (IsActive(frame, frame.m_pSSBattleView))
                return frame.ReturnFromSSBattleView(reinterpret_cast<CBasePointArray*>(lParam));
            break;
        default:
            break;
        }
        // Back on the map after a bombardment: it was one action of the operation phase.
        if (code == 81) return EndAction(frame);
        // Back on the map after a battle that a force met on its way: the force moves on.
        if (code == 82 || code == 83)
            if (IMainMapScreen* map = frame.GetMainMapScreen(); map && map->AfterBattleContinue()) return;
        RunStepStandIn(StepStandIn::BattleAfterWork);
        EndAction(frame);
    }

    // ---- the operation phase
    static void BaseOrders(CMainFrame&, CTamrelDoc&, int, LPARAM) {
        // The order is not given: the player keeps the turn.
        RunStepStandIn(StepStandIn::BaseOrders);
    }
    // The line scale's start (53) and each end measured from it (54), chosen on the map.
    static void LineScale(CMainFrame& frame, CTamrelDoc&, int code, LPARAM lParam) {
        IMainMapScreen* map = frame.GetMainMapScreen();
        auto* object = reinterpret_cast<CBasePoint*>(lParam);
        if (!map || !object) return;
        if (code == 53)
            map->SetScaleStart(object);
        else
            map->ShowScaleDistance(object);
    }
    // The point panel's object: the first mark with no order pending, else the order's target.
    static void PanelMark(CMainFrame& frame, CTamrelDoc&, int, LPARAM lParam) {
        IMainMapScreen* map = frame.GetMainMapScreen();
        if (!map) return;
        auto* object = reinterpret_cast<CBasePoint*>(lParam);
        if (frame.m_nPendingOrder < 0)
            map->MarkSelected(object);
        else
            map->MarkTarget(object);
    }
    static void OperationOrders(CMainFrame& frame, CTamrelDoc&, int, LPARAM) {
        RunStepStandIn(StepStandIn::OperationOrders);
        frame.m_nPendingOrder = -1;
    }
    // The pop-up's command: the force commands form or route a sea force.
    static void OperationCommand(CMainFrame& frame, CTamrelDoc& doc, int code, LPARAM lParam) {
        if (const auto* source = reinterpret_cast<const IOperationCommandSource*>(lParam)) {
            const int command = source->GetCommandCode();
            CBasePoint* object = source->GetCommandObject();
            // The panel takes the pop-up with it: read it first.
            frame.ClosePointPanels();
            if (frame.StartForceOperation(command, object)) return;
            const FrameParts& parts = CMainFrame::s_parts;
            for (OperationOrderRunner order : {parts.loadingOrder, parts.shoreBombardmentOrder, parts.forceDialogOrder,
                                               parts.submarineMissionOrder})
                if (order && order(frame, command, object)) return;
        }
        OperationOrders(frame, doc, code, lParam);
    }
    static void ForceOrganize(CMainFrame& frame, CTamrelDoc&, int code, LPARAM lParam) {
        frame.RunForceOrganizeStep(code, lParam);
    }
    static void NextOperation(CMainFrame& frame, CTamrelDoc&, int, LPARAM) { frame.NextOperationStep(); }
    static void MoveOver(CMainFrame& frame, CTamrelDoc& doc, int, LPARAM) {
        if (IMainMapScreen* map = frame.GetMainMapScreen()) map->AnimateForceMove(nullptr);
        frame.m_nPendingOrder = -1;
        const int phase = Header(doc).m_nPhase;
        if (phase == kPhaseOperation)
            frame.NextOperationStep();
        else if (phase == kPhaseRouteNavigation)
            Post(frame, 29);
    }
    static void AlliedAction(CMainFrame& frame, CTamrelDoc&, int, LPARAM) {
        RunStepStandIn(StepStandIn::AlliedActionSteps);
        EndAlliedAction(frame);
    }
    static void AlliedLandMove(CMainFrame& frame, CTamrelDoc&, int, LPARAM) { EndAlliedAction(frame); }
    // An Allied fleet shells a Japanese base; the record is the dispatcher's to delete.
    static void AlliedBombardment(CMainFrame& frame, CTamrelDoc&, int, LPARAM lParam) {
        const std::unique_ptr<AlliedBombardmentRecord> record(reinterpret_cast<AlliedBombardmentRecord*>(lParam));
        const AlliedBombardmentStarter start = CMainFrame::s_parts.alliedBombardment;
        if (!record || !start || !start(frame, record->fleet, record->base)) EndAlliedAction(frame);
    }
    static void AlliedSeaMove(CMainFrame& frame, CTamrelDoc& doc, int, LPARAM lParam) {
        frame.m_bPlayerActed = 0;
        frame.m_bStepRunning = 1;
        AnimateMove(frame, doc, 93, lParam);
    }
    // The map moves the force in lParam and posts 72 at the end; with no map the move is over.
    static void AnimateMove(CMainFrame& frame, CTamrelDoc&, int, LPARAM lParam) {
        auto* force = reinterpret_cast<CBasePoint*>(lParam);
        IMainMapScreen* map = frame.GetMainMapScreen();
        if (!map || !force) {
            Post(frame, 72);
            return;
        }
        map->AnimateForceMove(force);
    }
    static void PatrolFlight(CMainFrame& frame, CTamrelDoc&, int, LPARAM) {
        RunStepStandIn(StepStandIn::PatrolFlight);
        PostCommand(frame, kPhaseEndCommand);
    }

    // ---- the scenario screens and the map screen
    static void ScenarioInfo(CMainFrame& frame, CTamrelDoc&, int, LPARAM lParam) {
        frame.SwitchToSinarioInfoView(static_cast<int>(lParam));
    }
    static void ScenarioChosen(CMainFrame& frame, CTamrelDoc&, int, LPARAM lParam) {
        frame.CloseAllPopups();
        frame.LoadChosenScenario(static_cast<int>(lParam));
    }
    static void LeaveScenarioScreens(CMainFrame& frame, CTamrelDoc&, int, LPARAM) {
        frame.LeaveScenarioScreens();
        if (frame.IsMainMapActive())
            frame.SetMenuByPhase();
        else
            frame.SetTitleMenu();
        frame.DrawMenuBar();
    }
    static void LoadedGame(CMainFrame& frame, CTamrelDoc&, int, LPARAM) {
        MenuByPhase(frame);
        frame.ResetToMainMap();
    }
    static void MapScreen(CMainFrame& frame, CTamrelDoc&, int, LPARAM) {
        MenuByPhase(frame);
        frame.ReturnToMapScreen();
    }
    static void CheckFlagView(CMainFrame& frame, CTamrelDoc&, int, LPARAM lParam) {
        const auto* viewClass = reinterpret_cast<const CRuntimeClass*>(lParam);
        CView* active = frame.GetActiveView();
        if (viewClass && active && active->IsKindOf(viewClass)) active->PostMessage(GetTriggerMessage(), 110, 0);
    }
    static void EnableLargeMap(CMainFrame& frame, CTamrelDoc&, int, LPARAM lParam) {
        if (frame.m_pLargeMapFrame) frame.m_pLargeMapFrame->EnableWindow(lParam != 0);
    }
};

// Every code the frame acts on; the other codes belong to other windows, and one of them that
// reaches the frame is traced as a step without a handler.
const CTurnSteps::Row CTurnSteps::kTable[] = {
    {5, 6, &CTurnSteps::MapRouteDisplay},
    {8, 8, &CTurnSteps::MapRouteDisplay},
    {9, 9, &CTurnSteps::NewGame},
    {10, 10, &CTurnSteps::StartDialogs},
    {11, 11, &CTurnSteps::TurnStart},
    {12, 12, &CTurnSteps::Diplomacy},
    {13, 13, &CTurnSteps::Technology},
    {14, 14, &CTurnSteps::DiplomacyFromMenu},
    {15, 16, &CTurnSteps::AirDevelopment},
    {17, 17, &CTurnSteps::TankDevelopment},
    {18, 18, &CTurnSteps::ClassDevelopment},
    {19, 19, &CTurnSteps::Mining},
    {20, 20, &CTurnSteps::Shipyard},
    {21, 22, &CTurnSteps::AirProduction},
    {23, 23, &CTurnSteps::TankProduction},
    {24, 24, &CTurnSteps::PatrolPhase},
    {25, 25, &CTurnSteps::Processing},
    {26, 26, &CTurnSteps::Mobilisation},
    {27, 27, &CTurnSteps::OperationPhase},
    {28, 28, &CTurnSteps::RouteNavigation},
    {29, 29, &CTurnSteps::RouteMove},
    {30, 30, &CTurnSteps::MaterialsPhase},
    {31, 31, &CTurnSteps::ConstructionPhase},
    {32, 32, &CTurnSteps::PublicOrderPhase},
    {33, 33, &CTurnSteps::MaintenancePhase},
    {34, 34, &CTurnSteps::SpecialMissions},
    {35, 35, &CTurnSteps::ScenarioEnd},
    {36, 36, &CTurnSteps::BackToMap},
    {37, 37, &CTurnSteps::UsaMapClosed},
    {38, 43, &CTurnSteps::ScenarioEditor},
    {48, 48, &CTurnSteps::Ending},
    {49, 52, &CTurnSteps::BaseOrders},
    {53, 54, &CTurnSteps::LineScale},
    {55, 55, &CTurnSteps::NextOperation},
    {56, 57, &CTurnSteps::AirMissionEnd},
    {62, 62, &CTurnSteps::AirMissionEnd},
    {65, 69, &CTurnSteps::AirMissionEnd},
    {70, 70, &CTurnSteps::ForceOrganize},
    {72, 72, &CTurnSteps::MoveOver},
    {73, 74, &CTurnSteps::AirMissionEnd},
    {80, 83, &CTurnSteps::BattleEnd},
    {84, 85, &CTurnSteps::AlliedAction},
    {86, 86, &CTurnSteps::AlliedLandMove},
    {87, 87, &CTurnSteps::AlliedSeaMove},
    {88, 88, &CTurnSteps::AlliedAction},
    {89, 89, &CTurnSteps::AlliedBombardment},
    {90, 90, &CTurnSteps::AlliedAction},
    {91, 92, &CTurnSteps::PatrolFlight},
    {93, 93, &CTurnSteps::AnimateMove},
    {94, 94, &CTurnSteps::ScenarioInfo},
    {95, 95, &CTurnSteps::ScenarioChosen},
    {96, 96, &CTurnSteps::LeaveScenarioScreens},
    {97, 97, &CTurnSteps::LoadedGame},
    {98, 98, &CTurnSteps::MapScreen},
    {110, 110, &CTurnSteps::CheckFlagView},
    {127, 127, &CTurnSteps::OperationCommand},
    {129, 129, &CTurnSteps::PanelMark},
    {130, 130, &CTurnSteps::OperationOrders},
    {131, 136, &CTurnSteps::ForceOrganize},
    {142, 142, &CTurnSteps::EnableLargeMap},
};

CTurnSteps::Handler CTurnSteps::Find(int code) {
    for (const Row& row : kTable)
        if (code >= row.first && code <= row.last) return row.handler;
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
    handler(*this, *doc, code, lParam);
    return 0;
}

void CMainFrame::SetMenuByPhase() { SetMainMapMenu(); }

void CMainFrame::NextOperationStep() {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    CSinarioHeader& h = doc->m_SinarioHeader;
    if (h.m_nPhase != kPhaseOperation) return;
    SetStepRunning(0);
    IMainMapScreen* map = GetMainMapScreen();
    if (map && map->GetNavigationFlag()) {
        map->SetNavigationFlag(0);
        map->RefreshBoard();
    }
    // The second action of a cycle uses up its command: the player's when the Allies act first.
    const bool secondOfCycle = h.m_bAlliedInitiative ? m_bPlayerActed != 0 : m_bPlayerActed == 0;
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
    if (m_bPlayerActed) {
        RunAlliedOperations();
        return;
    }
    if (m_bPhaseEndRequested) {
        m_bPlayerActed = 1;
        m_bStepRunning = 1;
        Post(*this, 55);
        return;
    }
    if (CMenu* bar = GetMenu()) bar->EnableMenuItem(kSkipCommand, MF_BYCOMMAND | MF_ENABLED);
    DrawMenuBar();
}

void CMainFrame::LoadChosenScenario(int number) {
    CTamrelDoc* doc = GetTamrelDoc();
    if (!doc) return;
    if (DeveloperMode && doc->LoadScenarioNumber(kDeveloperScenario)) {
        Post(*this, 9);
        return;
    }
    CString damage;
    // A file that holds no world yet (a scenario still being made: its header and types alone) is
    // not started either; the information screen shows it as unreadable too.
    if (CScenarioHead().ReadScenario(number) && doc->LoadScenarioNumber(number, &damage)) {
        Post(*this, 9);
        return;
    }
    // The game does not start from whatever the document held before: the selection stays.
    CString text;
    if (damage.IsEmpty())
        text.Format("シナリオ%dのファイルを読み込めませんでした", number);
    else
        text = damage;
    ShowNotice("シナリオ", text);
}
