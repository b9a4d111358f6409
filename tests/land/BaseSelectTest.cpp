// The base picker: each mode's title, map marking and the rule that gives a candidate its reason,
// and the dialog on the program started headless: refused rows in red answering with their reason
// under the title, the candidate under the pointer marked on the main map (never while railways
// are laid), a choice or a cancel clearing the mark, the cancel button that cannot cancel, and a
// mode outside the table refusing every row.
#include "land/BaseSelectDlg.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CheckFlags.h"
#include "document/TamrelDoc.h"
#include "industry/Train.h"
#include "industry/TrainArray.h"
#include "land/BaseSelectLayout.h"
#include "land/BaseSelectRules.h"
#include "model/Base.h"
#include "model/BasePointArray.h"
#include "model/TF.h"
#include "model/Weather.h"
#include "platform/View.h"
#include "platform/WindowDefs.h"
#include "shell/MainFrame.h"
#include "shell/OperationState.h"
#include "shell/RegisteredMessages.h"
#include "shell/ScreenViewRegistry.h"
#include "tests/support/DialogFixture.h"
#include "tests/support/MapScreenCalls.h"
#include "tests/support/NoticeRecorder.h"
#include "tests/support/Printers.h"

namespace base_select_test {

// The main map as far as the picker's marks go: it records every target mark the frame makes.
class CMarkMap : public CView, public CMapScreenCalls {
    // The tests register this class through RUNTIME_CLASS, so the frame has to be able to build it
    // by its runtime class alone. They then fetch the live view with GetMainMapScreen and a
    // dynamic_cast instead of constructing one themselves.
    DECLARE_DYNCREATE(CMarkMap)
public:
    // Marks in the order they were made. A null entry is kept like the others and stands for the
    // mark being cleared, so back() tells what the map shows now. The view does not own the bases
    // pointed to.
    std::vector<CBasePoint*> m_marks;
    void OnDraw(CDC*) override {}
    void MarkTarget(CBasePoint* object) override { m_marks.push_back(object); }
};
IMPLEMENT_DYNCREATE(CMarkMap, CView)

} // namespace base_select_test

