// The endings of a land battle: the losses recorded, the survivors handed back to garrisons,
// fleets and neighbouring bases with the player's scripted retreat answers, the base captured,
// the battle continued into the next turn, and the history entry closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "model/CarryList.h"
#include "model/Materials.h"
#include "model/LandBattleRules.h"
#include "tests/model/LandBattleFixture.h"
#include "tests/model/TFWorld.h"

namespace {

// Selects the moved and not-moved halves together, so a single zero shows that neither half of a
// stock received anything.
constexpr int kEndingsBoth = CCorpsList::kBoth;

// The tests arrange a battle with SetSides, run one ending or step of m_battle, then read
// garrisons, stocks, notices and history. In a base's CorpsSlot the second number counts units
// that have not moved and the third those that have, so survivors handed back appear as {unit, 0,
// n}. In a battle side the third number counts units destroyed in the round.
class LandBattleEndingsTest : public ::testing::Test, public LandBattleFixture {
protected:
    LandBattleEndingsTest() {
        // The bases lie 4 apart on a grade-2 road, and the expected numbers rest on both facts.
        // Units cross this road in full, while the grade-5 links added by some tests halve them,
        // and fleets are placed by their distance from these two positions.
        allied = MakeBase("ﾗﾊﾞｳﾙ", kSideAllied);
        japanese = MakeBase("ﾌﾞｲﾝ", kSideJapan);
        Link(*allied, *japanese, 2);
        allied->SetPosition(CPoint(100, 100));
        japanese->SetPosition(CPoint(104, 100));
    }

    int Ammo(const CBase& base, int half) const { return base.GetStock(kMaterialAmmunition, half); }
    int Fuel(const CBase& base, int half) const { return base.GetStock(kMaterialFuel, half); }

