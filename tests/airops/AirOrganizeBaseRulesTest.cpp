// The base air-mission dialog's rules without a window: counts clamped to what the base supplies,
// the type limits, when OK and the patrol button may be pressed, loadout switching against the
// ammunition stock, re-opening a mission, the patrol button's effect on the regular patrols and
// the hint the mouse shows.
#include "airops/AirOrganizeBaseRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "air/AirForce.h"
#include "air/AirMissionCodes.h"
#include "air/PatrolArray.h"
#include "air/ResponseLevel.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/CorpsList.h"
#include "model/Materials.h"
#include "model/RefusalTexts.h"
#include "tests/support/Printers.h"

namespace {

using namespace AirOrganizeBaseLayout;

// Fixture holding one well-stocked base, the aircraft types stationed there and the patrol array.
// A test stations its types first, then opens the rules on the base, and uses the slot numbers
// from Station to address rows.
class AirOrganizeBaseRulesTest : public ::testing::Test {
protected:
    // Fuel and ammunition are set far above what the tests spend, so a count is cut by aircraft
    // numbers or a mission rule unless the test provides a smaller stock itself.
    AirOrganizeBaseRulesTest() {
        base.m_nAirfield = 100;
        base.AddStock(kMaterialFuel, CAirList::kNotMoved, 100000);
        base.AddStock(kMaterialAmmunition, CAirList::kNotMoved, 100000);
        // As the document's: the patrols are the array's.
        patrols.m_bOwnsElements = 1;
    }

    // A type that flies every row 600 km on 10 fuel without bombs.
    CAir* NewType(const char* name, int kind = 0) {
        // The vector owns the types through unique_ptr, so the raw pointers handed out stay valid
        // when it grows. The newest type is at the back, which the four-type test relies on to
        // alter its sixth one.
        types.push_back(std::make_unique<CAir>());
        CAir* type = types.back().get();
        type->m_strName = name;
        type->m_strShortName = name;
        type->m_nKind = kind;
        type->m_nFuel = 10;
        // All mission rows get usable values, so a test makes a type unfit for one mission by
        // zeroing a single field of that row.
        for (AirMissionRow& row : type->m_missions) {
            row.m_nMobility = 5;
            row.m_nRange = 600;
        }
        return type;
    }
    // Puts unmoved aircraft of the type at the base and returns the slot, which serves as the row
    // number for counts, loadouts and mouse cells alike.
    int Station(CAir* type, int notMoved) {
        const int slot = base.m_AirList.FindOrAddSlot(type);
        base.m_AirList.AddCount(slot, CAirList::kNotMoved, notMoved);
        return slot;
    }
    // Opens the dialog's rules with no earlier organiser, as for a new mission. The base and the
    // patrol array are passed by address, so a patrol registered through one object is still there
    // for the next one opened in the same test.
    std::unique_ptr<CAirOrganizeBaseRules> Open(int mission, CAirForce* raid = nullptr) {
        return std::make_unique<CAirOrganizeBaseRules>(&base, mission, nullptr, raid, &patrols);
    }

