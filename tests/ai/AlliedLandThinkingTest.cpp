// The Allied land thinking: the land attack over a road, the landing and the bombardment from a
// fleet, the resumed battle and the land move, each on a bare world made to the case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/AlliedContinueBattle.h"
#include "ai/AlliedLandMove.h"
#include "ai/AlliedLandThinking.h"
#include "ai/AlliedLandingThinking.h"
#include "core/CheckFlags.h"
#include "document/BombardmentOrder.h"
#include "document/LandAttackOrder.h"
#include "document/TamrelDoc.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/CarryList.h"
#include "model/Materials.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "tests/model/CorpsListFixture.h"
#include "tests/support/AlliedSeaWorld.h"
#include "tests/support/AlliedStepRecorder.h"
#include "tests/support/DrawnPatterns.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/TraceCapture.h"

namespace {

using namespace allied_sea;

// Two bases a road apart: the Allied ﾗｴ and the Japanese ﾌﾞﾅ, flat land in fine weather. An attack
// unit fires 3 points at troops and 1 at vehicles (4 times over with full supply); a guard in
// its positions on flat land in fine weather (50 + 15) defends with factor 25, so 20 guards hold
// 500; a tank's durability 70 gives factor 33.
class LandThinkWorld : public AlliedSeaWorld, public CorpsListFixture {
public:
    LandThinkWorld() {
        attack->m_nDurability = 50;
        attack->m_nAntiPersonnelFire = 30;
        attack->m_nAntiTankFire = 10;
        guard->m_nDurability = 50;
        tankA->m_nDurability = 70;
        tankA->m_nAntiPersonnelFire = 10;
        tankA->m_nAntiTankFire = 10;
        SetFineWeather();
        doc.m_SinarioHeader.m_nCpuMode = 0;
        doc.m_SinarioHeader.m_nCombatQuotaFactor = 10;
        source = AddBase("ﾗｴ", kSideAllied, CPoint(100, 100));
        target = AddBase("ﾌﾞﾅ", kSideJapan, CPoint(110, 100));
        source->m_nMorale = 5;
        Link(*source, *target, 0, 1);
    }

    static void Link(CBase& a, CBase& b, int slot, int grade) {
        a.m_pNeighbour[slot] = &b;
        a.m_nRoadGrade[slot] = grade;
        b.m_pNeighbour[slot] = &a;
        b.m_nRoadGrade[slot] = grade;
    }
    static void Garrison(CBase& base, const std::vector<CorpsSlot>& slots) {
        base.m_CorpsList.Clear();
        Load(base.m_CorpsList, slots);
    }
    // The base's ammunition stock (not-moved half) set to amount.
    static void SetAmmunition(CBase& base, int amount) {
        base.AddStock(kMaterialAmmunition, CBase::kNotMoved,
                      amount - base.GetStock(kMaterialAmmunition, CBase::kNotMoved));
    }
    // The units of the one order posted, by type: not-moved counts.
    int Ordered(const CCorps* type) const {
        const LandAttackOrder* order = steps.OrderOf<LandAttackOrder>(0);
        if (!order || !order->units) return -1;
        int n = 0;
        for (int slot = 0; slot < CCorpsList::kMaxSlots; ++slot)
            if (order->units->GetCorps(slot) == type) n += order->units->GetCount(slot, CCorpsList::kNotMoved);
        return n;
    }

    AlliedStepRecorder steps{doc};
    CBase* source = nullptr;
    CBase* target = nullptr;
};

// --- the land attack

TEST_F(LandThinkWorld, TheLandAttackIsDecidedForTheWholeSideOnly) {
    Garrison(*source, {{attack, 60, 0}});
    Garrison(*target, {{guard, 20, 0}});
    CTF* fleet = AddFleetAtSea(kSideAllied, CPoint(300, 300));
    EXPECT_EQ(CAlliedLandThinking(doc).ThinkLandAttack(fleet), 0);
    EXPECT_TRUE(steps.posts.empty());
    ASSERT_EQ(CAlliedLandThinking(doc).ThinkLandAttack(nullptr), 1);
    ASSERT_EQ(steps.posts.size(), 1u);
    EXPECT_EQ(steps.posts[0].step, TurnStep::AlliedInvasion);
    const LandAttackOrder* order = steps.OrderOf<LandAttackOrder>(0);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->source, source);
    EXPECT_EQ(order->target, target);
    EXPECT_EQ(order->units->GetAmmo(), CCorpsListPlus::kUnlimitedAmmo);
    EXPECT_EQ(Ordered(attack), 60);
    EXPECT_EQ(source->m_CorpsList.GetTotal(CCorpsList::kBoth), 60) << "the garrison leaves with the battle";
}

