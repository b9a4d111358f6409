// Ordering a reconnaissance flight in the whole program, headless, from scenario 1: in the first
// operation phase the player clicks a Japanese base on the main map, opens its air operations on
// the point panel and picks "航空作戦：偵察"; the base's mission dialog takes a few aircraft and
// OK, and the range circle shows on the main map and on the enlarged map with the air group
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

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/AirOrganizeBase.h"
#include "airops/AirOrganizeBaseDlg.h"
#include "airops/AirOrganizeBaseLayout.h"
#include "airops/AirOrganizeBaseRules.h"
#include "airops/BombTargetLayout.h"
#include "airops/BombingBaseView.h"
#include "airops/StrategicBombTargetDlg.h"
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
#include "shell/AirMissionFlow.h"
#include "shell/OperationState.h"
#include "shell/StepStandIns.h"
#include "tests/support/BaseRaidPlayer.h"
#include "tests/support/GameInProgress.h"
#include "tests/support/ModalStep.h"
#include "tests/support/PlayerInput.h"
#include "tests/support/ScopedCheckFlag.h"

namespace {

// The player's orders over a US city: its factory once, with the first slot that has aircraft
// left, then the end of the raid.
int g_factoryOrders = 0;
BaseRaidOrder FactoryOnceOrder(CWnd*, CAirForce& group) {
    BaseRaidOrder order;
    if (g_factoryOrders > 0) return order;
    for (int slot = 0; slot < CAirForce::kGroupSlots; ++slot)
        if (group.m_Group.GetAir(slot) && group.m_Group.GetCount(slot, CAirList::kNotMoved) > 0) {
            order.result = IDOK;
            order.slot = slot;
            order.kind = kAirAttackFactory;
            ++g_factoryOrders;
            break;
        }
    return order;
}

class AirOrderInGameTest : public GameInProgressTest {
protected:
    // The first slot of the dialog that may fly the reconnaissance with aircraft to spare.
    static int ReconSlot(const CAirOrganizeBase& organiser) {
        for (int slot = 0; slot < CAirOrganizeBase::kSlots; ++slot)
            if (organiser.GetAirList().GetAir(slot) && organiser.GetTypeRefusal(slot) == 0 &&
                organiser.GetRemaining(slot) + organiser.GetAssigned(slot) >= 4)
                return slot;
        return -1;
    }

    // The next mission dialog: the reconnaissance slot is asked for count aircraft and OK is
    // clicked. What it showed of a mission handed back in, and what it granted, are kept.
    void AnswerDialog(int count) {
        app.H().AddStep([this, count] {
            auto* dlg = dynamic_cast<CAirOrganizeBaseDlg*>(CWnd::GetActiveWindow());
            ASSERT_NE(dlg, nullptr) << "the base's mission dialog";
            CAirOrganizeBaseRules* rules = dlg->GetRules();
            ASSERT_NE(rules, nullptr);
            const int slot = ReconSlot(rules->Organiser());
            ASSERT_GE(slot, 0) << "a type that flies the reconnaissance";
            m_dialogs.push_back({rules->Organiser().m_nMission, rules->Organiser().GetAssigned(slot),
                                 rules->RequestCount(slot, count)});
            dlg->Invalidate(FALSE);
            InjectClick(*dlg, AirOrganizeBaseLayout::kOkButton.CenterPoint());
        });
    }
    void InjectClick(CWnd& wnd, CPoint client) {
        const CPoint at = app.H().ToScreen(&wnd, client);
        app.H().Backend().InjectMouseMove(at);
        app.H().Backend().InjectButton(0, true, at);
        app.H().Backend().InjectButton(0, false, at);
    }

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

    struct Shown {
        int mission;
        int assignedAtOpening;
        int granted;
    };
    std::vector<Shown> m_dialogs;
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
    // The dialogs are answered here, not by the player who ends every phase.
    driver.reset();

    AnswerDialog(3);
    OrderReconnaissance(*base);
    ASSERT_EQ(m_dialogs.size(), 1u) << "the base's mission dialog";
    EXPECT_EQ(m_dialogs[0].mission, kAirMissionReconnaissance);
    EXPECT_EQ(m_dialogs[0].assignedAtOpening, 0);
    const int granted = m_dialogs[0].granted;
    ASSERT_GT(granted, 0);
    auto* organiser = dynamic_cast<CAirOrganizeBase*>(frame->AirMission().m_pAirOrganize);
    ASSERT_NE(organiser, nullptr) << "the mission waits for its target";
    EXPECT_EQ(organiser->GetBase(), base);
    ASSERT_EQ(organiser->m_nAssignedTotal, granted);
    const int reach = organiser->GetRange() / 16;
    ASSERT_GT(reach, 0);
    EXPECT_TRUE(GetRunStepStandIns().empty()) << "the order is carried out, not stood in for";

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
    // The air group window lists the aircraft on the reconnaissance loadout.
    const CAirListPlus* group = GroupShown();
    ASSERT_NE(group, nullptr) << "the air group window";
    EXPECT_EQ(group->GetCount(0, CAirList::kNotMoved), granted);
    EXPECT_EQ(group->GetLoadout(0), kMissionRecon);

