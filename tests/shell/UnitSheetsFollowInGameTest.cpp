// The unit data sheets through a turn of scenario 1: Kure's base sheet opens from the map's point
// panel and steps to its neighbours; three of Kure's ships form a fleet (through the departure
// dialogs) that sails to Yokosuka; there the fleet's sheet opens from the panel, the sheet of one
// of its ships from the fleet sheet's list, and both step through their neighbours and back. Then
// the fleet sails out into open water onto an Allied fleet, which meets it by day, strikes it from
// its carriers and fights it on the sea battle screen, where the ship whose sheet is open is sunk:
// the ship sheet lets go of it and closes, the fleet sheet drops its row and shows the fleet where
// it sailed on to, or closes when the fleet goes down to its last ship. No sheet reads a sunk ship
// or a lost fleet again (the sanitizer build would report the stale read).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/CheckFlags.h"
#include "core/OperationCommands.h"
#include "core/TurnPhases.h"
#include "core/TurnSteps.h"
#include "info/BaseDataView.h"
#include "info/ForceDataLayout.h"
#include "info/ForceDataView.h"
#include "info/ShipDataRules.h"
#include "info/ShipDataView.h"
#include "maps/PanelCommandRules.h"
#include "maps/PointPanelWnd.h"
#include "model/AppHelpers.h"
#include "model/BasePointArray.h"
#include "model/ForceOrganize.h"
#include "model/ObjectChangedNotice.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "model/Weather.h"
#include "naval/ForceNameDlg.h"
#include "naval/ForceShipSelectDlg.h"
#include "naval/ForceShipSelectLayout.h"
#include "naval/MoveModeDlg.h"
#include "naval/MoveModeLayout.h"
#include "naval/SeaBattleView.h"
#include "shell/BattleScreenView.h"
#include "shell/ForceOrganizeFlow.h"
#include "shell/HoverListBox.h"
#include "shell/MapSelectionCommands.h"
#include "shell/RegisteredMessages.h"
#include "tests/shell/RouteAtSea.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/PopupCommand.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

// How the meeting ends for the fleet: the seed it draws from, and whether the fleet goes down to
// its last ship. Under either seed the weakened ship is sunk on the sea battle screen.
struct UnitSheetsBattleCase {
    const char* name;
    unsigned seed;
    bool fleetLost;
};
constexpr UnitSheetsBattleCase kUnitSheetsBattles[] = {{"FleetSailsOn", 2, false}, {"FleetLostWhole", 1, true}};
void PrintTo(const UnitSheetsBattleCase& battle, std::ostream* os) { *os << battle.name; }

// What the sheets held when a ship of the fleet was reported going.
struct UnitSheetsRemoval {
    CShip* ship = nullptr;
    bool onSeaBattleScreen = false; // sunk in the sea battle
    bool shipSheetLetGo = false;    // the ship sheet no longer shows it
    bool fleetRowGone = false;      // the fleet sheet no longer lists it
};

