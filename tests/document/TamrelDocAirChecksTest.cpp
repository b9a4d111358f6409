// The interception check of a base or fleet under a raid and the counter-attack check of a fleet
// that met an enemy fleet: the level from the roll, the weather and the radars, the percentage
// and maximum it gives, the developer flags and the trace.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "air/AirForce.h"
#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirList.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/Class.h"
#include "model/Ship.h"
#include "model/TF.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/SeedWhere.h"
#include "tests/support/TraceCapture.h"

namespace {

// The checks write their trace lines to this channel, and the trace tests read it back by the same
// number.
constexpr int kAirCheckTraceChannel = 5;
constexpr int kAirCheckCarrierType = 1;      // 空母
constexpr int kAirCheckHeavyCruiserType = 7; // 重巡
// The takeoff class decides what counts towards a counter-attack: here carrier types and ship
// seaplanes do, land types do not, even aboard a carrier.
constexpr int kAirCheckTakeoffCarrier = 0;
constexpr int kAirCheckTakeoffLand = 1;
constexpr int kAirCheckTakeoffShipSeaplane = 3;
// The raid every interception case is checked against.
constexpr int kAirCheckRaidSize = 40;

// The radar technologies, each side's list for bases and for ships; the counts give the first n
// of a list finished, the rest not.
constexpr int kJapaneseLandRadarItems[] = {0, 2, 4};
constexpr int kJapaneseShipRadarItems[] = {1, 3, 5};
constexpr int kAlliedLandRadarItems[] = {1, 4, 6};
constexpr int kAlliedShipRadarItems[] = {0, 2, 5};

// Each count runs from 0 to 3. The zero defaults let a case name only the radars that matter to
// it, so {} means no radar at all.
struct RadarCounts {
    int japaneseLand = 0, japaneseShip = 0, alliedLand = 0, alliedShip = 0;
};

// Writes all twelve entries, finished or not, so a second call fully replaces the first. The two
// sides store completion differently: a Japanese item is finished when its remaining work is 0, an
// Allied one when its done flag is 1. With japaneseLand = 1, item 0 gets 0 remaining and items 2
// and 4 get 1.
void SetAirCheckRadars(CTechnology& technology, RadarCounts counts) {
    for (int i = 0; i < 3; ++i) {
        technology.m_Research[0][kJapaneseLandRadarItems[i]].m_nRemaining = i < counts.japaneseLand ? 0 : 1;
        technology.m_Research[0][kJapaneseShipRadarItems[i]].m_nRemaining = i < counts.japaneseShip ? 0 : 1;
        technology.m_Allied[0][kAlliedLandRadarItems[i]].m_bDone = i < counts.alliedLand ? 1 : 0;
        technology.m_Allied[0][kAlliedShipRadarItems[i]].m_bDone = i < counts.alliedShip ? 1 : 0;
    }
}

// The next check's roll gives this base level, 1-10.
void SeedAirCheckLevel(int level) {
    // The lambda has to draw exactly as the check does: 0-9 gives level 1, 40-49 gives 5, 90-99
    // gives 10. Call this immediately before the check, because any random draw in between would
    // use up the roll.
    SeedWhere([level] { return RandomBelow(100) / 10 + 1 == level; });
}

// A document with one base and one fleet of the side asked, in zones of their own, and a raid of
// forty aircraft on its way.
struct AirCheckWorld {
    // The document's arrays receive the new objects. The pointers kept in the struct are only for
    // reaching them, and the struct does not delete them.
    explicit AirCheckWorld(int side) {
        auto* newBase = new CBase;
        newBase->m_strName = "ﾗﾊﾞｳﾙ";
        newBase->m_nSide = side;
        // The base and the fleet stand far enough apart for different weather zones, so a test can
        // set the weather of one without changing the other's.
        newBase->m_ptPosition = CPoint(300, 200);
        doc.m_BaseArray.Add(newBase);
        base = newBase;
        auto* newFleet = new CTF;
        newFleet->m_strName = "第一艦隊";
        newFleet->m_nSide = side;
        newFleet->m_ptPosition = CPoint(500, 300);
        doc.m_TFArray.Add(newFleet);
        fleet = newFleet;
        // The counter-attack trace test uses an Allied fleet and expects its name in the trace.
        doc.m_SinarioHeader.m_bShowEnemyNames = 1;
        fighter = AddAirType(kAirCheckTakeoffCarrier);
        const int slot = raid.m_Group.FindOrAddLoadoutSlot(fighter, 0);
        // All forty aircraft go in as not moved. This number is the base count to which the
        // interception percentages are applied.
        raid.m_Group.AddCount(slot, CAirList::kNotMoved, kAirCheckRaidSize);
        // Starts with no radar finished, so a test that never sets radars gets the bare roll,
        // changed only by weather and flags.
        SetAirCheckRadars(doc.m_Technology, {});
    }
    CAir* AddAirType(int takeoffClass) {
        auto* type = new CAir;
        type->m_nTakeoffClass = takeoffClass;
        doc.m_AirArray.Add(type);
        return type;
    }
    // Weather belongs to the zone, not to the object, so everything else in the zone of this point
    // gets the same code.
    void SetWeather(const CBasePoint& at, int code) { doc.m_Weather.m_anCode[CWeather::GetZoneOfObject(at)] = code; }
    // The location pointer alone ties the ship to a fleet or to a base, which is how the
    // counter-attack world places carriers at sea and in port. Each call makes a class of its own,
    // so changing one ship's class does not affect another ship.
    CShip* AddShip(CBasePoint* at, int type) {
        auto* shipClass = new CClass;
        shipClass->m_nType = type;
        shipClass->m_nUpperSteps = 4;
        shipClass->m_nMaxAircraft = 60;
        shipClass->m_nMaxAircraftTypes = 4;
        doc.m_ClassArray.Add(shipClass);
        auto* ship = new CShip;
        ship->m_pLocation = at;
        ship->m_pClass = shipClass;
        ship->m_nState = kShipStateNotMoved;
        ship->m_nNameId = -1;
        ship->m_nUpperSteps = 4;
        doc.m_ShipArray.Add(ship);
        return ship;
    }
    // The list is created on first use only, so a second call on the same ship adds another type
    // beside the first. Ready aircraft are booked as not moved and flown ones as moved, which
    // keeps the two apart for the counter-attack count.
    static void Embark(CShip& ship, CAir* type, int ready, int moved) {
        if (!ship.m_pAirList) ship.m_pAirList = std::make_unique<CAirList>(CAirList::kMaxSlots);
        const int slot = ship.m_pAirList->FindOrAddSlot(type);
        ship.m_pAirList->AddCount(slot, CAirList::kNotMoved, ready);
        ship.m_pAirList->AddCount(slot, CAirList::kMoved, moved);
    }

