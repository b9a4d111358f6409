#include <gtest/gtest.h>

#include "maps/PanelCommandRules.h"
#include "maps/PointPanelRules.h"
#include "model/RefusalTexts.h"
#include "model/Weather.h"
#include "tests/support/NoticeRecorder.h"

namespace {

using enum PanelButton;

PanelObjectFacts JapaneseBase() {
    PanelObjectFacts f;
    f.kind = PanelObjectKind::Base;
    f.side = 0;
    f.hasAfloatShips = true;
    f.hasAircraft = true;
    f.hasRoadNeighbour = true;
    return f;
}

PanelObjectFacts JapaneseForce(PanelObjectKind kind) {
    PanelObjectFacts f;
    f.kind = kind;
    f.side = 0;
    return f;
}

// Each weather code against each weather-bound button: the severity order is 晴 曇 時化 雨 雪 豪雨
// 吹雪 霧 台風, so a limit of 曇 lets 曇 through but not 時化, a limit of 時化 not 雨, one of 雪 not 豪雨.
TEST(PanelCommandRulesTest, WeatherRefusesEachCommandPastItsOwnLimit) {
    struct Case {
        PanelButton button;
        PanelObjectKind kind;
        int weather;
        int expected;
    };
    const Case cases[] = {
        {Landing, PanelObjectKind::Fleet, kWeatherCloudy, 0},
        {Landing, PanelObjectKind::Fleet, kWeatherRoughSea, 126},
        {Landing, PanelObjectKind::SubForce, kWeatherRain, 126},
        {Landing, PanelObjectKind::Base, kWeatherSnow, 0},
        {Landing, PanelObjectKind::Base, kWeatherHeavyRain, 125},
        {Recon, PanelObjectKind::Base, kWeatherRoughSea, 0},
        {Recon, PanelObjectKind::Fleet, kWeatherRain, 128},
        {Bombing, PanelObjectKind::Base, kWeatherRoughSea, 0},
        {Bombing, PanelObjectKind::Base, kWeatherRain, 129},
        {Airborne, PanelObjectKind::Base, kWeatherRoughSea, 0},
        {Airborne, PanelObjectKind::Base, kWeatherFog, 280},
        {Air, PanelObjectKind::Base, kWeatherSnow, 0},
        {Air, PanelObjectKind::Base, kWeatherBlizzard, 124},
        {Air, PanelObjectKind::Fleet, kWeatherCloudy, 0},
        {Air, PanelObjectKind::Fleet, kWeatherRoughSea, 124},
        {Patrol, PanelObjectKind::SubForce, kWeatherCloudy, 0},
        {Patrol, PanelObjectKind::Fleet, kWeatherRoughSea, 236},
        {Patrol, PanelObjectKind::Base, kWeatherSnow, 0},
        {Patrol, PanelObjectKind::Base, kWeatherTyphoon, 236},
    };
    for (const Case& c : cases) {
        PanelObjectFacts f = c.kind == PanelObjectKind::Base ? JapaneseBase() : JapaneseForce(c.kind);
        f.weather = c.weather;
        EXPECT_EQ(PanelCommandRules::Refusal(c.button, f), c.expected)
            << static_cast<int>(c.button) << " in " << CWeather::GetCodeName(c.weather);
    }
    PanelObjectFacts rainy = JapaneseBase();
    rainy.weather = kWeatherRain;
    EXPECT_STREQ(GetRefusalText(PanelCommandRules::Refusal(Recon, rainy)), "悪天候により偵察不可");
}

// The first rule that matches speaks: the air mission organiser's own code before the origin,
// the origin before the weather, the empty airfield before the blizzard.
TEST(PanelCommandRulesTest, TheFirstMatchingRuleGivesTheCode) {
    PanelObjectFacts origin = JapaneseBase();
    origin.isMissionOrigin = true;
    origin.weather = kWeatherTyphoon;
    EXPECT_EQ(PanelCommandRules::Refusal(Landing, origin), 127);
    EXPECT_STREQ(GetRefusalText(127), "発進元です");
    origin.listCode = 4; // out of range
    EXPECT_EQ(PanelCommandRules::Refusal(Landing, origin), 4);

    PanelObjectFacts scouted = JapaneseBase();
    scouted.listCode = 25; // already scouted
    scouted.weather = kWeatherTyphoon;
    EXPECT_EQ(PanelCommandRules::Refusal(Recon, scouted), 25);

    PanelObjectFacts empty = JapaneseBase();
    empty.hasAircraft = false;
    empty.weather = kWeatherBlizzard;
    EXPECT_EQ(PanelCommandRules::Refusal(Air, empty), 5);
    EXPECT_STREQ(GetRefusalText(5), "在地機０のため航空作戦不可");
}

TEST(PanelCommandRulesTest, OperationButtonsOfBasesAndForces) {
    struct Case {
        const char* what;
        PanelObjectFacts facts;
        int sea, air, land;
    };
    PanelObjectFacts allied = JapaneseBase();
    allied.side = 1;
    PanelObjectFacts neutral = JapaneseBase();
    neutral.side = 2;
    PanelObjectFacts demilitarised = JapaneseBase();
    demilitarised.side = 3;
    PanelObjectFacts noShips = JapaneseBase();
    noShips.hasAfloatShips = false;
    PanelObjectFacts fleetInPort = JapaneseForce(PanelObjectKind::Fleet);
    fleetInPort.inPort = true;
    PanelObjectFacts subInPort = JapaneseForce(PanelObjectKind::SubForce);
    subInPort.inPort = true;
    PanelObjectFacts enemyFleet = JapaneseForce(PanelObjectKind::Fleet);
    enemyFleet.side = 1;
    const Case cases[] = {
        {"Japanese base", JapaneseBase(), 0, 0, 0},
        {"Allied base", allied, 11, 11, 0},
        {"neutral base", neutral, 11, 11, 12},
        {"demilitarised base", demilitarised, 0, 0, 0},
        {"base without ships", noShips, 94, 0, 0},
        {"fleet at sea", JapaneseForce(PanelObjectKind::Fleet), 0, 0, 0},
        {"fleet in port", fleetInPort, 0, 278, 278},
        {"submarine force at sea", JapaneseForce(PanelObjectKind::SubForce), 0, 0, 231},
        {"submarine force in port", subInPort, 0, 279, 231},
        {"enemy fleet", enemyFleet, 275, 275, 275},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PanelCommandRules::Refusal(Sea, c.facts), c.sea) << c.what;
        EXPECT_EQ(PanelCommandRules::Refusal(Air, c.facts), c.air) << c.what;
        EXPECT_EQ(PanelCommandRules::Refusal(Land, c.facts), c.land) << c.what;
    }
    // The fleet in port still goes to sea, through the in-port menu.
    EXPECT_EQ(PanelCommandRules::PopupMode(Sea, fleetInPort), 6);
    EXPECT_EQ(PanelCommandRules::PopupMode(Sea, JapaneseForce(PanelObjectKind::Fleet)), 5);
    EXPECT_EQ(PanelCommandRules::PopupMode(Sea, JapaneseBase()), 4);
    EXPECT_EQ(PanelCommandRules::PopupMode(Air, JapaneseBase()), 0);
    EXPECT_EQ(PanelCommandRules::PopupMode(Air, fleetInPort), 1);
    EXPECT_EQ(PanelCommandRules::PopupMode(Land, JapaneseBase()), 8);
    EXPECT_EQ(PanelCommandRules::PopupMode(Land, fleetInPort), 9);
}

