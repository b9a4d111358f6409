// The base raid target rules on a hand-made strike group, base and port tally: which attack kinds
// a slot may take and why not, the kind remembered from the last attack, the slots offered, the
// ship kinds, the number of ships kept in range and the order the attack gives.
#include "airops/BaseBombTargetRules.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "air/AirMissionCodes.h"
#include "model/Air.h"
#include "model/AirListPlus.h"
#include "model/AirTables.h"
#include "model/RefusalTexts.h"
#include "model/ShipTypeCount.h"
#include "tests/support/Printers.h"

namespace {

// Checks the rules without a window: a test fills the group with armed types, passes it to a new
// rules object with base facts, the port tally, the ship count and the limit, then compares
// refusal codes, texts and the order. A code of 0 means allowed. Building a rules object stands
// for opening the dialog, and the kind of the last accepted attack is carried from one object to
// the next in static state, so it is cleared around every test.
constexpr int kBbtRaidRow = 3;
constexpr int kBbtBattleshipType = 4;
// The tally puts this type under the cruiser item, type 16 under the small ships and type 25 under
// the others.
constexpr int kBbtCruiserType = 7;
constexpr int kBbtDestroyerType = 16;
constexpr int kBbtTransportType = 25;

using BbtRefusals = std::array<int, CBaseBombTargetRules::kKindCount>;

// A base with something of every kind to hit.
BaseBombFacts BbtFullBase() {
    BaseBombFacts base;
    base.units = 5;
    base.factory = 2;
    base.factoryScale = 40;
    // Well above 30, the highest value at which an airfield without aircraft counts as ruined.
    base.airfield = 60;
    base.parkedAircraft = 12;
    base.fortification = 3;
    return base;
}

// Holds what a rules object is built from. Rules gives a base with every target, four ships to
// match the tally and a limit of 10, unless a test passes its own values.
class BaseBombTargetRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        CBaseBombTargetRules::ForgetKind();
        // Two cruisers, a destroyer and a transport in port.
        for (int type : {kBbtCruiserType, kBbtCruiserType, kBbtDestroyerType, kBbtTransportType})
            tally.AddShipType(type);
    }
    void TearDown() override { CBaseBombTargetRules::ForgetKind(); }
    CAir& NewType(const char* name, int bombType) {
        // Each type has its own allocation, so references handed out earlier stay valid as the
        // vector grows; the slot test holds three at once.
        types.push_back(std::make_unique<CAir>());
        CAir& type = *types.back();
        type.m_strName = name;
        type.m_missions[kBbtRaidRow].m_nMobility = 1;
        type.m_missions[kBbtRaidRow].m_nBombType = bombType;
        // An unarmed type gets a bomb count of 0 as well, so type and count agree.
        type.m_missions[kBbtRaidRow].m_nBombCount = bombType == kBombNone ? 0 : 2;
        return type;
    }
    int Fly(CAir& type, int n) {
        const int slot = group.FindOrAddLoadoutSlot(&type, kBbtRaidRow);
        // Not moved means still to attack; only such aircraft make a slot appear in the list.
        group.AddCount(slot, CAirList::kNotMoved, n);
        return slot;
    }
    std::unique_ptr<CBaseBombTargetRules> Rules(const BaseBombFacts& base = BbtFullBase(), int shipsInPort = 4,
                                                int limit = 10) {
        return std::make_unique<CBaseBombTargetRules>(group, base, tally, shipsInPort, limit);
    }
    static BbtRefusals KindRefusals(const CBaseBombTargetRules& rules) {
        // Indexed by kind: units, factory, airfield, fortification, ships in port.
        BbtRefusals refusals{};
        for (int kind = 0; kind < CBaseBombTargetRules::kKindCount; ++kind)
            refusals[static_cast<size_t>(kind)] = rules.GetKindRefusal(kind);
        return refusals;
    }

    // Declared before the group because members are destroyed in reverse order: the group goes
    // first, then the types whose addresses it was given.
    std::vector<std::unique_ptr<CAir>> types;
    CAirListPlus group{4};
    CShipTypeCount tally;
};

