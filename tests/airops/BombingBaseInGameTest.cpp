// A raid on a base in the whole program, headless: a new game of scenario 1 is played to its first
// turn, a strike group of the scenario's bombers is put over a base of the other side and the
// frame's switch opens the raid screen. Every animation plays; the player continues every popup
// (and, for a Japanese raid, orders the attacks through a scripted target answer) until the screen
// hands back to the main map. Every attacker ends shot down or turned for home, and what the bombs
// destroyed is in the raid's history entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "airops/BombingBaseView.h"
#include "document/TamrelDoc.h"
#include "maps/MainMapView.h"
#include "model/Air.h"
#include "model/AirBombingInfo.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/History.h"
#include "model/HistoryArray.h"
#include "shell/AirMissionFlow.h"
#include "shell/MainFrame.h"
#include "shell/ShipDamageWnd.h"
#include "shell/TamrelApp.h"
#include "tests/support/BaseRaidPlayer.h"
#include "tests/support/GameInProgress.h"

namespace {

constexpr int kBaseRaidInGameAircraft = 30;

// The Japanese player's orders: the units of the base, then the airfield, then the end button.
int g_baseRaidInGameOrders = 0;
BaseRaidOrder BaseRaidInGameOrder(CWnd*, CAirForce& group) {
    BaseRaidOrder order;
    const int kinds[] = {kAirAttackUnits, kAirAttackAirfield};
    if (g_baseRaidInGameOrders >= 2) return order;
    for (int slot = 0; slot < CAirForce::kGroupSlots; ++slot) {
        if (group.m_Group.GetAir(slot) && group.m_Group.GetCount(slot, CAirList::kNotMoved) > 0) {
            order.result = IDOK;
            order.slot = slot;
            order.kind = kinds[g_baseRaidInGameOrders++];
            return order;
        }
    }
    return order;
}

// A type of the side with a bomb load, and the row it carries it on.
bool FindBaseRaidBomber(CTamrelDoc& doc, bool allied, CAir*& bomber, int& row) {
    for (int i = 0; i < doc.m_AirArray.GetSize(); ++i) {
        CAir* type = doc.m_AirArray.GetAtOrNull(i);
        if (!type || (type->m_nNationality > kAirNationArmy) != allied) continue;
        for (int r = 0; r < kMissionCount; ++r) {
            const AirMissionRow& mission = type->GetMission(r);
            if (mission.m_nBombType >= kBombSmall && mission.m_nBombCount > 0) {
                bomber = type;
                row = r;
                return true;
            }
        }
    }
    return false;
}

// The first main base of the owner with a garrison and an airfield.
CBase* FindBaseRaidTarget(CTamrelDoc& doc, int owner) {
    for (int i = 0; i < doc.m_BaseArray.GetSize(); ++i) {
        CBase* base = doc.m_BaseArray.GetAtOrNull(i);
        if (base && base->GetOwner() == owner && base->m_nAirfield > 0 &&
            base->m_CorpsList.GetTotal(CCorpsList::kBoth) > 0)
            return base;
    }
    return nullptr;
}

class BombingBaseInGameTest : public GameInProgressTest {
protected:
    ~BombingBaseInGameTest() override {
        CBombingBaseView::s_pfnTargetDialog = m_previousRunner;
        OptionAnimationSkipEffect = m_skipEffect;
        OptionAnimationSkipShipDamage = m_skipDamage;
    }

