// The Allied air operations: the order of the four decisions, which source strikes in which
// weather, the bases strategic raids fly from, and the choice of the factory to bomb and how.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/AlliedAirThinking.h"
#include "air/AirMissionCodes.h"
#include "air/AirOrganizeBase.h"
#include "air/AirOrganizeForce.h"
#include "air/BomberList.h"
#include "air/StrategicTargetTable.h"
#include "core/CheckFlags.h"
#include "document/AirMissionOrder.h"
#include "document/TamrelDoc.h"
#include "model/Air.h"
#include "model/AirTables.h"
#include "model/AppHelpers.h"
#include "model/Base.h"
#include "model/BaseTables.h"
#include "model/Weather.h"
#include "tests/support/AlliedSeaWorld.h"
#include "tests/support/DrawnPatterns.h"
#include "tests/support/ScopedCheckFlag.h"
#include "tests/support/TraceCapture.h"

namespace {

using namespace allied_sea;

constexpr int kAirTraceChannel = 21;

// Every mission row of a type flies the range and carries the bomb.
struct AirThinkTypeSpec {
    const char* name = "X";
    int kind = kAirKindLightBomber;
    int role = kAirRoleBomber;
    int range = 1000;
    int bomb = kBombSmall;
};

// Zone 0 (x below 100, y below 62) holds the Allied carrier fleet and airfield; the spotted Japanese
// fleet lies 20 cells (320 km) east, in zone 1, always in fine weather.
class AirThinkWorld : public AlliedSeaWorld {
public:
    AirThinkWorld() {
        SetFineWeather();
        CClass* carrierClass = AddClass(kFleetCarrier, 10, kFast, 90);
        carrierFleet = AddFleetAtSea(kSideAllied, CPoint(90, 10));
        Embark(*AddShip(carrierClass, carrierFleet), Type({.name = "SBD", .kind = kAirKindCarrierBomber, .range = 600}),
               30);
        airfield = AddBase("ﾎﾟｰﾄﾓﾚｽﾋﾞｰ", kSideAllied, CPoint(90, 12));
        airfield->m_nAirfield = 100;
        Station(*airfield, Type({.name = "A20"}), 20);
        prey = AddFleetAtSea(kSideJapan, CPoint(110, 10));
        prey->m_bDetected = 1;
        AddShip(AddClass(kBattleship, 80), prey); // 80 steps: 20 bombers wanted
    }

    CAir* Type(const AirThinkTypeSpec& spec) {
        auto type = std::make_unique<CAir>();
        type->m_strName = spec.name;
        type->m_strShortName = spec.name;
        type->m_nKind = spec.kind;
        type->m_nRole = spec.role;
        type->m_nNationality = kAirNationUsa;
        for (AirMissionRow& row : type->m_missions) {
            row.m_nMobility = 5;
            row.m_nRange = spec.range;
            row.m_nBombType = spec.bomb;
        }
        CAir* made = type.get();
        doc.m_AirArray.Add(type.release());
        return made;
    }
    static void Station(CBase& base, CAir* type, int n) {
        base.m_AirList.AddCount(base.m_AirList.FindOrAddSlot(type), CAirList::kNotMoved, n);
    }
    // The source of the one mission posted; null when none was posted.
    CBasePoint* PostedSource() const {
        if (recorder.posts.size() != 1 || recorder.posts[0].step != TurnStep::AlliedAirMission) return nullptr;
        const AirMissionOrder* order = recorder.OrderOf<AirMissionOrder>(0);
        return order && order->organiser ? order->organiser->GetSource() : nullptr;
    }