    // Members are destroyed in reverse order, so the raid, whose group refers to the fighter type,
    // goes before the document that holds that type.
    CTamrelDoc doc;
    CBase* base = nullptr;
    CTF* fleet = nullptr;
    CAir* fighter = nullptr;
    CAirForce raid;
};

// --- interception

enum class AirCheckDefender { Base, Fleet };

// baseLevel is the roll before any change and level is the expected final result. A level of 0
// still returns a result that allows no aircraft, whereas -1 stands for a null result.
struct InterceptionCase {
    const char* what;
    int side;
    AirCheckDefender defender;
    int weather;
    int baseLevel;
    RadarCounts radars;
    int level; // -1: no interception at all
    int percent;
    int maximum;
};

// The cases fix the arithmetic as roll, less weather, plus the defender's own radars, then the
// limits. Snow on a roll of 6 with one radar gives 6 - 2 + 1 = 5. A Japanese base at 8 + 3 = 11 is
// held to 10, and an Allied one to 9. Rain on a roll of 2 would give 0 but is raised to 1.
TEST(InterceptionCheckTest, LevelFromRollWeatherAndRadarsGivesTheShareOfTheRaid) {
    // From level 1 to 9 the percentage is 25 for each level above 1, taken of the 40 raiders:
    // level 4 gives 75 percent, so 30 aircraft. Level 10 leaves this scale with 1000 percent and a
    // maximum of 4000, which is more than that percentage of 40 would give.
    const InterceptionCase cases[] = {
        {"an Allied base stops at 9 with every radar", kSideAllied, AirCheckDefender::Base, kWeatherFine, 8,
         {.alliedLand = 3}, 9, 200, 80},
        {"an Allied fleet stops at 9 without any radar", kSideAllied, AirCheckDefender::Fleet, kWeatherFine, 10, {}, 9,
         200, 80},
        {"a Japanese base reaches 10, no limit", kSideJapan, AirCheckDefender::Base, kWeatherFine, 8,
         {.japaneseLand = 3}, 10, 1000, 4000},
        {"rain takes two off", kSideJapan, AirCheckDefender::Base, kWeatherRain, 5, {}, 3, 50, 20},
        {"rain under a low roll still leaves level 1", kSideJapan, AirCheckDefender::Base, kWeatherRain, 2, {}, 1, 0,
         0},
        {"snow takes two off, a radar gives one back", kSideJapan, AirCheckDefender::Base, kWeatherSnow, 6,
         {.japaneseLand = 1}, 5, 100, 40},
        {"cloud takes one off", kSideAllied, AirCheckDefender::Base, kWeatherCloudy, 3, {.alliedLand = 2}, 4, 75, 30},
        {"a base under a storm at sea is not penalised", kSideJapan, AirCheckDefender::Base, kWeatherRoughSea, 6, {}, 6,
         125, 50},
        {"a Japanese fleet counts its ship radars, not the land ones", kSideJapan, AirCheckDefender::Fleet,
         kWeatherCloudy, 7, {.japaneseLand = 3, .japaneseShip = 1}, 7, 150, 60},
        {"an Allied fleet counts its ship radars, not the land ones", kSideAllied, AirCheckDefender::Fleet,
         kWeatherFine, 4, {.alliedLand = 3, .alliedShip = 2}, 6, 125, 50},
        {"a Japanese base does not count the Allied radars", kSideJapan, AirCheckDefender::Base, kWeatherFine, 4,
         {.alliedLand = 3, .alliedShip = 3}, 4, 75, 30},
        {"a fleet under a storm at sea may not send one aircraft", kSideAllied, AirCheckDefender::Fleet,
         kWeatherRoughSea, 10, {.alliedShip = 3}, 0, 0, 0},
        {"heavy rain keeps a base's aircraft down", kSideJapan, AirCheckDefender::Base, kWeatherHeavyRain, 10, {}, -1,
         0, 0},
        {"fog keeps a base's aircraft down", kSideAllied, AirCheckDefender::Base, kWeatherFog, 10, {}, -1, 0, 0},
        {"a typhoon keeps a base's aircraft down", kSideJapan, AirCheckDefender::Base, kWeatherTyphoon, 10, {}, -1, 0,
         0},
        {"rain keeps a fleet's aircraft down", kSideJapan, AirCheckDefender::Fleet, kWeatherRain, 10, {}, -1, 0, 0},
        {"snow keeps a fleet's aircraft down", kSideAllied, AirCheckDefender::Fleet, kWeatherSnow, 10, {}, -1, 0, 0},
    };
    for (const InterceptionCase& c : cases) {
        AirCheckWorld world(c.side);
        // CBase* and CTF* have no common type for the conditional operator, so one branch is cast
        // to the shared base class.
        CBasePoint* defender =
            c.defender == AirCheckDefender::Base ? static_cast<CBasePoint*>(world.base) : world.fleet;
        world.SetWeather(*defender, c.weather);
        SetAirCheckRadars(world.doc.m_Technology, c.radars);
        // Seeding comes after all the set-up, so that the first draw after it is the check's own
        // roll.
        SeedAirCheckLevel(c.baseLevel);
        const std::unique_ptr<CResponseLevel> result = world.doc.CheckInterception(world.raid, *defender);
        // A case without interception stops here, since there are no fields to look at.
        if (c.level < 0) {
            EXPECT_EQ(result, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(result, nullptr) << c.what;
        EXPECT_EQ(result->m_nKind, CResponseLevel::kKindInterception) << c.what;
        EXPECT_EQ(result->m_nLevel, c.level) << c.what;
        EXPECT_EQ(result->m_nPercent, c.percent) << c.what;
        EXPECT_EQ(result->m_nMaximum, c.maximum) << c.what;
        // The base count is the full size of the raid whatever the level, even where the maximum
        // is 0.
        EXPECT_EQ(result->m_nBaseCount, kAirCheckRaidSize) << c.what;
    }
}

// Each case rolls 2 for an Allied base without radar in fine weather, so a different level can
// only come from a flag. Unforced, level 2 gives 25 percent of 40, which is 10. The top flag
// yields 10 although Allied defenders otherwise stop at 9.
TEST(InterceptionCheckTest, DeveloperFlagsForceTheTopOrTheBottomLevelTheBottomWinning) {
    const struct {
        const char* what;
        bool top, bottom;
        int level, maximum;
    } cases[] = {
        {"the top flag lifts even an Allied base past its cap", true, false, 10, 4000},
        {"the bottom flag", false, true, 1, 0},
        {"both: the bottom wins", true, true, 1, 0},
        {"neither: rolled 2, no radar", false, false, 2, 10},
    };
    for (const auto& c : cases) {
        AirCheckWorld world(kSideAllied);
        world.SetWeather(*world.base, kWeatherFine);
        // Both flags are set in each case, also to 0, so the outcome does not depend on what they
        // held before.
        ScopedCheckFlag top(CFINTERSEPTRATE100, c.top ? 1 : 0);
        ScopedCheckFlag bottom(CFINTERSEPTRATE0, c.bottom ? 1 : 0);
        SeedAirCheckLevel(2);
        const std::unique_ptr<CResponseLevel> result = world.doc.CheckInterception(world.raid, *world.base);
        ASSERT_NE(result, nullptr) << c.what;
        EXPECT_EQ(result->m_nLevel, c.level) << c.what;
        EXPECT_EQ(result->m_nMaximum, c.maximum) << c.what;
    }
    // A fleet in a storm at sea stays at 0 whatever the flags say.
    AirCheckWorld world(kSideJapan);
    // Rough sea holds a fleet at level 0 with a result, unlike rain or snow, where the result is
    // null. The top flag does not lift that 0 to 10.
    world.SetWeather(*world.fleet, kWeatherRoughSea);
    ScopedCheckFlag top(CFINTERSEPTRATE100);
    SeedAirCheckLevel(5);
    const std::unique_ptr<CResponseLevel> result = world.doc.CheckInterception(world.raid, *world.fleet);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->m_nLevel, 0);
    EXPECT_EQ(result->m_nMaximum, 0);
}

// The base's roll of 5 in rain is traced step by step down to 3. The fleet in snow gets its roll
// traced as well, then a line saying there is no interception, and no final level.
TEST(InterceptionCheckTest, TracesTheCheckOnItsChannelOnlyWhileTheFlagIsOn) {
    AirCheckWorld world(kSideJapan);
    world.SetWeather(*world.base, kWeatherRain);
    world.SetWeather(*world.fleet, kWeatherSnow);
    {
        // This capture has its own block, so it has ended before the second one starts. The check
        // still returns a result here; only the trace is missing.
        TraceCapture traces(TraceCapture::Keep::TextLines);
        SeedAirCheckLevel(5);
        ASSERT_NE(world.doc.CheckInterception(world.raid, *world.base), nullptr);
        EXPECT_TRUE(traces.Lines(kAirCheckTraceChannel).empty());
    }
    ScopedCheckFlag dogFight(CFDOGFIGHT);
    TraceCapture traces(TraceCapture::Keep::TextLines);
    SeedAirCheckLevel(5);
    ASSERT_NE(world.doc.CheckInterception(world.raid, *world.base), nullptr);
    SeedAirCheckLevel(9);
    EXPECT_EQ(world.doc.CheckInterception(world.raid, *world.fleet), nullptr);
    const std::vector<std::string> expected = {
        "☆ﾗﾊﾞｳﾙ迎撃チェック", " 基本レベル5 天候雨", " 雨雪　レベルー２", " 最終レベル3",
        "☆第一艦隊迎撃チェック", " 基本レベル9 天候雪", " 天候不良迎撃なし",
    };
    // The lines of both checks are compared as one list, so their order and number count as well
    // as their text.
    EXPECT_EQ(traces.Lines(kAirCheckTraceChannel), expected);
}

// --- counter-attack

// The fleet's carrier holds 20 ready carrier fighters (5 more already flew) and 3 land aircraft
// that cannot take off; its cruiser 2 ready floatplanes: 22 aircraft may strike back. A carrier
// of another fleet and one in port with 30 each count for nothing.
struct CounterAttackWorld : AirCheckWorld {
    // The base constructor has already made the fleet, the base and the carrier fighter used here.
    // Each wrong inclusion shows as a different total: the flown fighters would make 27, the land
    // aircraft 25, and either outside carrier 52 instead of 22.
    explicit CounterAttackWorld(int side) : AirCheckWorld(side) {
        CAir* landPlane = AddAirType(kAirCheckTakeoffLand);
        CAir* floatplane = AddAirType(kAirCheckTakeoffShipSeaplane);
        CShip* carrier = AddShip(fleet, kAirCheckCarrierType);
        Embark(*carrier, fighter, 20, 5);
        Embark(*carrier, landPlane, 3, 0);
        Embark(*AddShip(fleet, kAirCheckHeavyCruiserType), floatplane, 2, 0);
        auto* other = new CTF;
        other->m_nSide = side;
        doc.m_TFArray.Add(other);
        Embark(*AddShip(other, kAirCheckCarrierType), fighter, 30, 0);
        Embark(*AddShip(base, kAirCheckCarrierType), fighter, 30, 0);
    }
};

// The level is the roll plus the fleet's own ship radars, held to 10 for Japan and 9 for the
// Allies: 7 + 1 = 8, while an Allied 10 + 3 ends at 9. Weather plays no part, so the typhoon case
// keeps its 5.
TEST(CounterAttackCheckTest, LevelFromRollAndShipRadarsGivesTheShareOfTheAircraftAboard) {
    // The scale differs from interception: level 4 gives 20 percent, 5 gives 30, 8 gives 80, and 9
    // and 10 both give 100. The maximum is rounded up: 20 percent of 22 is 4.4 and becomes 5, 80
    // percent is 17.6 and becomes 18.
    const struct {
        const char* what;
        int side;
        int weather;
        int baseLevel;
        RadarCounts radars;
        int level, percent, maximum;
    } cases[] = {
        {"a Japanese fleet adds its ship radars", kSideJapan, kWeatherFine, 7, {.japaneseLand = 3, .japaneseShip = 1},
         8, 80, 18},
        {"a Japanese fleet reaches 10", kSideJapan, kWeatherFine, 9, {.japaneseShip = 2}, 10, 100, 22},
        {"an Allied fleet stops at 9", kSideAllied, kWeatherFine, 10, {.alliedShip = 3}, 9, 100, 22},
        {"an Allied fleet does not count the Japanese radars", kSideAllied, kWeatherFine, 4,
         {.japaneseShip = 3, .alliedLand = 3}, 4, 20, 5},
        {"the weather is not asked", kSideJapan, kWeatherTyphoon, 5, {}, 5, 30, 7},
        {"the lowest roll strikes back with nothing", kSideAllied, kWeatherFine, 1, {}, 1, 0, 0},
    };
    for (const auto& c : cases) {
        CounterAttackWorld world(c.side);
        world.SetWeather(*world.fleet, c.weather);
        SetAirCheckRadars(world.doc.m_Technology, c.radars);
        SeedAirCheckLevel(c.baseLevel);
        const std::unique_ptr<CResponseLevel> result = world.doc.CheckCounterAttack(*world.fleet);
        ASSERT_NE(result, nullptr) << c.what;
        EXPECT_EQ(result->m_nKind, CResponseLevel::kKindCounterAttack) << c.what;
        EXPECT_EQ(result->m_nLevel, c.level) << c.what;
        EXPECT_EQ(result->m_nPercent, c.percent) << c.what;
        EXPECT_EQ(result->m_nBaseCount, 22) << c.what;
        EXPECT_EQ(result->m_nMaximum, c.maximum) << c.what;
    }
}

// Tracing is on from the start, so the forced checks leave lines too; they have to be cleared
// before the plain check is compared.
TEST(CounterAttackCheckTest, FlagsForceTheLevelAndTheCheckIsTraced) {
    CounterAttackWorld world(kSideAllied);
    ScopedCheckFlag dogFight(CFDOGFIGHT);
    TraceCapture traces(TraceCapture::Keep::TextLines);
    {
        ScopedCheckFlag top(CFINTERSEPTRATE100);
        SeedAirCheckLevel(3);
        EXPECT_EQ(world.doc.CheckCounterAttack(*world.fleet)->m_nLevel, 10);
        // The top flag is still on when this one is added, so level 1 shows that the bottom flag
        // wins here too.
        ScopedCheckFlag bottom(CFINTERSEPTRATE0);
        SeedAirCheckLevel(8);
        EXPECT_EQ(world.doc.CheckCounterAttack(*world.fleet)->m_nLevel, 1);
    }
    traces.Clear();
    SeedAirCheckLevel(6);
    // The block has ended and both flags are back off, so the roll of 6 comes through unchanged.
    EXPECT_EQ(world.doc.CheckCounterAttack(*world.fleet)->m_nLevel, 6);
    // The roll line ends in a blank with no weather name after it, unlike the interception trace.
    const std::vector<std::string> expected = {"☆第一艦隊反撃度チェック", " 基本レベル6 ", " 最終レベル6"};
    EXPECT_EQ(traces.Lines(kAirCheckTraceChannel), expected);
}

} // namespace