TEST_F(BaseBombTargetRulesTest, EachKindIsRefusedForItsOwnReason) {
    struct KindCase {
        const char* what;
        int bombType;
        BaseBombFacts base;
        int shipsInPort;
        BbtRefusals refusals;
    };
    // The factory stands at scale 0, which gives 150 for destroyed, and the airfield lies exactly
    // on the ruin limit of 30.
    BaseBombFacts ruined;
    ruined.factory = 2;
    ruined.airfield = 30;
    BaseBombFacts noFactory = BbtFullBase();
    // No factory at all gives 149 instead of 150.
    noFactory.factory = -1;
    noFactory.factoryScale = 0;
    BaseBombFacts aircraftOnARuin = ruined;
    // A single parked aircraft is enough to turn the airfield's 152 into 0.
    aircraftOnARuin.parkedAircraft = 1;
    BaseBombFacts smallAirfield = BbtFullBase();
    smallAirfield.airfield = 31;
    smallAirfield.parkedAircraft = 0;
    // A kind is refused for its target before its weapon: guns only against an empty port gives
    // 154, not the 147 given when ships are there. Factory and fortification need bombs, so a
    // torpedo gets 151 there but may attack ships. Units and airfield take even an aircraft with
    // guns only.
    const KindCase cases[] = {
        {"everything gone", kBombSmall, ruined, 0, {148, 150, 152, 153, 154}},
        {"no factory at all", kBombSmall, noFactory, 4, {0, 149, 0, 0, 0}},
        {"parked aircraft keep a ruined airfield a target", kBombSmall, aircraftOnARuin, 0,
         {148, 150, 0, 153, 154}},
        {"an empty airfield above 30", kBombLarge, smallAirfield, 4, {0, 0, 0, 0, 0}},
        {"a torpedo is no bomb but sinks ships", kBombTorpedo, BbtFullBase(), 4, {0, 151, 0, 151, 0}},
        {"guns only", kBombNone, BbtFullBase(), 4, {0, 151, 0, 151, 147}},
        {"guns only, nothing in port", kBombNone, BbtFullBase(), 0, {0, 151, 0, 151, 154}},
    };
    for (const KindCase& c : cases) {
        // Without this the first case's type would stay in the list's first place and decide the
        // refusals of every later case.
        group.Clear();
        Fly(NewType("試験機", c.bombType), 6);
        EXPECT_EQ(KindRefusals(*Rules(c.base, c.shipsInPort)), c.refusals) << c.what;
    }
}

TEST_F(BaseBombTargetRulesTest, WithEveryKindRefusedNothingIsSelectedAndNoAttackGoes) {
    // Carries bombs, so each refusal comes from the base and not from the load.
    Fly(NewType("一式陸攻", kBombMedium), 9);
    BaseBombFacts ruined;
    ruined.factory = 2;
    ruined.airfield = 30;
    auto rules = Rules(ruined, 0);
    EXPECT_EQ(rules->GetSelectedKind(), CBaseBombTargetRules::kNoKind);
    EXPECT_EQ(rules->GetSelectionRefusal(), CBaseBombTargetRules::kRefuseNoKind);
    EXPECT_STREQ(GetRefusalText(CBaseBombTargetRules::kRefuseNoKind), "目標が選択できません");
    // SelectKind returns the reason for a refusal, so anything but 0 means the kind was not taken.
    for (int kind = 0; kind < CBaseBombTargetRules::kKindCount; ++kind)
        EXPECT_NE(rules->SelectKind(kind), 0) << kind;
    BaseBombOrder order;
    EXPECT_EQ(rules->Accept(order), CBaseBombTargetRules::kRefuseNoKind);
    // A refused Accept leaves the order as a cancelled one without a slot.
    EXPECT_EQ(order.result, IDCANCEL);
    EXPECT_EQ(order.slot, -1);
}

