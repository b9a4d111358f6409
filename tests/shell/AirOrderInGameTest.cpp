// Ordering a reconnaissance flight in the whole program, headless, from scenario 1: in the first
// operation phase the player clicks a Japanese base on the main map, opens its air operations on
// the point panel and picks "航空作戦：偵察"; the base's mission dialog is answered with a few
// aircraft, and the range circle shows on the main map and on the enlarged map with the air group
// window beside them. A click on a map point lists its objects with their refusals for the
// mission; "編成に戻る" hands the same mission back to the dialog, and "作戦中止" ends the order
// with the saved game byte for byte as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "air/AirMissionCodes.h"
#include "air/AirOrganizeBase.h"
#include "core/TurnPhases.h"
#include "maps/CommandPopupWnd.h"
#include "maps/LargeMapFrame.h"
#include "maps/LargeMapView.h"
#include "maps/MainMapView.h"
#include "maps/PointPanelWnd.h"
#include "model/Air.h"
#include "model/AirListPlus.h"
#include "model/AirTables.h"
#include "model/BasePointArray.h"
#include "model/RefusalTexts.h"
#include "shell/AirGroupWnd.h"
#include "shell/StepStandIns.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/StandInRuns.h"

namespace {

// What the mission dialog was opened with.
struct AirOrderInGameCall {
    CBase* base;
    int mission;
    int assignedHandedBack; // the assigned total of a mission handed back in, -1 for a new one
};
std::vector<AirOrderInGameCall> g_inGameAirCalls;
int g_inGameAirCount = 0; // aircraft the dialog's answer assigns; 0: Cancel

// The base's dialog, answered as the player would: the first slot that can fly the reconnaissance
// gets the aircraft asked for, on the reconnaissance loadout.
std::unique_ptr<CAirOrganize> AnswerBaseAirDialog(CWnd*, CBase* base, int mission, std::unique_ptr<CAirOrganize> reopen) {
    std::unique_ptr<CAirOrganizeBase> organiser(dynamic_cast<CAirOrganizeBase*>(reopen.release()));
    g_inGameAirCalls.push_back({base, mission, organiser ? organiser->m_nAssignedTotal : -1});
    if (g_inGameAirCount == 0) return nullptr;
    if (!organiser) {
        organiser = std::make_unique<CAirOrganizeBase>(base);
        organiser->m_nMission = mission;
    }
    const CAirList& aircraft = organiser->GetAirList();
    for (int slot = 0; slot < CAirOrganizeBase::kSlots; ++slot) {
        const CAir* type = aircraft.GetAir(slot);
        if (!type || type->m_missions[kMissionRecon].m_nRange <= 0) continue;
        organiser->SetLoadout(slot, kMissionRecon);
        organiser->SetAssigned(slot, g_inGameAirCount);
        break;
    }
    organiser->RecountAssigned();
    organiser->UpdateRange();
    return organiser;
}

class AirOrderInGameTest : public GameInProgressTest {
protected:
    void SetUp() override {
        m_previous = CMainFrame::s_parts.airOrganizeBaseDlg;
        CMainFrame::s_parts.airOrganizeBaseDlg = AnswerBaseAirDialog;
        g_inGameAirCalls.clear();
        g_inGameAirCount = 0;
    }
    void TearDown() override { CMainFrame::s_parts.airOrganizeBaseDlg = m_previous; }

    // A Japanese base with at least four ready aircraft of a type that flies reconnaissance.
    CBase* FindReconBase() {
        CTamrelDoc& doc = Doc();
        for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
            CBase* base = doc.m_BaseArray.GetAtOrNull(i);
            if (!base || base->GetSide() != kSideJapan) continue;
            for (int slot = 0; slot < CAirList::kMaxSlots; ++slot) {
                const CAir* type = base->m_AirList.GetAir(slot);
                if (type && type->m_missions[kMissionRecon].m_nRange >= 16 * 20 &&
                    base->m_AirList.GetCount(slot, CAirList::kNotMoved) >= 4)
                    return base;
            }
        }
        return nullptr;
    }