    // Plays the raid of the side's bombers on the base to its end; the group is the frame's.
    void PlayRaid(bool allied, int mission, CBase* target, CHistory*& entry) {
        CMainFrame* frame = app.Frame();
        CTamrelDoc* doc = frame->GetTamrelDoc();
        CAir* bomber = nullptr;
        int row = -1;
        ASSERT_TRUE(FindBaseRaidBomber(*doc, allied, bomber, row)) << "scenario 1 has a bomber of the side";
        auto* group = new CAirForce;
        group->m_nSide = allied ? kSideAllied : kSideJapan;
        group->m_nMission = mission;
        group->m_pTarget = target;
        const int slot = group->m_Group.FindOrAddLoadoutSlot(bomber, row);
        group->m_Group.AddCount(slot, CAirList::kNotMoved, kBaseRaidInGameAircraft);
        delete frame->AirMission().m_pRaid;
        frame->AirMission().m_pRaid = group;
        entry = doc->m_HistoryArray.AddEntry(allied ? CHistory::kAlliedRaidOnBase : CHistory::kRaidOnBase, target);
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->m_pAirBombing, nullptr);
        OptionAnimationSkipEffect = 0;
        OptionAnimationSkipShipDamage = 0;
        app.H().Backend().SetAutoAdvance(true);
        ASSERT_TRUE(frame->SwitchToBombingBaseView());
        ASSERT_NE(dynamic_cast<CBombingBaseView*>(frame->m_pBombingBaseView), nullptr) << "the screen is registered";
        const bool back = PlayBaseRaidToMap(app.H(), *frame, [&](CBombingBaseView& raid) {
            stages.push_back(raid.GetStage());
            if (raid.GetStage() == BaseRaidStage::RaidOver) {
                notMovedAtEnd = group->m_Group.GetTotal(CAirList::kNotMoved);
                goneAtEnd = group->m_Group.GetShotDown(slot) + group->m_Group.GetRepelled(slot);
            }
        });
        ASSERT_TRUE(back) << "the raid handed back to the main map";
    }

    std::vector<BaseRaidStage> stages;
    int notMovedAtEnd = -1;
    int goneAtEnd = -1;
    CBombingBaseView::TargetDialogRunner m_previousRunner = CBombingBaseView::s_pfnTargetDialog;
    int m_skipEffect = OptionAnimationSkipEffect;
    int m_skipDamage = OptionAnimationSkipShipDamage;
};

TEST_F(BombingBaseInGameTest, AnAlliedRaidOnAJapaneseBaseIsPlayedToTheMapAndItsLossesAreRecorded) {
    ASSERT_TRUE(StartOpeningGame());
    driver.reset();
    app.H().PumpUntilIdle();
    CTamrelDoc* doc = app.Frame()->GetTamrelDoc();
    CBase* target = FindBaseRaidTarget(*doc, kSideJapan);
    ASSERT_NE(target, nullptr);
    const int unitsBefore = target->m_CorpsList.GetTotal(CCorpsList::kBoth);
    CHistory* entry = nullptr;
    ASSERT_NO_FATAL_FAILURE(PlayRaid(true, kAirMissionDayBombing, target, entry));
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.back(), BaseRaidStage::RaidOver);
    EXPECT_EQ(notMovedAtEnd, 0) << "every attacker fell or turned for home";
    EXPECT_EQ(goneAtEnd, kBaseRaidInGameAircraft);
    EXPECT_NE(std::find(stages.begin(), stages.end(), BaseRaidStage::ComputerAttack), stages.end())
        << "the computer announced an attack of its own choice";
    const int unitsLost = unitsBefore - target->m_CorpsList.GetTotal(CCorpsList::kBoth);
    EXPECT_GE(unitsLost, 0);
    EXPECT_EQ(entry->m_pAirBombing->m_nUnitsDestroyed, unitsLost) << "the garrison's losses are the entry's";
}

TEST_F(BombingBaseInGameTest, AJapaneseRaidOrdersItsAttacksAndEndsWithTheEndButton) {
    ASSERT_TRUE(StartOpeningGame());
    driver.reset();
    app.H().PumpUntilIdle();
    CTamrelDoc* doc = app.Frame()->GetTamrelDoc();
    CBase* target = FindBaseRaidTarget(*doc, kSideAllied);
    ASSERT_NE(target, nullptr);
    g_baseRaidInGameOrders = 0;
    CBombingBaseView::s_pfnTargetDialog = &BaseRaidInGameOrder;
    const int unitsBefore = target->m_CorpsList.GetTotal(CCorpsList::kBoth);
    CHistory* entry = nullptr;
    ASSERT_NO_FATAL_FAILURE(PlayRaid(false, kAirMissionDayBombing, target, entry));
    EXPECT_GE(g_baseRaidInGameOrders, 1) << "the player ordered an attack";
    EXPECT_NE(std::find(stages.begin(), stages.end(), BaseRaidStage::UnitStrafing), stages.end())
        << "the unit attack was bombed and strafed";
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.back(), BaseRaidStage::RaidOver);
    EXPECT_EQ(notMovedAtEnd, 0);
    EXPECT_EQ(goneAtEnd, kBaseRaidInGameAircraft);
    EXPECT_EQ(entry->m_pAirBombing->m_nUnitsDestroyed, unitsBefore - target->m_CorpsList.GetTotal(CCorpsList::kBoth));
}

} // namespace
