// The base raid screen's windowless parts: the pictures the scene is made of, the "???" rule, the
// stage an announced ship takes, the result tables, and the schedules of the loss symbols, gun
// flashes and explosions with what each tick advances.
#include "airops/BombingBaseScene.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "air/AirMissionCodes.h"
#include "airops/BombingBaseAnimation.h"
#include "airops/BombingBaseLayout.h"
#include "model/Air.h"
#include "model/Base.h"
#include "model/Corps.h"
#include "model/CorpsTables.h"

namespace {

// The tank kind of a foot unit ("部隊").
constexpr int kBaseRaidFootTankKind = 4;

TEST(BombingBaseSceneRules, PicturesByMissionWeatherTownAndAirfield) {
    const struct {
        int mission;
        int weather;
        char letter;
    } scenes[] = {{kAirMissionDayBombing, 0, 'e'},         {kAirMissionDayBombing, 1, 'f'},
                  {kAirMissionNightBombing, 0, 'g'},       {kAirMissionStrategicNight, 1, 'h'},
                  {kAirMissionHighAltitudeBombing, 0, 'e'}, {kAirMissionAirborne, 2, 'e'}};
    for (const auto& c : scenes)
        EXPECT_EQ(BaseRaidScene::SceneLetter(c.mission, c.weather), c.letter) << c.mission << "/" << c.weather;
    const std::pair<int, char> towns[] = {{0, 0}, {1, 'a'}, {2, 'b'}, {4, 'd'}, {5, 0}, {-1, 0}};
    for (auto [settlement, letter] : towns)
        EXPECT_EQ(BaseRaidScene::TownLetter(settlement), letter) << settlement;
    const std::pair<int, char> fields[] = {{0, 0}, {1, 'a'}, {59, 'a'}, {60, 'b'}, {99, 'b'}, {100, 'c'}, {250, 'c'}};
    for (auto [scale, letter] : fields)
        EXPECT_EQ(BaseRaidScene::AirfieldLetter(scale), letter) << scale;
}

TEST(BombingBaseSceneRules, OnlyAJapaneseNightOrHighRaidIsKeptFromTheTables) {
    const struct {
        int side;
        int mission;
        bool hidden;
    } cases[] = {{kSideJapan, kAirMissionHighAltitudeBombing, true}, {kSideJapan, kAirMissionNightBombing, true},
                 {kSideJapan, kAirMissionStrategicHigh, true},       {kSideJapan, kAirMissionStrategicNight, true},
                 {kSideJapan, kAirMissionDayBombing, false},         {kSideJapan, kAirMissionStrategicDay, false},
                 {kSideJapan, kAirMissionAirborne, false},           {kSideAllied, kAirMissionNightBombing, false},
                 {kSideAllied, kAirMissionHighAltitudeBombing, false}};
    for (const auto& c : cases)
        EXPECT_EQ(BaseRaidScene::HidesTables(c.side, c.mission), c.hidden) << c.side << "/" << c.mission;
}

TEST(BombingBaseSceneRules, AnAnnouncedShipMeetsMachineGunsOnlyFromADayDiveOrTorpedoAttack) {
    const struct {
        int mission;
        bool level;
        BaseRaidStage stage;
        const char* line;
    } cases[] = {
        {kAirMissionHighAltitudeBombing, false, BaseRaidStage::ShipReady, "高高度爆撃のため機銃射撃なし"},
        {kAirMissionStrategicHigh, true, BaseRaidStage::ShipReady, "高高度爆撃のため機銃射撃なし"},
        {kAirMissionNightBombing, false, BaseRaidStage::ShipReady, "夜間爆撃のため機銃射撃なし"},
        {kAirMissionCounterAttack, false, BaseRaidStage::ShipReady, "夜間爆撃のため機銃射撃なし"},
        {kAirMissionDayBombing, true, BaseRaidStage::ShipReady, "水平爆撃のため機銃射撃なし"},
        {kAirMissionStrategicDay, false, BaseRaidStage::ShipAnnounced, ""},
        {kAirMissionDayBombing, false, BaseRaidStage::ShipAnnounced, ""},
    };
    for (const auto& c : cases) {
        CString line = "前";
        EXPECT_EQ(BaseRaidScene::ShipAnnouncementStage(c.mission, c.level, line), c.stage) << c.mission;
        EXPECT_EQ(line, CString(c.line)) << c.mission;
    }
}

TEST(BombingBaseSceneRules, ThePopupStandsCentredAcrossTheClientAtItsTop) {
    EXPECT_EQ(BaseRaidScene::PopupRect(BombingBaseLayout::kPopupSize, 800), CRect(225, 200, 575, 370));
    EXPECT_EQ(BaseRaidScene::PopupRect(BombingBaseLayout::kShipPopupSize, 800), CRect(185, 200, 615, 370));
    EXPECT_EQ(BaseRaidScene::PopupRect(BombingBaseLayout::kDockPopupSize, 800), CRect(209, 200, 591, 400));
}

TEST(BombingBaseSceneRules, TheTablesReadTheBaseOrQuestionMarks) {
    CBase base;
    base.m_strName = "ﾗﾊﾞｳﾙ";
    base.m_nAirfield = 80;
    base.m_nFortification = 15;
    CCorps infantry;
    infantry.m_strShortName = "歩兵";
    infantry.m_nKind = kCorpsKindAttack;
    infantry.m_nTankKind = kBaseRaidFootTankKind;
    const int slot = base.m_CorpsList.FindOrAdd(&infantry);
    base.m_CorpsList.AddCount(slot, CCorpsList::kNotMoved, 6);
    base.m_CorpsList.AddCount(slot, CCorpsList::kMoved, 4);
    CAir zero;
    zero.m_strName = "零戦";
    const int air = base.m_AirList.FindOrAddSlot(&zero);
    base.m_AirList.AddCount(air, CAirList::kNotMoved, 12);
    CShipArray none;

    BaseRaidScene::Tables shown;
    BaseRaidScene::BuildTables(base, none, false, shown);
    EXPECT_EQ(shown.aircraftNames[0], CString("零戦"));
    EXPECT_EQ(shown.aircraftCounts[0], CString("12"));
    EXPECT_EQ(shown.airfield, CString("80"));
    EXPECT_EQ(shown.unitNames[0], CString("歩兵"));
    EXPECT_EQ(shown.unitCounts[0], CString("10"));
    EXPECT_EQ(shown.fortification, CString("15"));
    // 15 points of positions over 10 foot troops: 15 tenths.
    EXPECT_EQ(shown.fortificationRatio, CString("1.5"));
    for (const CString& count : shown.shipCounts)
        EXPECT_EQ(count, CString("0"));
    EXPECT_EQ(shown.baseName, CString("ﾗﾊﾞｳﾙ"));

    BaseRaidScene::Tables hidden;
    BaseRaidScene::BuildTables(base, none, true, hidden);
    EXPECT_EQ(hidden.aircraftNames[0], CString("???"));
    EXPECT_EQ(hidden.aircraftCounts[0], CString(""));
    EXPECT_EQ(hidden.airfield, CString("???"));
    EXPECT_EQ(hidden.unitNames[0], CString("???"));
    EXPECT_EQ(hidden.unitNames[1], CString(""));
    EXPECT_EQ(hidden.fortification, CString("???"));
    EXPECT_EQ(hidden.fortificationRatio, CString("???"));
    for (const CString& count : hidden.shipCounts)
        EXPECT_EQ(count, CString("???"));
    EXPECT_EQ(hidden.baseName, CString("ﾗﾊﾞｳﾙ"));
    EXPECT_EQ(hidden.baseValues, shown.baseValues) << "the base's own table is the same either way";
}

// --- the animations

constexpr CRect kBaseRaidAnimPanels[4] = {
    {6, 122, 209, 172}, {243, 37, 446, 87}, {414, 122, 617, 172}, {579, 37, 782, 87}};

// A draw that hands out the listed values in turn, then 0.
struct BaseRaidAnimDraws {
    explicit BaseRaidAnimDraws(std::vector<int> drawn) : values(std::move(drawn)) {}
    std::vector<int> values;
    size_t next = 0;
    std::vector<int> bounds;
    int operator()(int bound) {
        bounds.push_back(bound);
        return next < values.size() ? values[next++] : 0;
    }
};

TEST(BombingBaseAnimationTest, LossesTakeFreeFramesOnlyWhileThereAreAny) {
    // 20 frames: losses on frames 0-15, at most 10 of each kind.
    const struct {
        const char* what;
        int shotDown;
        int repelled;
        int placed;
    } cases[] = {{"two and one", 2, 1, 3}, {"ten and ten fill the sixteen frames", 10, 10, 16},
                 {"thirty shot down count as ten", 30, 0, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CBaseRaidAnimation animation;
        const int shotDown[4] = {0, c.shotDown, 0, 0};
        const int repelled[4] = {0, c.repelled, 0, 0};
        int frame = 0;
        // Every frame is drawn in turn, each free one on its first draw; points at the panel's corner.
        int calls = 0;
        animation.PlanLosses(20, shotDown, repelled, kBaseRaidAnimPanels, [&](int bound) {
            ++calls;
            if (bound == 16) return frame++ % 16;
            return 0;
        });
        int placed = 0;
        int shot = 0;
        std::set<int> frames;
        for (int f = 0; f < CBaseRaidAnimation::kMaxFrames; ++f) {
            const int event = animation.GetEvent(1, f);
            if (event == CBaseRaidAnimation::kNoEvent) continue;
            ++placed;
            shot += event == CBaseRaidAnimation::kShotDown ? 1 : 0;
            EXPECT_LT(f, 16);
            EXPECT_EQ(animation.GetEventPoint(1, f), CPoint(243 - 40, 37 - 40));
        }
        EXPECT_EQ(placed, c.placed);
        EXPECT_EQ(shot, std::min(c.shotDown, 10));
        for (int slot : {0, 2, 3})
            for (int f = 0; f < 20; ++f)
                EXPECT_EQ(animation.GetEvent(slot, f), CBaseRaidAnimation::kNoEvent);
    }
}

TEST(BombingBaseAnimationTest, ATakenFrameIsDrawnAgain) {
    CBaseRaidAnimation animation;
    const int shotDown[4] = {2, 0, 0, 0};
    const int none[4] = {0, 0, 0, 0};
    // Frame 5 for the first loss (then x 100, y 20), frame 5 again and then 7 for the second.
    BaseRaidAnimDraws draws{{5, 100, 20, 5, 7, 3, 4}};
    animation.PlanLosses(30, shotDown, none, kBaseRaidAnimPanels, std::ref(draws));
    EXPECT_EQ(draws.bounds, (std::vector<int>{26, 203, 50, 26, 26, 203, 50}));
    EXPECT_EQ(animation.GetEvent(0, 5), CBaseRaidAnimation::kShotDown);
    EXPECT_EQ(animation.GetEventPoint(0, 5), CPoint(6 + 100 - 40, 122 + 20 - 40));
    EXPECT_EQ(animation.GetEvent(0, 7), CBaseRaidAnimation::kShotDown);
    EXPECT_EQ(animation.GetEventPoint(0, 7), CPoint(6 + 3 - 40, 122 + 4 - 40));
}

TEST(BombingBaseAnimationTest, ASymbolLastsThreeFramesAndASlotShowsAtMostThree) {
    CBaseRaidAnimation animation;
    const int shotDown[4] = {0, 0, 0, 0};
    const int repelled[4] = {4, 0, 0, 0};
    // Four repelled aircraft on frames 0, 1, 2 and 3 of slot 0.
    BaseRaidAnimDraws draws{{0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0}};
    animation.PlanLosses(20, shotDown, repelled, kBaseRaidAnimPanels, std::ref(draws));
    EXPECT_TRUE(animation.TickFire()); // frame 0: cell 0 starts at row 3
    EXPECT_EQ(animation.GetSymbol(0, 0).frame, 3);
    EXPECT_TRUE(animation.TickFire()); // frame 1: cell 0 row 4, cell 1 row 3
    EXPECT_TRUE(animation.TickFire()); // frame 2: cell 0 row 5, cell 2 row 3
    EXPECT_EQ(animation.GetSymbol(0, 0).frame, 5);
    EXPECT_EQ(animation.GetSymbol(0, 2).frame, 3);
    // Frame 3: cell 0 is done after its three rows and takes the fourth loss.
    EXPECT_TRUE(animation.TickFire());
    EXPECT_EQ(animation.GetSymbol(0, 0).frame, 3);
    EXPECT_FALSE(animation.TickFire()) << "nothing starts on frame 4";
    for (int tick = 5; tick < 20; ++tick)
        animation.TickFire();
    EXPECT_TRUE(animation.IsOver());
    for (int cell = 0; cell < CBaseRaidAnimation::kCells; ++cell)
        EXPECT_EQ(animation.GetSymbol(0, cell).frame, CBaseRaidAnimation::kFree);
}

TEST(BombingBaseAnimationTest, GunsFlashForThreeFramesWhenFlagged) {
    CBaseRaidAnimation animation;
    const int none[4] = {0, 0, 0, 0};
    animation.PlanLosses(20, none, none, kBaseRaidAnimPanels, [](int) { return 0; });
    // Every draw 45: gun 4 on every frame.
    animation.PlanGunFlashes([](int bound) {
        EXPECT_EQ(bound, 90);
        return 45;
    });
    EXPECT_TRUE(animation.IsGunFlagged(4, 0));
    EXPECT_FALSE(animation.IsGunFlagged(3, 0));
    animation.TickFire();
    EXPECT_EQ(animation.GetFlash(4), 0);
    animation.TickFire();
    EXPECT_EQ(animation.GetFlash(4), 1);
    animation.TickFire();
    EXPECT_EQ(animation.GetFlash(4), 2);
    animation.TickFire();
    EXPECT_EQ(animation.GetFlash(4), 0) << "freed after three frames and flagged again";
    EXPECT_EQ(animation.GetFlash(0), CBaseRaidAnimation::kFree);
}

TEST(BombingBaseAnimationTest, ExplosionsByHitsAndPlace) {
    const struct {
        int hits;
        int count;
        int frames;
    } sizes[] = {{0, 0, 5}, {1, 1, 7}, {9, 9, 23}, {10, 20, 45}, {99, 20, 45}, {100, 30, 65}, {5000, 30, 65}};
    for (const auto& c : sizes) {
        EXPECT_EQ(CBaseRaidAnimation::ExplosionCount(c.hits), c.count) << c.hits;
        EXPECT_EQ(CBaseRaidAnimation::ExplosionFrames(c.hits), c.frames) << c.hits;
    }
    // Three hits on the factory: frames 2 + 4, 2 + 4 again (drawn anew: 2 + 0) and 2 + 3.
    CBaseRaidAnimation animation;
    BaseRaidAnimDraws draws{{4, 10, 20, 4, 0, 0, 0, 3, 182, 60}};
    animation.PlanExplosions(3, CBaseRaidAnimation::BlastPlace::Factory, BombingBaseLayout::kGunAt, std::ref(draws));
    EXPECT_EQ(animation.GetFrames(), 11);
    EXPECT_EQ(draws.bounds, (std::vector<int>{8, 183, 61, 8, 8, 183, 61, 8, 183, 61}));
    EXPECT_EQ(animation.GetBlastPoint(6), CPoint(533, 413));
    EXPECT_EQ(animation.GetBlastPoint(2), CPoint(523, 393));
    EXPECT_EQ(animation.GetBlastPoint(5), CPoint(705, 453));
    // Units: the centre of the drawn gun (draw 47: gun 4).
    CBaseRaidAnimation units;
    BaseRaidAnimDraws gunDraws{{0, 47}};
    units.PlanExplosions(1, CBaseRaidAnimation::BlastPlace::Guns, BombingBaseLayout::kGunAt, std::ref(gunDraws));
    EXPECT_EQ(units.GetBlastPoint(2), CPoint(566, 377));
    // The ticks: frames 0 and 1 quiet, the blast on frame 2 with the sound, gone after three.
    EXPECT_FALSE(units.TickExplosions());
    EXPECT_FALSE(units.TickExplosions());
    EXPECT_TRUE(units.TickExplosions());
    EXPECT_EQ(units.GetExplosion(0).frame, 0);
    units.TickExplosions();
    units.TickExplosions();
    EXPECT_EQ(units.GetExplosion(0).frame, 2);
    units.TickExplosions();
    EXPECT_EQ(units.GetExplosion(0).frame, CBaseRaidAnimation::kFree);
    EXPECT_FALSE(units.IsOver()) << "seven frames for one blast";
    units.TickExplosions();
    EXPECT_TRUE(units.IsOver());
}

} // namespace
