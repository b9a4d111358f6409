// The fleet bombing target rules on a hand-made strike group and fleet tally: which units may
// attack, the ship kinds with their counts and refusals, the number of ships kept in range, and
// the texts the dialog shows.
#include "airops/FleetBombTargetRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/Air.h"
#include "model/AirTables.h"
#include "model/ClassTables.h"
#include "model/ShipTypeCount.h"
#include "tests/support/Printers.h"

namespace {

constexpr int kFbtRaidRow = 3;

class FleetBombTargetRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 2 battleships, a destroyer, a transport, a submarine and a seaplane tender.
        for (int type : {4, 5, 16, 25, 22, 14})
            tally.AddShipType(type);
    }
    CAir& NewType(const char* name, int bombType) {
        types.push_back(std::make_unique<CAir>());
        CAir& type = *types.back();
        type.m_strName = name;
        type.m_missions[kFbtRaidRow].m_nMobility = 1;
        type.m_missions[kFbtRaidRow].m_nBombType = bombType;
        type.m_missions[kFbtRaidRow].m_nBombCount = bombType == kBombNone ? 0 : 1;
        return type;
    }
    int Fly(CAir& type, int n, int row = kFbtRaidRow) {
        const int slot = formation.FindOrAddLoadoutSlot(&type, row);
        formation.AddCount(slot, CAirList::kNotMoved, n);
        return slot;
    }
    CFleetBombTargetRules Rules(int fleetShips = 6, int limit = 10) {
        return CFleetBombTargetRules(formation, tally, fleetShips, limit);
    }

    std::vector<std::unique_ptr<CAir>> types;
    CAirListPlus formation;
    CShipTypeCount tally;
};

TEST_F(FleetBombTargetRulesTest, AnUnarmedUnitIsRefusedAndTheFirstArmedOneIsChosen) {
    CAir& fighter = NewType("零戦", kBombNone);
    CAir& torpedo = NewType("九七艦攻", kBombTorpedo);
    CAir& dive = NewType("九九艦爆", kBombSmall);
    // A slot with no aircraft left is not a unit: the working list closes up over it.
    formation.FindOrAddLoadoutSlot(&dive, 0);
    Fly(fighter, 9);
    const int torpedoSlot = Fly(torpedo, 12);
    Fly(dive, 3);
    CFleetBombTargetRules rules = Rules();

    EXPECT_EQ(rules.GetUnitType(0), &fighter);
    EXPECT_EQ(rules.GetUnitRefusal(0), CFleetBombTargetRules::kRefuseNoBombs);
    EXPECT_EQ(rules.GetUnitRefusal(1), 0);
    EXPECT_EQ(rules.GetChosenUnit(), 1);
    EXPECT_FALSE(rules.HasUnit(3));
    EXPECT_EQ(rules.ChooseUnit(0), CFleetBombTargetRules::kRefuseNoBombs);
    EXPECT_EQ(rules.GetChosenUnit(), 1) << "a refused unit is never chosen";

    EXPECT_EQ(rules.UnitRowText(1), "☆九七艦攻        12");
    EXPECT_EQ(rules.UnitRowText(0), "  零戦             9");
    // The order names the unit by its slot in the strike group, not by its row.
    EXPECT_EQ(rules.FormationSlot(formation), torpedoSlot);
    EXPECT_EQ(torpedoSlot, 2);
}

TEST_F(FleetBombTargetRulesTest, KindsCountTheFleetAndRefuseAKindItLacks) {
    Fly(NewType("九七艦攻", kBombTorpedo), 12);
    const CFleetBombTargetRules rules = Rules();
    struct KindCase {
        int kind;
        const char* text;
        int refusal;
    };
    const KindCase cases[] = {
        {0, "戦艦　(2)", 0},   {1, "空母　(0)", 140},  {2, "巡洋艦(0)", 141}, {3, "小型艦(1)", 0},
        {4, "潜水艦(1)", 0},   {5, "その他(2)", 0},    {6, "無指定", 0},      {7, "任意", 0},
    };
    for (const KindCase& c : cases) {
        EXPECT_EQ(rules.KindText(c.kind), c.text) << c.kind;
        EXPECT_EQ(rules.GetKindRefusal(c.kind), c.refusal) << c.kind;
    }
    EXPECT_EQ(rules.GetKind(), CFleetBombTargetRules::kKindAny);
}