TEST(PanelCommandRulesTest, PhaseDutiesAskForTheirOwnKindOfBase) {
    PanelObjectFacts demilitarised = JapaneseBase();
    demilitarised.side = 3;
    PanelObjectFacts allied = JapaneseBase();
    allied.side = 1;
    PanelObjectFacts isolated = JapaneseBase();
    isolated.hasRoadNeighbour = false;
    PanelObjectFacts patrolled = JapaneseBase();
    patrolled.patrolled = true;
    PanelObjectFacts fleet = JapaneseForce(PanelObjectKind::Fleet);
    PanelObjectFacts enemySub = JapaneseForce(PanelObjectKind::SubForce);
    enemySub.side = 1;
    PanelObjectFacts subInPort = JapaneseForce(PanelObjectKind::SubForce);
    subInPort.inPort = true;
    PanelObjectFacts fleetInPort = JapaneseForce(PanelObjectKind::Fleet);
    fleetInPort.inPort = true;

    EXPECT_EQ(PanelCommandRules::Refusal(Construction, demilitarised), 212);
    EXPECT_EQ(PanelCommandRules::Refusal(Construction, allied), 11);
    EXPECT_EQ(PanelCommandRules::Refusal(Construction, JapaneseBase()), 0);
    EXPECT_EQ(PanelCommandRules::Refusal(OrderChange, demilitarised), 0);
    EXPECT_EQ(PanelCommandRules::Refusal(OrderChange, allied), 11);
    EXPECT_EQ(PanelCommandRules::Refusal(MaterialMove, demilitarised), 0);
    EXPECT_EQ(PanelCommandRules::Refusal(MaterialMove, isolated), 133);
    for (PanelButton duty : {MaterialMove, Construction, OrderChange})
        EXPECT_EQ(PanelCommandRules::Refusal(duty, fleet), 244);
    EXPECT_EQ(PanelCommandRules::Refusal(Patrol, patrolled), 237);
    EXPECT_EQ(PanelCommandRules::Refusal(Patrol, enemySub), 235);
    EXPECT_EQ(PanelCommandRules::Refusal(Patrol, subInPort), 276);
    EXPECT_EQ(PanelCommandRules::Refusal(Patrol, fleetInPort), 243);
    EXPECT_EQ(PanelCommandRules::Refusal(Patrol, allied), 11);
}