    // Named for the owner at the start. A capture changes the base's side but not the variable, so
    // a later check on allied may rightly expect Japan.
    CBase* allied = nullptr;
    CBase* japanese = nullptr;
};

// Losses belong to a nation, not to a role, so the same record is checked with Japan attacking and
// with Japan defending. At the Allied base Japan keeps 24 of 30 and loses 6, and the Allies keep
// 17 of 20 and lose 3.
TEST_F(LandBattleEndingsTest, TheLossesAreEachSidesForcesLessItsSurvivors) {
    struct Case {
        bool japaneseBase;
        int japanLosses;
        int alliedLosses;
    };
    for (const Case& c : {Case{false, 6, 3}, Case{true, 8, 1}}) {
        CBase* target = c.japaneseBase ? japanese : allied;
        CLandBattleInfo* record = OpenEntry(target, 30, 20);
        // The attacker keeps 24, the defender 17; the destroyed of the round do not count.
        SetSides(target, nullptr, {{attack, 24, 5}}, 0, {{guard, 17, 2}}, 0);
        // At the Japanese base the roles swap: the defender is Japan with 22 of 30 left, a loss of
        // 8, and the Allied attacker has 19 of 20, a loss of 1. Subtracting by role instead of by
        // side would give other numbers.
        if (c.japaneseBase) {
            m_battle.m_Attacker.SetFromList(Stack({{attack, 19, 5}}));
            m_battle.m_Defender.SetFromList(Stack({{guard, 22, 2}}));
        }
        m_battle.RecordLosses();
        EXPECT_EQ(record->m_nJapanLosses, c.japanLosses) << c.japaneseBase;
        EXPECT_EQ(record->m_nAlliedLosses, c.alliedLosses) << c.japaneseBase;
        // Closes this case's entry so that the next one records into its own.
        m_history.CloseEntry();
    }
}

// A withdrawal sends both stacks back in one call: the attackers to the source base and the
// defenders into the target's garrison. Both lists start with other units, which shows that
// survivors are added to what is there and arrive as moved.
TEST_F(LandBattleEndingsTest, AJapaneseAttackFromABaseWithdrawsHome) {
    OpenEntry(allied, 30, 20);
    allied->EnsureBattleAttacker();
    japanese->m_CorpsList.Clear();
    Load(japanese->m_CorpsList, {{guard, 5, 0}});
    allied->m_CorpsList.Clear();
    Load(allied->m_CorpsList, {{engineer, 2, 0}});
    SetSides(allied, japanese, {{attack, 12, 0}, {tankA, 3, 0}}, 40, {{guard, 7, 0}}, -1);
    // A defender's morale of 0 comes back to the base as 1, the floor checked below. The next test
    // carries over a 4 unchanged.
    m_battle.m_Defender.m_nMorale = 0;

    // In these tests an ending returns 0 when the base keeps its owner and 1 when it is captured.
    EXPECT_EQ(m_battle.EndByWithdrawal(), 0);
    EXPECT_EQ(Contents(japanese->m_CorpsList), (std::vector<CorpsSlot>{{guard, 5, 0}, {attack, 0, 12}, {tankA, 0, 3}}));
    EXPECT_EQ(Ammo(*japanese, CBase::kMoved), 40);
    EXPECT_EQ(Contents(allied->m_CorpsList), (std::vector<CorpsSlot>{{engineer, 2, 0}, {guard, 0, 7}}));
    EXPECT_EQ(Ammo(*allied, kEndingsBoth), 0) << "an unlimited supply hands nothing over";
    EXPECT_EQ(allied->GetBattleAttacker(), nullptr);
    EXPECT_EQ(allied->m_nMorale, 1);
    EXPECT_EQ(m_history.GetOpenEntry(), nullptr);
    // With a source base known, the way home is settled and the player is not asked.
    EXPECT_TRUE(m_retreat.asked.empty());
}

TEST_F(LandBattleEndingsTest, AnAlliedAttackWithdrawsAndTheDefendersKeepTheirAmmunition) {
    OpenEntry(japanese, 20, 30);
    SetSides(japanese, allied, {{attack, 12, 0}}, -1, {{guard, 7, 0}}, 25);
    m_battle.m_Defender.m_nMorale = 4;
    EXPECT_EQ(m_battle.EndByWithdrawal(), 0);
    EXPECT_EQ(Contents(allied->m_CorpsList), (std::vector<CorpsSlot>{{attack, 0, 12}}));
    EXPECT_EQ(Contents(japanese->m_CorpsList), (std::vector<CorpsSlot>{{guard, 0, 7}}));
    // The two sides' ammunition lands in different halves: the defender's returns to the not-moved
    // stock although its units count as moved, while a withdrawing attacker's goes into the moved
    // stock, as the 40 in the previous test did.
    EXPECT_EQ(Ammo(*japanese, CBase::kNotMoved), 25);
    EXPECT_EQ(japanese->m_nMorale, 4);
}

// The source fleet is the only destination put to the player. When boarding is refused, no other
// choice follows, as the single log line shows, and the 12 units end up in neither list, while the
// defenders still return to their base.
TEST_F(LandBattleEndingsTest, AJapaneseLandingWithdrawsOntoItsFleet) {
    CTF* fleet = MakeFleet("第一艦隊", kSideJapan, CPoint(101, 100));
    SetSides(allied, fleet, {{attack, 12, 0}}, 30, {{guard, 7, 0}}, -1);
    m_retreat.boards = {false};
    EXPECT_EQ(m_battle.EndByWithdrawal(), 0);
    EXPECT_EQ(m_retreat.asked, (std::vector<std::string>{"board 第一艦隊 units 12 ammo 30"}));
    EXPECT_EQ(Contents(allied->m_CorpsList), (std::vector<CorpsSlot>{{guard, 0, 7}}));
}

// Without a source the choices are the Japanese neighbours, then Japanese fleets at sea close to
// the target. Measured from (100, 100), the fleet 3 away is offered and the one 4 away is not. The
// fleet in port and the Allied fleet are left out although both are near enough.
TEST_F(LandBattleEndingsTest, AnAttackWithoutASourceWithdrawsWhereThePlayerChooses) {
    CBase* far = MakeBase("ｷｴﾀ", kSideJapan);
    Link(*allied, *far, 5);
    CTF* fleet = MakeFleet("第二艦隊", kSideJapan, CPoint(103, 100));
    MakeFleet("第三艦隊", kSideJapan, CPoint(104, 100));               // too far
    MakeFleet("港内艦隊", kSideJapan, CPoint(101, 100), japanese);     // in port
    MakeFleet("米艦隊", kSideAllied, CPoint(100, 100));
    SetSides(allied, nullptr, {{attack, 11, 0}, {airborne, 4, 0}}, 21, {{guard, 7, 0}}, -1);
    // The fleet turns the units away; then the base behind the grade-5 road takes half of them.
    m_retreat.picks = {fleet, far};
    m_retreat.boards = {false};
    EXPECT_EQ(m_battle.EndByWithdrawal(), 0);
    EXPECT_EQ(m_retreat.asked, (std::vector<std::string>{"pick 撤退先選択 cancel ﾌﾞｲﾝ ｷｴﾀ 第二艦隊",
                                                         "board 第二艦隊 units 15 ammo 21",
                                                         "pick 撤退先選択 cancel ﾌﾞｲﾝ ｷｴﾀ 第二艦隊"}));
    // The grade-5 road halves each unit type by itself, rounding up: 11 become 6 and 4 become 2.
    // Ammunition is rounded down here, 21 to 10, unlike in the retreat of a garrison, where 21
    // become 11.
    EXPECT_EQ(Contents(far->m_CorpsList), (std::vector<CorpsSlot>{{attack, 0, 6}, {airborne, 0, 2}}));
    EXPECT_EQ(Ammo(*far, CBase::kMoved), 10);
    EXPECT_TRUE(m_notices.Texts().empty());
}

// The overland question comes up because 260 + 20 exceeds the room for 270. The chosen 10 fill it
// exactly, and the other 10 are lost. In the previous test the neighbour had room, and no such
// question was logged.
TEST_F(LandBattleEndingsTest, AFullBaseLetsThePlayerChooseWhatMarches) {
    japanese->m_nArea = 0; // room for 270
    Load(japanese->m_CorpsList, {{guard, 260, 0}});
    SetSides(allied, nullptr, {{attack, 20, 0}}, 8, {{guard, 7, 0}}, -1);
    m_retreat.picks = {japanese, japanese};
    // The first answer declines the march, which returns the player to the choice of destination,
    // so each question has to be scripted twice.
    m_retreat.overland = {{false, {}}, {true, {{attack, 10, 0}}}};
    m_battle.EndByWithdrawal();
    EXPECT_EQ(m_retreat.asked, (std::vector<std::string>{"pick 撤退先選択 cancel ﾌﾞｲﾝ",
                                                         "overland ﾌﾞｲﾝ units 20 ammo 8 fuel 0",
                                                         "pick 撤退先選択 cancel ﾌﾞｲﾝ",
                                                         "overland ﾌﾞｲﾝ units 20 ammo 8 fuel 0"}));
    EXPECT_EQ(Contents(japanese->m_CorpsList), (std::vector<CorpsSlot>{{guard, 260, 0}, {attack, 0, 10}}));
    // All 8 ammunition arrive although only half the units march, since the grade-2 road takes
    // nothing away.
    EXPECT_EQ(Ammo(*japanese, CBase::kMoved), 8);
}

// The two messages tell a player who cancels from one who has nowhere to go. In the first case the
// null pick is the cancel. In the second the only neighbour is Allied, so no question is asked and
// the message names the missing way out.
TEST_F(LandBattleEndingsTest, AnAttackWithNowhereToGoSurrenders) {
    struct Case {
        bool neighbour;
        const char* message;
    };
    for (const Case& c : {Case{true, "日本軍降伏！"}, Case{false, "退路なし！日本軍降伏！"}}) {
        japanese->m_nSide = c.neighbour ? kSideJapan : kSideAllied;
        m_notices.Clear();
        m_retreat.asked.clear();
        m_retreat.picks = {nullptr};
        allied->m_CorpsList.Clear();
        SetSides(allied, nullptr, {{attack, 20, 0}}, 8, {{guard, 7, 0}}, -1);
        m_battle.EndByWithdrawal();
        EXPECT_EQ(m_notices.Texts(), (std::vector<std::string>{c.message}));
        EXPECT_EQ(m_notices.Notices()[0].caption, CString("降伏"));
        EXPECT_EQ(m_retreat.asked.size(), c.neighbour ? 1U : 0U);
        EXPECT_EQ(Contents(allied->m_CorpsList), (std::vector<CorpsSlot>{{guard, 0, 7}}));
        // The second case never uses its scripted null, so the queue is emptied here.
        m_retreat.picks.clear();
    }
}

// The Allied side retreats without any question to the player. The capture follows the retreat:
// the garrison has to be out before the attackers move in, as the final list holds only the 20
// attackers.
TEST_F(LandBattleEndingsTest, AnAlliedGarrisonRetreatsAndJapanTakesTheBase) {
    CBase* refuge = MakeBase("ｶﾋﾞｴﾝ", kSideAllied);
    Link(*allied, *refuge, 5);
    allied->m_CorpsList.Clear();
    Load(allied->m_CorpsList, {{militia, 4, 0}, {engineer, 2, 3}});
    allied->m_nAirfield = 80;
    OpenEntry(allied, 20, 30);
    // The garrison committed nothing: the battle ends at its beginning.
    SetSides(allied, japanese, {{attack, 20, 0}}, 12, {}, -1);
    EXPECT_EQ(m_battle.EndByRetreat(), 1);
    // Moved and not-moved units are added before halving: 2 + 3 engineers make 5, and the grade-5
    // road lets 3 through. The 4 militia do not reach the refuge.
    EXPECT_EQ(Contents(refuge->m_CorpsList), (std::vector<CorpsSlot>{{engineer, 0, 3}}));
    EXPECT_EQ(m_notices.Texts(), (std::vector<std::string>{"ﾗﾊﾞｳﾙ陥落！"}));
    EXPECT_EQ(m_notices.Notices()[0].caption, CString("占領"));
    EXPECT_EQ(allied->GetSide(), kSideJapan);
    // A capture by ground troops cuts the airfield from 80 to 30. The paratroop case further down
    // is the exception.
    EXPECT_EQ(allied->m_nAirfield, 30);
    // The owner services answer 3 + side, and Japan's code is 0, so 3 is the new owner's base
    // morale rather than a value left from the fight.
    EXPECT_EQ(allied->m_nMorale, 3);
    EXPECT_EQ(Contents(allied->m_CorpsList), (std::vector<CorpsSlot>{{attack, 0, 20}}));
    EXPECT_EQ(Ammo(*allied, CBase::kMoved), 12);
    EXPECT_EQ(Record()->m_nOutcome, CLandBattleInfo::kOutcomeTaken);
    EXPECT_EQ(m_history.GetOpenEntry(), nullptr);
}

// The only neighbour is Japanese, so both the 4 in the garrison and the 3 committed to the battle
// are lost. The surrender notice comes before the one for the captured base.
TEST_F(LandBattleEndingsTest, AnAlliedGarrisonWithoutAWayOutSurrenders) {
    Load(allied->m_CorpsList, {{guard, 4, 0}});
    SetSides(allied, japanese, {{attack, 20, 0}}, 12, {{guard, 3, 0}}, -1);
    m_battle.EndByRetreat();
    EXPECT_EQ(m_notices.Texts(), (std::vector<std::string>{"退路なし！連合軍降伏！", "ﾗﾊﾞｳﾙ陥落！"}));
    EXPECT_EQ(Contents(allied->m_CorpsList), (std::vector<CorpsSlot>{{attack, 0, 20}}));
}

// The player must choose here: the log says no-cancel, while a withdrawing attack may cancel. The
// overland question is asked even though the neighbour is empty, so it does not depend on a lack
// of room as it does for an attacker.
TEST_F(LandBattleEndingsTest, AJapaneseGarrisonRetreatsWhereThePlayerChooses) {
    CBase* neighbour = MakeBase("ｷｴﾀ", kSideJapan);
    Link(*japanese, *neighbour, 5);
    CTF* stormy = MakeFleet("第四艦隊", kSideJapan, CPoint(105, 100));
    japanese->m_CorpsList.Clear();
    Load(japanese->m_CorpsList, {{engineer, 2, 1}});
    // Together with the defender's 6, these stocks explain the log: 6 + 10 + 5 = 21 ammunition and
    // 7 fuel. The 11 units are 8 guards from the battle plus 2 + 1 engineers left in the garrison.
    japanese->AddStock(kMaterialAmmunition, CBase::kNotMoved, 10);
    japanese->AddStock(kMaterialAmmunition, CBase::kMoved, 5);
    japanese->AddStock(kMaterialFuel, CBase::kNotMoved, 7);
    OpenEntry(japanese, 20, 30);
    SetSides(japanese, allied, {{attack, 30, 0}}, -1, {{guard, 8, 0}}, 6);
    m_retreat.picks = {stormy, neighbour};
    m_retreat.boards = {false};
    m_retreat.overland = {{true, {{guard, 8, 0}, {engineer, 3, 0}}}};
    EXPECT_EQ(m_battle.EndByRetreat(), 1);
    EXPECT_EQ(m_retreat.asked, (std::vector<std::string>{"pick 退却先選択 no-cancel ﾗﾊﾞｳﾙ ｷｴﾀ 第四艦隊",
                                                         "board 第四艦隊 units 11 ammo 21",
                                                         "pick 退却先選択 no-cancel ﾗﾊﾞｳﾙ ｷｴﾀ 第四艦隊",
                                                         "overland ｷｴﾀ units 11 ammo 21 fuel 7"}));
    // Half of everything, rounded up, comes through the grade-5 road.
    EXPECT_EQ(Contents(neighbour->m_CorpsList), (std::vector<CorpsSlot>{{guard, 0, 4}, {engineer, 0, 2}}));
    // Stocks follow the units' rounding here: 21 ammunition become 11 and 7 fuel become 4.
    EXPECT_EQ(Ammo(*neighbour, CBase::kMoved), 11);
    EXPECT_EQ(Fuel(*neighbour, CBase::kMoved), 4);
    EXPECT_EQ(japanese->GetSide(), kSideAllied);
    EXPECT_EQ(Contents(japanese->m_CorpsList), (std::vector<CorpsSlot>{{attack, 0, 30}}));
    // What does not come through the road is not left for the new owner, and the attacker's
    // unlimited supply adds nothing either.
    EXPECT_EQ(Ammo(*japanese, kEndingsBoth), 0);
    EXPECT_EQ(Record()->m_nOutcome, CLandBattleInfo::kOutcomeFallen);
}

TEST_F(LandBattleEndingsTest, AJapaneseGarrisonWithNoWayOutSurrenders) {
    // The neighbour is the Allied attacker's base; a fleet in a storm cannot take anyone.
    SetWeather(kWeatherTyphoon);
    MakeFleet("第四艦隊", kSideJapan, CPoint(105, 100));
    SetSides(japanese, allied, {{attack, 30, 0}}, -1, {{guard, 8, 0}}, 6);
    EXPECT_EQ(m_battle.EndByRetreat(), 1);
    // The fleet is only 1 away, so it is the weather that rules it out. With no valid destination
    // left, the player is not asked at all.
    EXPECT_TRUE(m_retreat.asked.empty());
    EXPECT_EQ(m_notices.Texts(), (std::vector<std::string>{"退路なし！日本軍降伏！", "ﾌﾞｲﾝ陥落！"}));
    EXPECT_EQ(japanese->GetSide(), kSideAllied);
}

// The first half destroys the attacker, the second the defender. Each begins with a battle stack
// on the target base, so that its removal at the end can be seen.
TEST_F(LandBattleEndingsTest, AnnihilationEndsTheBattleForTheOtherSide) {
    OpenEntry(japanese, 20, 30);
    japanese->EnsureBattleAttacker();
    SetSides(japanese, allied, {}, -1, {{guard, 8, 0}}, 6);
    m_battle.m_Defender.m_nMorale = 2;
    EXPECT_EQ(m_battle.EndByAttackerLoss(), 0);
    EXPECT_EQ(Contents(japanese->m_CorpsList), (std::vector<CorpsSlot>{{guard, 0, 8}}));
    EXPECT_EQ(Ammo(*japanese, CBase::kNotMoved), 6);
    EXPECT_EQ(japanese->m_nMorale, 2);
    EXPECT_EQ(japanese->GetBattleAttacker(), nullptr);
    EXPECT_EQ(m_history.GetOpenEntry(), nullptr);

    OpenEntry(allied, 20, 30);
    allied->EnsureBattleAttacker();
    SetSides(allied, nullptr, {{airborne, 10, 0}}, 9, {}, -1);
    // Marks the attack as a drop from the air, which keeps the airfield at 80, where the capture
    // by ground troops left 30.
    m_battle.m_bAirborneAssault = 1;
    allied->m_nAirfield = 80;
    EXPECT_EQ(m_battle.EndByDefenderLoss(), 1);
    EXPECT_EQ(allied->GetSide(), kSideJapan);
    EXPECT_EQ(allied->m_nAirfield, 80) << "paratroops take the airfield whole";
    EXPECT_EQ(allied->GetBattleAttacker(), nullptr);
    EXPECT_EQ(Contents(allied->m_CorpsList), (std::vector<CorpsSlot>{{airborne, 0, 10}}));
    EXPECT_EQ(Record()->m_nOutcome, CLandBattleInfo::kOutcomeTaken);
}

// The attackers stay on the target base in a stack of their own, with units and ammunition,
// instead of going home, while the defenders return to the garrison. Both continued flags are set
// when the stack is created, the base counts as scouted, and a morale of 0 is again raised to 1.
TEST_F(LandBattleEndingsTest, ABattleContinuedNextTurnKeepsItsAttackingStack) {
    RecordTraces(CFLANDBATTLE);
    SetSides(allied, japanese, {{attack, 20, 0}}, 15, {{guard, 8, 0}}, -1);
    m_battle.m_Defender.m_nMorale = 0;
    EXPECT_EQ(m_battle.ContinueNextTurn(), 0);
    CCorpsListPlus* stack = allied->GetBattleAttacker();
    // Stops the test here, since the following lines read through the pointer.
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(Contents(*stack), (std::vector<CorpsSlot>{{attack, 20, 0}}));
    EXPECT_EQ(stack->GetAmmo(), 15);
    EXPECT_EQ(stack->m_bJapanContinued, 1);
    EXPECT_EQ(stack->m_bAlliedContinued, 1);
    EXPECT_TRUE(allied->IsScouted());
    EXPECT_EQ(Contents(allied->m_CorpsList), (std::vector<CorpsSlot>{{guard, 0, 8}}));
    EXPECT_EQ(allied->m_nMorale, 1);

    // Next turn the battle is renewed and continued once more: the same stack, new units.
    stack->m_bJapanContinued = 0;
    SetSides(allied, nullptr, {{attack, 12, 0}, {tankA, 2, 0}}, 4, {{guard, 3, 0}}, -1);
    m_battle.ContinueNextTurn();
    // The stack is reused, not replaced: same address, new contents. Its flags stay as they were,
    // so the 0 set above survives, and the trace ends with Japan at 0 and the Allies at 1.
    EXPECT_EQ(allied->GetBattleAttacker(), stack);
    EXPECT_EQ(Contents(*stack), (std::vector<CorpsSlot>{{attack, 12, 0}, {tankA, 2, 0}}));
    EXPECT_EQ(stack->GetAmmo(), 4);
    EXPECT_EQ(stack->m_bJapanContinued, 0);
    EXPECT_EQ(Traced(), (std::vector<std::string>{"  ☆新規継戦", "  ☆継続ステータス日本1 連合1", "  ☆継続継戦",
                                                   "  ☆継続ステータス日本0 連合1"}));
}

// The recorded turn is 40, the fixture's current one. When the battle area itself falls to Japan,
// the header points to the first country instead.
TEST_F(LandBattleEndingsTest, TakingAttuOrTheBattleAreaIsRemembered) {
    CBase* attu = MakeBase("ｱｯｽﾞ", kSideAllied);
    m_header.m_pBattleArea = attu;
    SetSides(attu, nullptr, {{attack, 5, 0}}, 0, {}, -1);
    m_battle.CaptureBase(kSideJapan);
    EXPECT_EQ(m_header.m_nAttuFallTurn, 40);
    EXPECT_EQ(m_header.m_pBattleArea, &m_country);

    // The counter-case: the captured base is neither Attu nor the battle area, so both header
    // fields keep their values.
    m_header.m_nAttuFallTurn = 0;
    m_header.m_pBattleArea = japanese;
    SetSides(allied, nullptr, {{attack, 5, 0}}, 0, {}, -1);
    m_battle.CaptureBase(kSideJapan);
    EXPECT_EQ(m_header.m_nAttuFallTurn, 0);
    EXPECT_EQ(m_header.m_pBattleArea, japanese);
}

TEST_F(LandBattleEndingsTest, AnAlliedLandingWithdrawsOntoItsTransportsAsFarAsTheyHaveRoom) {
    fleets::TestWorld world;
    // The 100 is the ship's room. At a weight of 30, three units take 90, and a fourth would need
    // 120.
    CClass* transport = world.MakeClass(kShipTypeTransport, 12, 0, 2, 100);
    attack->m_nWeight = 30;
    CTF* fleet = MakeFleet("米上陸艦隊", kSideAllied, CPoint(105, 100));
    CShip* ship = world.AddShip(transport, fleet);
    SetSides(japanese, fleet, {{attack, 5, 0}}, -1, {{guard, 7, 0}}, 9);
    EXPECT_EQ(m_battle.EndByWithdrawal(), 0);
    // Three of 30 fit into 100; the other two are lost.
    const int slot = ship->m_pCargo->FindCorps(attack);
    // The slot is used as an index next, so a missing entry has to end the test first.
    ASSERT_GE(slot, 0);
    // Units taken aboard count as not moved, unlike units handed back to a base.
    EXPECT_EQ(ship->m_pCargo->GetAmount(slot, CCarryList::kNotMoved), 3);
    EXPECT_EQ(Contents(japanese->m_CorpsList), (std::vector<CorpsSlot>{{guard, 0, 7}}));
    EXPECT_EQ(Ammo(*japanese, CBase::kNotMoved), 9);
    EXPECT_TRUE(m_retreat.asked.empty());
}

// Withdrawal and capture each hand the attacker's ammunition to a base, so both paths are tried.
// Adding the marker as if it were an amount would leave a stock of -1.
TEST_F(LandBattleEndingsTest, AnUnlimitedSupplyHandsNoAmmunitionOver) {
    // A Japanese side on unlimited supply (-1) leaves no debt in the stocks.
    SetSides(allied, japanese, {{attack, 5, 0}}, CCorpsListPlus::kUnlimitedAmmo, {}, -1);
    m_battle.EndByWithdrawal();
    EXPECT_EQ(Ammo(*japanese, CBase::kMoved), 0);
    SetSides(allied, nullptr, {{attack, 5, 0}}, CCorpsListPlus::kUnlimitedAmmo, {}, -1);
    m_battle.CaptureBase(kSideJapan);
    EXPECT_EQ(Ammo(*allied, CBase::kMoved), 0);
}

TEST_F(LandBattleEndingsTest, ABattleWhoseBaseOrSourceLeftTheGameEndsCleanly) {
    CTF* fleet = MakeFleet("第一艦隊", kSideJapan, CPoint(101, 100));
    OpenEntry(allied, 20, 30);
    SetSides(allied, fleet, {{attack, 12, 0}}, 30, {{guard, 7, 0}}, -1);
    // ForgetObject clears the battle's pointers to an object that goes away. The endings then have
    // to work with a null target as well as a null source.
    m_battle.ForgetObject(allied);
    m_battle.ForgetObject(fleet);
    EXPECT_EQ(m_battle.m_pTarget, nullptr);
    EXPECT_EQ(m_battle.m_pSource, nullptr);
    // Without a target each ending still closes the open history entry and returns 0. The entry
    // opened at the bottom of the loop gives the next ending one to close.
    for (int (CLandBattleRules::*ending)() : {&CLandBattleRules::EndByWithdrawal, &CLandBattleRules::EndByRetreat,
                                              &CLandBattleRules::EndByAttackerLoss,
                                              &CLandBattleRules::EndByDefenderLoss,
                                              &CLandBattleRules::ContinueNextTurn}) {
        EXPECT_EQ((m_battle.*ending)(), 0);
        EXPECT_EQ(m_history.GetOpenEntry(), nullptr);
        OpenEntry(japanese, 1, 1);
    }
    // These two are not endings, but they must also do nothing without a target: no notice, no
    // question, no change of owner.
    m_battle.RecordLosses();
    m_battle.CaptureBase(kSideJapan);
    EXPECT_TRUE(m_notices.Texts().empty());
    EXPECT_TRUE(m_retreat.asked.empty());
    EXPECT_EQ(allied->GetSide(), kSideAllied);

    // A landing whose fleet is gone withdraws as an attack from nowhere.
    SetSides(allied, fleet, {{attack, 12, 0}}, 30, {{guard, 7, 0}}, -1);
    m_battle.ForgetObject(fleet);
    m_retreat.picks = {japanese};
    m_battle.EndByWithdrawal();
    // The fleet is still in the fleet list and 1 away from the target, so it is offered as an
    // ordinary choice. Only the battle's link to it as the source is gone.
    EXPECT_EQ(m_retreat.asked, (std::vector<std::string>{"pick 撤退先選択 cancel ﾌﾞｲﾝ 第一艦隊"}));
    EXPECT_EQ(Contents(japanese->m_CorpsList), (std::vector<CorpsSlot>{{attack, 0, 12}}));
}

} // namespace