TEST_F(FleetBombTargetRulesTest, AnyKindLeavesTheNumberToTheGroupOtherKindsShowTheRange) {
    Fly(NewType("九七艦攻", kBombTorpedo), 12);
    CFleetBombTargetRules rules = Rules();
    // The smallest of the scenario limit 10, the 6 ships and the 12 aircraft.
    EXPECT_EQ(rules.GetMaximum(), 6);
    EXPECT_FALSE(rules.IsCountEditable());
    EXPECT_EQ(rules.RangeText(), "------");
    EXPECT_EQ(rules.CountFieldText(), "任意");
    rules.SetKind(0);
    EXPECT_TRUE(rules.IsCountEditable());
    EXPECT_EQ(rules.RangeText(), "1～6");
    EXPECT_EQ(rules.CountFieldText(), "1");
}

TEST_F(FleetBombTargetRulesTest, TheCountIsKeptBetweenOneAndTheMaximum) {
    Fly(NewType("九七艦攻", kBombTorpedo), 12);
    struct CountCase {
        int typed;
        int count;
    };
    for (const CountCase c : {CountCase{0, 1}, CountCase{4, 4}, CountCase{6, 6}, CountCase{99, 6}, CountCase{-1, 6}}) {
        CFleetBombTargetRules rules = Rules();
        rules.SetKind(6);
        rules.SetCount(c.typed);
        EXPECT_EQ(rules.GetCount(), c.count) << c.typed;
    }
}

TEST_F(FleetBombTargetRulesTest, ChoosingASmallerUnitLowersTheCountToItsAircraft) {
    Fly(NewType("九七艦攻", kBombTorpedo), 12);
    Fly(NewType("九九艦爆", kBombSmall), 3);
    CFleetBombTargetRules rules = Rules();
    rules.SetKind(6);
    rules.SetCount(5);
    ASSERT_EQ(rules.GetCount(), 5);
    EXPECT_EQ(rules.ChooseUnit(1), 0);
    EXPECT_EQ(rules.GetMaximum(), 3);
    EXPECT_EQ(rules.GetCount(), 3);
    EXPECT_EQ(rules.RangeText(), "1～3");
    EXPECT_EQ(rules.UnitRowText(1), "☆九九艦爆         3");
    EXPECT_EQ(rules.UnitRowText(0), "  九七艦攻        12");
}

TEST_F(FleetBombTargetRulesTest, NoArmedUnitOrNoShipRefusesTheStart) {
    Fly(NewType("零戦", kBombNone), 9);
    CFleetBombTargetRules unarmed = Rules();
    EXPECT_EQ(unarmed.GetChosenUnit(), -1);
    EXPECT_EQ(unarmed.GetMaximum(), 0);
    EXPECT_FALSE(unarmed.CanStart());
    EXPECT_EQ(unarmed.RangeText(), "不可");
    // A 0 stays 0 while nothing may attack.
    unarmed.SetCount(0);
    EXPECT_EQ(unarmed.GetCount(), 0);
    // "任意" has no refusal of its own: the start is refused without a text.
    EXPECT_EQ(unarmed.StartRefusalText(), "");
    unarmed.SetKind(1);
    EXPECT_EQ(unarmed.StartRefusalText(), "空母なし");

    Fly(NewType("九七艦攻", kBombTorpedo), 12);
    EXPECT_FALSE(Rules(0).CanStart()) << "a fleet with no ship left";
    // A red kind does not block the start.
    CFleetBombTargetRules armed = Rules();
    armed.SetKind(1);
    EXPECT_TRUE(armed.CanStart());
}

} // namespace
