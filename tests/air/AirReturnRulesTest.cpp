// What a group's return home tells and costs: the crews' skill lost for every ten aircraft shot
// down of one force and role, the launch breakdowns two to a line, and the forced-landing texts.
#include "air/AirReturnRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/Air.h"
#include "model/AirListPlus.h"
#include "model/AirTables.h"
#include "model/CorpsList.h"
#include "model/SinarioHeader.h"
#include "tests/support/Printers.h"

namespace {

// Aircraft types of one nationality and role each, named for the lists.
struct CrewTypes {
    CAir navyFighter = Make("零戦", kAirNationNavy, kAirRoleFighter);
    CAir navyFighter2 = Make("紫電", kAirNationNavy, kAirRoleFighter);
    CAir armyBomber = Make("九七重爆", kAirNationArmy, kAirRoleBomber);
    CAir usFighter = Make("F4F", kAirNationUsa, kAirRoleFighter);
    CAir dutchBomber = Make("B-10", kAirNationDutch, kAirRoleBomber);

    static CAir Make(const char* name, int nation, int role) {
        CAir type;
        type.m_strName = name;
        type.m_nNationality = nation;
        type.m_nRole = role;
        return type;
    }
};

// The group's slot of the type with n aircraft of which down are shot down.
void FlyAndLose(CAirListPlus& group, CAir& type, int n, int down) {
    const int slot = group.FindOrAddLoadoutSlot(&type, 0);
    group.AddCount(slot, CAirList::kNotMoved, n);
    for (int i = 0; i < down; ++i)
        group.ShootDown(slot);
}

TEST(AirReturnCrewSkillTest, EveryTenShotDownOfAForceAndRoleCostOnePointToldInForceOrder) {
    CrewTypes t;
    CAirListPlus group(4);
    // Two navy fighter slots add up: 6 + 7 = 13, one point; alone neither would cost any.
    FlyAndLose(group, t.usFighter, 20, 10);
    FlyAndLose(group, t.navyFighter, 10, 6);
    FlyAndLose(group, t.navyFighter2, 10, 7);
    FlyAndLose(group, t.armyBomber, 20, 9);
    CSinarioHeader header;
    for (int& skill : header.m_anAircrewSkill)
        skill = 50;
    const int navyFighters = kAirNationNavy * 2 + kAirRoleFighter;
    const int armyBombers = kAirNationArmy * 2 + kAirRoleBomber;
    const int usFighters = kAirNationUsa * 2 + kAirRoleFighter;
    header.m_anAircrewSkill[navyFighters] = 70;
    header.m_anAircrewSkill[armyBombers] = 50;
    header.m_anAircrewSkill[usFighters] = 40;

    const std::vector<CrewSkillDrop> drops = LowerCrewSkill(group, header);
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(header.m_anAircrewSkill[navyFighters], 69);
    EXPECT_EQ(header.m_anAircrewSkill[armyBombers], 50) << "nine shot down cost nothing";
    EXPECT_EQ(header.m_anAircrewSkill[usFighters], 39);
    EXPECT_EQ(FormatCrewSkillDrops(drops),
              CString("航空機の損害により\n日本海軍戦闘機搭乗員練度が1低下\n米国戦闘機搭乗員練度が1低下"));
}

TEST(AirReturnCrewSkillTest, ADropStopsAtZeroAndIsToldAsItFell) {
    CrewTypes t;
    CAirListPlus group(4);
    FlyAndLose(group, t.dutchBomber, 40, 35);
    CSinarioHeader header;
    for (int& skill : header.m_anAircrewSkill)
        skill = 50;
    const int dutchBombers = kAirNationDutch * 2 + kAirRoleBomber;
    header.m_anAircrewSkill[dutchBombers] = 2;
    const std::vector<CrewSkillDrop> drops = LowerCrewSkill(group, header);
    EXPECT_EQ(header.m_anAircrewSkill[dutchBombers], 0);
    EXPECT_EQ(FormatCrewSkillDrops(drops), CString("航空機の損害により\nオランダﾞ爆撃機搭乗員練度が2低下"));
}

// Only the aircraft shot down cost skill: twenty repelled and nine shot down cost nothing, ten
// shot down one point.
TEST(AirReturnCrewSkillTest, RepelledAircraftCostNoSkill) {
    struct Case {
        int shotDown, repelled, skill;
    };
    for (const Case c : {Case{9, 20, 70}, Case{10, 0, 69}, Case{0, 30, 70}}) {
        CrewTypes t;
        CAirListPlus group(4);
        FlyAndLose(group, t.navyFighter, 40, c.shotDown);
        const int slot = group.FindOrAddLoadoutSlot(&t.navyFighter, 0);
        for (int i = 0; i < c.repelled; ++i)
            group.Repel(slot);
        CSinarioHeader header;
        for (int& skill : header.m_anAircrewSkill)
            skill = 70;
        LowerCrewSkill(group, header);
        EXPECT_EQ(header.m_anAircrewSkill[kAirNationNavy * 2 + kAirRoleFighter], c.skill)
            << c.shotDown << " shot down, " << c.repelled << " repelled";
    }
}

TEST(AirReturnCrewSkillTest, NoLossNoDropAndNothingToTell) {
    CrewTypes t;
    CAirListPlus group(4);
    FlyAndLose(group, t.navyFighter, 12, 0);
    CSinarioHeader header;
    for (int& skill : header.m_anAircrewSkill)
        skill = 70;
    EXPECT_TRUE(LowerCrewSkill(group, header).empty());
    EXPECT_EQ(header.m_anAircrewSkill[0], 70);
    EXPECT_EQ(FormatCrewSkillDrops({}), CString(""));
}

TEST(AirReturnBreakdownsTest, TwoTypesToALineEachNameTwelveBytesWide) {
    CrewTypes t;
    CAirList breakdowns;
    const auto add = [&](CAir& type, int n) {
        breakdowns.AddCount(breakdowns.FindOrAddSlot(&type), CAirList::kNotMoved, n);
    };
    EXPECT_EQ(FormatBreakdowns(breakdowns), CString("")) << "nothing broke down";
    add(t.navyFighter, 3);
    add(t.armyBomber, 12);
    add(t.usFighter, 105);
    // "零戦" is 4 bytes, padded by 8; then a space and "  3". The second of a line starts with
    // three spaces; "九七重爆" is 8 bytes, padded by 4.
    EXPECT_EQ(FormatBreakdowns(breakdowns), CString("零戦           3機   九七重爆      12機\n"
                                                    "F4F          105機"));
    add(t.dutchBomber, 1);
    EXPECT_EQ(FormatBreakdowns(breakdowns), CString("零戦           3機   九七重爆      12機\n"
                                                    "F4F          105機   B-10           1機"));
}

TEST(AirReturnLandingLossTest, EachLossHasItsText) {
    const struct {
        AirLandingLoss loss;
        const char* text;
    } cases[] = {
        {AirLandingLoss::None, ""},
        {AirLandingLoss::FleetGone, "艦隊全滅のため、迎撃編隊不時着せり"},
        {AirLandingLoss::BaseTaken, "根拠地占領のため、迎撃編隊不時着せり"},
        {AirLandingLoss::FleetNoShip, "艦隊全滅のため、迎撃編隊不時着せり"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CString(GetAirLandingLossText(c.loss)), CString(c.text)) << static_cast<int>(c.loss);
}

TEST(AirReturnParatroopsTest, TheTroopsOnTheGroundBoardAgainAsMovedUpTo999) {
    const struct {
        int notMoved, moved;
        int boarded, movedAfter;
    } cases[] = {{17, 0, 17, 17}, {5, 3, 5, 8}, {0, 4, 0, 4}, {5, 997, 5, 999}};
    for (const auto& c : cases) {
        CCorpsList troops;
        troops.AddCount(0, CCorpsList::kNotMoved, c.notMoved);
        troops.AddCount(0, CCorpsList::kMoved, c.moved);
        // Units of the second slot did not drop and stay as they are.
        troops.AddCount(1, CCorpsList::kNotMoved, 6);
        EXPECT_EQ(ReboardLandedTroops(troops), c.boarded) << c.notMoved << "+" << c.moved;
        EXPECT_EQ(troops.GetCount(0, CCorpsList::kNotMoved), 0) << c.notMoved << "+" << c.moved;
        EXPECT_EQ(troops.GetCount(0, CCorpsList::kMoved), c.movedAfter) << c.notMoved << "+" << c.moved;
        EXPECT_EQ(troops.GetCount(1, CCorpsList::kNotMoved), 6);
        EXPECT_EQ(troops.GetCount(1, CCorpsList::kMoved), 0);
    }
}

} // namespace