    // A click on the base itself lists it with its refusal for a reconnaissance.
    CPointPanelWnd* panel = ClickOnMap(*base);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetKind(), kPanelKindRecon);
    EXPECT_EQ(RefusalOf(*panel, base), CString("連合軍根拠地ではありません"));

    // "編成に戻る": the same mission goes back to the dialog with its counts, and comes back with one fewer.
    AnswerDialog(granted - 1 > 0 ? granted - 1 : 1);
    frame->SendMessage(WM_COMMAND, ID_BACK_TO_ORGANIZE, 0);
    app.H().PumpUntilIdle();
    ASSERT_EQ(m_dialogs.size(), 2u);
    EXPECT_EQ(m_dialogs[1].assignedAtOpening, granted) << "re-opened with its counts";
    const int regranted = m_dialogs[1].granted;
    EXPECT_EQ(frame->AirMission().m_pAirOrganize, organiser);
    EXPECT_EQ(frame->m_pPointPanel, nullptr) << "the panels closed";
    group = GroupShown();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetCount(0, CAirList::kNotMoved), regranted);

    // The window follows the active map: to the enlarged map and back.
    ASSERT_NE(frame->GetAirGroupWnd(), nullptr);
    large->SetActiveWindow();
    app.H().PumpUntilIdle();
    EXPECT_EQ(frame->GetAirGroupWnd(), nullptr);
    auto* moved = dynamic_cast<CAirGroupWnd*>(large->GetAirGroupWnd());
    ASSERT_NE(moved, nullptr) << "the enlarged map's own window";
    ASSERT_NE(moved->GetGroup(), nullptr);
    EXPECT_EQ(moved->GetGroup()->GetCount(0, CAirList::kNotMoved), regranted);
    frame->SetActiveWindow();
    app.H().PumpUntilIdle();
    EXPECT_EQ(large->GetAirGroupWnd(), nullptr);
    ASSERT_NE(frame->GetAirGroupWnd(), nullptr) << "back on the main frame";

    // "作戦中止": nothing of the order is left, and the game is as it was.
    frame->SendMessage(WM_COMMAND, ID_CANCEL_OPERATION, 0);
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_EQ(frame->AirMission().m_pAirOrganize, nullptr);
    EXPECT_EQ(GroupShown(), nullptr);
    map->GetRangeCircle(radius, centre);
    EXPECT_EQ(radius, -1);
    EXPECT_EQ(large->GetMapView()->GetDisplay().rangeRadius, -1);
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1);
    EXPECT_FALSE(frame->IsBusy());
    EXPECT_EQ(Doc().m_SinarioHeader.m_nCommandsLeft, commandsBefore);
    EXPECT_TRUE(SavedGame() == before) << "the saved game changed";
}