// Given a fleet, the land attack and the resumed battle stop before their first trace line.
TEST_F(LandThinkWorld, WithAFleetTheWholeSideDecisionsTraceNothing) {
    Garrison(*source, {{attack, 60, 0}});
    Garrison(*target, {{guard, 20, 0}});
    CTF* fleet = AddFleetAtSea(kSideAllied, CPoint(300, 300));
    const ScopedCheckFlag traced(CFUSALANDOPERATION);
    TraceCapture traces(TraceCapture::Keep::TextLines);
    EXPECT_EQ(CAlliedLandThinking(doc).ThinkLandAttack(fleet), 0);
    EXPECT_EQ(CAlliedContinueBattle(doc).ThinkContinueBattle(fleet), 0);
    EXPECT_TRUE(traces.Lines(9).empty());
    EXPECT_EQ(CAlliedLandThinking(doc).ThinkLandAttack(nullptr), 1);
    EXPECT_FALSE(traces.Lines(9).empty()) << "the whole side's pass is traced";
}

TEST_F(LandThinkWorld, ANeighbourBehindAGradeFiveRoadIsNoTarget) {
    Garrison(*source, {{attack, 60, 0}});
    Garrison(*target, {{guard, 20, 0}});
    Link(*source, *target, 0, 5);
    EXPECT_EQ(CAlliedLandThinking(doc).ThinkLandAttack(nullptr), 0);
    EXPECT_TRUE(steps.posts.empty());
}

// 20 guards hold 500: a cautious attacker needs more than 550, a rash one 500 (12 an attack unit).
TEST_F(LandThinkWorld, CautionWantsATenthMoreFireThanRashness) {
    struct Case {
        int mode, attackers, started;
    };
    const Case cases[] = {{0, 45, 0}, {0, 46, 1}, {1, 41, 0}, {1, 42, 1}};
    for (const Case& c : cases) {
        steps.Clear();
        doc.m_SinarioHeader.m_nCpuMode = c.mode;
        Garrison(*source, {{attack, c.attackers, 0}});
        Garrison(*target, {{guard, 20, 0}});
        EXPECT_EQ(CAlliedLandThinking(doc).ThinkLandAttack(nullptr), c.started)
            << "mode " << c.mode << ", " << c.attackers << " attackers";
    }
}

// 12 guards hold 300 and 25 attack units bring 300: a rash attacker goes at an equal attack, a
// cautious one needs more than 330 (28 units bring 336).
TEST_F(LandThinkWorld, ARashAttackerGoesAtAnAttackEqualToTheDefence) {
    struct Case {
        int mode, attackers, started;
    };
    const Case cases[] = {{1, 24, 0}, {1, 25, 1}, {0, 27, 0}, {0, 28, 1}};
    for (const Case& c : cases) {
        steps.Clear();
        doc.m_SinarioHeader.m_nCpuMode = c.mode;
        Garrison(*source, {{attack, c.attackers, 0}});
        Garrison(*target, {{guard, 12, 0}});
        EXPECT_EQ(CAlliedLandThinking(doc).ThinkLandAttack(nullptr), c.started)
            << "mode " << c.mode << ", " << c.attackers << " attackers";
    }
}

// ﾌﾞﾅ (30 attack units, the bigger threat) is attacked and ｻﾗﾓｱ is the threat base: its attack
// units, supplied from its stock, strike at ﾗｴ with 12 each. ﾗｴ keeps attack units of 25 each until
// they hold one and a half times that strike, adding a fifth of what it keeps each time, and sends
// the rest of its 100.
TEST_F(LandThinkWorld, TheGarrisonKeptAgainstTheThreatBaseHoldsOneAndAHalfTimesItsStrike) {
    CBase* second = AddBase("ｻﾗﾓｱ", kSideJapan, CPoint(100, 110));
    Link(*source, *second, 1, 1);
    struct Case {
        int threatUnits, establishment, sent;
    };
    const Case cases[] = {
        {10, 5, 92},  // 120 wanted 180: 5, 6 and 7 kept hold 125, 150 and 175; 8 hold 200
        {25, 18, 82}, // 300 wanted 450: 18 kept hold exactly 450
        {25, 17, 80}, // 17 hold 425; a fifth more makes 20, 500
    };
    for (const Case& c : cases) {
        steps.Clear();
        source->m_nLandEstablishment[CBase::kEstablishCombat] = c.establishment;
        Garrison(*source, {{attack, 100, 0}});
        Garrison(*target, {{attack, 30, 0}});
        Garrison(*second, {{attack, c.threatUnits, 0}});
        SetAmmunition(*target, 100);
        SetAmmunition(*second, 100);
        ASSERT_EQ(CAlliedLandThinking(doc).ThinkLandAttack(nullptr), 1) << c.threatUnits << " threat units";
        const LandAttackOrder* order = steps.OrderOf<LandAttackOrder>(0);
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->target, target);
        EXPECT_EQ(Ordered(attack), c.sent) << c.threatUnits << " threat units, establishment " << c.establishment;
    }
}