TEST_F(BaseBombTargetRulesTest, TheRememberedKindReturnsOnlyWhereItIsAllowed) {
    Fly(NewType("九九艦爆", kBombSmall), 9);
    // Nothing is remembered yet, so the search for an allowed kind starts at units.
    EXPECT_EQ(Rules()->GetSelectedKind(), kAirAttackUnits) << "first opening: the first allowed kind";

    auto first = Rules();
    ASSERT_EQ(first->SelectKind(kAirAttackAirfield), 0);
    BaseBombOrder order;
    // Accepting the attack stores the airfield, which the openings below then try first.
    ASSERT_EQ(first->Accept(order), 0);
    EXPECT_EQ(CBaseBombTargetRules::RememberedKind(), kAirAttackAirfield);

    struct RememberCase {
        const char* what;
        BaseBombFacts base;
        int selected;
    };
    // At 20 and without aircraft the airfield is refused, so the selection falls back to the first
    // allowed kind.
    BaseBombFacts emptyAirfield = BbtFullBase();
    emptyAirfield.airfield = 20;
    emptyAirfield.parkedAircraft = 0;
    // With the units gone too, the fallback moves on to the factory, the next kind in order.
    BaseBombFacts nothingButFactory = emptyAirfield;
    nothingButFactory.units = 0;
    const RememberCase cases[] = {
        {"allowed again", BbtFullBase(), kAirAttackAirfield},
        {"refused: the first allowed", emptyAirfield, kAirAttackUnits},
        {"refused, units too: the factory", nothingButFactory, kAirAttackFactory},
    };
    for (const RememberCase& c : cases)
        EXPECT_EQ(Rules(c.base)->GetSelectedKind(), c.selected) << c.what;
    // Falling back to another kind only affects that opening; the airfield stays remembered
    // although two cases could not select it.
    EXPECT_EQ(CBaseBombTargetRules::RememberedKind(), kAirAttackAirfield) << "an opening changes nothing";
}

TEST_F(BaseBombTargetRulesTest, SlotsWithAircraftInFormationAreOfferedAndSetTheRefusals) {
    // Created and added first, this type takes group slot 0, which makes places and slots differ:
    // place 0 is slot 1 and place 1 is slot 2.
    CAir& spent = NewType("九六陸攻", kBombMedium);
    CAir& fighter = NewType("零戦", kBombNone);
    CAir& bomber = NewType("九九艦爆", kBombSmall);
    // A slot whose aircraft have all attacked is not offered.
    const int spentSlot = group.FindOrAddLoadoutSlot(&spent, kBbtRaidRow);
    group.AddCount(spentSlot, CAirList::kMoved, 4);
    const int fighterSlot = Fly(fighter, 9);
    const int bomberSlot = Fly(bomber, 3);
    auto rules = Rules();

    EXPECT_EQ(rules->GetSlot(0), fighterSlot);
    EXPECT_EQ(rules->GetSlot(1), bomberSlot);
    EXPECT_EQ(bomberSlot, 2);
    EXPECT_FALSE(rules->HasPlace(2));
    // A place past the end of the list gives kNoSlot.
    EXPECT_EQ(rules->GetSlot(3), CBaseBombTargetRules::kNoSlot);
    EXPECT_EQ(rules->SlotRowText(0), "零戦             9");
    EXPECT_EQ(rules->GetPlace(), 0);
    // The fighter in place 0 is selected on opening, so these are the refusals for guns only.
    EXPECT_EQ(KindRefusals(*rules), (BbtRefusals{0, 151, 0, 151, 147}));

    rules->SelectPlace(1);
    EXPECT_EQ(KindRefusals(*rules), (BbtRefusals{}));
    ASSERT_EQ(rules->SelectKind(kAirAttackFactory), 0);
    // Back to the fighter: the chosen factory cannot go with it.
    rules->SelectPlace(0);
    EXPECT_EQ(rules->GetSelectionRefusal(), CBaseBombTargetRules::kRefuseNoBombs);
    // The factory stayed selected while it was refused, so returning to the bomber makes the
    // attack possible without choosing the kind again.
    rules->SelectPlace(1);
    BaseBombOrder order;
    ASSERT_EQ(rules->Accept(order), 0);
    EXPECT_EQ(order.result, IDOK);
    EXPECT_EQ(order.kind, kAirAttackFactory);
    // Slot 2 of the group, although the bomber is at place 1 in the list.
    EXPECT_EQ(order.slot, bomberSlot);
}