    CTF* carrierFleet = nullptr;
    CBase* airfield = nullptr;
    CTF* prey = nullptr;
};

// --- the four decisions

// The first draw picks the pattern; with nothing to strike every decision is tried in its order.
TEST_F(AirThinkWorld, ThePatternSetsTheOrderOfTheFourDecisions) {
    const std::vector<std::string> orders[] = {
        {"☆戦略爆撃", "☆西部根拠地戦略爆撃", "☆戦術爆撃思考(艦隊)", "☆戦術爆撃思考(戦術)"},
        {"☆戦術爆撃思考(艦隊)", "☆西部根拠地戦略爆撃", "☆戦略爆撃", "☆戦術爆撃思考(戦術)"},
        {"☆戦術爆撃思考(戦術)", "☆戦術爆撃思考(艦隊)", "☆西部根拠地戦略爆撃", "☆戦略爆撃"},
        {"☆戦術爆撃思考(艦隊)", "☆戦術爆撃思考(戦術)", "☆西部根拠地戦略爆撃", "☆戦略爆撃"},
    };
    prey->m_bDetected = 0; // nothing for any decision to strike
    const ScopedCheckFlag traced(CFUSAAIROPERATION);
    EXPECT_TRUE(EachDrawnPattern(
        kAirTraceChannel, [&] { EXPECT_EQ(CAlliedAirThinking(doc).ThinkAirOperation(nullptr), 0); },
        [&](int pattern, const std::vector<std::string>& lines) {
            std::vector<std::string> heads;
            for (const std::string& line : lines) {
                const size_t start = line.find_first_not_of(' ');
                if (start == std::string::npos) continue;
                for (const std::string& head : orders[pattern])
                    if (line.compare(start, std::string::npos, head) == 0) heads.push_back(head);
            }
            EXPECT_EQ(heads, orders[pattern]) << "pattern " << pattern;
        }));
    EXPECT_TRUE(recorder.posts.empty());
}

TEST_F(AirThinkWorld, TheSkipFlagStopsTheAirThinkingBeforeItDrawsAnything) {
    const ScopedCheckFlag skip(CFUSAAIROPERATIONSKIP);
    SeedRandom(3);
    const int next = RandomBelow(1000);
    SeedRandom(3);
    EXPECT_EQ(CAlliedAirThinking(doc).ThinkAirOperation(nullptr), 0);
    EXPECT_TRUE(recorder.posts.empty());
    EXPECT_EQ(RandomBelow(1000), next);
}

// --- strikes at fleets

// Carriers fly in fine or cloudy weather only, airfields in anything up to snow (晴 曇 時化 雨 雪).
TEST_F(AirThinkWorld, ACarrierFleetStrikesOnlyInFairWeatherWhileAnAirfieldFliesUpToSnow) {
    struct WeatherCase {
        int code;
        const char* name;
        bool carrierFlies;
        bool airfieldFlies;
    };
    const WeatherCase cases[] = {
        {kWeatherFine, "晴", true, true},        {kWeatherCloudy, "曇", true, true},
        {kWeatherRoughSea, "時化", false, true}, {kWeatherRain, "雨", false, true},
        {kWeatherSnow, "雪", false, true},       {kWeatherHeavyRain, "豪雨", false, false},
        {kWeatherFog, "霧", false, false},
    };
    for (const WeatherCase& c : cases) {
        SCOPED_TRACE(c.name);
        doc.m_Weather.m_anCode[0] = c.code;
        recorder.Clear();
        const int started = CAlliedAirThinking(doc).ThinkTacticalBombing(nullptr, 0);
        // The fleets are tried before the bases.
        CBasePoint* expected = c.carrierFlies    ? static_cast<CBasePoint*>(carrierFleet)
                               : c.airfieldFlies ? static_cast<CBasePoint*>(airfield)
                                                 : nullptr;
        EXPECT_EQ(started, expected ? 1 : 0);
        EXPECT_EQ(PostedSource(), expected);
        if (!expected) {
            EXPECT_TRUE(recorder.posts.empty());
            continue;
        }
        const AirMissionOrder* order = recorder.OrderOf<AirMissionOrder>(0);
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->target, prey);
        EXPECT_EQ(order->organiser->m_pTarget, prey);
        EXPECT_EQ(order->organiser->m_nMission, kAirMissionDayBombing);
        EXPECT_EQ(order->organiser->m_nDistance, 320);
        EXPECT_EQ(IsAirOrganizeForce(order->organiser.get()), c.carrierFlies);
        // A quarter of the 80 steps from the carrier's 30; the airfield sends all 20.
        EXPECT_EQ(order->organiser->m_nBombersAssigned, 20);
    }
}