    // Clicks the point of the object on the main map: the panel that opens for it.
    CPointPanelWnd* ClickOnMap(CBasePoint& object) {
        CMainFrame* frame = app.Frame();
        auto* view = dynamic_cast<CMainMapView*>(frame->m_pMainMapView);
        EXPECT_NE(view, nullptr);
        if (!view) return nullptr;
        app.H().Click(view, object.GetDisplayPosition());
        app.H().PumpUntilIdle();
        return dynamic_cast<CPointPanelWnd*>(frame->m_pPointPanel);
    }

    // The base's panel, its air operations and the row "航空作戦：偵察".
    void OrderReconnaissance(CBase& base) {
        CPointPanelWnd* panel = ClickOnMap(base);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->GetSelectedObject(), &base) << "the base under the click";
        const PanelButtonState& air = panel->GetButtons()[static_cast<size_t>(PanelButton::Air)];
        ASSERT_EQ(air.refusal, 0);
        app.H().Click(panel, air.rect.CenterPoint());
        app.H().PumpUntilIdle();
        auto* popup = dynamic_cast<CCommandPopupWnd*>(panel->m_pCommandPopup);
        ASSERT_NE(popup, nullptr) << "the base's air operations";
        // Row 2: "航空作戦：偵察".
        app.H().Click(popup, CPoint(47, 2 * 25 + 12));
        app.H().PumpUntilIdle();
    }

    // The refusal the panel shows for the object.
    static CString RefusalOf(const CPointPanelWnd& panel, const CBasePoint* object) {
        const CBasePointArray* objects = panel.GetObjects();
        for (int i = 0; objects && i < objects->GetSize(); ++i)
            if (objects->GetAtOrNull(i) == object) return GetRefusalText(objects->GetReasonCode(i));
        return "(not listed)";
    }

    // The group the air group window shows, on whichever map has it.
    const CAirListPlus* GroupShown() {
        CMainFrame* frame = app.Frame();
        CWnd* window = frame->GetAirGroupWnd();
        if (!window)
            if (ILargeMapHost* large = frame->GetLargeMap()) window = large->GetAirGroupWnd();
        auto* group = dynamic_cast<CAirGroupWnd*>(window);
        return group ? group->GetGroup() : nullptr;
    }

    std::string SavedGame() {
        const std::filesystem::path path = std::filesystem::path(app.folder.Path()) / "airorder-check.sav";
        EXPECT_TRUE(Doc().SaveGameFile(path.string().c_str()));
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    AirOrganizeDialogRunner m_previous = nullptr;
};