// Over a grade 3 road and worse the vehicles stay home; over grade 2 they go. The road brings the
// guards 5 (grade 2 and 3) or 10 (grade 4): factor 33, 660 to beat by a tenth; 70 attack units
// bring 840.
TEST_F(LandThinkWorld, OverABadRoadOnlyTroopsAttack) {
    struct Case {
        int grade, tanksSent;
    };
    const Case cases[] = {{2, 5}, {3, 0}, {4, 0}};
    for (const Case& c : cases) {
        steps.Clear();
        Link(*source, *target, 0, c.grade);
        Garrison(*source, {{attack, 70, 0}, {tankA, 5, 0}});
        Garrison(*target, {{guard, 20, 0}});
        ASSERT_EQ(CAlliedLandThinking(doc).ThinkLandAttack(nullptr), 1) << "grade " << c.grade;
        EXPECT_EQ(Ordered(tankA), c.tanksSent) << "grade " << c.grade;
        EXPECT_EQ(Ordered(attack), 70) << "grade " << c.grade;
    }
}

// Against an empty base every comparison passes; the attack still needs 20 points of fire of
// each kind without supply: an attack unit brings 3 at troops and 1 at vehicles.
TEST_F(LandThinkWorld, AnEmptyDefenderIsStoppedOnlyByTheMinimumFire) {
    struct Case {
        int attackers, started;
    };
    const Case cases[] = {{19, 0}, {20, 1}};
    for (const Case& c : cases) {
        steps.Clear();
        Garrison(*source, {{attack, c.attackers, 0}});
        target->m_CorpsList.Clear();
        EXPECT_EQ(CAlliedLandThinking(doc).ThinkLandAttack(nullptr), c.started) << c.attackers << " attackers";
    }
}

// With one Japanese neighbour the base keeps its combat establishment at factor 10 even when the
// scenario doubles it; with a second neighbour (an empty one, no threat) the double holds.
TEST_F(LandThinkWorld, ASingleNeighbourKeepsTheEstablishmentAtTheFullFactor) {
    doc.m_SinarioHeader.m_nCombatQuotaFactor = 20;
    source->m_nLandEstablishment[CBase::kEstablishCombat] = 10;
    Garrison(*source, {{attack, 80, 0}});
    Garrison(*target, {{guard, 20, 0}});
    ASSERT_EQ(CAlliedLandThinking(doc).ThinkLandAttack(nullptr), 1);
    EXPECT_EQ(Ordered(attack), 70);

    steps.Clear();
    CBase* second = AddBase("ｻﾗﾓｱ", kSideJapan, CPoint(100, 110));
    Link(*source, *second, 1, 1);
    ASSERT_EQ(CAlliedLandThinking(doc).ThinkLandAttack(nullptr), 1);
    EXPECT_EQ(Ordered(attack), 60);
}

// The most threatening neighbour is attacked first. ﾌﾞﾅ's ten attack units moved this turn,
// ｻﾗﾓｱ's five did not: a cautious planner counts the moved ones and ranks ﾌﾞﾅ first, a rash one
// leaves them out and ranks ｻﾗﾓｱ first. Either attack would succeed: ﾗｴ keeps its 30 and sends 170.
TEST_F(LandThinkWorld, TheThreatRankingCountsMovedUnitsUnlessRash) {
    CBase* second = AddBase("ｻﾗﾓｱ", kSideJapan, CPoint(100, 110));
    Link(*source, *second, 1, 1);
    source->m_nLandEstablishment[CBase::kEstablishCombat] = 30;
    struct Case {
        int mode;
        CBase* first;
    };
    const Case cases[] = {{0, target}, {1, second}};
    for (const Case& c : cases) {
        steps.Clear();
        doc.m_SinarioHeader.m_nCpuMode = c.mode;
        Garrison(*source, {{attack, 200, 0}});
        Garrison(*target, {{attack, 0, 10}});
        Garrison(*second, {{attack, 5, 0}});
        ASSERT_EQ(CAlliedLandThinking(doc).ThinkLandAttack(nullptr), 1) << "mode " << c.mode;
        const LandAttackOrder* order = steps.OrderOf<LandAttackOrder>(0);
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->target, c.first) << "mode " << c.mode;
        EXPECT_EQ(Ordered(attack), 170) << "mode " << c.mode;
    }
}

// --- the landing and the bombardment from a fleet