TEST_F(AirThinkWorld, WithAFleetGivenOnlyItsCarriersAreTried) {
    doc.m_Weather.m_anCode[0] = kWeatherRain;
    // The airfield could strike, but the per-fleet pass looks at the fleet alone.
    EXPECT_EQ(CAlliedAirThinking(doc).ThinkTacticalBombing(carrierFleet, 0), 0);
    EXPECT_EQ(CAlliedAirThinking(doc).ThinkTacticalBombing(carrierFleet, 1), 0);
    EXPECT_EQ(CAlliedAirThinking(doc).ThinkStrategicBombing(carrierFleet), 0);
    EXPECT_EQ(CAlliedAirThinking(doc).ThinkWestCoastBombing(carrierFleet), 0);
    EXPECT_TRUE(recorder.posts.empty());

    doc.m_Weather.m_anCode[0] = kWeatherCloudy;
    EXPECT_EQ(CAlliedAirThinking(doc).ThinkTacticalBombing(carrierFleet, 0), 1);
    EXPECT_EQ(PostedSource(), carrierFleet);
}

TEST_F(AirThinkWorld, TheWeatherRefusalIsTracedAndNothingIsOrganised) {
    doc.m_Weather.m_anCode[0] = kWeatherRain;
    const ScopedCheckFlag traced(CFUSAAIROPERATION);
    TraceCapture traces(TraceCapture::Keep::TextLines);
    EXPECT_EQ(CAlliedAirThinking(doc).TryFleetStrikeFromFleet(*carrierFleet), 0);
    const std::vector<std::string> lines = traces.Lines(kAirTraceChannel);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("の艦隊爆撃"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("悪天候不可"), std::string::npos);
    EXPECT_TRUE(recorder.posts.empty());
}

// --- strategic bombing

// Tokyo, a Japanese factory base of 300, and Allied airfields due east of it.
class StrategicBombingWorld : public AirThinkWorld {
public:
    StrategicBombingWorld() {
        tokyo = JapaneseFactory("東京", CPoint(300, 300), 300);
        airfield->SetOwner(kSideJapan); // out of the way
        prey->m_bDetected = 0;
    }
    CBase* JapaneseFactory(const char* name, CPoint at, int scale) {
        CBase* base = AddBase(name, kSideJapan, at);
        base->m_nRegion = kRegionJapan;
        base->m_nFactory = 1;
        base->m_nFactoryScale = scale;
        base->m_nAirfield = 100;
        return base;
    }
    CBase* AlliedAirfield(const char* name, int cellsEast, int airfieldScale = 100) {
        CBase* base = AddBase(name, kSideAllied, CPoint(300 + cellsEast, 300));
        base->m_nAirfield = airfieldScale;
        return base;
    }
    std::vector<CBase*> StrategicSources() const {
        CBaseArray sources;
        doc.m_BaseArray.CollectStrategicBomberBases(*tokyo, doc.m_Weather, &sources);
        std::vector<CBase*> list;
        for (int i = 0; i < sources.GetSize(); ++i)
            list.push_back(sources.GetAtOrNull(i));
        return list;
    }

    CBase* tokyo = nullptr;
};

TEST_F(StrategicBombingWorld, RaidsFlyFromAlliedAirfieldsOfAHundredWithinExactly8000Km) {
    CBase* atTheLimit = AlliedAirfield("ｻｲﾊﾟﾝ", 500);    // 8,000 km
    CBase* beyond = AlliedAirfield("ｸｪｾﾞﾘﾝ", 501);       // 8,016 km
    CBase* smallField = AlliedAirfield("ｸﾞｱﾑ", 100, 99); // 1,600 km, airfield 99
    CBase* near = AlliedAirfield("ﾃﾆｱﾝ", 100);
    EXPECT_EQ(StrategicSources(), (std::vector<CBase*>{atTheLimit, near}));

    // Snow still flies, a blizzard does not.
    const int zone = CWeather::GetZone(near->GetPosition());
    doc.m_Weather.m_anCode[zone] = kWeatherSnow;
    EXPECT_EQ(StrategicSources().size(), 2u);
    doc.m_Weather.m_anCode[zone] = kWeatherBlizzard;
    EXPECT_EQ(StrategicSources(), (std::vector<CBase*>{atTheLimit}));
    EXPECT_NE(beyond, nullptr);
    EXPECT_NE(smallField, nullptr);
}