// A strategic bombing from the whole program: the base's air operations offer the strategic
// sub-menu once a type there may bomb cities; the dialog takes the bombers, the US-mainland map
// opens with the target dialog, its OK brings the main map back and the strike leaves (the launch
// is still a stand-in: the order ends and nothing is charged).
TEST_F(AirOrderInGameTest, AStrategicBombingPicksItsCityOnTheUsMainlandMapAndLeaves) {
    ScopedCheckFlag noEffect(NOEFFECT, 1);
    ASSERT_TRUE(StartOpeningGame());
    ASSERT_TRUE(EndPhasesUntil(TurnPhase::Operation));
    CMainFrame* frame = app.Frame();
    // A Japanese base with four ready bombers, made able to bomb cities.
    CBase* base = nullptr;
    CAir* bomber = nullptr;
    for (int i = 0; i < Doc().m_BaseArray.GetSize() && !base; ++i) {
        CBase* candidate = Doc().m_BaseArray.GetAtOrNull(i);
        if (!candidate || candidate->GetSide() != kSideJapan) continue;
        for (int slot = 0; slot < CAirList::kMaxSlots && !base; ++slot) {
            CAir* type = candidate->m_AirList.GetAir(slot);
            if (type && type->GetMission(kMissionBomb1).m_nMobility != 0 &&
                candidate->m_AirList.GetCount(slot, CAirList::kNotMoved) >= 4) {
                base = candidate;
                bomber = type;
            }
        }
    }
    ASSERT_NE(base, nullptr) << "scenario 1 has a Japanese base with bombers";
    base->m_nBombingLevel = 1;
    base->m_nAirfield = 100;
    bomber->m_nStrategicBombingLevel = 1;
    for (int& code : Doc().m_Weather.m_anCode)
        code = kWeatherFine;
    ClearRunStepStandIns();
    driver.reset();

    CBasePoint* chosenInDialog = nullptr;
    app.H().AddStep([&] {
        auto* dlg = dynamic_cast<CAirOrganizeBaseDlg*>(CWnd::GetActiveWindow());
        ASSERT_NE(dlg, nullptr) << "the base's mission dialog";
        CAirOrganizeBaseRules* rules = dlg->GetRules();
        ASSERT_EQ(rules->Organiser().m_nMission, kAirMissionStrategicDay);
        int slot = -1;
        for (int s = 0; s < CAirOrganizeBase::kSlots && slot < 0; ++s)
            if (rules->Organiser().GetAirList().GetAir(s) == bomber) slot = s;
        ASSERT_GE(slot, 0);
        EXPECT_EQ(rules->Organiser().GetTypeRefusal(slot), 0) << "the bomber may bomb cities";
        EXPECT_EQ(rules->RequestCount(slot, 3), 3);
        dlg->Invalidate(FALSE);
        InjectClick(*dlg, AirOrganizeBaseLayout::kOkButton.CenterPoint());
    });
    AddModalStep<CStrategicBombTargetDlg>(app.H(), [&](CStrategicBombTargetDlg& dlg) {
        chosenInDialog = dlg.GetTargets().GetSelectedBase();
        EXPECT_NE(frame->AirMission().m_pAirOrganize, nullptr) << "the mission waits for its city";
        app.H().MoveMouse(&dlg, BombTargetLayout::kOkButton.CenterPoint());
        ClickScreenPoint(app.H().Backend(), app.H().ToScreen(&dlg, BombTargetLayout::kOkButton.CenterPoint()));
    });

    // The base's panel, its air operations, row 5 "航空作戦：戦略爆撃" and its row 1, by day.
    CPointPanelWnd* panel = ClickOnMap(*base);
    ASSERT_NE(panel, nullptr);
    const PanelButtonState& air = panel->GetButtons()[static_cast<size_t>(PanelButton::Air)];
    ASSERT_EQ(air.refusal, 0);
    app.H().Click(panel, air.rect.CenterPoint());
    app.H().PumpUntilIdle();
    auto* popup = dynamic_cast<CCommandPopupWnd*>(panel->m_pCommandPopup);
    ASSERT_NE(popup, nullptr);
    app.H().Click(popup, CPoint(47, 5 * 25 + 12));
    app.H().PumpUntilIdle();
    CCommandPopupWnd* strategic = popup->GetChild();
    ASSERT_NE(strategic, nullptr) << "the strategic sub-menu";
    app.H().Click(strategic, CPoint(47, 1 * 25 + 12));
    // Over the city the player bombs its factory once, then ends the raid.
    const CBombingBaseView::TargetDialogRunner previous = CBombingBaseView::s_pfnTargetDialog;
    CBombingBaseView::s_pfnTargetDialog = &FactoryOnceOrder;
    g_factoryOrders = 0;
    const bool back = PlayBaseRaidToMap(app.H(), *frame);
    CBombingBaseView::s_pfnTargetDialog = previous;
    ASSERT_TRUE(back) << "the raid screen handed back to the main map";
    ASSERT_TRUE(RunUntilPlayerWaits());
    EXPECT_EQ(g_factoryOrders, 1) << "the player chose the city's factory";

    EXPECT_EQ(app.H().Backend().PendingSteps(), 0u) << "both dialogs opened";
    EXPECT_EQ(chosenInDialog, Doc().m_UsMainlandBaseArray.GetAtOrNull(0)) << "the first city in fine weather";
    EXPECT_TRUE(frame->IsMainMapActive()) << "back on the main map";
    EXPECT_EQ(frame->AirMission().m_pRaid, nullptr) << "the strike flew and came home";
    EXPECT_EQ(frame->AirMission().m_pAirOrganize, nullptr);
    EXPECT_EQ(OperationStateOf(*frame).PendingOrder(), -1);
    EXPECT_FALSE(frame->IsBusy());
}

} // namespace