class LandThinkFleetWorld : public LandThinkWorld {
public:
    LandThinkFleetWorld() {
        fleet = AddFleetAtSea(kSideAllied, CPoint(112, 100)); // 2 cells (32 km) off ﾌﾞﾅ
        fleet->SetMoveMode(kMoveModeAlliedLanding);
        CClass* transportClass = AddClass(kTransport, 4, kSlow, 0, 100);
        transport = AddShip(transportClass, fleet);
        CClass* battleshipClass = AddClass(kBattleship, 12);
        battleship = AddShip(battleshipClass, fleet);
        battleship->m_nWeaponUses[0] = 3;
        target->m_nFortification = 10; // worth shelling
    }
    void Load(int troops, int ammo) {
        transport->m_pCargo->Clear();
        const int unitSlot = transport->m_pCargo->FindOrAddCorps(attack);
        transport->m_pCargo->AddAmount(unitSlot, CCarryList::kNotMoved, troops);
        if (ammo > 0) {
            const int ammoSlot = transport->m_pCargo->FindOrAddMaterial(kMaterialAmmunition);
            transport->m_pCargo->AddAmount(ammoSlot, CCarryList::kNotMoved, ammo);
        }
    }
    void SetWeatherAt(CBasePoint& at, int code) { doc.m_Weather.m_anCode[CWeather::GetZoneOfObject(at)] = code; }

    CTF* fleet = nullptr;
    CShip* transport = nullptr;
    CShip* battleship = nullptr;
};

TEST_F(LandThinkFleetWorld, TheCarriedTroopsGoAshoreAndTheAmmunitionStaysAboard) {
    Load(30, 40);
    target->m_CorpsList.Clear();
    ASSERT_EQ(CAlliedLandingThinking(doc).ThinkLanding(fleet), 1);
    ASSERT_EQ(steps.posts.size(), 1u);
    EXPECT_EQ(steps.posts[0].step, TurnStep::AlliedLanding);
    const LandAttackOrder* order = steps.OrderOf<LandAttackOrder>(0);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->source, fleet);
    EXPECT_EQ(order->target, target);
    EXPECT_EQ(Ordered(attack), 30);
    EXPECT_EQ(order->units->GetAmmo(), CCorpsListPlus::kUnlimitedAmmo);
    EXPECT_EQ(transport->m_pCargo->FindCorps(attack), -1) << "the troops left the ship";
    const int ammoSlot = transport->m_pCargo->FindMaterial(kMaterialAmmunition);
    EXPECT_EQ(transport->m_pCargo->GetAmount(ammoSlot, CCarryList::kNotMoved), 40);
}

TEST_F(LandThinkFleetWorld, NoLandingInPortInRainOrWithoutAmmunition) {
    struct Case {
        const char* what;
        bool inPort;
        int weather, ammo, landed;
    };
    const Case cases[] = {
        {"at sea in cloud", false, kWeatherCloudy, 40, 1},
        {"in port", true, kWeatherFine, 40, 0},
        {"rain", false, kWeatherRain, 40, 0},
        {"no ammunition", false, kWeatherFine, 0, 0},
    };
    for (const Case& c : cases) {
        steps.Clear();
        fleet->SetPortBase(c.inPort ? source : nullptr);
        SetWeatherAt(*fleet, c.weather);
        Load(30, c.ammo);
        target->m_CorpsList.Clear();
        EXPECT_EQ(CAlliedLandingThinking(doc).ThinkLanding(fleet), c.landed) << c.what;
        EXPECT_EQ(steps.posts.size(), static_cast<size_t>(c.landed)) << c.what;
    }
}

// Only bases within 50 km are landing targets, and an Allied base in range is passed over for
// the next one: ﾌﾞﾅ (2 cells, 32 km off) is Allied now; ｺｺﾀﾞ lies 3 cells (48 km) off, then 4 (64 km).
TEST_F(LandThinkFleetWorld, TheLandingPassesOverAnAlliedBaseAndLooksNoFurtherThan50Km) {
    target->m_nSide = kSideAllied;
    CBase* kokoda = AddBase("ｺｺﾀﾞ", kSideJapan, CPoint(115, 100));
    Load(30, 40);
    ASSERT_EQ(CAlliedLandingThinking(doc).ThinkLanding(fleet), 1);
    const LandAttackOrder* order = steps.OrderOf<LandAttackOrder>(0);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->target, kokoda);

    steps.Clear();
    kokoda->SetPosition(CPoint(116, 100));
    Load(30, 40);
    EXPECT_EQ(CAlliedLandingThinking(doc).ThinkLanding(fleet), 0);
    EXPECT_TRUE(steps.posts.empty());
    EXPECT_NE(transport->m_pCargo->FindCorps(attack), -1) << "the troops stay aboard";
}