// A heavy bomber whose bombing rows reach range km, at a source with n of them.
CBomberList HeavyBombers(CAir* type, int n, int range) {
    CBomberList list;
    list.Add(type, n, range);
    return list;
}

TEST_F(StrategicBombingWorld, AFactoryBelowFiftyOrOutOfTheRulesIsNeverATarget) {
    CBase* source = AlliedAirfield("ｻｲﾊﾟﾝ", 100);
    CAir* b29 = Type({.name = "B29", .kind = kAirKindHeavyBomber, .range = 3000});
    struct RefusalCase {
        const char* reason;
        void (*spoil)(CTamrelDoc&, CBase& target, CBase& source);
    };
    const RefusalCase cases[] = {
        {"日本じゃない", [](CTamrelDoc&, CBase& t, CBase&) { t.m_nRegion = kRegionJapan + 1; }},
        {"日本領じゃない", [](CTamrelDoc&, CBase& t, CBase&) { t.SetOwner(kSideAllied); }},
        {"工場が無い", [](CTamrelDoc&, CBase& t, CBase&) { t.m_nFactory = -1; }},
        {"生産力５０未満", [](CTamrelDoc&, CBase& t, CBase&) { t.m_nFactoryScale = 49; }},
        {"天候不良", [](CTamrelDoc& d, CBase& t,
                        CBase&) { d.m_Weather.m_anCode[CWeather::GetZone(t.GetPosition())] = kWeatherRain; }},
        {"玉砕爆撃登録により不可", [](CTamrelDoc& d, CBase& t, CBase& s) { d.m_SinarioHeader.RecordLostRaid(&s, &t); }},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.reason);
        CBase* target = JapaneseFactory("大阪", CPoint(250, 300), 200);
        tokyo->m_nFactoryScale = 50; // the one left, at the lowest scale that counts
        c.spoil(doc, *target, *source);
        StrategicTargetTable table;
        const ScopedCheckFlag traced(CFUSAAIROPERATION);
        TraceCapture traces(TraceCapture::Keep::TextLines);
        CAlliedAirThinking(doc).ChooseStrategicBombingTarget(*source, table, HeavyBombers(b29, 60, 3000), false);
        ASSERT_EQ(table.candidates.size(), 1u);
        EXPECT_EQ(table.candidates[0].base, tokyo);
        ASSERT_NE(table.GetChosen(), nullptr);
        EXPECT_EQ(table.GetChosen()->base, tokyo);
        bool traced_reason = false;
        for (const std::string& line : traces.Lines(kAirTraceChannel))
            traced_reason = traced_reason || line.find(c.reason) != std::string::npos;
        EXPECT_TRUE(traced_reason);
        target->SetOwner(kSideAllied);
        target->m_nRegion = kRegionJapan + 1;
        SetFineWeather();
    }

    // Tokyo at 49 as well: nothing is chosen and the table keeps its index.
    tokyo->m_nFactoryScale = 49;
    StrategicTargetTable table;
    CAlliedAirThinking(doc).ChooseStrategicBombingTarget(*source, table, HeavyBombers(b29, 60, 3000), false);
    EXPECT_TRUE(table.candidates.empty());
    EXPECT_EQ(table.chosenIndex, -1);
    EXPECT_EQ(table.GetChosen(), nullptr);
}