class UnitSheetsFollowInGameTest : public GameInProgressTest,
                                   public ::testing::WithParamInterface<UnitSheetsBattleCase> {
protected:
    template <class T> void Step(std::function<void(T&)> step) { AddModalStep(app.H(), std::move(step)); }
    void InjectClick(CWnd& wnd, CPoint client) { ClickScreenPoint(app.H().Backend(), app.H().ToScreen(&wnd, client)); }
    static CPoint RowCentre(CListBox& list, int row) {
        CRect rect;
        list.GetItemRect(row, &rect);
        return rect.CenterPoint();
    }
    template <class View> View* SheetIn(CFrameWnd* frame) const {
        return frame ? dynamic_cast<View*>(frame->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    }
    CBaseDataView* BaseSheet() const { return SheetIn<CBaseDataView>(app.Frame()->m_pBaseDataFrame); }
    CForceDataView* FleetSheet() const { return SheetIn<CForceDataView>(app.Frame()->m_pTFDataFrame); }
    CShipDataView* ShipSheet() const { return SheetIn<CShipDataView>(app.Frame()->m_pShipDataFrame); }

    // The map's point panel at the object's place, the object chosen in it, its details button.
    void OpenFromPanel(CBasePoint* object, CPoint at) {
        CMainFrame* frame = app.Frame();
        MapSelectionCommands::MapClickSelect(*frame, at);
        auto* panel = dynamic_cast<CPointPanelWnd*>(frame->m_pPointPanel);
        ASSERT_NE(panel, nullptr);
        const int row = panel->GetObjects()->IndexOfObject(object);
        ASSERT_GE(row, 0) << "the panel lists the object";
        SendStep(*panel, TurnStep::SwitchObject, row);
        ASSERT_EQ(panel->GetSelectedObject(), object);
        panel->PressButton(PanelButton::Details);
        app.H().PumpUntilIdle();
    }
    void PressFleetButton(CForceDataView& view, int button) {
        const CRect rect = ForceDataLayout::kButtons[static_cast<size_t>(button)].rect;
        const LPARAM at = MAKELPARAM(rect.left + 4, rect.top + 4);
        view.SendMessage(WM_MOUSEMOVE, 0, at);
        view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        view.SendMessage(WM_LBUTTONUP, 0, at);
    }
    // The sheet's frame comes to the front again, as when the player clicks it: it recomputes.
    void Reactivate(CFrameWnd* sheetFrame) {
        app.Frame()->SetActiveWindow();
        sheetFrame->ActivateFrame(SW_RESTORE);
        app.H().PumpUntilIdle();
    }
    bool HoldsShip(const CShip* ship) { return Doc().m_ShipArray.IndexOfObject(ship) >= 0; }
    bool HoldsFleet(const CTF* fleet) { return Doc().m_TFArray.IndexOfObject(fleet) >= 0; }
    int ShipsAt(CBasePoint* force) {
        CShipArray list;
        Doc().m_ShipArray.CollectShipsAt(force, &list);
        return list.GetSize();
    }

    // The player ends the operation phase and plays on, going on from every battle panel and hit
    // window, until the materials phase waits for him. False when the game stalls on the way.
    bool PlayOnToMaterialsPhase() {
        CMainFrame* frame = app.Frame();
        const CSinarioHeader& header = Doc().m_SinarioHeader;
        app.H().Backend().SetAutoAdvance(true);
        bool reached = false;
        for (int step = 0; step < 40000 && !reached; ++step) {
            app.H().PumpUntilIdle();
            // The battle screens (at sea, an air raid on the fleet) wait for the player's Enter.
            if (auto* battle = dynamic_cast<CBattleScreenView*>(frame->GetActiveView())) {
                ++battleScreenSteps;
                seaBattleShown = seaBattleShown || dynamic_cast<CSeaBattleView*>(battle) != nullptr;
                if (battle->WaitsForContinue())
                    app.H().Key(VK_RETURN);
                else
                    app.H().AdvanceTime(50);
                continue;
            }
            if (frame->IsBusy()) {
                app.H().AdvanceTime(50);
                continue;
            }
            if (header.m_nPhase == TurnPhase::Materials) {
                reached = true;
            } else if (header.m_nPhase != TurnPhase::Operation) {
                break;
            } else {
                frame->PostMessage(WM_COMMAND, ID_PHASE_END, 0);
            }
        }
        app.H().Backend().SetAutoAdvance(false);
        return reached;
    }

    int battleScreenSteps = 0;
    bool seaBattleShown = false;
};

TEST_P(UnitSheetsFollowInGameTest, KuresFleetAndShipSheetsFollowTheFleetIntoABattleThatSinksTheShownShip) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CMainFrame* frame = app.Frame();
    CTamrelDoc& doc = Doc();
    CBase* kure = FindBase("呉");
    CBase* yokosuka = FindBase("横須賀");
    ASSERT_NE(kure, nullptr);
    ASSERT_NE(yokosuka, nullptr);

    // Kure's base sheet from the panel; Page Up shows the next base, Page Down the one before.
    OpenFromPanel(kure, kure->GetPosition());
    CBaseDataView* baseSheet = BaseSheet();
    ASSERT_NE(baseSheet, nullptr);
    ASSERT_EQ(baseSheet->m_pBase, kure);
    const int kureIndex = doc.GetBaseIndex(kure);
    baseSheet->SendMessage(WM_KEYDOWN, VK_PRIOR, 0);
    EXPECT_EQ(doc.GetBaseIndex(baseSheet->m_pBase), kureIndex + 1);
    baseSheet->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
    EXPECT_EQ(baseSheet->m_pBase, kure);

    // The strongest Allied fleet, which will meet ours later on.
    CTF* allied = nullptr;
    for (int i = 0; i < doc.m_TFArray.GetSize(); ++i) {
        CTF* other = doc.m_TFArray.GetAtOrNull(i);
        if (other && other->IsAllied() && (!allied || doc.GetFirepowerAt(other) > doc.GetFirepowerAt(allied)))
            allied = other;
    }
    ASSERT_NE(allied, nullptr);
    // It stands and fights a fleet of at most half again its own firepower.
    const int mostFirepower = 3 * doc.GetFirepowerAt(allied) / 2;

    // Three of Kure's ships form a fleet that takes a new route to Yokosuka: the two sturdiest
    // that the Allied fleet will fight, and the least sturdy of all.
    std::vector<CShip*> chosen;
    Step<CForceShipSelectDlg>([&](CForceShipSelectDlg& dlg) {
        // The rows in sight, which the player can click without scrolling.
        CRect client;
        dlg.GetList().GetClientRect(&client);
        std::vector<int> rows;
        for (int i = 0; i < dlg.GetSelection().GetCount(); ++i) {
            CRect row;
            dlg.GetList().GetItemRect(i, &row);
            if (dlg.GetSelection().GetRefusal(i) == 0 && row.bottom <= client.bottom) rows.push_back(i);
        }
        const auto steps = [&](int row) {
            const CShip* ship = dlg.GetSelection().GetShip(row);
            return ship->m_nUpperSteps + ship->m_nLowerSteps;
        };
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return steps(a) > steps(b); });
        std::vector<int> picked;
        int firepower = 0;
        for (size_t i = 0; i + 1 < rows.size() && picked.size() < 2; ++i) {
            const int upper = dlg.GetSelection().GetShip(rows[i])->m_nUpperSteps;
            if (firepower + upper > mostFirepower) continue;
            firepower += upper;
            picked.push_back(rows[i]);
        }
        if (!rows.empty()) picked.push_back(rows.back());
        for (int row : picked) {
            app.H().MoveMouse(&dlg.GetList(), RowCentre(dlg.GetList(), row));
            app.H().Click(&dlg.GetList(), RowCentre(dlg.GetList(), row));
            chosen.push_back(dlg.GetSelection().GetShip(row));
        }
        InjectClick(dlg, ForceShipSelectLayout::kOkButton.CenterPoint());
    });
    Step<CForceNameDlg>([&](CForceNameDlg& dlg) { InjectClick(dlg.GetList(), RowCentre(dlg.GetList(), 0)); });
    Step<CMoveModeDlg>([&](CMoveModeDlg& dlg) {
        InjectClick(dlg, MoveModeLayout::ButtonRect(MoveModeLayout::kButtonRoute).CenterPoint());
    });
    const int fleetsBefore = doc.m_TFArray.GetSize();
    PopupCommand departure(OperationCommand::FleetDeparture, kure);
    PostStep(*frame, TurnStep::OperationCommand,
             reinterpret_cast<LPARAM>(static_cast<IOperationCommandSource*>(&departure)));
    app.H().PumpUntilIdle();
    ASSERT_EQ(chosen.size(), 3u) << "Kure has three ships to sail";
    CForceOrganize* organize = frame->ForceOrganize().GetForceOrganize();
    ASSERT_NE(organize, nullptr);
    const CPoint from = kure->GetOffshorePoint();
    const CPoint to = yokosuka->GetOffshorePoint();
    organize->SetCursorPoint(CPoint((from.x + to.x) / 2, (from.y + to.y) / 2 + 6));
    PostStep(*frame, TurnStep::AddLeg);
    app.H().PumpUntilIdle();
    organize->SetCursorPoint(to);
    PostStep(*frame, TurnStep::EnterPort, reinterpret_cast<LPARAM>(static_cast<CBasePoint*>(yokosuka)));
    app.H().PumpUntilIdle();
    ASSERT_EQ(doc.m_TFArray.GetSize(), fleetsBefore + 1);
    CTF* fleet = doc.m_TFArray.GetAtOrNull(fleetsBefore);
    ASSERT_TRUE(RunUntilPlayerWaits());
    ASSERT_EQ(fleet->GetPortBase(), yokosuka) << "the fleet sailed into Yokosuka";
    // Kure's sheet, open all the while, still shows Kure.
    EXPECT_EQ(BaseSheet(), baseSheet);
    EXPECT_EQ(baseSheet->m_pBase, kure);

    // At Yokosuka the fleet's sheet opens from the panel and lists its three ships.
    OpenFromPanel(fleet, yokosuka->GetPosition());
    CForceDataView* fleetSheet = FleetSheet();
    ASSERT_NE(fleetSheet, nullptr);
    ASSERT_EQ(fleetSheet->m_pForce, fleet);
    EXPECT_EQ(fleetSheet->GetSheet().Texts().location, CString("横須賀"));
    ASSERT_EQ(fleetSheet->GetSheet().GetRowCount(), 3);
    PressFleetButton(*fleetSheet, ForceDataLayout::Next);
    EXPECT_NE(fleetSheet->m_pForce, fleet);
    EXPECT_TRUE(fleetSheet->m_pForce && fleetSheet->m_pForce->GetOwner() == kSideJapan);
    PressFleetButton(*fleetSheet, ForceDataLayout::Previous);
    ASSERT_EQ(fleetSheet->m_pForce, fleet);

    // The least sturdy of the three, brought down to a single hull step so that the battle's
    // first hit on it sinks it, opens its sheet from its row of the fleet sheet.
    CShip* doomed = chosen.back();
    doomed->m_nUpperSteps = 0;
    doomed->m_nLowerSteps = 1;
    const int doomedRow = fleetSheet->GetSheet().FindRow(doomed);
    ASSERT_GE(doomedRow, 0);
    CHoverListBox* list = fleetSheet->GetShipList();
    ASSERT_NE(list, nullptr);
    InjectClick(*list, RowCentre(*list, doomedRow));
    app.H().PumpUntilIdle();
    CShipDataView* shipSheet = ShipSheet();
    ASSERT_NE(shipSheet, nullptr) << "the row's click opened the ship's sheet";
    ASSERT_EQ(shipSheet->m_pShip, doomed);
    shipSheet->SendMessage(WM_KEYDOWN, VK_PRIOR, 0);
    EXPECT_EQ(shipSheet->m_pShip, FindSteppedShip(doc.m_ShipArray, doomed, +1, false));
    EXPECT_NE(shipSheet->m_pShip, doomed);
    shipSheet->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
    ASSERT_EQ(shipSheet->m_pShip, doomed);

    // The fleet sails on from Yokosuka into open water, where an Allied fleet that will stand and
    // fight lies on its track; they meet by day in fair weather, and the Allied carriers strike first.
    const CRute route = PlotOpenWaterRoute(doc);
    ASSERT_GT(route.GetCount(), 0);
    const std::vector<CPoint> cells = RouteCells(route);
    ASSERT_GT(cells.size(), 30u);
    ASSERT_LE(doc.GetFirepowerAt(fleet), mostFirepower);
    fleet->m_Move.SetRoute(route);
    fleet->m_Move.SetSegmentIndex(0);
    fleet->m_pPortBase = nullptr;
    fleet->m_ptPosition = route.GetPoint(0);
    fleet->m_nMoveMode = kMoveModeRoute;
    fleet->m_bSeaCommandDone = 0;
    fleet->m_pTarget = nullptr;
    allied->m_pPortBase = nullptr;
    allied->m_ptPosition = cells[30];
    const std::vector<unsigned char> fair(kWeatherZoneCount, kWeatherFine);
    doc.m_Weather.SetFromBytes(fair.data());
    const ScopedCheckFlag day(CFDAYFIX);

    // Every removal of one of the fleet's ships, and of the fleet, is checked against the sheets
    // as it is reported.
    std::vector<UnitSheetsRemoval> removals;
    int fleetRemovals = 0;
    bool fleetSheetLetGo = true;
    const CObjectChangedWatch watch([&](int kind, CObject* object, int) {
        if (kind == kObjectChangedForceRemoving && object == fleet) {
            ++fleetRemovals;
            const CForceDataView* fleetView = FleetSheet();
            fleetSheetLetGo = fleetSheetLetGo && (!fleetView || fleetView->m_pForce != fleet);
            return;
        }
        if (kind != kObjectChangedShipRemoving) return;
        auto* ship = static_cast<CShip*>(object);
        if (std::find(chosen.begin(), chosen.end(), ship) == chosen.end()) return;
        UnitSheetsRemoval removal;
        removal.ship = ship;
        removal.onSeaBattleScreen = dynamic_cast<CSeaBattleView*>(frame->GetActiveView()) != nullptr;
        const CShipDataView* shown = ShipSheet();
        removal.shipSheetLetGo = !shown || shown->m_pShip != ship;
        const CForceDataView* fleetView = FleetSheet();
        removal.fleetRowGone = !fleetView || fleetView->GetSheet().FindRow(ship) < 0;
        removals.push_back(removal);
    });
    SeedRandom(GetParam().seed);
    ASSERT_TRUE(PlayOnToMaterialsPhase()) << "phase " << doc.m_SinarioHeader.m_nPhase;
    ASSERT_GT(battleScreenSteps, 0) << "the fleets met and fought on the battle screens";
    EXPECT_TRUE(seaBattleShown) << "the fleets fought it out at sea";

    // The shown ship was sunk at sea: both sheets had let go of it when it was reported; the ship
    // sheet closed.
    ASSERT_FALSE(HoldsShip(doomed)) << "the battle sank the weakened ship";
    const auto report =
        std::find_if(removals.begin(), removals.end(), [&](const UnitSheetsRemoval& r) { return r.ship == doomed; });
    ASSERT_NE(report, removals.end()) << "its removal was reported";
    EXPECT_TRUE(report->onSeaBattleScreen);
    EXPECT_TRUE(report->shipSheetLetGo);
    EXPECT_TRUE(report->fleetRowGone);
    for (const UnitSheetsRemoval& removal : removals) {
        EXPECT_TRUE(removal.shipSheetLetGo);
        EXPECT_TRUE(removal.fleetRowGone);
    }
    EXPECT_EQ(frame->m_pShipDataFrame, nullptr) << "the ship sheet closed";

    // Kure's sheet is still Kure's.
    ASSERT_EQ(BaseSheet(), baseSheet);
    EXPECT_EQ(baseSheet->m_pBase, kure);
    if (GetParam().fleetLost) {
        // Its last ship gone, the fleet went, and its sheet with it, before the fleet was deleted.
        EXPECT_EQ(removals.size(), 3u);
        EXPECT_FALSE(HoldsFleet(fleet));
        EXPECT_EQ(fleetRemovals, 1);
        EXPECT_TRUE(fleetSheetLetGo);
        EXPECT_EQ(frame->m_pTFDataFrame, nullptr) << "the fleet sheet closed";
        for (CFrameWnd* open : {frame->m_pBaseDataFrame, frame->m_pTFDataFrame, frame->m_pShipDataFrame})
            if (open) Reactivate(open);
        frame->m_pBaseDataFrame->SendMessage(WM_CLOSE);
        app.H().PumpUntilIdle();
        return;
    }

    // The fleet lives on: its sheet lists the ships it has left and, brought to the front, shows
    // it at sea where it sailed on to.
    ASSERT_TRUE(HoldsFleet(fleet)) << "the fleet kept a ship";
    ASSERT_EQ(FleetSheet(), fleetSheet);
    ASSERT_EQ(fleetSheet->m_pForce, fleet);
    const int left = ShipsAt(fleet);
    EXPECT_EQ(left, 3 - static_cast<int>(removals.size()));
    EXPECT_EQ(fleetSheet->GetSheet().GetRowCount(), left);
    EXPECT_EQ(fleetSheet->GetShipList()->GetCount(), left);
    Reactivate(frame->m_pTFDataFrame);
    EXPECT_EQ(fleetSheet->GetSheet().GetRowCount(), left);
    CString position;
    position.Format("X=%3d,Y=%3d", fleet->GetPosition().x, fleet->GetPosition().y);
    EXPECT_NE(fleet->GetPosition(), route.GetPoint(0)) << "it sailed";
    EXPECT_EQ(fleetSheet->GetSheet().Texts().location, position) << "at sea where it is now";
    EXPECT_FALSE(fleetSheet->GetSheet().IsInPort());
    EXPECT_EQ(fleetRemovals, 0);
    // Every sheet still open, brought to the front, recomputes from live objects only.
    for (CFrameWnd* open : {frame->m_pBaseDataFrame, frame->m_pTFDataFrame, frame->m_pShipDataFrame})
        if (open) Reactivate(open);
    app.H().PumpUntilIdle();

    frame->m_pTFDataFrame->SendMessage(WM_CLOSE);
    frame->m_pBaseDataFrame->SendMessage(WM_CLOSE);
    app.H().PumpUntilIdle();
}

INSTANTIATE_TEST_SUITE_P(Battles, UnitSheetsFollowInGameTest, ::testing::ValuesIn(kUnitSheetsBattles),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