// A landing fleet in strike or carrier mode shells but never lands; a returning fleet may do both.
TEST_F(LandThinkFleetWorld, StrikeAndCarrierFleetsBombardButNeverLand) {
    struct Case {
        int mode, lands, bombards;
    };
    const Case cases[] = {{kMoveModeAlliedStrike, 0, 1},
                          {kMoveModeAlliedLanding, 1, 0},
                          {kMoveModeAlliedReturn, 1, 1},
                          {kMoveModeAlliedManoeuvre, 0, 1}};
    for (const Case& c : cases) {
        fleet->SetMoveMode(c.mode);
        fleet->m_bLandCommandDone = 0;
        Load(30, 40);
        target->m_CorpsList.Clear();
        EXPECT_EQ(CAlliedLandingThinking(doc).ThinkLanding(fleet), c.lands) << "mode " << c.mode;
        fleet->m_bLandCommandDone = 0;
        EXPECT_EQ(CAlliedLandingThinking(doc).ThinkBombardment(fleet), c.bombards) << "mode " << c.mode;
        EXPECT_EQ(fleet->m_bLandCommandDone, c.bombards) << "mode " << c.mode;
    }
}

TEST_F(LandThinkFleetWorld, OnlyAnUndamagedBattleshipWithTwoMainGunUsesShells) {
    fleet->SetMoveMode(kMoveModeAlliedStrike);
    struct Case {
        const char* what;
        bool damaged;
        int uses, bombards;
    };
    const Case cases[] = {{"ready", false, 2, 1}, {"one use left", false, 1, 0}, {"damaged", true, 3, 0}};
    for (const Case& c : cases) {
        steps.Clear();
        fleet->m_bLandCommandDone = 0;
        battleship->InitFromClass();
        if (c.damaged) Damage(*battleship);
        battleship->m_nWeaponUses[0] = c.uses;
        EXPECT_EQ(CAlliedLandingThinking(doc).ThinkBombardment(fleet), c.bombards) << c.what;
    }
    ASSERT_EQ(steps.posts.size(), 0u);
    fleet->m_bLandCommandDone = 0;
    battleship->InitFromClass();
    battleship->m_nWeaponUses[0] = 2;
    ASSERT_EQ(CAlliedLandingThinking(doc).ThinkBombardment(fleet), 1);
    const BombardmentOrder* order = steps.OrderOf<BombardmentOrder>(0);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(steps.posts[0].step, TurnStep::AlliedBombardment);
    EXPECT_EQ(order->fleet, fleet);
    EXPECT_EQ(order->target, target);
}

// The first Japanese base in range is the only one considered: when it is not worth shelling the
// next one in range is not tried. A base of another side before it is passed over.
TEST_F(LandThinkFleetWorld, OnlyTheFirstJapaneseBaseInRangeIsConsidered) {
    fleet->SetMoveMode(kMoveModeAlliedStrike);
    CBase* worthy = AddBase("ｺｺﾀﾞ", kSideJapan, CPoint(113, 101));
    worthy->m_nFortification = 10;
    target->m_nFortification = 0;
    EXPECT_EQ(CAlliedLandingThinking(doc).ThinkBombardment(fleet), 0) << "ﾌﾞﾅ comes first and is not worth it";
    target->m_nSide = kSideAllied;
    ASSERT_EQ(CAlliedLandingThinking(doc).ThinkBombardment(fleet), 1);
    EXPECT_EQ(steps.OrderOf<BombardmentOrder>(0)->target, worthy);
}

// --- the resumed battle

class LandThinkResumeWorld : public LandThinkWorld {
public:
    LandThinkResumeWorld() {
        // The player's attack was carried over at the Allied ﾗｴ: five tanks stand there.
        source->EnsureBattleAttacker();
        attached = source->GetBattleAttacker();
        Load(*attached, {{tankA, 5, 0}});
        attached->SetAmmo(CCorpsListPlus::kUnlimitedAmmo);
        attached->m_bAlliedContinued = 0;
        // 20 guards that fire only at vehicles.
        guard->m_nAntiPersonnelFire = 0;
        guard->m_nAntiTankFire = 25;
        Garrison(*source, {{guard, 20, 0}});
    }
    CCorpsListPlus* attached = nullptr;
};

// Against tanks alone only the vehicle comparisons count: the guards' fire at troops is nil, yet
// 20 guards bring 200 at vehicles against the tanks' 165 (5 x 33) and resume the battle.
TEST_F(LandThinkResumeWorld, AgainstVehiclesOnlyTheVehicleComparisonsDecide) {
    struct Case {
        int antiTank, resumed;
    };
    const Case cases[] = {{8, 0}, {25, 1}};
    for (const Case& c : cases) {
        steps.Clear();
        attached->m_bAlliedContinued = 0;
        guard->m_nAntiTankFire = c.antiTank;
        EXPECT_EQ(CAlliedContinueBattle(doc).ThinkContinueBattle(nullptr), c.resumed)
            << "anti-tank fire " << c.antiTank;
    }
    ASSERT_EQ(steps.posts.size(), 1u);
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AlliedLandBattle, source));
    EXPECT_EQ(attached->m_bAlliedContinued, 1);
}