TEST_F(StrategicBombingWorld, FiftyBombersMustReachUnlessTheRaidHasNoRangeLimit) {
    CBase* source = AlliedAirfield("ｻｲﾊﾟﾝ", 100); // 1,600 km from Tokyo
    CAir* b17 = Type({.name = "B17", .kind = kAirKindHeavyBomber, .range = 2000});
    CAir* b24 = Type({.name = "B24", .kind = kAirKindHeavyBomber, .range = 1500});
    CBomberList bombers;
    bombers.Add(b17, 49, 1600);
    bombers.Add(b24, 40, 1599);
    StrategicTargetTable table;
    CAlliedAirThinking(doc).ChooseStrategicBombingTarget(*source, table, bombers, false);
    EXPECT_TRUE(table.candidates.empty()) << "49 reach 1,600 km";

    bombers.Add(b17, 1, 1600);
    CAlliedAirThinking(doc).ChooseStrategicBombingTarget(*source, table, bombers, false);
    ASSERT_EQ(table.candidates.size(), 1u);
    EXPECT_EQ(table.candidates[0].distance, 1600);
    EXPECT_EQ(table.candidates[0].bombersInReach, 50);

    StrategicTargetTable western;
    CBomberList few;
    few.Add(b17, 5, 1);
    CAlliedAirThinking(doc).ChooseStrategicBombingTarget(*source, western, few, true);
    ASSERT_EQ(western.candidates.size(), 1u);
    EXPECT_EQ(western.candidates[0].distance, 0);
    EXPECT_EQ(western.candidates[0].bombersInReach, 5);
    EXPECT_EQ(western.chosenIndex, 0);
}

// Night fighters and high-flying fighters of the target base, ready.
void DefendWith(AirThinkWorld& world, CBase& target, int nightFighters, int highFighters) {
    CAir* night = world.Type({.name = "月光", .kind = kAirKindTwinFighter, .role = kAirRoleFighter, .bomb = kBombNone});
    night->m_bNightFlight = 1;
    CAir* high = world.Type({.name = "雷電", .kind = kAirKindLandFighter, .role = kAirRoleFighter, .bomb = kBombNone});
    high->m_bHighAltitude = 1;
    if (nightFighters > 0) AirThinkWorld::Station(target, night, nightFighters);
    if (highFighters > 0) AirThinkWorld::Station(target, high, highFighters);
}

// Sixty B-29s reach 1,600 km, eighty reach 800 km.
class StrategicTargetChoice : public StrategicBombingWorld {
public:
    StrategicTargetChoice() {
        source = AlliedAirfield("ｻｲﾊﾟﾝ", 0);
        source->SetPosition(CPoint(300, 400)); // 100 cells south of Tokyo
        CAir* b29 = Type({.name = "B29", .kind = kAirKindHeavyBomber, .range = 3000});
        CAir* b24 = Type({.name = "B24", .kind = kAirKindHeavyBomber, .range = 1000});
        bombers.Add(b29, 60, 3000);
        bombers.Add(b24, 20, 800);
    }
    StrategicTargetTable Choose() {
        StrategicTargetTable table;
        CAlliedAirThinking(doc).ChooseStrategicBombingTarget(*source, table, bombers, false);
        return table;
    }
    int LevelOf(const StrategicTargetTable& table, const CBase* base) const {
        for (const StrategicTargetCandidate& c : table.candidates)
            if (c.base == base) return c.level;
        return 0;
    }

    CBase* source = nullptr;
    CBomberList bombers;
};

TEST_F(StrategicTargetChoice, TheOpenTargetMostBombersReachComesBeforeLargerFactories) {
    // Tokyo (1,600 km, 60 in reach, factory 300) is open: level 3. Kure lies 800 km off: 80 reach
    // it, level 4, although its factory is smaller. Nagoya has fighters enough for both raids
    // (120 each against 80): level 1, whatever its factory.
    CBase* kure = JapaneseFactory("呉", CPoint(300, 350), 100);
    CBase* nagoya = JapaneseFactory("名古屋", CPoint(300, 355), 900);
    DefendWith(*this, *nagoya, 160, 160);
    StrategicTargetTable table = Choose();
    EXPECT_EQ(LevelOf(table, tokyo), 3);
    EXPECT_EQ(LevelOf(table, kure), 4);
    EXPECT_EQ(LevelOf(table, nagoya), 1);
    ASSERT_NE(table.GetChosen(), nullptr);
    EXPECT_EQ(table.GetChosen()->base, kure);

    // Without Kure, Tokyo is the open target most bombers reach.
    kure->SetOwner(kSideAllied);
    table = Choose();
    EXPECT_EQ(LevelOf(table, tokyo), 4);
    EXPECT_EQ(table.GetChosen()->base, tokyo);

    // The heavily defended factory only when nothing else is left.
    tokyo->SetOwner(kSideAllied);
    table = Choose();
    ASSERT_EQ(table.candidates.size(), 1u);
    EXPECT_EQ(table.GetChosen()->base, nagoya);
}