TEST_F(BaseBombTargetRulesTest, ShipKindsCountThePortAndAMissingKindRefusesThePortAttack) {
    // Torpedoes may be used on ships, so any refusal of the port attack below comes from the ship
    // kind.
    Fly(NewType("九七艦攻", kBombTorpedo), 12);
    auto rules = Rules();
    const std::vector<std::string> expected = {"戦艦　(0)", "空母　(0)", "巡洋艦(2)", "小型艦(1)",
                                               "潜水艦(0)", "その他(1)", "無指定",    "任意"};
    // A kind with a count of 0 has a refusal of its own; the last two items name no kind and are
    // not refused here.
    const std::vector<int> refusals = {139, 140, 0, 0, 144, 0, 0, 0};
    for (int shipKind = 0; shipKind < PortShipKinds::kCount; ++shipKind) {
        EXPECT_EQ(rules->ShipKindText(shipKind), expected[static_cast<size_t>(shipKind)]) << shipKind;
        EXPECT_EQ(rules->GetShipKindRefusal(shipKind), refusals[static_cast<size_t>(shipKind)]) << shipKind;
    }
    EXPECT_EQ(rules->GetShipKind(), PortShipKinds::kAny);

    // The battleship item refuses only the port attack.
    rules->SetShipKind(0);
    // An unavailable ship kind matters only once the port attack is selected.
    EXPECT_EQ(rules->GetSelectionRefusal(), 0) << "units are selected";
    ASSERT_EQ(rules->SelectKind(kAirAttackShipsInPort), 0);
    EXPECT_EQ(rules->GetSelectionRefusal(), 139);
    EXPECT_STREQ(GetRefusalText(rules->GetSelectionRefusal()), "戦艦なし");
    BaseBombOrder order;
    // Accept returns the same code as the selection check and does not fill in the order.
    EXPECT_EQ(rules->Accept(order), 139);
    EXPECT_EQ(order.result, IDCANCEL);
    rules->SetShipKind(2);
    // Two cruisers are in port, so the same attack is now accepted and the order carries their
    // item number.
    EXPECT_EQ(rules->Accept(order), 0);
    EXPECT_EQ(order.kind, kAirAttackShipsInPort);
    EXPECT_EQ(order.shipKind, 2);
}

TEST_F(BaseBombTargetRulesTest, TheCountIsKeptWithinTheLimitThePortAndTheSlot) {
    Fly(NewType("九九艦爆", kBombSmall), 5);
    // Limit 10, four ships, five aircraft: at most four.
    auto rules = Rules();
    // The smallest of 10, 4 and 5; here the port sets the limit.
    EXPECT_EQ(rules->GetMaximum(), 4);
    EXPECT_EQ(rules->RangeText(), "--------") << "units are selected";
    EXPECT_FALSE(rules->IsCountEditable());
    ASSERT_EQ(rules->SelectKind(kAirAttackShipsInPort), 0);
    EXPECT_EQ(rules->RangeText(), "1～4");
    EXPECT_FALSE(rules->IsCountEditable()) << "任意: the group chooses";
    EXPECT_EQ(rules->CountFieldText(), "任意");
    // Naming no particular kind leaves the number to the player, so the field opens and starts at
    // 1.
    rules->SetShipKind(PortShipKinds::kUnspecified);
    EXPECT_TRUE(rules->IsCountEditable());
    EXPECT_EQ(rules->CountFieldText(), "1");

    struct CountCase {
        int typed;
        int kept;
    };
    // A count of -1 asks for the maximum and is not treated as too small; 0 is raised to 1 and 99
    // is lowered to 4.
    const CountCase cases[] = {{3, 3}, {0, 1}, {-1, 4}, {99, 4}, {4, 4}};
    for (const CountCase& c : cases) {
        rules->SetCount(c.typed);
        EXPECT_EQ(rules->GetCount(), c.kept) << c.typed;
    }

    // Twenty ships, three aircraft, limit 15: three.
    group.Clear();
    Fly(NewType("彗星", kBombSmall), 3);
    auto few = Rules(BbtFullBase(), 20, 15);
    // The smallest of 15, 20 and 3; this time the slot's aircraft set the limit.
    EXPECT_EQ(few->GetMaximum(), 3);
    // The request for the maximum follows the new limit and gives 3.
    few->SetCount(-1);
    EXPECT_EQ(few->GetCount(), 3);
}

} // namespace