TEST_F(AirOrderInGameTest, AReconnaissanceIsOrderedShownOnBothMapsReopenedAndDropped) {
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CMainFrame* frame = app.Frame();
    CBase* base = FindReconBase();
    ASSERT_NE(base, nullptr) << "scenario 1 has a Japanese base with reconnaissance aircraft";
    // The enlarged map is open over the base.
    frame->m_ptLargeMapCentre = base->GetPosition();
    frame->SendMessage(WM_COMMAND, ID_LARGE_MAP, 0);
    ASSERT_TRUE(RunUntilPlayerWaits());
    auto* large = dynamic_cast<CLargeMapFrame*>(frame->m_pLargeMapFrame);
    ASSERT_NE(large, nullptr);
    frame->SetActiveWindow();
    app.H().PumpUntilIdle();
    const std::string before = SavedGame();
    ASSERT_EQ(SavedGame(), before) << "saving twice gives the same bytes";
    const int commandsBefore = Doc().m_SinarioHeader.m_nCommandsLeft;
    ClearRunStepStandIns();

    g_inGameAirCount = 3;
    OrderReconnaissance(*base);
    ASSERT_EQ(g_inGameAirCalls.size(), 1u) << "the base's mission dialog";
    EXPECT_EQ(g_inGameAirCalls[0].base, base);
    EXPECT_EQ(g_inGameAirCalls[0].mission, kAirMissionReconnaissance);
    auto* organiser = dynamic_cast<CAirOrganizeBase*>(frame->m_pAirOrganize);
    ASSERT_NE(organiser, nullptr) << "the mission waits for its target";
    ASSERT_EQ(organiser->m_nAssignedTotal, 3);
    const int reach = organiser->GetRange() / 16;
    ASSERT_GT(reach, 0);
    EXPECT_EQ(CountStandInRuns(StepStandIn::OperationOrders), 0);

    // The range circle on both maps.
    auto* map = dynamic_cast<CMainMapView*>(frame->m_pMainMapView);
    ASSERT_NE(map, nullptr);
    int radius = 0;
    CPoint centre;
    map->GetRangeCircle(radius, centre);
    EXPECT_EQ(radius, reach);
    EXPECT_EQ(centre, base->GetPosition());
    ASSERT_NE(large->GetMapView(), nullptr);
    EXPECT_EQ(large->GetMapView()->GetDisplay().rangeRadius, reach) << "the enlarged map follows";
    EXPECT_TRUE(large->IsWindowVisible()) << "shown again after the dialog";
    // The air group window lists the three aircraft on the reconnaissance loadout.
    const CAirListPlus* group = GroupShown();
    ASSERT_NE(group, nullptr) << "the air group window";
    EXPECT_EQ(group->GetCount(0, CAirList::kNotMoved), 3);
    EXPECT_EQ(group->GetLoadout(0), kMissionRecon);

    // A click on the base itself lists it with its refusal for a reconnaissance.
    CPointPanelWnd* panel = ClickOnMap(*base);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetKind(), kPanelKindRecon);
    EXPECT_EQ(RefusalOf(*panel, base), CString("連合軍根拠地ではありません"));

    // "編成に戻る": the same mission goes back to the dialog with its counts, and comes back with one more.
    g_inGameAirCount = 4;
    frame->SendMessage(WM_COMMAND, ID_BACK_TO_ORGANIZE, 0);
    app.H().PumpUntilIdle();
    ASSERT_EQ(g_inGameAirCalls.size(), 2u);
    EXPECT_EQ(g_inGameAirCalls[1].assignedHandedBack, 3);
    EXPECT_EQ(frame->m_pAirOrganize, organiser);
    EXPECT_EQ(frame->m_pPointPanel, nullptr) << "the panels closed";
    group = GroupShown();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetCount(0, CAirList::kNotMoved), 4);

    // The window follows the active map: to the enlarged map and back.
    ASSERT_NE(frame->GetAirGroupWnd(), nullptr);
    large->SetActiveWindow();
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->GetAirGroupWnd(), nullptr);
    auto* moved = dynamic_cast<CAirGroupWnd*>(large->GetAirGroupWnd());
    ASSERT_NE(moved, nullptr) << "the enlarged map's own window";
    ASSERT_NE(moved->GetGroup(), nullptr);
    EXPECT_EQ(moved->GetGroup()->GetCount(0, CAirList::kNotMoved), 4);
    frame->SetActiveWindow();
    app.H().PumpUntilIdle();
    EXPECT_EQ(large->GetAirGroupWnd(), nullptr);
    ASSERT_NE(frame->GetAirGroupWnd(), nullptr) << "back on the main frame";

    // "作戦中止": nothing of the order is left, and the game is as it was.
    frame->SendMessage(WM_COMMAND, ID_CANCEL_OPERATION, 0);
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_EQ(frame->m_pAirOrganize, nullptr);
    EXPECT_EQ(GroupShown(), nullptr);
    map->GetRangeCircle(radius, centre);
    EXPECT_EQ(radius, -1);
    EXPECT_EQ(large->GetMapView()->GetDisplay().rangeRadius, -1);
    EXPECT_EQ(frame->m_nPendingOrder, -1);
    EXPECT_FALSE(frame->IsBusy());
    EXPECT_EQ(Doc().m_SinarioHeader.m_nCommandsLeft, commandsBefore);
    EXPECT_TRUE(SavedGame() == before) << "the saved game changed";
}

} // namespace