TEST_F(StrategicTargetChoice, TiesOfLevelAndFactoryAreDrawn) {
    CBase* kure = JapaneseFactory("呉", CPoint(300, 350), 300);
    CBase* sasebo = JapaneseFactory("佐世保", CPoint(300, 351), 300); // 784 km: 80 reach both
    tokyo->SetOwner(kSideAllied);
    bool chosen[2] = {};
    for (unsigned seed = 1; seed < 50 && !(chosen[0] && chosen[1]); ++seed) {
        SeedRandom(seed);
        const StrategicTargetTable table = Choose();
        ASSERT_NE(table.GetChosen(), nullptr);
        chosen[0] = chosen[0] || table.GetChosen()->base == kure;
        chosen[1] = chosen[1] || table.GetChosen()->base == sasebo;
    }
    EXPECT_TRUE(chosen[0] && chosen[1]);
}

TEST_F(StrategicTargetChoice, NightFightersDecideBetweenNightAndHighAltitudeBombing) {
    // Sixty bombers reach Tokyo.
    struct MissionCase {
        int night;
        int high;
        int airfield;
        int mission;
    };
    const MissionCase cases[] = {
        {0, 0, 100, kAirMissionNightBombing},
        {59, 0, 100, kAirMissionNightBombing},         // fewer night fighters than bombers
        {60, 59, 100, kAirMissionHighAltitudeBombing}, // as many as the bombers and more than the high ones
        {60, 60, 100, kAirMissionNightBombing},        // not more than the high-flying fighters
        {60, 10, 59, kAirMissionNightBombing},         // a field below 60 keeps no fighters that count
    };
    for (const MissionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.night << " night, " << c.high << " high, airfield " << c.airfield);
        tokyo->m_AirList.Clear();
        tokyo->m_nAirfield = c.airfield;
        DefendWith(*this, *tokyo, c.night, c.high);
        const StrategicTargetTable table = Choose();
        ASSERT_NE(table.GetChosen(), nullptr);
        EXPECT_EQ(table.GetChosen()->base, tokyo);
        EXPECT_EQ(table.GetChosen()->bombersInReach, 60);
        EXPECT_EQ(table.chosenMission, c.mission);
    }
}

TEST_F(StrategicBombingWorld, AStrategicRaidIsOrganisedAndPostedAgainstTheChosenFactory) {
    CBase* saipan = AlliedAirfield("ｻｲﾊﾟﾝ", 100); // 1,600 km
    CAir* b29 = Type({.name = "B29", .kind = kAirKindHeavyBomber, .range = 1800});
    Station(*saipan, b29, 60);
    ASSERT_EQ(CAlliedAirThinking(doc).ThinkStrategicBombing(nullptr), 1);
    ASSERT_EQ(recorder.posts.size(), 1u);
    EXPECT_EQ(recorder.posts[0].step, TurnStep::AlliedAirMission);
    const AirMissionOrder* order = recorder.OrderOf<AirMissionOrder>(0);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->target, tokyo);
    EXPECT_EQ(order->organiser->GetSource(), saipan);
    EXPECT_EQ(order->organiser->m_nTargetClass, CAirOrganize::kTargetClassFactory);
    EXPECT_EQ(order->organiser->m_nMission, kAirMissionNightBombing) << "no night fighters over Tokyo";
    EXPECT_EQ(order->organiser->m_nAssignedTotal, 60);

    // Forty-nine bombers make no raid.
    recorder.Clear();
    saipan->m_AirList.Clear();
    Station(*saipan, b29, 49);
    EXPECT_EQ(CAlliedAirThinking(doc).ThinkStrategicBombing(nullptr), 0);
    EXPECT_TRUE(recorder.posts.empty());
}

} // namespace