// In route navigation the plot has to end in a port: start move is refused, enter port is not.
TEST(PanelCommandRulesTest, RoutePlottingButtons) {
    PanelObjectFacts plot;
    plot.kind = PanelObjectKind::ForceOrganize;
    plot.moveMode = 1;
    plot.remainingRange = -5;
    EXPECT_EQ(PanelCommandRules::Refusal(StartMove, plot), 91);
    EXPECT_EQ(PanelCommandRules::Refusal(EnterPort, plot), 0);
    EXPECT_EQ(PanelCommandRules::Refusal(CourseChange, plot), 0); // no range in route navigation
    plot.moveMode = 0;
    EXPECT_EQ(PanelCommandRules::Refusal(StartMove, plot), 0);
    EXPECT_EQ(PanelCommandRules::Refusal(CourseChange, plot), 89);
    plot.remainingRange = 0;
    EXPECT_EQ(PanelCommandRules::Refusal(CourseChange, plot), 89);
    plot.remainingRange = 1;
    EXPECT_EQ(PanelCommandRules::Refusal(CourseChange, plot), 0);
    plot.portNearClickedPoint = false;
    EXPECT_EQ(PanelCommandRules::Refusal(EnterPort, plot), 90);
}

TEST(PanelCommandRulesTest, BarsLieUnderThePageInRowsOfTwo) {
    PanelButtonBar bar;
    EXPECT_EQ(PanelCommandRules::BuildBar(kPanelKindOperation, JapaneseBase(), bar), 231);
    EXPECT_EQ(bar[static_cast<size_t>(Details)].rect, CRect(2, 181, 96, 206));
    EXPECT_EQ(bar[static_cast<size_t>(Sea)].rect, CRect(96, 181, 190, 206));
    EXPECT_EQ(bar[static_cast<size_t>(Air)].rect, CRect(2, 206, 96, 231));
    EXPECT_EQ(bar[static_cast<size_t>(Land)].rect, CRect(96, 206, 190, 231));
    EXPECT_TRUE(bar[static_cast<size_t>(Landing)].rect.IsRectEmpty());

    EXPECT_EQ(PanelCommandRules::BuildBar(kPanelKindRoutePlot, PanelObjectFacts{}, bar), 231);
    EXPECT_EQ(bar[static_cast<size_t>(StartMove)].rect, CRect(2, 206, 96, 231));
    EXPECT_EQ(bar[static_cast<size_t>(Filler)].pictureRow, 75);
    EXPECT_TRUE(bar[static_cast<size_t>(Details)].rect.IsRectEmpty());

    for (int kind : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12})
        EXPECT_EQ(PanelCommandRules::BuildBar(kind, JapaneseBase(), bar), 206) << kind;

    // Landing on a fleet has its own face.
    PanelCommandRules::BuildBar(kPanelKindAirMove, JapaneseForce(PanelObjectKind::Fleet), bar);
    EXPECT_EQ(bar[static_cast<size_t>(Landing)].pictureRow, 225);
    PanelCommandRules::BuildBar(kPanelKindAirMove, JapaneseBase(), bar);
    EXPECT_EQ(bar[static_cast<size_t>(Landing)].pictureRow, 200);
}