// The player's attack units stand at ﾗｴ against its guards. An attack unit fires 12 at troops and
// defends with 20 (durability 50, no bonus); a guard in its positions on flat land defends with 25,
// or 66 with the bonus of a fortification ratio of 5 (fortification 6 over 12 troops).
TEST_F(LandThinkResumeWorld, TheRatingsDecideAtTheirBoundaries) {
    guard->m_nAntiTankFire = 0;
    struct Case {
        const char* what;
        int notMoved, moved, fortification, guardFire, attackers, resumed;
    };
    const Case cases[] = {
        // Their attack 300 against our defence 300; ours 528 against theirs 500.
        {"their attack equals our defence", 12, 0, 0, 110, 25, 1},
        {"their attack 312 above our defence", 12, 0, 0, 110, 26, 0},
        // Our attack 480 against their defence 480; theirs 288 against ours 300.
        {"our attack equals their defence", 12, 0, 0, 100, 24, 0},
        {"our attack above their defence 460", 12, 0, 0, 100, 23, 1},
        // The positions are rated on all 12 guards (ratio 5, not the 10 of the six that stayed);
        // then the six that moved fight beside them: 792 held, 1440 brought against 1320.
        {"moved guards hold 792 against 792", 6, 6, 6, 300, 66, 1},
        {"moved guards hold 792 against 804", 6, 6, 6, 300, 67, 0},
    };
    for (const Case& c : cases) {
        steps.Clear();
        guard->m_nAntiPersonnelFire = c.guardFire;
        source->m_nFortification = c.fortification;
        Garrison(*source, {{guard, c.notMoved, c.moved}});
        attached->Clear();
        Load(*attached, {{attack, c.attackers, 0}});
        attached->SetAmmo(CCorpsListPlus::kUnlimitedAmmo);
        attached->m_bAlliedContinued = 0;
        EXPECT_EQ(CAlliedContinueBattle(doc).ThinkContinueBattle(nullptr), c.resumed) << c.what;
        EXPECT_EQ(attached->m_bAlliedContinued, c.resumed) << c.what;
    }
}

TEST_F(LandThinkResumeWorld, NoBattleIsResumedInWeatherThatForbidsIt) {
    doc.m_Weather.m_anCode[CWeather::GetZoneOfObject(*source)] = kWeatherTyphoon;
    EXPECT_EQ(CAlliedContinueBattle(doc).ThinkContinueBattle(nullptr), 0);
    EXPECT_EQ(attached->m_bAlliedContinued, 0);
    doc.m_Weather.m_anCode[CWeather::GetZoneOfObject(*source)] = kWeatherFine;
    CTF* fleet = AddFleetAtSea(kSideAllied, CPoint(300, 300));
    EXPECT_EQ(CAlliedContinueBattle(doc).ThinkContinueBattle(fleet), 0) << "the whole side only";
    EXPECT_TRUE(steps.posts.empty());
    ASSERT_EQ(CAlliedContinueBattle(doc).ThinkContinueBattle(nullptr), 1);
    EXPECT_EQ(CAlliedContinueBattle(doc).ThinkContinueBattle(nullptr), 0) << "once a turn";
}

// --- the land move

TEST_F(LandThinkWorld, FewerThanTenMovableUnitsStayHome) {
    CBase* front = AddBase("ｹﾞｰﾙﾌﾞ", kSideAllied, CPoint(90, 100));
    target->m_nSide = kSideAllied; // no Japanese neighbour
    source->m_pLandAdvance[0] = front;
    Garrison(*source, {{attack, 9, 0}});
    EXPECT_EQ(CAlliedLandMove(doc).ThinkLandMove(), 0);
    EXPECT_EQ(source->m_CorpsList.GetTotal(CCorpsList::kBoth), 9);
    EXPECT_EQ(front->m_CorpsList.GetTotal(CCorpsList::kBoth), 0);
    EXPECT_TRUE(steps.posts.empty());

    Garrison(*source, {{attack, 10, 0}});
    ASSERT_EQ(CAlliedLandMove(doc).ThinkLandMove(), 1);
    EXPECT_TRUE(steps.PostedOnce(TurnStep::AlliedLandMove, nullptr));
    EXPECT_EQ(source->m_CorpsList.GetTotal(CCorpsList::kBoth), 0);
    EXPECT_EQ(front->m_CorpsList.GetTotal(CCorpsList::kMoved), 10) << "they arrive as moved";
}

// Without a Japanese neighbour the source keeps its combat establishment at the full factor 10,
// even when the scenario doubles it, and everything else moves.
TEST_F(LandThinkWorld, ASourceWithoutJapaneseNeighboursKeepsItsEstablishmentOnceOver) {
    CBase* front = AddBase("ｹﾞｰﾙﾌﾞ", kSideAllied, CPoint(90, 100));
    target->m_nSide = kSideAllied;
    source->m_pLandAdvance[0] = front;
    doc.m_SinarioHeader.m_nCombatQuotaFactor = 20;
    source->m_nLandEstablishment[CBase::kEstablishCombat] = 10;
    Garrison(*source, {{attack, 50, 0}});
    ASSERT_EQ(CAlliedLandMove(doc).ThinkLandMove(), 1);
    EXPECT_EQ(source->m_CorpsList.GetTotal(CCorpsList::kBoth), 10);
    EXPECT_EQ(front->m_CorpsList.GetTotal(CCorpsList::kMoved), 40);
}

