// An air combat in the whole program, headless: a new game of scenario 1 is played to its first
// turn, a Japanese fighter group of the game's own types raids an Allied base defended by Allied
// fighters, and the frame's switch opens the combat screen. The player continues every caption and
// result until the screen hands back to the main map; the groups keep what the combat left them.
#include <gtest/gtest.h>

#include <memory>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "airops/DogFightView.h"
#include "document/TamrelDoc.h"
#include "maps/MainMapView.h"
#include "model/Air.h"
#include "model/AirArray.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "platform/WindowDefs.h"
#include "shell/AirMissionFlow.h"
#include "shell/MainFrame.h"
#include "tests/support/GameInProgress.h"

namespace {

class DogFightInGameTest : public GameInProgressTest {
protected:
    // The game's fighter type of the side with the best guns.
    CAir* BestFighter(bool allied) {
        CAir* best = nullptr;
        for (int i = 0; i < Doc().m_AirArray.GetSize(); ++i) {
            CAir* type = Doc().m_AirArray.GetAtOrNull(i);
            if (!type || type->m_nRole != kAirRoleFighter || (type->m_nNationality > kAirNationArmy) != allied)
                continue;
            if (!best || type->m_nFixedGunPower > best->m_nFixedGunPower) best = type;
        }
        return best;
    }
    static int Airborne(const CAirForce& group) { return group.m_Group.GetTotal(CAirList::kNotMoved); }
    static int Lost(const CAirForce& group) {
        int lost = 0;
        for (int slot = 0; slot < CAirList::kMaxSlots; ++slot)
            lost += group.m_Group.GetShotDown(slot) + group.m_Group.GetRepelled(slot);
        return lost;
    }
};

TEST_F(DogFightInGameTest, AFighterRaidIsFoughtToItsEndOnTheCombatScreen) {
    ASSERT_TRUE(StartOpeningGame());
    driver.reset();
    app.H().PumpUntilIdle();
    CMainFrame* frame = app.Frame();
    ASSERT_NE(dynamic_cast<CMainMapView*>(frame->GetActiveView()), nullptr) << "on the main map";
    CAir* zero = BestFighter(false);
    CAir* allied = BestFighter(true);
    ASSERT_NE(zero, nullptr);
    ASSERT_NE(allied, nullptr);
    CBase* target = nullptr;
    for (int i = 0; i < Doc().m_BaseArray.GetSize() && !target; ++i)
        if (CBase* base = Doc().m_BaseArray.GetAtOrNull(i); base && base->IsAllied()) target = base;
    ASSERT_NE(target, nullptr);

    auto raid = std::make_unique<CAirForce>();
    raid->m_nSide = kSideJapan;
    raid->m_nMission = kAirMissionDayBombing;
    raid->m_pTarget = target;
    raid->m_Group.AddCount(raid->m_Group.FindOrAddLoadoutSlot(zero, kMissionIntercept), CAirList::kNotMoved, 12);
    raid->m_pInterceptors = std::make_unique<CAirForce>();
    raid->m_pInterceptors->m_nSide = kSideAllied;
    raid->m_pInterceptors->m_nMission = kAirMissionInterceptDay;
    raid->m_pInterceptors->m_Group.AddCount(
        raid->m_pInterceptors->m_Group.FindOrAddLoadoutSlot(allied, kMissionIntercept), CAirList::kNotMoved, 9);
    CAirForce* held = raid.get();
    frame->AirMission().m_pRaid = raid.release();

    ASSERT_TRUE(frame->SwitchToDogFightView());
    auto* view = dynamic_cast<CDogFightView*>(frame->m_pDogFightView);
    ASSERT_NE(view, nullptr);
    int turns = 0;
    for (int step = 0; step < 5000 && frame->m_pDogFightView; ++step) {
        if (view->IsCaptionOpen() || view->IsResultOpen()) {
            turns = view->GetTurnsShown();
            app.H().Key(VK_RETURN);
        } else {
            app.H().AdvanceTime(100);
        }
        app.H().PumpUntilIdle();
    }
    EXPECT_EQ(frame->m_pDogFightView, nullptr) << "the combat ended and the screen went";
    EXPECT_NE(dynamic_cast<CMainMapView*>(frame->GetActiveView()), nullptr) << "back on the main map";
    EXPECT_GE(turns, 1);
    ASSERT_EQ(frame->AirMission().m_pRaid, held) << "the frame still holds its strike group";
    EXPECT_EQ(Airborne(*held) + Lost(*held), 12) << "every Japanese aircraft flies on or is counted as lost";
    EXPECT_EQ(Airborne(*held->m_pInterceptors) + Lost(*held->m_pInterceptors), 9);
    EXPECT_GT(Lost(*held) + Lost(*held->m_pInterceptors), 0) << "twelve and nine fighters met";
}

} // namespace
