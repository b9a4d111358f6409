/*
 * Exercises the rule methods of CSinarioHeader: hit rates, aircrew skill, values that depend on
 * the turn, player choices, phase and diplomacy texts, the opening surprise, and the short
 * memories of raids and targets. The tests set the fields a rule reads and then ask the rule,
 * mostly through tables of cases around the points where the answer changes. No record is read or
 * written here, so what a test does not set keeps the value of a newly built header. Where one
 * header serves several cases, its earlier state carries over into the later ones.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "model/Air.h"
#include "model/AppHelpers.h"
#include "model/BasePoint.h"
#include "model/SinarioHeader.h"
#include "tests/model/FakeKind.h"
#include "tests/support/Printers.h"

namespace {

using fakes::FakeKind;
// A named array is needed because C++ does not accept a string literal as a template argument.
constexpr char kBaseName[] = "CBase";
using FakeBase = FakeKind<kBaseName>;

// The first seven rates come from the levels a new header starts with. Lowering the level of kind
// 4 for side 1 to 0 then takes that rate from 8 to 6, while side 0 stays at 8, so the two sides
// must be stored separately.
TEST(SinarioHeaderRulesTest, HitRatesFollowTheLevelOfEachSide) {
    CSinarioHeader header;
    struct Case {
        int kind, side, rate;
    };
    for (const Case& c : {Case{12, 0, 6}, Case{12, 1, 6}, Case{14, 0, 1}, Case{15, 1, 1}, Case{0, 0, 50},
                          Case{6, 1, 40}, Case{9, 0, 7}})
        EXPECT_EQ(header.GetBaseHitRate(c.kind, c.side), c.rate) << c.kind << "/" << c.side;
    header.HitRateLevel(4, 1) = 0;
    EXPECT_EQ(header.GetBaseHitRate(4, 1), 6);
    EXPECT_EQ(header.GetBaseHitRate(4, 0), 8);
}

// British bombers use skill slot 7. The factor starts at 0.8 and rises by 0.1 for each full 20
// points: 19 still gives 0.8, 20 gives 0.9, 59 gives 1.0, and 99 has four full steps and gives
// 1.2.
TEST(SinarioHeaderRulesTest, AircrewSkillFactorAndLoss) {
    CSinarioHeader header;
    CAir type;
    type.m_nNationality = kAirNationBritain;
    type.m_nRole = kAirRoleBomber;
    struct Case {
        int skill;
        double factor;
    };
    for (const Case& c : {Case{0, 0.8}, Case{19, 0.8}, Case{20, 0.9}, Case{59, 1.0}, Case{60, 1.1}, Case{99, 1.2}}) {
        header.m_anAircrewSkill[7] = c.skill;
        EXPECT_EQ(header.GetAircrewSkill(type), c.skill);
        EXPECT_DOUBLE_EQ(header.GetAircrewFactor(type), c.factor) << c.skill;
    }
    // The return value is the amount really taken, not the amount asked for. Taking 8 from 5
    // returns 5 and stops at 0; taking 8 from 9 returns 8 and leaves 1.
    header.m_anAircrewSkill[7] = 5;
    EXPECT_EQ(header.ReduceAircrewSkill(kAirNationBritain, kAirRoleBomber, 8), 5);
    EXPECT_EQ(header.m_anAircrewSkill[7], 0);
    header.m_anAircrewSkill[7] = 9;
    EXPECT_EQ(header.ReduceAircrewSkill(kAirNationBritain, kAirRoleBomber, 8), 8);
    EXPECT_EQ(header.m_anAircrewSkill[7], 1);
}

// Turns count from 0, so the odd periods are the even turn numbers. The test works out the growth
// itself from the same random sequence and then compares all the skill slots at once.
TEST(SinarioHeaderRulesTest, AircrewGrowsOnOddPeriodsOnly) {
    struct Case {
        const char* what;
        int turn, sinario, britain, soviet;
    };
    const Case cases[] = {
        {"even period", 1, 1, kStateAllied, kStateAllied},
        {"early scenario, all at war", 0, 1, kStateAllied, kStateAllied},
        {"early scenario, Soviet neutral", 2, 1, kStateAllied, 1},
        {"late scenario", 4, 8, kStateAllied, kStateAllied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSinarioHeader header;
        header.m_nTurn = c.turn;
        header.m_nSinarioNumber = c.sinario;
        header.m_anCountryState[kCountryBritain] = c.britain;
        header.m_anCountryState[kCountrySoviet] = c.soviet;
        for (int& skill : header.m_anAircrewSkill)
            skill = 50;
        header.m_anAircrewSkill[1] = 99; // navy bomber at the ceiling stays there

        // Seeding with the same number here and again before the call gives both sides the same
        // draws. That holds only while the expected values draw in the same order and with the
        // same limits as GrowAircrewSkill: slots 4 and 5, then 6 and 7, then 8 and 9.
        SeedRandom(77);
        std::vector<int> expected(header.m_anAircrewSkill, header.m_anAircrewSkill + kAircrewSkillCount);
        if (c.turn % 2 == 0) {
            for (int i = 0; i < 4; ++i)
                ++expected[i];
            // The loop above has just raised this slot from 99 to 100, and the ceiling puts it
            // back.
            expected[1] = 99;
            const bool late = c.sinario >= 8;
            // In early scenarios a draw of 29 adds 29 / 10 + 1 = 3 here, but 2 in slots 6 and 7,
            // which lack the extra point and can stay unchanged. From scenario 8 on, a draw adds 0
            // below 50 and 1 from 50 up.
            for (int i : {4, 5})
                expected[i] += late ? RandomBelow(100) / 50 : RandomBelow(30) / 10 + 1;
            for (int i : {6, 7})
                expected[i] += late ? RandomBelow(100) / 50 : RandomBelow(30) / 10;
            // With the Soviet Union neutral, slots 8 and 9 are expected to stay at 50 and no draws
            // are made for them.
            if (c.soviet == kStateAllied)
                for (int i : {8, 9})
                    expected[i] += late ? RandomBelow(100) / 50 : RandomBelow(20) / 10 + 1;
        }
        SeedRandom(77);
        header.GrowAircrewSkill();
        EXPECT_EQ(std::vector<int>(header.m_anAircrewSkill, header.m_anAircrewSkill + kAircrewSkillCount), expected);
        EXPECT_EQ(header.m_anAircrewSkill[10], 50) << "the Netherlands never grow";
    }
}

// The rows sit on or near the turns where a value steps, such as 9 and 10 or 179 and 180. They
// agree with ten turns to a month and turn 10 as the first of January 1942: turn 180 is then 17
// months later, June 1943, which is why its season is 1 while turn 179 still has 0.
TEST(SinarioHeaderRulesTest, ValuesByDate) {
    struct Case {
        int turn;
        int moraleJapan, moraleAllies;
        double gunnery0, torpedo0;
        int duds, ceiling, season;
    };
    const Case cases[] = {
        {0, 5, 3, 1.1, 1.2, 30, 400, 3},    {9, 5, 3, 1.1, 1.2, 30, 400, 3},    {10, 5, 4, 1.1, 1.2, 30, 400, 3},
        {30, 5, 4, 1.1, 1.2, 30, 1000, 0},  {70, 4, 4, 1.1, 1.2, 30, 1000, 1},  {130, 4, 4, 1.0, 1.0, 30, 2000, 3},
        {179, 4, 4, 1.0, 1.0, 30, 4000, 0}, {180, 4, 4, 1.0, 1.0, 15, 4000, 1}, {250, 4, 5, 0.9, 1.0, 0, 6000, 3},
        {330, 4, 5, 0.9, 1.0, 0, 15000, 2}, {370, 3, 5, 0.9, 1.0, 0, 15000, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        CSinarioHeader header;
        header.m_nTurn = c.turn;
        EXPECT_EQ(header.GetBaseMorale(0), c.moraleJapan);
        EXPECT_EQ(header.GetBaseMorale(1), c.moraleAllies);
        EXPECT_EQ(header.GetBaseMorale(2), 4);
        EXPECT_DOUBLE_EQ(header.GetGunneryYearFactor(0), c.gunnery0);
        // The two sides mirror each other around 1.0, so one column serves both: a gunnery factor
        // of 1.1 for side 0 means 0.9 for side 1, and a torpedo factor of 1.2 means 0.8.
        EXPECT_DOUBLE_EQ(header.GetGunneryYearFactor(1), 2.0 - c.gunnery0);
        EXPECT_DOUBLE_EQ(header.GetTorpedoYearFactor(0), c.torpedo0);
        EXPECT_DOUBLE_EQ(header.GetTorpedoYearFactor(1), 2.0 - c.torpedo0);
        EXPECT_EQ(header.GetTorpedoDudRate(), c.duds);
        EXPECT_EQ(header.GetAlliedValueCeiling(), c.ceiling);
        EXPECT_EQ(header.GetSeason(), c.season);

        // With the three settings off, the date must stop mattering: morale is 4, the factors are
        // 1.0 and the dud rate is 0 on all these turns. This has to come after the dated checks,
        // because it changes the same header.
        header.m_bMoraleByDate = 0;
        header.m_bYearModifier = 0;
        header.m_bTorpedoDuds = 0;
        EXPECT_EQ(header.GetBaseMorale(0), 4);
        EXPECT_EQ(header.GetBaseMorale(1), 4);
        EXPECT_DOUBLE_EQ(header.GetGunneryYearFactor(0), 1.0);
        EXPECT_DOUBLE_EQ(header.GetTorpedoYearFactor(1), 1.0);
        EXPECT_EQ(header.GetTorpedoDudRate(), 0);
    }
}

// One choice number is written to four unrelated settings so that a single row can cover them. For
// an argument of 7 the anti-aircraft limit is 14, twice the argument, under choice 1; choices 2
// and 3 share one very large limit.
TEST(SinarioHeaderRulesTest, ChoicesSelectLimitsAndFactors) {
    struct Case {
        int choice;
        int attacks, aaOf7;
        double uboat, levelBombing;
    };
    const Case cases[] = {
        {0, 10, 10, 1.0, 0.6},
        {1, 15, 14, 1.5, 0.8},
        {2, 20, 10000000, 2.0, 1.0},
        {3, 100000, 10000000, 2.0, 1.0},
    };
    for (const Case& c : cases) {
        CSinarioHeader header;
        header.m_nAttackCountLimit = c.choice;
        header.m_nBaseAaLimit = c.choice;
        header.m_nUboatStrength = c.choice;
        header.m_nLevelBombingShip = c.choice;
        EXPECT_EQ(header.GetMaxAttackCount(), c.attacks) << c.choice;
        EXPECT_EQ(header.GetAaGunLimit(7), c.aaOf7) << c.choice;
        EXPECT_DOUBLE_EQ(header.GetUboatFactor(), c.uboat) << c.choice;
        EXPECT_DOUBLE_EQ(header.GetLevelBombingShipFactor(), c.levelBombing) << c.choice;
    }
}

// Codes without a name must leave the text as it was, so both strings start with a marker that
// 101, 207 and 950 are expected to keep. Phases 500 and 600 have different long names but the same
// short one, and the short name of phase 400 includes the commands left, here 17.
TEST(SinarioHeaderRulesTest, PhaseNames) {
    struct Case {
        int phase;
        const char* name;
        const char* shortName;
    };
    const Case cases[] = {
        {0, "哨戒フェイズ", "哨戒"},
        {103, "哨戒フェイズ", "哨戒"},
        {206, "哨戒フェイズ", "哨戒"},
        {300, "哨戒フェイズ", "哨戒"},
        {400, "作戦フェイズ", "作戦(17)"},
        {500, "航路航海フェイズ", "物動"},
        {600, "物動フェイズ", "物動"},
        {700, "設営フェイズ", "設営"},
        {800, "治安度変化フェイズ", "治安度変化"},
        {900, "整備フェイズ", "整備"},
        {101, "前", "前"},
        {207, "前", "前"},
        {950, "前", "前"},
    };
    for (const Case& c : cases) {
        CSinarioHeader header;
        header.m_nPhase = c.phase;
        header.m_nCommandsLeft = 17;
        CString name = "前", shortName = "前";
        header.GetPhaseName(name);
        header.GetPhaseShortName(shortName);
        EXPECT_EQ(name, c.name) << c.phase;
        EXPECT_EQ(shortName, c.shortName) << c.phase;
    }
}

TEST(SinarioHeaderRulesTest, DiplomacyTexts) {
    CSinarioHeader header;
    header.m_anCountryState[kCountrySoviet] = 5;
    header.m_anProJapan[kCountryThailand] = 73;
    header.m_nUsCivicLevel = 41;
    // One string is reused for all the calls, so each of them must replace the old text and not
    // append to it. The war will is not set above; its 50 is the starting value of a new header.
    CString text;
    header.GetCountryStateName(kCountrySoviet, text);
    EXPECT_EQ(text, "未存在");
    header.GetCountryStateName(kCountryUsa, text);
    EXPECT_EQ(text, "同盟国");
    header.FormatProJapaneseDegree(kCountryThailand, text);
    EXPECT_EQ(text, "73");
    header.FormatUsWarWill(text);
    EXPECT_EQ(text, "50");
    header.FormatUsOpinion(text);
    EXPECT_EQ(text, "41");
    header.m_nCommandsLeft = 4;
    header.FormatCommandsLeft(text);
    EXPECT_EQ(text, "(4)");
    header.m_nTurn = 75;
    header.GetSeasonName(text);
    EXPECT_EQ(text, "夏");

    EXPECT_EQ(header.CountUsDisasters(), 0);
    header.m_bFirstStrategicBombingEvent = 1;
    header.m_bSamoaCaptured = 1;
    header.m_bStrategicBombing = 1; // not a disaster by itself
    EXPECT_EQ(header.CountUsDisasters(), 2);
}

// A flag stays on while the commands used are below its threshold, in scenario type 1 on turn 2.
// After 4 commands both skips hold, after 5 the interception skip ends, and after 10 the command
// skip ends too. A different type or turn clears them even with no command used.
TEST(SinarioHeaderRulesTest, OpeningSurpriseOnlyOnTheFirstMorning) {
    struct Case {
        int type, turn, used;
        int interceptSkip, commandSkip;
    };
    // Thresholds 5 and 10 commands.
    const Case cases[] = {
        {1, 2, 4, 1, 1}, {1, 2, 5, 0, 1}, {1, 2, 9, 0, 1}, {1, 2, 10, 0, 0}, {2, 2, 0, 0, 0}, {1, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CSinarioHeader header;
        header.m_nSinarioType = c.type;
        header.m_nTurn = c.turn;
        header.m_anSurpriseThreshold[0] = 5;
        header.m_anSurpriseThreshold[1] = 10;
        header.m_nCommandsLeft = header.m_nCommandsPerTurn - c.used;
        // All three flags start at 1, so the zeros in the table prove that the update clears them.
        header.m_bSkipAlliedInterception = header.m_bSkipAlliedCommands = header.m_bSurpriseAttack = 1;
        header.UpdateOpeningSurprise();
        EXPECT_EQ(header.m_bSkipAlliedInterception, c.interceptSkip) << c.type << " " << c.turn << " " << c.used;
        EXPECT_EQ(header.m_bSurpriseAttack, c.interceptSkip);
        EXPECT_EQ(header.m_bSkipAlliedCommands, c.commandSkip);
    }
}

// Counts far apart (an edited or loaded header) are compared as they are, without overflow.
TEST(SinarioHeaderRulesTest, OpeningSurpriseWithCountsFarApart) {
    CSinarioHeader header;
    header.m_nSinarioType = 1;
    header.m_nTurn = 2;
    header.m_anSurpriseThreshold[0] = 5;
    header.m_anSurpriseThreshold[1] = 10;
    // INT_MAX minus -1 does not fit in an int. The true difference is far above both thresholds,
    // so both flags must be off.
    header.m_nCommandsPerTurn = INT_MAX;
    header.m_nCommandsLeft = -1;
    header.UpdateOpeningSurprise();
    EXPECT_EQ(header.m_bSkipAlliedInterception, 0);
    EXPECT_EQ(header.m_bSkipAlliedCommands, 0);
    // Now the true difference lies far below zero and so under both thresholds. The flags are 0
    // from the first call, which shows that the update also turns them on.
    header.m_nCommandsPerTurn = INT_MIN;
    header.m_nCommandsLeft = 1;
    header.UpdateOpeningSurprise();
    EXPECT_EQ(header.m_bSkipAlliedInterception, 1);
    EXPECT_EQ(header.m_bSkipAlliedCommands, 1);
}

// The reconnaissance memory holds five targets, newest first, so six pushes drop bases[0]. The
// plain CBasePoint is refused without moving the others: slot 0 still holds bases[5] after it. A
// null target is not recent even while the memory is empty.
TEST(SinarioHeaderRulesTest, ReconAndLandingMemories) {
    CSinarioHeader header;
    FakeBase bases[6];
    CBasePoint notABase;
    EXPECT_EQ(header.IsRecentReconTarget(nullptr), 0);
    for (FakeBase& base : bases)
        header.PushReconTarget(&base);
    header.PushReconTarget(&notABase);
    EXPECT_EQ(header.m_apPastRecon[0], &bases[5]);
    EXPECT_EQ(header.m_apPastRecon[4], &bases[1]);
    EXPECT_EQ(header.IsRecentReconTarget(&bases[0]), 0);
    EXPECT_EQ(header.IsRecentReconTarget(&bases[1]), 1);
    EXPECT_EQ(header.IsRecentReconTarget(&notABase), 0);

    header.PushLandingTarget(&bases[0]);
    header.PushLandingTarget(&bases[1]);
    EXPECT_EQ(header.m_pLastLandingTarget, &bases[1]);
    EXPECT_EQ(header.m_pPrevLandingTarget, &bases[0]);
}

// A raid counts as recent up to four turns after it was lost: one from turn 100 still matches on
// turn 104 but not on 105. Origin and target must match in that order, so the reversed pair fails,
// and so does a pair of nulls.
TEST(SinarioHeaderRulesTest, LostRaidsAreRememberedForFourTurns) {
    CSinarioHeader header;
    FakeBase a, b, c;
    header.m_nTurn = 100;
    header.RecordLostRaid(&a, &b);
    header.m_nTurn = 101;
    header.RecordLostRaid(&b, &c);
    struct Case {
        int turn;
        CBasePoint *origin, *target;
        int recent;
    };
    for (const Case& k : {Case{104, &a, &b, 1}, Case{105, &a, &b, 0}, Case{105, &b, &c, 1}, Case{106, &b, &c, 0},
                          Case{100, &b, &a, 0}, Case{100, nullptr, nullptr, 0}}) {
        header.m_nTurn = k.turn;
        EXPECT_EQ(header.IsRecentLostRaid(k.origin, k.target), k.recent) << k.turn;
    }
    // A fourth raid pushes the first one out.
    header.m_nTurn = 101;
    header.RecordLostRaid(&c, &a);
    header.RecordLostRaid(&c, &b);
    EXPECT_EQ(header.IsRecentLostRaid(&a, &b), 0);
    EXPECT_EQ(header.m_aLostRaids[0].m_pOrigin, &c);
    EXPECT_EQ(header.m_aLostRaids[0].m_nTurn, 101);
}

// On turn 21 the losses of turns 15 and 16 still count, so p[0] and p[2] move to the end, the more
// recent one last. The loss of turn 10 no longer does, so p[1] stays in front, and the points that
// are not moved keep their order.
TEST(SinarioHeaderRulesTest, LostConvoyTargetsGoLastNewestAtTheEnd) {
    CSinarioHeader header;
    FakeBase p[5];
    header.m_nTurn = 10;
    header.RecordLostConvoyTarget(&p[1]); // too old by turn 21
    header.m_nTurn = 15;
    header.RecordLostConvoyTarget(&p[0]);
    header.m_nTurn = 16;
    header.RecordLostConvoyTarget(&p[2]);
    header.m_nTurn = 21;
    CObArray points;
    for (FakeBase& point : p)
        points.Add(&point);
    header.MoveLostConvoyTargetsLast(points);
    const std::vector<CObject*> expected = {&p[1], &p[3], &p[4], &p[0], &p[2]};
    EXPECT_EQ(std::vector<CObject*>(points.begin(), points.end()), expected);
}

// Both timelines share one index range: 0 to 86 for the normal course and 87 upward once Germany
// and the Soviet Union have made peace. Turn 24 is therefore event 1 or event 87, depending on the
// flag, and -1 means that nothing happens on that turn.
TEST(SinarioHeaderRulesTest, EuropeanTimeline) {
    struct Case {
        int turn, peace, index;
    };
    for (const Case& c : {Case{24, 0, 1}, Case{24, 1, 87}, Case{3, 0, 0}, Case{3, 1, -1}, Case{679, 0, 86},
                          Case{676, 1, 87 + 34}, Case{25, 0, -1}}) {
        CSinarioHeader header;
        header.m_nTurn = c.turn;
        header.m_bGermanSovietPeace = c.peace;
        EXPECT_EQ(header.GetEuropeanEventIndex(), c.index) << c.turn << " " << c.peace;
    }
    EXPECT_EQ(CSinarioHeader::GetEuropeanEventCount(), 87);
    EXPECT_EQ(CSinarioHeader::GetEuropeanMarker(0).x, 485);
    EXPECT_EQ(CSinarioHeader::GetEuropeanMarker(87 + 3).y, 99);
    // Index 122 lies one above the highest event reached in the table, 87 + 34 = 121, and its
    // marker has x = 0.
    EXPECT_EQ(CSinarioHeader::GetEuropeanMarker(87 + 35).x, 0);
}

} // namespace