// ﾌﾞﾅ's eleven attack units with their ammunition strike at 132. An attack unit kept at ﾗｴ holds
// 25: five kept hold 125 and a fifth more (one) makes 150; four kept cannot add a fifth, so the
// move is dropped at once.
TEST_F(LandThinkWorld, AKeptGarrisonTooSmallToGrowAFifthDropsTheMove) {
    CBase* front = AddBase("ｹﾞｰﾙﾌﾞ", kSideAllied, CPoint(90, 100));
    source->m_pLandAdvance[0] = front;
    struct Case {
        int establishment, kept, moved;
    };
    const Case cases[] = {{4, 50, 0}, {5, 6, 44}};
    for (const Case& c : cases) {
        steps.Clear();
        front->m_CorpsList.Clear();
        source->m_nLandEstablishment[CBase::kEstablishCombat] = c.establishment;
        Garrison(*source, {{attack, 50, 0}});
        Garrison(*target, {{attack, 11, 0}});
        target->AddStock(kMaterialAmmunition, CBase::kNotMoved,
                         100 - target->GetStock(kMaterialAmmunition, CBase::kNotMoved));
        EXPECT_EQ(CAlliedLandMove(doc).ThinkLandMove(), c.moved > 0 ? 1 : 0) << "establishment " << c.establishment;
        EXPECT_EQ(source->m_CorpsList.GetTotal(CCorpsList::kBoth), c.kept) << "establishment " << c.establishment;
        EXPECT_EQ(front->m_CorpsList.GetTotal(CCorpsList::kMoved), c.moved) << "establishment " << c.establishment;
    }
}

// ﾌﾞﾅ's attack units, supplied from its stock, strike at ﾗｴ with 12 each; an attack unit kept at
// ﾗｴ holds 25. 12 kept hold exactly the 300 of 25 attackers; against 26 (312) a fifth more is kept.
TEST_F(LandThinkWorld, AKeptGarrisonAsStrongAsTheThreatIsEnoughForAMove) {
    CBase* front = AddBase("ｹﾞｰﾙﾌﾞ", kSideAllied, CPoint(90, 100));
    source->m_pLandAdvance[0] = front;
    source->m_nLandEstablishment[CBase::kEstablishCombat] = 12;
    struct Case {
        int threatUnits, kept;
    };
    for (const Case& c : {Case{25, 12}, Case{26, 14}}) {
        steps.Clear();
        front->m_CorpsList.Clear();
        Garrison(*source, {{attack, 50, 0}});
        Garrison(*target, {{attack, c.threatUnits, 0}});
        SetAmmunition(*target, 100);
        ASSERT_EQ(CAlliedLandMove(doc).ThinkLandMove(), 1) << c.threatUnits << " threat units";
        EXPECT_EQ(source->m_CorpsList.GetTotal(CCorpsList::kBoth), c.kept) << c.threatUnits << " threat units";
        EXPECT_EQ(front->m_CorpsList.GetTotal(CCorpsList::kMoved), 50 - c.kept) << c.threatUnits << " threat units";
    }
}

// ﾌﾞﾅ holds 8 attack units that have not moved and 20 that have, ｻﾗﾓｱ 12 that have not: counting the
// unmoved ones only, ｻﾗﾓｱ (144) outranks ﾌﾞﾅ (96) in either mode. Kept against ｻﾗﾓｱ, ﾗｴ's 5 (125)
// grow by one to 150; against ﾌﾞﾅ it would keep 5 when rash (96) and 14 when cautious (336).
TEST_F(LandThinkWorld, TheMoveRanksThreatsByUnmovedUnitsInEitherMode) {
    CBase* front = AddBase("ｹﾞｰﾙﾌﾞ", kSideAllied, CPoint(90, 100));
    source->m_pLandAdvance[0] = front;
    CBase* second = AddBase("ｻﾗﾓｱ", kSideJapan, CPoint(100, 110));
    Link(*source, *second, 1, 1);
    source->m_nLandEstablishment[CBase::kEstablishCombat] = 5;
    for (int mode : {0, 1}) {
        steps.Clear();
        front->m_CorpsList.Clear();
        doc.m_SinarioHeader.m_nCpuMode = mode;
        Garrison(*source, {{attack, 50, 0}});
        Garrison(*target, {{attack, 8, 20}});
        Garrison(*second, {{attack, 12, 0}});
        SetAmmunition(*target, 100);
        SetAmmunition(*second, 100);
        ASSERT_EQ(CAlliedLandMove(doc).ThinkLandMove(), 1) << "mode " << mode;
        EXPECT_EQ(source->m_CorpsList.GetTotal(CCorpsList::kBoth), 6) << "mode " << mode;
        EXPECT_EQ(front->m_CorpsList.GetTotal(CCorpsList::kMoved), 44) << "mode " << mode;
    }
}