    // Declared before the base and the patrols because members are destroyed in reverse order: the
    // types outlive the objects that point at them.
    std::vector<std::unique_ptr<CAir>> types;
    CBase base;
    CPatrolArray patrols;
};

TEST_F(AirOrganizeBaseRulesTest, TheMaximumKeyTakesWhatTheBaseCanSupply) {
    struct Case {
        const char* why;
        int notMoved;
        int fuel;
        int expected;
    };
    const Case cases[] = {
        {"the aircraft at the base", 30, 100000, 30},
        {"1,500 fuel at 10 a sortie", 400, 1500, 150},
        {"no fuel", 400, 0, 0},
    };
    for (const Case& c : cases) {
        // A base of its own per case, since the fixture's 100000 fuel would hide the fuel limit.
        CBase field;
        field.m_nAirfield = 100;
        field.AddStock(kMaterialFuel, CAirList::kNotMoved, c.fuel);
        const int slot = field.m_AirList.FindOrAddSlot(NewType("零戦"));
        field.m_AirList.AddCount(slot, CAirList::kNotMoved, c.notMoved);
        CAirOrganizeBaseRules rules(&field, kAirMissionDayBombing, nullptr, nullptr, &patrols);
        // 999 stands above all the limits, so the result is the smaller of aircraft and fuel: 1500
        // / 10 = 150 out of 400. With no fuel the count is 0, and OK goes off with it.
        EXPECT_EQ(rules.RequestCount(slot, 999), c.expected) << c.why;
        EXPECT_EQ(rules.IsOkEnabled(), c.expected != 0) << c.why;
        // The remaining column is the unmoved aircraft less those assigned: 400 - 150 = 250 in the
        // fuel case, and the full 400 when nothing could be assigned.
        EXPECT_EQ(std::string(rules.RowTexts(slot).remaining.GetString()), std::to_string(c.notMoved - c.expected))
            << c.why;
    }
}

TEST_F(AirOrganizeBaseRulesTest, TypedCountsSaturateAndNeverGoBelowZero) {
    const int slot = Station(NewType("零戦"), 20);
    auto rules = Open(kAirMissionReconnaissance);
    EXPECT_EQ(rules->RequestCount(slot, 12), 12);
    EXPECT_EQ(rules->AssignedTotalText(), "12");
    // Twelve aircraft at the type's 10 fuel apiece.
    EXPECT_EQ(rules->FuelNeededText(), "120");
    EXPECT_EQ(rules->RequestCount(slot, 5000), 20);
    // A negative entry becomes 0 and replaces the 20 assigned before, which leaves the mission
    // empty and so disables OK.
    EXPECT_EQ(rules->RequestCount(slot, -4), 0);
    EXPECT_FALSE(rules->IsOkEnabled());
    EXPECT_EQ(rules->RequestCount(kRows, 5), 0) << "a slot past the rows is no slot";
}

TEST_F(AirOrganizeBaseRulesTest, FourTypesDisableTheOthersUntilOneIsReleased) {
    int slots[6];
    const char* names[6] = {"零戦", "九六艦戦", "九七艦攻", "九九艦爆", "一式陸攻", "九六陸攻"};
    for (int i = 0; i < 6; ++i)
        slots[i] = Station(NewType(names[i]), 10);
    // The sixth cannot bomb at all: its own refusal stays whatever the limit does.
    types.back()->m_missions[kMissionBomb1].m_nMobility = 0;
    // Opened after the sixth type has lost its bombing row, so that its refusal is in place before
    // the first count is entered.
    auto rules = Open(kAirMissionDayBombing);
    // Asserted up front: the later checks that this refusal survives the type limit mean nothing
    // unless it exists now.
    ASSERT_EQ(rules->Organiser().GetTypeRefusal(slots[5]), CAirOrganizeBase::kRefuseNoBombing);
    for (int i = 0; i < 3; ++i)
        rules->RequestCount(slots[i], 1);
    // With three types assigned there is room for one more, so the two unassigned bombers are both
    // still open.
    EXPECT_TRUE(rules->IsCountEnabled(slots[3]));
    EXPECT_TRUE(rules->IsCountEnabled(slots[4]));
    // The fourth type fills the limit. The fifth is now refused for it, while the sixth keeps its
    // older, more specific reason.
    rules->RequestCount(slots[3], 1);
    EXPECT_FALSE(rules->IsCountEnabled(slots[4]));
    EXPECT_EQ(rules->Organiser().GetTypeRefusal(slots[4]), CAirOrganizeBaseRules::kRefuseTypeLimit);
    EXPECT_EQ(rules->Organiser().GetTypeRefusal(slots[5]), CAirOrganizeBase::kRefuseNoBombing);
    EXPECT_TRUE(rules->IsCountEnabled(slots[0])) << "the four that fly stay editable";
    // The mouse over the disabled field shows why.
    rules->UpdateHover(RowCell(slots[4], kColumnAssigned).CenterPoint());
    EXPECT_EQ(rules->GetHover().hint, CAirOrganizeBaseRules::kRefuseTypeLimit);
    EXPECT_STREQ(GetRefusalText(rules->GetHover().hint), "編隊は最大４機種までです");

    // A count of 0 releases the type, leaving three. The limit's refusal is lifted from the fifth
    // type, but the sixth stays refused because its reason never depended on the limit.
    rules->RequestCount(slots[1], 0);
    EXPECT_TRUE(rules->IsCountEnabled(slots[4]));
    EXPECT_EQ(rules->Organiser().GetTypeRefusal(slots[4]), 0);
    EXPECT_EQ(rules->Organiser().GetTypeRefusal(slots[5]), CAirOrganizeBase::kRefuseNoBombing);
}

TEST_F(AirOrganizeBaseRulesTest, APatrolFliesEightOfOneType) {
    const int zero = Station(NewType("零戦"), 20);
    const int other = Station(NewType("九七艦攻"), 20);
    auto rules = Open(kAirMissionPatrol);
    // With nothing assigned, OK and the patrol button both give the missing eight as their reason.
    EXPECT_FALSE(rules->IsOkEnabled());
    EXPECT_EQ(rules->OkRefusal(), CAirOrganizeBaseRules::kRefusePatrolNeedsEight);
    EXPECT_EQ(rules->PatrolRefusal(), CAirOrganizeBaseRules::kRefusePatrolNeedsEight);

    // Seven are accepted as a count though they are too few to fly. The first aircraft already
    // settles the type, so the other one is locked with the one-type reason, not the four-type
    // one.
    EXPECT_EQ(rules->RequestCount(zero, 7), 7);
    EXPECT_FALSE(rules->IsCountEnabled(other));
    EXPECT_EQ(rules->Organiser().GetTypeRefusal(other), CAirOrganizeBaseRules::kRefusePatrolOneType);
    EXPECT_FALSE(rules->IsOkEnabled());
    EXPECT_FALSE(rules->IsPatrolEnabled());
    rules->UpdateHover(kOkButton.CenterPoint());
    EXPECT_TRUE(rules->GetHover().ok) << "a disabled OK is still hovered";
    EXPECT_EQ(rules->GetHover().hint, CAirOrganizeBaseRules::kRefusePatrolNeedsEight);
    rules->UpdateHover(kPatrolButton.CenterPoint());
    EXPECT_TRUE(rules->GetHover().patrol);
    EXPECT_STREQ(GetRefusalText(rules->GetHover().hint), "哨戒には８機必要です");

    EXPECT_EQ(rules->RequestCount(zero, 8), 8);
    EXPECT_TRUE(rules->IsOkEnabled());
    EXPECT_TRUE(rules->IsPatrolEnabled());
    EXPECT_EQ(rules->OkRefusal(), 0);
    // The mouse is placed again because the count has changed since the last hover. At eight there
    // is no refusal left, and a hint of 0 means none.
    rules->UpdateHover(kPatrolButton.CenterPoint());
    EXPECT_EQ(rules->GetHover().hint, 0);
    // Twenty aircraft and ample fuel are available, so the cut to eight comes from the patrol
    // mission itself.
    EXPECT_EQ(rules->RequestCount(zero, 9), 8) << "no ninth";
    EXPECT_EQ(rules->RequestCount(zero, 999), 8);
}

TEST_F(AirOrganizeBaseRulesTest, OutsideThePatrolThePatrolButtonIsNeitherEnabledNorHovered) {
    const int zero = Station(NewType("零戦"), 20);
    auto rules = Open(kAirMissionReconnaissance);
    // Eight of one type would satisfy a patrol, so the mission alone is what keeps the button off
    // here.
    rules->RequestCount(zero, 8);
    EXPECT_FALSE(rules->IsPatrolEnabled());
    // Unlike in a patrol mission, where the disabled button is still hovered and explains itself,
    // here the mouse finds nothing at all.
    rules->UpdateHover(kPatrolButton.CenterPoint());
    EXPECT_FALSE(rules->GetHover().patrol);
    EXPECT_EQ(rules->GetHover().hint, 0);
}

TEST_F(AirOrganizeBaseRulesTest, AnAirborneMissionNeedsTransports) {
    const int fighters = Station(NewType("零戦"), 20);
    const int transports = Station(NewType("九六輸送機", kAirKindTransport), 20);
    auto rules = Open(kAirMissionAirborne);
    // Ten fighters are not enough for OK, yet a single transport added to them is: the rule asks
    // for a transport's presence, not for a number.
    rules->RequestCount(fighters, 10);
    EXPECT_FALSE(rules->IsOkEnabled());
    rules->RequestCount(transports, 1);
    EXPECT_TRUE(rules->IsOkEnabled());
    // Finish writes the assigned aircraft into the caller's list as unmoved ones, here 10 + 1 =
    // 11, and its return value tells the caller which question comes next.
    CAirList assigned(CAirList::kMaxSlots);
    EXPECT_EQ(rules->Finish(assigned), CAirOrganizeBaseRules::FinishStep::kAskTroops);
    EXPECT_EQ(assigned.GetTotal(CAirList::kNotMoved), 11);
    // The rules remain usable after Finish, and taking the last transport away disables OK again.
    rules->RequestCount(transports, 0);
    EXPECT_FALSE(rules->IsOkEnabled());
}

TEST_F(AirOrganizeBaseRulesTest, ATransferAsksForCargoOnlyWhenItsAircraftCarrySomething) {
    CAir* fighter = NewType("零戦");
    CAir* transport = NewType("九六輸送機", kAirKindTransport);
    transport->m_nTransportCapacity = 3;
    const int fighters = Station(fighter, 20);
    const int transports = Station(transport, 20);
    auto rules = Open(kAirMissionTransfer);
    rules->RequestCount(fighters, 10);
    // A separate list for each call to Finish, so what is read from one cannot stem from another.
    CAirList first(CAirList::kMaxSlots);
    EXPECT_EQ(rules->Finish(first), CAirOrganizeBaseRules::FinishStep::kEnd);
    rules->RequestCount(transports, 2);
    CAirList second(CAirList::kMaxSlots);
    EXPECT_EQ(rules->Finish(second), CAirOrganizeBaseRules::FinishStep::kAskCargo);
    // Two transports with a capacity of 3 make 6. The ten fighters add nothing.
    EXPECT_EQ(second.GetTransportCapacity(), 6);
    CAirList third(CAirList::kMaxSlots);
    // The same two transports on a bombing mission: capacity alone does not lead to the cargo
    // question, the mission must be a transfer.
    auto bombing = Open(kAirMissionDayBombing);
    bombing->RequestCount(transports, 2);
    EXPECT_EQ(bombing->Finish(third), CAirOrganizeBaseRules::FinishStep::kEnd);
}

TEST_F(AirOrganizeBaseRulesTest, AReopenedMissionKeepsCountsAndLoadoutsAndDropsCargoAndTroops) {
    const int zero = Station(NewType("零戦"), 20);
    const int attack = Station(NewType("九七艦攻"), 20);
    auto organiser = std::make_unique<CAirOrganizeBase>(&base);
    organiser->m_nMission = kAirMissionDayBombing;
    // The defaults are laid down before SetLoadout picks the second bomb row, so the loadout
    // checked below is a deliberate choice and not the default.
    organiser->SetDefaultLoadouts(kAirMissionDayBombing);
    organiser->CheckTypesForMission(kAirMissionDayBombing);
    organiser->SetLoadout(attack, kMissionBomb2);
    organiser->SetAssigned(zero, 6);
    organiser->SetAssigned(attack, 9);
    // Both are given real objects, so finding them null afterwards shows that opening the rules
    // dropped them.
    organiser->m_pCargo = std::make_unique<CCarryList>();
    organiser->m_pAirborneTroops = std::make_unique<CCorpsList>();
    // The address is noted before the move, which empties the unique_ptr. Comparing it later shows
    // that the rules took over this very object and did not build a copy.
    CAirOrganizeBase* kept = organiser.get();
    // The mission passed in gives way to the organiser's own.
    CAirOrganizeBaseRules rules(&base, kAirMissionTransfer, std::move(organiser), nullptr, &patrols);
    EXPECT_EQ(&rules.Organiser(), kept);
    EXPECT_EQ(rules.Mission(), kAirMissionDayBombing);
    EXPECT_EQ(rules.Organiser().GetAssigned(zero), 6);
    EXPECT_EQ(rules.Organiser().GetAssigned(attack), 9);
    EXPECT_EQ(rules.Organiser().GetLoadout(attack), kMissionBomb2);
    EXPECT_EQ(rules.Organiser().m_pCargo, nullptr);
    EXPECT_EQ(rules.Organiser().m_pAirborneTroops, nullptr);
    EXPECT_TRUE(rules.IsOkEnabled());
    EXPECT_EQ(rules.AssignedTotalText(), "15");
}

TEST_F(AirOrganizeBaseRulesTest, ALoadoutThatNeedsMoreAmmunitionThanTheBaseHoldsIsRefused) {
    // Ten aircraft: two small bombs each take 5 units, two large bombs 16.
    base.m_nStock[kMaterialAmmunition][CAirList::kNotMoved] = 10;
    CAir* type = NewType("九九艦爆");
    // The last number of a row is its range, which RangeText shows below. The small bombs cost 0.5
    // units per aircraft and the large ones 1.6.
    type->m_missions[kMissionBomb1] = {5, kBombSmall, 2, 500};
    type->m_missions[kMissionBomb2] = {4, kBombLarge, 2, 400};
    const int slot = Station(type, 10);
    auto rules = Open(kAirMissionDayBombing);
    ASSERT_TRUE(rules->IsLoadoutSwitchable(slot));
    EXPECT_EQ(rules->RequestCount(slot, 10), 10);
    EXPECT_EQ(rules->AmmunitionNeededText(), "5");
    EXPECT_EQ(rules->RangeText(), "500km");
    // False means that the new loadout needs 16 units while the base holds 10. The switch has been
    // made all the same, so a caller that gets false has to call again to undo it.
    EXPECT_FALSE(rules->SwitchLoadout(slot));
    EXPECT_EQ(rules->Organiser().GetLoadout(slot), kMissionBomb2) << "switched; the caller switches it back";
    EXPECT_EQ(rules->AmmunitionNeededText(), "16");
    EXPECT_EQ(rules->Organiser().GetAssigned(slot), 10) << "the count is not clamped again";
    EXPECT_TRUE(rules->SwitchLoadout(slot));
    EXPECT_EQ(rules->Organiser().GetLoadout(slot), kMissionBomb1);
    EXPECT_EQ(rules->AmmunitionNeededText(), "5");
    // The range follows the loadout in force, so it is back at the small bombs' value.
    EXPECT_EQ(rules->RangeText(), "500km");

    // Eight aircraft on the large bombs need 12.8 units, rounded up to 13: still too many.
    rules->RequestCount(slot, 8);
    EXPECT_FALSE(rules->SwitchLoadout(slot));
    // Undoes the refused switch. Without it the row would still be on the large bombs, and the
    // next call would go to the small ones instead of testing six aircraft.
    rules->SwitchLoadout(slot);
    // Six need 9.6, rounded up to 10: that fits.
    rules->RequestCount(slot, 6);
    // A need equal to the stock is allowed: 10 units against 10.
    EXPECT_TRUE(rules->SwitchLoadout(slot));
    EXPECT_EQ(rules->AmmunitionNeededText(), "10");
    EXPECT_EQ(rules->RangeText(), "400km");
}

TEST_F(AirOrganizeBaseRulesTest, LockedLoadoutsDoNotSwitchAndShowTheirNote) {
    const int slot = Station(NewType("零戦"), 10);
    auto rules = Open(kAirMissionTransfer);
    EXPECT_FALSE(rules->IsLoadoutSwitchable(slot));
    // True although nothing is switched: the result reports whether the ammunition suffices, not
    // whether the loadout changed.
    EXPECT_TRUE(rules->SwitchLoadout(slot));
    EXPECT_EQ(rules->Organiser().GetLoadout(slot), kMissionMove);
    rules->UpdateHover(RowCell(slot, kColumnLoadoutButton).CenterPoint());
    // The locked button does not count as hovered, so the row is -1, but the hint still gives the
    // reason.
    EXPECT_EQ(rules->GetHover().loadoutRow, -1);
    EXPECT_EQ(rules->GetHover().hint, CAirOrganizeBase::kRefuseFixedLoadout);
    // A switchable one is hovered, and an empty row's buttons are nothing.
    auto bombing = Open(kAirMissionDayBombing);
    bombing->UpdateHover(RowCell(slot, kColumnLoadoutButton).CenterPoint());
    EXPECT_EQ(bombing->GetHover().loadoutRow, slot);
    EXPECT_EQ(bombing->GetHover().hint, 0);
    // The row after the one stationed type has no aircraft, so neither of its buttons is hovered.
    bombing->UpdateHover(RowCell(slot + 1, kColumnLoadoutButton).CenterPoint());
    EXPECT_EQ(bombing->GetHover().loadoutRow, -1);
    bombing->UpdateHover(RowCell(slot + 1, kColumnDataButton).CenterPoint());
    EXPECT_EQ(bombing->GetHover().dataRow, -1);
    bombing->UpdateHover(RowCell(slot, kColumnDataButton).CenterPoint());
    EXPECT_EQ(bombing->GetHover().dataRow, slot);
}

TEST_F(AirOrganizeBaseRulesTest, AnInterceptionIsCappedByTheResponseLevel) {
    const int zero = Station(NewType("零戦"), 40);
    const int other = Station(NewType("九六艦戦"), 40);
    // Declared ahead of the rules, which receive its address, so it is destroyed after them.
    CAirForce raid;
    auto* level = new CResponseLevel;
    level->m_nLevel = 3;
    level->m_nMaximum = 12;
    raid.SetResponseLevel(level);
    auto rules = Open(kAirMissionInterceptDay, &raid);
    // Forty aircraft are present, but the response level's maximum of 12 is what the request is
    // cut to.
    EXPECT_EQ(rules->RequestCount(zero, 999), 12);
    EXPECT_EQ(rules->RequestCount(other, 999), 0) << "the cap counts every slot";
    // Lowering the first type to 5 frees 12 - 5 = 7 for the second. The cap applies to the sum, so
    // the order of entry decides who gets the aircraft.
    rules->RequestCount(zero, 5);
    EXPECT_EQ(rules->RequestCount(other, 999), 7);
    // An interception shows dashes for its range even with aircraft assigned, which differs from
    // the 0km of an empty mission.
    EXPECT_EQ(rules->RangeText(), "----km");
    EXPECT_EQ(rules->ResponseLevel(), 3);
    EXPECT_EQ(rules->ResponseAmountText(), "12");
    EXPECT_EQ(rules->RowTexts(zero).flag, "--");
}

TEST_F(AirOrganizeBaseRulesTest, TheClearButtonEmptiesEveryCount) {
    const int a = Station(NewType("零戦"), 10);
    const int b = Station(NewType("九六艦戦"), 10);
    auto rules = Open(kAirMissionReconnaissance);
    rules->RequestCount(a, 4);
    rules->RequestCount(b, 3);
    rules->ClearCounts();
    EXPECT_EQ(rules->Organiser().GetAssigned(a), 0);
    EXPECT_EQ(rules->Organiser().GetAssigned(b), 0);
    EXPECT_EQ(rules->AssignedTotalText(), "0");
    EXPECT_EQ(rules->FuelNeededText(), "0");
    // With no aircraft left there is no range to take from a row, and the text falls to zero.
    EXPECT_EQ(rules->RangeText(), "0km");
    EXPECT_FALSE(rules->IsOkEnabled());
}

TEST_F(AirOrganizeBaseRulesTest, ThePatrolButtonSetsReplacesOrKeepsTheBasesRegularPatrol) {
    CAir* zero = NewType("零戦");
    CAir* attack = NewType("九七艦攻");
    const int zeroSlot = Station(zero, 10);
    const int attackSlot = Station(attack, 10);
    CString question;
    {
        // Each block opens a new dialog on the same array, so the blocks build on one another and
        // their order matters.
        auto rules = Open(kAirMissionPatrol);
        rules->RequestCount(zeroSlot, 8);
        EXPECT_EQ(rules->RegisterPatrol(question), CAirOrganizeBaseRules::PatrolStep::kAdded);
        // Asserted, because the next line dereferences entry 0, which GetAtOrNull may return as
        // null.
        ASSERT_EQ(patrols.GetSize(), 1);
        EXPECT_EQ(patrols.GetAtOrNull(0)->m_pAir, zero);
    }
    {
        auto rules = Open(kAirMissionPatrol);
        rules->RequestCount(zeroSlot, 8);
        // The same type from the same base again: the existing patrol is kept and no second entry
        // appears.
        EXPECT_EQ(rules->RegisterPatrol(question), CAirOrganizeBaseRules::PatrolStep::kUnchanged);
        EXPECT_EQ(patrols.GetSize(), 1);
    }
    {
        auto rules = Open(kAirMissionPatrol);
        rules->RequestCount(attackSlot, 8);
        EXPECT_EQ(rules->RegisterPatrol(question), CAirOrganizeBaseRules::PatrolStep::kAskReplace);
        // The question names the patrol already set, the 零戦, and not the newly chosen type.
        EXPECT_EQ(question, "この根拠地は零戦８機による定期哨戒が設定されています\n変更しますか？");
        EXPECT_EQ(patrols.GetSize(), 1) << "nothing changes before the answer";
        EXPECT_EQ(patrols.GetAtOrNull(0)->m_pAir, zero);
        // RegisterPatrol has merely asked, so the caller makes this second call once the player
        // agrees. It swaps the entry and leaves the array's size at one.
        rules->ReplacePatrol();
        ASSERT_EQ(patrols.GetSize(), 1);
        EXPECT_EQ(patrols.GetAtOrNull(0)->m_pAir, attack);
        EXPECT_EQ(patrols.GetAtOrNull(0)->m_pBase, &base);
    }
    {
        auto rules = Open(kAirMissionPatrol);
        rules->RequestCount(attackSlot, 7);
        EXPECT_EQ(rules->RegisterPatrol(question), CAirOrganizeBaseRules::PatrolStep::kUnchanged)
            << "seven aircraft register nothing";
    }
}

TEST_F(AirOrganizeBaseRulesTest, RowTextsFollowTheMissionsFlagColumn) {
    CAir* type = NewType("一式陸攻");
    type->m_bNightFlight = 1;
    // A range of 0 spoils the reconnaissance row alone. The night bombing row keeps its 600.
    type->m_missions[kMissionRecon].m_nRange = 0;
    const int slot = Station(type, 10);
    // Moved aircraft are counted apart: they show in their own column and do not raise the
    // remaining 10.
    base.m_AirList.AddCount(slot, CAirList::kMoved, 4);
    struct Case {
        int mission;
        const char* flag;
    };
    for (const Case& c : {Case{kAirMissionTransfer, "--"}, Case{kAirMissionReconnaissance, "--"}}) {
        auto rules = Open(c.mission);
        const AirOrganizeRowTexts texts = rules->RowTexts(slot);
        EXPECT_EQ(texts.type, "一式陸攻");
        EXPECT_EQ(texts.flag, c.flag) << c.mission;
        EXPECT_EQ(texts.remaining, "10");
        EXPECT_EQ(texts.moved, "4");
    }
    auto recon = Open(kAirMissionReconnaissance);
    // The type still has its row text, but the range becomes dashes because this mission's range
    // is 0.
    EXPECT_EQ(recon->RowTexts(slot).range, "----") << "an unusable row";
    auto night = Open(kAirMissionNightBombing);
    // Night bombing fills the flag column for a type with night flight, where the two missions
    // above show dashes.
    EXPECT_NE(night->RowTexts(slot).flag, "--");
    // The number is padded to four characters, the width of the dashes.
    EXPECT_EQ(night->RowTexts(slot).range, " 600");
    // A row without a type gives empty strings, not the dashes that mark an unusable one.
    const AirOrganizeRowTexts empty = night->RowTexts(slot + 1);
    EXPECT_TRUE(empty.type.IsEmpty() && empty.mobility.IsEmpty() && empty.range.IsEmpty() && empty.flag.IsEmpty());
}

} // namespace
