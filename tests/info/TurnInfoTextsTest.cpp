// The turn information's texts from a small document: the dates, the season, the base counts and
// the skills of the five forces shown.
#include <gtest/gtest.h>

#include <memory>

#include "document/TamrelDoc.h"
#include "info/TurnInfoTexts.h"
#include "model/Base.h"
#include "model/BaseTables.h"
#include "tests/support/Printers.h"

namespace {

class TurnInfoTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        CSinarioHeader& header = doc.m_SinarioHeader;
        header.m_strSinarioName = "南方作戦";
        header.m_nTurn = 0;       // period 1 of December 1941
        header.m_nLastTurn = 455; // 45 months and 5 periods on
        header.m_nEndingBaseReference = 5;
        const int skills[] = {70, 65, 50, 45, 60, 55, 40, 35, 30, 25, 20, 15};
        for (int i = 0; i < 12; ++i)
            header.m_anAircrewSkill[i] = skills[i];
        // Since the start one home base was lost to the Allies: 4 Japanese bases of 5.
        AddBase(kSideJapan, kRegionJapan, 30);
        AddBase(kSideJapan, kRegionJapan, 12);
        AddBase(kSideAllied, kRegionJapan, 20);
        AddBase(kSideJapan, 13, 8);
        AddBase(kSideJapan, 5, 0);
    }

    void AddBase(int side, int region, int factoryScale) {
        auto base = std::make_unique<CBase>();
        base->SetOwner(side);
        base->m_nRegion = region;
        base->m_nFactoryScale = factoryScale;
        doc.m_BaseArray.Add(base.release());
    }

    CTamrelDoc doc;
};

TEST_F(TurnInfoTextsTest, TheScenarioItsDatesAndTheJapaneseCounts) {
    const TurnInfoTexts texts = TurnInfoTexts::FromDocument(doc);
    EXPECT_EQ(texts.scenarioName, "南方作戦");
    EXPECT_EQ(texts.currentDate, "1941年12月第 1ターン");
    EXPECT_EQ(texts.lastDate, "1945年 9月第 6ターン");
    EXPECT_EQ(texts.season, "冬");
    EXPECT_EQ(texts.basesAtStart, "5");
    EXPECT_EQ(texts.basesNow, "4") << "a base lost since the start";
    // The Japanese-held home bases only: 30 + 12.
    EXPECT_EQ(texts.homeFactoryScale, "42");
}

TEST_F(TurnInfoTextsTest, TheSeasonFollowsTheCurrentMonth) {
    struct Case {
        int turn;
        const char* date;
        const char* season;
    };
    const Case kCases[] = {
        {30, "1942年 3月第 1ターン", "春"},  {29, "1942年 2月第10ターン", "冬"},  {60, "1942年 6月第 1ターン", "夏"},
        {100, "1942年10月第 1ターン", "秋"}, {120, "1942年12月第 1ターン", "冬"},
    };
    for (const Case& c : kCases) {
        doc.m_SinarioHeader.m_nTurn = c.turn;
        const TurnInfoTexts texts = TurnInfoTexts::FromDocument(doc);
        EXPECT_EQ(texts.currentDate, c.date) << c.turn;
        EXPECT_EQ(texts.season, c.season) << c.turn;
    }
}

TEST_F(TurnInfoTextsTest, FighterAndBomberSkillsOfTheFiveForcesShown) {
    const TurnInfoTexts texts = TurnInfoTexts::FromDocument(doc);
    // Navy, army, United States, Britain, Soviet Union; the Netherlands' 20 and 15 are not shown.
    const char* kExpected[kTurnInfoSkillForces][2] = {
        {"70", "65"}, {"50", "45"}, {"60", "55"}, {"40", "35"}, {"30", "25"}};
    for (int force = 0; force < kTurnInfoSkillForces; ++force)
        for (int role = 0; role < 2; ++role)
            EXPECT_EQ(texts.skills[force][role], kExpected[force][role]) << force << "," << role;
}

} // namespace