// The move keeps its tank establishment from the newest types (チト, completed last) and sends the
// older ones; the attack over a road keeps the oldest.
TEST_F(LandThinkWorld, AMoveKeepsTheNewestVehiclesBehind) {
    CBase* front = AddBase("ｹﾞｰﾙﾌﾞ", kSideAllied, CPoint(90, 100));
    target->m_nSide = kSideAllied; // no Japanese neighbour
    source->m_pLandAdvance[0] = front;
    source->m_nLandEstablishment[CBase::kEstablishTanks] = 6;
    Garrison(*source, {{attack, 10, 0}, {tankA, 4, 0}, {tankC, 4, 0}, {tankB, 4, 0}});
    ASSERT_EQ(CAlliedLandMove(doc).ThinkLandMove(), 1);
    EXPECT_EQ(Contents(source->m_CorpsList), (std::vector<CorpsSlot>{{tankC, 4, 0}, {tankB, 2, 0}}));
    EXPECT_EQ(front->m_CorpsList.GetCount(front->m_CorpsList.FindType(tankA), CCorpsList::kMoved), 4);
    EXPECT_EQ(front->m_CorpsList.GetCount(front->m_CorpsList.FindType(tankB), CCorpsList::kMoved), 2);
    EXPECT_EQ(front->m_CorpsList.FindType(tankC), -1);
}

// Militia and airborne units stay where they are: they are left out of the units the move offers,
// and the destination receives none of them.
TEST_F(LandThinkWorld, MilitiaAndAirborneUnitsNeverMarch) {
    CBase* front = AddBase("ｹﾞｰﾙﾌﾞ", kSideAllied, CPoint(90, 100));
    target->m_nSide = kSideAllied;
    source->m_pLandAdvance[0] = front;
    Garrison(*source, {{attack, 10, 0}, {militia, 7, 0}, {airborne, 6, 0}});
    const ScopedCheckFlag traced(CFUSALANDOPERATION);
    TraceCapture traces(TraceCapture::Keep::TextLines);
    ASSERT_EQ(CAlliedLandMove(doc).ThinkLandMove(), 1);
    EXPECT_EQ(Contents(source->m_CorpsList), (std::vector<CorpsSlot>{{militia, 7, 0}, {airborne, 6, 0}}));
    EXPECT_EQ(Contents(front->m_CorpsList), (std::vector<CorpsSlot>{{attack, 0, 10}}));
    // The surplus offered to the destination, as traced between its title and the result.
    std::vector<std::string> offered;
    bool inSurplus = false;
    for (const std::string& line : traces.Lines(9)) {
        if (line.find("残置部隊除外後の余剰戦力") != std::string::npos) {
            inSurplus = true;
        } else if (line.find("移動実行後の") != std::string::npos) {
            inSurplus = false;
        } else if (inSurplus && !line.ends_with("   0   0")) {
            offered.push_back(line); // a type with units in it
        }
    }
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_NE(offered[0].find("歩兵"), std::string::npos);
}

// The first draw picks the pattern; the resumed battle is always tried first.
TEST_F(LandThinkWorld, ThePatternSetsTheOrderOfTheFourDecisions) {
    const std::vector<std::string> orders[] = {
        {"☆継戦思考", "☆陸戦思考", "☆上陸戦思考", "☆艦砲射撃思考"},
        {"☆継戦思考", "☆上陸戦思考", "☆陸戦思考", "☆艦砲射撃思考"},
        {"☆継戦思考", "☆艦砲射撃思考", "☆上陸戦思考", "☆陸戦思考"},
        {"☆継戦思考", "☆上陸戦思考", "☆艦砲射撃思考", "☆陸戦思考"},
    };
    source->m_nSide = kSideJapan; // nothing for any decision to do
    const ScopedCheckFlag traced(CFUSALANDOPERATION);
    EXPECT_TRUE(EachDrawnPattern(
        9, [&] { EXPECT_EQ(CAlliedLandThinking(doc).ThinkLandBattle(nullptr), 0); },
        [&](int pattern, const std::vector<std::string>& lines) {
            std::vector<std::string> titles;
            for (const std::string& line : lines)
                for (const std::string& title : orders[pattern])
                    if (line.find(title) != std::string::npos) titles.push_back(title);
            EXPECT_EQ(titles, orders[pattern]) << "pattern " << pattern;
        }));
}

} // namespace