// A key presses a shown button even when it is refused (the press explains the refusal), and
// nothing when its button is not on the bar.
TEST(PanelCommandRulesTest, KeysPressOnlyShownButtons) {
    PanelObjectFacts rainy = JapaneseBase();
    rainy.weather = kWeatherRain;
    PanelButtonBar bar;
    PanelCommandRules::BuildBar(kPanelKindBombing, rainy, bar);
    EXPECT_EQ(PanelCommandRules::ButtonForKey('B', bar), Bombing);
    EXPECT_EQ(bar[static_cast<size_t>(Bombing)].refusal, 129);
    EXPECT_EQ(PanelCommandRules::ButtonForKey('i', bar), Details);
    EXPECT_EQ(PanelCommandRules::ButtonForKey('a', bar), PanelButton::Count);
    EXPECT_EQ(PanelCommandRules::ButtonForKey('s', bar), PanelButton::Count);

    PanelCommandRules::BuildBar(kPanelKindOperation, JapaneseBase(), bar);
    EXPECT_EQ(PanelCommandRules::ButtonForKey('l', bar), Land);
    EXPECT_EQ(PanelCommandRules::ButtonForKey('S', bar), Sea);
    EXPECT_EQ(PanelCommandRules::ButtonForKey('b', bar), PanelButton::Count);
    PanelCommandRules::BuildBar(kPanelKindAirMove, JapaneseBase(), bar);
    EXPECT_EQ(PanelCommandRules::ButtonForKey('L', bar), Landing);
    PanelCommandRules::BuildBar(kPanelKindRecon, JapaneseBase(), bar);
    EXPECT_EQ(PanelCommandRules::ButtonForKey('s', bar), Recon);
}

// Each warning that applies is asked in its order; a No to any cancels the landing.
TEST(PanelCommandRulesTest, LandingWarningsAskInTurnAndANoCancels) {
    NoticeRecorder notices;
    LandingWarnings two;
    two.aircraftOverflow = true;
    two.materialOverflow = true;
    notices.Answer(kNoticeYes);
    notices.Answer(kNoticeNo);
    EXPECT_FALSE(PanelCommandRules::AskLandingWarnings(two));
    ASSERT_EQ(notices.Count(), 2u);
    EXPECT_EQ(notices.Notices()[0].caption, "着陸");
    EXPECT_EQ(notices.Notices()[0].style, 1);
    EXPECT_EQ(notices.Notices()[0].text,
              "機数制限により余剰分の航空機が破棄される\n可能性があります。\n移動を開始しますか？");
    EXPECT_EQ(notices.Notices()[1].text,
              "スタック制限により余剰分の物資が破棄される\n可能性があります。\n移動を開始しますか？");

    notices.Clear();
    notices.Answer(kNoticeYes);
    notices.Answer(kNoticeYes);
    EXPECT_TRUE(PanelCommandRules::AskLandingWarnings(two));
    EXPECT_EQ(notices.Count(), 2u);

    notices.Clear();
    EXPECT_TRUE(PanelCommandRules::AskLandingWarnings(LandingWarnings{}));
    EXPECT_EQ(notices.Count(), 0u);
}

} // namespace