namespace {

using base_select_test::CMarkMap;
namespace Mode = BaseSelectMode;

// The bombardment cases and the dialog fixture put every base at this point. The weather is held
// by zone, so a test must set the code of the zone GetZone gives for this point, not anything on
// the base.
constexpr CPoint kBasePoint{150, 200};

// A null title means that the mode brings none of its own, in which case the dialog shows the
// caller's. Among the known modes here only kRailway leaves the map unmarked; the two unknown
// values must give no title, no marking and no membership.
TEST(BaseSelectRulesTest, EachModeHasItsTitleAndMarking) {
    struct Case {
        int mode;
        const char* title;
        bool marks;
        bool known;
    };
    const Case cases[] = {
        {Mode::kMove, nullptr, true, true},
        {Mode::kInvasion, "侵攻先選択", true, true},
        {Mode::kRetreat, nullptr, true, true},
        {Mode::kLanding, "上陸目標選択", true, true},
        {Mode::kBombardment, nullptr, true, true},
        {Mode::kRailTransport, nullptr, true, true},
        {Mode::kRailway, "鉄道敷設先選択", false, true},
        {Mode::kCooperativeAttack, "協同攻撃元選択", true, true},
        {Mode::kMaterialTransport, nullptr, true, true},
        {-1, nullptr, false, false},
        {9, nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const char* title = CBaseSelectRules::ModeTitle(c.mode);
        // EXPECT_STREQ compares the characters, since equal literals need not share an address. A
        // missing title must be a null pointer, not an empty string, and is therefore checked by
        // itself.
        if (c.title)
            EXPECT_STREQ(title, c.title);
        else
            EXPECT_EQ(title, nullptr);
        EXPECT_EQ(CBaseSelectRules::MarksMap(c.mode), c.marks);
        EXPECT_EQ(CBaseSelectRules::IsMode(c.mode), c.known);
    }
}

// A small world for the reason rules: the origin and a candidate base joined by a grade-2 road in
// one fair weather zone, both plains with a morale of 3, a Japanese fleet at sea there, and a port
// in another zone.
struct PickerWorld {
    // Several cases put bad weather over kHere alone and expect fair weather at kElsewhere. They
    // hold only while GetZone gives the two points different zones.
    static constexpr CPoint kHere{150, 200};
    static constexpr CPoint kElsewhere{650, 400};

    // The defaults are chosen so that a case has to change just what it tests: an Allied target, a
    // Japanese origin, a road of grade 2, morale 3, no railway, and a fleet that has not been
    // given a port.
    PickerWorld() {
        origin.m_strName = "ﾗﾊﾞｳﾙ";
        origin.SetPosition(kHere);
        origin.SetOwner(kSideJapan);
        origin.m_nMorale = 3;
        target.m_strName = "ﾎﾟｰﾄﾓﾚｽﾋﾞｰ";
        target.SetPosition(kHere);
        target.SetOwner(kSideAllied);
        target.m_nMorale = 3;
        // The road is written at both ends in slot 0, so the link and its grade agree whichever
        // base a rule starts from. These pointers lead to members of this same object; a copied
        // world would still point into the first one, so each case builds its own in place.
        origin.m_pNeighbour[0] = &target;
        origin.m_nRoadGrade[0] = 2;
        target.m_pNeighbour[0] = &origin;
        target.m_nRoadGrade[0] = 2;
        port.m_strName = "ﾄﾗｯｸ";
        port.SetPosition(kElsewhere);
        port.SetOwner(kSideJapan);
        fleet.m_strName = "第一艦隊";
        fleet.SetPosition(kHere);
        fleet.SetOwner(kSideJapan);
    }
    // Changes both ends together, as a road with two different grades would make the answer depend
    // on the end that is read. It relies on the constructor having put the link in slot 0.
    void SetRoadGrade(int grade) { origin.m_nRoadGrade[0] = target.m_nRoadGrade[0] = grade; }
    // Origin, target and fleet all start in this zone, so one call changes the weather for all
    // three. A case that wants them apart moves the target to kElsewhere or gives the fleet the
    // port there.
    void SetWeatherHere(int code) { weather.m_anCode[CWeather::GetZone(kHere)] = code; }
    // Joins two bases by a railway that lives as long as the world. The cases use both orders of
    // the ends: the material transports lay it from target to origin, the railway mode from origin
    // to target, and both are recognised.
    void LayRailway(CBase& a, CBase& b) {
        auto railway = std::make_unique<CTrain>();
        railway->m_pBase1 = &a;
        railway->m_pBase2 = &b;
        // The raw pointer is taken before the move, which leaves the local pointer empty. The
        // railway itself stays where it is on the heap when the vector grows, so the entry in
        // trains remains valid.
        trains.Add(railway.get());
        railways.push_back(std::move(railway));
    }
    // Asks the rules about a candidate as seen from origin. The result is 0 when the candidate may
    // be chosen, otherwise the code of the first refusal that applies. Taking a CBasePoint lets
    // bases and fleets go through the same call.
    int Reason(int mode, CBasePoint& candidate) {
        BaseSelectWorld world;
        world.weather = &weather;
        world.trains = &trains;
        return CBaseSelectRules::GetReason(mode, candidate, &origin, world);
    }

    CBase origin;
    CBase target;
    CBase port;
    CTF fleet;
    CWeather weather;
    CTrainArray trains; // does not own its railways: railways does
    std::vector<std::unique_ptr<CTrain>> railways;
};

// One row of a rule table. The fields are filled by position, so a new field in the middle would
// shift the values in every table below.
struct PickerReasonCase {
    const char* what;
    int mode;
    // May be null, which leaves the world as its constructor made it: an Allied target over a
    // grade-2 road in fair weather.
    std::function<void(PickerWorld&)> setUp;
    bool fleet; // the fleet is the candidate, else the target base
    int reason;
};

// Runs each case in a fresh world, so that an owner, a battle or a railway set up by one case
// cannot reach the next. The trace puts the case's name into the failure message.
void ExpectPickerReasons(const std::vector<PickerReasonCase>& cases) {
    for (const PickerReasonCase& c : cases) {
        SCOPED_TRACE(c.what);
        PickerWorld world;
        // An empty std::function throws when called, so a case without a set-up must be skipped
        // here.
        if (c.setUp) c.setUp(world);
        // The two candidates have different types, and the conditional needs a common one. Casting
        // the fleet to CBasePoint& lets the base convert to the same reference, so neither object
        // is copied.
        EXPECT_EQ(world.Reason(c.mode, c.fleet ? static_cast<CBasePoint&>(world.fleet) : world.target), c.reason);
    }
}

// Gives a set-up step that changes only the target's owner. The side is captured by value because
// the step runs long after this call has returned.
auto TargetSide(int side) {
    return [side](PickerWorld& w) { w.target.SetOwner(side); };
}

// The Allied and the neutral refusal have codes of their own, 131 and 132, so a rule that merely
// tested for a friendly owner would not pass. The untouched world is already Allied; the owner is
// spelled out here for the reader.
TEST(BaseSelectRulesTest, LandUnitsMoveOnlyIntoJapaneseAndDemilitarisedBases) {
    ExpectPickerReasons({
        {"Allied", Mode::kMove, TargetSide(kSideAllied), false, 131},
        {"neutral", Mode::kMove, TargetSide(kSideNeutral), false, 132},
        {"Japanese", Mode::kMove, TargetSide(kSideJapan), false, 0},
        {"demilitarised", Mode::kMove, TargetSide(kSideDemilitarised), false, 0},
    });
}

// The owner first, then the road, the weather and last the morale at home, which a battle that
// goes on at the target does not ask.
TEST(BaseSelectRulesTest, AnInvasionNeedsAnEnemyBaseARoadFightingWeatherAndMorale) {
    // Morale 1 is the highest value refused: the cases below expect 164 for 0 and 1, and 0 for 2.
    // It is set on the origin, since the troops leave from there.
    const auto morale1 = [](PickerWorld& w) { w.origin.m_nMorale = 1; };
    ExpectPickerReasons({
        {"Allied, fair", Mode::kInvasion, nullptr, false, 0},
        {"Japanese", Mode::kInvasion, TargetSide(kSideJapan), false, 156},
        {"demilitarised", Mode::kInvasion, TargetSide(kSideDemilitarised), false, 212},
        {"neutral", Mode::kInvasion, TargetSide(kSideNeutral), false, 163},
        {"grade-4 road", Mode::kInvasion, [](PickerWorld& w) { w.SetRoadGrade(4); }, false, 0},
        {"grade-5 road", Mode::kInvasion, [](PickerWorld& w) { w.SetRoadGrade(5); }, false, 161},
        {"grade-5 road in a typhoon, morale 1", Mode::kInvasion,
         [&](PickerWorld& w) {
             // Three refusals apply at once here: the road would give 161, the weather 162 and the
             // morale 164. Expecting 161 fixes that the road is asked first; each of the other two
             // is shown alone in another case.
             w.SetRoadGrade(5);
             w.SetWeatherHere(kWeatherTyphoon);
             morale1(w);
         },
         false, 161},
        {"plains in a typhoon", Mode::kInvasion, [](PickerWorld& w) { w.SetWeatherHere(kWeatherTyphoon); }, false, 162},
        {"plains in heavy rain", Mode::kInvasion, [](PickerWorld& w) { w.SetWeatherHere(kWeatherHeavyRain); }, false,
         0},
        {"mountains in rain", Mode::kInvasion,
         [](PickerWorld& w) {
             // The target's terrain moves the weather limit. Plains still allow an attack in heavy
             // rain, while mountains refuse it already in rain, so the same code 162 starts at a
             // milder weather.
             w.target.m_nTerrain = 2;
             w.SetWeatherHere(kWeatherRain);
         },
         false, 162},
        {"mountains in rain at home only", Mode::kInvasion,
         [](PickerWorld& w) {
             // The counterpart of the case above: the mountains and the rain are both at the
             // origin, and the target lies on plains in another zone. The answer 0 shows that
             // terrain and weather are read at the target and not at home.
             w.origin.m_nTerrain = 2;
             w.SetWeatherHere(kWeatherRain);
             w.target.SetPosition(PickerWorld::kElsewhere);
         },
         false, 0},
        {"morale 1 at home", Mode::kInvasion, morale1, false, 164},
        {"morale 0 at home", Mode::kInvasion, [](PickerWorld& w) { w.origin.m_nMorale = 0; }, false, 164},
        {"morale 2 at home", Mode::kInvasion, [](PickerWorld& w) { w.origin.m_nMorale = 2; }, false, 0},
        {"morale 1 at home, battle goes on at the target", Mode::kInvasion,
         [&](PickerWorld& w) {
             // Morale 1 alone gives 164, as the case before shows. With a battle already going on
             // at the target the same morale is let through, so the question is skipped and not
             // merely asked later.
             morale1(w);
             w.target.EnsureBattleAttacker();
         },
         false, 0},
    });
}

// A fleet takes retreating troops in weather no worse than cloudy (時化 ranks above 曇); a Japanese
// base whose own battle goes on does not.
TEST(BaseSelectRulesTest, ARetreatGoesToAJapaneseBaseOrAFleetInFairWeather) {
    // Builds a set-up step for one weather code. The inner function keeps its own copy of the code
    // because it outlives this call.
    const auto weather = [](int code) { return [code](PickerWorld& w) { w.SetWeatherHere(code); }; };
    // Cloudy and rough sea are the two sides of the fleet's weather limit, 0 and 199. The limit is
    // the fleet's alone: a Japanese base accepts the troops even in a typhoon.
    ExpectPickerReasons({
        {"fleet, fair", Mode::kRetreat, nullptr, true, 0},
        {"fleet, cloudy", Mode::kRetreat, weather(kWeatherCloudy), true, 0},
        {"fleet, rough sea", Mode::kRetreat, weather(kWeatherRoughSea), true, 199},
        {"fleet, rain", Mode::kRetreat, weather(kWeatherRain), true, 199},
        {"Allied fleet", Mode::kRetreat, [](PickerWorld& w) { w.fleet.SetOwner(kSideAllied); }, true, 197},
        {"Japanese base", Mode::kRetreat, TargetSide(kSideJapan), false, 0},
        {"Japanese base in a typhoon", Mode::kRetreat,
         [](PickerWorld& w) {
             w.target.SetOwner(kSideJapan);
             w.SetWeatherHere(kWeatherTyphoon);
         },
         false, 0},
        {"Japanese base, battle goes on", Mode::kRetreat,
         [](PickerWorld& w) {
             // A continuing battle works against the candidate here and gives 198, while for an
             // invasion it lifts the morale question. The owner has to be Japanese first, as an
             // Allied base would answer 197.
             w.target.SetOwner(kSideJapan);
             w.target.EnsureBattleAttacker();
         },
         false, 198},
        {"Allied base", Mode::kRetreat, nullptr, false, 197},
        {"neutral base", Mode::kRetreat, TargetSide(kSideNeutral), false, 196},
        {"demilitarised base", Mode::kRetreat, TargetSide(kSideDemilitarised), false, 0},
    });
}

// Every owner but the Allied gives the same code 10. For the Allied base the limit lies between
// cloudy, which passes, and rough sea, which gives 202.
TEST(BaseSelectRulesTest, ALandingGoesAshoreAtAnAlliedBaseInFairWeather) {
    ExpectPickerReasons({
        {"Allied, fair", Mode::kLanding, nullptr, false, 0},
        {"Allied, cloudy", Mode::kLanding, [](PickerWorld& w) { w.SetWeatherHere(kWeatherCloudy); }, false, 0},
        {"Allied, rough sea", Mode::kLanding, [](PickerWorld& w) { w.SetWeatherHere(kWeatherRoughSea); }, false, 202},
        {"Allied, snow", Mode::kLanding, [](PickerWorld& w) { w.SetWeatherHere(kWeatherSnow); }, false, 202},
        {"Japanese", Mode::kLanding, TargetSide(kSideJapan), false, 10},
        {"neutral", Mode::kLanding, TargetSide(kSideNeutral), false, 10},
        {"demilitarised in a typhoon", Mode::kLanding,
         [](PickerWorld& w) {
             // Both the owner and the typhoon would refuse this landing. The answer is 10 and not
             // 202, so the owner is asked before the weather.
             w.target.SetOwner(kSideDemilitarised);
             w.SetWeatherHere(kWeatherTyphoon);
         },
         false, 10},
    });
}

// Rail transports of materials and the material transport of the step dispatcher share a rule.
TEST(BaseSelectRulesTest, MaterialsGoByRailBetweenFriendlyBasesOnly) {
    // Lays the railway for every owner, so that a refusal with 11 can only come from the side. A
    // missing railway would give 247 instead.
    const auto railed = [](int side) {
        return [side](PickerWorld& w) {
            w.target.SetOwner(side);
            w.LayRailway(w.target, w.origin);
        };
    };
    for (int mode : {Mode::kRailTransport, Mode::kMaterialTransport}) {
        SCOPED_TRACE(mode);
        ExpectPickerReasons({
            {"Japanese, railway", mode, railed(kSideJapan), false, 0},
            {"demilitarised, railway", mode, railed(kSideDemilitarised), false, 0},
            {"Allied, railway", mode, railed(kSideAllied), false, 11},
            {"neutral, railway", mode, railed(kSideNeutral), false, 11},
            {"Japanese, no railway", mode, TargetSide(kSideJapan), false, 247},
            {"Japanese, railway elsewhere", mode,
             [](PickerWorld& w) {
                 // This railway does touch the target, but its other end is the port and not the
                 // origin. The refusal shows that one railway must join both bases; having a
                 // railway at the target is not enough.
                 w.target.SetOwner(kSideJapan);
                 w.LayRailway(w.target, w.port);
             },
             false, 247},
        });
    }
}

TEST(BaseSelectRulesTest, ARailwayIsLaidOnceToAJapaneseBaseOverARoad) {
    // The world's target is Allied and would be refused with 11 before the tested condition is
    // reached, so this wrapper makes it Japanese first. A null argument leaves it at that.
    const auto japanese = [](std::function<void(PickerWorld&)> more) {
        return [more](PickerWorld& w) {
            w.target.SetOwner(kSideJapan);
            if (more) more(w);
        };
    };
    ExpectPickerReasons({
        {"Japanese", Mode::kRailway, japanese(nullptr), false, 0},
        {"Allied", Mode::kRailway, TargetSide(kSideAllied), false, 11},
        {"neutral", Mode::kRailway, TargetSide(kSideNeutral), false, 11},
        {"demilitarised", Mode::kRailway, TargetSide(kSideDemilitarised), false, 212},
        {"grade-5 road", Mode::kRailway, japanese([](PickerWorld& w) { w.SetRoadGrade(5); }), false, 214},
        {"battle goes on", Mode::kRailway, japanese([](PickerWorld& w) { w.target.EnsureBattleAttacker(); }), false,
         215},
        {"railway built", Mode::kRailway, japanese([](PickerWorld& w) { w.LayRailway(w.origin, w.target); }), false,
         216},
        {"railway built, battle goes on", Mode::kRailway, japanese([](PickerWorld& w) {
             // Both the battle and the finished railway refuse this base. The result is 215 and
             // not 216, so the battle is asked first.
             w.LayRailway(w.origin, w.target);
             w.target.EnsureBattleAttacker();
         }),
         false, 215},
    });
}

// The origin is the airborne target (an Allied base); a base joins over a road in weather the
// target's terrain allows fighting in, a fleet in weather no worse than cloudy at its anchorage.
TEST(BaseSelectRulesTest, ACooperativeAttackComesFromAJapaneseBaseOrAFleetOffShore) {
    // The roles are turned round in this mode: the origin is the base under attack and the
    // candidate is where the help comes from. Hence the origin becomes Allied and the target
    // Japanese, the reverse of the world's defaults.
    const auto fromBase = [](std::function<void(PickerWorld&)> more) {
        return [more](PickerWorld& w) {
            w.origin.SetOwner(kSideAllied);
            w.target.SetOwner(kSideJapan);
            if (more) more(w);
        };
    };
    const auto rain = [](PickerWorld& w) { w.SetWeatherHere(kWeatherRain); };
    ExpectPickerReasons({
        {"Japanese base", Mode::kCooperativeAttack, fromBase(nullptr), false, 0},
        {"Allied base", Mode::kCooperativeAttack, nullptr, false, 11},
        {"demilitarised base", Mode::kCooperativeAttack, TargetSide(kSideDemilitarised), false, 11},
        {"grade-5 road", Mode::kCooperativeAttack, fromBase([](PickerWorld& w) { w.SetRoadGrade(5); }), false, 161},
        {"target in mountains, rain", Mode::kCooperativeAttack, fromBase([](PickerWorld& w) {
             // The mountains are at the origin, because that is where the fighting takes place in
             // this mode. The next case puts them at the joining base, where they do not matter.
             // In an invasion it is the candidate's terrain that counts.
             w.origin.m_nTerrain = 2;
             w.SetWeatherHere(kWeatherRain);
         }),
         false, 162},
        {"joining base in mountains, rain", Mode::kCooperativeAttack, fromBase([](PickerWorld& w) {
             w.target.m_nTerrain = 2;
             w.SetWeatherHere(kWeatherRain);
         }),
         false, 0},
        {"morale 1 at the joining base", Mode::kCooperativeAttack,
         fromBase([](PickerWorld& w) { w.target.m_nMorale = 1; }), false, 164},
        {"morale 1 at the airborne target", Mode::kCooperativeAttack,
         fromBase([](PickerWorld& w) { w.origin.m_nMorale = 1; }), false, 0},
        {"fleet, fair", Mode::kCooperativeAttack, nullptr, true, 0},
        {"fleet, rain", Mode::kCooperativeAttack, rain, true, 202},
        {"fleet, rain at sea, fair at anchor", Mode::kCooperativeAttack,
         [&](PickerWorld& w) {
             // The fleet itself lies in the rain and would be refused with 202, as in the case
             // before. Once it has a port base the weather is read in the port's zone, which the
             // rain does not cover.
             rain(w);
             w.fleet.SetPortBase(&w.port);
         },
         true, 0},
        {"fleet, land command used", Mode::kCooperativeAttack, [](PickerWorld& w) { w.fleet.m_bLandCommandDone = 1; },
         true, 232},
        {"fleet, land command used, rain", Mode::kCooperativeAttack,
         [&](PickerWorld& w) {
             // The used command alone gives 232 and the rain alone gives 202. Together they give
             // 202, so the weather is asked first.
             rain(w);
             w.fleet.m_bLandCommandDone = 1;
         },
         true, 202},
    });
}

// A mode outside the table refuses every candidate rather than let one through unchecked.
TEST(BaseSelectRulesTest, AnUnknownModeRefusesWithTheCodeError) {
    // The two cases have targets of different sides, a Japanese and an Allied one, and each side
    // would be accepted by some known mode. The code 281 must come from the mode before the owner
    // can let either through.
    ExpectPickerReasons({
        {"mode -1", -1, TargetSide(kSideJapan), false, 281},
        {"mode 9", 9, nullptr, false, 281},
    });
}

// Snow and the weathers below it in severity (時化 among them) allow a bombardment; heavy rain,
// blizzard, fog and typhoon refuse it. The side is tested first, the weather second, the continued
// battle last.
TEST(BaseSelectRulesTest, ABombardmentTargetIsAnAlliedBaseInFairEnoughWeather) {
    struct Case {
        const char* what;
        int side;
        int weather;
        bool battle;
        int reason;
    };
    // Two rows fix the order of the tests. Heavy rain with a battle gives 207 and not 221, so the
    // weather comes before the battle; a Japanese base with a typhoon and a battle gives 10, so
    // the side comes before both.
    const Case cases[] = {
        {"Allied, fair", kSideAllied, kWeatherFine, false, 0},
        {"Allied, cloudy", kSideAllied, kWeatherCloudy, false, 0},
        {"Allied, rough sea", kSideAllied, kWeatherRoughSea, false, 0},
        {"Allied, rain", kSideAllied, kWeatherRain, false, 0},
        {"Allied, snow", kSideAllied, kWeatherSnow, false, 0},
        {"Allied, heavy rain", kSideAllied, kWeatherHeavyRain, false, 207},
        {"Allied, blizzard", kSideAllied, kWeatherBlizzard, false, 207},
        {"Allied, fog", kSideAllied, kWeatherFog, false, 207},
        {"Allied, typhoon", kSideAllied, kWeatherTyphoon, false, 207},
        {"Allied, battle goes on", kSideAllied, kWeatherFine, true, 221},
        {"Allied, battle in heavy rain", kSideAllied, kWeatherHeavyRain, true, 207},
        {"Japanese", kSideJapan, kWeatherFine, false, 10},
        {"neutral", kSideNeutral, kWeatherFine, false, 10},
        {"demilitarised", kSideDemilitarised, kWeatherFine, false, 10},
        {"Japanese in a typhoon", kSideJapan, kWeatherTyphoon, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBase base;
        base.SetPosition(kBasePoint);
        base.SetOwner(c.side);
        if (c.battle) base.EnsureBattleAttacker();
        CWeather weather;
        weather.m_anCode[CWeather::GetZone(kBasePoint)] = c.weather;
        BaseSelectWorld world;
        world.weather = &weather;
        // A bombardment is judged without an origin, so null is passed and the world gets no
        // railways. That is why these cases do not need the two joined bases of PickerWorld.
        EXPECT_EQ(CBaseSelectRules::GetReason(Mode::kBombardment, base, nullptr, world), c.reason);
    }
}

// Runs the real dialog modally against three fixed candidates. The tests depend on the order of
// the rows: row 0 is Allied, row 1 Japanese and row 2 Allied with a battle going on. Changing that
// order changes the meaning of every row number below.
class BaseSelectDlgTest : public DialogFixture<CBaseSelectDlg> {
protected:
    void SetUp() override {
        // The picture has to be in the folder before the program starts. Its pixels are coded by
        // position, which lets a test tell which part of the picture a button was drawn from.
        WriteCodedPicture(BaseSelectLayout::kPicture, BaseSelectLayout::kPictureSize);
        ASSERT_TRUE(app.Start());
        // The recorder is held in an optional so that it can be made after the program has
        // started, replaced between the cases of one test and dropped before the program ends.
        notices.emplace();
        doc = app.Frame()->GetTamrelDoc();
        // Three bases in one weather zone: an Allied one, a Japanese one and an Allied one whose
        // land battle goes on.
        const struct {
            const char* name;
            int side;
            bool battle;
        } bases[] = {{"ﾊﾜｲ", kSideAllied, false}, {"ﾄﾗｯｸ", kSideJapan, false}, {"ﾗﾊﾞｳﾙ", kSideAllied, true}};
        for (const auto& b : bases) {
            // The candidate array gets only the raw pointer and owned keeps the base alive. Each
            // base is a separate heap object, so the pointers stay valid while owned grows.
            auto base = std::make_unique<CBase>();
            base->m_strName = b.name;
            base->SetPosition(kBasePoint);
            base->SetOwner(b.side);
            if (b.battle) base->EnsureBattleAttacker();
            candidates.Add(base.get());
            owned.push_back(std::move(base));
        }
        // Rain keeps the weather out of the way: it allows both a bombardment and an invasion over
        // plains. A red row in those modes therefore comes from the owner or the battle.
        doc->m_Weather.m_anCode[CWeather::GetZone(kBasePoint)] = kWeatherRain;
    }
    void TearDown() override {
        // The notices go first, while the program they were recorded in is still there; the base
        // fixture's teardown comes after.
        notices.reset();
        DialogFixture<CBaseSelectDlg>::TearDown();
    }

    // DoModal does not return until the picker closes, so the steps must be queued before it and
    // run while it waits. The check afterwards catches a picker that closed too early and left
    // steps undone.
    int Run(CBaseSelectDlg& dlg, const std::vector<Step>& steps) {
        QueueSteps(steps, "BaseSelectDlg", "no picker is waiting");
        const int answer = dlg.DoModal();
        ExpectEveryStepMade();
        return answer;
    }
    // GetItemRect answers in the list's own coordinates, while clicks are given in the dialog's,
    // so the list's corner is added. For a list starting at y 50, a row with top 20 and height 16
    // would give y 50 + 20 + 8 = 78, the middle of the row.
    CPoint RowPoint(CBaseSelectDlg& dlg, int row) {
        CRect rect;
        dlg.GetList().GetItemRect(row, &rect);
        return CPoint(BaseSelectLayout::kListRect.left + rect.left + 30,
                      BaseSelectLayout::kListRect.top + rect.top + rect.Height() / 2);
    }
    // Counts the pixels of one colour within a row, after moving its rectangle into the dialog's
    // coordinates. The tests pass 0xFF0000 for the red of a refused row, so red stands in the high
    // byte here, unlike in a COLORREF.
    int RowPixels(CBaseSelectDlg& dlg, int row, std::uint32_t color) {
        CRect rect;
        dlg.GetList().GetItemRect(row, &rect);
        rect.OffsetRect(BaseSelectLayout::kListRect.left, BaseSelectLayout::kListRect.top);
        return PixelsOf(dlg, rect, color);
    }

    std::optional<NoticeRecorder> notices;
    CTamrelDoc* doc = nullptr;
    std::vector<std::unique_ptr<CBase>> owned;
    // Holds plain pointers into owned. Being declared after it, the array is destroyed before the
    // bases it points to.
    CBasePointArray candidates;
};

// A bombardment's picker: no title, the refused bases in red; a refused one answers with its
// reason and the picker stays; an allowed one is chosen.
TEST_F(BaseSelectDlgTest, ABombardmentPickerRefusesWhatCannotBeShelled) {
    CBaseSelectDlg dlg(app.Frame());
    dlg.m_pCandidates = &candidates;
    dlg.m_nMode = Mode::kBombardment;
    const int answer = Run(dlg, {[&](CBaseSelectDlg& open) {
                                     CString caption;
                                     open.GetWindowText(caption);
                                     EXPECT_EQ(caption, "");
                                     CRect client;
                                     open.GetClientRect(&client);
                                     EXPECT_EQ(client.Size(), BaseSelectLayout::kClientSize);
                                     // There is no OK button; a row is chosen by a click or with
                                     // Enter, and DoModal still answers IDOK.
                                     EXPECT_EQ(open.GetDlgItem(IDOK), nullptr);
                                     EXPECT_EQ(open.GetDlgItem(1345), &open.GetList());
                                     EXPECT_EQ(open.GetList().GetCount(), 3);
                                     EXPECT_EQ(open.GetReason(0), 0);
                                     EXPECT_EQ(open.GetReason(1), 10);
                                     EXPECT_EQ(open.GetReason(2), 221);
                                     EXPECT_EQ(RowPixels(open, 0, 0xFF0000), 0);
                                     EXPECT_GT(RowPixels(open, 1, 0xFF0000), 10);
                                     EXPECT_GT(RowPixels(open, 2, 0xFF0000), 10);
                                     ClickAt(open, RowPoint(open, 1));
                                 },
                                 [&](CBaseSelectDlg& open) {
                                     // A failed ASSERT leaves only this step, not the whole test.
                                     // It is needed before the index below, as reading the first
                                     // notice of an empty list would be undefined.
                                     ASSERT_EQ(notices->Count(), 1u);
                                     EXPECT_EQ(notices->Notices()[0].caption, "");
                                     EXPECT_EQ(notices->Notices()[0].text, "連合軍根拠地ではありません");
                                     EXPECT_TRUE(open.IsWindowVisible());
                                     ClickAt(open, RowPoint(open, 2));
                                 },
                                 [&](CBaseSelectDlg& open) {
                                     ASSERT_EQ(notices->Count(), 2u);
                                     EXPECT_EQ(notices->Notices()[1].text, "継戦根拠地不可");
                                     ClickAt(open, RowPoint(open, 0));
                                 }});
    EXPECT_EQ(answer, IDOK);
    // The choice is the candidate's own pointer and can still be read after the dialog has closed.
    EXPECT_EQ(dlg.m_pChosen, owned[0].get());
}

// The candidate under the pointer is marked on the map through the frame (TurnStep::PanelMark), as the
// target of the order pending; Cancel clears the mark.
TEST_F(BaseSelectDlgTest, TheHoveredCandidateIsMarkedAndCancelClearsTheMark) {
    // The registration goes beyond this test, so the former class is kept and put back at the end.
    // It must be changed before SwitchToMainMap, which is when the frame comes to use the view.
    const CRuntimeClass* previous = RegisterScreenView(ScreenKind::MainMap, RUNTIME_CLASS(CMarkMap));
    ASSERT_TRUE(app.Frame()->SwitchToMainMap());
    auto* map = dynamic_cast<CMarkMap*>(app.Frame()->GetMainMapScreen());
    ASSERT_NE(map, nullptr);
    OperationStateOf(*app.Frame()).SetPendingOrder(25);
    CBaseSelectDlg dlg(app.Frame());
    dlg.m_pCandidates = &candidates;
    dlg.m_nMode = Mode::kBombardment;
    const int answer = Run(dlg, {[&](CBaseSelectDlg& open) {
                                     // By the first step there is exactly one mark, made by
                                     // opening the picker with its first row selected and before
                                     // the pointer has moved.
                                     EXPECT_EQ(map->m_marks, std::vector<CBasePoint*>{owned[0].get()})
                                         << "the first row at once";
                                     CPoint at = RowPoint(open, 2);
                                     // RowPoint is in the dialog's coordinates, but an injected
                                     // mouse move takes a point on the screen. The effect is
                                     // checked in the next step, after the move has been handled.
                                     open.ClientToScreen(&at);
                                     app.H().Backend().InjectMouseMove(at);
                                 },
                                 [&](CBaseSelectDlg& open) {
                                     EXPECT_EQ(open.GetList().GetCurSel(), 2);
                                     EXPECT_EQ(map->m_marks.back(), owned[2].get());
                                     ClickAt(open, BaseSelectLayout::kCancelButton.CenterPoint());
                                 }});
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(dlg.m_pChosen, nullptr);
    ASSERT_FALSE(map->m_marks.empty());
    // The last entry is null, so the mark was taken off and not left on the hovered base. The
    // check for an empty list comes first because back() on an empty vector is undefined.
    EXPECT_EQ(map->m_marks.back(), nullptr);
    OperationStateOf(*app.Frame()).ClearPendingOrder();
    RegisterScreenView(ScreenKind::MainMap, previous);
}

// A defender's retreat picker may not be cancelled: Esc, the cancel button and a right click do
// nothing and the button shows its greyed face; only a Japanese base can be chosen.
TEST_F(BaseSelectDlgTest, APickerThatMayNotBeCancelledIgnoresEveryWayOut) {
    // CheckFlags is shared by the whole program, so the old value is put back after the dialog.
    // The flag is set here so that an ignored right click is due to m_bCancelAllowed and not to
    // the option.
    const int savedFlag = CheckFlags[RIGHTCLICK];
    CheckFlags[RIGHTCLICK] = 1;
    CBaseSelectDlg dlg(app.Frame());
    dlg.m_pCandidates = &candidates;
    dlg.m_nMode = Mode::kRetreat;
    dlg.m_strTitle = "退却先選択";
    dlg.m_bCancelAllowed = 0;
    const CRect& cancel = BaseSelectLayout::kCancelButton;
    const CSize inside(30, 12);
    const int answer = Run(dlg, {[&](CBaseSelectDlg& open) {
                                     EXPECT_EQ(Pixel(open, cancel.TopLeft() + inside),
                                               PictureColor(BaseSelectLayout::kCancelDisabledFace + inside));
                                     Press(VK_ESCAPE);
                                 },
                                 [&](CBaseSelectDlg& open) {
                                     // Whether Esc was ignored can be seen only now, since the key
                                     // is handled after the step that pressed it has returned. The
                                     // steps below check the cancel button and the right click in
                                     // the same delayed way.
                                     EXPECT_TRUE(open.IsWindowVisible());
                                     ClickAt(open, cancel.CenterPoint());
                                 },
                                 [&](CBaseSelectDlg& open) {
                                     EXPECT_TRUE(open.IsWindowVisible());
                                     EXPECT_FALSE(open.IsCancelLit());
                                     ClickAt(open, CPoint(5, 130), true);
                                 },
                                 [&](CBaseSelectDlg& open) {
                                     EXPECT_TRUE(open.IsWindowVisible());
                                     EXPECT_EQ(WindowText(open), "退却先選択");
                                     EXPECT_TRUE(notices->Notices().empty());
                                     // Enter must reach the list, so the focus is set there first.
                                     // Row 1 is the one row a retreat accepts; rows 0 and 2 are
                                     // Allied and would answer with a notice instead.
                                     open.GetList().SetFocus();
                                     open.GetList().SetCurSel(1);
                                     Press(VK_RETURN);
                                 }});
    CheckFlags[RIGHTCLICK] = savedFlag;
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(dlg.m_pChosen, owned[1].get());
}

// A move's picker keeps the caller's title, an invasion's takes its own; a refused row answers
// with its reason captioned with that title and the picker stays open.
TEST_F(BaseSelectDlgTest, ARefusedRowAnswersUnderTheTitleOfItsMode) {
    struct Case {
        int mode;
        const char* callerTitle;
        const char* title;
        int refusedRow;
        const char* text;
        int allowedRow;
    };
    // The two modes judge the same rows in opposite ways: the Allied row 0 is refused for a move
    // and allowed for an invasion, the Japanese row 1 the other way round. Both get the same
    // caller's title, which only the move keeps.
    const Case cases[] = {
        {Mode::kMove, "移動先選択", "移動先選択", 0, "連合軍根拠地へは移動不可", 1},
        {Mode::kInvasion, "移動先選択", "侵攻先選択", 1, "日本軍領です", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Replaces the recorder so that the count starts from zero again; otherwise the second
        // case would find the first one's notice as well.
        notices.emplace();
        CBaseSelectDlg dlg(app.Frame());
        dlg.m_pCandidates = &candidates;
        dlg.m_nMode = c.mode;
        dlg.m_strTitle = c.callerTitle;
        const int answer = Run(dlg, {[&](CBaseSelectDlg& open) {
                                         EXPECT_EQ(WindowText(open), c.title);
                                         EXPECT_GT(RowPixels(open, c.refusedRow, 0xFF0000), 10);
                                         EXPECT_EQ(RowPixels(open, c.allowedRow, 0xFF0000), 0);
                                         ClickAt(open, RowPoint(open, c.refusedRow));
                                     },
                                     [&](CBaseSelectDlg& open) {
                                         ASSERT_EQ(notices->Count(), 1u);
                                         EXPECT_EQ(notices->Notices()[0].caption, c.title);
                                         EXPECT_EQ(notices->Notices()[0].text, c.text);
                                         EXPECT_TRUE(open.IsWindowVisible());
                                         ClickAt(open, RowPoint(open, c.allowedRow));
                                     }});
        EXPECT_EQ(answer, IDOK);
        EXPECT_EQ(dlg.m_pChosen, owned[static_cast<size_t>(c.allowedRow)].get());
    }
}

// Chosen from the keyboard, a red row answers with its reason as a click does and the picker
// stays; Enter on an allowed row chooses it.
TEST_F(BaseSelectDlgTest, ARedRowChosenWithEnterAnswersAsAClickDoes) {
    CBaseSelectDlg dlg(app.Frame());
    dlg.m_pCandidates = &candidates;
    dlg.m_nMode = Mode::kInvasion;
    const int answer = Run(dlg, {[&](CBaseSelectDlg& open) {
                                     EXPECT_EQ(open.GetList().GetCurSel(), 0);
                                     Press(VK_DOWN);
                                 },
                                 [&](CBaseSelectDlg& open) {
                                     EXPECT_EQ(open.GetList().GetCurSel(), 1);
                                     EXPECT_GT(RowPixels(open, 1, 0xFF0000), 10);
                                     Press(VK_RETURN);
                                 },
                                 [&](CBaseSelectDlg& open) {
                                     ASSERT_EQ(notices->Count(), 1u);
                                     EXPECT_EQ(notices->Notices()[0].caption, "侵攻先選択");
                                     EXPECT_EQ(notices->Notices()[0].text, "日本軍領です");
                                     EXPECT_TRUE(open.IsWindowVisible());
                                     // The two keys are handled in order, so the selection is back
                                     // on row 0 when Enter arrives. The notice count stays at 1
                                     // afterwards, since an accepted row gives no notice.
                                     Press(VK_UP);
                                     Press(VK_RETURN);
                                 }});
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(notices->Count(), 1u);
    EXPECT_EQ(dlg.m_pChosen, owned[0].get());
}

// While railways are laid the map is never marked: not at opening, not under the pointer, not on
// leaving.
TEST_F(BaseSelectDlgTest, ARailwayPickerNeverMarksTheMap) {
    const CRuntimeClass* previous = RegisterScreenView(ScreenKind::MainMap, RUNTIME_CLASS(CMarkMap));
    ASSERT_TRUE(app.Frame()->SwitchToMainMap());
    auto* map = dynamic_cast<CMarkMap*>(app.Frame()->GetMainMapScreen());
    ASSERT_NE(map, nullptr);
    // An order is pending here just as in the test that does expect marks. The missing marks are
    // thus due to the railway mode and not to the lack of an order.
    OperationStateOf(*app.Frame()).SetPendingOrder(25);
    for (const bool choose : {false, true}) {
        SCOPED_TRACE(choose ? "chosen" : "cancelled");
        CBaseSelectDlg dlg(app.Frame());
        dlg.m_pOrigin = owned[1].get();
        dlg.m_pCandidates = &candidates;
        dlg.m_nMode = Mode::kRailway;
        const int answer = Run(dlg, {[&](CBaseSelectDlg& open) {
                                         EXPECT_EQ(WindowText(open), "鉄道敷設先選択");
                                         MoveTo(open, RowPoint(open, 2));
                                     },
                                     [&](CBaseSelectDlg& open) {
                                         // That the selection followed the pointer proves the move
                                         // reached the list. Without this check an empty list of
                                         // marks could also mean that nothing was hovered.
                                         EXPECT_EQ(open.GetList().GetCurSel(), 2);
                                         MoveTo(open, RowPoint(open, 1));
                                     },
                                     [&](CBaseSelectDlg& open) {
                                         EXPECT_EQ(open.GetList().GetCurSel(), 1);
                                         if (choose)
                                             ClickAt(open, RowPoint(open, 1));
                                         else
                                             ClickAt(open, BaseSelectLayout::kCancelButton.CenterPoint());
                                     }});
        EXPECT_EQ(answer, choose ? IDOK : IDCANCEL);
        EXPECT_TRUE(map->m_marks.empty()) << map->m_marks.size() << " marks";
    }
    OperationStateOf(*app.Frame()).ClearPendingOrder();
    RegisterScreenView(ScreenKind::MainMap, previous);
}

// A mode outside the table lists every candidate in red and chooses none.
TEST_F(BaseSelectDlgTest, AnUnknownModeRefusesEveryRow) {
    CBaseSelectDlg dlg(app.Frame());
    dlg.m_pCandidates = &candidates;
    // kCount serves as a mode the table does not hold. Even the Japanese and the Allied row, each
    // accepted by some known mode, must be drawn in red.
    dlg.m_nMode = Mode::kCount;
    dlg.m_strTitle = "選択";
    const int answer = Run(dlg, {[&](CBaseSelectDlg& open) {
                                     for (int row = 0; row < 3; ++row)
                                         EXPECT_GT(RowPixels(open, row, 0xFF0000), 10) << row;
                                     ClickAt(open, RowPoint(open, 1));
                                 },
                                 [&](CBaseSelectDlg& open) {
                                     ASSERT_EQ(notices->Count(), 1u);
                                     EXPECT_EQ(notices->Notices()[0].text, "コードエラー");
                                     EXPECT_TRUE(open.IsWindowVisible());
                                     // Cancelling is still allowed, since m_bCancelAllowed was
                                     // left alone. Esc is the way out of a picker in which no row
                                     // can be chosen, and m_pChosen stays null.
                                     Press(VK_ESCAPE);
                                 }});
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(dlg.m_pChosen, nullptr);
}

} // namespace
