// Ordering a reconnaissance flight from a carrier fleet in the whole program, headless, from
// scenario 1: in the first operation phase the player clicks a Japanese carrier fleet on the main
// map, opens its air operations on the point panel and picks "航空作戦：偵察"; the task force's
// mission dialog takes aircraft from the carrier and OK, and the range circle and the air group
// window show. "編成に戻る" hands the same mission back to the task force's dialog, and "作戦中止"
// ends the order with the saved game byte for byte as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "air/AirMissionCodes.h"
#include "air/AirOrganizeForce.h"
#include "airops/AirOrganizeForceDlg.h"
#include "airops/AirOrganizeForceLayout.h"
#include "airops/AirOrganizeForceRules.h"
#include "core/TurnPhases.h"
#include "maps/CommandPopupWnd.h"
#include "maps/MainMapView.h"
#include "maps/PointPanelWnd.h"
#include "model/Air.h"
#include "model/AirListPlus.h"
#include "model/Class.h"
#include "model/ClassTables.h"
#include "model/Ship.h"
#include "model/ShipArray.h"
#include "model/TF.h"
#include "model/TFArray.h"
#include "resources/ResourceIds.h"
#include "shell/AirGroupWnd.h"
#include "shell/AirMissionFlow.h"
#include "shell/OperationState.h"
#include "shell/StepStandIns.h"
#include "tests/support/CarrierFleet.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"

namespace {

class FleetAirOrderInGameTest : public GameInProgressTest {
protected:
    bool FindCarrierFleet() {
        const CarrierFleet found = ::FindCarrierFleet(Doc(), 4);
        m_fleet = found.fleet;
        m_carrier = found.carrier;
        return found.fleet != nullptr;
    }

    // The next task-force dialog: the carrier's first slot is asked for count aircraft and OK is
    // clicked; what it showed of a mission handed back in is kept.
    void AnswerDialog(int count) {
        AddModalStep<CAirOrganizeForceDlg>(app.H(), [this, count](CAirOrganizeForceDlg& dlg) {
            CAirOrganizeForceRules* rules = dlg.GetRules();
            ASSERT_NE(rules, nullptr);
            int row = -1;
            for (int i = 0; i < rules->Organiser().GetShipCount(); ++i)
                if (rules->Organiser().GetShip(i) == m_carrier) row = i;
            ASSERT_GE(row, 0) << "the carrier is listed";
            dlg.GetShipList().SetCurSel(row);
            dlg.SendMessage(WM_COMMAND, MAKEWPARAM(AirOrganizeForceLayout::kShipListId, LBN_SELCHANGE), 0);
            m_missions.push_back(rules->Mission());
            m_assignedAtOpening.push_back(rules->Organiser().m_nAssignedTotal);
            rules->SetAssigned(0, count);
            dlg.Invalidate(FALSE);
            CPoint at = AirOrganizeForceLayout::kOkButton.CenterPoint();
            dlg.ClientToScreen(&at);
            ClickScreenPoint(app.H().Backend(), at);
        });
    }

    std::string SavedGame() {
        const std::filesystem::path path = std::filesystem::path(app.folder.Path()) / "fleetair-check.sav";
        EXPECT_TRUE(Doc().SaveGameFile(path.string().c_str()));
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    const CAirListPlus* GroupShown() {
        auto* window = dynamic_cast<CAirGroupWnd*>(app.Frame()->GetAirGroupWnd());
        return window ? window->GetGroup() : nullptr;
    }

    CTF* m_fleet = nullptr;
    CShip* m_carrier = nullptr;
    std::vector<int> m_missions;
    std::vector<int> m_assignedAtOpening;
};

TEST_F(FleetAirOrderInGameTest, ACarrierFleetsReconnaissanceIsOrderedReopenedAndDropped) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    ASSERT_TRUE(FindCarrierFleet()) << "scenario 1 has a Japanese fleet with a working carrier";
    CMainFrame* frame = app.Frame();
    auto* map = dynamic_cast<CMainMapView*>(frame->m_pMainMapView);
    ASSERT_NE(map, nullptr);
    const std::string before = SavedGame();
    const int commandsBefore = Doc().m_SinarioHeader.m_nCommandsLeft;
    ClearRunStepStandIns();
    // The dialogs are answered here, not by the player who ends every phase.
    driver.reset();

    // The fleet's panel, its air operations and row 2, "航空作戦：偵察".
    AnswerDialog(3);
    app.H().Click(map, m_fleet->GetDisplayPosition());
    app.H().PumpUntilIdle();
    auto* panel = dynamic_cast<CPointPanelWnd*>(frame->m_pPointPanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->GetSelectedObject(), m_fleet) << "the fleet under the click";
    const PanelButtonState& air = panel->GetButtons()[static_cast<size_t>(PanelButton::Air)];
    ASSERT_EQ(air.refusal, 0);
    app.H().Click(panel, air.rect.CenterPoint());
    app.H().PumpUntilIdle();
    auto* popup = dynamic_cast<CCommandPopupWnd*>(panel->m_pCommandPopup);
    ASSERT_NE(popup, nullptr) << "the fleet's air operations";
    app.H().Click(popup, CPoint(47, 2 * 25 + 12));
    app.H().PumpUntilIdle();

    ASSERT_EQ(m_missions.size(), 1u) << "the task force's mission dialog";
    EXPECT_EQ(m_missions[0], kAirMissionReconnaissance);
    auto* organiser = dynamic_cast<CAirOrganizeForce*>(frame->AirMission().m_pAirOrganize);
    ASSERT_NE(organiser, nullptr) << "the mission waits for its target";
    EXPECT_EQ(organiser->m_nAssignedTotal, 3);
    EXPECT_TRUE(GetRunStepStandIns().empty()) << "the order is carried out, not stood in for";
    int radius = 0;
    CPoint centre;
    map->GetRangeCircle(radius, centre);
    EXPECT_EQ(radius, organiser->GetRange() / 16);
    EXPECT_GT(radius, 0);
    EXPECT_EQ(centre, m_fleet->GetPosition());
    const CAirListPlus* group = GroupShown();
    ASSERT_NE(group, nullptr) << "the air group window";
    EXPECT_EQ(group->GetCount(0, CAirList::kNotMoved), 3);

    // "編成に戻る" opens the task force's dialog again with its counts.
    AnswerDialog(2);
    frame->SendMessage(WM_COMMAND, ID_BACK_TO_ORGANIZE, 0);
    app.H().PumpUntilIdle();
    ASSERT_EQ(m_missions.size(), 2u);
    EXPECT_EQ(m_missions[1], kAirMissionReconnaissance);
    EXPECT_EQ(m_assignedAtOpening[1], 3) << "re-opened with its counts";
    ASSERT_NE(frame->AirMission().m_pAirOrganize, nullptr);
    EXPECT_EQ(frame->AirMission().m_pAirOrganize->m_nAssignedTotal, 2);
    group = GroupShown();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetCount(0, CAirList::kNotMoved), 2);

    // "作戦中止": nothing of the order is left, and the game is as it was.
    frame->SendMessage(WM_COMMAND, ID_CANCEL_OPERATION, 0);
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_EQ(frame->AirMission().m_pAirOrganize, nullptr);
    EXPECT_EQ(GroupShown(), nullptr);
    map->GetRangeCircle(radius, centre);
    EXPECT_EQ(radius, -1);
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1);
    EXPECT_EQ(Doc().m_SinarioHeader.m_nCommandsLeft, commandsBefore);
    EXPECT_TRUE(SavedGame() == before) << "the saved game changed";
}

} // namespace
